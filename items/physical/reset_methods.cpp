// The physical block's four reset procedures. Each puts a reset code into
// phys_factory_reset and sends write_phys_factory_reset; the device-specific
// one lets the user enter the code.
#include <string>

#include "item_ids.h"
#include "method_family.h"
#include "method_run.h"

using DAC = DeviceAttributeCalculation;
using family::MethodOrder;
using family::MethodRow;

namespace {

constexpr char kFactoryReset[] =
    "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  |it|Reset allo "
    "stato d fornitura  |es|Reposici\xF3n al estado original de suministro";
// The warm-start message as the method's source writes it: no blanks before
// the tags, and "|sp|" for the Spanish text.
constexpr char kWarmStartMessage[] =
    "Warm start|de|Warmstart|fr|D\xE9marrage \xE0 chaud|it|Avvio a caldo|sp|Arranque en caliente";
constexpr char kResetPrompt[] = "Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset";

constexpr MethodRow kMethods[] = {
    {ddid::method_phys_factory_reset_params, DDA_ONLINE, 14, MethodOrder::ClassAccessLabel, kFactoryReset},
    {ddid::method_phys_factory_reset_warm, DDA_ONLINE, 14, MethodOrder::ClassAccessLabel,
     "Warm start  |de|Warmstart  |fr|D\xE9marrage \xE0 chaud  |it|Avvio a caldo  |es|Arranque en caliente"},
    {ddid::method_phys_factory_reset_address, DDA_ONLINE, 14, MethodOrder::ClassAccessLabel,
     "Reset Address to '126'  |de|R\xFC" "cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xE0 '126'  "
     "|it|Riportare l'indirizzo su '126'  |es|Reponer direcci\xF3n a '126'"},
    {ddid::method_phys_factory_reset_device_specific, DDA_ONLINE, 14, MethodOrder::ClassAccessLabel,
     "Reset (device specific)  |de|R\xFC" "cksetzen (Ger\xE4tespezifisch)  |fr|Remise \xE0 z\xE9ro (sp\xE9" "cifique "
     "\xE0 l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (espec\xED" "f. aparato)"},
};

template <std::int32_t Id>
constexpr const MethodRow& row() {
    return family::rowOf<kMethods, Id>();
}

// Sends the code that phys_factory_reset holds, then the closing checkpoints.
void sendReset(MethodRun& run) {
    run.writeCommand(ddid::write_phys_factory_reset);
    run.bodyCheckpoint();
    run.bodyCheckpoint();
}

void sendReset(MethodRun& run, std::int32_t code) {
    run.putIntegerValue(ddid::phys_factory_reset, code);
    sendReset(run);
}

}  // namespace

CDDObject* DAC::calc_method_phys_factory_reset_params(std::int32_t context, CDDObject* item) {
    return family::fillMethod(*this, context, item, row<ddid::method_phys_factory_reset_params>());
}
CDDObject* DAC::calc_method_phys_factory_reset_warm(std::int32_t context, CDDObject* item) {
    return family::fillMethod(*this, context, item, row<ddid::method_phys_factory_reset_warm>());
}
CDDObject* DAC::calc_method_phys_factory_reset_address(std::int32_t context, CDDObject* item) {
    return family::fillMethod(*this, context, item, row<ddid::method_phys_factory_reset_address>());
}
CDDObject* DAC::calc_method_phys_factory_reset_device_specific(std::int32_t context, CDDObject* item) {
    return family::fillMethod(*this, context, item, row<ddid::method_phys_factory_reset_device_specific>());
}

std::int32_t DAC::run_method_phys_factory_reset_params(std::int32_t context, CDDObject* method,
                                                       std::int32_t argument, bool noAbort,
                                                       CalculationHost* runHost) {
    return runMethodBody(*this, context, method, argument, noAbort, runHost, [](MethodRun& run) {
        run.acknowledge(kFactoryReset, {});
        sendReset(run, 1);
    });
}

std::int32_t DAC::run_method_phys_factory_reset_warm(std::int32_t context, CDDObject* method,
                                                     std::int32_t argument, bool noAbort, CalculationHost* runHost) {
    return runMethodBody(*this, context, method, argument, noAbort, runHost, [](MethodRun& run) {
        const std::int32_t iLen = 512;
        const std::string sz = kWarmStartMessage;
        run.acknowledge(sz.c_str(), {MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
        sendReset(run, 2506);
    });
}

std::int32_t DAC::run_method_phys_factory_reset_address(std::int32_t context, CDDObject* method,
                                                        std::int32_t argument, bool noAbort,
                                                        CalculationHost* runHost) {
    return runMethodBody(*this, context, method, argument, noAbort, runHost,
                         [](MethodRun& run) { sendReset(run, 2712); });
}

std::int32_t DAC::run_method_phys_factory_reset_device_specific(std::int32_t context, CDDObject* method,
                                                                std::int32_t argument, bool noAbort,
                                                                CalculationHost* runHost) {
    return runMethodBody(*this, context, method, argument, noAbort, runHost, [](MethodRun& run) {
        // sz is never written: it is shown as the empty text.
        const std::string sz;
        run.editVariableValue(kResetPrompt, {MethodLocal::text("sz", sz)}, ddid::phys_factory_reset);
        sendReset(run);
    });
}

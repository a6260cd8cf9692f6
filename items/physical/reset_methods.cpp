// The physical block's four reset procedures. Each puts a reset code into
// phys_factory_reset and sends write_phys_factory_reset; the device-specific
// one lets the user enter the code.
#include <string>

#include "item_ids.h"
#include "row_index.h"
#include "method_run.h"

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

void resetParams(MethodRun& run) {
    run.acknowledge(kFactoryReset, {});
    sendReset(run, 1);
}

void resetWarm(MethodRun& run) {
    const std::int32_t iLen = 512;
    const std::string sz = kWarmStartMessage;
    run.acknowledge(sz.c_str(), {MethodLocal::text("sz", sz), MethodLocal::integer("iLen", iLen)});
    sendReset(run, 2506);
}

void resetAddress(MethodRun& run) { sendReset(run, 2712); }

void resetDeviceSpecific(MethodRun& run) {
    // sz is never written: it is shown as the empty text.
    const std::string sz;
    run.editVariableValue(kResetPrompt, {MethodLocal::text("sz", sz)}, ddid::phys_factory_reset);
    sendReset(run);
}

constexpr MethodRow reset(std::int32_t id) {
    return MethodRow(id, DDA_ONLINE, ddclass::kContained).order(MethodOrder::ClassAccessLabel);
}

constexpr MethodRow kMethods[] = {
    reset(ddid::method_phys_factory_reset_params).label(kFactoryReset).body(resetParams),
    reset(ddid::method_phys_factory_reset_warm)
        .label("Warm start  |de|Warmstart  |fr|D\xE9marrage \xE0 chaud  |it|Avvio a caldo  |es|Arranque en caliente")
        .body(resetWarm),
    reset(ddid::method_phys_factory_reset_address)
        .label("Reset Address to '126'  |de|R\xFC" "cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xE0 '126'  "
               "|it|Riportare l'indirizzo su '126'  |es|Reponer direcci\xF3n a '126'")
        .body(resetAddress),
    reset(ddid::method_phys_factory_reset_device_specific)
        .label("Reset (device specific)  |de|R\xFC" "cksetzen (Ger\xE4tespezifisch)  |fr|Remise \xE0 z\xE9ro (sp\xE9" "cifique "
               "\xE0 l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (espec\xED" "f. aparato)")
        .body(resetDeviceSpecific),
};

}  // namespace

const family::MethodRows ddrows::physical_reset_methods{kMethods};

// The two methods that reset the block's drag pointers: the user picks max,
// min or both and confirms; each chosen pointer's write command resets it in
// the device. Both methods show the same texts.
#include "item_ids.h"
#include "method_run.h"
#include "row_index.h"

using family::MethodOrder;
using family::MethodRow;

namespace {

// Each text holds one entry per language: the first entry comes first, and each later one follows
// a "|xx|" marker. Literals are split after an escape such as "\xFC" because a hex escape keeps
// consuming hex digits. Joined, "\xFC" "cksetzen" keeps the c, while "\xFCcksetzen" would read the
// c as part of the escape.
constexpr char kSelectPrompt[] = "Select to reset "
                                 "  |de|W\xE4hle R\xFC" "cksetzen "
                                 "  |fr|Choisir remettre \xE0 z\xE9ro "
                                 "  |it|Seleziona "
                                 "  |es|Seleccionar reset";
// The options are separated by semicolons and listed in the same order in every language.
// Positions 0, 1 and 2 are the values that operator() compares with kMax, kMin and kBoth.
constexpr char kSelectOptions[] =
    "Max (R);Min (R);Max (R) & Min (R) "
    "  |de|Max (R);Min (R);Max (R) & Min (R) "
    "  |fr|Max (R);Min (R);Max (R) & Min (R) "
    "  |it|Max (R);Min (R);Max (R) & Min (R)"
    "  |es|Max (R);Min (R);Max (R) & Min (R)";
constexpr char kConfirmPrompt[] = "Reset ?"
                                  "  |de|R\xFC" "cksetzen? "
                                  "  |fr|Remettre \xE0 z\xE9ro? "
                                  "  |it|Reset ?"
                                  "  |es|\xBFResetear?";
// No comes first and Yes second, so the positions match kNo and kYes.
constexpr char kConfirmOptions[] = "No;Yes  |de|Nein;Ja  |fr|Non;Oui  |it|No;S\xEC  |es|No;S\xED";
// This text is shown when the user answers No, and also by send() when a write is answered with a
// failure code.
constexpr char kAborted[] =
    "Process was aborted,\nsettings are possibly not completed. "
    "  |de|Vorgang wurde abgebrochen,\nEinstellungen sind m\xF6glicherweise nicht   vollst\xE4ndig. "
    "  |fr|Le proc\xE9" "d\xE9 a \xE9t\xE9 arr\xEAt\xE9,\nles r\xE9glages sont probablement incomplets. "
    "  |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete."
    "  |es|Procedimiento interrumpido.\nEs posible que los ajustes no est\xE9n   completos.";
constexpr char kMaxReset[] =
    "Pointer max (R) is reset "
    "  |de|Schleppzeiger max (R) ist r\xFC" "ckgesetzt "
    "  |fr|L'aiguille entrain\xE9" "e maximale (R) est mise \xE0 z\xE9ro "
    "  |it|L'indicatore massimo (R) \xE8 stato portato sullo zero"
    "  |es|Indicador de m\xE1x (R) reseteado";
constexpr char kMinReset[] =
    "Pointer min (R) is reset "
    "  |de|Schleppzeiger min (R) ist r\xFC" "ckgesetzt "
    "  |fr|L'aiguille entrain\xE9" "e minimale (R) est mise \xE0 z\xE9ro "
    "  |it|L'indicatore minimo (R) \xE8 stato portato sullo zero"
    "  |es|Indicador de m\xEDn. (R) reseteado";
constexpr char kBothReset[] =
    "Pointers max (R) & min (R) are reset "
    "  |de|Schleppzeiger max (R) & min (R) sind r\xFC" "ckgesetzt "
    "  |fr|L'aiguille entrain\xE9" "e max (R) et min (R) sont mises \xE0 z\xE9ro "
    "  |it|L'indicatore massimo (R) e minimo (R) sono stati portati sullo zero"
    "  |es|Indicador max (R) y m\xEDn (R) reseteados";

// A send answered with 3000 or more has failed.
constexpr std::int32_t kSendFailed = 3000;

// These values follow the option order of kSelectOptions and kConfirmOptions. Reordering either
// the enum or the texts would make the switch act on the wrong pointer.
enum Choice : std::int32_t { kMax = 0, kMin = 1, kBoth = 2 };
enum Confirmation : std::int32_t { kNo = 0, kYes = 1 };

// One run: its locals, shown before every dialog. Nothing has assigned them
// before the first one, so they start at 0.
class PointerReset {
public:
    // Each method passes its own pair of write command ids. The run is held by reference, so it
    // must outlive this object; the wrappers below run the object as a temporary inside their own
    // call.
    PointerReset(MethodRun& run, std::int32_t maxCommand, std::int32_t minCommand)
        : run_(run), maxCommand_(maxCommand), minCommand_(minCommand) {}

    // Both dialogs are shown before anything is sent. For example, choosing "Max (R) & Min (R)"
    // (2) and then Yes (1) sends the max command, then the min command, and then shows kBothReset.
    // A confirmation that is neither 0 nor 1 shows nothing.
    void operator()() {
        choice_mode = select(kSelectPrompt, kSelectOptions);
        choise_reset = select(kConfirmPrompt, kConfirmOptions);
        if (choise_reset == kNo) {
            tell(kAborted);
        } else if (choise_reset == kYes) {
            switch (choice_mode) {
            case kMax:
                send(maxCommand_);
                tell(kMaxReset);
                break;
            case kMin:
                send(minCommand_);
                tell(kMinReset);
                break;
            case kBoth:
                send(maxCommand_);
                send(minCommand_);
                tell(kBothReset);
                break;
            default:
                break;
            }
        }
        run_.bodyCheckpoint();
    }

private:
    // The three locals are shown as they are when the dialog opens. At the first prompt all three
    // are 0. At the confirmation prompt choice_mode already holds the new pick, while choise_reset
    // still shows 0.
    std::int32_t select(const char* prompt, const char* options) {
        return run_.selectFromList(prompt, options, {MethodLocal::integer("status", status),
                                                     MethodLocal::integer("choice_mode", choice_mode),
                                                     MethodLocal::integer("choise_reset", choise_reset)});
    }

    // This passes the same three locals as select(), so a message after a send shows that send's
    // status.
    void tell(const char* text) {
        run_.acknowledge(text, {MethodLocal::integer("status", status), MethodLocal::integer("choice_mode", choice_mode),
                                MethodLocal::integer("choise_reset", choise_reset)});
    }

    // A failed send tells the user and aborts the run.
    void send(std::int32_t command) {
        // status keeps the answer to the latest send. An answer of 2999 passes, while 3000 shows
        // kAborted and aborts the run.
        status = run_.writeCommand(command);
        if (status < kSendFailed) return;
        tell(kAborted);
        run_.bodyCheckpoint();
        run_.bodyCheckpoint();
        run_.abort();
    }

    MethodRun& run_;
    const std::int32_t maxCommand_, minCommand_;
    std::int32_t status = 0;
    std::int32_t choice_mode = 0;
    std::int32_t choise_reset = 0;
};

// The pressure pair uses the write commands of the max and min sensor values.
void resetPressurePointer(MethodRun& run) {
    PointerReset(run, ddid::write_trans1_max_sensor_value, ddid::write_trans1_min_sensor_value)();
}

// The temperature pair uses the write commands of the max and min temperature.
void resetTemperaturePointer(MethodRun& run) {
    PointerReset(run, ddid::write_trans1_max_temperature, ddid::write_trans1_min_temperature)();
}

// Both methods use this one label.
constexpr char kReset[] = "Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset";

// Both rows share access, class, order and label, so only their help and body tell them apart.
constexpr MethodRow reset(std::int32_t id) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kContained).order(MethodOrder::AccessClassLabel).label(kReset);
}

// Each row ties a method id to the function that runs as its body.
constexpr MethodRow kMethods[] = {
    // Its help is set, to the empty text.
    reset(ddid::reset_pressure_pointer).help("").body(resetPressurePointer),
    reset(ddid::reset_temperatur_pointer)
        .help("Resets the sensor temperature min/max pointer "
              "  |de|R\xFC" "cksetzen des Schleppzeigers f\xFCr die Sensortemperatur. "
              "  |fr|Initialiser l'aiguille entrain\xE9" "e pour la temp\xE9rature du capteur. "
              "  |it|Effettua il reset dell'indicatore della temperatura del sensore"
              "  |es|Resetear el indicador de m\xEDn/max del sensor de temperatura.")
        .body(resetTemperaturePointer),
};

}  // namespace

// The two method rows are published under this name.
const family::MethodRows ddrows::transducer_pointer_reset{kMethods};

// The block's simulation parameter: a value and a status byte that stand in
// for the transducer's value while simulation is enabled, and the free text
// of the output unit. The simulated status is checked by the same method as
// the output's after each edit.
#include "item_ids.h"
#include "row_index.h"
#include "status_rows.h"
#include "texts.h"

using family::ActionKind;
using family::Chosen;
using family::EnumList;
using family::EnumRow;
using family::Op;
using family::Value;
using family::VariableRow;
using namespace analoginput;

namespace {


// Row values 0 and 1 are the two states of the simulation switch; the switch's row below has the
// default 0, so its default selects the Disabled row. Each description holds the English text
// first, then each further language after a "  |xx|" marker.
constexpr EnumRow kEnabled[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhib\xE9  |it|Disabilitato  |es|Inhibido"},
    {1, "Enabled  |de|Freigegeben  |fr|Valid\xE9  |it|Abilitato  |es|Habilitado"},
};

// Shared shape of the two simulated status bytes: a one-byte enumeration with the PA quality help,
// input and contained classes, read and write access, and a post-edit action that runs
// method_set_status_limit_1 in the steps of kActionsBeforeHandling. Only the id and label differ;
// each caller adds its own maxEnum, its rows and, for the quality, a default. Because both bytes
// go through it, an edit of either the quality or the limit runs the same method.
constexpr VariableRow simulatedStatus(std::int32_t id, const char* label) {
    return VariableRow(id, DDV_ENUMERATED, 1)
        .label(label).help(pastatus::kQualityHelp).classes(ddclass::kInput, ddclass::kContained).readWrite()
        .action(ActionKind::PostEdit, ddid::method_set_status_limit_1).steps(family::orders::kActionsBeforeHandling);
}

// Rows in order: simulated value, simulated quality, simulated limit, switch, unit text. The
// quality offers kSimulationQuality, which holds the 23 PA quality rows without 2 and 5. The
// limit's list is chosen from the current simulated quality through kGoodStatus. If that quality
// equals 32 or 48, the list is kLimitOfGood, which holds the limit rows without 1 and 2. For any
// other quality, for example 16, the full pastatus::kLimit list applies. The unit text is a string
// of size 16 and sets no default.
constexpr VariableRow kVariables[] = {
    VariableRow(ddid::func1_AI_simulate_value, DDV_FLOAT)
        .label(kSimulationValue)
        .help("Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input "
              "to the function block."
              "  |de|Simulationswert: Anstelle des Ausgangswerts des Messumformers wird der Simulationswert als "
              "Eingang des Funktionsblocks verwendet."
              "  |fr|Valeur de simulation : \xE0 la place de la valeur de sortie du transmetteur, la valeur de "
              "simulation sert d'entr\xE9" "e au bloc de fonction."
              "  |it|Valore di simulazione: al posto del valore di uscita del trasmettitore, il valore di "
              "simulazione viene utilizzato come ingresso del blocco funzionale."
              "  |es|Valor de simulaci\xF3n: en lugar del valor de salida del transmisor, se utiliza el valor de "
              "simulaci\xF3n como entrada del bloque de funci\xF3n.")
        .classes(ddclass::kInput, ddclass::kContained).defaults(Value::real(0.0)).readWrite(),
    simulatedStatus(ddid::func1_AI_simulate_status_quality, pastatus::kQualityLabel)
        .maxEnum(0).defaults(Value::integer(0)).rows(kSimulationQuality),
    simulatedStatus(ddid::func1_AI_simulate_status_limit, pastatus::kLimitLabel)
        .maxEnum(3).rows(Chosen<EnumList>::by(family::anyOf(kGoodStatus<ddid::func1_AI_simulate_status_quality>), kLimitByQuality)),
    VariableRow(ddid::func1_AI_simulation_enabled, DDV_ENUMERATED, 1)
        .label(kSimulation)
        .help("Enable or disable of the Simulation"
              "  |de|Simulation freigeben oder sperren"
              "  |fr|Valider ou inhiber la simulation"
              "  |it|Abilitare o disabilitare la simulazione"
              "  |es|Habilitar o inhibir la simulaci\xF3n")
        .classes(ddclass::kContained).maxEnum(0).defaults(Value::integer(0)).rows(kEnabled).readWrite(),
    VariableRow(ddid::func1_AI_out_unit_text, DDV_STRING, 16)
        .label("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unit\xE9 sp\xE9" "cifique \xE0 l'utilisateur  "
               "|it|Unit\xE0 specificata dall'utente  |es|Unidad personalizada")
        .help("If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has "
              "the possibility to write the specific   text in this parameter. The unit code is then equal to the "
              "'textual   unit definition'."
              "  |de|Ist eine spezielle Einheit des Parameters OUT nicht in der Codeliste enthalten (siehe "
              "Allgemeine Anforderungen), kann der Anwender den Text der Einheit in diesen Parameter schreiben. Der "
              "Einheitencode ist dann 'textuelle Einheitendefinition'."
              "  |fr|Si une unit\xE9 sp\xE9" "cifique du param\xE8tre OUT ne figure pas dans la liste des codes (voir "
              "Exigences g\xE9n\xE9rales), l'utilisateur peut \xE9" "crire le texte de l'unit\xE9 dans ce param\xE8tre. "
              "Le code d'unit\xE9 est alors '" "d\xE9" "finition textuelle de l'unit\xE9'."
              "  |it|Se un'unit\xE0 specifica del parametro OUT non \xE8 nell'elenco dei codici (vedi Requisiti "
              "generali), l'utente pu\xF2 scrivere il testo dell'unit\xE0 in questo parametro. Il codice di unit\xE0 "
              "\xE8 quindi 'definizione testuale dell'unit\xE0'."
              "  |es|Si una unidad espec\xED" "fica del par\xE1metro OUT no figura en la lista de c\xF3" "digos (v\xE9" "ase "
              "Requisitos generales), el usuario puede escribir el texto de la unidad en este par\xE1metro. El c\xF3"
              "digo de unidad es entonces 'definici\xF3n textual de la unidad'.")
        .classes(ddclass::kContained).readWrite(),
};

}  // namespace

// Exposes the five rows under ddrows::analog_input_simulation, in the order written above.
const family::VariableRows ddrows::analog_input_simulation{kVariables};

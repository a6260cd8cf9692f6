// The analog-input block's header parameters: the members of its block
// object record, its static revision, tag, strategy and alert key. All are
// constant descriptions of device values, worded as every block's header.
#include "block_header.h"
#include "item_ids.h"
#include "row_index.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using namespace blockheader;

namespace {

// The only enumeration value of the block object member; maxEnum(2) on that member equals it.
constexpr EnumRow kBlockObject[] = {
    {2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de funci\xF3n"}};
// Parent class 1, the only value listed; the member's maxEnum(1) equals it.
constexpr EnumRow kParentClass[] = {{1, "Input  |de|Eingang  |fr|Entr\xE9" "e  |it|Ingresso  |es|Entrada"}};
// Block class 1, the only value listed, matched by maxEnum(1) on the class member.
constexpr EnumRow kBlockClass[] = {
    {1, "Analog Input  |de|Analogeingang  |fr|Entr\xE9" "e analogique  |it|Ingresso analogico  |es|Entrada anal\xF3gica"}};

// The rows do not follow the record order: read_func1_AI_blk fixes that order, and the record's
// first four members stand last here. Only tag, strategy and alert key are readWrite, the same
// three header parameters that have write commands. St_rev, strategy and alert key default to 0,
// and the profile revision defaults to 768 with maxEnum(0). The tag is a string of size 32.
constexpr VariableRow kVariables[] = {
    parameter(ddid::func1_AI_blk_dd_reference, DDV_UNSIGNED, 4, kDdReferenceLabel, kDdReferenceHelp).read(),
    parameter(ddid::func1_AI_blk_dd_rev, DDV_UNSIGNED, 2, kDdRevLabel, kDdRevHelp).read(),
    parameter(ddid::func1_AI_blk_profile, DDV_ENUMERATED, 2, kProfileLabel, kProfileHelp)
        .maxEnum(0x4082).rows(kProfiles).read(),
    parameter(ddid::func1_AI_blk_profile_rev, DDV_ENUMERATED, 2, kProfileRevLabel, kProfileRevHelp)
        .maxEnum(0).defaults(Value::integer(768)).rows(kProfileRevisions).read(),
    parameter(ddid::func1_AI_blk_execution_time, DDV_UNSIGNED, 1, kExecutionTimeLabel, kExecutionTimeHelp).read(),
    parameter(ddid::func1_AI_blk_num_parameters, DDV_UNSIGNED, 2, kNumParametersLabel, kNumParametersHelp).read(),
    parameter(ddid::func1_AI_blk_index_view_1, DDV_UNSIGNED, 2, kIndexView1Label, kIndexView1Help).read(),
    parameter(ddid::func1_AI_blk_num_view_lists, DDV_UNSIGNED, 1, kNumViewListsLabel, kNumViewListsHelp).read(),
    parameter(ddid::func1_AI_st_rev, DDV_UNSIGNED, 2, kStRevLabel, kStRevHelp).defaults(Value::integer(0)).read(),
    parameter(ddid::func1_AI_tag_desc, DDV_STRING, 32, kTagLabel, kTagHelp).readWrite(),
    parameter(ddid::func1_AI_strategy, DDV_UNSIGNED, 2, kStrategyLabel, kStrategyHelp)
        .defaults(Value::integer(0)).readWrite(),
    parameter(ddid::func1_AI_alert_key, DDV_UNSIGNED, 1, kAlertKeyLabel, kAlertKeyHelp)
        .defaults(Value::integer(0)).readWrite(),
    parameter(ddid::func1_AI_blk_reserve, DDV_UNSIGNED, 1, kReserveLabel, kReserveHelp).read(),
    parameter(ddid::func1_AI_blk_object, DDV_ENUMERATED, 1, kObjectLabel, kObjectHelp)
        .maxEnum(2).rows(kBlockObject).read(),
    parameter(ddid::func1_AI_blk_parent_class, DDV_ENUMERATED, 1, kParentClassLabel,
                    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.)."
                    "  |de|Hauptklasse: Legt die Hauptklasse des Funktionsblocks fest (Eingang, Ausgang, Regelung usw.)."
                    "  |fr|Cat\xE9gorie principale : d\xE9" "finit la cat\xE9gorie principale du bloc de fonction "
                    "(entr\xE9" "e, sortie, r\xE9gulation, etc.)."
                    "  |it|Classe principale: definisce la classe principale del blocco funzionale (ingresso, "
                    "uscita, regolazione ecc.)."
                    "  |es|Clase principal: define la clase principal del bloque de funci\xF3n (entrada, salida, "
                    "control, etc.).")
        .maxEnum(1).rows(kParentClass).read(),
    parameter(ddid::func1_AI_blk_class, DDV_ENUMERATED, 1, kClassLabel,
                    "Class: Defines the function block class (Analog Input, Discrete Input etc.)."
                    "  |de|Klasse: Legt die Klasse des Funktionsblocks fest (Analogeingang, Bin\xE4reingang usw.)."
                    "  |fr|Cat\xE9gorie : d\xE9" "finit la cat\xE9gorie du bloc de fonction (entr\xE9" "e analogique, "
                    "entr\xE9" "e discr\xE8te, etc.)."
                    "  |it|Classe: definisce la classe del blocco funzionale (ingresso analogico, ingresso "
                    "digitale ecc.)."
                    "  |es|Clase: define la clase del bloque de funci\xF3n (entrada anal\xF3gica, entrada discreta, "
                    "etc.).")
        .maxEnum(1).rows(kBlockClass).read(),
};

}  // namespace

// Publishes the sixteen header rows: the twelve members of read_func1_AI_blk plus st_rev, tag,
// strategy and alert key.
const family::VariableRows ddrows::analog_input_block_header{kVariables};

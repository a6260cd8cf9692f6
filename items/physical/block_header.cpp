// The physical block's header parameters: the twelve members of the block
// object record, the static revision, tag, strategy and alert key. All are
// constant descriptions of device values.
#include "block_header.h"
#include "item_ids.h"
#include "row_index.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;
using blockheader::kProfileRevisions;
using blockheader::kProfiles;

namespace {

// The block object enumeration lists only the value 1; its row below pairs it with maxEnum(1).
constexpr EnumRow kBlockObject[] = {
    {1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque f\xEDsico", ""}};
// One-row list, value 1, for the parent class. The help text of that row names further classes,
// such as actuator and controller, which this list does not offer.
constexpr EnumRow kParentClass[] = {
    {1, "Transmitter  |de|Me\xDFumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida", ""}};
// Value 250 is also the class row's default below, so the default matches the one listed row;
// changing either value means changing the other.
constexpr EnumRow kBlockClass[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado", ""}};

// Sixteen rows, all made by blockheader::parameter from id, data type, size, label and help, then
// given type-specific extras. The first thirteen, the twelve record members and the static
// revision, are read-only; tag, strategy and alert key are read-write. Only parent class and class
// write their help inline; the rest take label and help from block_header.h, as do the profile
// lists kProfiles and kProfileRevisions. The defaults set here are 250 for class, 768 for the
// profile revision and 0 for static revision, strategy and alert key; the other rows set none
// here.
constexpr VariableRow kVariables[] = {
    parameter(ddid::phys_blk_reserve, DDV_UNSIGNED, 1,
              blockheader::kReserveLabel,
              blockheader::kReserveHelp)
        .read(),
    parameter(ddid::phys_blk_object, DDV_ENUMERATED, 1,
              blockheader::kObjectLabel,
              blockheader::kObjectHelp)
        .maxEnum(1).rows(kBlockObject).read(),
    parameter(ddid::phys_blk_parent_class, DDV_ENUMERATED, 1,
              blockheader::kParentClassLabel,
              "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.)."
              "  |de|Hauptklasse: Legt die Hauptklasse des Physical Block fest (Messumformer, Stellger\xE4t, Regler usw.)."
              "  |fr|Cat\xE9gorie principale : d\xE9" "finit la cat\xE9gorie principale du bloc physique (transmetteur, actionneur, r\xE9gulateur, etc.)."
              "  |it|Classe principale: definisce la classe principale del blocco fisico (trasmettitore, attuatore, regolatore ecc.)."
              "  |es|Clase principal: define la clase principal del bloque f\xEDsico (transmisor, actuador, controlador, etc.).")
        .maxEnum(1).rows(kParentClass).read(),
    parameter(ddid::phys_blk_class, DDV_ENUMERATED, 1,
              blockheader::kClassLabel,
              "Class: Defines the physical block class (Device type)."
              "  |de|Klasse: Legt die Klasse des Physical Block fest (Ger\xE4tetyp)."
              "  |fr|Cat\xE9gorie : d\xE9" "finit la cat\xE9gorie du bloc physique (type d'appareil)."
              "  |it|Classe: definisce la classe del blocco fisico (tipo di apparecchio)."
              "  |es|Clase: define la clase del bloque f\xEDsico (tipo de aparato).")
        .maxEnum(0).defaults(Value::integer(250)).rows(kBlockClass).read(),
    parameter(ddid::phys_blk_dd_reference, DDV_UNSIGNED, 4,
              blockheader::kDdReferenceLabel,
              blockheader::kDdReferenceHelp)
        .read(),
    parameter(ddid::phys_blk_dd_rev, DDV_UNSIGNED, 2,
              blockheader::kDdRevLabel,
              blockheader::kDdRevHelp)
        .read(),
    parameter(ddid::phys_blk_profile, DDV_ENUMERATED, 2,
              blockheader::kProfileLabel,
              blockheader::kProfileHelp)
        .maxEnum(0x4082).rows(kProfiles).read(),
    parameter(ddid::phys_blk_profile_rev, DDV_ENUMERATED, 2,
              blockheader::kProfileRevLabel,
              blockheader::kProfileRevHelp)
        .maxEnum(0).defaults(Value::integer(768)).rows(kProfileRevisions).read(),
    parameter(ddid::phys_blk_execution_time, DDV_UNSIGNED, 1,
              blockheader::kExecutionTimeLabel,
              blockheader::kExecutionTimeHelp)
        .read(),
    parameter(ddid::phys_blk_num_parameters, DDV_UNSIGNED, 2,
              blockheader::kNumParametersLabel,
              blockheader::kNumParametersHelp)
        .read(),
    parameter(ddid::phys_blk_index_view_1, DDV_UNSIGNED, 2,
              blockheader::kIndexView1Label,
              blockheader::kIndexView1Help)
        .read(),
    parameter(ddid::phys_blk_num_view_lists, DDV_UNSIGNED, 1,
              blockheader::kNumViewListsLabel,
              blockheader::kNumViewListsHelp)
        .read(),
    parameter(ddid::phys_st_rev, DDV_UNSIGNED, 2,
              blockheader::kStRevLabel,
              blockheader::kStRevHelp)
        .defaults(Value::integer(0)).read(),
    parameter(ddid::phys_tag_desc, DDV_STRING, 32,
              blockheader::kTagLabel,
              blockheader::kTagHelp)
        .readWrite(),
    parameter(ddid::phys_strategy, DDV_UNSIGNED, 2,
              blockheader::kStrategyLabel,
              blockheader::kStrategyHelp)
        .defaults(Value::integer(0)).readWrite(),
    parameter(ddid::phys_alert_key, DDV_UNSIGNED, 1,
              blockheader::kAlertKeyLabel,
              blockheader::kAlertKeyHelp)
        .defaults(Value::integer(0)).readWrite(),
};

}  // namespace

// Exposes the sixteen rows under ddrows::physical_block_header, in the order written above.
const family::VariableRows ddrows::physical_block_header{kVariables};

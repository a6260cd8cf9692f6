// The physical block's menus: the GSD channel set-up page, the observe menu,
// the diagnosis and reset pages and the identification pages in their
// specialist (Tab_s_) and maintenance (Tab_m_) twins.
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;
using family::qualified;

namespace {

// Shared by the specialist and maintenance identification tabs; like every label here, it holds
// the English text first, then each translation behind a two-letter tag between bars.
constexpr char kIdentification[] =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificaci\xF3n";
// Shared by both operation-unit pages, so one change relabels the specialist and maintenance twins
// together.
constexpr char kOperationUnit[] =
    "Operation Unit  |de|Betriebseinheit  |fr|Unit\xE9 de commande  |it|Unit\xE0 operativa  |es|Unidad operativa";
// Shared by both device pages in the same way.
constexpr char kDevice[] = "Device  |de|Ger\xE4t  |fr|Appareil  |it|Dispositivo  |es|Aparato";

// One entry per GSD channel set-up variable, listed in slot order 01 to 03.
constexpr MenuEntry kChannelModuleSetup[] = {
    item(ddid::_SKDGSD_ChannelSetup01), item(ddid::_SKDGSD_ChannelSetup02), item(ddid::_SKDGSD_ChannelSetup03)};
// The first two entries name members of profil_par by their member strings rather than whole
// items; the third is the first AI block's output value.
constexpr MenuEntry kObserve[] = {
    member(ddid::profil_par, "std_V0H0"), member(ddid::profil_par, "std_V7H8"), item(ddid::func1_AI_out_value)};
// The physical block's header items in header order, then its static revision and actual mode.
constexpr MenuEntry kDiagnosisPhysBlock[] = {
    item(ddid::phys_blk_object),  item(ddid::phys_blk_parent_class), item(ddid::phys_blk_class),
    item(ddid::phys_blk_dd_reference), item(ddid::phys_blk_dd_rev), item(ddid::phys_blk_profile),
    item(ddid::phys_blk_profile_rev),  item(ddid::phys_st_rev),      item(ddid::phys_actual_mode)};
// The diagnosis value comes first, so it can be read before any of the four reset methods below it
// is run.
constexpr MenuEntry kReset[] = {
    item(ddid::phys_diagnosis), item(ddid::method_phys_factory_reset_params),
    item(ddid::method_phys_factory_reset_warm), item(ddid::method_phys_factory_reset_address),
    item(ddid::method_phys_factory_reset_device_specific)};
// Each specialist tab opens only Tab_s_ pages, and each maintenance tab opens only Tab_m_ pages,
// so the two trees never share a subpage.
constexpr MenuEntry kSIdent[] = {item(ddid::Tab_s_ident_opunit), item(ddid::Tab_s_ident_device)};
constexpr MenuEntry kMIdent[] = {item(ddid::Tab_m_ident_opunit), item(ddid::Tab_m_ident_device)};
// This differs from its maintenance twin only in the first entry: here the tag description is a
// plain item, there a qualified one.
constexpr MenuEntry kSIdentOpunit[] = {item(ddid::phys_tag_desc), item(ddid::phys_descriptor), item(ddid::phys_message)};
constexpr MenuEntry kMIdentOpunit[] = {
    qualified(ddid::phys_tag_desc), item(ddid::phys_descriptor), item(ddid::phys_message)};
// Eleven entries, nine of them as in the maintenance page, plus the first transducer's sensor type
// and serial number.
constexpr MenuEntry kSIdentDevice[] = {
    item(ddid::phys_device_man_id),   item(ddid::phys_device_id),      item(ddid::phys_device_ser_num),
    item(ddid::phys_software_rev),    item(ddid::phys_hardware_rev),   item(ddid::phys_blk_profile_rev),
    item(ddid::phys_st_rev),          item(ddid::phys_ident_number),   item(ddid::phys_install_date),
    item(ddid::trans1_sensor_type),   item(ddid::trans1_sensor_ser_num)};
// The same first seven entries as the specialist page, with ident number and install date made
// qualified and no sensor entries.
constexpr MenuEntry kMIdentDevice[] = {
    item(ddid::phys_device_man_id),  item(ddid::phys_device_id),         item(ddid::phys_device_ser_num),
    item(ddid::phys_software_rev),   item(ddid::phys_hardware_rev),      item(ddid::phys_blk_profile_rev),
    item(ddid::phys_st_rev),         qualified(ddid::phys_ident_number), qualified(ddid::phys_install_date)};

// Observe is the only online row; all the others are offline. The reset page takes its label and
// help from the shared texts.
constexpr MenuRow kMenus[] = {
    MenuRow(ddid::_SKDGSD_channel_module_setup, DDA_OFFLINE)
        .accessAfterLabel().label("Channel Module Setup").entries(kChannelModuleSetup),
    MenuRow(ddid::__menu_Observe, DDA_ONLINE).label("Observe  |de| Beobachten").entries(kObserve),
    MenuRow(ddid::Page_diagnosis_phys_block, DDA_OFFLINE)
        .label("Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque f\xEDsico")
        .entries(kDiagnosisPhysBlock),
    MenuRow(ddid::Page_reset, DDA_OFFLINE)
        .label(sharedtext::kMasterReset)
        .help(sharedtext::kMasterResetHelp)
        .entries(kReset),
    MenuRow(ddid::Tab_s_ident, DDA_OFFLINE).label(kIdentification).entries(kSIdent),
    MenuRow(ddid::Tab_s_ident_opunit, DDA_OFFLINE).label(kOperationUnit).entries(kSIdentOpunit),
    MenuRow(ddid::Tab_m_ident, DDA_OFFLINE).label(kIdentification).entries(kMIdent),
    MenuRow(ddid::Tab_m_ident_opunit, DDA_OFFLINE).label(kOperationUnit).entries(kMIdentOpunit),
    MenuRow(ddid::Tab_s_ident_device, DDA_OFFLINE).label(kDevice).entries(kSIdentDevice),
    MenuRow(ddid::Tab_m_ident_device, DDA_OFFLINE).label(kDevice).entries(kMIdentDevice),
};

}  // namespace

// Publishes the menu table for lookup under ddrows::physical_block_menus.
const family::MenuRows ddrows::physical_block_menus{kMenus};

// The roots a host opens the module's menus from: the offline and online
// roots of the page trees, and the start menus of the operator program, which
// open the device's main menus and parameter tables.
#include "item_ids.h"
#include "row_index.h"

using namespace ddid;
using family::MenuEntry;
using family::MenuRow;
using family::item;

namespace {

constexpr MenuEntry kOnlineStart[] = {item(Menu_Main_Specialist), item(Menu_Main_Maintenance)};
constexpr MenuEntry kOfflineStart[] = {item(Table_Main_Specialist), item(Table_Main_Maintenance)};
// The offline root also opens the bus-parameter channel set-up.
constexpr MenuEntry kOfflineRoot[] = {item(Tab_s_VT_Std_Matrix_offline), item(Tab_s_PA_Profil_offline),
                                      item(_SKDGSD_channel_module_setup)};
constexpr MenuEntry kOnlineRoot[] = {item(Tab_s_VT_Std_Matrix_online), item(Tab_s_PA_Profil_online)};

constexpr MenuRow kRoots[] = {
    MenuRow(Online_Root_RB, DDA_OFFLINE).label("Host-Startmenue, Online").entries(kOnlineStart),
    MenuRow(Offline_Root_RB, DDA_OFFLINE).label("Host-Startmenue, Offline").entries(kOfflineStart),
    MenuRow(DTM_offline_root_menu, DDA_OFFLINE).label("Offline").entries(kOfflineRoot),
    MenuRow(DTM_online_root_menu, DDA_ONLINE).label("Online").entries(kOnlineRoot),
};

}  // namespace

const family::MenuRows ddrows::host_root_menus{kRoots};

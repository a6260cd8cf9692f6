// The host's write-locking, master-reset and observe menus, all online. The
// lock and reset menus set their access last, the observe menu and its two
// pages first.
#include "host_texts.h"
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using namespace ddid;
using family::MenuEntry;
using family::MenuRow;
using family::item;
using family::member;

namespace {

constexpr MenuEntry kLockUnlock[] = {member(profil_par, "std_V9H9"), item(phys_hw_write_protection)};
// The reset parameter itself, not the reset methods.
constexpr MenuEntry kReset[] = {item(phys_factory_reset), item(phys_diagnosis)};
constexpr MenuEntry kMeasuredValue[] = {member(profil_par, "std_V0H0"), member(profil_par, "std_V7H8"),
                                        member(profil_par, "std_V6H6"), item(phys_matrix_error_code)};
constexpr MenuEntry kOutput[] = {item(func1_AI_out_value), item(func1_AI_out_status_quality),
                                 item(func1_AI_out_status_limit)};
constexpr MenuEntry kObserve[] = {item(Page_display_meas_value), item(Page_display_output)};

constexpr MenuRow kMenus[] = {
    MenuRow(DTM_LockUnlock, DDA_ONLINE)
        .accessLast()
        .label(hosttext::kWriteLocking)
        .help(sharedtext::kWriteLockingHelp)
        .entries(kLockUnlock),
    MenuRow(DTM_Reset, DDA_ONLINE)
        .accessLast()
        .label(sharedtext::kMasterReset)
        .help(sharedtext::kMasterResetHelp)
        .entries(kReset),
    MenuRow(Page_display_meas_value, DDA_ONLINE)
        .label("Measured Value  |de|Me\xDFwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido")
        .entries(kMeasuredValue),
    MenuRow(Page_display_output, DDA_ONLINE).label(hosttext::kOutput).entries(kOutput),
    MenuRow(DTM_Observe, DDA_ONLINE).label("Observe  |de| Beobachten").entries(kObserve),
};

}  // namespace

const family::MenuRows ddrows::host_lock_reset_observe_menus{kMenus};

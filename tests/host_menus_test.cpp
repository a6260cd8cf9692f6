// The host's menus and lists through the calculation object: both page trees
// walked from their roots with the online/offline twin rule checked over
// every pair, the transfer lists by their guards, the operating-matrix
// collection as menus resolve it, and the transfer and preset methods by
// their transcripts and aborts.
#include <set>

#include "build_settings.h"
#include "forwarding_environment.h"
#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

class HostMenus : public ModuleTest {
protected:
    // Called in the constructor, so it is in force before any test body calculates an item.
    HostMenus() { keepModuleCollections(); }

    // Looks the id up in the catalogue and returns its name; the tests use it to label their
    // failures.
    std::string name(std::int32_t id) const { return calc.definition(id)->getName().str(); }

    // The entries of a menu as names, a qualified one marked with "+".
    static Lines entries(const CDDMenu& menu) {
        Lines out;
        for (const CDDMenuItem& e : menu.items()->items())
            out.push_back(e.definition().getName().str() + (e.qualifications().count(1) ? "+" : ""));
        return out;
    }

    // Walks the menu tree from root; every menu reached is calculated once
    // per mention and counted.
    void walk(std::int32_t root, std::map<std::int32_t, int>& reached) {
        // The root is counted before it is calculated, so roots appear in the map too and callers
        // erase them. A menu mentioned by two entries is walked and counted twice, which is how a
        // duplicate shows up as a count above 1.
        ++reached[root];
        auto menu = calculate<CDDMenu>(root);
        for (const CDDMenuItem& e : menu->items()->items()) {
            const std::int32_t id = e.definition().getID();
            // The kind comes from the catalogue's definition for the id, and only menu entries
            // recurse; any other kind of item ends that branch.
            if (calc.definition(id)->getKind() == DDO_MENU) walk(id, reached);
        }
    }
};

// Each side's pages are 28 consecutive ids, so the k-th offline page, kFirstOffline + k, has its
// online twin at kFirstOnline + k.
constexpr std::int32_t kFirstOffline = ddid::Tab_s_PA_Profil_offline;
constexpr std::int32_t kFirstOnline = ddid::Tab_s_PA_Profil_online;
constexpr std::int32_t kPages = 28;

// Half-open range: kFirstOffline + 27 is the last page and kFirstOffline + 28 is not one.
bool offlinePage(std::int32_t id) { return id >= kFirstOffline && id < kFirstOffline + kPages; }
bool onlinePage(std::int32_t id) { return id >= kFirstOnline && id < kFirstOnline + kPages; }

TEST_F(HostMenus, EachRootReachesItsOwnTwentyEightPagesOnce) {
    std::map<std::int32_t, int> online, offline;
    walk(ddid::DTM_online_root_menu, online);
    walk(ddid::DTM_offline_root_menu, offline);
    online.erase(ddid::DTM_online_root_menu);
    offline.erase(ddid::DTM_offline_root_menu);
    // The offline root also opens the channel set-up, which is no page.
    EXPECT_EQ(offline[ddid::_SKDGSD_channel_module_setup], 1);
    offline.erase(ddid::_SKDGSD_channel_module_setup);
    // The map keys are distinct, so 28 keys that all fall inside a 28-id range cover every page of
    // that side.
    ASSERT_EQ(online.size(), static_cast<std::size_t>(kPages));
    ASSERT_EQ(offline.size(), static_cast<std::size_t>(kPages));
    for (const auto& [id, times] : online) EXPECT_TRUE(onlinePage(id) && times == 1) << name(id) << " " << times;
    for (const auto& [id, times] : offline) EXPECT_TRUE(offlinePage(id) && times == 1) << name(id) << " " << times;
}

// Every online page is its offline twin made online, naming online pages;
// only the matrix pages differ beyond that: no qualification, and one entry
// each on V0, V2 and V6.
TEST_F(HostMenus, OnlinePagesFollowTheirOfflineTwins) {
    // One known online entry that the twin rule does not produce; position counts in the online
    // page's list.
    struct Difference {
        std::int32_t online;
        std::size_t position;  // from 0
        const char* offlineEntry;  // null: the online entry is an addition
        const char* onlineEntry;
    };
    // V0 and V6 replace one offline entry; V2 only adds one, so its online page is one entry
    // longer than its twin.
    const Difference differences[] = {
        {ddid::Tab_s_VT_v0_online, 6, "trans1_auto_bias_press+", "trans1_auto_bias_press"},  // as member std_V0H6
        {ddid::Tab_s_VT_v2_online, 6, nullptr, "sensor_abgleich_code"},
        {ddid::Tab_s_VT_v6_online, 1, "phys_pa_set_unit_to_bus_offline", "phys_pa_set_unit_to_bus_online"},
    };
    std::size_t qualifiedOnline = 0, qualifiedOffline = 0, membersOnline = 0, membersOffline = 0;
    for (std::int32_t k = 0; k < kPages; ++k) {
        auto off = calculate<CDDMenu>(kFirstOffline + k);
        auto on = calculate<CDDMenu>(kFirstOnline + k);
        // Matrix pages are taken as the tail of the page range, from the V0 page to the last one.
        const bool matrix = kFirstOnline + k >= ddid::Tab_s_VT_v0_online;
        const std::string page = name(kFirstOnline + k);
        EXPECT_EQ(*off->access(), DDA_OFFLINE) << page;
        EXPECT_EQ(*on->access(), DDA_ONLINE) << page;
        EXPECT_EQ(*on->label(), *off->label()) << page;
        EXPECT_FALSE(on->help().has_value() || off->help().has_value()) << page;

        // The twin's entries as the rule makes them online.
        std::vector<CDDMenuItem> expected = off->items()->items();
        for (CDDMenuItem& e : expected) {
            if (offlinePage(e.definition().getID()))
                e.putDefinition(*calc.definition(e.definition().getID() + kFirstOnline - kFirstOffline));
            if (matrix) e.putQualification(1, false);
        }
        const std::vector<CDDMenuItem>& actual = on->items()->items();
        // A replacement first checks and erases the offline entry. Every difference then inserts
        // the actual entry, so that position always compares equal below and only its name is
        // checked here.
        for (const Difference& d : differences) {
            if (d.online != kFirstOnline + k) continue;
            if (d.offlineEntry) {
                EXPECT_EQ(entries(*off)[d.position], d.offlineEntry);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(d.position));
            }
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(d.position), actual[d.position]);
            EXPECT_EQ(actual[d.position].definition().getName().str(), d.onlineEntry);
        }
        ASSERT_EQ(actual.size(), expected.size()) << page;
        for (std::size_t n = 0; n < actual.size(); ++n) {
            EXPECT_EQ(actual[n].definition().getID(), expected[n].definition().getID()) << page << " " << n;
            EXPECT_EQ(actual[n].description(), expected[n].description()) << page << " " << n;
            // Qualification compares as present-and-true, so an absent key and a false one count
            // the same; this lets putQualification(1, false) above stand for dropping the
            // qualifier.
            EXPECT_EQ(actual[n].qualifications().count(1) && actual[n].qualifications().at(1),
                      expected[n].qualifications().count(1) && expected[n].qualifications().at(1))
                << page << " " << n;
        }
        // The counters run over all 28 pairs. A qualifier counts by the presence of key 1, a
        // member entry by having its own description.
        for (const CDDMenuItem& e : actual) {
            qualifiedOnline += e.qualifications().count(1);
            membersOnline += e.description().has_value();
        }
        for (const CDDMenuItem& e : off->items()->items()) {
            qualifiedOffline += e.qualifications().count(1);
            membersOffline += e.description().has_value();
        }
    }
    // Of 29 qualified offline entries only 3 stay qualified online, and online has one more
    // described entry than offline.
    EXPECT_EQ(qualifiedOnline, 3u);
    EXPECT_EQ(qualifiedOffline, 29u);
    EXPECT_EQ(membersOnline, 27u);
    EXPECT_EQ(membersOffline, 26u);
}

// Member entries show the member's text and lead to the block variable, also
// where the member is named like a placeholder variable.
TEST_F(HostMenus, MatrixPositionsResolveToBlockVariables) {
    auto collection = calculate<CDDCollection>(ddid::profil_par);
    const std::vector<CDDMember>& members = collection->members()->items();
    // Besides the count, each member must lead to a variable whose name differs from the member's
    // own and must carry an empty help.
    EXPECT_EQ(members.size(), 31u);
    std::map<std::string, const CDDMember*> byName;
    for (const CDDMember& m : members) {
        byName[m.getName().str()] = &m;
        EXPECT_NE(m.definition().getName(), m.getName()) << m.getName().str();
        EXPECT_EQ(calc.definition(m.definition().getID())->getKind(), DDO_VARIABLE) << m.getName().str();
        EXPECT_EQ(m.getHelp(), CStrPP("")) << m.getName().str();
    }
    // Equal sizes mean no two members share a name.
    EXPECT_EQ(byName.size(), members.size());
    // Two members lead to the same variable yet have different descriptions, so a position's text
    // comes from the member and not from the variable.
    EXPECT_EQ(byName["std_V6H3"]->definition().getID(), ddid::func1_AI_out_status_limit);
    EXPECT_EQ(byName["std_V6H3_2"]->definition().getID(), ddid::func1_AI_out_status_limit);
    EXPECT_NE(byName["std_V6H3"]->getDescription(), byName["std_V6H3_2"]->getDescription());

    auto lock = calculate<CDDMenu>(ddid::DTM_LockUnlock);
    // entries() shows definition names, so these are the block variables the member entries lead
    // to, while the first entry keeps the member's own text and an empty help.
    EXPECT_EQ(entries(*lock), (Lines{"phys_write_locking", "phys_hw_write_protection"}));
    EXPECT_EQ(*lock->items()->items()[0].description(), CStrPP("V9H9   Security Locking  |de|V9H9   Verriegelung"));
    EXPECT_EQ(*lock->items()->items()[0].help(), CStrPP(""));
    auto observe = calculate<CDDMenu>(ddid::__menu_Observe);
    EXPECT_EQ(entries(*observe), (Lines{"trans1_primary_value", "trans1_sensor_value", "func1_AI_out_value"}));
}

TEST_F(HostMenus, MemberEntriesAskTheCatalogueOnEveryRequest) {
    // For each menu: the collection and member lookups the catalogue sink must see, and the number
    // of entries that results.
    struct Row {
        std::int32_t menu;
        std::size_t collections, members, entries;
    };
    const Row rows[] = {
        {ddid::Page_display_meas_value, 6, 3, 4},
        {ddid::Page_alarm_overview_func1_online, 16, 8, 12},
    };
    for (const Row& r : rows) {
        // Both requests expect the same lookups, so a second calculation of the same menu must not
        // reuse anything the first one resolved.
        for (int request = 0; request < 2; ++request) {
            const std::int64_t live = CDDPersistent::liveObjects();
            {
                auto menu = calculate<CDDMenu>(r.menu);
                EXPECT_EQ(count("sink.getCollectionObject"), r.collections) << name(r.menu);
                EXPECT_EQ(count("sink.getMemberObject"), r.members) << name(r.menu);
                EXPECT_EQ(menu->items()->items().size(), r.entries) << name(r.menu);
            }
            EXPECT_EQ(CDDPersistent::liveObjects(), live);
        }
    }
}

// The read list is guarded by local_abort and, inside, by trans1_lin_type;
// the write list by trans1_lin_type only.
TEST_F(HostMenus, TransferListsByTheirGuards) {
    // localAbort and linType are put into the host before the list is calculated; linTypeReads
    // counts the reads of trans1_lin_type.
    struct Case {
        std::int32_t list;
        int localAbort, linType;
        std::size_t entries, linTypeReads;
    };
    // A nonzero local_abort empties the read list and skips the trans1_lin_type read. With
    // local_abort 0, either tested nonzero lin type (1 or 240) gives one more entry than 0. The
    // write list depends on trans1_lin_type only.
    const Case cases[] = {
        {ddid::download_variables, 0, 1, 67, 1},   {ddid::download_variables, 0, 240, 67, 1},
        {ddid::download_variables, 0, 0, 66, 1},   {ddid::download_variables, 1, 1, 0, 0},
        {ddid::download_variables, 2, 0, 0, 0},    {ddid::upload_variables, 1, 1, 37, 1},
        {ddid::upload_variables, 0, 0, 36, 1},
    };
    for (const Case& c : cases) {
        set(ddid::local_abort, c.localAbort);
        set(ddid::trans1_lin_type, c.linType);
        auto menu = calculate<CDDMenu>(c.list);
        const std::string label = name(c.list) + " " + std::to_string(c.localAbort) + "," + std::to_string(c.linType);
        EXPECT_EQ(menu->items()->items().size(), c.entries) << label;
        EXPECT_EQ(journal({"sink.getCurrentValue(77,trans1_lin_type)"}).size(), c.linTypeReads) << label;
        // local_abort is read once for the read list and never for the write list, whatever the
        // case.
        EXPECT_EQ(journal({"sink.getCurrentValue(77,local_abort)"}).size(), c.list == ddid::download_variables ? 1u : 0u);
        const Lines names = entries(*menu);
        // The entry that trans1_lin_type adds is trans1_primary_value_unit. The counts 67 and 37
        // are odd and contain it once; 66, 36 and 0 are even and lack it.
        EXPECT_EQ(std::count(names.begin(), names.end(), "trans1_primary_value_unit"), c.entries % 2 == 1 ? 1 : 0)
            << label;
    }
    // Calculated with the last case's values still set. Only the action lists are checked: reads
    // have a pre-read action, writes have pre- and post-write ones.
    auto read = calculate<CDDMenu>(ddid::download_variables);
    auto write = calculate<CDDMenu>(ddid::upload_variables);
    EXPECT_EQ(read->preReadActions()->items().at(0).getName().str(), "pre_read_download_variables");
    EXPECT_EQ(read->preWriteActions(), nullptr);
    EXPECT_EQ(write->preWriteActions()->items().at(0).getName().str(), "pre_write_upload_variables");
    EXPECT_EQ(write->postWriteActions()->items().at(0).getName().str(), "post_write_upload_variables");
    EXPECT_EQ(write->preReadActions(), nullptr);
}

// Sixteen diagnosis and simulation menus and the lock and reset menus set
// their access last; every other host menu sets it first.
TEST_F(HostMenus, AccessPlacementOfEveryHostMenu) {
    for (const ddreg::ItemInfo& info : ddreg::kItems) {
        // Only host-menu items with a nonzero id are checked.
        if (info.id == 0 || info.kind != DDO_MENU || info.subsystem != ddreg::sub_HOST_MENUS) continue;
        calculate<CDDMenu>(info.id);
        const Lines calls = journal("CDDMenu::");
        // The first range is taken as the sixteen consecutive ids from the simulation menu to the
        // online diagnosis window.
        const bool last = (info.id >= ddid::DTM_Simulation_menu && info.id <= ddid::OnlineWindow_diagnosis_online) ||
                          info.id == ddid::DTM_LockUnlock || info.id == ddid::DTM_Reset;
        // Asserted rather than expected, since front() or back() on an empty list would be
        // undefined.
        ASSERT_FALSE(calls.empty());
        // rfind at position 0 returning 0 is a prefix test on the chosen call.
        EXPECT_EQ((last ? calls.back() : calls.front()).rfind("CDDMenu::putAccess(", 0), 0u) << info.name;
        // Wherever access is placed, every menu calculation ends by marking its attributes
        // available.
        EXPECT_EQ(ddtrace::entries().back().op, "CDDObject::putAttributesAvailable") << info.name;
    }
}

TEST_F(HostMenus, ResetMenuHelpAsTheDeviceDescriptionGivesIt) {
    auto reset = calculate<CDDMenu>(ddid::DTM_Reset);
    EXPECT_EQ(*reset->help(),
              CStrPP("Commands the field device electronics to reset.  |de|Bewirkt ein R\xFC" "cksetzen der "
                     "Feldger\xE4te-Elektronik.  |fr|Commande la remise \xE0 z\xE9ro du syst\xE8me \xE9lectronique de "
                     "l'appareil de terrain.  |it|Genera un reset della parte elettronica degli apparecchi di campo.  "
                     "|es|Efect\xFA" "a un reset de la electr\xF3nica del aparato de campo."));
    EXPECT_EQ(entries(*reset), (Lines{"phys_factory_reset", "phys_diagnosis"}));
}

TEST_F(HostMenus, WriteLockingCopiesDifferFromEachOtherOnlyInClass) {
    auto backup = calculate<CDDVariable>(ddid::phys_write_locking_BACKUP);
    // shape() describes the item calculated last, so it is captured right after each calculation.
    const std::string backupShape = shape();
    auto diagnostic = calculate<CDDVariable>(ddid::phys_write_locking_DIAGNOSTIC);
    const std::string diagnosticShape = shape();
    // Both copies share type, size, formats, ranges, read-write handling, and the unlock code from
    // the build settings as their default. Only the class differs: 12 for the backup copy and 10
    // for the diagnostic one.
    const std::string common = " type 3 size 2 scale 1 display \"%u\" edit \"%u\" ranges -1 default int:" +
                               std::to_string(ddsettings::kWriteLockingUnlockCode) + " read write";
    EXPECT_EQ(backupShape, "class 12" + common);
    EXPECT_EQ(diagnosticShape, "class 10" + common);
    // The backup copy shows the locking variable's label, and both copies have the same help.
    EXPECT_EQ(*backup->label(), *calculate<CDDVariable>(ddid::phys_write_locking)->label());
    EXPECT_EQ(*backup->help(), *diagnostic->help());
    calculate<CDDVariable>(ddid::local_abort);
    // local_abort sets its class before anything else and never sets a handling.
    EXPECT_EQ(journal().front(), "CDDVariableClass::putClassInfo(2,false)");
    EXPECT_EQ(count("CDDVariable::putHandling"), 0u);
}

// The methods' heads: the three list actions and the preset name no label
// text and set it first; the transfer method has its label and help.
TEST_F(HostMenus, MethodHeads) {
    for (std::int32_t id : {ddid::pre_read_download_variables, ddid::pre_write_upload_variables,
                            ddid::post_write_upload_variables, ddid::method_preset_alarm}) {
        auto method = calculate<CDDMethod>(id);
        EXPECT_EQ(journal().front(), "CDDMethod::putLabel(\"\")") << name(id);
        EXPECT_EQ(count("CDDMethod::putLabel"), 1u);
        EXPECT_EQ(*method->access(), id == ddid::method_preset_alarm ? DDA_OFFLINE : DDA_ONLINE) << name(id);
        EXPECT_EQ(method->classes().setCodes(), std::vector<std::int32_t>{2}) << name(id);
    }
    auto set = calculate<CDDMethod>(ddid::method_set);
    // method_set instead starts with its access, has class code 14, and has a help whose English
    // segment begins with the transfer text.
    EXPECT_EQ(journal("CDDMethod::").front(), "CDDMethod::putAccess(1)");
    EXPECT_EQ(set->classes().setCodes(), std::vector<std::int32_t>{14});
    EXPECT_EQ(set->help()->str().rfind("Transfer: Transfers the inputs to the field device  |de|", 0), 0u);
}

TEST_F(HostMenus, TransferActionTranscripts) {
    const std::string unlock = std::to_string(ddsettings::kWriteLockingUnlockCode);
    struct Scenario {
        const char* purpose;
        int errorCode;
        std::vector<std::int32_t> methods;
        // Only the final run's transcript is kept here, while writes sums the writeCommand lines
        // over every run of the scenario.
        Lines last;  // the transcript of the last run
        std::int32_t result;
        int writeLockingAfter;
        std::size_t writes;
    };
    // With error code 103 the pre-write action aborts before putting anything, returning -2 with
    // the lock still at 1234. With 0 it saves the diagnostic lock into the backup and writes the
    // unlock code. Running post afterwards writes the saved 4321 back, two writes in all.
    const Scenario scenarios[] = {
        {"still starting: nothing put or sent", 103, {ddid::pre_write_upload_variables},
         {"bindRun(77,791 pre_write_upload_variables,5)", "getIntegerValue(phys_matrix_error_code)=103",
          "processAbort(0)", "putResult(-2)", "getResult()=-2"},
         -2, 1234, 0},
        {"saves the lock and opens it", 0, {ddid::pre_write_upload_variables},
         {"bindRun(77,791 pre_write_upload_variables,5)", "getIntegerValue(phys_matrix_error_code)=0",
          "getIntegerValue(phys_write_locking_DIAGNOSTIC)=4321", "putIntegerValue(phys_write_locking_BACKUP,4321)=true",
          "putIntegerValue(phys_write_locking," + unlock + ")=true", "writeCommand(write_phys_write_locking)=0",
          "isAborted()=false", "bodyCheckpoint()", "getResult()=0"},
         0, ddsettings::kWriteLockingUnlockCode, 1},
        {"pre then post gives the device its lock back", 0,
         {ddid::pre_write_upload_variables, ddid::post_write_upload_variables},
         {"bindRun(77,792 post_write_upload_variables,5)", "getIntegerValue(phys_write_locking_BACKUP)=4321",
          "putIntegerValue(phys_write_locking,4321)=true", "writeCommand(write_phys_write_locking)=0",
          "isAborted()=false", "bodyCheckpoint()", "getResult()=0"},
         0, 4321, 2},
    };
    for (const Scenario& s : scenarios) {
        set(ddid::phys_matrix_error_code, s.errorCode);
        set(ddid::phys_write_locking_DIAGNOSTIC, 4321);
        set(ddid::phys_write_locking_BACKUP, ddsettings::kWriteLockingUnlockCode);
        set(ddid::phys_write_locking, 1234);
        std::size_t writes = 0;
        std::int32_t result = 0;
        for (std::int32_t method : s.methods) {
            // Cleared before every run, so the transcript compared after the loop is that of the
            // scenario's last method.
            host.clearTranscript();
            result = run(method);
            const Lines t = transcript();
            writes += static_cast<std::size_t>(std::count_if(
                t.begin(), t.end(), [](const std::string& l) { return l.rfind("writeCommand(", 0) == 0; }));
        }
        EXPECT_EQ(transcript(), s.last) << s.purpose;
        EXPECT_EQ(result, s.result) << s.purpose;
        EXPECT_EQ(host.value("phys_write_locking")->getInt(), s.writeLockingAfter) << s.purpose;
        EXPECT_EQ(writes, s.writes) << s.purpose;
    }

    // The read action registers the abort method without an abort check.
    set(ddid::local_abort, 1);
    // local_abort starts at 1, so reading 0 afterwards proves the action's put reached the host.
    host.clearTranscript();
    EXPECT_EQ(run(ddid::pre_read_download_variables), 0);
    EXPECT_EQ(transcript(), (Lines{"bindRun(77,789 pre_read_download_variables,5)", "putIntegerValue(local_abort,0)=true",
                                   "addAbortMethod(meth_abort)=true", "readCommand(read_trans1_lin_type)=0",
                                   "isAborted()=false", "bodyCheckpoint()", "getResult()=0"}));
    EXPECT_EQ(host.value("local_abort")->getInt(), 0);
}

// Aborted after each write, the preset leaves the host's limits as they
// were: the preset limit gets its saved value back before the run ends.
TEST_F(HostMenus, AlarmPresetRestoresTheLimitItHoldsWhenAborted) {
    // The upper limit's part of every transcript: its value 50 is read, then the preset is put and
    // written. The lower part does the same for the lower limit.
    const Lines upper = {"bindRun(77,783 method_preset_alarm,5)", "getFloatValue(func1_AI_hi_hi_lim)=50",
                         "putFloatValue(func1_AI_hi_hi_lim,3.4e+38)=true", "writeCommand(write_func1_AI_hi_hi_lim)=0"};
    const Lines lower = {"getFloatValue(func1_AI_lo_lo_lim)=-50", "putFloatValue(func1_AI_lo_lo_lim,-3.4e+38)=true",
                         "writeCommand(write_func1_AI_lo_lo_lim)=0"};
    struct Case {
        std::int32_t abortAfter;
        bool noAbort;
        Lines transcript;
        std::int32_t result;
    };
    // abortAfter 0 never aborts. With 1 the first isAborted answers true, and with 2 the second
    // does; the run then stops with -2 after putting the saved limit back. With noAbort set, both
    // checks answer true, yet the run carries on and ends with 0.
    const Case cases[] = {
        {0, false,
         join({upper, {"isAborted()=false", "putFloatValue(func1_AI_hi_hi_lim,50)=true"}, lower,
               {"isAborted()=false", "putFloatValue(func1_AI_lo_lo_lim,-50)=true", "bodyCheckpoint()", "getResult()=0"}}),
         0},
        {1, false,
         join({upper, {"isAborted()=true", "processAbort(0)", "putFloatValue(func1_AI_hi_hi_lim,50)=true",
                       "putResult(-2)", "getResult()=-2"}}),
         -2},
        {2, false,
         join({upper, {"isAborted()=false", "putFloatValue(func1_AI_hi_hi_lim,50)=true"}, lower,
               {"isAborted()=true", "processAbort(0)", "putFloatValue(func1_AI_lo_lo_lim,-50)=true", "putResult(-2)",
                "getResult()=-2"}}),
         -2},
        {1, true,
         join({upper, {"isAborted()=true", "putFloatValue(func1_AI_hi_hi_lim,50)=true"}, lower,
               {"isAborted()=true", "putFloatValue(func1_AI_lo_lo_lim,-50)=true", "bodyCheckpoint()", "getResult()=0"}}),
         0},
    };
    for (const Case& c : cases) {
        set(ddid::func1_AI_hi_hi_lim, 50.0f);
        set(ddid::func1_AI_lo_lo_lim, -50.0f);
        host.script().abortAfter = c.abortAfter;
        host.clearTranscript();
        EXPECT_EQ(run(ddid::method_preset_alarm, c.noAbort), c.result) << c.abortAfter << c.noAbort;
        EXPECT_EQ(transcript(), c.transcript) << c.abortAfter << c.noAbort;
        // In all four cases the last put of each limit is its saved value, so the host ends where
        // it began.
        EXPECT_EQ(host.value("func1_AI_hi_hi_lim")->getFloat(), 50.0f);
        EXPECT_EQ(host.value("func1_AI_lo_lo_lim")->getFloat(), -50.0f);
    }
}

// An environment whose n-th writeCommand throws the integer 0, as an
// environment may, and that keeps every float put exactly.
class ThrowingEnvironment : public ddtest::ForwardingEnvironment {
public:
    ThrowingEnvironment(MethodEnvironment* inner, int throwAtWrite, std::vector<float>& floats)
        : ForwardingEnvironment(inner), throwAt_(throwAtWrite), floats_(floats) {}
    std::int32_t writeCommand(const CStrPP& c) override {
        // writes_ counts from 1, so throwAt 0 never throws, 1 throws at the upper limit's write,
        // and 2 throws at the lower one's. The throwing write never reaches the inner environment.
        if (++writes_ == throwAt_) throw 0;
        return ForwardingEnvironment::writeCommand(c);
    }
    bool putFloatValue(const CStrPP& v, float f) override {
        // Recorded before forwarding, as the exact float the method passed rather than as the
        // transcript prints it.
        floats_.push_back(f);
        return ForwardingEnvironment::putFloatValue(v, f);
    }

private:
    int throwAt_;
    int writes_ = 0;
    // Refers to the host's floats, so the host must outlive every environment it hands out.
    std::vector<float>& floats_;
};

class ThrowingHost : public CalculationHost {
public:
    ThrowingHost(refhost::ReferenceHost& inner, int throwAtWrite) : inner_(inner), throwAt_(throwAtWrite) {}
    MethodEnvironment* getMethodEnvironment(std::int32_t c) override {
        // Each request gets a new wrapper around the reference host's environment. The wrapper
        // owns that environment, so deleting the wrapper deletes both.
        return new ThrowingEnvironment(inner_.getMethodEnvironment(c), throwAt_, floats);
    }
    CatalogueSink* getCatalogueSink() override { return inner_.getCatalogueSink(); }
    CalculationError* createError(const CStrPP& m) override { return inner_.createError(m); }
    // Shared by all environments of this host; each loop iteration builds a fresh host, so it
    // starts empty.
    std::vector<float> floats;

private:
    refhost::ReferenceHost& inner_;
    int throwAt_;
};

// The preset is the single-precision 3.4e38, upper limit first; an integer
// thrown by the environment at either write restores that limit whatever
// noAbort says.
TEST(HostMenusAlarmPreset, ThrownIntegerRestoresTheLimitWhateverNoAbortSays) {
    // throwAt 0 throws nothing, while 1 and 2 throw at the first and second write; each runs with
    // and without noAbort.
    for (int throwAt : {0, 1, 2}) {
        for (bool noAbort : {false, true}) {
            refhost::ReferenceHost inner;
            ThrowingHost host(inner, throwAt);
            // A new calculation for every iteration, declared after the hosts so it is destroyed
            // before them, and detached explicitly at the end.
            DeviceAttributeCalculation calc;
            calc.attachHost(&host);
            calc.buildCatalogue();
            inner.setValue("func1_AI_hi_hi_lim", CDDCommonVariant(50.0f));
            inner.setValue("func1_AI_lo_lo_lim", CDDCommonVariant(-50.0f));
            CDDMethod method(*calc.definition(ddid::method_preset_alarm));
            // Any thrown integer gives -2, even with noAbort set.
            EXPECT_EQ(calc.executeMethod(1, &method, 0, noAbort), throwAt ? -2 : 0) << throwAt;
            // 3.4e38 is not exact in single precision; the float nearest to it widens to
            // 3.3999999521443642e38.
            EXPECT_EQ(static_cast<double>(host.floats.at(0)), 3.3999999521443642e38);
            const std::vector<float> upperOnly = {3.4e38f, 50.0f};
            const std::vector<float> both = {3.4e38f, 50.0f, -3.4e38f, -50.0f};
            // A throw at the first write skips the lower limit, leaving only the upper limit's
            // preset and its restore. A throw at the second write still records all four puts.
            EXPECT_EQ(host.floats, throwAt == 1 ? upperOnly : both) << throwAt;
            EXPECT_EQ(inner.value("func1_AI_hi_hi_lim")->getFloat(), 50.0f);
            EXPECT_EQ(inner.value("func1_AI_lo_lo_lim")->getFloat(), -50.0f);
            // No environment is left alive, so after a throw too the wrapper, and with it the
            // reference environment, was deleted.
            EXPECT_EQ(inner.environmentsAlive(), 0);
            calc.detachHost();
        }
    }
}

// Each cancellable builtin, aborted in turn, ends the run with -2 and leaks
// nothing; with noAbort the runs go to their end, but the exit on code 103
// still ends the write action.
TEST_F(HostMenus, EveryMethodWithAnAbortAtEachCancellableBuiltin) {
    // Locking values and local_abort start at 0, and the limits at 1 and 0, so every swept method
    // begins from known host values.
    for (std::int32_t id : {ddid::local_abort, ddid::phys_write_locking, ddid::phys_write_locking_BACKUP})
        set(id, 0);
    set(ddid::func1_AI_hi_hi_lim, 1.0f);
    set(ddid::func1_AI_lo_lo_lim, 0.0f);
    sweepAborts(ddid::method_preset_alarm, 2, 1);
    sweepAborts(ddid::pre_read_download_variables, 1, 1);
    sweepAborts(ddid::pre_write_upload_variables, 1, 1);
    sweepAborts(ddid::post_write_upload_variables, 1, 1);
    sweepAborts(ddid::method_set, 0, 0);

    set(ddid::phys_matrix_error_code, 103);
    EXPECT_EQ(run(ddid::pre_write_upload_variables, true), -2);
    host.clearTranscript();
    // method_set's transcript holds only the binding and the result read, so it calls no other
    // builtin.
    EXPECT_EQ(run(ddid::method_set), 0);
    EXPECT_EQ(transcript(), (Lines{"bindRun(77,782 method_set,5)", "getResult()=0"}));
}

}  // namespace

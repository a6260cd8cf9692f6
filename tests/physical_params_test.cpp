// The physical block's bus parameters, standard parameters and manufacturer
// list through the calculation object: per group a table of telling rows in
// short form (the type, default, rows and handling calls in the order made),
// the channel set-ups' conditional handling, and the texts' telling facts.
#include <map>
#include <set>
#include <sstream>

#include "build_settings.h"
#include "module_fixture.h"

namespace {

using namespace ddtest;

using Lines = std::vector<std::string>;

class PhysicalParams : public ModuleTest {
protected:
    // An item id paired with its expected short form: class codes, type code, size, format block,
    // default, rows and handling, in the order the calls were made.
    struct Telling {
        std::int32_t id;
        std::string shape;
    };
    void expectShapes(std::initializer_list<Telling> rows) {
        for (const Telling& row : rows) {
            calculate<CDDVariable>(row.id);
            // Compared as one string, so a missing call, an extra call or a change of order fails
            // the row.
            EXPECT_EQ(shape(), row.shape) << row.id;
            // The calculation must also have reached its final putAttributesAvailable call.
            EXPECT_EQ(ddtrace::entries().back().op, "CDDObject::putAttributesAvailable") << row.id;
        }
    }
};

// The common block for integer types: scaling factor 1, "%d" display and edit formats, and a range
// count of -1. These match the calls listed one by one in the WatchDogZeit test.
const std::string kIntegerBlock = "scale 1 display \"%d\" edit \"%d\" ranges -1";
const std::string kUnsignedBlock = "scale 1 display \"%u\" edit \"%u\" ranges -1";

TEST_F(PhysicalParams, BusParametersByTheirTellingRows) {
    set(ddid::_SKDGSD_ChannelProtectionSlot01, 0);
    set(ddid::_SKDGSD_ChannelProtectionSlot02, 0);
    set(ddid::_SKDGSD_ChannelProtectionSlot03, 0);
    // Every protection slot is set to 0 first, so both set-ups in the table end with "write read".
    // A set-up's row list holds its own slot number and 4.
    expectShapes({
        {ddid::_SKDGSD_WatchDogZeit, "class 12 type 2 size 2 " + kIntegerBlock + " default int:29697"},
        {ddid::_SKDGSD_userPrm, "class 12 type 2 size 3 " + kIntegerBlock + " default int:0"},
        {ddid::_SKDGSD_identNumber, "class 12 type 2 size 2 " + kIntegerBlock + " default int:5404"},
        {ddid::_SKDGSD_OctetReserved, "class 12 type 7 size 24 default text:\"000000000000000000000000\""},
        {ddid::_SKDGSD_SlaveUserData, "class 12 type 7 size 1 default text:\"\""},
        {ddid::_SKDGSD_ChannelSetup01, "class 12 type 4 size 1 maxEnum 4 rows 1,4 default int:1 "
                                       "ask _SKDGSD_ChannelProtectionSlot01 write read"},
        {ddid::_SKDGSD_ChannelSetup03, "class 12 type 4 size 1 maxEnum 4 rows 3,4 default int:3 "
                                       "ask _SKDGSD_ChannelProtectionSlot03 write read"},
    });
    // Every one is labelled, has no help and, but for the set-ups, asks the
    // host nothing and leaves the handling as it came.
    for (std::int32_t id = ddid::_SKDGSD_SIFlag; id <= ddid::_SKDGSD_ChannelProtectionSlot03; ++id) {
        auto v = calculate<CDDVariable>(id);
        const bool setup = id == ddid::_SKDGSD_ChannelSetup01 || id == ddid::_SKDGSD_ChannelSetup02 ||
                           id == ddid::_SKDGSD_ChannelSetup03;
        // Two label calls for every id: the clearing call, then the real label.
        EXPECT_EQ(count("CDDVariable::putLabel"), 2u) << id;
        EXPECT_FALSE(v->help().has_value()) << id;
        // Six entries for a set-up: two handling clears, the catalogue sink, the protection read,
        // then write and read set again, since every slot here is 0. Any other id must show none
        // of these.
        EXPECT_EQ(journal({"host.", "sink.", "CDDVariable::putHandling"}).size(), setup ? 6u : 0u) << id;
    }
    // The second set-up is missing from the table, so its label and rows are checked here. Its row
    // helps hold codes compared as plain text.
    const auto second = calculate<CDDVariable>(ddid::_SKDGSD_ChannelSetup02);
    EXPECT_EQ(*second->label(), CStrPP("2nd Cyclic Value"));
    const auto& rows = second->type()->enumerators().items();
    EXPECT_EQ(rows[0].help(), CStrPP("42840805"));
    EXPECT_EQ(rows[1].description(), CStrPP("Free Place"));
    EXPECT_EQ(rows[1].help(), CStrPP("00"));
    EXPECT_EQ(calculate<CDDVariable>(ddid::_SKDGSD_ChannelSetup03)->type()->enumerators().items()[0].help(), CStrPP("82840805"));
}

// Each set-up reads its own slot's protection once: write before read while
// it is 0, read alone otherwise; nothing outlives the call.
TEST_F(PhysicalParams, ChannelSetUpsAreWritableWhileTheirSlotIsUnprotected) {
    const std::int32_t setups[] = {ddid::_SKDGSD_ChannelSetup01, ddid::_SKDGSD_ChannelSetup02,
                                   ddid::_SKDGSD_ChannelSetup03};
    const std::int32_t protections[] = {ddid::_SKDGSD_ChannelProtectionSlot01, ddid::_SKDGSD_ChannelProtectionSlot02,
                                        ddid::_SKDGSD_ChannelProtectionSlot03};
    struct Case {
        int protection[3];
        bool writable[3];
    };
    // The first case makes only slot one writable (0, 1, 255); the second makes slots two and
    // three writable (7, 0, 0). Only a protection of 0 allows writing, whatever the other value
    // is.
    const Case cases[] = {{{0, 1, 255}, {true, false, false}}, {{7, 0, 0}, {false, true, true}}};
    for (const Case& c : cases) {
        for (std::size_t slot = 0; slot < 3; ++slot) set(protections[slot], c.protection[slot]);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // The calculation runs in an inner scope, so v is destroyed before the live count is
            // compared again.
            const std::int64_t start = CDDPersistent::liveObjects();
            {
                auto v = calculate<CDDVariable>(setups[slot]);
                // Every set-up clears both handlings, fetches the catalogue sink and reads its own
                // slot by name. No other slot is read.
                const Lines expected = {
                    "CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "host.getCatalogueSink()",
                    "sink.getCurrentValue(77," + calc.definition(protections[slot])->getName().str() + ")"};
                Lines tail = expected;
                // The write handling is restored only while the slot is unprotected; read is
                // restored in every case.
                if (c.writable[slot]) tail.push_back("CDDVariable::putHandling(0,true)");
                tail.push_back("CDDVariable::putHandling(1,true)");
                EXPECT_EQ(journal({"host.", "sink.", "CDDVariable::putHandling"}), tail) << slot;
                EXPECT_EQ(v->writable().value_or(false), c.writable[slot]) << slot;
                EXPECT_TRUE(*v->readable());
            }
            EXPECT_EQ(CDDPersistent::liveObjects(), start) << slot;
        }
    }
}

// The integer shape, call by call.
TEST_F(PhysicalParams, WatchDogTimeMakesExactlyTheseCalls) {
    calculate<CDDVariable>(ddid::_SKDGSD_WatchDogZeit);
    // The label is cleared, then set to the variable's name.
    Lines expected = {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"WatchDogZeit\")"};
    // Ten class codes are cleared in this exact order before class 12 is set.
    for (int k : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(k) + ",false)");
    for (const char* line :
         {"CDDVariableClass::putClassInfo(12,true)", "CDDVariable::setTypeInfo(2)", "CDDType::putSize(2)",
          "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
          "CDDType::putMaxRangeNo(-1)", "CDDType::putDefaultValue(int:29697)", "CDDObject::putAttributesAvailable(true)"})
        expected.push_back(line);
    // The whole journal is compared unfiltered, so any extra call fails the test.
    EXPECT_EQ(journal(), expected);
}

TEST_F(PhysicalParams, BlockHeaderByItsTellingRows) {
    // blk_class has a default, so its bound is 0. blk_profile has none, so its bound is its last
    // row, 16514. The tag description is a 32-byte text that is both readable and writable.
    expectShapes({
        {ddid::phys_blk_object, "class 14 type 4 size 1 maxEnum 1 rows 1 read"},
        {ddid::phys_blk_class, "class 14 type 4 size 1 maxEnum 0 default int:250 rows 250 read"},
        {ddid::phys_blk_dd_reference, "class 14 type 3 size 4 " + kUnsignedBlock + " read"},
        {ddid::phys_blk_profile, "class 14 type 4 size 2 maxEnum 16514 rows 16385,16386,16513,16514 read"},
        {ddid::phys_blk_profile_rev, "class 14 type 4 size 2 maxEnum 0 default int:768 "
                                     "rows 602,603,604,605,606,607,608,609,610,611,768 read"},
        {ddid::phys_st_rev, "class 14 type 3 size 2 " + kUnsignedBlock + " default int:0 read"},
        {ddid::phys_tag_desc, "class 14 type 7 size 32 read write"},
        {ddid::phys_alert_key, "class 14 type 3 size 1 " + kUnsignedBlock + " default int:0 read write"},
    });
    // The tag label has no German segment, and the DD revision label ends in a blank.
    EXPECT_EQ(*calculate<CDDVariable>(ddid::phys_tag_desc)->label(), CStrPP("TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG"));
    EXPECT_EQ(*calculate<CDDVariable>(ddid::phys_blk_dd_rev)->label(),
              CStrPP("DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD "));
    EXPECT_EQ(calculate<CDDVariable>(ddid::phys_blk_profile)->type()->enumerators().items()[2].description(),
              CStrPP("PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
                     "|es|PROFIBUS PA, Simple Class A"));
}

TEST_F(PhysicalParams, ModesAndAlarmSumsByTheirTellingRows) {
    // The bit-enumeration rows are written in hex. They are the same values, 2, 8, 16, 32 and 128,
    // that the two mode enumerations list in decimal.
    const std::string modes = "rows 0x2,0x8,0x10,0x20,0x80";
    expectShapes({
        {ddid::phys_target_mode, "class 14 type 4 size 1 maxEnum 0 default int:8 rows 2,8,16,32,128 read write"},
        {ddid::phys_actual_mode, "class 9 class 14 type 4 size 1 maxEnum 0 default int:8 rows 2,8,16,32,128 read"},
        {ddid::phys_permitted_mode, "class 14 type 5 size 1 maxBits 0x0 default int:8 " + modes + " read"},
        {ddid::phys_disabled_state_alarm_sum,
         "class 9 class 14 type 5 size 2 maxBits 0x0 default int:0 rows 0x0,0x8000 read"},
        {ddid::phys_hardware_rev, "class 14 type 7 size 16 default text:\"1\" read"},
    });
    // The permitted mode's bits name no action, and the definitions that say
    // so are gone with the call.
    const std::int64_t start = CDDPersistent::liveObjects();
    {
        auto v = calculate<CDDVariable>(ddid::phys_permitted_mode);
        for (const CDDBitEnumerator& bit : v->type()->bitEnumerators().items())
            EXPECT_EQ(bit.method().getName(), CStrPP(""));
        // Bit row 3 of the permitted mode has the same text as row 3 of the normal mode.
        EXPECT_EQ(v->type()->bitEnumerators().items()[3].description(),
                  calculate<CDDVariable>(ddid::phys_normal_mode)->type()->enumerators().items()[3].description());
    }
    // No definition fetched for the bits outlives the scope.
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

TEST_F(PhysicalParams, IdentificationDiagnosisAndProtectionByTheirTellingRows) {
    // Seventeen bits. The diagnosis adds a leading 0x0 row to these; the mask offers them as they
    // are.
    const std::string diagnosisBits =
        "0x1000000,0x2000000,0x4000000,0x8000000,0x10000000,0x20000000,0x40000000,0x80000000,"
        "0x10000,0x20000,0x40000,0x80000,0x100000,0x200000,0x400000,0x800000,0x80";
    // The diagnosis has a default, so its bound is 0x0. The mask has none, and its bound is
    // 0x80000000, the largest bit rather than the last row, 0x80. The write-locking default comes
    // from the build settings.
    expectShapes({
        {ddid::phys_device_ser_num, "class 14 type 3 size 4 " + kUnsignedBlock + " display \"8u\" read"},
        {ddid::phys_diagnosis,
         "class 9 class 14 type 5 size 4 maxBits 0x0 default int:0 rows 0x0," + diagnosisBits + " read"},
        {ddid::phys_diagnosis_mask, "class 14 type 5 size 4 maxBits 0x80000000 rows " + diagnosisBits + " read"},
        {ddid::phys_diagnosis_extension_mask, "class 14 type 7 size 6 read"},
        {ddid::phys_write_locking, "class 14 type 3 size 2 " + kUnsignedBlock + " default int:" +
                                       std::to_string(ddsettings::kWriteLockingUnlockCode) + " read write"},
        {ddid::phys_factory_reset, "class 14 type 3 size 2 " + kUnsignedBlock + " default int:0 read write"},
        {ddid::phys_message, "class 14 type 7 size 32 default text:\"\" read write"},
        {ddid::phys_ident_number, "class 14 type 4 size 1 maxEnum 1 default int:1 rows 0,1 read write"},
        {ddid::phys_hw_write_protection, "class 14 type 4 size 1 maxEnum 0 default int:0 rows 1,0 read"},
    });
    // The override leaves the edit format standard.
    EXPECT_EQ(*calculate<CDDVariable>(ddid::phys_device_ser_num)->type()->editFormat(), CStrPP("%u"));

    // The mask offers the diagnosis's bits but its first with the same texts;
    // four helps have no English segment and keep their leading blanks.
    const auto diagnosis = calculate<CDDVariable>(ddid::phys_diagnosis);
    const auto mask = calculate<CDDVariable>(ddid::phys_diagnosis_mask);
    const auto& all = diagnosis->type()->bitEnumerators().items();
    const auto& bits = mask->type()->bitEnumerators().items();
    // The mask has one row fewer, so mask row k is compared with diagnosis row k + 1.
    ASSERT_EQ(bits.size() + 1, all.size());
    for (std::size_t k = 0; k < bits.size(); ++k) {
        EXPECT_EQ(bits[k].description(), all[k + 1].description()) << k;
        EXPECT_EQ(bits[k].help(), all[k + 1].help()) << k;
    }
    EXPECT_EQ(all[6].help(), CStrPP("  |es|Error de medici\xF3n. "));
    EXPECT_EQ(all[8].help(), CStrPP("  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xF3n."));
    EXPECT_EQ(all[11].help().str().rfind("  |es|", 0), 0u);
    EXPECT_EQ(all[12].help().str().rfind("  |es|", 0), 0u);
    // Row 16, the 0x80 bit, has an English segment that is followed directly by German.
    EXPECT_EQ(all[16].help().str().rfind("Ident Number Violation: Message during cyclical operation, if the   ident "
                                         "number is changed acyclicly.  |de|",
                                         0),
              0u);
    EXPECT_EQ(*diagnosis->label(),
              CStrPP("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del "
                     "aparato"));
    EXPECT_EQ(calculate<CDDVariable>(ddid::phys_hw_write_protection)->type()->enumerators().items()[0].description(),
              CStrPP("On  |de|Ein  |fr|Activ\xE9  |it|Attivato"));
}

// Every help of the block's standard parameters gives the English segment
// first and then all four further languages.
TEST_F(PhysicalParams, StandardParameterHelpsCarryEveryLanguage) {
    for (std::int32_t id = ddid::phys_blk_reserve; id <= ddid::phys_hw_write_protection; ++id) {
        // A missing help is taken as empty, which then fails the tag checks below.
        const std::string help = calculate<CDDVariable>(id)->help().value_or(CStrPP("")).str();
        // No standard parameter asks for the catalogue sink while its help is built.
        EXPECT_EQ(count("host.getCatalogueSink"), 0u) << id;
        std::size_t from = 0;
        for (const char* tag : {"  |de|", "  |fr|", "  |it|", "  |es|"}) {
            const std::size_t at = help.find(tag, from);
            EXPECT_NE(at, std::string::npos) << id << " " << tag;
            // For "de", starting from 0, this requires an English segment ahead of the first tag.
            EXPECT_GT(at, from) << id << " " << tag;  // a segment of its own before each tag
            // If a tag is missing, the search position stays put, so the later tags are still
            // looked for and reported separately.
            from = at == std::string::npos ? from : at + 6;
        }
    }
}

// The manufacturer list: codes 1 to 113 and 250 to 253, the default before
// the rows, company names (one shared by three codes, one by two), and every
// help empty.
TEST_F(PhysicalParams, ManufacturerList) {
    const auto v = calculate<CDDVariable>(ddid::phys_device_man_id);
    const std::string s = shape();
    // The shape must start with default 17 followed by the first rows. The bound 253 equals the
    // last row.
    EXPECT_EQ(s.rfind("class 14 type 4 size 2 maxEnum 253 default int:17 rows 1,2,3,", 0), 0u) << s;
    // The last 32 characters are exactly "111,112,113,250,251,252,253 read".
    EXPECT_EQ(s.substr(s.size() - 32), "111,112,113,250,251,252,253 read");
    // 117 help calls, one per row: codes 1 to 113 plus 250 to 253.
    EXPECT_EQ(count("CDDEnumerator::putHelp"), 117u);
    // No host calls are made, and the only CDDVariable set-call is the type info.
    EXPECT_EQ(journal({"host.", "CDDVariable::set"}), Lines{"CDDVariable::setTypeInfo(4)"});

    const auto& rows = v->type()->enumerators().items();
    ASSERT_EQ(rows.size(), 117u);
    // Names are keyed by code, so the repeats can be checked directly by value.
    std::map<std::int32_t, std::string> names;
    for (const CDDEnumerator& row : rows) {
        names[row.value()] = row.description().str();
        EXPECT_EQ(row.help(), CStrPP("")) << row.value();
        // Codes up to 113 carry a single untagged name; codes 250 to 253 carry language tags.
        EXPECT_EQ(row.description().str().find('|') == std::string::npos, row.value() <= 113) << row.value();
        // No row's name may begin with "Manufacturer ".
        EXPECT_EQ(row.description().str().rfind("Manufacturer ", 0), std::string::npos) << "a placeholder name";
    }
    EXPECT_EQ(names[17], "Vantrel");
    EXPECT_EQ(names[18], names[5]);
    EXPECT_EQ(names[22], names[5]);
    EXPECT_EQ(names[43], "Weed");
    EXPECT_EQ(names[51], "Delta/Weed");
    EXPECT_EQ(names[87], "Metso Automation");
    EXPECT_EQ(names[87], names[47]);
    EXPECT_EQ(names[105], "rittmeyer instrumentation");
    EXPECT_EQ(names[113], "Apparatebau Hundsbach");
    EXPECT_EQ(names[251], "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin");
    std::set<std::string> distinct;
    for (const auto& [code, name] : names) distinct.insert(name);
    // 117 rows and 114 distinct names: 18 and 22 repeat code 5's name, and 87 repeats code 47's,
    // so 117 - 3 = 114.
    EXPECT_EQ(distinct.size(), 114u);  // only 18, 22 and 87 repeat a name
}

}  // namespace

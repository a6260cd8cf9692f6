// ddhost's JSON of item objects filled as the module fills them: every set
// attribute under its fixed key, texts in one language and in UTF-8, nothing
// for what was not set.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "item_json.h"

namespace {

using nlohmann::json;
using ddhost::TextStyle;

// valid is passed on as given: the expected objects carry a "valid" key for true or false and none
// for nullopt. TextStyle(lang) picks the language segment of every text.
json rendered(const CDDObject& item, std::optional<bool> valid, const refhost::Catalogue& catalogue,
              const std::string& lang) {
    // Compared as plain JSON, so that key order does not matter.
    return json::parse(ddhost::itemJson(item, valid, catalogue, TextStyle(lang)).dump());
}

TEST(ItemJson, VariableCarriesExactlyWhatWasSet) {
    refhost::ReferenceHost host;
    CDDVariable v(CDDDefinition(80, "unit_var", DDO_VARIABLE));
    // Only the de segment is rendered, with the Latin-1 byte turned into UTF-8 ü.
    v.putLabel("Unit  |de|Einheit f\xFCr Druck  |fr|Unit\xE9");
    // An empty help is still set, so it appears as "" rather than being left out.
    v.putHelp("");
    v.getClass()->putClassInfo(14, true);
    auto* type = new CDDType(DDV_ENUMERATED);
    type->putSize(1);
    type->putDefaultValue(CDDCommonVariant(1u));
    CDDEnumerator e;
    e.putValue(1);
    e.putDescription("bar  |de|bar");
    e.putHelp("");
    type->getEnumeratorSet()->Add(e);
    v.setTypeInfo(type);
    // Only the read flag is set, so handling shows "read" alone.
    v.putHandling(DDH_READ, true);
    auto* actions = new CDDDefinitionList;
    actions->Add(CDDDefinition(430, "reset_pressure_pointer", DDO_METHOD), -1, -1);
    v.setPostEditActions(actions);
    v.putAttributesAvailable(true);

    // Every attribute set above has its key and nothing else does; the enumerator's texts are cut
    // to one language too.
    EXPECT_EQ(rendered(v, false, host.catalogue(), "de"), json::parse(R"({
        "id": 80, "name": "unit_var", "kind": "variable", "attributesAvailable": true,
        "label": "Einheit für Druck", "help": "", "classes": [14],
        "type": {"code": 4, "size": 1}, "default": 1,
        "enumerators": [{"value": 1, "description": "bar", "help": ""}],
        "handling": {"read": true}, "postEditActions": ["reset_pressure_pointer"],
        "valid": false})"));
}

TEST(ItemJson, LanguageSegmentWithEnglishFallback) {
    refhost::ReferenceHost host;
    CDDBlock b(CDDDefinition(60, "physical_block", DDO_BLOCK), DDBK_STANDARD);
    // The fr segment ends with byte 0x80, which the expected "€" shows is read as the Windows-1252
    // euro sign.
    b.putLabel("Physical block  |de|Ger\xE4teblock  |fr|Bloc physique \x80");
    for (const auto& [lang, label] : std::vector<std::pair<std::string, std::string>>{
             {"en", "Physical block"}, {"de", "Geräteblock"}, {"fr", "Bloc physique €"}, {"it", "Physical block"}}) {
        EXPECT_EQ(rendered(b, std::nullopt, host.catalogue(), lang)["label"], label) << lang;
    }
}

TEST(ItemJson, FloatRangesShowTheirShortestForm) {
    refhost::ReferenceHost host;
    CDDVariable v(CDDDefinition(81, "level", DDO_VARIABLE));
    auto* type = new CDDType(DDV_FLOAT);
    type->putDisplayFormat("%.3f");
    // -0.1f is not exact, yet it renders as -0.1, the shortest text that reads back as the same
    // float; 1e6f renders as 1000000.0.
    type->putMinValues(0, CDDCommonVariant(-0.1f));
    type->putMaxValues(0, CDDCommonVariant(1e6f));
    v.setTypeInfo(type);
    const json j = rendered(v, true, host.catalogue(), "en");
    EXPECT_EQ(j["displayFormat"], "%.3f");
    EXPECT_EQ(j["minValues"], json::parse(R"([{"range": 0, "value": -0.1}])"));
    EXPECT_EQ(j["maxValues"], json::parse(R"([{"range": 0, "value": 1000000.0}])"));
    // Attributes never set (label, handling and default) have no key at all.
    EXPECT_FALSE(j.contains("label"));
    EXPECT_FALSE(j.contains("handling"));
    EXPECT_FALSE(j.contains("default"));
}

TEST(ItemJson, CommandWithTransactionAndCatalogueSets) {
    refhost::ReferenceHost host;
    const CDDDefinition command(104, "read_phys_tag_desc", DDO_COMMAND);
    const CDDDefinition tag(74, "phys_tag_desc", DDO_VARIABLE);
    CDDDefinitionSet reply;
    reply.Insert(tag);
    CDDTransactionRef ref(0, command);
    // The reply set is stored in the catalogue under transaction 0 of the command. It shows as
    // "replySet" though the command object itself never holds it.
    host.catalogue().putTransactionReplySet(&ref, &reply);

    CDDCommand c(command);
    c.putBlock(CDDBlock(CDDDefinition(60, "physical_block", DDO_BLOCK), DDBK_STANDARD));
    c.setIndex(new CDDIndex(2));
    c.putOperation(DDC_READ);
    CDDDataItem constant, reference;
    constant.putKind(DDD_CONSTANT);
    constant.putConstantValue(CDDCommonVariant(7));
    reference.putKind(DDD_REFERENCE);
    reference.getReference()->putDefinition(tag);
    // The mask 0xFF renders as 255.
    reference.putMask(0xFF);
    CDDTransaction t(0);
    auto* request = new CDDDataItemList;
    request->Add(constant, -1, -1);
    t.setRequest(request);
    auto* replyItems = new CDDDataItemList;
    replyItems->Add(reference, -1, -1);
    t.setReply(replyItems);
    auto* transactions = new CDDTransactionSet;
    transactions->Insert(t);
    c.setTransactionSet(transactions);

    // In the expected JSON, kinds 0 and 1 are the constant and reference items, and DDC_READ
    // renders as operation 2.
    EXPECT_EQ(rendered(c, std::nullopt, host.catalogue(), "en"), json::parse(R"({
        "id": 104, "name": "read_phys_tag_desc", "kind": "command",
        "block": "physical_block", "index": 2, "operation": 2,
        "transactions": [{"number": 0,
                          "request": [{"kind": 0, "value": 7}],
                          "reply": [{"kind": 1, "item": "phys_tag_desc", "mask": 255}]}],
        "replySet": ["phys_tag_desc"]})"));
}

TEST(ItemJson, MenuEntriesWithQualifiersAndOwnTexts) {
    refhost::ReferenceHost host;
    CDDMenu m(CDDDefinition(825, "DTM_online_root_menu", DDO_MENU));
    m.putAccess(DDA_ONLINE);
    // The plain entry has no qualification and no text of its own, so it shows an empty qualifiers
    // list and no description.
    CDDMenuItem plain(CDDDefinition(74, "phys_tag_desc", DDO_VARIABLE));
    CDDMenuItem described(CDDDefinition(430, "reset_pressure_pointer", DDO_METHOD));
    described.putQualification(DDQ_QUALIFIED, true);
    described.putDescription("Reset  |de|Zur\xFC" "cksetzen");
    auto* entries = new CDDMenuItemList;
    entries->Add(plain, -1, -1);
    entries->Add(described, -1, -1);
    m.setMenuItems(entries);

    // The qualified entry lists key 1 and its own description in the de segment, converted to
    // UTF-8.
    EXPECT_EQ(rendered(m, true, host.catalogue(), "de"), json::parse(R"({
        "id": 825, "name": "DTM_online_root_menu", "kind": "menu", "access": 0,
        "items": [{"item": "phys_tag_desc", "qualifiers": []},
                  {"item": "reset_pressure_pointer", "qualifiers": [1], "description": "Zurücksetzen"}],
        "valid": true})"));
}

}  // namespace

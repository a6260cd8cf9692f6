/*
 * Checks the reference host that the module tests run against. The catalogue sink keeps its own
 * copies of what it is given and hands out fresh objects and current values. Faults can be
 * injected by call number, and a scripted method environment answers prompts and records a
 * transcript. The file also covers the error channel and the text helpers: Windows-1252 to UTF-8,
 * language segments and UTF-8 reading. Each test builds its own host, so no state carries from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

TEST(ReferenceHost, CatalogueKeepsDeepCopies) {
    // The live-object count is taken before the host exists, so the check at the end covers
    // everything the host copied or made.
    const auto start = CDDPersistent::liveObjects();
    {
        refhost::ReferenceHost host;
        {
            auto* v = new CDDVariable(CDDDefinition(74, "phys_tag_desc", DDO_VARIABLE));
            v->setTypeInfo(new CDDType(DDV_STRING));
            host.getCatalogueSink()->addObject(v);
            delete v;  // the module deletes its object at once
        }
        // Here v has already been deleted, yet the catalogue still gives a variable with its type,
        // so addObject must have copied both the variable and its type rather than kept the
        // pointer.
        auto* kept = dynamic_cast<const CDDVariable*>(host.catalogue().object(74));
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(kept->type(), nullptr);
        EXPECT_EQ(kept->type()->code(), DDV_STRING);
        // The same definition is also found by name, and it gives id 74.
        EXPECT_EQ(host.catalogue().definition("phys_tag_desc")->getID(), 74);

        CDDDefinition cmd(2, "read_x", DDO_COMMAND);
        auto ref = std::make_unique<CDDTransactionRef>(0, cmd);
        auto set = std::make_unique<CDDDefinitionSet>();
        set->Insert(CDDDefinition(74, "phys_tag_desc", DDO_VARIABLE));
        // The set is freed right after it is put, and the catalogue's reply for command id 2 still
        // holds definition 74, so the set's contents were copied.
        host.getCatalogueSink()->putTransactionReplySet(ref.get(), set.get());
        set.reset();
        ASSERT_EQ(host.catalogue().transactionSets().at(2).reply.size(), 1u);
        EXPECT_EQ(host.catalogue().transactionSets().at(2).reply[0].getID(), 74);
    }
    // Equal counts show the catalogue's copies were released when host left its scope.
    EXPECT_EQ(CDDPersistent::liveObjects(), start);
}

TEST(ReferenceHost, HandsOutNewObjectsAndCurrentValues) {
    refhost::ReferenceHost host;
    CDDDefinition block(60, "physical_block", DDO_BLOCK);
    // Two calls for the same block give two distinct objects, each owned by its caller.
    std::unique_ptr<CDDBlock> b1(host.getCatalogueSink()->getBlockObject(1, &block));
    std::unique_ptr<CDDBlock> b2(host.getCatalogueSink()->getBlockObject(1, &block));
    ASSERT_TRUE(b1 && b2);
    EXPECT_NE(b1.get(), b2.get());

    CDDDefinition lin(395, "trans1_lin_type", DDO_VARIABLE);
    EXPECT_EQ(host.getCatalogueSink()->getCurrentValue(1, &lin), nullptr);  // no value known
    // The value set under the variable's name is found through a definition carrying that name.
    host.setValue("trans1_lin_type", CDDCommonVariant(10));
    std::unique_ptr<CDDCommonVariant> v(host.getCatalogueSink()->getCurrentValue(1, &lin));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->getInt(), 10);

    // Member lookups go through the collection's member set.
    CDDCollection coll(CDDDefinition(781, "profil_par", DDO_COLLECTION));
    coll.setMemberSet(new CDDMemberSet);
    CDDMember m("std_V0H1");
    m.putDefinition(CDDDefinition(482, "trans1_scale_in_lower_value", DDO_VARIABLE));
    coll.getMemberSet()->Add(m);
    // The member name resolves to the definition put into the member set, id 482; an unknown name
    // gives null rather than throwing.
    std::unique_ptr<CDDObject> member(host.getCatalogueSink()->getMemberObject(1, &coll, "std_V0H1"));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->getDefinition()->getID(), 482);
    EXPECT_EQ(host.getCatalogueSink()->getMemberObject(1, &coll, "nope"), nullptr);
}

TEST(ReferenceHost, FaultInjectionThrowsOrGivesNullAtTheNthCall) {
    refhost::ReferenceHost host;
    // The host counts every call, so the second getCatalogueSink throws HostFault and the third
    // works again: the fault hits that call only.
    host.throwAtCall(2);
    EXPECT_NE(host.getCatalogueSink(), nullptr);
    EXPECT_THROW(host.getCatalogueSink(), refhost::HostFault);
    EXPECT_NE(host.getCatalogueSink(), nullptr);

    host.resetFaults();
    // The second call now gives null instead of throwing, again only once.
    host.nullAtObjectCall(2);
    EXPECT_NE(host.getCatalogueSink(), nullptr);
    EXPECT_EQ(host.getCatalogueSink(), nullptr);
    EXPECT_NE(host.getCatalogueSink(), nullptr);
    // Three calls were made since resetFaults, so resetFaults also restarts the call count.
    EXPECT_EQ(host.calls(), 3);
}

TEST(ReferenceHost, ScriptedEnvironmentAnswersAbortsAndRecords) {
    refhost::ReferenceHost host;
    // The first prompting builtin gets the answer 2; abortAfter 2 makes an abort pending after the
    // second cancellable builtin, so isAborted turns true only after acknowledge.
    host.script().answers = {2};
    host.script().abortAfter = 2;
    std::unique_ptr<MethodEnvironment> env(host.getMethodEnvironment(7));
    EXPECT_EQ(host.environmentsAlive(), 1);
    EXPECT_EQ(env->selectFromList("p", nullptr, "a;b;c"), 2);  // scripted
    EXPECT_FALSE(env->isAborted());
    EXPECT_EQ(env->acknowledge("m", nullptr), 0);  // default answer
    EXPECT_TRUE(env->isAborted());                 // pending after the second cancellable
    env->putIntegerValue("phys_factory_reset", 2506);
    EXPECT_EQ(env->getIntegerValue("phys_factory_reset"), 2506);
    env->putResult(-2);
    EXPECT_EQ(env->getResult(), -2);
    auto* locals = new CVBCollection;
    locals->Add("ret", CDDCommonVariant(0));
    env->putLocalVariables(locals);  // ownership passes
    env.reset();
    // Destroying env brings the count back to 0, so the host tracks each environment it hands out.
    EXPECT_EQ(host.environmentsAlive(), 0);

    std::vector<std::string> builtins;
    // The transcript holds every builtin in call order, the isAborted queries included; a locals
    // collection is rendered as name=kind:value.
    for (const auto& l : host.transcript()) builtins.push_back(l.builtin);
    EXPECT_EQ(builtins, (std::vector<std::string>{"selectFromList", "isAborted", "acknowledge", "isAborted",
                                                  "putIntegerValue", "getIntegerValue", "putResult",
                                                  "getResult", "putLocalVariables"}));
    EXPECT_EQ(host.transcript().back().args, "{ret=int:0}");
}

TEST(ReferenceHost, ErrorChannelRecordsTextsAndRaises) {
    refhost::ReferenceHost host;
    // createError records the text, and raise is counted on its own.
    host.createError("one")->raise();
    EXPECT_EQ(host.errors(), std::vector<std::string>{"one"});
    EXPECT_EQ(host.raises(), 1);
}

TEST(ReferenceHost, TextsConvertToUtf8AndSplitByLanguage) {
    // The expected bytes give 0x80 a three-byte sequence, which reading the byte as Latin-1 would
    // not.
    EXPECT_EQ(refhost::toUtf8("St\xFCtz \x80"), "St\xC3\xBCtz \xE2\x82\xAC");
    // Text before the first "|xx|" tag is English, and each segment runs to the next tag with its
    // trailing spaces trimmed, e.g. "Pressure  " gives "Pressure".
    const std::string t = "Pressure  |de|Druck  |fr|Pression";
    EXPECT_EQ(refhost::languageSegment(t, "en"), "Pressure");
    EXPECT_EQ(refhost::languageSegment(t, "de"), "Druck");
    EXPECT_EQ(refhost::languageSegment(t, "fr"), "Pression");
    EXPECT_EQ(refhost::languageSegment(t, "it"), "Pressure");  // missing: English
    // An untagged text falls back to English and comes back whole: trimming happens only before a
    // tag.
    EXPECT_EQ(refhost::languageSegment("Temp ", "de"), "Temp ");
    // Spanish tagged "|sp|", before the Italian segment.
    const std::string sp = "Diff  |fr|Pression Diff  |sp|Presi\xF3n dif.  |it|Pressione diff.";
    EXPECT_EQ(refhost::languageSegment(sp, "fr"), "Pression Diff");
    // "es" is found under the "|sp|" tag.
    EXPECT_EQ(refhost::languageSegment(sp, "es"), "Presi\xF3n dif.");
    EXPECT_EQ(refhost::languageSegment(sp, "it"), "Pressione diff.");
    // With both tags present, "es" gives the "|es|" segment B, not the "|sp|" one.
    EXPECT_EQ(refhost::languageSegment("A  |es|B  |sp|C", "es"), "B");
}

// Every character that toUtf8 gives for a byte turns back into that byte;
// the undefined bytes give none, and other characters have no byte.
TEST(ReferenceHost, Windows1252BytesOfCharacters) {
    // Each byte goes through toUtf8, its first character is read back, and that character is
    // turned into a byte again; 0xFFFD marks the bytes toUtf8 has no character for, and only those
    // must make toWindows1252 fail.
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string utf8 = refhost::toUtf8(std::string(1, static_cast<char>(b)));
        std::size_t at = 0;
        char32_t character = 0;
        ASSERT_TRUE(refhost::nextUtf8(utf8, at, character));
        char byte = 0;
        EXPECT_EQ(refhost::toWindows1252(character, byte), character != 0xFFFD);
        if (character != 0xFFFD) {
            EXPECT_EQ(static_cast<unsigned char>(byte), b);
        }
    }
    char byte = 0;
    for (char32_t none : {char32_t{0x81}, char32_t{0x100}, char32_t{0x20AD}, char32_t{0x1F600}})
        EXPECT_FALSE(refhost::toWindows1252(none, byte)) << static_cast<unsigned>(none);
}

// A character in its shortest UTF-8 form is read whole; any other bytes are
// no character, and the reading stays where it was.
TEST(ReferenceHost, Utf8CharactersAreReadOneByOne) {
    struct Row {
        std::string bytes;
        char32_t character;  // 0: not UTF-8
    };
    for (const Row& r : std::vector<Row>{{"A", U'A'},
                                         {"\xC3\xA4", 0xE4},
                                         {"\xE2\x82\xAC", 0x20AC},
                                         {"\xF0\x9F\x98\x80", 0x1F600},
                                         {"\x80", 0},               // a continuation byte first
                                         {"\xC3", 0},               // cut short
                                         {"\xC3(", 0},              // continued by no continuation byte
                                         {"\xC0\xAF", 0},          // a longer form than needed
                                         {"\xED\xA0\x80", 0},      // a surrogate
                                         {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
                                         {"\xF8\x88\x80\x80\x80", 0}}) {
        SCOPED_TRACE(r.bytes);
        std::size_t at = 0;
        char32_t character = 0;
        // The appended "z" means a good read must stop exactly at the character's end; on failure
        // at stays 0 and character keeps its 0.
        EXPECT_EQ(refhost::nextUtf8(r.bytes + "z", at, character), r.character != 0);
        EXPECT_EQ(character, r.character);
        EXPECT_EQ(at, r.character != 0 ? r.bytes.size() : 0u);
    }
}

}  // namespace

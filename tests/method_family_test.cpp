// The method family driven with synthetic rows: each order of the first
// attribute calls, the label set once, help only where the row has one, and
// the validity asked of the calculation object.
#include "module_fixture.h"
#include "method_family.h"

namespace {

using namespace ddtest;
using namespace family;

using Lines = std::vector<std::string>;

// Tests fillMethod on synthetic method rows. It covers each MethodOrder arrangement of the access,
// class and label calls, a single label call, help put only where the row sets one (even as an
// empty string), and validity followed by putAttributesAvailable closing each journal. classLines
// builds the expected class block: ten fixed codes put false, then the row's code put true. join
// concatenates expected pieces in order. A non-method object passed to fillMethod comes back
// unchanged with nothing journalled.
Lines classLines(int code) {
    Lines out;
    for (int k : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        out.push_back("CDDMethodClass::putClassInfo(" + std::to_string(k) + ",false)");
    out.push_back("CDDMethodClass::putClassInfo(" + std::to_string(code) + ",true)");
    return out;
}

Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class MethodFamily : public ModuleTest {};

TEST_F(MethodFamily, EachOrderOfTheFirstCalls) {
    constexpr std::int32_t id = ddid::method_phys_factory_reset_params;
    const Lines close = {"CDDMethod::putValidity(true)", "CDDObject::putAttributesAvailable(true)"};
    struct Case {
        MethodRow row;
        Lines expected;
    };
    const Case cases[] = {
        {MethodRow(id, DDA_OFFLINE, 14).order(MethodOrder::AccessClassLabel).label("L"),
         join({{"CDDMethod::putAccess(1)"}, classLines(14), {"CDDMethod::putLabel(\"L\")"}, close})},
        {MethodRow(id, DDA_ONLINE, 14).order(MethodOrder::ClassAccessLabel).label("L").help("H"),
         join({classLines(14), {"CDDMethod::putAccess(0)", "CDDMethod::putLabel(\"L\")", "CDDMethod::putHelp(\"H\")"},
               close})},
        {MethodRow(id, DDA_OFFLINE, 14).order(MethodOrder::ClassLabelAccess).label("L"),
         join({classLines(14), {"CDDMethod::putLabel(\"L\")", "CDDMethod::putAccess(1)"}, close})},
        {MethodRow(id, DDA_ONLINE, 2).order(MethodOrder::LabelAccessClass),
         join({{"CDDMethod::putLabel(\"\")", "CDDMethod::putAccess(0)"}, classLines(2), close})},
        {MethodRow(id, DDA_OFFLINE, 2).order(MethodOrder::LabelAccessClass).label(nullptr).help(""),
         join({{"CDDMethod::putLabel(\"\")", "CDDMethod::putHelp(\"\")", "CDDMethod::putAccess(1)"}, classLines(2),
               close})},
    };
    for (const Case& c : cases) {
        // A fresh method for each case keeps attributes of earlier cases from carrying over.
        CDDMethod method(*calc.definition(id));
        ddtrace::Scope scope;
        EXPECT_EQ(fillMethod(calc, kContext, &method, c.row), &method);
        EXPECT_EQ(journal(), c.expected);
        // Only the row's class code ends up set, although the journal names eleven codes.
        EXPECT_EQ(method.classes().setCodes(), std::vector<std::int32_t>{c.row.classCode});
    }
}

TEST_F(MethodFamily, AnObjectOfAnotherKindIsLeftAlone) {
    CDDVariable variable(*calc.definition(ddid::phys_tag_desc));
    ddtrace::Scope scope;
    const MethodRow row = MethodRow(ddid::phys_tag_desc, DDA_ONLINE, 14).label("L");
    EXPECT_EQ(fillMethod(calc, kContext, &variable, row), &variable);
    EXPECT_TRUE(journal().empty());
}

}  // namespace

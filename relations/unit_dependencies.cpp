// The unit dependency sets: for every variable, the unit relations whose
// choice of unit variable reads its current value, so that the host can
// recalculate those relations when the value changes.
#include "device_attribute_calculation.h"
#include "relation_items.h"

namespace {

// The order in which the variables are handed over, as runs of ids (first
// to last); the device description fixes it, it is not id order.
struct IdRun {
    std::int32_t first, last;
};

constexpr IdRun kVariableOrder[] = {
    {236, 236}, {395, 395}, {141, 144}, {166, 166}, {145, 146}, {148, 148}, {151, 151}, {149, 150},
    {753, 753}, {763, 765}, {767, 767}, {772, 773}, {775, 777}, {779, 779}, {100, 100}, {87, 87}, {880, 880},
    {88, 94}, {101, 101}, {95, 95}, {97, 97}, {96, 96}, {98, 98}, {398, 399}, {85, 86}, {68, 68}, {73, 73},
    {139, 140}, {62, 67}, {78, 78}, {74, 74}, {48, 55}, {61, 61}, {69, 72}, {75, 77}, {79, 84}, {99, 99},
    {771, 771}, {774, 774}, {780, 780}, {147, 147}, {173, 184}, {238, 238}, {285, 285}, {249, 249},
    {282, 282}, {241, 241}, {278, 278}, {273, 273}, {268, 268}, {263, 263}, {281, 281}, {276, 276},
    {271, 271}, {266, 266}, {255, 255}, {254, 254}, {222, 224}, {227, 230}, {262, 262}, {265, 265},
    {267, 267}, {270, 270}, {272, 272}, {275, 275}, {277, 277}, {280, 280}, {242, 244}, {250, 251},
    {283, 284}, {237, 237}, {256, 256}, {286, 286}, {233, 233}, {245, 248}, {253, 253}, {252, 252},
    {260, 261}, {226, 226}, {258, 258}, {221, 221}, {239, 240}, {259, 259}, {264, 264}, {269, 269},
    {274, 274}, {279, 279}, {305, 306}, {308, 308}, {485, 485}, {491, 491}, {347, 348}, {350, 379},
    {339, 339}, {380, 386}, {337, 337}, {387, 389}, {340, 340}, {390, 393}, {396, 397}, {400, 401},
    {754, 756}, {766, 766}, {768, 770}, {487, 487}, {492, 501}, {526, 588}, {170, 170}, {172, 172},
    {336, 336}, {338, 338}, {344, 344}, {346, 346}, {778, 778}, {752, 752}, {788, 788}, {877, 878}, {1, 1},
    {3, 4}, {6, 7}, {9, 13}, {15, 35},
};

constexpr bool coversEveryVariableOnce() {
    std::int32_t seen[ddreg::kTableSize] = {};
    std::int32_t count = 0;
    for (const IdRun& run : kVariableOrder)
        for (std::int32_t id = run.first; id <= run.last; ++id) {
            if (!ddreg::isKind(id, DDO_VARIABLE) || seen[id]++) return false;
            ++count;
        }
    for (const ddreg::ItemInfo& item : ddreg::kItems)
        if (item.kind == DDO_VARIABLE) --count;
    return count == 0;
}
static_assert(coversEveryVariableOnce(), "the order must name every variable exactly once");

}  // namespace

void DeviceAttributeCalculation::buildUnitDependencies() {
    // One sink serves the whole pass.
    CatalogueSink* sink = hostcall::sink(host);
    if (!sink) return;
    for (const IdRun& run : kVariableOrder)
        for (std::int32_t id = run.first; id <= run.last; ++id) {
            const CDDDefinition* variable = definitions[static_cast<std::size_t>(id)];
            if (!variable) continue;
            CDDDefinitionSet units;
            relations::insertDependentUnits(*this, id, units);
            sink->putUnitDependencySet(*variable, &units);
        }
}

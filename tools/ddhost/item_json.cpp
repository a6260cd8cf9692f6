/*
 * Turns a catalogue item into ordered JSON. itemJson writes id, name and kind, then every
 * dynamic_cast that matches adds the fields of its kind through the put helpers. Absent optional
 * attributes are left out rather than written as null. Texts pass through the caller's TextStyle,
 * names through toUtf8, and values through valueJson, which also serves defaults, range bounds and
 * data items.
 */
#include "item_json.h"

#include <cstdio>
#include <cstdlib>

namespace ddhost {

using json = nlohmann::ordered_json;

namespace {

// Definition names are always converted to UTF-8, whatever TextStyle the caller gives.
std::string name(const CDDDefinition& d) { return refhost::toUtf8(d.getName().str()); }

// A float as the shortest decimal that reads back as the same float, so that
// 0.1f shows as 0.1 and not as its double expansion.
double shortestFloat(float f) {
    char buffer[32];
    for (int digits = 1; digits < 10; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(f));
        const double d = std::strtod(buffer, nullptr);
        if (static_cast<float>(d) == f) return d;
    }
    return static_cast<double>(f);
}

// An absent optional leaves the key out.
void putText(json& j, const char* key, const std::optional<CStrPP>& value, const TextStyle& text) {
    if (value) j[key] = text(*value);
}

template <class T>
void putNumber(json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

json names(const std::vector<CDDDefinition>& definitions) {
    json list = json::array();
    for (const CDDDefinition& d : definitions) list.push_back(name(d));
    return list;
}

void putNames(json& j, const char* key, const CDDDefinitionList* list) {
    if (list) j[key] = names(list->items());
}

void putNames(json& j, const char* key, const CDDDefinitionSet* set) {
    if (set) j[key] = names(set->items());
}

// One object per range number, in the map's ascending order, for example {"range": 0, "value":
// 9.5}.
json ranges(const std::map<std::int32_t, CDDCommonVariant>& values) {
    json list = json::array();
    for (const auto& [range, value] : values) list.push_back({{"range", range}, {"value", valueJson(value)}});
    return list;
}

// Only the size goes inside the "type" object, next to the code; every other type field goes on
// the item itself.
void putType(json& j, const CDDType& type, const TextStyle& text) {
    json t = {{"code", type.code()}};
    putNumber(t, "size", type.size());
    j["type"] = t;
    putNumber(j, "scalingFactor", type.scalingFactor());
    putText(j, "displayFormat", type.displayFormat(), text);
    putText(j, "editFormat", type.editFormat(), text);
    putNumber(j, "maxRangeNo", type.maxRangeNo());
    putNumber(j, "maxEnumIndex", type.maxEnumIndex());
    putNumber(j, "maxBitEnumIndex", type.maxBitEnumIndex());
    if (type.defaultValue()) j["default"] = valueJson(*type.defaultValue());
    if (!type.minValues().empty()) j["minValues"] = ranges(type.minValues());
    if (!type.maxValues().empty()) j["maxValues"] = ranges(type.maxValues());
    // Enumerators and bit enumerators share one "enumerators" array, with bit enumerators after
    // and their mask as "value". The key is written only when at least one exists.
    json enumerators = json::array();
    for (const CDDEnumerator& e : type.enumerators().items())
        enumerators.push_back({{"value", e.value()}, {"description", text(e.description())}, {"help", text(e.help())}});
    for (const CDDBitEnumerator& e : type.bitEnumerators().items()) {
        json b = {{"value", e.mask()}, {"description", text(e.description())}, {"help", text(e.help())}};
        // The method is named only when its definition ID is not negative.
        if (e.method().getID() >= 0) b["method"] = name(e.method());
        enumerators.push_back(b);
    }
    if (!enumerators.empty()) j["enumerators"] = enumerators;
}

json classes(const CDDClassFlags& flags) { return flags.setCodes(); }

void putVariable(json& j, const CDDVariable& v, const TextStyle& text) {
    putText(j, "label", v.label(), text);
    putText(j, "help", v.help(), text);
    j["classes"] = classes(v.classes());
    if (v.type()) putType(j, *v.type(), text);
    putText(j, "constantUnit", v.constantUnit(), text);
    // Handling appears when either direction is known, and holds only the known directions.
    if (v.readable() || v.writable()) {
        json h = json::object();
        putNumber(h, "read", v.readable());
        putNumber(h, "write", v.writable());
        j["handling"] = h;
    }
    putNames(j, "postEditActions", v.postEditActions());
    putNames(j, "preReadActions", v.preReadActions());
    putNames(j, "preWriteActions", v.preWriteActions());
    putNames(j, "postWriteActions", v.postWriteActions());
}

json dataItems(const CDDDataItemList* list) {
    json items = json::array();
    if (!list) return items;
    for (const CDDDataItem& d : list->items()) {
        json item = json::object();
        putNumber(item, "kind", d.kind());
        // The referenced item is named only when its definition ID is not negative.
        if (d.reference().definition().getID() >= 0) item["item"] = name(d.reference().definition());
        if (d.constantValue()) item["value"] = valueJson(*d.constantValue());
        putNumber(item, "mask", d.mask());
        items.push_back(item);
    }
    return items;
}

void putCommand(json& j, const CDDCommand& c, const refhost::Catalogue& catalogue) {
    if (c.block()) j["block"] = name(*c.block()->getcDefinition());
    if (c.index()) j["index"] = c.index()->index();
    putNumber(j, "operation", c.operation());
    if (c.transactions()) {
        json list = json::array();
        for (const CDDTransaction& t : c.transactions()->items())
            list.push_back({{"number", t.number()}, {"request", dataItems(t.request())}, {"reply", dataItems(t.reply())}});
        j["transactions"] = list;
    }
    // Request and reply sets come from the catalogue, looked up by the command's definition ID.
    // Each set is written only when its flag marks it as present.
    auto sets = catalogue.transactionSets().find(c.getcDefinition()->getID());
    if (sets != catalogue.transactionSets().end()) {
        if (sets->second.haveRequest) j["requestSet"] = names(sets->second.request);
        if (sets->second.haveReply) j["replySet"] = names(sets->second.reply);
    }
}

void putMenu(json& j, const CDDMenu& m, const TextStyle& text) {
    putNumber(j, "access", m.access());
    putText(j, "label", m.label(), text);
    putText(j, "help", m.help(), text);
    if (m.items()) {
        json list = json::array();
        for (const CDDMenuItem& entry : m.items()->items()) {
            json e = {{"item", name(entry.definition())}, {"qualifiers", json::array()}};
            // Only qualifier codes whose flag is on are listed.
            for (const auto& [code, on] : entry.qualifications())
                if (on) e["qualifiers"].push_back(code);
            putText(e, "description", entry.description(), text);
            putText(e, "help", entry.help(), text);
            list.push_back(e);
        }
        j["items"] = list;
    }
    putNames(j, "preReadActions", m.preReadActions());
    putNames(j, "preWriteActions", m.preWriteActions());
    putNames(j, "postWriteActions", m.postWriteActions());
}

void putMethod(json& j, const CDDMethod& m, const TextStyle& text) {
    putNumber(j, "access", m.access());
    j["classes"] = classes(m.classes());
    putText(j, "label", m.label(), text);
    putText(j, "help", m.help(), text);
}

void putCollection(json& j, const CDDCollection& c, const TextStyle& text) {
    putText(j, "label", c.label(), text);
    // A collection without members gets only its label.
    if (!c.members()) return;
    json list = json::array();
    for (const CDDMember& m : c.members()->items())
        list.push_back({{"name", refhost::toUtf8(m.getName().str())},
                        {"item", name(m.definition())},
                        {"description", text(m.getDescription())},
                        {"help", text(m.getHelp())}});
    j["members"] = list;
}

void putBlock(json& j, const CDDBlock& b, const TextStyle& text) {
    putNumber(j, "type", b.type());
    putNumber(j, "number", b.number());
    j["blockKind"] = b.blockKind();
    putText(j, "label", b.label(), text);
}

}  // namespace

std::string kindName(enumDDObjectKind kind) {
    switch (kind) {
    case DDO_VARIABLE: return "variable";
    case DDO_COMMAND: return "command";
    case DDO_MENU: return "menu";
    case DDO_METHOD: return "method";
    case DDO_COLLECTION: return "collection";
    case DDO_UNIT: return "unit";
    case DDO_REFRESH: return "refresh";
    case DDO_BLOCK: return "block";
    // Other kinds show as "kind " followed by their number.
    default: return "kind " + std::to_string(kind);
    }
}

json valueJson(const CDDCommonVariant& v) {
    switch (v.kind()) {
    case CDDCommonVariant::EMPTY: return nullptr;
    case CDDCommonVariant::INT:
    // INT and LONG both go through getInt.
    case CDDCommonVariant::LONG: return v.getInt();
    case CDDCommonVariant::UNSIGNED: return v.getUnsigned();
    // Floats go through shortestFloat, so 0.1f shows as 0.1.
    case CDDCommonVariant::FLOAT: return shortestFloat(v.getFloat());
    case CDDCommonVariant::DOUBLE: return v.getDouble();
    case CDDCommonVariant::BOOL: return v.getBool();
    case CDDCommonVariant::STRING: return refhost::toUtf8(v.getString().str());
    case CDDCommonVariant::LONG_ARRAY: return v.getArray();
    }
    // A kind the switch does not list gives null.
    return nullptr;
}

json itemJson(const CDDObject& item, std::optional<bool> valid, const refhost::Catalogue& catalogue,
              const TextStyle& text) {
    const CDDDefinition& d = *item.getcDefinition();
    json j = {{"id", d.getID()}, {"name", name(d)}, {"kind", kindName(d.getKind())}};
    if (item.attributesAvailable()) j["attributesAvailable"] = true;
    // The casts are not exclusive: each one that matches adds its fields, in this order.
    if (auto* v = dynamic_cast<const CDDVariable*>(&item)) putVariable(j, *v, text);
    if (auto* c = dynamic_cast<const CDDCommand*>(&item)) putCommand(j, *c, catalogue);
    if (auto* m = dynamic_cast<const CDDMenu*>(&item)) putMenu(j, *m, text);
    if (auto* m = dynamic_cast<const CDDMethod*>(&item)) putMethod(j, *m, text);
    if (auto* c = dynamic_cast<const CDDCollection*>(&item)) putCollection(j, *c, text);
    if (auto* u = dynamic_cast<const CDDUnit*>(&item)) {
        if (u->unit()) j["unit"] = name(*u->unit());
        putNames(j, "reread", u->reread());
    }
    if (auto* r = dynamic_cast<const CDDRefresh*>(&item)) {
        putNames(j, "reread", r->reread());
        putNames(j, "changed", r->changed());
    }
    if (auto* b = dynamic_cast<const CDDBlock*>(&item)) putBlock(j, *b, text);
    // "valid" appears only when the caller supplies it.
    if (valid) j["valid"] = *valid;
    return j;
}

}  // namespace ddhost

/*
 * Renders a menu and the menus below it as indented text, one line per entry, by a depth-first
 * walk in TreeWriter::entry. Each entry's item is calculated afresh through the session. A stack
 * of the menu IDs on the current branch stops the walk where a menu contains itself.
 */
#include "menu_tree.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ddhost {

namespace {

std::optional<CStrPP> labelOf(const CDDObject& item) {
    if (auto* v = dynamic_cast<const CDDVariable*>(&item)) return v->label();
    if (auto* m = dynamic_cast<const CDDMenu*>(&item)) return m->label();
    if (auto* m = dynamic_cast<const CDDMethod*>(&item)) return m->label();
    if (auto* c = dynamic_cast<const CDDCollection*>(&item)) return c->label();
    if (auto* b = dynamic_cast<const CDDBlock*>(&item)) return b->label();
    return std::nullopt;
}

class TreeWriter {
public:
    TreeWriter(Session& session, const TextStyle& text) : session_(session), text_(text) {}

    void entry(const CDDDefinition& d, const std::optional<CStrPP>& description, std::size_t depth) {
        std::string line(2 * depth, ' ');
        // An entry with a negative ID is never calculated. It prints as not in the catalogue, as
        // does one that the session calculates to nothing.
        std::unique_ptr<CDDObject> item = d.getID() >= 0 ? session_.calculate(d.getID()) : nullptr;
        if (!item) {
            out_ += line + "[" + refhost::toUtf8(d.getName().str()) + "]  (not in the catalogue)\n";
            return;
        }
        // The entry's own description wins over the item's label. An item of a kind labelOf does
        // not know, with no description, shows only its bracketed name.
        const std::optional<CStrPP> label = description ? description : labelOf(*item);
        const std::string shown = label ? text_(*label) : std::string();
        if (!shown.empty()) line += shown + "  ";
        line += "[" + refhost::toUtf8(d.getName().str()) + "]";
        if (session_.validity(*item) == false) line += "  (invalid)";

        auto* menu = dynamic_cast<const CDDMenu*>(item.get());
        // path_ holds the IDs of the menus from the root down to this entry's parent. A menu
        // already on it would recurse forever, so it is marked and left closed. A menu reached on
        // separate branches prints in full each time.
        const bool cycle = menu && std::find(path_.begin(), path_.end(), d.getID()) != path_.end();
        if (cycle) line += "  (cycle)";
        out_ += line + "\n";
        if (!menu || cycle || !menu->items()) return;
        // Push before the children and pop after, so path_ stays the branch of the current call.
        // Each level indents two more spaces, so depth 2 gives four.
        path_.push_back(d.getID());
        for (const CDDMenuItem& e : menu->items()->items()) entry(e.definition(), e.description(), depth + 1);
        path_.pop_back();
    }

    std::string take() { return std::move(out_); }

private:
    Session& session_;
    const TextStyle& text_;
    std::vector<std::int32_t> path_;
    std::string out_;
};

}  // namespace

std::string menuTree(Session& session, std::int32_t root, const TextStyle& text) {
    TreeWriter writer(session, text);
    writer.entry(*session.host().catalogue().object(root)->getcDefinition(), std::nullopt, 0);
    return writer.take();
}

}  // namespace ddhost

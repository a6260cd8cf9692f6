/*
 * Fills a CDDMenu from one constant MenuRow. fillMenu drops objects of another kind and rows for
 * another item, then MenuFill::run makes the head calls in the order the row's placement sets,
 * creates a new item list and walks the flat entry list. While walking, it evaluates each
 * conditional group against current values and adds only the entries of the branch that holds. The
 * values reader and the member lookups both draw temporary objects from the one pool the filler
 * owns.
 */
#include "menu_family.h"

#include <memory>

#include "row_index.h"

namespace family {

namespace {

class MenuFill {
public:
    MenuFill(const DeviceAttributeCalculation& calc, std::int32_t context, CDDMenu& menu, const MenuRow& row)
        : calc_(calc), context_(context), menu_(menu), row_(row), values_(calc, context, pool_) {}

    // Access goes before the label, after the help, or after the entries, so each placement puts
    // it exactly once.
    void run() {
        if (row_.placement == AccessPlacement::First) menu_.putAccess(row_.access);
        label();
        help();
        if (row_.placement == AccessPlacement::AfterLabel) menu_.putAccess(row_.access);
        action(row_.preRead, &CDDMenu::setPreReadActions);
        action(row_.preWrite, &CDDMenu::setPreWriteActions);
        action(row_.postWrite, &CDDMenu::setPostWriteActions);
        // The list is freed here only if setMenuItems throws; once that call returns, the pointer
        // is left with the menu.
        std::unique_ptr<CDDMenuItemList> list(new CDDMenuItemList);
        menu_.setMenuItems(list.get());
        list.release();
        // This runs after setMenuItems because entry() adds to getMenuItems().
        entries(row_.entryList, row_.entryList + row_.entryCount);
        if (row_.placement == AccessPlacement::Last) menu_.putAccess(row_.access);
        menu_.putAttributesAvailable(true);
    }

private:
    void label() {
        // The empty label is always put first. A label variable wins over labelText; with neither,
        // the empty label stays.
        menu_.putLabel(CStrPP(""));
        if (row_.labelVariable) {
            // A value the host does not give leaves the empty label.
            if (const CDDCommonVariant* value = values_.read(row_.labelVariable)) menu_.putLabel(value->getString());
        } else if (row_.labelText) {
            menu_.putLabel(CStrPP(row_.labelText));
        }
    }

    void help() {
        if (!row_.helpText) return;
        // The help calls are made only when the row has help text: first an empty text, then the
        // real one.
        menu_.putHelp(CStrPP(""));
        menu_.putHelp(CStrPP(row_.helpText));
    }

    // A method id of 0 makes no call. Otherwise a list is always set, and it stays empty when the
    // id has no definition.
    void action(std::int32_t method, void (CDDMenu::*set)(CDDDefinitionList*)) {
        if (!method) return;
        std::unique_ptr<CDDDefinitionList> list(new CDDDefinitionList);
        if (const CDDDefinition* d = calc_.definition(method)) list->Add(*d, -1, -1);
        (menu_.*set)(list.get());
        list.release();
    }

    // The entries of [first, last); a group's condition is read where the
    // group stands, so a nested group is read only when its outer one holds.
    void entries(const MenuEntry* first, const MenuEntry* last) {
        // For [If, A, Else, B, End, C], groupEnd gives index 4 and elsePart index 2, so thenEnd is
        // 2. A holding test walks [1,2), which is A; a failing one walks [3,4), which is B. Then
        // first becomes 5, which is C.
        while (first != last) {
            if (first->kind != MenuEntry::Kind::If) {
                entry(*first++);
                continue;
            }
            const MenuEntry* elsePart = nullptr;
            const MenuEntry* end = groupEnd(first, last, elsePart);
            const MenuEntry* thenEnd = elsePart ? elsePart : end;
            if (values_.holds(first->test))
                entries(first + 1, thenEnd);
            else if (elsePart)
                entries(elsePart + 1, end);
            first = end + 1;
        }
    }

    // The endGroup() that closes the group opened at open, and its otherwise().
    static const MenuEntry* groupEnd(const MenuEntry* open, const MenuEntry* last, const MenuEntry*& elsePart) {
        // depth counts the groups opened inside this one. An Else counts only at depth 0, and the
        // End met at depth 0 closes the group, because the post-decrement tests before it lowers
        // the depth.
        int depth = 0;
        for (const MenuEntry* e = open + 1; e != last; ++e) {
            if (e->kind == MenuEntry::Kind::If) ++depth;
            else if (e->kind == MenuEntry::Kind::Else && depth == 0) elsePart = e;
            else if (e->kind == MenuEntry::Kind::End && depth-- == 0) return e;
        }
        // If no closing End is found, the last entry is treated as the close, so the caller's next
        // step reaches last.
        return last - 1;  // rows are checked to close every group
    }

    // A plain entry with no definition, or a member entry whose member is not found, adds nothing.
    void entry(const MenuEntry& e) {
        std::unique_ptr<CDDMenuItem> menuItem;
        if (e.kind == MenuEntry::Kind::Member) {
            menuItem = memberEntry(e);
        } else if (const CDDDefinition* d = calc_.definition(e.id)) {
            menuItem.reset(new CDDMenuItem(*d));
        }
        if (!menuItem) return;  // nothing the entry could stand for
        if (e.qualified) menuItem->putQualification(DDQ_QUALIFIED, true);
        menu_.getMenuItems()->Add(*menuItem, -1, -1);
    }

    // A member reference: its definition from the member object, its texts
    // from the member of a second collection object, which is freed at once.
    std::unique_ptr<CDDMenuItem> memberEntry(const MenuEntry& e) {
        // The item is freed without being added when the host finds no member definition. The
        // description and help are copied only when the sink, the second collection, its member
        // set and the member are all present.
        std::unique_ptr<CDDMenuItem> menuItem(new CDDMenuItem);
        CDDDefinition* collection = calc_.definition(e.id);
        CDDDefinition* target =
            hostcall::memberDefinition(calc_.attachedHost(), pool_, context_, collection, e.member);
        if (!target) return nullptr;
        menuItem->putDefinition(*target);
        CatalogueSink* sink = hostcall::sink(calc_.attachedHost());
        std::unique_ptr<CDDCollection> second(sink ? sink->getCollectionObject(context_, collection) : nullptr);
        CDDMemberSet* members = second ? second->getMemberSet() : nullptr;
        if (const CDDMember* m = members ? members->getItem(CStrPP(e.member)) : nullptr) {
            menuItem->putDescription(m->getDescription());
            menuItem->putHelp(m->getHelp());
        }
        return menuItem;
    }

    const DeviceAttributeCalculation& calc_;
    std::int32_t context_;
    CDDMenu& menu_;
    const MenuRow& row_;
    // pool_ is declared before values_ because values_ is built from it, and members are
    // initialised in declaration order.
    TempObjectPool pool_;
    CurrentValues values_;
};

}  // namespace

// The item is returned in every case; only a CDDMenu whose row fits is changed.
CDDObject* fillMenu(const DeviceAttributeCalculation& calc, std::int32_t context, CDDObject* item,
                    const MenuRow& row) {
    auto* menu = dynamic_cast<CDDMenu*>(item);
    if (!menu || !rowFits(item, row.id)) return item;
    MenuFill(calc, context, *menu, row).run();
    return item;
}

}  // namespace family

#include "game/inventory/inventory_bar.h"

#include <cstdio>
#include <string>

namespace game {

using namespace rows;

namespace {

std::string twoDigits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

// Names that rows refer to must outlive the rows.
constexpr const char* kSelect[kItemCount] = {"ITEM01wakuON", "ITEM02wakuON", "ITEM03wakuON", "ITEM04wakuON",
                                             "ITEM05wakuON", "ITEM06wakuON", "ITEM07wakuON", "ITEM08wakuON",
                                             "ITEM09wakuON", "ITEM10wakuON"};
constexpr const char* kDeselect[kItemCount] = {"ITEM01wakuOFF", "ITEM02wakuOFF", "ITEM03wakuOFF", "ITEM04wakuOFF",
                                               "ITEM05wakuOFF", "ITEM06wakuOFF", "ITEM07wakuOFF", "ITEM08wakuOFF",
                                               "ITEM09wakuOFF", "ITEM10wakuOFF"};

void clearEverySelection(std::vector<Effect>& effects) {
    for (int n = 1; n <= kItemCount; ++n) effects.push_back(clear(10 + n));
}

void hideEveryFrame(std::vector<Effect>& effects) {
    for (int n = 1; n <= kItemCount; ++n) effects.push_back(hide(n));
}

RuleFamily buildSelectionRules() {
    RuleFamily family{"ItemWaku", {}};
    for (int n = 1; n <= kItemCount; ++n) {
        const Cond held = F(n), inHand = notF(20 + n);
        // Slot 1 selects and deselects silently.
        std::vector<Effect> select, deselect;
        if (n >= 2) {
            select.push_back(sound(8));
            deselect.push_back(sound(8));
        }
        select.push_back(run(kSelect[n - 1]));
        deselect.push_back(run(kDeselect[n - 1]));
        family.handlers.push_back({"ITEM" + twoDigits(n) + "waku", {
            {{notF(10 + n), held, inHand}, select},
            {{F(10 + n), held, inHand}, deselect},
        }});

        // Selecting one item deselects every other: flags F11 … F20 first, then frames.
        Rule only{always, {}};
        for (int i = 1; i <= kItemCount; ++i) only.then.push_back(i == n ? set(10 + i) : clear(10 + i));
        for (int i = 1; i <= kItemCount; ++i) only.then.push_back(i == n ? show(i) : hide(i));
        family.handlers.push_back({kSelect[n - 1], {only}, Access::Private});
        family.handlers.push_back({kDeselect[n - 1], {{always, {clear(10 + n), hide(n)}}}, Access::Private});
    }

    Rule close{always, {sound(8), parkCloseup()}};
    clearEverySelection(close.then);
    hideEveryFrame(close.then);
    family.handlers.push_back({"ITEM_CLOSE", {close}});

    Rule start{always, {}};
    hideEveryFrame(start.then);
    clearEverySelection(start.then);
    family.handlers.push_back({"start", {start}, Access::Moment});
    return family;
}

}  // namespace

const std::array<IconVariant, kIconVariantCount>& iconVariants() {
    // Each slot stacks its item's form pictures, lowest form in front; hiding
    // the front one reveals the next form. Item 5 has only one form.
    static const std::array<IconVariant, kIconVariantCount> variants = {{
        {"ITEM01_1", "Icon1_1", 79, false},
        {"ITEM01_2", "Icon1_2", 80, false},
        {"ITEM02_1", "Icon2_1", 104, false},
        {"ITEM02_2", "Icon2_2", 82, false},
        {"ITEM02_3", "Icon2_3", 83, false},
        {"ITEM02_4", "Icon2_4", 84, false},
        {"ITEM03_1", "Icon3_1", 113, true},  // item 3 goes back and forth between forms 1 and 2
        {"ITEM03_2", "Icon3_2", 86, false},
        {"ITEM04_1", "Icon4_1", 88, false},
        {"ITEM06_1", "Icon6_1", 91, false},
        {"ITEM06_2", "Icon6_2", 92, false},
        {"ITEM07_1", "Icon7_1", 94, false},
        {"ITEM08_1", "Icon8_1", 110, false},
        {"ITEM08_2", "Icon8_2", 111, false},
        {"ITEM08_3", "Icon8_3", 97, false},
        {"ITEM08_4", "Icon8_4", 135, false},
        {"ITEM08_5", "Icon8_5", 112, false},
        {"ITEM08_6", "Icon8_6", 139, false},
        {"ITEM08_7", "Icon8_7", 107, false},
        {"ITEM09_1", "Icon9_1", 97, false},
        {"ITEM09_2", "Icon9_2", 108, false},
        {"ITEM09_3", "Icon9_3", 98, false},
        {"ITEM10_1", "Icon10_1", 100, false},
        {"ITEM10_2", "Icon10_2", 101, false},
    }};
    return variants;
}

const RuleFamily& slotVisibilityRules() {
    static const RuleFamily family = [] {
        RuleFamily f{"IconShowDel", {}};
        for (int n = 1; n <= kItemCount; ++n)
            f.handlers.push_back({"Icon" + std::to_string(n) + "SD", {
                {{F(n), notF(20 + n)}, {show(n)}},
                {otherwise, {hide(n)}},
            }, Access::Private});
        return f;
    }();
    return family;
}

const RuleFamily& iconVariantRules() {
    static const RuleFamily family = [] {
        RuleFamily f{"ItemIcon", {}};
        for (int k = 1; k <= kIconVariantCount; ++k) {
            const IconVariant& v = iconVariants()[k - 1];
            HandlerRules h{v.operation, {{{F(v.hiddenWhen)}, {hide(k)}}}};
            if (v.twoWay) h.rules.push_back({otherwise, {show(k)}});
            f.handlers.push_back(std::move(h));
        }
        return f;
    }();
    return family;
}

const RuleFamily& selectionRules() {
    static const RuleFamily family = buildSelectionRules();
    return family;
}

void IconShowDel::update() { runEveryHandler(slotVisibilityRules(), ruleContext()); }

void ItemIcon::update() { runEveryHandler(iconVariantRules(), ruleContext()); }

void ItemWaku::start() { runMoment(selectionRules(), "start", *this); }

void registerInventoryBar(engine::TypeRegistry& types) {
    auto slots = types.add<IconShowDel>("IconShowDel");
    for (int n = 1; n <= kItemCount; ++n)
        slots.objectSlot("Item" + std::to_string(n),
                         [n](IconShowDel& s) -> engine::GameObject*& { return s.Item[n - 1]; });
    registerRules(slots, slotVisibilityRules());

    auto icons = types.add<ItemIcon>("ItemIcon");
    for (int k = 1; k <= kIconVariantCount; ++k)
        icons.objectSlot(iconVariants()[k - 1].field,
                         [k](ItemIcon& i) -> engine::GameObject*& { return i.Icon[k - 1]; });
    registerRules(icons, iconVariantRules());

    auto selection = types.add<ItemWaku>("ItemWaku");
    for (int n = 1; n <= kItemCount; ++n)
        selection.objectSlot("Waku" + std::to_string(n),
                             [n](ItemWaku& w) -> engine::GameObject*& { return w.Waku[n - 1]; });
    selection.field("PanelItems", &ItemWaku::PanelItems);
    registerRules(selection, selectionRules());
}

}  // namespace game

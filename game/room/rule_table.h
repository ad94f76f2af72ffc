#pragma once
// Handler rules as data. A handler is a list of rows; each row is a list of
// conditions on progress flags and a list of effects. The first row whose
// conditions all hold runs its effects in order; when no row holds, the handler
// does nothing at all. The rows are level data (room_rules.h reads them).
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A condition: progress flag `flag` is set (isSet) or clear. The one other
// condition, kDialsShowCode, holds while a number lock's dials show its code.
struct Cond {
    int flag;
    bool isSet;
};
constexpr int kDialsShowCode = -1;

enum class Op {
    Set,          // set progress flag n
    Clear,        // clear progress flag n
    Sound,        // play sound effect n
    View,         // show view n of the view strip
    Closeup,      // show close-up n of the close-up strip
    ParkCloseup,  // park the close-up strip: no close-up in view
    Show,         // activate the component's object n (1-based)
    Hide,         // deactivate the component's object n
    Run,          // run the handler `name` of the same family
    Later,        // schedule the component's method `name` after `seconds`
    Dial,         // step dial n (1-based) of a number lock to its next value
    Exit,         // the escape: leave the room for the scene `name`
};

struct Effect {
    Op op;
    int n = 0;
    std::string name;
    double seconds = 0;
};

struct Rule {
    std::vector<Cond> when;  // empty: always
    std::vector<Effect> then;
};

// Public handlers are bindable from buttons; private ones run only from other
// rules or as delayed calls; a Moment runs at a moment of the component's life
// (its name is that moment, such as "start").
enum class Access { Public, Private, Moment };

struct HandlerRules {
    std::string name;
    std::vector<Rule> rules;
    Access access = Access::Public;
};

// The rules of one component type, in the order the type runs them.
struct RuleFamily {
    std::string type;
    std::vector<HandlerRules> handlers;

    const HandlerRules* find(std::string_view name) const {
        for (const auto& h : handlers)
            if (h.name == name) return &h;
        return nullptr;
    }
    // "Type.Handler", or "Type:moment" for a Moment.
    std::string qualifiedName(const HandlerRules& h) const {
        return type + (h.access == Access::Moment ? ":" : ".") + h.name;
    }
};

}  // namespace game

#pragma once
// Handler rules as data. A handler is a list of rows; each row is a list of
// conditions on progress flags and a list of effects. The first row whose
// conditions all hold runs its effects in order; when no row holds, the handler
// does nothing at all. Tables written with the helpers below read like the
// rules they implement:
//   {{F(121), notF(127)}, {set(127), set(128), sound(7), sound(4), view(81)}},
//   {otherwise,           {sound(7), view(75)}},
#include <string>
#include <string_view>
#include <vector>

#include "game/inventory/closeup_strip.h"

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
};

struct Effect {
    Op op;
    int n = 0;
    const char* name = nullptr;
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

// The vocabulary of the tables, kept apart so its short names meet only the
// files that write rows (`using namespace game::rows;`).
namespace rows {

constexpr Cond F(int n) { return {n, true}; }
constexpr Cond notF(int n) { return {n, false}; }
constexpr Cond dialsShowCode() { return {kDialsShowCode, true}; }
inline const std::vector<Cond> otherwise{};
inline const std::vector<Cond> always{};

constexpr Effect set(int n) { return {Op::Set, n}; }
constexpr Effect clear(int n) { return {Op::Clear, n}; }
constexpr Effect sound(int n) { return {Op::Sound, n}; }
constexpr Effect view(int n) { return {Op::View, n}; }
consteval Effect closeup(std::string_view name) { return {Op::Closeup, closeupIndex(name)}; }
constexpr Effect closeupAt(int c) { return {Op::Closeup, c}; }
constexpr Effect parkCloseup() { return {Op::ParkCloseup}; }
constexpr Effect show(int n) { return {Op::Show, n}; }
constexpr Effect hide(int n) { return {Op::Hide, n}; }
constexpr Effect run(const char* handler) { return {Op::Run, 0, handler}; }
constexpr Effect later(const char* method, double seconds) { return {Op::Later, 0, method, seconds}; }

}  // namespace rows
}  // namespace game

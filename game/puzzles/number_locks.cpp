#include "game/puzzles/number_locks.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace game {

namespace {
constexpr const char* kDialHandler = "PushBotton";  // the dials' handlers: PushBotton1 turns dial 1

std::string dialHandler(const std::string& lock, int dial) {
    return lock + "." + kDialHandler + std::to_string(dial + 1);
}

bool turnsADial(const std::string& call) {
    const size_t dot = call.find('.');
    return dot != std::string::npos && std::string_view(call).substr(dot + 1).starts_with(kDialHandler);
}
}  // namespace

std::string codeFault(const DialLockFacts& lock) {
    const std::vector<int>& code = lock.code;
    if (code.empty()) return "no code is set";
    if (static_cast<int>(code.size()) != lock.dials)
        return "the code has " + std::to_string(code.size()) + " values for " + std::to_string(lock.dials) + " dials";
    for (int v : code)
        if (v < 0 || v >= lock.values)
            return "code value " + std::to_string(v) + " lies outside the dials' range 0-" +
                   std::to_string(lock.values - 1);
    // A code of zeros would open before any dial was turned.
    if (std::all_of(code.begin(), code.end(), [](int v) { return v == 0; })) return "the code is all zeros";
    return "";
}

std::string wiringFault(const DialLockFacts& lock) {
    for (size_t d = 0; d < lock.dialObjects.size(); ++d) {
        const std::string own = dialHandler(lock.lock, static_cast<int>(d));
        const std::string dial = "dial " + std::to_string(d + 1) + " (" + lock.dialObjects[d] + ")";
        const std::vector<std::string>& calls = lock.dialCalls[d];
        for (const std::string& call : calls)
            if (turnsADial(call) && call != own) return dial + " calls " + call + ", not " + own;
    }
    return "";
}

DialLockFacts DialLock::facts() const {
    DialLockFacts f{type().name, dials(), values(), code, {}, {}};
    for (const engine::GameObject* dial : boxButton) {
        f.dialObjects.push_back(dial ? dial->name() : "");
        auto& calls = f.dialCalls.emplace_back();
        if (dial && dial->button)
            for (const auto& b : dial->button->onClick) calls.push_back(b.type + "." + b.method);
    }
    return f;
}

void DialLock::awake() {
    RuleComponent::awake();
    buttonNumber.assign(dials(), 0);
    if (dials() == 0) return;
    boxButton.resize(dials(), nullptr);
    boxPicture.resize(values());
    const DialLockFacts lock = facts();
    const std::string fault = codeFault(lock);
    codeUsable_ = fault.empty();
    if (!codeUsable_) engine().logError(type().name + ": " + fault + "; the lock will not open");
    if (const std::string wiring = wiringFault(lock); !wiring.empty()) engine().logError(type().name + ": " + wiring);
    if (std::find(boxPicture.begin(), boxPicture.end(), "") != boxPicture.end())
        engine().logError(type().name + ": boxPicture lacks a picture; the dials cannot show every value");
}

void DialLock::start() { buttonNumber.assign(dials(), 0); }

void DialLock::ChangeButtonNumber(int buttonNo) {
    if (buttonNo < 0 || buttonNo >= static_cast<int>(buttonNumber.size())) return;
    int& value = buttonNumber[buttonNo];
    // Dials only run forwards, wrapping from the last value to 0.
    if (++value >= values()) value = 0;
    engine::GameObject* dial = boxButton[buttonNo];
    if (dial) dial->setPicture(boxPicture[value]);
}

bool DialLock::dialsShowCode() const { return codeUsable_ && buttonNumber == code; }

namespace {

// The scene check's reading of a lock: its shape from the rules in force, the rest from the scene file.
std::string sceneFaults(const engine::RunContext& run, const std::string& name, const nlohmann::json& fields,
                        const engine::ButtonCalls& calls) {
    const RoomRules* room = roomRules(run);
    const TypeRules* rules = room ? room->find(name) : nullptr;
    if (!rules || rules->dials == 0) return "";
    DialLockFacts f{name, rules->dials, rules->values, {}, {}, {}};
    if (auto code = fields.find("code"); code != fields.end()) f.code = code->get<std::vector<int>>();
    if (auto dials = fields.find("boxButton"); dials != fields.end())
        for (const auto& dial : *dials) {
            f.dialObjects.push_back(dial.is_string() ? dial.get<std::string>() : "");
            f.dialCalls.push_back(dial.is_string() ? calls(f.dialObjects.back()) : std::vector<std::string>{});
        }
    std::string fault = codeFault(f);
    if (fault.empty()) fault = wiringFault(f);
    return fault.empty() ? "" : name + ": " + fault;
}

template <class Lock>
void registerLock(engine::TypeRegistry& types, const char* name) {
    addRuleType<Lock>(types, name).field("PanelRooms", &Lock::PanelRooms).sceneFaults(sceneFaults);
}

}  // namespace

void registerNumberLocks(engine::TypeRegistry& types) {
    // The kind a room's rules declare its own locks of ("kind": "NumberLock").
    registerLock<DialLock>(types, "NumberLock");
    registerLock<Zarnbox1Answer>(types, "Zarnbox1Answer");
    registerLock<Zarnbox2Answer>(types, "Zarnbox2Answer");
    registerLock<Zarnbox3Answer>(types, "Zarnbox3Answer");
    registerLock<Zarnbox4Answer>(types, "Zarnbox4Answer");
    registerLock<Zarnbox5Answer>(types, "Zarnbox5Answer");
    registerLock<Zarnbox6Answer>(types, "Zarnbox6Answer");
}

}  // namespace game

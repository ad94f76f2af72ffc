#include "game/puzzles/number_locks.h"

#include <algorithm>

#include "engine/engine.h"

namespace game {

std::string DialLock::codeFault() const {
    if (code.empty()) return "no code is set";
    if (static_cast<int>(code.size()) != dials())
        return "the code has " + std::to_string(code.size()) + " values for " + std::to_string(dials()) + " dials";
    for (int v : code)
        if (v < 0 || v >= values())
            return "code value " + std::to_string(v) + " lies outside the dials' range 0-" +
                   std::to_string(values() - 1);
    // A code of zeros would open before any dial was turned.
    if (std::all_of(code.begin(), code.end(), [](int v) { return v == 0; })) return "the code is all zeros";
    return "";
}

void DialLock::awake() {
    RuleComponent::awake();
    buttonNumber.assign(dials(), 0);
    if (dials() == 0) return;
    boxButton.resize(dials(), nullptr);
    boxPicture.resize(values());
    const std::string fault = codeFault();
    codeUsable_ = fault.empty();
    if (!codeUsable_) engine().logError(type().name + ": " + fault + "; the lock will not open");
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
    if (dial && dial->image) dial->image->picture = boxPicture[value];
}

bool DialLock::dialsShowCode() const { return codeUsable_ && buttonNumber == code; }

namespace {

template <class Lock>
void registerLock(engine::TypeRegistry& types, const char* name) {
    addRuleType<Lock>(types, name).field("PanelRooms", &Lock::PanelRooms);
}

}  // namespace

void registerNumberLocks(engine::TypeRegistry& types) {
    registerLock<Zarnbox1Answer>(types, "Zarnbox1Answer");
    registerLock<Zarnbox2Answer>(types, "Zarnbox2Answer");
    registerLock<Zarnbox3Answer>(types, "Zarnbox3Answer");
    registerLock<Zarnbox4Answer>(types, "Zarnbox4Answer");
    registerLock<Zarnbox5Answer>(types, "Zarnbox5Answer");
    registerLock<Zarnbox6Answer>(types, "Zarnbox6Answer");
}

}  // namespace game

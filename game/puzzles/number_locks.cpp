#include "game/puzzles/number_locks.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"

namespace game {

DialLock::DialLock(int lockNumber) : shape_(&lockSpecs()[lockNumber - 1]) {
    boxButton.assign(shape_->dials, nullptr);
    boxPicture.assign(shape_->values, "");
    buttonNumber.assign(shape_->dials, 0);
}

std::string DialLock::codeFault() const {
    if (code.empty()) return "no code is set";
    if (static_cast<int>(code.size()) != shape_->dials)
        return "the code has " + std::to_string(code.size()) + " values for " + std::to_string(shape_->dials) +
               " dials";
    for (int v : code)
        if (v < 0 || v >= shape_->values)
            return "code value " + std::to_string(v) + " lies outside the dials' range 0-" +
                   std::to_string(shape_->values - 1);
    // A code of zeros would open before any dial was turned.
    if (std::all_of(code.begin(), code.end(), [](int v) { return v == 0; })) return "the code is all zeros";
    return "";
}

void DialLock::awake() {
    const std::string fault = codeFault();
    codeUsable_ = fault.empty();
    if (!codeUsable_) engine().logError(shape_->type + std::string(": ") + fault + "; the lock will not open");
    if (std::find(boxPicture.begin(), boxPicture.end(), "") != boxPicture.end())
        engine().logError(shape_->type + std::string(": boxPicture lacks a picture; the dials cannot show every value"));
}

void DialLock::start() { buttonNumber.assign(shape_->dials, 0); }

void DialLock::PushBotton(int dial) {
    playSE(3);
    ChangeButtonNumber(dial - 1);
}

void DialLock::ChangeButtonNumber(int buttonNo) {
    if (buttonNo < 0 || buttonNo >= static_cast<int>(buttonNumber.size())) return;
    int& value = buttonNumber[buttonNo];
    // Dials only run forwards, wrapping from the last value to 0.
    if (++value >= shape_->values) value = 0;
    engine::GameObject* dial = boxButton[buttonNo];
    if (dial && dial->image) dial->image->picture = boxPicture[value];
}

bool DialLock::dialsShowCode() const { return codeUsable_ && buttonNumber == code; }

void DialLock::STAGE(int view) { showView(PanelRooms, view); }

void Zarnbox5Answer::STAGE176() { showView(PanelRooms, 176); }

namespace {

const RuleFamily& rulesOf(const LockSpec& shape) {
    for (const RuleFamily& f : lockRules())
        if (f.type == shape.type) return f;
    static const RuleFamily none;
    return none;
}

template <class Lock>
void registerDialLock(engine::TypeRegistry& types, int lockNumber) {
    const LockSpec& shape = lockSpecs()[lockNumber - 1];
    const size_t dials = shape.dials;
    auto lock = types.add<Lock>(shape.type);
    lock.field("PanelRooms", &Lock::PanelRooms)
        .field("boxButton", &Lock::boxButton, engine::Needs::Image, dials)
        .field("boxPicture", &Lock::boxPicture, static_cast<size_t>(shape.values))
        .field("buttonNumber", &Lock::buttonNumber, dials)
        .field("code", &Lock::code, dials);
    for (int dial = 1; dial <= shape.dials; ++dial)
        lock.handler("PushBotton" + std::to_string(dial), [dial](Lock& l) { l.PushBotton(dial); });
    if (shape.successView) {
        const int view = shape.successView;
        std::function<void(Lock&)> stage = [view](Lock& l) { l.STAGE(view); };
        const std::string name = engine::familyName("STAGE%03d", view);
        if (shape.viewPublic) lock.handler(name, stage);
        else lock.method(name, stage);
    }
    registerRules(lock, rulesOf(shape));
}

}  // namespace

void registerNumberLocks(engine::TypeRegistry& types) {
    registerDialLock<Zarnbox1Answer>(types, 1);
    registerDialLock<Zarnbox2Answer>(types, 2);
    registerDialLock<Zarnbox3Answer>(types, 3);
    registerDialLock<Zarnbox4Answer>(types, 4);
    registerDialLock<Zarnbox6Answer>(types, 6);

    auto lock5 = types.add<Zarnbox5Answer>("Zarnbox5Answer");
    lock5.field("PanelRooms", &Zarnbox5Answer::PanelRooms).handler("STAGE176", &Zarnbox5Answer::STAGE176);
    registerRules(lock5, rulesOf(lockSpecs()[4]));
}

}  // namespace game

#include "tools/solver/room_state.h"

#include <cmath>

#include "engine/engine.h"
#include "game/inventory/closeup_strip.h"
#include "game/puzzles/number_locks.h"
#include "game/room/moves.h"
#include "game/room/room_rules.h"
#include "game/room/view_strip.h"
#include "game/state/flag_stores.h"

namespace solver {
namespace {

void putBits(std::string& out, const std::vector<bool>& bits) {
    unsigned char byte = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (bits[i]) byte |= static_cast<unsigned char>(1u << (i % 8));
        if (i % 8 == 7 || i + 1 == bits.size()) {
            out.push_back(static_cast<char>(byte));
            byte = 0;
        }
    }
}

std::vector<bool> getBits(const std::string& in, size_t& at, size_t count) {
    std::vector<bool> bits(count);
    for (size_t i = 0; i < count; ++i) bits[i] = (static_cast<unsigned char>(in[at + i / 8]) >> (i % 8)) & 1u;
    at += (count + 7) / 8;
    return bits;
}

// Whether o or anything under it can take a touch: a button, or a picture that blocks what lies below.
bool takesTouches(const engine::GameObject& o) {
    if (o.button || (o.image && o.image->raycast)) return true;
    for (const auto& child : o.children())
        if (takesTouches(*child)) return true;
    return false;
}

}  // namespace

RoomState RoomState::fromKey(const std::string& key, size_t locks, size_t shown) {
    RoomState s;
    if (key.empty()) return s;
    for (int i = 0; i < kFlags; ++i) s.flags[i] = (static_cast<unsigned char>(key[i / 8]) >> (i % 8)) & 1u;
    size_t at = kFlags / 8;
    s.view = static_cast<unsigned char>(key[at]) | (static_cast<unsigned char>(key[at + 1]) << 8);
    s.closeup = static_cast<unsigned char>(key[at + 2]) - 1;
    at += 3;
    s.locksAtCode = getBits(key, at, locks);
    s.shown = getBits(key, at, shown);
    return s;
}

std::string RoomState::key() const {
    std::string out;
    out.reserve(48 + shown.size() / 8);
    for (int i = 0; i < kFlags; i += 8) {
        unsigned char byte = 0;
        for (int b = 0; b < 8; ++b)
            if (flags[i + b]) byte |= static_cast<unsigned char>(1u << b);
        out.push_back(static_cast<char>(byte));
    }
    out.push_back(static_cast<char>(view & 0xff));
    out.push_back(static_cast<char>(view >> 8));
    out.push_back(static_cast<char>(closeup + 1));
    putBits(out, locksAtCode);
    putBits(out, shown);
    return out;
}

bool RoomParts::find(engine::Engine& engine) {
    engine_ = &engine;
    moves_ = engine.findFirst<game::Moves>();
    components_.clear();
    locks_.clear();
    tracked_.clear();
    slots_.clear();
    trackedView_.clear();
    trackedCloseup_.clear();
    ranges_.clear();
    touchable_.clear();
    const game::RoomRules* room = game::roomRules(engine_->run());
    if (!moves_ || !room || !moves_->PanelRooms || !moves_->PanelItems) return false;
    for (const game::TypeRules& t : room->types) {
        auto* c = dynamic_cast<game::RuleComponent*>(engine.findFirst(t.type));
        if (!c) continue;
        components_.push_back(c);
        if (auto* lock = dynamic_cast<game::DialLock*>(c); lock && lock->dials() > 0) locks_.push_back(lock);
        const int first = static_cast<int>(tracked_.size());
        for (size_t k = 0; k < t.objects.size(); ++k)
            if (engine::GameObject* o = c->objectSlot(k)) tracked_.push_back(o);
        ranges_[t.type] = {first, static_cast<int>(tracked_.size()) - first};
        if (t.type == "IconShowDel")
            for (size_t k = 0; k < t.objects.size(); ++k) slots_.push_back(c->objectSlot(k));
    }
    for (const engine::GameObject* o : tracked_) {
        int view = 0, closeup = kParked;
        for (const engine::GameObject* at = o; at && at->parent(); at = at->parent()) {
            const auto& siblings = at->parent()->children();
            const auto index = [&] {
                for (size_t i = 0; i < siblings.size(); ++i)
                    if (siblings[i].get() == at) return static_cast<int>(i);
                return -1;
            };
            if (at->parent() == moves_->PanelRooms) view = index() + 1;
            if (at->parent() == moves_->PanelItems) closeup = index();
        }
        trackedView_.push_back(view);
        trackedCloseup_.push_back(closeup);
        touchable_.push_back(takesTouches(*o));
    }
    return true;
}

int RoomParts::viewShown() const {
    const engine::Vec3 p = moves_->PanelRooms->localPosition;
    if (p.y != 0 || p.z != 0) return 0;
    return 1 + static_cast<int>(std::lround(-p.x / game::kViewPitch));
}

int RoomParts::closeupShown() const {
    const engine::Vec3 p = moves_->PanelItems->localPosition;
    if (p.x < 0) return kParked;
    return static_cast<int>(std::lround(p.x / game::kCloseupPitch));
}

RoomState RoomParts::capture() const {
    RoomState s;
    const auto* store = game::FlagManager::Peek(*engine_);
    for (int i = 0; i < kFlags && store && i < static_cast<int>(store->flags.size()); ++i) s.flags[i] = store->flags[i];
    s.view = viewShown();
    s.closeup = closeupShown();
    // Every setting of a lock's dials reaches every other: the lock's answer decides, so all count as unset.
    s.locksAtCode.assign(locks_.size(), false);
    // What takes no touch changes no tap (rows test flags, never pictures): it counts as hidden.
    for (size_t k = 0; k < tracked_.size(); ++k) s.shown.push_back(touchable_[k] && tracked_[k]->activeSelf());
    return s;
}

void RoomParts::restore(const RoomState& s) {
    if (auto* store = game::FlagManager::Peek(*engine_))
        for (int i = 0; i < kFlags && i < static_cast<int>(store->flags.size()); ++i) store->flags[i] = s.flags[i];
    game::showView(moves_->PanelRooms, s.view);
    if (s.closeup == kParked)
        game::parkCloseups(moves_->PanelItems);
    else
        game::showCloseup(moves_->PanelItems, s.closeup);
    for (size_t l = 0; l < locks_.size(); ++l) {
        game::DialLock& lock = *locks_[l];
        game::DialFields& d = *lock.dialFields();
        for (size_t i = 0; i < d.buttonNumber.size(); ++i) {
            const int v = s.locksAtCode[l] && i < d.code.size() ? d.code[i] : 0;
            d.buttonNumber[i] = v;
            engine::GameObject* dial = i < d.boxButton.size() ? d.boxButton[i] : nullptr;
            if (dial && v < static_cast<int>(d.boxPicture.size())) dial->setPicture(d.boxPicture[v]);
        }
    }
    for (size_t k = 0; k < tracked_.size(); ++k) tracked_[k]->setActive(s.shown[k]);
}

std::vector<int> RoomParts::dialValues() const {
    std::vector<int> out;
    for (game::DialLock* lock : locks_)
        for (int v : lock->dialFields()->buttonNumber) out.push_back(v);
    return out;
}

bool RoomParts::pendingCalls() const {
    for (const game::RuleComponent* c : components_)
        if (engine_->hasPendingCalls(*c)) return true;
    return false;
}

bool RoomParts::alive() const {
    const game::Moves* now = engine_->findFirst<game::Moves>();
    return now && now == moves_ && !now->destroying();
}

std::pair<int, int> RoomParts::dialOf(const engine::GameObject* object) const {
    for (size_t l = 0; l < locks_.size(); ++l) {
        const auto& buttons = locks_[l]->dialFields()->boxButton;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == object) return {static_cast<int>(l), static_cast<int>(i)};
    }
    return {-1, -1};
}

}  // namespace solver

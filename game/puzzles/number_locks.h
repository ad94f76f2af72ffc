#pragma once
// The six lock puzzles. Five are dial locks: a tap steps a dial to its next
// value, and the answer button compares every dial with the lock's code. Lock
// 5 has no dials: it opens once three item uses elsewhere have set their flags.
// Each lock's shape (dials, values per dial), its answer rows and its view
// switches are the room's level data; its code is scene data. Dial values
// live only in the component and are never saved.
#include <string>
#include <vector>

#include "engine/type_registry.h"
#include "game/room/rule_component.h"

namespace game {

class DialLock : public RuleComponent, public DialFields {
public:
    // A code that is missing, out of range or all zeros keeps the lock shut, with one log line.
    void awake() override;
    void start() override;
    bool dialsShowCode() const override;
    void turnDial(int dial) override { ChangeButtonNumber(dial); }
    DialFields* dialFields() override { return this; }
    int dials() const { return rules_ ? rules_->dials : 0; }
    int values() const { return rules_ ? rules_->values : 0; }

private:
    void ChangeButtonNumber(int buttonNo);
    std::string codeFault() const;
    bool codeUsable_ = false;
};

class Zarnbox1Answer : public DialLock {};
class Zarnbox2Answer : public DialLock {};
class Zarnbox3Answer : public DialLock {};
class Zarnbox4Answer : public DialLock {};
class Zarnbox5Answer : public DialLock {};  // no dials: AnswerBotton alone
class Zarnbox6Answer : public DialLock {};

void registerNumberLocks(engine::TypeRegistry& types);

}  // namespace game

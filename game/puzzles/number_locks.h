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

// What a dial lock's scene data says, as plain facts: the room reads them from
// the lock it creates, the scene check from the scene file, and both judge them
// with the same two readers below.
struct DialLockFacts {
    std::string lock;  // its type's name
    int dials = 0, values = 0;
    std::vector<int> code;
    std::vector<std::string> dialObjects;            // boxButton, by dial
    std::vector<std::vector<std::string>> dialCalls;  // the handlers each dial's button calls
};

// "" or why the code cannot open the lock (missing, wrong length, out of the dials' range, all zeros).
std::string codeFault(const DialLockFacts& lock);
// "" or the first dial whose button turns another dial, of this lock or another.
std::string wiringFault(const DialLockFacts& lock);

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
    DialLockFacts facts() const;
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

#pragma once
// The six lock puzzles. Five are dial locks: a tap steps a dial to its next
// value, and the answer button compares every dial with the lock's code. Lock
// 5 has no dials: it opens once three item uses elsewhere have set their flags.
// Dial values live only in the component and are never saved.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/rule_interpreter.h"

namespace game {

struct LockSpec {
    int number;        // lock 1 … 6
    const char* type;  // its component type
    int dials;         // 0: no dials (lock 5)
    int values;        // values per dial: 0 … values - 1
    int successView;   // 0: the lock never moves the view strip
    bool viewPublic;   // the copy STAGEnnn of the success view may be bound to buttons
};
const std::vector<LockSpec>& lockSpecs();

// Each lock's answer: the first row that holds, else the wrong-answer sound.
// A dial lock's success row starts with dialsShowCode().
const std::vector<RuleFamily>& lockRules();

class DialLock : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;
    std::vector<engine::GameObject*> boxButton;  // dial i's object; its image shows the dial's value
    std::vector<std::string> boxPicture;         // the picture of value v, shared by every dial
    std::vector<int> buttonNumber;               // dial i's value
    std::vector<int> code;                       // level data: what the dials must show to open

    // A code that is missing, out of range or all zeros keeps the lock shut, with one log line.
    void awake() override;
    void start() override;
    void PushBotton(int dial);  // dial 1 … dials
    void STAGE(int view);
    RuleContext ruleContext() { return {PanelRooms, nullptr, {}, this, nullptr, dialsShowCode()}; }
    const LockSpec& shape() const { return *shape_; }

protected:
    explicit DialLock(int lockNumber);

private:
    void ChangeButtonNumber(int buttonNo);
    bool dialsShowCode() const;
    std::string codeFault() const;

    const LockSpec* shape_;
    bool codeUsable_ = false;
};

class Zarnbox1Answer : public DialLock {
public:
    Zarnbox1Answer() : DialLock(1) {}
};
class Zarnbox2Answer : public DialLock {
public:
    Zarnbox2Answer() : DialLock(2) {}
};
class Zarnbox3Answer : public DialLock {
public:
    Zarnbox3Answer() : DialLock(3) {}
};
class Zarnbox4Answer : public DialLock {
public:
    Zarnbox4Answer() : DialLock(4) {}
};
class Zarnbox6Answer : public DialLock {
public:
    Zarnbox6Answer() : DialLock(6) {}
};

class Zarnbox5Answer : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;
    void STAGE176();
    RuleContext ruleContext() { return {PanelRooms, nullptr, {}, this}; }
};

void registerNumberLocks(engine::TypeRegistry& types);

}  // namespace game

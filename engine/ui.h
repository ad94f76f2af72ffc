#pragma once
// The user-interface elements a scene object may carry. They are plain data:
// the engine lists them for drawing, hit-tests and dispatches them, and a
// platform draws the list.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct TypeInfo;
struct MethodInfo;

// A handler bound in scene data: "Type.Handler" with an optional argument.
struct HandlerBinding {
    std::string type;
    std::string method;
    std::optional<double> arg;
    std::string target;  // object whose component receives the call; empty: first live one
    // Found once when the scene is read, so a tap looks up no name; a binding made
    // at run time (the scripted player's call) leaves them null and is found by name.
    const TypeInfo* boundType = nullptr;
    const MethodInfo* boundMethod = nullptr;
};

struct Image {
    std::string picture;  // asset name under assets/art, without extension
    bool drawn = true;    // the drawn switch: a hidden picture keeps its place but takes no touches
    Color color;
    bool raycast = true;  // takes touches, so covers block what lies below them
};

struct Text {
    std::string text;
    int fontSize = 40;
    Color color{0.1f, 0.1f, 0.1f, 1};
    enum class Align { Left, Centre, Right } align = Align::Centre;
};

struct Button {
    std::vector<HandlerBinding> onClick;
    bool interactable = true;
    bool pressed = false;  // a finger is down on it: drawn with the pressed look
};

struct Slider {
    float value = 0, min = 0, max = 1;
    std::vector<HandlerBinding> onValueChanged;
};

struct DropdownOption {
    std::string text;
    std::string picture;
};

struct Dropdown {
    std::vector<DropdownOption> options;
    int value = 0;
    std::vector<HandlerBinding> onValueChanged;
    std::string caption;  // object whose text shows the selected option's text
    bool open = false;    // the option list is shown
    float scroll = 0;     // list scroll offset in points
};

}  // namespace engine

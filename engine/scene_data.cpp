#include "engine/scene_data.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/json_reader.h"
#include "engine/printable.h"

namespace engine {
namespace {

using nlohmann::json;

// A fault in scene data; where() names the file and object it was found in.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    const TypeRegistry& types;
    const RunContext& run;  // whose level data names types and handlers
    std::string file;
    std::string object;
    [[noreturn]] void fail(const std::string& what) const {
        std::string line = file;
        if (!object.empty()) line += ": object '" + object + "'";
        throw SceneError(printable(line + ": " + what));
    }
};

const std::set<std::string> kObjectKeys = {"name",   "pos",    "rot",      "size",  "active",     "image", "text", "layer",
                                           "button", "slider", "dropdown", "audio", "components", "children"};

// Scene numbers are floats; anything beyond a float's range is a typo, not a value.
bool fitsFloat(const json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

bool fitsInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<int64_t>() <= std::numeric_limits<int>::max();
}

float number(const Context& cx, const json& v, const std::string& what) {
    if (!fitsFloat(v)) cx.fail(what + ": expected a number");
    return v.get<float>();
}

bool boolean(const Context& cx, const json& v, const std::string& what) {
    if (!v.is_boolean()) cx.fail(what + ": expected true or false");
    return v.get<bool>();
}

std::string text(const Context& cx, const json& v, const std::string& what) {
    if (!v.is_string()) cx.fail(what + ": expected a text");
    return v.get<std::string>();
}

void onlyKeys(const Context& cx, const json& obj, const std::set<std::string>& allowed, const std::string& what) {
    if (!obj.is_object()) cx.fail(what + ": expected an object");
    for (const auto& [key, _] : obj.items())
        if (!allowed.count(key)) cx.fail(what + ": unknown key '" + key + "'");
}

Color color(const Context& cx, const json& v, const std::string& what) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
            return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        }
    }
    cx.fail(what + ": expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
}

Vec3 vec3(const Context& cx, const json& v, const std::string& what) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) cx.fail(what + ": expected [x, y] or [x, y, z]");
    return {number(cx, v[0], what), number(cx, v[1], what), v.size() == 3 ? number(cx, v[2], what) : 0.0f};
}

HandlerBinding binding(const Context& cx, const json& v, const std::string& what) {
    HandlerBinding b;
    std::string call;
    if (v.is_string()) {
        call = v.get<std::string>();
    } else if (v.is_object()) {
        onlyKeys(cx, v, {"call", "arg", "target"}, what);
        if (!v.contains("call")) cx.fail(what + ": a binding needs \"call\": \"Type.Handler\"");
        call = text(cx, v["call"], what);
        if (v.contains("arg")) b.arg = number(cx, v["arg"], what + " arg");
        if (v.contains("target")) b.target = text(cx, v["target"], what + " target");
    } else {
        cx.fail(what + ": expected \"Type.Handler\" or {\"call\": ...}");
    }
    auto dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
        cx.fail(what + ": '" + call + "' is not of the form Type.Handler");
    b.type = call.substr(0, dot);
    b.method = call.substr(dot + 1);
    return b;
}

std::vector<HandlerBinding> bindings(const Context& cx, const json& v, const std::string& what) {
    if (!v.is_array()) cx.fail(what + ": expected a list of handlers");
    std::vector<HandlerBinding> out;
    for (const auto& item : v) out.push_back(binding(cx, item, what));
    return out;
}

ObjectDesc readObject(Context cx, const json& j);

void readParts(const Context& cx, const json& j, ObjectDesc& o) {
    if (j.contains("image")) {
        const json& v = j["image"];
        onlyKeys(cx, v, {"picture", "drawn", "color", "raycast"}, "image");
        Image im;
        if (v.contains("picture")) im.picture = text(cx, v["picture"], "image.picture");
        if (v.contains("drawn")) im.drawn = boolean(cx, v["drawn"], "image.drawn");
        if (v.contains("color")) im.color = color(cx, v["color"], "image.color");
        if (v.contains("raycast")) im.raycast = boolean(cx, v["raycast"], "image.raycast");
        o.image = im;
    }
    if (j.contains("text")) {
        const json& v = j["text"];
        onlyKeys(cx, v, {"text", "fontSize", "color", "align"}, "text");
        Text t;
        if (v.contains("text")) t.text = text(cx, v["text"], "text.text");
        if (v.contains("fontSize")) {
            if (!fitsInt(v["fontSize"]) || v["fontSize"].get<int>() <= 0)
                cx.fail("text.fontSize: expected a whole number above 0");
            t.fontSize = v["fontSize"].get<int>();
        }
        if (v.contains("color")) t.color = color(cx, v["color"], "text.color");
        if (v.contains("align")) {
            std::string a = text(cx, v["align"], "text.align");
            if (a == "left") t.align = Text::Align::Left;
            else if (a == "centre" || a == "center") t.align = Text::Align::Centre;
            else if (a == "right") t.align = Text::Align::Right;
            else cx.fail("text.align: expected left, centre or right");
        }
        o.text = t;
    }
    if (j.contains("button")) {
        const json& v = j["button"];
        onlyKeys(cx, v, {"onClick", "interactable"}, "button");
        Button b;
        if (v.contains("onClick")) b.onClick = bindings(cx, v["onClick"], "button.onClick");
        if (v.contains("interactable")) b.interactable = boolean(cx, v["interactable"], "button.interactable");
        o.button = b;
    }
    if (j.contains("slider")) {
        const json& v = j["slider"];
        onlyKeys(cx, v, {"value", "min", "max", "onValueChanged"}, "slider");
        Slider s;
        if (v.contains("min")) s.min = number(cx, v["min"], "slider.min");
        if (v.contains("max")) s.max = number(cx, v["max"], "slider.max");
        if (v.contains("value")) s.value = number(cx, v["value"], "slider.value");
        if (!(s.min < s.max) || s.value < s.min || s.value > s.max)
            cx.fail("slider: expected min < max and min <= value <= max");
        if (v.contains("onValueChanged")) s.onValueChanged = bindings(cx, v["onValueChanged"], "slider.onValueChanged");
        o.slider = s;
    }
    if (j.contains("dropdown")) {
        const json& v = j["dropdown"];
        onlyKeys(cx, v, {"options", "value", "onValueChanged", "caption"}, "dropdown");
        Dropdown d;
        if (v.contains("options")) {
            if (!v["options"].is_array()) cx.fail("dropdown.options: expected a list");
            for (const auto& opt : v["options"]) {
                onlyKeys(cx, opt, {"text", "picture"}, "dropdown.options");
                DropdownOption option;
                if (opt.contains("text")) option.text = text(cx, opt["text"], "dropdown.options.text");
                if (opt.contains("picture")) option.picture = text(cx, opt["picture"], "dropdown.options.picture");
                d.options.push_back(option);
            }
        }
        if (v.contains("value")) {
            if (!fitsInt(v["value"])) cx.fail("dropdown.value: expected a whole number");
            d.value = v["value"].get<int>();
        }
        if (v.contains("onValueChanged"))
            d.onValueChanged = bindings(cx, v["onValueChanged"], "dropdown.onValueChanged");
        if (v.contains("caption")) d.caption = text(cx, v["caption"], "dropdown.caption");
        o.dropdown = d;
    }
    if (j.contains("audio")) {
        const json& v = j["audio"];
        onlyKeys(cx, v, {"clip", "loop", "volume", "playOnAwake"}, "audio");
        AudioSource a;
        if (v.contains("clip")) a.clip = text(cx, v["clip"], "audio.clip");
        if (v.contains("loop")) a.loop = boolean(cx, v["loop"], "audio.loop");
        if (v.contains("volume")) a.volume = number(cx, v["volume"], "audio.volume");
        if (v.contains("playOnAwake")) a.playOnAwake = boolean(cx, v["playOnAwake"], "audio.playOnAwake");
        if (a.volume < 0 || a.volume > 1) cx.fail("audio.volume: expected 0 to 1");
        o.audio = a;
    }
}

ObjectDesc readObject(Context cx, const json& j) {
    if (!j.is_object()) cx.fail("expected an object description");
    if (!j.contains("name")) cx.fail("an object without \"name\"");
    ObjectDesc o;
    o.name = text(cx, j["name"], "name");
    cx.object = o.name;
    if (o.name.empty()) cx.fail("name: must not be empty");
    for (const auto& [key, _] : j.items())
        if (!kObjectKeys.count(key)) cx.fail("unknown key '" + key + "'");
    if (j.contains("pos")) o.position = vec3(cx, j["pos"], "pos");
    if (j.contains("rot")) o.rotation = number(cx, j["rot"], "rot");
    if (j.contains("size")) {
        Vec3 s = vec3(cx, j["size"], "size");
        o.size = {s.x, s.y};
    }
    if (j.contains("active")) o.active = boolean(cx, j["active"], "active");
    if (j.contains("layer")) {
        if (!fitsInt(j["layer"])) cx.fail("layer: expected a whole number");
        o.layer = j["layer"].get<int>();
    }
    readParts(cx, j, o);
    if (j.contains("components")) {
        if (!j["components"].is_array()) cx.fail("components: expected a list");
        for (const auto& c : j["components"]) {
            onlyKeys(cx, c, {"type", "fields"}, "component");
            if (!c.contains("type")) cx.fail("a component without \"type\"");
            std::string typeName = text(cx, c["type"], "component type");
            ComponentDesc desc;
            desc.type = cx.types.find(typeName, cx.run);
            if (!desc.type) cx.fail("unknown component type '" + typeName + "'");
            desc.fields = c.contains("fields") ? c["fields"] : json::object();
            if (!desc.fields.is_object()) cx.fail(typeName + ".fields: expected an object");
            o.components.push_back(std::move(desc));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) cx.fail("children: expected a list");
        for (const auto& child : j["children"]) {
            o.children.push_back(readObject(cx, child));
            if (child.contains("layer")) {
                cx.object = o.children.back().name;
                cx.fail("layer: only top-level objects have a layer");
            }
        }
    }
    return o;
}

// Where each object came from, for messages about references found later.
struct Indexed {
    ObjectDesc* desc;  // the scene's own: reading binds its handlers in place
    std::string file;
};

void index(ObjectDesc& o, const std::string& file, std::multimap<std::string, Indexed>& names,
           std::vector<Indexed>& all) {
    names.insert({o.name, {&o, file}});
    all.push_back({&o, file});
    for (auto& c : o.children) index(c, file, names, all);
}

const ObjectDesc* reference(const Context& cx, const std::multimap<std::string, Indexed>& names,
                            const std::string& name, const std::string& what) {
    auto n = names.count(name);
    if (n == 0) cx.fail(what + ": no object named '" + name + "' in the scene");
    return names.find(name)->second.desc;
}

void checkNeeds(const Context& cx, const ObjectDesc& target, Needs needs, const std::string& what) {
    struct Need {
        Needs needs;
        bool has;
        const char* name;
    } table[] = {{Needs::Image, target.image.has_value(), "image"},
                 {Needs::Text, target.text.has_value(), "text"},
                 {Needs::Button, target.button.has_value(), "button"},
                 {Needs::Slider, target.slider.has_value(), "slider"},
                 {Needs::Dropdown, target.dropdown.has_value(), "drop-down"},
                 {Needs::Audio, target.audio.has_value(), "audio source"}};
    for (const auto& n : table)
        if (n.needs == needs && !n.has) cx.fail(what + ": object '" + target.name + "' has no " + n.name);
}

void checkField(const Context& cx, const FieldInfo& f, const json& v,
                const std::multimap<std::string, Indexed>& names) {
    const std::string what = "field '" + f.name + "'";
    auto checkList = [&](auto&& isElement, const char* expected) {
        if (!v.is_array()) cx.fail(what + ": expected a list of " + expected);
        if (f.exactLength && v.size() != f.exactLength)
            cx.fail(what + ": expected " + std::to_string(f.exactLength) + " entries, found " + std::to_string(v.size()));
        for (const auto& item : v)
            if (!isElement(item)) cx.fail(what + ": expected a list of " + expected);
    };
    switch (f.kind) {
    case FieldKind::Object:
        if (v.is_null()) return;
        if (!v.is_string()) cx.fail(what + ": expected an object name");
        checkNeeds(cx, *reference(cx, names, v.get<std::string>(), what), f.needs, what);
        return;
    case FieldKind::ObjectList:
        checkList([](const json& e) { return e.is_string() || e.is_null(); }, "object names");
        for (const auto& item : v)
            if (item.is_string()) checkNeeds(cx, *reference(cx, names, item.get<std::string>(), what), f.needs, what);
        return;
    case FieldKind::Int:
        if (!fitsInt(v)) cx.fail(what + ": expected a whole number");
        return;
    case FieldKind::Float:
        if (!fitsFloat(v)) cx.fail(what + ": expected a number");
        return;
    case FieldKind::Bool:
        if (!v.is_boolean()) cx.fail(what + ": expected true or false");
        return;
    case FieldKind::Text:
        if (!v.is_string()) cx.fail(what + ": expected a text");
        return;
    case FieldKind::TextList:
        checkList([](const json& e) { return e.is_string(); }, "texts");
        return;
    case FieldKind::IntList:
        checkList([](const json& e) { return fitsInt(e); }, "whole numbers");
        return;
    }
}

// Events that hand their value to the handler: a slider's value, a drop-down's index.
enum class EventKind { Click, Value };

// Checks each binding and keeps what it names, so that a tap finds its handler without a name.
void bindHandlers(const Context& cx, std::vector<HandlerBinding>& list, EventKind event,
                  const std::multimap<std::string, Indexed>& names, const std::string& what) {
    for (auto& b : list) {
        const std::string name = b.type + "." + b.method;
        const TypeInfo* type = cx.types.find(b.type, cx.run);
        if (!type) cx.fail(what + ": unknown component type '" + b.type + "' in '" + name + "'");
        const MethodInfo* m = type->method(b.method, cx.run);
        if (!m) cx.fail(what + ": unknown handler '" + name + "'");
        if (!m->isPublic) cx.fail(what + ": '" + name + "' is not a public handler");
        bool takesArg = m->arg != ArgKind::None;
        if (b.arg && !takesArg) cx.fail(what + ": '" + name + "' takes no argument");
        if (!b.arg && takesArg && event == EventKind::Click) cx.fail(what + ": '" + name + "' needs an argument");
        if (b.arg && m->arg == ArgKind::Int &&
            (*b.arg != std::trunc(*b.arg) || std::fabs(*b.arg) > std::numeric_limits<int>::max()))
            cx.fail(what + ": '" + name + "' needs a whole-number argument");
        if (!b.target.empty()) {
            // The call would find nothing to run on; say so now rather than at the first touch.
            const ObjectDesc* target = reference(cx, names, b.target, what + " target");
            bool holds = false;
            for (const auto& c : target->components) holds = holds || c.type == type;
            if (!holds) cx.fail(what + " target: object '" + b.target + "' has no " + b.type + " for '" + name + "'");
        }
        b.boundType = type;
        b.boundMethod = m;
    }
}

// The folder part of an asset name, with its slash: "scenes/" for "scenes/room1.json".
std::string folderOf(const std::string& asset) {
    auto slash = asset.rfind('/');
    return slash == std::string::npos ? "" : asset.substr(0, slash + 1);
}

// A scene reads each file once: a fragment included twice would bring its
// objects twice, and a fan of includes would take minutes.
constexpr size_t kMaxFilesPerScene = 64;
constexpr int kMaxIncludeDepth = 8;

struct Reading {
    const TypeRegistry& types;
    const RunContext& run;
    const AssetReader& read;
    SceneDesc& scene;
    std::vector<std::pair<std::string, size_t>>& rootFiles;
    std::map<std::string, std::string> includedBy;  // every file read so far, and the file that included it
};

// "room1" for "scenes/room1.json".
std::string stemOf(const std::string& asset) {
    std::string name = asset.substr(asset.rfind('/') + 1);
    return name.ends_with(".json") ? name.substr(0, name.size() - 5) : name;
}

void readInto(Reading& r, const std::string& asset, int depth) {
    Context cx{r.types, r.run, asset, ""};
    if (depth > kMaxIncludeDepth) cx.fail("includes nest too deep");
    std::optional<std::string> bytes = r.read(asset);
    if (!bytes) cx.fail("cannot be read");
    const Result<json> parsed = readJson(*bytes);
    if (!parsed) cx.fail("not valid JSON: " + parsed.error());
    const json& j = *parsed;
    if (!j.is_object()) cx.fail("expected an object with \"scene\", \"include\" and \"objects\"");
    onlyKeys(cx, j, {"scene", "include", "objects"}, "file");
    if (depth == 0) {
        if (!j.contains("scene")) cx.fail("missing \"scene\": the scene's name");
        r.scene.name = text(cx, j["scene"], "scene");
        // The engine loads a scene by its file's name and then calls it by this one: they must agree.
        if (r.scene.name != stemOf(asset))
            cx.fail("scene: '" + r.scene.name + "' differs from the file's name '" + stemOf(asset) + "'");
    } else if (j.contains("scene")) {
        cx.fail("an included fragment must not name a scene");
    }
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) cx.fail("objects: expected a list");
        for (const auto& o : j["objects"]) {
            r.scene.roots.push_back(readObject(cx, o));
            r.rootFiles.push_back({asset, r.scene.roots.size() - 1});
        }
    }
    if (j.contains("include")) {
        if (!j["include"].is_array()) cx.fail("include: expected a list of file names");
        for (const auto& inc : j["include"]) {
            std::string name = text(cx, inc, "include");
            if (name.empty() || name.find("..") != std::string::npos || name[0] == '/' || name.find('\\') != std::string::npos)
                cx.fail("include: '" + name + "' must name a file beside the scene");
            const std::string included = folderOf(asset) + name;
            if (auto [it, fresh] = r.includedBy.try_emplace(included, asset); !fresh)
                cx.fail("include: '" + name + "' is read already (included by " + it->second + ")");
            if (r.includedBy.size() > kMaxFilesPerScene)
                cx.fail("include: more than " + std::to_string(kMaxFilesPerScene) + " files make up the scene");
            if (!r.read(included)) cx.fail("include: '" + name + "' cannot be read");
            readInto(r, included, depth + 1);
        }
    }
}

// The scene and its fragments, every name, reference and binding checked; its level data open.
Result<SceneDesc> readChecked(const std::string& asset, const TypeRegistry& types, const AssetReader& read,
                              const RunContext& run) {
    try {
        SceneDesc scene;
        std::vector<std::pair<std::string, size_t>> rootFiles;
        Reading reading{types, run, read, scene, rootFiles, {{asset, ""}}};
        readInto(reading, asset, 0);

        std::multimap<std::string, Indexed> names;
        std::vector<Indexed> all;
        for (const auto& [file, i] : rootFiles) index(scene.roots[i], file, names, all);
        // Names find objects (references, tap, watch); a second object of a name would be found by order alone.
        for (auto it = names.begin(); it != names.end();) {
            auto last = names.upper_bound(it->first);
            if (std::next(it) != last)
                Context{types, run, std::next(it)->second.file, it->first}.fail(
                    "name: given to " + std::to_string(std::distance(it, last)) +
                    " objects of the scene (also in " + it->second.file + "); names must be unique");
            it = last;
        }

        for (const auto& [o, file] : all) {
            Context cx{types, run, file, o->name};
            for (const auto& c : o->components) {
                for (const auto& [key, value] : c.fields.items()) {
                    const FieldInfo* f = c.type->field(key, run);
                    if (!f) cx.fail(c.type->name + ": unknown field '" + key + "'");
                    checkField(cx, *f, value, names);
                }
            }
            if (o->button) bindHandlers(cx, o->button->onClick, EventKind::Click, names, "button.onClick");
            if (o->slider) bindHandlers(cx, o->slider->onValueChanged, EventKind::Value, names, "slider.onValueChanged");
            if (o->dropdown) {
                bindHandlers(cx, o->dropdown->onValueChanged, EventKind::Value, names, "dropdown.onValueChanged");
                if (!o->dropdown->caption.empty())
                    checkNeeds(cx, *reference(cx, names, o->dropdown->caption, "dropdown.caption"), Needs::Text,
                               "dropdown.caption");
                if (!o->dropdown->options.empty() &&
                    (o->dropdown->value < 0 || o->dropdown->value >= static_cast<int>(o->dropdown->options.size())))
                    cx.fail("dropdown.value: outside the option list");
            }
        }
        return scene;
    } catch (const SceneError& e) {
        return Error{e.what()};
    }
}

}  // namespace

Result<SceneDesc> readScene(const std::string& asset, const TypeRegistry& types, const AssetReader& read,
                           RunContext& run) {
    // Level data beside the scene (a room's rules) is read first: it names handlers the scene binds.
    if (std::string fault = types.openScene(asset, read, run); !fault.empty()) return Error{asset + ": " + fault};
    Result<SceneDesc> scene = readChecked(asset, types, read, run);
    types.closeScene(scene.ok(), run);
    return scene;
}

}  // namespace engine

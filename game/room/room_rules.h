#pragma once
// A room's rules: level data beside its scene (NAME.json, NAME.rules.json),
// written by tools/room. It gives the room's counts (views, items), its
// close-up list, and for each component type of the room that takes rules its
// objects, its numbered families (view switches, close-up switches, dials) and
// its handler rows. Reading checks every row; a fault is one line naming the
// file and the row.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/type_registry.h"
#include "game/room/rule_table.h"

namespace game {

enum class PlaceKind { View, Closeup };

// What one tap away from a view or close-up can show: the pictures worth decoding ahead.
struct Neighbours {
    std::vector<int> views, closeups;
};

struct TypeRules {
    std::string type;
    std::vector<std::string> objects;  // object fields; show/hide name them, objects[k] is object k + 1
    int dials = 0, values = 0;         // a number lock's shape: dials, values per dial
    RuleFamily family;                 // the handler rows, in file order
    std::deque<HandlerRules> switches;  // view and close-up switches, dials: one-row handlers of the families

    // A type the rules declare ("kind"): a copy of its kind's registry entry under the new name.
    std::shared_ptr<const engine::TypeInfo> declared;
    // The handlers and fields the type's registry entry finds by name.
    std::unordered_map<std::string, engine::MethodInfo> methods;
    std::deque<engine::FieldInfo> fields;

    int objectNumber(std::string_view name) const;  // 1-based; 0 when not an object of the type
};

struct RoomRules {
    std::string file;  // for messages: the rules file's name
    int views = 0, items = 0;
    std::vector<std::string> closeups;  // close-up c is closeups[c]
    std::vector<int> selection;         // the flag that selects each inventory slot, in slot order
    // The buttons that close the windows a first visit opens (the story, how to
    // play): what a player taps before the room itself.
    std::vector<std::string> greeting;
    std::deque<TypeRules> types;
    // Where each `exit SCENE` row leads ("tiny.rules.json: Moves.Escape row 1", "ending1"), for the scene check.
    std::vector<std::pair<std::string, std::string>> exits;
    std::vector<Neighbours> viewNeighbours;     // [view - 1]
    std::vector<Neighbours> closeupNeighbours;  // [close-up]

    const TypeRules* find(std::string_view type) const;
    int closeupNumber(std::string_view name) const;  // -1 when there is none of that name
};

struct RulesRead {
    std::shared_ptr<const RoomRules> rules;
    std::string error;  // one line when rules is empty
};

// Checks the data against the registered types: every type must take rules,
// and no name may be given twice (in the data, or in the data and the code).
RulesRead parseRoomRules(const nlohmann::json& data, const std::string& file, const engine::TypeRegistry& types);

// The rules of the scene the run read last; nullptr for a scene without rules.
const RoomRules* roomRules(const engine::RunContext& run);
// The registry hook that reads a scene's rules with it.
engine::SceneData roomRulesSceneData();
// What a type that takes rules finds by name in the run's rules in force.
engine::DataMembers roomRulesMembers(const std::string& type);
// The type of that name the rules in force declare; nullptr when they declare none.
const engine::TypeInfo* roomRulesType(const engine::RunContext& run, const std::string& name);

}  // namespace game

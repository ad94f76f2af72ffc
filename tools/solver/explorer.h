#pragma once
// Explores the room as a player can: from a new game, every tap on what is
// on the screen (hotspots, arrows, slots, close-up controls, dials, answer
// buttons), in the game itself with the room's real scene and rules, each
// tap's frame run and its animations let run out. From every game state
// reached it also saves and continues, as the title's continue would. The
// result is the graph of settled states (room_state.h) joined by taps.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/solver/room_state.h"

namespace solver {

// One way from a state to another: a tap on a button, or a lock's dials
// turned to its code (several taps, counted in cost).
struct Edge {
    int to;
    int label;  // index into Graph::labels
    int cost;   // taps, the walk from where the node was entered included
    int place;  // where the player stands for it (view × 64 + close-up + 1)
};

// A node is a game state up to where the player stands: every place the
// player can walk to in it, by taps that change nothing else, belongs to it.
struct Node {
    std::string key;       // the state with no place (RoomState::key)
    int parent = -1;       // the node it was first reached from; -1 for the new game
    int parentLabel = -1;  // the tap from there, or Graph::continueLabel
    int entry = 0;         // the place it was first entered at
    int places = 0;        // places the player can stand at in it
    std::set<int> views;   // the views among them
    int firstEdge = 0, edgeCount = 0;
};

struct Graph {
    static constexpr int kEnd = 0;  // node 0 is the escape itself
    static constexpr int kNewGame = 1;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<std::string> labels;                 // what a tap is: a button's name, or the dials' taps
    std::vector<std::vector<std::string>> handlers;  // per label: "Type.Handler" it calls
    int continueLabel = -1;                          // the label of "save, back to the title, continue"
    std::vector<std::pair<int, int>> continueEdges;  // from a state to the game continued from its save
    size_t locks = 0, shown = 0;                     // the shape of a state
    std::vector<int> selection;                      // the flag that selects each slot (the room's rules)
    std::set<int> viewsSeen, closeupsSeen;           // also those shown only while an animation runs
    std::map<std::string, bool> buttonChanged;       // per button tapped: did any tap on it change anything
    std::set<std::string> boundHandlers;             // every room handler some button of the room binds
    int continues = 0;                               // saved games continued
    size_t states = 0;                               // settled states: every node at each of its places
    int roomViews = 0, roomCloseups = 0;             // the room's counts, as its rules give them

    RoomState state(int node) const { return RoomState::fromKey(nodes[node].key, locks, shown); }
};

struct ExploreOptions {
    std::string assetRoot = "assets";
    std::string room = "room1";
    double dt = 1.0 / 60;
    double settleDt = 0.1;   // frames while an animation runs out
    int realContinues = 12;  // continues made by a real save and load, against which the rest are checked
};

// Throws std::runtime_error with one line when the room cannot be played.
Graph explore(const ExploreOptions& options);

}  // namespace solver

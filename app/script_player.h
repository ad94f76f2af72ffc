#pragma once
// The scripted player: reads one command per line and drives the engine with
// them, printing state as one JSON line per dump. Its commands and dump keys
// are a stable interface for tests and QA; extend them, never rename them.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace app {

class ScriptNarrator;

struct ScriptError {
    int exitCode;  // 2: the script is at fault; 1: an expectation failed
    std::string message;
};

class ScriptPlayer {
public:
    using Args = std::vector<std::string>;
    // rest: the line after the command word, for commands that take free text.
    using Command = std::function<void(const Args& args, const std::string& rest)>;

    ScriptPlayer(engine::Engine& engine, std::ostream& out);

    // Runs every line; returns the process exit code (0, 1 or 2). Messages go to err.
    int run(std::istream& in, const std::string& scriptName, std::ostream& err);

    // Adds a command to the one table of commands; a later layer (adverts, say)
    // brings its own. A name taken already is a fault of the program: it
    // throws std::logic_error naming both places.
    void addCommand(const std::string& name, Command command,
                    std::source_location where = std::source_location::current());
    // `shot` may write under this folder (the script's own) besides the current one.
    void allowShotsUnder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
    // The state as printed by dump; take: empty the since-last-dump channels.
    nlohmann::json snapshot(bool take);
    // Tells the run in plain lines through narrator (kept alive by the caller) instead of printing dumps.
    void narrate(ScriptNarrator* narrator) { narrator_ = narrator; }
    // The room the services that boot and load create play ("" for the one their scene names).
    void playRoom(std::string room) { room_ = std::move(room); }

    [[noreturn]] static void fail(const std::string& message, int exitCode = 2) { throw ScriptError{exitCode, message}; }

private:
    struct Watch {
        std::string key;
        std::vector<uint64_t> objects;
        bool list;
    };
    struct Entry {
        Command run;
        std::string place;  // file:line of the registration
    };
    void addBuiltins();
    void runFrames(long long count);
    // Tells the narrator, if any, what the game looks like now.
    void look();
    // ": <the engine's last error line>", to say why a load failed even under --quiet; "" when none.
    std::string lastLogLine() const;
    // Changes the platform's device that the script sets (a script error where
    // the device is real); the engine sees it at once, as a handler called next would.
    template <class Change>
    void setDevice(const char* command, Change change) {
        engine::DeviceInfo* d = engine_.platform().scriptedDevice();
        if (!d) fail(std::string(command) + ": this platform reports the machine's own device");
        change(*d);
        engine_.pollDevice();
    }
    engine::Component& liveComponent(const std::string& typeName);
    const engine::FieldInfo& fieldOf(const std::string& typeField, engine::Component** owner);
    nlohmann::json describe(uint64_t id) const;

    engine::Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Entry> commands_;
    std::vector<Watch> watches_;
    ScriptNarrator* narrator_ = nullptr;
    std::string room_;  // "": the room the services' scene names
    std::filesystem::path scriptFolder_;
};

// Plays the script at path ('-': standard input) with dumps (or, narrated,
// plain lines) on stdout and messages on stderr; returns the exit code.
int runScriptFile(engine::Engine& engine, const std::string& path, bool narrated = false,
                  const std::string& room = "");

int parseInt(const std::string& s, const char* what);
double parseNumber(const std::string& s, const char* what);
float parseFloat(const std::string& s, const char* what);  // a number within a float's range
bool parseOnOff(const std::string& s);

}  // namespace app

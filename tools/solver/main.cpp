// oneroom_solver: plays every way through the room and reports whether the
// escape can always still be reached, and checks the hint table against
// what it found. Exit 1 on a dead end, a hint that names a step the player
// cannot take there, or a hint table that is not the one the room gives.
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "tools/solver/analysis.h"
#include "tools/solver/explorer.h"
#include "tools/solver/hints.h"
#include "tools/solver/report.h"

#ifndef ONEROOM_ASSET_ROOT
#define ONEROOM_ASSET_ROOT "assets"
#endif
#ifndef ONEROOM_SOURCE_DIR
#define ONEROOM_SOURCE_DIR "."
#endif

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return in ? all.str() : "";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"oneroom_solver: every way through the room, and whether the escape stays reachable"};
    solver::ExploreOptions options;
    options.assetRoot = ONEROOM_ASSET_ROOT;
    std::string reportPath, placesPath, textsPath;
    bool writeHints = false;
    cli.add_option("--assets", options.assetRoot, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--room", options.room, "The room scene");
    cli.add_option("--report", reportPath, "Write the report as Markdown to FILE");
    cli.add_option("--hint-texts", textsPath, "The room's hint texts (default rooms/ROOM/hints.json); its hints part holds each step's words")->check(CLI::ExistingFile);
    cli.add_option("--write-places", placesPath, "Write every set of flags with the views it can be seen at to FILE");
    cli.add_flag("--write-hints", writeHints, "Write the hint table beside the room instead of checking it");
    if (std::optional<int> code = app::parseCommandLine(cli, argc, argv)) return *code;
    if (textsPath.empty()) textsPath = std::string(ONEROOM_SOURCE_DIR) + "/rooms/" + options.room + "/hints.json";

    const auto started = std::chrono::steady_clock::now();
    solver::Graph graph;
    try {
        graph = solver::explore(options);
    } catch (const std::exception& e) {
        std::cerr << "oneroom_solver: " << e.what() << "\n";
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const solver::Analysis analysis = solver::analyse(graph, graph.roomViews, graph.roomCloseups);

    solver::HintPlan plan = solver::planHints(graph, analysis);
    std::vector<std::string> faults;
    nlohmann::json texts;
    try {
        texts = nlohmann::json::parse(readAll(textsPath)).value("hints", nlohmann::json::object());
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "oneroom_solver: " << textsPath << ": " << e.what() << "\n";
        return 2;
    }
    const std::string table = solver::hintTable(plan, texts, faults);
    const std::string tablePath = options.assetRoot + "/scenes/" + options.room + ".hints.json";
    if (writeHints)
        std::ofstream(tablePath) << table;
    else if (readAll(tablePath) != table)
        faults.push_back(tablePath + " is not the table the room gives: run oneroom_solver --write-hints");
    // The table the game will read: what was written, or what is committed.
    solver::checkHints(graph, analysis, writeHints ? table : readAll(tablePath), plan);
    faults.insert(faults.end(), plan.faults.begin(), plan.faults.end());

    const std::string report = solver::reportMarkdown(graph, analysis, plan, seconds);
    std::cout << report;
    for (const std::string& f : faults) std::cerr << "oneroom_solver: " << f << "\n";
    if (!reportPath.empty()) std::ofstream(reportPath) << report;
    if (!placesPath.empty()) std::ofstream(placesPath) << solver::placesTable(graph);
    const bool finishes = analysis.deadEnds.empty() && analysis.toEnd[solver::Graph::kNewGame] < solver::kUnreachable;
    return finishes && faults.empty() ? 0 : 1;
}

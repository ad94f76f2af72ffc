// oneroom_solver: plays every way through the room and reports whether the
// escape can always still be reached. Exit 1 when it cannot (a dead end).
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>

#include "game/room/room_rules.h"
#include "tools/solver/analysis.h"
#include "tools/solver/explorer.h"
#include "tools/solver/report.h"

#ifndef ONEROOM_ASSET_ROOT
#define ONEROOM_ASSET_ROOT "assets"
#endif

int main(int argc, char** argv) {
    CLI::App cli{"oneroom_solver: every way through the room, and whether the escape stays reachable"};
    solver::ExploreOptions options;
    options.assetRoot = ONEROOM_ASSET_ROOT;
    std::string reportPath;
    cli.add_option("--assets", options.assetRoot, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--room", options.room, "The room scene");
    cli.add_option("--report", reportPath, "Write the report as Markdown to FILE");
    CLI11_PARSE(cli, argc, argv);

    const auto started = std::chrono::steady_clock::now();
    solver::Graph graph;
    try {
        graph = solver::explore(options);
    } catch (const std::exception& e) {
        std::cerr << "oneroom_solver: " << e.what() << "\n";
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const game::RoomRules* room = game::roomRules();
    const solver::Analysis analysis = solver::analyse(graph, room ? room->views : 0,
                                                      room ? static_cast<int>(room->closeups.size()) : 0);
    const std::string report = solver::reportMarkdown(graph, analysis, seconds);
    std::cout << report;
    if (!reportPath.empty()) std::ofstream(reportPath) << report;
    return analysis.deadEnds.empty() && analysis.toEnd[solver::Graph::kNewGame] < solver::kUnreachable ? 0 : 1;
}

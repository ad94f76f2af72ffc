#pragma once
// A program's command line, read by CLI11. CLI11 quotes the argument it
// refuses as it came (control bytes, a line break, megabytes): the refusal is
// one clean, bounded line, as every other error line.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "engine/printable.h"

namespace app {

// Reads argv into cli. An exit code when the program stops here: --help
// printed, or the refusal said on standard error.
inline std::optional<int> parseCommandLine(CLI::App& cli, int argc, char** argv) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);  // --help
        std::cerr << engine::printable(e.what()) << "\nRun with --help for more information.\n";
        return e.get_exit_code();
    }
    return std::nullopt;
}

}  // namespace app

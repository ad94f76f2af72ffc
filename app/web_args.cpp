#include "app/web_args.h"

#include <charconv>
#include <string_view>

namespace app {

engine::Result<WebArgs> parseWebArgs(int argc, char** argv) {
    WebArgs args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view opt = argv[i];
        // Options that take a value read the next word; a missing one is an error, not the end.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto needsValue = [&] { return engine::Error{std::string(opt) + ": needs a value"}; };
        if (opt == "--headless") {
            // The module has no window of its own: headless is all it plays.
        } else if (opt == "--check") {
            args.check = true;
        } else if (opt == "--quiet") {
            args.quiet = true;
        } else if (opt == "--script" || opt == "--prefs" || opt == "--assets") {
            const char* v = value();
            if (!v) return needsValue();
            (opt == "--script" ? args.script : opt == "--prefs" ? args.prefsKey : args.assets) = v;
        } else if (opt == "--dt") {
            const char* v = value();
            if (!v) return needsValue();
            const std::string_view text = v;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), args.dt);
            if (ec != std::errc() || end != text.data() + text.size() || !(args.dt >= 1e-4 && args.dt <= 10.0))
                return engine::Error{"--dt: '" + std::string(text) + "' is not a frame time between 0.0001 and 10 seconds"};
        } else {
            return engine::Error{"unknown option '" + std::string(opt) +
                                 "' (known: --headless --script FILE --prefs KEY --assets DIR --dt S --quiet --check)"};
        }
    }
    return args;
}

}  // namespace app

#pragma once
// Lines that quote outside input (a name from a script, a byte of a damaged
// file) reach terminals and JSON dumps: control bytes and bytes that are not
// UTF-8 are written as \xNN so a line stays one valid UTF-8 line.
#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text);

}  // namespace engine

#pragma once
// Lines that quote outside input (a name from a script, a byte of a damaged
// file) reach terminals and JSON dumps: control bytes and bytes that are not
// UTF-8 are written as \xNN so a line stays one valid UTF-8 line, and a line
// stops at kLineBytes with an ellipsis, so a 10 MB word is not echoed whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kLineBytes = 400;

std::string printable(std::string_view text, size_t mostBytes = kLineBytes);
// Whether printable would give the text back as it is (at any length).
bool isPrintable(std::string_view text);

}  // namespace engine

#pragma once
// What a reader or loader gives back when it can fail: its value, or the one
// printable line that says why not (naming the file, the object, the field).
// The rule for the whole program is in docs/engine.md.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A fault, told in one line.
struct Error {
    std::string message;
};

namespace detail {
inline const std::string kNoError;
}  // namespace detail

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T& operator*() & { return std::get<0>(v_); }
    const T& operator*() const& { return std::get<0>(v_); }
    T&& operator*() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }

    // The fault's line; empty when ok().
    const std::string& error() const { return ok() ? detail::kNoError : std::get<1>(v_).message; }

private:
    std::variant<T, Error> v_;
};

// What can fail and gives nothing back when it does not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error.message)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_ ? *error_ : detail::kNoError; }

private:
    std::optional<std::string> error_;
};

}  // namespace engine

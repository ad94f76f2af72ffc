#include "engine/json_reader.h"

#include <set>
#include <vector>

#include "engine/printable.h"

namespace engine {
namespace {

using nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<json>;

// The DOM parser, with the nesting and the keys of each open object watched.
class CheckedSax {
public:
    explicit CheckedSax(json& root) : dom_(root, false) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return value() && dom_.number_float(v, s); }
    bool string(json::string_t& v) { return value() && dom_.string(v); }
    bool binary(json::binary_t& v) { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_object() { return close() && dom_.end_object(); }
    bool end_array() { return close() && dom_.end_array(); }
    bool key(json::string_t& k) {
        Level& level = levels_.back();
        level.key = k;
        if (!level.keys.insert(k).second) return fail("key '" + k + "' is given twice in one object" + where());
        return dom_.key(k);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its code.
        std::string what = e.what();
        if (auto end = what.find("] "); what.starts_with("[json.exception.") && end != std::string::npos)
            what.erase(0, end + 2);
        return fail(what);
    }

    const std::string& error() const { return error_; }

private:
    struct Level {
        bool array;
        size_t count = 0;      // elements of an array so far
        std::string key;       // the current key of an object
        std::set<std::string> keys;
    };

    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
        return true;
    }
    bool open(bool array) {
        value();
        if (levels_.size() >= static_cast<size_t>(kJsonDepthLimit))
            return fail("nested deeper than " + std::to_string(kJsonDepthLimit) + " levels" + where());
        levels_.push_back(Level{array, 0, {}, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    // " at /objects/3/name": the path of the value being read, its first steps only when deep.
    std::string where() const {
        constexpr size_t kSteps = 8;
        std::string path;
        for (size_t i = 0; i < levels_.size() && i < kSteps; ++i) {
            const Level& l = levels_[i];
            path += "/" + (l.array ? std::to_string(l.count ? l.count - 1 : 0) : l.key);
        }
        if (levels_.size() > kSteps) path += "/...";
        return path.empty() ? "" : " at " + path;
    }
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = printable(what);
        return false;
    }

    DomParser dom_;
    std::vector<Level> levels_;
    std::string error_;
};

}  // namespace

Result<json> readJson(std::string_view text) {
    json value;
    CheckedSax sax(value);
    const bool parsed = json::sax_parse(text, &sax);
    if (!parsed || !sax.error().empty()) return Error{sax.error().empty() ? "not valid JSON" : sax.error()};
    return value;
}

}  // namespace engine

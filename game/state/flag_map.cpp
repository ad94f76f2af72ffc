#include "game/state/flag_map.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json_reader.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

struct Fault {
    std::string line;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Fault{where + ": " + what}; }

int flagNumber(const std::string& where, const nlohmann::json& v) {
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= kProgressFlagCount)
        fail(where, "expected a progress flag from 0 to " + std::to_string(kProgressFlagCount - 1));
    return v.get<int>();
}

// "Type.Operation", or "Type:moment" for a component acting at a moment of its life.
Names operations(const std::string& where, const nlohmann::json& v) {
    if (!v.is_array()) fail(where, "expected a list of operations");
    Names out;
    for (const auto& name : v) {
        const std::string text = name.is_string() ? name.get<std::string>() : "";
        const size_t mark = text.find_first_of(".:");
        if (mark == 0 || mark == std::string::npos || mark + 1 == text.size())
            fail(where, "expected operations such as \"Moves.Idou01zarn\" or \"MovesTitle:update\"");
        out.push_back(text);
    }
    return out;
}

void onlyKeys(const std::string& where, const nlohmann::json& j, std::initializer_list<const char*> keys) {
    if (!j.is_object()) fail(where, "expected an object");
    for (const auto& item : j.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
            fail(where, "unknown key \"" + item.key() + "\"");
}

FlagMap parse(const nlohmann::json& data, const std::string& file) {
    onlyKeys(file, data, {"flags"});
    FlagMap map;
    if (!data.contains("flags") || !data["flags"].is_array()) fail(file, "expected \"flags\": a list");
    for (size_t k = 0; k < data["flags"].size(); ++k) {
        const nlohmann::json& row = data["flags"][k];
        const std::string where = file + ": flags[" + std::to_string(k) + "]";
        onlyKeys(where, row, {"flag", "meaning", "set_by", "cleared_by", "read_by"});
        FlagUse use{flagNumber(where, row.value("flag", nlohmann::json())), "", {}, {}, {}};
        if (!map.uses.empty() && use.flag <= map.uses.back().flag)
            fail(where, "F" + std::to_string(use.flag) + " comes after F" + std::to_string(map.uses.back().flag) +
                            ": the flags go in ascending order, each once");
        if (!row.contains("meaning") || !row["meaning"].is_string() || row["meaning"].get<std::string>().empty())
            fail(where, "expected \"meaning\": what the flag stands for");
        use.meaning = row["meaning"];
        use.setBy = operations(where + " set_by", row.value("set_by", nlohmann::json::array()));
        use.clearedBy = operations(where + " cleared_by", row.value("cleared_by", nlohmann::json::array()));
        use.readBy = operations(where + " read_by", row.value("read_by", nlohmann::json::array()));
        map.uses.push_back(std::move(use));
    }
    return map;
}

}  // namespace

const FlagUse* FlagMap::use(int flag) const {
    auto it = std::lower_bound(uses.begin(), uses.end(), flag,
                               [](const FlagUse& use, int wanted) { return use.flag < wanted; });
    return it != uses.end() && it->flag == flag ? &*it : nullptr;
}

engine::Result<FlagMap> readFlagMap(const std::string& text, const std::string& file) {
    const engine::Result<nlohmann::json> data = engine::readJson(text);
    if (!data) return engine::Error{file + ": not valid JSON: " + data.error()};
    try {
        return parse(*data, file);
    } catch (const Fault& f) {
        return engine::Error{f.line};
    }
}

}  // namespace game

#include "game/frontend/hint_guide.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/json_reader.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

using nlohmann::json;

struct Fault {
    std::string line;
};

// Texts as [English, Japanese, Korean].
Localised localised(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3) throw Fault{where + ": expected [English, Japanese, Korean]"};
    Localised out;
    for (auto [i, text] : {std::pair{0, &out.english}, {1, &out.japanese}, {2, &out.korean}}) {
        if (!j[i].is_string() || j[i].get<std::string>().empty())
            throw Fault{where + ": no " + (i == 0 ? "English" : i == 1 ? "Japanese" : "Korean") + " text"};
        *text = j[i].get<std::string>();
    }
    return out;
}

// Six flags to a digit, every digit one JSON needs no escape for.
constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

bool isDigit(char c) { return c != '\0' && std::strchr(kDigits, c) != nullptr; }

}  // namespace

const std::string& Localised::in(const std::string& language) const {
    if (language == "Japanese") return japanese;
    if (language == "Korean") return korean;
    return english;
}

void hintKey(const std::vector<int>& keyFlags, const std::vector<bool>& progress, std::string& key) {
    const size_t n = keyFlags.size();
    key.resize((n + 5) / 6);
    for (size_t d = 0; d < key.size(); ++d) {
        int value = 0;
        for (size_t i = d * 6; i < d * 6 + 6; ++i) {
            const size_t f = i < n ? static_cast<size_t>(keyFlags[i]) : progress.size();
            value = value * 2 + (f < progress.size() && progress[f]);
        }
        key[d] = kDigits[value];
    }
}

const HintStep* HintTable::stepFor(const std::vector<bool>& progress) const {
    hintKey(flags, progress, key_);
    const auto it = std::lower_bound(at.begin(), at.end(), key_,
                                     [](const std::pair<std::string, int>& e, const std::string& k) { return e.first < k; });
    return it != at.end() && it->first == key_ ? &steps[it->second] : nullptr;
}

const HintStep* HintTable::stepNow(engine::Engine& run) const {
    const FlagManager* store = FlagManager::Instance(run);
    return store ? stepFor(store->flags) : nullptr;
}

engine::Result<HintTable> parseHintTable(const std::string& text, const std::string& file) {
    HintTable table;
    try {
        const engine::Result<json> read = engine::readJson(text);
        if (!read) throw Fault{file + ": not valid JSON: " + read.error()};
        const json& j = *read;
        if (!j.is_object()) throw Fault{file + ": expected an object"};
        table.fallback = localised(j.value("fallback", json()), file + ": fallback");
        const json flags = j.value("flags", json());
        if (!flags.is_array()) throw Fault{file + ": flags: expected a list of flag numbers"};
        std::vector<bool> listed(kProgressFlagCount, false);
        for (const json& f : flags) {
            // Read as unsigned first: get<int>() would take 4294967297 for flag 1.
            const int n = f.is_number_unsigned() && f.get<uint64_t>() < kProgressFlagCount ? f.get<int>() : -1;
            if (n < 0 || n >= kProgressFlagCount || listed[n])
                throw Fault{file + ": flags: " + f.dump() + " is not a progress flag listed once"};
            listed[n] = true;
            table.flags.push_back(n);
        }
        const size_t width = (table.flags.size() + 5) / 6;
        const json steps = j.value("steps", json());
        if (!steps.is_array()) throw Fault{file + ": steps: expected a list"};
        // Each step: [id, nudge, answer, the keys of the sets it is the next step for].
        for (const json& step : steps) {
            const std::string where = file + ": step " + std::to_string(table.steps.size() + 1);
            if (!step.is_array() || step.size() != 4 || !step[0].is_string() || step[0].get<std::string>().empty())
                throw Fault{where + ": expected [id, nudge, answer, keys]"};
            const std::string id = step[0].get<std::string>();
            const int index = static_cast<int>(table.steps.size());
            table.steps.push_back({id, localised(step[1], where + " (" + id + ") nudge"),
                                   localised(step[2], where + " (" + id + ") answer")});
            const std::string keys = step[3].is_string() ? step[3].get<std::string>() : "";
            if (!step[3].is_string() || width == 0 || keys.size() % width != 0 ||
                !std::all_of(keys.begin(), keys.end(), isDigit))
                throw Fault{where + " (" + id + "): expected keys of " + std::to_string(width) +
                            " digits (0-9, A-Z, a-z, -, _), run together"};
            for (size_t k = 0; k < keys.size(); k += width) table.at.emplace_back(keys.substr(k, width), index);
        }
        std::sort(table.at.begin(), table.at.end());
        for (size_t k = 1; k < table.at.size(); ++k)
            if (table.at[k].first == table.at[k - 1].first)
                throw Fault{file + ": key " + table.at[k].first + " is under two steps"};
    } catch (const Fault& f) {
        return engine::Error{f.line};
    } catch (const json::exception& e) {
        return engine::Error{file + ": " + e.what()};
    }
    return table;
}

std::string hintTableFault(const std::string& text, const std::string& file) {
    return parseHintTable(text, file).error();
}

void HintGuide::awake() {
    const std::optional<std::string> text = engine().platform().readAsset(hints);
    engine::Result<HintTable> read = text ? parseHintTable(*text, hints) : engine::Error{hints + ": no such asset"};
    read_ = read.ok();
    if (read_)
        table_ = *std::move(read);
    else
        engine().logError("HintGuide: " + read.error() + "; the hint window keeps its own text");
    if (AnswerText) AnswerText->setActive(false);
}

void HintGuide::setText(engine::GameObject* o, const std::string& text) {
    if (o) o->setText(text);
}

void HintGuide::ShowHint() {
    if (!read_) return;
    const std::string& language = engine().device().language;
    const HintStep* step = table_.stepNow(engine());
    setText(NudgeText, step ? step->nudge.in(language) : table_.fallback.in(language));
    if (AnswerText) AnswerText->setActive(false);
    if (AnswerButton) AnswerButton->setActive(step != nullptr);
}

void HintGuide::ShowAnswer() {
    if (!read_) return;
    const HintStep* step = table_.stepNow(engine());
    if (!step) return;
    setText(AnswerText, step->answer.in(engine().device().language));
    if (AnswerText) AnswerText->setActive(true);
}

}  // namespace game

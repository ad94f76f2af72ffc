#include "game/frontend/hint_guide.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

using nlohmann::json;

struct Fault {
    std::string line;
};

Localised localised(const json& j, const std::string& where) {
    if (!j.is_object()) throw Fault{where + ": expected {\"en\", \"ja\", \"ko\"}"};
    Localised out;
    for (auto [key, text] : {std::pair{"en", &out.english}, {"ja", &out.japanese}, {"ko", &out.korean}}) {
        if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
            throw Fault{where + ": no " + key + " text"};
        *text = j[key].get<std::string>();
    }
    return out;
}

Cond condition(const json& c, const std::string& where) {
    const std::string s = c.is_string() ? c.get<std::string>() : "";
    const bool isSet = s.empty() || s[0] != '!';
    const std::string number = s.substr(isSet ? 1 : 2);
    if (s.size() < 2 || s[isSet ? 0 : 1] != 'F' || number.empty() ||
        number.find_first_not_of("0123456789") != std::string::npos || std::stoi(number) >= kProgressFlagCount)
        throw Fault{where + ": condition " + c.dump() + " is not Fn or !Fn"};
    return {std::stoi(number), isSet};
}

}  // namespace

const std::string& Localised::in(const std::string& language) const {
    if (language == "Japanese") return japanese;
    if (language == "Korean") return korean;
    return english;
}

const HintStep* HintTable::stepNow() const {
    for (const Row& row : rows) {
        bool all = true;
        for (const Cond& c : row.when) all = all && flag(c.flag) == c.isSet;
        if (all) return &steps[row.step];
    }
    return nullptr;
}

HintTable parseHintTable(const std::string& text, const std::string& file, std::string* error) {
    HintTable table;
    try {
        const json j = json::parse(text, nullptr, true, false);
        table.fallback = localised(j.value("fallback", json()), file + ": fallback");
        std::map<std::string, int> ids;
        for (const auto& [id, step] : j.at("steps").items()) {
            ids[id] = static_cast<int>(table.steps.size());
            table.steps.push_back({id, localised(step.value("nudge", json()), file + ": step " + id + " nudge"),
                                   localised(step.value("answer", json()), file + ": step " + id + " answer")});
        }
        int n = 0;
        for (const json& r : j.at("rows")) {
            const std::string where = file + ": row " + std::to_string(++n);
            HintTable::Row row;
            for (const json& c : r.value("if", json::array())) row.when.push_back(condition(c, where));
            const auto id = ids.find(r.value("step", ""));
            if (id == ids.end()) throw Fault{where + ": names no step of the table"};
            row.step = id->second;
            table.rows.push_back(std::move(row));
        }
    } catch (const Fault& f) {
        *error = f.line;
        return {};
    } catch (const json::exception& e) {
        *error = file + ": " + e.what();
        return {};
    }
    return table;
}

void HintGuide::awake() {
    const std::optional<std::string> text = engine().platform().readAsset(hints);
    std::string error;
    if (text)
        table_ = parseHintTable(*text, hints, &error);
    else
        error = hints + ": no such asset";
    read_ = error.empty();
    if (!read_) engine().logError("HintGuide: " + error + "; the hint window keeps its own text");
    if (AnswerText) AnswerText->setActive(false);
}

void HintGuide::setText(engine::GameObject* o, const std::string& text) {
    if (o && o->text) o->text->text = text;
}

void HintGuide::ShowHint() {
    if (!read_) return;
    const std::string& language = engine().device().language;
    const HintStep* step = table_.stepNow();
    setText(NudgeText, step ? step->nudge.in(language) : table_.fallback.in(language));
    if (AnswerText) AnswerText->setActive(false);
    if (AnswerButton) AnswerButton->setActive(step != nullptr);
}

void HintGuide::ShowAnswer() {
    if (!read_) return;
    const HintStep* step = table_.stepNow();
    if (!step) return;
    setText(AnswerText, step->answer.in(engine().device().language));
    if (AnswerText) AnswerText->setActive(true);
}

}  // namespace game

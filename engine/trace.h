#pragma once
// What happened since someone last looked: sounds, links, scene loads, log
// lines and the like, by channel. The scripted player reads and empties it;
// a normal run leaves it switched off, so nothing accumulates.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    bool enabled = false;
    void record(const std::string& channel, nlohmann::json value) {
        if (enabled) channels_[channel].push_back(std::move(value));
    }
    // The channel's entries in order, emptying it.
    nlohmann::json take(const std::string& channel) {
        auto it = channels_.find(channel);
        if (it == channels_.end()) return nlohmann::json::array();
        nlohmann::json out = std::move(it->second);
        channels_.erase(it);
        return out;
    }
    const nlohmann::json* peek(const std::string& channel) const {
        auto it = channels_.find(channel);
        return it == channels_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, nlohmann::json> channels_;
};

}  // namespace engine

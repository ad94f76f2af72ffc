#include "platform/web/web_preferences.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

namespace {

// All three answer as if storage were absent when the page may not use it
// (private modes throw on access), so the store falls back to memory.
EM_JS(int, web_storage_available, (), {
    try { return typeof localStorage !== 'undefined' && localStorage !== null ? 1 : 0; } catch (e) { return 0; }
});

// Returns a malloc'd copy of the entry, or null when there is none.
EM_JS(char*, web_storage_read, (const char* key), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        const size = lengthBytesUTF8(value) + 1;
        const out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) { return 0; }
});

EM_JS(int, web_storage_write, (const char* key, const char* value), {
    try { localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
});

class WebPreferences final : public engine::Preferences {
public:
    WebPreferences(std::string storageKey, engine::PrefsLog log)
        : key_(std::move(storageKey)), log_(std::move(log)), durable_(web_storage_available() != 0) {
        if (durable_) load();
    }

    int getInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    bool hasKey(const std::string& key) const override { return values_.contains(key); }
    void setInt(const std::string& key, int value) override {
        auto [it, added] = values_.try_emplace(key, value);
        if (!added && it->second == value) return;
        it->second = value;
        dirty_ = true;
    }

    // One setItem of the whole store: the browser writes a value whole, so a save never lands in part.
    void commit() override {
        if (!dirty_ || !durable_) return;
        dirty_ = false;
        const std::string text = nlohmann::json(values_).dump();
        if (!web_storage_write(key_.c_str(), text.c_str()))
            log_("preferences: could not write localStorage entry '" + key_ + "' (storage full or refused)");
    }

private:
    void load() {
        char* raw = web_storage_read(key_.c_str());
        if (!raw) return;
        std::string text(raw);
        std::free(raw);
        try {
            // Not an object of numbers throws type_error, which lands below as unreadable.
            values_ = nlohmann::json::parse(text).get<std::map<std::string, int>>();
        } catch (const nlohmann::json::exception& e) {
            values_.clear();
            web_storage_write((key_ + ".unreadable").c_str(), text.c_str());
            log_("preferences: localStorage entry '" + key_ + "' is unreadable (" + e.what() +
                 "); kept aside as '" + key_ + ".unreadable', starting empty");
        }
    }

    std::string key_;
    engine::PrefsLog log_;
    bool durable_;
    bool dirty_ = false;
    std::map<std::string, int> values_;
};

}  // namespace

namespace platform {

std::unique_ptr<engine::Preferences> makeWebPreferences(const std::string& storageKey, const engine::PrefsLog& log) {
    return std::make_unique<WebPreferences>(storageKey, log);
}

}  // namespace platform

#include <unordered_map>

#include "engine/preferences.h"

namespace engine {
namespace {

class MemoryPreferences final : public Preferences {
public:
    explicit MemoryPreferences(std::unordered_map<std::string, int> values) : values_(std::move(values)) {}

    int getInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }

    bool hasKey(const std::string& key) const override { return values_.contains(key); }

    void setInt(const std::string& key, int value) override { values_[key] = value; }

    // Memory is all there is, so there is nothing further to make durable.
    void commit() override {}

private:
    std::unordered_map<std::string, int> values_;
};

}  // namespace

std::unique_ptr<Preferences> makeMemoryPreferences(std::unordered_map<std::string, int> values) {
    return std::make_unique<MemoryPreferences>(std::move(values));
}

}  // namespace engine

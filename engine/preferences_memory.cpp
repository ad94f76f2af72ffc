#include <unordered_map>

#include "engine/preferences.h"

namespace engine {
namespace {

class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences(std::unordered_map<std::string, int> values, SaveOutcome why, bool setAside)
        : values_(std::move(values)), why_(why), setAside_(setAside) {}

    int getInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }

    bool hasKey(const std::string& key) const override { return values_.contains(key); }

    void setInt(const std::string& key, int value) override {
        values_[key] = value;
        written_ = true;
    }

    // Memory is all there is: for a store that stands in for an unwritable file,
    // nothing written reaches the disk, and every save says so.
    SaveOutcome commit() override { return outcome(); }
    SaveOutcome outcome() const override { return written_ ? why_ : SaveOutcome::Landed; }
    bool setAsideAtOpen() const override { return setAside_; }

private:
    std::unordered_map<std::string, int> values_;
    SaveOutcome why_;
    bool setAside_;
    bool written_ = false;
};

}  // namespace

const char* describe(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::Landed: return "landed";
        case SaveOutcome::StorageFull: return "storage full";
        case SaveOutcome::ReadOnly: return "read-only";
        case SaveOutcome::OpenElsewhere: return "open elsewhere";
        case SaveOutcome::Failed: return "failed";
    }
    return "failed";
}

std::unique_ptr<Preferences> makeMemoryPreferences(std::unordered_map<std::string, int> values) {
    return std::make_unique<MemoryPreferences>(std::move(values), SaveOutcome::Landed, false);
}

std::unique_ptr<Preferences> makeUnsavedPreferences(std::unordered_map<std::string, int> values, SaveOutcome why,
                                                    bool setAside) {
    return std::make_unique<MemoryPreferences>(std::move(values), why, setAside);
}

}  // namespace engine

#pragma once
// The browser's preferences store: every key in one localStorage value, so the
// frame's writes land whole or not at all. Where there is no localStorage (a
// module run under Node) it keeps them in memory, as the headless player does.
#include <memory>
#include <string>

#include "engine/preferences.h"

namespace platform {

// storageKey: the localStorage entry holding the whole store. An entry that
// cannot be read is logged, kept aside under storageKey + ".unreadable", and
// the store starts empty.
std::unique_ptr<engine::Preferences> makeWebPreferences(const std::string& storageKey, const engine::PrefsLog& log);

}  // namespace platform

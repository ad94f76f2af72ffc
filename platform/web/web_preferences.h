#pragma once
// The browser's preferences store: the progress in one localStorage value and
// the consent answers in another, so that a frame's writes land whole or not
// at all and neither entry can take the other down. A write lands once it reads
// back equal. One tab at a time has the store (js/store_lock.js). Where there
// is no localStorage (a module run under Node) it keeps them in memory.
#include <memory>
#include <string>

#include "engine/preferences.h"

namespace platform {

// storageKey: the localStorage entry holding the progress; the consent answers
// ("gd" keys) are under storageKey + ".consent". A value that is not an int
// reads as missing, with one log line; an entry that cannot be read at all is
// logged, kept aside under its name + ".unreadable", and starts empty.
std::unique_ptr<engine::Preferences> makeWebPreferences(const std::string& storageKey, const engine::PrefsLog& log);

}  // namespace platform

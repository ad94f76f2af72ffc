#pragma once
// Buttons that open one of the maker's pages. The addresses are settings under
// "links" (assets/config/settings.json), the only place a link comes from; a
// missing one has been logged and opens nothing, and the engine opens only a
// web address.
#include <functional>
#include <span>

#include "engine/engine.h"
#include "engine/type_registry.h"

namespace game {

struct LinkButton {
    const char* handler;     // the public handler's name
    const char* settingKey;  // the address under links/
};

void openLink(engine::Engine& run, const char* settingKey);

template <class T>
void registerLinks(engine::TypeBuilder<T>& type, std::span<const LinkButton> links) {
    for (const LinkButton& link : links)
        type.handler(link.handler, std::function<void(T&)>([key = link.settingKey](T& c) { openLink(c.engine(), key); }));
}

}  // namespace game

/*
 * Reads the device's language, model and platform from SDL and Linux system files, and keeps a
 * network answer fresh in the background. NetworkWatch checks the routing tables once in its
 * constructor and then on its thread; callers read only the atomic result, while the mutex guards
 * the stop flag.
 */
#include "platform/sdl/device_queries.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr auto kNetworkCheckEvery = std::chrono::seconds(3);

std::string trimmed(std::string s) {
    // A string of blanks empties here; the next search then finds npos, and npos + 1 wraps to 0,
    // so that erase stays in range.
    s.erase(0, s.find_first_not_of(" \t\r\n"));
    s.erase(s.find_last_not_of(" \t\r\n") + 1);
    return s;
}

// A default route (IPv4 destination 0, or IPv6 ::/0) means the way out exists.
bool hasDefaultRoute() {
#ifdef __linux__
    std::ifstream v4("/proc/net/route");
    if (!v4) return true;  // no way to tell: assume online rather than nag
    std::string line;
    std::getline(v4, line);  // header
    while (std::getline(v4, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        // The destination is the second column, in hex: "eth0 00000000" counts as a way out, while
        // a loopback route does not.
        if (fields >> iface >> destination && destination == "00000000" && iface != "lo") return true;
    }
    std::ifstream v6("/proc/net/ipv6_route");
    while (std::getline(v6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, field, iface;
        fields >> destination >> prefix;
        while (fields >> field) iface = field;  // the interface is the last column
        if (destination == std::string(32, '0') && prefix == "00" && !iface.empty() && iface != "lo") return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

std::string languageOfLocale(const char* code) {
    if (code && std::strcmp(code, "ja") == 0) return "Japanese";
    if (code && std::strcmp(code, "ko") == 0) return "Korean";
    return "English";
}

std::string deviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = languageOfLocale(locales && locales[0].language ? locales[0].language : nullptr);
    SDL_free(locales);
    return language;
}

std::string deviceModel() {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (product && std::getline(product, name) && !trimmed(name).empty()) return trimmed(name);
    return SDL_GetPlatform();
}

std::string devicePlatform() { return std::strcmp(SDL_GetPlatform(), "Android") == 0 ? "android" : "desktop"; }

// The first check runs before the thread starts, so reachable() has a real answer as soon as
// construction ends.
NetworkWatch::NetworkWatch() : reachable_(hasDefaultRoute()) {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        // wait_for returns the predicate's value: false after three quiet seconds, which runs
        // another check, and true once stopping_ is set, which ends the thread.
        while (!wake_.wait_for(lock, kNetworkCheckEvery, [this] { return stopping_; })) {
            // The files are read without the lock, so the destructor can set stopping_ meanwhile.
            lock.unlock();
            reachable_.store(hasDefaultRoute(), std::memory_order_relaxed);
            lock.lock();
        }
    });
}

NetworkWatch::~NetworkWatch() {
    {
        // Set under the mutex so the change cannot fall between the thread's predicate test and
        // its sleep, which would lose the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

}  // namespace platform

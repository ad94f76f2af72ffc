#pragma once
// What the device says about itself: language, model, kind of platform, and
// whether the internet can be reached.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// "Japanese" for ja, "Korean" for ko, else "English" (the game knows these three).
std::string languageOfLocale(const char* languageCode);
std::string deviceLanguage();
std::string deviceModel();
std::string devicePlatform();

// Watches for a route to the internet on a thread of its own, so asking never
// holds up a frame. The answer is at most a few seconds old.
class NetworkWatch {
public:
    NetworkWatch();
    ~NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    bool reachable() const { return reachable_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> reachable_{true};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform

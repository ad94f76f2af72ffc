#pragma once
// The one interface between the engine and the machine it runs on, the only
// door to it: asset bytes by name, device state, input, drawing, audio,
// links, the advertising SDK. Game and engine open no file themselves.
// platform/headless, platform/sdl and platform/web each implement it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ad_sdk.h"
#include "engine/audio_source.h"
#include "engine/math.h"

namespace engine {

class Engine;

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vec2 point;  // logical canvas points
};

// What one poll of the platform collected since the last one.
struct InputBatch {
    std::vector<PointerEvent> pointers;
    bool backKey = false;      // the Android back key (Escape on a desktop)
    bool paused = false;       // the app went to the background
    bool resumed = false;      // the app came back
    bool quitRequested = false;
    void clear() { *this = InputBatch{}; }
};

struct DeviceInfo {
    std::string language = "English";
    std::string model = "Desktop";
    bool reachable = true;
    std::string platform = "desktop";  // "android", "desktop", "web"
};

// A picture the game may show soon, and the size it would be shown at.
struct PictureRequest {
    std::string_view picture;  // asset name, as in Image::picture; valid for the call
    Vec2 size;            // canvas points
};

class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void playOneShot(const std::string& clip, float volume) = 0;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void setVolume(const AudioSource& source) = 0;
    // The source is going away; forget anything kept for it.
    virtual void release(const AudioSource& source) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void pollInput(InputBatch& into) = 0;
    // Draws the frame's draw list, engine.drawList(), made just before. Headless: nothing.
    virtual void present(const Engine& engine) = 0;
    virtual AudioOut& audio() = 0;
    // The bytes of asset name ("scenes/room1.json", "config/settings.json"),
    // relative to the asset root; nullopt when there is none or the name would
    // leave the root. Pictures and sounds the platform reads itself.
    virtual std::optional<std::string> readAsset(const std::string& name) = 0;
    // The names of the assets directly in folder ("scenes"), sorted.
    virtual std::vector<std::string> listAssets(const std::string& folder) = 0;
    // Whether picture name (as in Image::picture) can be shown here.
    virtual bool hasPicture(const std::string& name) const = 0;
    // The device as it stands; the engine reads it at the top of every frame.
    virtual const DeviceInfo& deviceInfo() = 0;
    // The device a script sets: always on the headless platform, and on a
    // window a script drives. Null where the device is the machine's own.
    virtual DeviceInfo* scriptedDevice() { return nullptr; }
    virtual AdSdk& ads() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void logLine(const std::string& line) = 0;
    // Screen size in pixels.
    virtual Vec2 screenSize() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // Pictures one tap away: a drawing platform decodes them ahead, away from the frame.
    virtual void preparePictures(const std::vector<PictureRequest>& /*pictures*/) {}
    // Writes the last presented frame as PNG; false when this platform does not draw.
    virtual bool screenshot(const std::string& /*path*/) { return false; }
};

}  // namespace engine

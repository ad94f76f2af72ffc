#pragma once
// Every scene name passed to the fade service.
namespace game {

inline constexpr const char* kConsentScene = "gdpr";
inline constexpr const char* kTitleScene = "title";
inline constexpr const char* kRoomScene = "room1";
inline constexpr const char* kEndingScene = "ending1";

}  // namespace game

#pragma once
// Every scene name passed to the fade service but the room's: the title starts
// the room the run plays (playedRoom(), flag_stores.h), and a room's exit row
// names the scene it leads to.
namespace game {

inline constexpr const char* kConsentScene = "gdpr";
inline constexpr const char* kTitleScene = "title";
inline constexpr const char* kEndingScene = "ending1";

}  // namespace game

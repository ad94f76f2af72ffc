#pragma once
// The no-network notice and progress flag F0 follow the device's reachability.
// The title, the room's menu and the ending run this every frame.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

constexpr int kNoNetworkFlag = 0;

void checkNetwork(engine::Engine& engine, engine::GameObject* notice);

}  // namespace game

#include <array>

#include "game/frontend/external_links.h"
#include "game/puzzles/ending_quit_dialog.h"
#include "game/puzzles/ending_scene.h"
#include "game/subsystems.h"

namespace game {
namespace {

constexpr std::array<LinkButton, 3> kEndingLinks{{
    {"OnFollow", "twitterPage"},
    {"OnReview", "gameStorePage"},
    {"GamesApp", "developerStorePage"},
}};

}  // namespace

void registerEndingTypes(engine::TypeRegistry& types) {
    auto end = types.add<MoveEnd>("MoveEnd");
    end.field("Cover1", &MoveEnd::Cover1)
        .field("NetworkWindow", &MoveEnd::NetworkWindow)
        .handler("OnTitle", &MoveEnd::OnTitle);
    registerLinks(end, kEndingLinks);
    types.add<EndSystem>("EndSystem");
    types.add<Daiarogu>("Daiarogu")
        .field("End1", &Daiarogu::End1)
        .handler("PushYes", &Daiarogu::PushYes)
        .handler("PushNo", &Daiarogu::PushNo);
}

}  // namespace game

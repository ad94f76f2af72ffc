#include "game/room/moves.h"

#include "game/room/view_strip.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"

namespace game {
namespace {

// Entry flags F74, F75, F76 and the view each combination resumes at; any
// other combination leaves the strip where the scene put it.
struct EntryRule {
    bool f74, f75, f76;
    int view;
};
constexpr EntryRule kEntryRules[] = {
    {true, true, true, 160},
    {true, true, false, 129},
    {true, false, false, 87},
    {false, false, false, 1},
};

}  // namespace

void Moves::start() {
    for (const EntryRule& r : kEntryRules) {
        if (flag(74) == r.f74 && flag(75) == r.f75 && flag(76) == r.f76) {
            STAGE(r.view);
            return;
        }
    }
}

void Moves::STAGE(int view) { showView(PanelRooms, view); }

void Moves::Save() { saveProgress(); }

}  // namespace game

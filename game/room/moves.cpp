#include "game/room/moves.h"

#include "game/inventory/closeup_strip.h"
#include "game/room/movement_rules.h"
#include "game/room/view_strip.h"
#include "game/state/saved_flags.h"

namespace game {

void Moves::start() { runMoment(startViewRules(), "start", *this); }

void Moves::STAGE(int view) { showView(PanelRooms, view); }

void Moves::ITEM(int closeup) { showCloseup(PanelItems, closeup); }

void Moves::Save() { saveProgress(); }

}  // namespace game

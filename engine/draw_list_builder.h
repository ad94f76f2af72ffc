#pragma once
// The draw rules: how each user-interface element looks, turned into the
// frame's draw list in one walk of the scene's records (draw_records.h).
// Order is draw order: roots by layer, then depth first, parent before
// children, later siblings on top; an open drop-down's list above the scene;
// the GUI pass's commands above all.
// Only what reaches the canvas is listed, so only that takes touches.
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/draw_records.h"
#include "engine/object.h"

namespace engine {

// Refills out (its storage reused) for a screen of pixels, from current records.
void buildDrawList(DrawList& out, DrawRecords& records, const std::vector<GuiCommand>& gui, Vec2 pixels);
// The same list made from the object tree itself, object by object: what the
// records must always agree with.
void buildDrawListFromTree(DrawList& out, const std::vector<std::unique_ptr<GameObject>>& roots,
                           const std::vector<GuiCommand>& gui, Vec2 pixels);
// Equal digests, equal GUI passes.
uint64_t guiDigest(const std::vector<GuiCommand>& gui);

// Whether o takes touches at its rect: controls unless their picture is
// hidden, and pictures that block touches (covers).
bool takesTouches(const GameObject& o);

}  // namespace engine

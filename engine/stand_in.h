#pragma once
// What a platform shows for a picture it does not have (a name without a
// file, a scene drawn before its art): a patch in a steady colour of the name,
// so one missing picture always looks the same, in the window and in a page.
#include "engine/draw_list.h"

namespace engine {

// The stand-in's colour for the picture item d: an icon's and a white
// picture's from its name (shaded as the item is pressed), a tinted picture's
// its tint; the item's own alpha.
Color standInColour(const DrawItem& d);

}  // namespace engine

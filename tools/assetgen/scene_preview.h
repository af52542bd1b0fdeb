// Review frames: the generated pictures put together the way the game draws them (backdrop, star
// streaks, ship, shots, enemies, bullets, explosions, score panel), to judge them in context.
#pragma once
#include <string>
#include <vector>

#include "contact_sheet.h"

namespace assetgen {

// Writes a PNG of four 800 x 600 frames, one for each backdrop.
void WriteScenePreview(const std::string& path, const std::vector<SheetItem>& pictures);

}  // namespace assetgen

#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "resources/GameCatalog.h"

namespace trevolo::art {

// Paints image `index` of a sheet in nominal pixels; false when the sheet has no art.
bool paintSheetImage(cairo_t* cr, const SheetInfo& sheet, int index);

// Under outDir: every image of the catalog as Png/NAME/<i>.png at its render density, and
// every clip as Sounds/<name>.wav; generateAssets also the icons. Each returns what went wrong;
// empty on success.
std::vector<std::string> generateImages(const std::string& outDir);
std::vector<std::string> generateSounds(const std::string& outDir);
// The app's icon at every size of kIconSizes, as Icons/trevolo-<size>.png.
std::vector<std::string> generateIcons(const std::string& outDir);
std::vector<std::string> generateAssets(const std::string& outDir);

}  // namespace trevolo::art

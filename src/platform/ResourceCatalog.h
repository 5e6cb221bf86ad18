#pragma once
// What an app ships: its image sheets, each with its count and nominal size, and its sound
// clips. The app hands its catalog to the backends, which load exactly these from the
// assets folder: "<sheet path>/<index>.png" and "Sounds/<clip>.wav".
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"

namespace trevolo {

struct SheetInfo {
    std::string path;  // resource path, e.g. "Png/cards"
    int count;
    int width;  // nominal pixels
    int height;
    int renderScale;  // pixel density of the generated files relative to nominal
};

struct ResourceCatalog {
    std::vector<SheetInfo> sheets;
    std::vector<std::string> clips;

    // Null when no sheet has the path.
    const SheetInfo* findSheet(std::string_view path) const;
    // The sheet's position in `sheets`; -1 when none has the path.
    int sheetIndex(std::string_view path) const;
};

// Every image of a sheet, in sheet order, each covering its whole nominal size.
ImageSheet sheetImages(const SheetInfo& sheet);

// File of image `index` of a sheet, relative to the assets folder.
std::string imageFile(const SheetInfo& sheet, int index);
std::string soundFile(std::string_view clip);

}  // namespace trevolo

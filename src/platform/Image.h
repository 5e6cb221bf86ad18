#pragma once
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace trevolo {

// One image of a sheet: which texture file it lives in and the rectangle it covers, in
// nominal pixels (100 per scene unit). Backends may hold the texture at a higher density.
struct Image {
    std::string texture;  // resource path of the sheet, e.g. "Png/cards"
    int index = 0;        // position in the sheet
    PixelRect rect;       // nominal pixels, from the texture's lower-left corner
    bool valid() const { return !texture.empty(); }
    float width() const { return rect.w; }
    float height() const { return rect.h; }
};

using ImageSheet = std::vector<Image>;

inline constexpr float kPixelsPerUnit = 100.0f;

}  // namespace trevolo

#pragma once
#include <algorithm>

#include "platform/Screen.h"

namespace trevolo {

// The table's half-extents in scene units: the felt, 1920 x 1080 nominal pixels.
inline constexpr float kTableHalfWidth = 9.6f;
inline constexpr float kTableHalfHeight = 5.4f;
inline constexpr Vec2 kTableHalfExtents{kTableHalfWidth, kTableHalfHeight};

// Everything the game scene shows, hands at their seats whole (the west hand reaches x
// -10.74, the north hand y 6.34), with a small margin: kept in view on narrower screens.
inline constexpr Vec2 kGameHalfExtents{10.85f, 6.45f};

// A card's half size in scene units, upright: every card is drawn 1.52 x 2.08.
inline constexpr float kCardHalfWidth = 0.76f;
inline constexpr float kCardHalfHeight = 1.04f;

// A scene's view before the camera fit: the whole table visible at this aspect.
inline float initialViewSize(float aspect) {
    return viewSizeShowing(kTableHalfExtents, aspect);
}

// The uniform scale at which a table-sized picture (the felt) covers the camera's whole
// view, cropped on one side rather than stretched, where the view reaches past the table:
// above and below it on a screen narrower than 16:9, beside it on a wider phone; 1 on a
// 16:9 screen.
inline bool viewPastTable(const Camera& camera) {
    // A hair's rounding is no room past the table.
    const Vec2 half = camera.halfView();
    return half.y > kTableHalfHeight + 1e-4f || half.x > kTableHalfWidth + 1e-4f;
}
inline float tableCoverScale(const Camera& camera) {
    if (!viewPastTable(camera))
        return 1.0f;
    const Vec2 half = camera.halfView();
    return std::max({1.0f, half.x / kTableHalfWidth, half.y / kTableHalfHeight});
}

}  // namespace trevolo

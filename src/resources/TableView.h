#pragma once
#include "platform/Screen.h"

namespace trevolo {

// The table's half-extents in scene units: the felt, 1920 x 1080 nominal pixels.
inline constexpr float kTableHalfWidth = 9.6f;
inline constexpr float kTableHalfHeight = 5.4f;
inline constexpr Vec2 kTableHalfExtents{kTableHalfWidth, kTableHalfHeight};

// A scene's view before the camera fit: the whole table visible at this aspect.
inline float initialViewSize(float aspect) {
    return viewSizeShowing(kTableHalfExtents, aspect);
}

}  // namespace trevolo

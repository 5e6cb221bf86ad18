#pragma once

namespace trevolo {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// A rectangle in pixels; for images cut from a texture, measured from its lower-left corner.
struct PixelRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Blends two angles (degrees) the short way round; t is clamped to [0, 1].
float slerpAngle(float from, float to, float t);

}  // namespace trevolo

#pragma once
#include "platform/Geometry.h"

namespace trevolo {

// The drawable size in pixels: the "current screen resolution" and the screen size alike.
struct Screen {
    int width = 1920;
    int height = 1080;
    // Device pixels per CSS pixel on a phone's page; 1 in a window.
    float density = 1;
};

// Half the visible height that keeps a world rectangle of these half-extents, centred on
// the camera, whole in view at this aspect.
inline float viewSizeShowing(Vec2 halfExtents, float aspect) {
    const float fitHeight = halfExtents.y;
    const float fitWidth = halfExtents.x / aspect;
    return fitWidth > fitHeight ? fitWidth : fitHeight;
}

// The widest screen shape a scene is laid out for; a narrower one has room to spare.
inline constexpr float kWideAspect = 16.0f / 9.0f;

// An orthographic camera centred on the world's origin: viewSize is half the visible height.
struct Camera {
    float viewSize = 5.4f;
    float aspect = kWideAspect;
    // The rectangle a scene keeps whole in view whenever the screen changes shape; zero:
    // none, the view size stays as it is set.
    Vec2 framed = {};
    // On a screen narrower than kWideAspect, the rectangle kept whole in view instead (the
    // objects reaching past the edges of a wide screen); zero: framed again.
    Vec2 framedNarrow = {};

    void frame(Vec2 halfExtents, Vec2 narrowHalfExtents = {}) {
        framed = halfExtents;
        framedNarrow = narrowHalfExtents;
        refit();
    }
    Vec2 framedNow() const {
        const bool narrow = aspect < kWideAspect && framedNarrow.x > 0 && framedNarrow.y > 0;
        return narrow ? framedNarrow : framed;
    }
    void refit() {
        const Vec2 keep = framedNow();
        if (keep.x > 0 && keep.y > 0)
            viewSize = viewSizeShowing(keep, aspect);
    }
    // Half the visible width and height.
    Vec2 halfView() const { return {viewSize * aspect, viewSize}; }
};

}  // namespace trevolo

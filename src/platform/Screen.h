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

// An orthographic camera centred on the world's origin: viewSize is half the visible height.
struct Camera {
    float viewSize = 5.4f;
    float aspect = 16.0f / 9.0f;
    // The rectangle a scene keeps whole in view whenever the screen changes shape; zero:
    // none, the view size stays as it is set.
    Vec2 framed = {};

    void frame(Vec2 halfExtents) {
        framed = halfExtents;
        refit();
    }
    void refit() {
        if (framed.x > 0 && framed.y > 0)
            viewSize = viewSizeShowing(framed, aspect);
    }
};

}  // namespace trevolo

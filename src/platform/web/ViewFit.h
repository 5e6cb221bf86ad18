#pragma once
#include "platform/Geometry.h"
#include "platform/Screen.h"

namespace trevolo {

// The engine keeps the screen size it started with; the canvas may change later (a turned
// phone, a resized window). The picture is scaled to fit, centred, and taps are mapped back.
struct ViewFit {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static ViewFit between(Screen layout, int canvasWidth, int canvasHeight) {
        ViewFit fit;
        const float sx = float(canvasWidth) / float(layout.width);
        const float sy = float(canvasHeight) / float(layout.height);
        fit.scale = sx < sy ? sx : sy;
        fit.offsetX = (float(canvasWidth) - fit.scale * float(layout.width)) / 2;
        fit.offsetY = (float(canvasHeight) - fit.scale * float(layout.height)) / 2;
        return fit;
    }
    Vec2 toScreen(Vec2 canvas) const {
        return {(canvas.x - offsetX) / scale, (canvas.y - offsetY) / scale};
    }
    Vec2 toCanvas(Vec2 screen) const {
        return {offsetX + screen.x * scale, offsetY + screen.y * scale};
    }
};

}  // namespace trevolo

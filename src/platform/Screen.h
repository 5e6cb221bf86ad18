#pragma once

namespace trevolo {

// The drawable size in pixels: the "current screen resolution" and the screen size alike.
struct Screen {
    int width = 1920;
    int height = 1080;
    // Device pixels per CSS pixel on a phone's page; 1 in a window.
    float density = 1;
};

// An orthographic camera centred on the table: viewSize is half the visible height.
struct Camera {
    float viewSize = 5.4f;
    float aspect = 16.0f / 9.0f;
};

// Table half-extents in scene units; the initial view keeps all of it visible.
inline constexpr float kTableHalfWidth = 9.6f;
inline constexpr float kTableHalfHeight = 5.4f;

inline float initialViewSize(float aspect) {
    const float fitHeight = kTableHalfHeight;
    const float fitWidth = kTableHalfWidth / aspect;
    return fitWidth > fitHeight ? fitWidth : fitHeight;
}

}  // namespace trevolo

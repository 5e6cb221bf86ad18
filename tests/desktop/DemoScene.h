#pragma once
// A still table laid out by hand: every kind of image and label the game shows, at
// known places, so the desktop backend can be looked at and probed pixel by pixel.
#include "platform/Engine.h"

namespace trevolo::demo {

inline constexpr const char* kTableScene = "DemoTable";
inline constexpr const char* kPanelScene = "DemoPanel";  // prefs "panel" picks the image

// Probe points, in scene units.
inline constexpr Vec2 kFelt{0.0f, 1.2f};
inline constexpr Vec2 kBlankFaceCentre{-5.1f, -4.1f};  // the middle of a two: bare paper
inline constexpr Vec2 kBlueBack{-1.55f, 4.85f};        // off the medallion
inline constexpr Vec2 kRedBack{1.55f, 4.85f};
inline constexpr Vec2 kTurnedBack{-2.2f, 0.2f};   // a blue back a quarter turn round
inline constexpr Vec2 kFaceOverBack{3.2f, 1.0f};  // a face drawn over a back
inline constexpr Vec2 kStock{6.1f, 0.9f};
inline constexpr Vec2 kLeftLabel{-3.5f, -1.3f};  // "88888", left-aligned
inline constexpr float kLabelSize = 0.3f;

void registerDemoScenes(Engine& engine);

}  // namespace trevolo::demo

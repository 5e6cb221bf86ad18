#pragma once
#include "platform/Engine.h"

namespace trevolo {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kGameScene = "Game";

// Each builder creates a scene's objects and wires them as the game expects.
void buildMenuScene(Engine& engine, Node& root);
void buildGameScene(Engine& engine, Node& root);

// Registers both scenes with the engine.
void registerScenes(Engine& engine);

}  // namespace trevolo

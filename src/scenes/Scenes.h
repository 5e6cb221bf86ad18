#pragma once
#include "names/SceneNames.h"
#include "platform/Engine.h"

namespace trevolo {

struct SceneOptions {
    // The buttons that help a human player (rules, hint, statistics, fast deal). Self-play
    // leaves them out: nobody reads them, and its random taps must meet the game alone.
    bool aidButtons = true;
    // The deal in progress is kept for the next run. Self-play keeps nothing.
    bool keepDeal = true;
};

// Each builder creates a scene's objects and wires them as the game expects.
void buildMenuScene(Engine& engine, Node& root, const SceneOptions& options = {});
void buildGameScene(Engine& engine, Node& root, const SceneOptions& options = {});

// Registers both scenes with the engine.
void registerScenes(Engine& engine, const SceneOptions& options = {});

}  // namespace trevolo

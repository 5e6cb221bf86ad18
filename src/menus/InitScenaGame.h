#pragma once
#include "platform/Node.h"
#include "platform/Screen.h"

namespace trevolo {

// Fits the game camera's view size to the screen once, when the game scene starts.
class InitScenaGame : public Behaviour {
  public:
    // Reference screen, portrait; the scene may set other values.
    float screenHeight = 1920.0f;
    float screenWidth = 1080.0f;
    float targetAspect = 0.5625f;
    float cameraSize = 0;  // the view size found at start
    Camera* mainCamera = nullptr;

    void start() override;
    // The fitted view size for a camera of size s and aspect a on a W x H screen.
    float fittedSize(float s, float a, float screenW, float screenH) const;
};

}  // namespace trevolo

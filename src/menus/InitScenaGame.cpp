#include "menus/InitScenaGame.h"

namespace trevolo {

void InitScenaGame::start() {
    mainCamera = &engine().camera();
    cameraSize = mainCamera->viewSize;
    const Screen& screen = engine().screen();
    mainCamera->viewSize =
        fittedSize(cameraSize, mainCamera->aspect, float(screen.width), float(screen.height));
}

float InitScenaGame::fittedSize(float s, float a, float screenW, float screenH) const {
    // The order of operations is part of the result: it fixes the rounding.
    float size = s / screenHeight * screenWidth;
    size /= targetAspect / a;
    size /= screenW;
    size *= screenH;
    return size;
}

}  // namespace trevolo

#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/web/ViewFit.h"

namespace trevolo {

// Draws the engine's drawables on the page's 2D canvas, back to front. The page's script
// holds the decoded sheet images; this side only works out where each one goes.
class WebCanvas {
  public:
    void draw(Engine& engine, const ViewFit& fit, int canvasWidth, int canvasHeight);
    // The id of the sheet an image comes from, as the page numbers them; -1 for none.
    static int sheetOf(const std::string& texture);
};

}  // namespace trevolo

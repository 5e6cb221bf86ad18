#pragma once
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/ResourceCatalog.h"
#include "platform/web/ViewFit.h"

namespace trevolo {

// Hands the engine's drawables to the page's 2D canvas, back to front, each drawn frame. The
// page's script holds the decoded sheet images and repaints only what changed; this side
// only works out where each one goes.
class WebCanvas {
  public:
    // The page numbers the sheets in the catalog's order.
    explicit WebCanvas(ResourceCatalog catalog) : catalog_(std::move(catalog)) {}
    void draw(Engine& engine, const ViewFit& fit, int canvasWidth, int canvasHeight);
    // The id of the sheet an image comes from, as the page numbers them; -1 for none.
    int sheetOf(const std::string& texture) const { return catalog_.sheetIndex(texture); }

  private:
    ResourceCatalog catalog_;
};

}  // namespace trevolo

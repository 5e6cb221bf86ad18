#include "resources/Resources.h"

#include <stdexcept>
#include <string>

#include "resources/GameCatalog.h"

namespace trevolo {

ImageSheet Resources::loadSheet(std::string_view path) {
    const SheetInfo* info = gameCatalog().findSheet(path);
    if (!info)
        throw std::runtime_error("no image sheet at " + std::string(path));
    return sheetImages(*info);
}

Image Resources::loadTexture(std::string_view path) {
    return loadSheet(path).at(0);
}

Image Resources::cut(const Image& texture, PixelRect rect) {
    Image image = texture;
    image.rect = rect;
    return image;
}

}  // namespace trevolo

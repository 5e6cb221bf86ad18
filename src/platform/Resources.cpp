#include "platform/Resources.h"

#include <stdexcept>
#include <string>

#include "platform/ResourceCatalog.h"

namespace trevolo {

ImageSheet Resources::loadSheet(std::string_view path) {
    const SheetInfo* info = findSheet(path);
    if (!info)
        throw std::runtime_error("no image sheet at " + std::string(path));
    ImageSheet sheet;
    for (int i = 0; i < info->count; ++i) {
        sheet.push_back(
            Image{info->path, i, PixelRect{0, 0, float(info->width), float(info->height)}});
    }
    return sheet;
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

#include "platform/Resources.h"

#include <stdexcept>
#include <string>

#include "platform/ResourceCatalog.h"

namespace trevolo {

namespace {

// Every sheet of the catalog, built once: cards ask for theirs each time they turn over.
const std::vector<ImageSheet>& allSheets() {
    static const std::vector<ImageSheet> sheets = [] {
        std::vector<ImageSheet> built;
        for (const SheetInfo& info : imageSheets()) {
            ImageSheet& sheet = built.emplace_back();
            for (int i = 0; i < info.count; ++i) {
                sheet.push_back(
                    Image{info.path, i, PixelRect{0, 0, float(info.width), float(info.height)}});
            }
        }
        return built;
    }();
    return sheets;
}

}  // namespace

const ImageSheet& Resources::loadSheet(std::string_view path) {
    const SheetInfo* info = findSheet(path);
    if (!info)
        throw std::runtime_error("no image sheet at " + std::string(path));
    return allSheets()[std::size_t(info - imageSheets().data())];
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

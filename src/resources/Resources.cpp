/*
 * Serves images from sheets built once, on first use. A path becomes a catalog index, which picks
 * the built sheet; the language overload and the texture loaders all end in that lookup.
 */
#include "resources/Resources.h"

#include <stdexcept>
#include <string>

#include "resources/GameCatalog.h"

namespace trevolo {

namespace {

// Every sheet of the catalog, built once: cards ask for theirs each time they turn over.
const std::vector<ImageSheet>& allSheets() {
    static const std::vector<ImageSheet> sheets = [] {
        std::vector<ImageSheet> built;
        // One sheet is pushed for each catalog entry, in order, so that sheetIndex() also indexes
        // this vector.
        for (const SheetInfo& info : gameCatalog().sheets)
            built.push_back(sheetImages(info));
        return built;
    }();
    return sheets;
}

}  // namespace

const ImageSheet& Resources::loadSheet(std::string_view path) {
    const int index = gameCatalog().sheetIndex(path);
    if (index < 0)
        throw std::runtime_error("no image sheet at " + std::string(path));
    return allSheets()[std::size_t(index)];
}

const ImageSheet& Resources::loadSheet(std::string_view path, Language language) {
    if (language == Language::English) {
        // A path without a twin falls through to the plain sheet instead of throwing.
        const std::string twin = std::string(path) + "En";
        if (gameCatalog().sheetIndex(twin) >= 0)
            return loadSheet(twin);
    }
    return loadSheet(path);
}

Image Resources::loadTexture(std::string_view path, Language language) {
    return loadSheet(path, language).at(0);
}

Image Resources::loadTexture(std::string_view path) {
    return loadSheet(path).at(0);
}

Image Resources::cut(const Image& texture, PixelRect rect) {
    Image image = texture;
    // Replaces the old rectangle, with no offset from it.
    image.rect = rect;
    return image;
}

}  // namespace trevolo

#include "platform/ResourceCatalog.h"

namespace trevolo {

const SheetInfo* ResourceCatalog::findSheet(std::string_view path) const {
    const int index = sheetIndex(path);
    return index < 0 ? nullptr : &sheets[std::size_t(index)];
}

int ResourceCatalog::sheetIndex(std::string_view path) const {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].path == path)
            return int(i);
    }
    return -1;
}

ImageSheet sheetImages(const SheetInfo& sheet) {
    ImageSheet images;
    for (int i = 0; i < sheet.count; ++i)
        images.push_back(
            Image{sheet.path, i, PixelRect{0, 0, float(sheet.width), float(sheet.height)}});
    return images;
}

std::string imageFile(const SheetInfo& sheet, int index) {
    return sheet.path + "/" + std::to_string(index) + ".png";
}

std::string soundFile(std::string_view clip) {
    return "Sounds/" + std::string(clip) + ".wav";
}

}  // namespace trevolo

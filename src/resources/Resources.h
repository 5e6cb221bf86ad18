#pragma once
#include <string_view>

#include "platform/Image.h"
#include "resources/Texts.h"

namespace trevolo {

// The game's images by resource path. Every path the game asks for must be in its catalog
// (GameCatalog.h); an unknown path is a programming error and throws std::runtime_error.
class Resources {
  public:
    // All images under the path, in sheet order; built once, alive for the whole run.
    static const ImageSheet& loadSheet(std::string_view path);
    // The sheet painted with its words in the language: its English twin (the path with
    // "En") where the art has words, the sheet itself elsewhere.
    static const ImageSheet& loadSheet(std::string_view path, Language language);
    static Image loadTexture(std::string_view path, Language language);
    // The first image under the path, as a whole texture.
    static Image loadTexture(std::string_view path);
    // A rectangle of a texture, measured from its lower-left corner.
    static Image cut(const Image& texture, PixelRect rect);
};

}  // namespace trevolo

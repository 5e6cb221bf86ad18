#include <gtest/gtest.h>

#include "platform/sdl/TextureCache.h"

namespace trevolo::sdl {
namespace {

SDL_Surface* surfaceOf(int w, int h, const std::vector<Uint32>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = argb[std::size_t(y * w + x)];
    }
    return s;
}

Uint32 at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(HalveSurface, AveragesEachBlockPerChannelAndRepeatsOddEdges) {
    // 3 x 2: one full block on the left, a half block on the right.
    SDL_Surface* source = surfaceOf(3, 2,
                                    {0xFF000000, 0xFFFFFFFF, 0x80102030,  //
                                     0x00000000, 0x7F000001, 0x00102030});
    SDL_Surface* half = halveSurface(source);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 2);
    EXPECT_EQ(half->h, 1);
    // Alpha (255 + 255 + 0 + 127) / 4 rounds to 159; red and green 255 / 4 to 64; blue 64.
    EXPECT_EQ(at(half, 0, 0), 0x9F404040u);
    // The lone right column counts twice: alpha (128 + 128 + 0 + 0) / 4 = 64.
    EXPECT_EQ(at(half, 1, 0), 0x40102030u);
    SDL_FreeSurface(half);
    SDL_FreeSurface(source);
}

}  // namespace
}  // namespace trevolo::sdl

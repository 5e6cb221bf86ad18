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

TEST(ShrinkSurface, AveragesTheAreaEachNewPixelCovers) {
    // 3 x 1 to 2 x 1: each new pixel covers one old pixel and half of the middle one.
    SDL_Surface* source = surfaceOf(3, 1, {0xFF000000, 0xFF906030, 0x00FFFFFF});
    SDL_Surface* shrunk = shrinkSurface(source, 2, 1);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(shrunk->w, 2);
    EXPECT_EQ(shrunk->h, 1);
    // (1 * 0xFF + 0.5 * 0xFF) / 1.5 = 0xFF; red (0.5 * 0x90) / 1.5 = 48, and so on.
    EXPECT_EQ(at(shrunk, 0, 0), 0xFF302010u);
    // Alpha (0.5 * 255) / 1.5 = 85; red (0.5 * 0x90 + 255) / 1.5 = 218.
    EXPECT_EQ(at(shrunk, 1, 0), 0x55DACABAu);
    SDL_FreeSurface(shrunk);
    // An exact half is the 2 x 2 average.
    SDL_Surface* square = surfaceOf(2, 2, {0x04040404, 0, 0, 0});
    SDL_Surface* half = shrinkSurface(square, 1, 1);
    EXPECT_EQ(at(half, 0, 0), 0x01010101u);
    SDL_FreeSurface(half);
    SDL_FreeSurface(square);
    SDL_FreeSurface(source);
}

}  // namespace
}  // namespace trevolo::sdl

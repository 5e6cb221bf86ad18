// Which copies of an image the cache uploads, and how they blend. Skips when no window opens.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextureCache.h"

namespace trevolo::sdl {
namespace {

struct LevelCase {
    const char* sheet;
    float firstDensity;  // screen pixels per nominal pixel at the first draw
    float laterDensity;
    float expectedLater;  // density of the copy drawn then
    bool blended;
};

class TextureCacheLevels : public ::testing::TestWithParam<LevelCase> {
  protected:
    void SetUp() override {
        try {
            window_ = std::make_unique<SdlWindow>(WindowOptions{320, 200, true});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no display: " << e.what();
        }
        cache_ = std::make_unique<TextureCache>(window_->renderer(), assetFolder());
    }
    void TearDown() override {
        cache_.reset();
        window_.reset();
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<TextureCache> cache_;
};

TEST_P(TextureCacheLevels, FirstUseDecidesTheHalvedCopies) {
    const LevelCase& c = GetParam();
    ASSERT_NE(cache_->get(c.sheet, 0, c.firstDensity), nullptr);
    const TextureCache::Level* later = cache_->get(c.sheet, 0, c.laterDensity);
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->density, c.expectedLater);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(later->texture, &mode);
    EXPECT_EQ(mode != SDL_BLENDMODE_NONE, c.blended);
}

// Cards are made at 3x, the felt at 1x without alpha.
INSTANTIATE_TEST_SUITE_P(
    Sheets, TextureCacheLevels,
    ::testing::Values(
        // A big window makes no halved copy: a later small draw still gets the full one.
        LevelCase{"Png/cards", 2.0f, 0.5f, 3.0f, true},
        // A small one halves down to what it needs, never below the nominal size.
        LevelCase{"Png/cards", 1.4f, 1.4f, 1.5f, true},
        LevelCase{"Png/cards", 0.3f, 0.3f, 1.5f, true},
        LevelCase{"Png/retro", 0.3f, 3.0f, 3.0f, true},
        LevelCase{"Png/table", 0.5f, 0.5f, 1.0f, false}));

}  // namespace
}  // namespace trevolo::sdl

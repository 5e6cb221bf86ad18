// Which copies of an image the cache uploads, and how they blend. Skips when no window opens.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextureCache.h"
#include "resources/GameCatalog.h"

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
        cache_ = std::make_unique<TextureCache>(window_->renderer(), assetFolder(), gameCatalog());
    }
    void TearDown() override {
        cache_.reset();
        window_.reset();
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<TextureCache> cache_;
};

TEST_P(TextureCacheLevels, EachDrawGetsACopyAsDenseAsItNeeds) {
    const LevelCase& c = GetParam();
    ASSERT_NE(cache_->get(c.sheet, 0, c.firstDensity), nullptr);
    const TextureCache::Level* later = cache_->get(c.sheet, 0, c.laterDensity);
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->density, c.expectedLater);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(later->texture, &mode);
    EXPECT_EQ(mode != SDL_BLENDMODE_NONE, c.blended);
}

TEST_F(TextureCacheLevels, BigImagesNotDrawnForAWhileAreLetGoAndComeBack) {
    ASSERT_NE(cache_->get("Png/table", 0, 1.0f), nullptr);
    ASSERT_NE(cache_->get("Png/cards", 0, 2.0f), nullptr);
    const long both = cache_->bytesHeld();
    const long card = 4L * 152 * 208;
    cache_->endFrameAt(SDL_GetTicks64() + 1000);
    EXPECT_EQ(cache_->bytesHeld(), both) << "drawn a moment ago";
    cache_->endFrameAt(SDL_GetTicks64() + 60000);
    EXPECT_EQ(cache_->bytesHeld(), card) << "a card is small: it stays";
    const TextureCache::Level* again = cache_->get("Png/table", 0, 1.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width, 1920);
    EXPECT_EQ(cache_->bytesHeld(), both);
}

// Cards are made at 3x, the felt at 1x without alpha. Densities round up to a quarter.
INSTANTIATE_TEST_SUITE_P(
    Sheets, TextureCacheLevels,
    ::testing::Values(
        // A 1920-pixel window draws a hand card at 2x: no more is held.
        LevelCase{"Png/cards", 2.0f, 2.0f, 2.0f, true},
        // A later smaller draw down to half of it uses the same copy.
        LevelCase{"Png/cards", 2.0f, 1.0f, 2.0f, true},
        // A bigger one loads the file again at its density, up to the file's own.
        LevelCase{"Png/cards", 2.0f, 2.03f, 2.25f, true},
        LevelCase{"Png/retro", 0.3f, 3.0f, 3.0f, true},
        LevelCase{"Png/cards", 1.0f, 5.0f, 3.0f, true},
        // Never below the nominal size, however small the window.
        LevelCase{"Png/cards", 1.4f, 1.4f, 1.5f, true},
        LevelCase{"Png/cards", 0.3f, 0.3f, 1.0f, true},
        // Drawn at less than half of what is held: a smaller copy, not a jagged one.
        LevelCase{"Png/cards", 3.0f, 1.2f, 1.25f, true},
        LevelCase{"Png/table", 0.5f, 0.5f, 1.0f, false}));

}  // namespace
}  // namespace trevolo::sdl

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "AssetGenerator.h"
#include "resources/GameCatalog.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian32(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::uint32_t littleEndian32(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t(b[at + 3]) << 24 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 1]) << 8 | b[at];
}

// A fresh folder per test, removed afterwards.
class AssetFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("trevolo-assets-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// One run of the image generator (a couple of seconds) checked three ways.
TEST_F(AssetFolder, EveryImageIsAPngOfNominalSizeTimesRenderScaleAndSheetsDoNotRepeat) {
    const auto errors = art::generateImages(folder_.string());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    for (const SheetInfo& sheet : gameCatalog().sheets) {
        std::set<std::vector<unsigned char>> distinct;
        for (int i = 0; i < sheet.count; ++i) {
            const fs::path file = folder_ / imageFile(sheet, i);
            const auto bytes = readFile(file);
            ASSERT_GE(bytes.size(), 24u) << file;
            EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << file;
            EXPECT_EQ(bigEndian32(bytes, 16), std::uint32_t(sheet.width * sheet.renderScale))
                << file;
            EXPECT_EQ(bigEndian32(bytes, 20), std::uint32_t(sheet.height * sheet.renderScale))
                << file;
            distinct.insert(bytes);
        }
        // A painter that ignored the index would give every card the same face.
        EXPECT_EQ(distinct.size(), std::size_t(sheet.count)) << sheet.path;
        EXPECT_FALSE(fs::exists(folder_ / imageFile(sheet, sheet.count))) << sheet.path;
    }
}

TEST_F(AssetFolder, EveryClipIsAnAudibleMonoWav) {
    const auto errors = art::generateSounds(folder_.string());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    for (const std::string& clip : gameCatalog().clips) {
        const auto bytes = readFile(folder_ / soundFile(clip));
        ASSERT_GE(bytes.size(), 44u) << clip;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << clip;
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ") << clip;
        const std::uint32_t rate = littleEndian32(bytes, 24);
        const std::uint32_t dataBytes = littleEndian32(bytes, 40);
        EXPECT_EQ(dataBytes + 44, bytes.size()) << clip;
        const double seconds = double(dataBytes) / 2.0 / double(rate);
        EXPECT_GT(seconds, 0.05) << clip;
        EXPECT_LT(seconds, 4.0) << clip;
        int peak = 0;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
            const auto sample = std::int16_t(bytes[at] | bytes[at + 1] << 8);
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_GT(peak, 8000) << clip;
        EXPECT_LT(peak, 32767) << clip << " clips";
    }
}

// A rounded square: clear corners, the felt and the cards opaque inside.
TEST_F(AssetFolder, IconIsASquarePngAtEverySizeWithClearCorners) {
    const auto errors = art::generateIcons(folder_.string());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const fs::path file = folder_ / iconFile(size);
        cairo_surface_t* icon = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(icon), size);
        EXPECT_EQ(cairo_image_surface_get_height(icon), size);
        const auto alpha = [&](int x, int y) {
            const unsigned char* row =
                cairo_image_surface_get_data(icon) + y * cairo_image_surface_get_stride(icon);
            return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
        };
        // The smallest sizes smooth their corners over a pixel or two.
        EXPECT_LT(alpha(0, 0), 16u);
        EXPECT_LT(alpha(size - 1, size - 1), 16u);
        EXPECT_EQ(alpha(size / 2, size / 2), 255u);
        EXPECT_EQ(alpha(size / 2, 2), 255u);
        cairo_surface_destroy(icon);
    }
}

}  // namespace
}  // namespace trevolo

// The game's PNGs hold exactly the pixels cairo's own writer would store, opaque ones as RGB.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "PngFile.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

// A gradient of every alpha over a few colours, or the same fully opaque.
cairo_surface_t* picture(bool opaque) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 8);
    cairo_t* cr = cairo_create(s);
    for (int x = 0; x < 256; ++x) {
        cairo_set_source_rgba(cr, (x % 7) / 6.0, (x % 5) / 4.0, (x % 3) / 2.0,
                              opaque ? 1.0 : x / 255.0);
        cairo_rectangle(cr, x, 0, 1, 8);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int h = cairo_image_surface_get_height(a);
    const int rowBytes = cairo_image_surface_get_width(a) * 4;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b),
                        std::size_t(rowBytes)) != 0)
            return false;
    }
    return true;
}

TEST(PngFile, HoldsWhatCairosWriterWouldAndOpaqueArtAsRgb) {
    const fs::path dir = fs::temp_directory_path() / ("trevolo-png-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (bool opaque : {false, true}) {
        cairo_surface_t* s = picture(opaque);
        const std::string ours = (dir / "ours.png").string();
        const std::string cairos = (dir / "cairo.png").string();
        ASSERT_TRUE(art::writePng(s, ours));
        ASSERT_EQ(cairo_surface_write_to_png(s, cairos.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_t* a = cairo_image_surface_create_from_png(ours.c_str());
        cairo_surface_t* b = cairo_image_surface_create_from_png(cairos.c_str());
        ASSERT_EQ(cairo_surface_status(a), CAIRO_STATUS_SUCCESS);
        EXPECT_TRUE(samePixels(a, b)) << "opaque " << opaque;
        // Byte 25 of a PNG is its colour type: 2 RGB, 6 RGBA.
        std::ifstream in(ours, std::ios::binary);
        char header[26] = {};
        in.read(header, sizeof header);
        EXPECT_EQ(int(header[25]), opaque ? 2 : 6);
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
        cairo_surface_destroy(s);
    }
    cairo_surface_t* s = picture(true);
    EXPECT_FALSE(art::writePng(s, (dir / "no-such" / "x.png").string()));
    cairo_surface_destroy(s);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace trevolo

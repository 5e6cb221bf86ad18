#include "PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace trevolo::art {

namespace {

// The surface's pixels as PNG rows: cairo keeps them premultiplied, one native-endian
// 32-bit word each; a PNG wants them straight, in byte order R, G, B(, A). Rounded as
// cairo's own writer rounds.
std::vector<png_byte> pngRows(cairo_surface_t* surface, bool& opaque) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w && opaque; ++x)
            opaque = (row[x] >> 24) == 0xFF;
    }
    const int channels = opaque ? 3 : 4;
    std::vector<png_byte> out(std::size_t(w) * h * channels);
    png_byte* o = out.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            const auto straight = [a](unsigned c) {
                return png_byte(a == 0 ? 0 : (c * 255 + a / 2) / a);
            };
            *o++ = straight((p >> 16) & 0xFF);
            *o++ = straight((p >> 8) & 0xFF);
            *o++ = straight(p & 0xFF);
            if (!opaque)
                *o++ = png_byte(a);
        }
    }
    return out;
}

// libpng reports errors by a long jump; nothing here owns anything across it.
bool writeRows(std::FILE* out, const std::vector<png_bytep>& rows, int w, int h, bool opaque) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {  // NOLINT(cert-err52-cpp): libpng's error path
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, opaque ? 0 : 1);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& file) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return false;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    bool opaque = true;
    std::vector<png_byte> pixels = pngRows(surface, opaque);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[std::size_t(y)] = pixels.data() + std::size_t(y) * w * (opaque ? 3 : 4);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    const bool written = writeRows(out, rows, w, h, opaque);
    return std::fclose(out) == 0 && written;
}

}  // namespace trevolo::art

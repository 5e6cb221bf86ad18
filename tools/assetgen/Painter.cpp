#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace trevolo::art {

Rgba hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

void setColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = M_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

namespace {
void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(
        cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
        style.weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

cairo_text_extents_t extents(cairo_t* cr, const std::string& text, const TextStyle& style) {
    selectFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e;
}
}  // namespace

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
    return extents(cr, text, style).width;
}

double textHeight(cairo_t* cr, const std::string& text, const TextStyle& style) {
    return extents(cr, text, style).height;
}

TextStyle fitted(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth) {
    const double w = textWidth(cr, text, style);
    if (w > maxWidth && w > 0)
        style.size *= maxWidth / w;
    return style;
}

void textCentered(cairo_t* cr, const std::string& text, double cx, double cy,
                  const TextStyle& style) {
    const cairo_text_extents_t e = extents(cr, text, style);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    setColor(cr, style.color);
    cairo_show_text(cr, text.c_str());
}

void textAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style,
            Anchor anchor) {
    const cairo_text_extents_t e = extents(cr, text, style);
    double left = x;
    if (anchor == Anchor::Center)
        left = x - e.x_advance / 2;
    else if (anchor == Anchor::Right)
        left = x - e.x_advance;
    cairo_move_to(cr, left, baseline);
    setColor(cr, style.color);
    cairo_show_text(cr, text.c_str());
}

void textOutlined(cairo_t* cr, const std::string& text, double cx, double cy,
                  const TextStyle& style, Rgba outline, double outlineWidth) {
    const cairo_text_extents_t e = extents(cr, text, style);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    setColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, style.color);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, double y0, Rgba top, double y1, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void addGrain(cairo_surface_t* surface, unsigned seed, int amplitude) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int delta = int(state % unsigned(2 * amplitude + 1)) - amplitude;
            const std::uint32_t px = row[x];
            const int a = int(px >> 24);
            if (a == 0)
                continue;
            // Premultiplied channels stay at or below alpha.
            auto channel = [&](int shift) {
                const int v = int((px >> shift) & 0xFF) + delta * a / 255;
                return std::uint32_t(std::clamp(v, 0, a)) << shift;
            };
            row[x] = (px & 0xFF000000u) | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace trevolo::art

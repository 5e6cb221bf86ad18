#pragma once
// Small cairo helpers shared by every piece of art. All coordinates are nominal pixels;
// the caller has already scaled the context to the sheet's render density.
#include <cairo.h>

#include <string>

namespace trevolo::art {

struct Rgba {
    double r, g, b, a = 1.0;
};

Rgba hex(unsigned rgb, double alpha = 1.0);
void setColor(cairo_t* cr, Rgba c);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

enum class Weight { Regular, Bold };

struct TextStyle {
    double size = 12;  // font size in nominal pixels
    Weight weight = Weight::Bold;
    Rgba color{0, 0, 0, 1};
};

// Width of the text's ink at the style's size.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Height of the text's ink at the style's size.
double textHeight(cairo_t* cr, const std::string& text, const TextStyle& style);
// The largest size not above style.size at which the text fits maxWidth.
TextStyle fitted(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth);

// Text whose ink is centred on (cx, cy).
void textCentered(cairo_t* cr, const std::string& text, double cx, double cy,
                  const TextStyle& style);
// Text on a baseline, starting at x (Left), centred on x, or ending at x (Right).
enum class Anchor { Left, Center, Right };
void textAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style,
            Anchor anchor);
// Text with a soft dark outline, for captions over busy backgrounds.
void textOutlined(cairo_t* cr, const std::string& text, double cx, double cy,
                  const TextStyle& style, Rgba outline, double outlineWidth);

// Vertical linear gradient filling the current path.
void fillVertical(cairo_t* cr, double y0, Rgba top, double y1, Rgba bottom);

// Adds a faint, repeatable grain to an image surface (felt and paper).
void addGrain(cairo_surface_t* surface, unsigned seed, int amplitude);

}  // namespace trevolo::art

#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <cmath>
#include <numbers>

#include "platform/Node.h"

// clang-format off
EM_JS(void, trevolo_canvas_begin, (int width, int height), {
    Module.trevoloCanvas.begin(width, height);
});

EM_JS(void, trevolo_canvas_image, (int sheet, int index, float sx, float sy, float sw, float sh,
                                   float a, float b, float c, float d, float e, float f,
                                   float dx, float dy, float dw, float dh), {
    Module.trevoloCanvas.image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh);
});

EM_JS(void, trevolo_canvas_text, (const char* text, unsigned color, int align, float a, float b,
                                  float c, float d, float e, float f, float pixels), {
    Module.trevoloCanvas.text(UTF8ToString(text), color, align, a, b, c, d, e, f, pixels);
});
// clang-format on

namespace trevolo {

namespace {

// A canvas matrix: local pixels (y down) scaled, rotated counter-clockwise on screen, moved.
struct Matrix {
    float a, b, c, d, e, f;
};

Matrix placement(const ViewFit& fit, Vec2 screen, float degrees, float kx, float ky) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float k = fit.scale;
    const Vec2 at = fit.toCanvas(screen);
    return {k * cs * kx, -k * sn * kx, k * sn * ky, k * cs * ky, at.x, at.y};
}

}  // namespace

void WebCanvas::draw(Engine& engine, const ViewFit& fit, int canvasWidth, int canvasHeight) {
    trevolo_canvas_begin(canvasWidth, canvasHeight);
    const float pixelsPerUnit = float(engine.screen().height) / (2.0f * engine.camera().viewSize);
    const auto& sheets = catalog_.sheets;
    for (const Drawable& item : engine.drawables()) {
        const Vec2 screen = engine.worldToScreen({item.position.x, item.position.y});
        if (item.isText) {
            const TextLabel& label = *item.node->label();
            const Matrix m = placement(fit, screen, item.rotation, 1, 1);
            // Cap height to font size, for a typical sans-serif face.
            const float pixels = label.size * pixelsPerUnit * std::abs(item.scale.y) / 0.72f;
            trevolo_canvas_text(label.text.c_str(), label.color, int(label.align), m.a, m.b, m.c,
                                m.d, m.e, m.f, pixels);
            continue;
        }
        const Sprite& sprite = *item.node->sprite();
        const Image& image = sprite.image;
        const int sheet = sheetOf(image.texture);
        if (sheet < 0)
            continue;
        const SheetInfo& info = sheets[std::size_t(sheet)];
        // The source rectangle as fractions of the sheet, whatever density its file has.
        const float width = float(info.width);
        const float height = float(info.height);
        const PixelRect& r = image.rect;
        const float nominal = pixelsPerUnit / kPixelsPerUnit;
        const Matrix m =
            placement(fit, screen, item.rotation, nominal * item.scale.x, nominal * item.scale.y);
        const bool centred = sprite.pivot == Pivot::Center;
        trevolo_canvas_image(sheet, image.index, r.x / width, (height - r.y - r.h) / height,
                             r.w / width, r.h / height, m.a, m.b, m.c, m.d, m.e, m.f,
                             centred ? -r.w / 2 : 0, centred ? -r.h / 2 : -r.h, r.w, r.h);
    }
}

}  // namespace trevolo

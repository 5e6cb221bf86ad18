// The statistics screen fits every screen it opens on, panels and records whole in view,
// and shows the human's two records of each table size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menus/SceneDriver.h"
#include "menus/StatsScreen.h"
#include "messages/MgrDbFile.h"
#include "platform/Image.h"

namespace trevolo {
namespace {

// Seeds one record for each table size, opens the statistics over the menu scene on a range of
// screens, and measures what is drawn in world units. Panels are boxed from their image size and
// text lines from their label size, then both are held against the camera's visible rectangle. Y
// grows upwards, so a box's bottom is its smaller y.
struct Box {
    float left, bottom, right, top;
};

Box visibleArea(Engine& e) {
    // The camera's view size is half the visible height, and the width follows from the aspect
    // ratio: at 2048 x 1536 half the width is 4/3 of it. The box assumes a camera centred on the
    // origin.
    const float halfH = e.camera().viewSize;
    const float halfW = halfH * float(e.screen().width) / float(e.screen().height);
    return {-halfW, -halfH, halfW, halfH};
}

bool inside(const Box& inner, const Box& outer) {
    // Edges that just touch still count as inside.
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

Box spriteBox(const Node& n) {
    // Takes the sprite as unturned and its scale as positive; a negative scale would swap the
    // box's edges.
    const Vec3 p = n.worldPosition();
    const Vec2 s = n.worldScale();
    const float w = n.sprite()->image.width() / kPixelsPerUnit * s.x;
    const float h = n.sprite()->image.height() / kPixelsPerUnit * s.y;
    return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

// A label's line: its capitals centred on its position, descenders a little below.
Box lineBox(const Node& n) {
    const float size = n.label()->size;
    const Vec3 p = n.worldPosition();
    // The width is a fixed 3 units either side, whatever the text; only the height follows the
    // label, so size 0.5 reaches 0.4 down and 0.3 up.
    return {p.x - 3, p.y - 0.8f * size, p.x + 3, p.y + 0.6f * size};
}

TEST(StatsScreen, FitsEveryScreenAndShowsBothRecords) {
    const Screen screens[] = {{1334, 750, 2}, {2532, 1170, 3}, {2796, 1290, 3}, {2048, 1536, 2},
                              {1440, 1080},   {1680, 1050},    {1280, 720},     {1920, 1080}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SceneDriver d(screen);
        // Arguments after the log are table size, record and value: 4 is the winning run, 5 the
        // fewest turns. Each size gets only one of the two, so its other line must show a dash.
        MgrDbFile::setStatistiche(d.engine().files(), d.engine().log(), 2, 4, 3);
        MgrDbFile::setStatistiche(d.engine().files(), d.engine().log(), 4, 5, 11);
        d.engine().loadScene(kMenuScene);
        StatsScreen::open(d.engine());
        d.app.runFrames(2);
        const Box view = visibleArea(d.engine());
        for (const char* panel : {"Stats2", "Stats4"})
            EXPECT_TRUE(inside(spriteBox(d.object(panel)), view)) << panel;
        const struct {
            const char* name;
            const char* text;
        } records[] = {{"StatsRun2", "Vittorie consecutive: 3"},
                       {"StatsTurns2", "Vittoria in meno turni: -"},
                       {"StatsRun4", "Vittorie consecutive: -"},
                       {"StatsTurns4", "Vittoria in meno turni: 11"}};
        for (const auto& r : records) {
            const Node& line = d.object(r.name);
            EXPECT_EQ(line.label()->text, r.text);
            EXPECT_TRUE(inside(lineBox(line), view)) << r.name;
        }
        // Whole in view, it has nothing to scroll.
        EXPECT_EQ(StatsScreen::find(d.engine())->maxScroll(), 0.0f);
    }
}

}  // namespace
}  // namespace trevolo

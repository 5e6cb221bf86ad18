#pragma once
#include <algorithm>
#include <optional>

#include "platform/Screen.h"
#include "resources/TableView.h"

namespace trevolo {

// What a screen narrower than kWideAspect keeps whole in view, the whole game laid out in
// it: 16.6 units across instead of the table's 19.2, so the cards show larger than a 16:9
// picture shrunk to the screen's width would show them.
inline constexpr Vec2 kNarrowHalfExtents{8.3f, 5.55f};

// The game's places on a screen narrower than kWideAspect, from the view's own edges: the
// side hands stand whole along the left and right edges from the top down, each seat's name
// over its count above it; the north hand runs between them along the top, its label at
// its left end; the human's row spans the width at its usual height; the columns, the
// buttons, the stock and the pile share the room in between, the stock and the pile just
// left of the east hand. The 16:9 places stay as they are on any wider screen.
struct NarrowLayout {
    Vec2 half;  // the view it is laid out for
    // Each hand's first card, and the longest distance from it to its last card's centre.
    Vec2 south, west, north, east;
    float southRoom = 0, northRoom = 0, sideRoom = 0;
    Vec2 westTag, northTag, eastTag;  // each seat's name; its count under it
    Vec2 firstColumn;
    Vec2 stock, pile;
    // The side hands' inner edges stand at -innerEdge and innerEdge.
    float innerEdge = 0;
    // How far left of its wide place the right-hand group (stock, pile, hint) stands.
    float shiftRight = 0;
    // How far below its wide place the human's row stands, along the screen's foot, and
    // with it all that stands over it: the stock, the pile, the buttons beside them, the
    // words and the banner (0 or less).
    float shiftDown = 0;
};

namespace narrow {
inline constexpr float kEdge = 0.1f;               // from a hand to the screen's edge
inline constexpr float kGap = 0.12f;               // between two objects
inline constexpr float kAcross = kCardHalfHeight;  // a side card's half width
inline constexpr float kUpright = kCardHalfWidth;
// A side seat's name over its count, above its hand.
inline constexpr float kTagRoom = 0.86f;
inline constexpr float kNorthTagWidth = 1.2f;
// The side hands end above a raised card of the human (its top at -2.76).
inline constexpr float kSideBottom = -2.55f;
inline constexpr float kSouthY = -4.3f;
inline constexpr float kPileY = -2.1f;
inline constexpr float kWideStockX = 7.7f;
inline constexpr float kWidePileX = 6.0f;
}  // namespace narrow

// The narrow layout for this camera's view, none on a screen of kWideAspect or wider.
inline std::optional<NarrowLayout> narrowLayout(const Camera& camera) {
    using namespace narrow;
    if (camera.aspect >= kWideAspect)
        return std::nullopt;
    NarrowLayout l;
    const Vec2 h = camera.halfView();
    l.half = h;
    l.shiftDown = std::min(0.0f, -h.y + kEdge + kAcross - kSouthY);
    l.south = {-h.x + kEdge + kUpright, kSouthY + l.shiftDown};
    l.southRoom = 2 * (h.x - kEdge - kUpright);
    l.west = {-h.x + kEdge + kAcross, h.y - kEdge - kTagRoom - kUpright};
    l.east = {-l.west.x, l.west.y};
    l.sideRoom = l.west.y - (kSideBottom + l.shiftDown + kUpright);
    l.innerEdge = h.x - kEdge - 2 * kAcross;
    const float northY = h.y - kEdge - kAcross;
    l.northTag = {-l.innerEdge + kGap + kNorthTagWidth / 2, northY + 0.19f};
    l.north = {-l.innerEdge + kGap + kNorthTagWidth + kGap + kUpright, northY};
    l.northRoom = l.innerEdge - kGap - kUpright - l.north.x;
    l.westTag = {l.west.x, h.y - kEdge - 0.2f};
    l.eastTag = {l.east.x, l.westTag.y};
    l.firstColumn = {-l.innerEdge + kGap + kUpright, northY - 1.99f};
    l.stock = {l.innerEdge - kGap - kUpright, kPileY + l.shiftDown};
    l.shiftRight = l.stock.x - kWideStockX;
    l.pile = {kWidePileX + l.shiftRight, l.stock.y};
    return l;
}

// A class-wide place that a narrow screen moves for its own scene: the next scene on a wider
// screen finds the place it had before.
struct NarrowPlace {
    float wide = 0;
    bool moved = false;
    void restore(float& place) {
        if (moved)
            place = wide;
        moved = false;
    }
    void move(float& place, float to) {
        if (!moved)
            wide = place;
        moved = true;
        place = to;
    }
};

}  // namespace trevolo

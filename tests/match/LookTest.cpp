// A look at the table when a deal ends: the computer's revealed hands lie whole on the
// screen and below their seats' labels, and go back when the summary goes on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "match/MatchScene.h"
#include "messages/MgrMessage.h"
#include "platform/Node.h"
#include "table/SeatTags.h"

namespace trevolo {
namespace {

// Searches depth first, a node before its children, and returns the first match. A destroyed node
// is never returned itself, though its children are still searched. The result is nullptr when
// nothing matches, so callers must test it before use.
Node* findNamed(Node& from, const std::string& name) {
    if (from.name() == name && !from.destroyed())
        return &from;
    for (const auto& child : from.children()) {
        if (Node* found = findNamed(*child, name))
            return found;
    }
    return nullptr;
}

struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Takes the card's world position as its middle and builds the box from half sizes: an upright
// card reaches 0.76 to each side and 1.04 up and down, and a sideways one has the two swapped.
Box cardBox(const Card& c) {
    const Vec3 p = c.myObj->worldPosition();
    // The remainder lies between -90 and 90, so turns of 90 and 270 degrees both give a magnitude
    // of 90 and count as sideways, while 0, 180 and 360 give 0 and count as upright.
    const bool sideways = std::abs(std::remainder(c.myObj->worldRotation(), 180.0f)) > 45.0f;
    const float w = sideways ? 1.04f : 0.76f;
    const float h = sideways ? 0.76f : 1.04f;
    return {p.x - w, p.y - h, p.x + w, p.y + h};
}

TEST(Look, RevealedHandsLieWholeOnScreenAndClearOfTheLabels) {
    for (const Screen screen : {Screen{2001, 1125}, Screen{2532, 1170}, Screen{1280, 720}})
        for (const std::uint64_t seed : {4, 11, 23, 40}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                         " seed " + std::to_string(seed));
            // Built anew for each of the twelve pairs of screen and seed, so no deal or paused
            // engine carries over. It does without MatchScene, whose hook leaves computer seats
            // idle; here they must play the deal out.
            HeadlessApp app(HeadlessOptions{seed, screen, "", nullptr});
            registerScenes(app.engine());
            app.prefs().setInt("numPlayer", 4);
            app.engine().loadScene(kGameScene);
            MgrGame* mgr = app.engine().find("MgrGame")->get<MgrGame>();
            // With seat 0 automatic too, the deal can reach its end without taps.
            mgr->setAutomatic(0, true);
            // Bounded at 3600 simulated seconds, so a deal that never ends fails the assertion
            // below instead of hanging the test.
            for (int s = 0; s < 3600 && !mgr->isDealOver(); ++s)
                app.runSeconds(1);
            ASSERT_TRUE(mgr->isDealOver());
            app.runSeconds(0.5);
            Node* look = findNamed(*app.engine().sceneRoot(), "BtnGuarda");
            ASSERT_TRUE(look && look->tappable());
            // Indexed by seat, with slot 0 unused. It must be filled before the first tap, since
            // the end of the test compares the decks with it.
            std::array<Vec2, 4> before{};
            for (int seat = 1; seat < 4; ++seat)
                before[seat] = {mgr->players[seat]->getDeckPl()->xPl,
                                mgr->players[seat]->getDeckPl()->yPl};
            look->tap();
            app.runFrames(2);
            ASSERT_TRUE(app.engine().paused());
            const Node* box = look->parent();
            EXPECT_LT(box->localPosition().y, -2.0f)
                << "going on is asked below the table's middle";
            const Camera& camera = app.engine().camera();
            // viewSize is half the height of the view, and multiplied by the aspect it gives half
            // the width; the box is centred on the world's origin.
            const Box view{-camera.viewSize * camera.aspect, -camera.viewSize,
                           camera.viewSize * camera.aspect, camera.viewSize};
            const SeatTags* tags = app.engine().find("SeatTags")->get<SeatTags>();
            // A label's name and the count under it, at the text's size of 0.28 units.
            std::vector<Box> labels;
            for (int seat = 1; seat < 4; ++seat) {
                const Node& tag = *tags->labelOf(seat);
                const Vec3 at = tag.worldPosition();
                // A label written from its left edge has its middle to the right.
                const float middle = tag.label()->align == TextAlign::Left ? at.x + 0.75f : at.x;
                // The box is 1.5 wide and reaches further down than up, to take in the count. A
                // left-aligned label at x = 2 has its middle at 2.75 and spans 2 to 3.5; any other
                // alignment at x = 2 spans 1.25 to 2.75.
                const Box l{middle - 0.75f, at.y - 0.52f, middle + 0.75f, at.y + 0.16f};
                EXPECT_TRUE(l.left >= view.left && l.right <= view.right &&
                            l.bottom >= view.bottom && l.top <= view.top)
                    << "label " << seat << " on screen";
                labels.push_back(l);
            }
            const Vec3 home = app.engine().find("BtnHome")->worldPosition();
            EXPECT_GT(std::abs(home.x), view.right) << "the game's buttons step aside";
            // Ends as the highest sorting order among the laid cards; each card of a revealed hand
            // must be strictly above it.
            int columnsTop = 0;
            for (const auto& [k, column] : mgr->myTable->colAppo) {
                for (const Card* c : column)
                    columnsTop = std::max(columnsTop, c->getSortingOrder());
            }
            for (int seat = 1; seat < 4; ++seat) {
                for (const Card* c : mgr->players[seat]->getDeckPl()->getAllCards()) {
                    const Box b = cardBox(*c);
                    EXPECT_GT(c->getSortingOrder(), columnsTop) << "a hand lies over the columns";
                    EXPECT_TRUE(b.left >= view.left && b.right <= view.right &&
                                b.bottom >= view.bottom && b.top <= view.top)
                        << "seat " << seat << " card cut at the edge " << b.left << "," << b.bottom
                        << "," << b.right << "," << b.top << " view " << view.left << ","
                        << view.bottom << " rot " << c->myObj->worldRotation();
                    // Each card is held against all three labels, not just its own seat's. Seat
                    // 1's label is at index 0, hence the tag + 1 in the message.
                    for (std::size_t tag = 0; tag < labels.size(); ++tag)
                        EXPECT_FALSE(b.overlaps(labels[tag]))
                            << "seat " << seat << " over label " << tag + 1;
                }
            }
            // The same button closes the look, so its node has to outlive the first tap.
            look->tap();
            app.runFrames(1);
            EXPECT_FALSE(app.engine().paused());
            EXPECT_LT(std::abs(app.engine().find("BtnHome")->worldPosition().x), view.right);
            for (int seat = 1; seat < 4; ++seat) {
                // Compared exactly, with no tolerance: the deck must get back the very coordinates
                // it had before the look.
                EXPECT_EQ(mgr->players[seat]->getDeckPl()->xPl, before[seat].x);
                EXPECT_EQ(mgr->players[seat]->getDeckPl()->yPl, before[seat].y);
            }
        }
}

}  // namespace
}  // namespace trevolo

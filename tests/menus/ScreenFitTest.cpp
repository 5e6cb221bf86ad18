#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "match/MgrGame.h"
#include "menus/GameLayout.h"
#include "menus/InitScenaGame.h"
#include "menus/SceneDriver.h"
#include "menus/SpriteBox.h"
#include "messages/MgrMessage.h"
#include "resources/NarrowLayout.h"
#include "resources/TableView.h"

namespace trevolo {
namespace {

TEST(InitScenaGame, FitsTheCameraToTheScreen) {
    struct Case {
        Screen screen;
        float aspect;
        float size;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.5625f, 5.4f, 5.4f},                    // view covers the screen: unchanged
        {{1080, 1920}, 0.5f, 5.4f, 5.4f * 0.5f * 1920 / 1080},  // about 0.889 x s
        {{1920, 1080}, 16.0f / 9.0f, 5.4f, 5.4f},
        {{1280, 800}, 1.6f, 6.0f, 6.0f},
        {{1920, 1080}, 1.0f, 5.4f, 5.4f * 1.0f * 1080 / 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        HeadlessApp app(HeadlessOptions{1, c.screen, "", nullptr});
        Engine& e = app.engine();
        e.registerScene("Fit", [&c](Engine& engine, Node& root) {
            engine.camera() = Camera{c.size, c.aspect};
            root.createChild("InitScenaGame").add<InitScenaGame>();
        });
        e.loadScene("Fit");
        const auto& fit = *e.find("InitScenaGame")->get<InitScenaGame>();
        EXPECT_FLOAT_EQ(fit.cameraSize, c.size);
        EXPECT_EQ(fit.mainCamera, &e.camera());
        EXPECT_NEAR(e.camera().viewSize, c.expected, 1e-5f);
    }
}

TEST(InitScenaGame, EveryGameSceneFitsFromTheScenesOwnCamera) {
    // A camera narrower than the screen shrinks once per scene, not once per visit.
    SceneDriver d({1080, 1920});
    d.engine().camera().aspect = 0.5f;
    d.engine().loadScene(kGameScene);
    const float first = d.engine().camera().viewSize;
    EXPECT_NEAR(first, viewSizeShowing(kNarrowHalfExtents, 0.5f) * 0.5f * 1920 / 1080, 1e-4f);
    d.tap("BtnHome");
    d.engine().loadScene(kGameScene);
    EXPECT_FLOAT_EQ(d.engine().camera().viewSize, first);
}

// Whether an image object lies wholly inside what the screen shows of the scene.
::testing::AssertionResult inView(Engine& e, const Node& node) {
    const Screen screen = e.screen();
    const Vec2 topLeft = e.screenToWorld({0, 0});
    const Vec2 bottomRight = e.screenToWorld({float(screen.width), float(screen.height)});
    const Vec3 at = node.worldPosition();
    const float halfW = node.sprite()->image.width() / kPixelsPerUnit * node.scale().x / 2;
    const float halfH = node.sprite()->image.height() / kPixelsPerUnit * node.scale().y / 2;
    const float eps = 1e-4f;
    if (at.x - halfW >= topLeft.x - eps && at.x + halfW <= bottomRight.x + eps &&
        at.y + halfH <= topLeft.y + eps && at.y - halfH >= bottomRight.y - eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << node.name() << " spans x " << at.x - halfW << ".." << at.x + halfW << ", y "
           << at.y - halfH << ".." << at.y + halfH << "; the screen shows x " << topLeft.x << ".."
           << bottomRight.x << ", y " << bottomRight.y << ".." << topLeft.y;
}

TEST(InitScenaGame, TheSummaryPanelsAndTheirDigitsStayInViewOnEveryScreen) {
    const Screen screens[] = {{844, 390},   {2532, 1170}, {1920, 1080}, {1280, 720},
                              {2400, 1080}, {1024, 768},  {1080, 1920}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SceneDriver d(screen);
        d.engine().loadScene(kGameScene);
        MgrMessage& messages = d.behaviour<MgrMessage>("MgrMessage");
        // A first human win: both record panels, then the statistics panel.
        messages.finePartita(0, 5, 1, 2);
        for (int panel = 0; panel < 3; ++panel) {
            d.app.runFrames(1);
            ASSERT_NE(d.engine().find("pnlInfo"), nullptr) << "panel " << panel;
            EXPECT_TRUE(inView(d.engine(), d.object("pnlInfo"))) << "panel " << panel;
            ASSERT_FALSE(messages.lsCifre.empty());
            for (const Node* digit : messages.lsCifre)
                EXPECT_TRUE(inView(d.engine(), *digit)) << "panel " << panel;
            d.app.runSeconds(4.0);
        }
    }
}

// A screen narrower than the table shows every object whole, the felt over all of it; a wide
// one shows the table itself, as before.
TEST(InitScenaGame, NarrowerScreensShowEveryObjectWholeOnFeltToTheEdges) {
    const Screen narrow[] = {{1024, 768}, {2048, 1536, 2}, {1440, 1080}, {1680, 1050}, {1280, 800}};
    for (const Screen& screen : narrow) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SceneDriver d(screen);
        d.app.prefs().setInt("numPlayer", 4);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(34.5);
        // The human's widest hand, one card raised.
        MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
        mgr.getNextCard();
        d.app.runSeconds(1);
        mgr.players[0]->getDeckPl()->getAllCards().back()->setSelect();
        d.app.runFrames(2);
        int shown = 0;
        for (const Drawable& s : d.engine().drawables()) {
            if (s.isText || s.node->sprite()->pivot != Pivot::Center ||
                s.node->sprite()->image.texture == "Png/table")
                continue;
            ++shown;
            EXPECT_TRUE(inView(d.engine(), *s.node));
        }
        EXPECT_GT(shown, 4 * 13);  // the four hands at least
        const Vec2 half = d.engine().camera().halfView();
        const Node& felt = d.object("FeltCover");
        const float feltHalfW = felt.sprite()->image.width() / kPixelsPerUnit * felt.scale().x / 2;
        const float feltHalfH = felt.sprite()->image.height() / kPixelsPerUnit * felt.scale().y / 2;
        EXPECT_GE(feltHalfW, half.x - 1e-4f);
        EXPECT_GE(feltHalfH, half.y - 1e-4f);
    }
    for (const Screen& screen : {Screen{1920, 1080}, Screen{1280, 720}}) {
        SceneDriver d(screen);
        d.engine().loadScene(kGameScene);
        EXPECT_FLOAT_EQ(d.engine().camera().viewSize, kTableHalfHeight);
        EXPECT_EQ(d.engine().find("FeltCover"), nullptr);
    }
}

// A window made another shape after the scene started: as the window's frame loop does,
// the camera fitted again and a frame drawn.
void resize(SceneDriver& d, Screen screen) {
    d.engine().setScreen(screen);
    d.engine().camera().aspect = float(screen.width) / float(screen.height);
    d.engine().camera().refit();
    d.engine().runFrame(d.engine().time());
}

// The felt, or the menu's background, covers every edge of the view.
void expectCovered(SceneDriver& d, const std::string& name) {
    const Vec2 half = d.engine().camera().halfView();
    const Node& felt = d.object(name);
    EXPECT_GE(felt.sprite()->image.width() / kPixelsPerUnit * felt.scale().x / 2, half.x - 1e-4f)
        << name;
    EXPECT_GE(felt.sprite()->image.height() / kPixelsPerUnit * felt.scale().y / 2, half.y - 1e-4f)
        << name;
}

// A window made narrower or wider after the start shows felt to every edge, every hand
// whole, and the turn band along the edge it belongs to.
TEST(InitScenaGame, AWindowThatChangesShapeKeepsFeltToEveryEdge) {
    for (const Screen& start : {Screen{1920, 1080}, Screen{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(start.width) + "x" + std::to_string(start.height));
        SceneDriver d(start);
        d.app.prefs().setInt("numPlayer", 4);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(34.5);
        for (const Screen& now : {Screen{1024, 768}, Screen{1680, 1050}, Screen{2400, 1080}}) {
            SCOPED_TRACE(std::to_string(now.width) + "x" + std::to_string(now.height));
            resize(d, now);
            expectCovered(d, "FeltCover");
            for (const Drawable& s : d.engine().drawables()) {
                if (!s.isText && s.node->name() == "card") {
                    EXPECT_TRUE(inView(d.engine(), *s.node));
                }
            }
            // The human's band: its foot on the view's foot.
            const Node& band = d.object("activePl");
            EXPECT_NEAR(band.worldPosition().y, -d.engine().camera().halfView().y, 1e-3f);
        }
    }
    SceneDriver menu({1920, 1080});
    menu.engine().loadScene(kMenuScene);
    resize(menu, {1024, 768});
    expectCovered(menu, "MenuBg");
}

// A phone wider than 16:9 shows the table's own height, the felt reaching the side edges.
TEST(InitScenaGame, WiderPhonesShowFeltToTheSideEdges) {
    for (const Screen& screen : {Screen{2532, 1170, 3}, Screen{2796, 1290, 3}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SceneDriver d(screen);
        d.app.prefs().setInt("numPlayer", 4);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(34.5);
        EXPECT_FLOAT_EQ(d.engine().camera().viewSize, kTableHalfHeight);
        expectCovered(d, "FeltCover");
        // The human's band: along the foot of the view, edge to edge.
        const Node& band = d.object("activePl");
        EXPECT_NEAR(band.worldPosition().y, -kTableHalfHeight, 1e-3f);
        EXPECT_GE(band.sprite()->image.width() / kPixelsPerUnit * band.scale().x / 2,
                  d.engine().camera().halfView().x - 1e-3f);
        SceneDriver menu(screen);
        menu.engine().loadScene(kMenuScene);
        expectCovered(menu, "MenuBg");
    }
}

// On a screen narrower than 16:9 the game has places of its own, and its cards show larger
// than the 16:9 picture shrunk to the screen's width (the table's 19.2 units across) showed
// them: each hand, the stock, the pile and each button whole in view and apart from the
// others, the widest hands dealt and one card raised; every button a finger wide.
TEST(InitScenaGame, NarrowerScreensShowLargerCardsEachObjectWholeAndApart) {
    struct Case {
        Screen screen;
        float gain;  // at least, over the 16:9 picture's card
    };
    const Case cases[] = {{{2048, 1536, 2}, 1.15f},
                          {{1024, 768}, 1.15f},
                          {{1440, 1080}, 1.15f},
                          {{1680, 1050}, 1.08f},
                          {{1280, 800}, 1.08f}};
    for (const auto& [c, players] : {std::pair{cases[0], 4},
                                     {cases[1], 4},
                                     {cases[2], 4},
                                     {cases[3], 4},
                                     {cases[4], 4},
                                     {cases[1], 2},
                                     {cases[3], 2}}) {
        const Screen& screen = c.screen;
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " +
                     std::to_string(players) + " players");
        SceneDriver d(screen);
        d.app.prefs().setInt("numPlayer", players);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(players == 4 ? 34.5 : 18.1);
        MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
        mgr.getNextCard();
        d.app.runSeconds(1);
        mgr.players[0]->getDeckPl()->getAllCards().back()->setSelect();
        d.app.runFrames(2);

        std::map<const Node*, std::string> groups;
        const char* const hands[] = {"south", "west", "north", "east"};
        for (int seat = 0; seat < 4; ++seat) {
            const bool seated = players == 4 || seat % 2 == 0;
            ASSERT_EQ(mgr.players[seat]->getDeckPl()->getNunCardDeck(), seat == 0 ? 14
                                                                        : seated  ? 13
                                                                                  : 0);
            for (const Card* card : mgr.players[seat]->getDeckPl()->getAllCards())
                groups[&card->node()] = hands[seat];
        }
        for (const Card* card : mgr.discardArea->disCards)
            groups[&card->node()] = "pile";
        groups[&d.object("stockImage")] = "stock";
        std::vector<std::string> buttons = gameButtonNames();
        buttons.push_back("BtnSuggerimento");
        for (const std::string& name : buttons)
            groups[&d.object(name)] = name;

        const Vec2 half = d.engine().camera().halfView();
        std::vector<std::pair<std::string, Box>> boxes;
        for (const Drawable& s : d.engine().drawables()) {
            const auto found = groups.find(s.node);
            if (s.isText || found == groups.end())
                continue;
            const Box b = imageBox(s);
            EXPECT_TRUE(b.left >= -half.x && b.right <= half.x && b.bottom >= -half.y &&
                        b.top <= half.y)
                << found->second << " at " << b.left << ".." << b.right << ", " << b.bottom << ".."
                << b.top;
            for (const auto& [other, o] : boxes) {
                EXPECT_FALSE(other != found->second && overlap(b, o))
                    << found->second << " meets " << other;
            }
            boxes.emplace_back(found->second, b);
        }
        EXPECT_GT(boxes.size(), std::size_t(players * 13 + 5));

        const float cssPerUnit = float(screen.height) / screen.density / (2 * half.y);
        const float wideCssPerUnit = float(screen.width) / screen.density / (2 * kTableHalfWidth);
        const Card& card = *mgr.players[0]->getDeckPl()->getAllCards().front();
        const float cardHeight =
            card.node().sprite()->image.height() / kPixelsPerUnit * card.node().scale().y;
        EXPECT_GE(cardHeight * cssPerUnit, c.gain * cardHeight * wideCssPerUnit)
            << "a card " << cardHeight * cssPerUnit << " CSS px high, the 16:9 picture's "
            << cardHeight * wideCssPerUnit;
        for (const std::string& name : gameButtonNames()) {
            const Node& b = d.object(name);
            EXPECT_GE(b.sprite()->image.height() / kPixelsPerUnit * b.scale().y * cssPerUnit, 44.0f)
                << name;
        }
    }
}

}  // namespace
}  // namespace trevolo

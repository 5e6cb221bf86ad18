// Every word on screen reads: no text object lies over a button (its own words aside) or
// over a card's face, on phones held sideways, a tablet, and 4:3 and 16:10 windows, in
// both languages, on the screens a player meets: a two- and a four-player turn with a
// refusal and a hint, the end of a deal, a points match's score sheet, the menu, the
// statistics and the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/MgrGame.h"
#include "menus/RulesScreen.h"
#include "menus/SceneDriver.h"
#include "menus/SpriteBox.h"
#include "menus/StatsScreen.h"
#include "messages/MgrMessage.h"
#include "platform/Image.h"

namespace trevolo {
namespace {

// Where a label's words stand: capitals centred on its position; the game's bold face runs
// at most 0.9 of the cap height a letter, and accents and descenders reach a little out.
Box textBox(const Drawable& d) {
    const TextLabel& label = *d.node->label();
    std::size_t letters = 0;
    for (unsigned char ch : label.text)
        letters += (ch & 0xC0) != 0x80;
    const float w = float(letters) * label.size * 0.9f;
    const float left = label.align == TextAlign::Left     ? d.position.x
                       : label.align == TextAlign::Center ? d.position.x - w / 2
                                                          : d.position.x - w;
    return {left, d.position.y - 0.8f * label.size, left + w, d.position.y + 0.6f * label.size};
}

bool isButtonArt(const std::string& texture) {
    static const char* const kButtons[] = {"Png/tasto", "Png/tondo", "Png/home", "Png/ordinamento",
                                           "Png/suono", "Png/2pl",   "Png/4pl",  "Png/play",
                                           "Png/esci",  "Png/skip",  "Png/yesNo"};
    for (const char* b : kButtons) {
        if (texture == b || texture == std::string(b) + "En")
            return true;
    }
    return false;
}

bool isCardFace(const std::string& texture) {
    return texture == "Png/cards" || texture == "Png/jolly";
}

// The words of a button stand in the button's box beside it.
bool wordsOf(const Node& text, const Node& button) {
    return text.parent() && text.parent() == button.parent();
}

// The draw order of the highest opaque backdrop over the whole screen (a screen opened over
// the scene): nothing under it shows.
int hiddenBelow(Engine& e, const std::vector<Drawable>& all) {
    const float halfH = e.camera().viewSize;
    const float halfW = halfH * float(e.screen().width) / float(e.screen().height);
    int floor = -1;
    for (const Drawable& d : all) {
        if (d.isText || !d.node->sprite() || d.node->sprite()->image.texture != "Png/velo" ||
            d.node->sprite()->image.index != 0)
            continue;
        const Box b = imageBox(d);
        if (b.left <= -halfW && b.right >= halfW && b.bottom <= -halfH && b.top >= halfH)
            floor = std::max(floor, d.drawOrder);
    }
    return floor;
}

bool contains(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.bottom <= inner.bottom &&
           inner.top <= outer.top;
}

// An opaque sheet drawn between the sprite and the words, under the whole of the words (a
// panel opened over part of the table): the words stand on the sheet, not on the sprite.
bool onASheet(const std::vector<Drawable>& all, const Box& words, int below, int above) {
    for (const Drawable& v : all) {
        if (v.isText || !v.node->sprite() || v.node->sprite()->image.texture != "Png/velo" ||
            v.node->sprite()->image.index != 0)
            continue;
        if (v.drawOrder > below && v.drawOrder < above && contains(imageBox(v), words))
            return true;
    }
    return false;
}

void expectClearText(Engine& e, const std::string& where) {
    const std::vector<Drawable> all = e.drawables();
    const int floor = hiddenBelow(e, all);
    for (const Drawable& t : all) {
        if (!t.isText || t.node->label()->text.empty())
            continue;
        const Box words = textBox(t);
        for (const Drawable& s : all) {
            if (s.isText || !s.node->sprite())
                continue;
            const std::string& texture = s.node->sprite()->image.texture;
            const bool button = isButtonArt(texture) && s.node->tappable();
            // Text drawn above a panel or veil that covers the table is on that screen.
            if (!(button || isCardFace(texture)) || wordsOf(*t.node, *s.node) ||
                s.drawOrder < floor)
                continue;
            if (s.drawOrder > t.node->label()->drawOrder)
                continue;  // the text is hidden beneath, not lying over it
            if (onASheet(all, words, s.drawOrder, t.node->label()->drawOrder))
                continue;
            EXPECT_FALSE(overlap(words, imageBox(s)))
                << where << ": \"" << t.node->label()->text << "\" (" << t.node->name() << ") over "
                << texture << " (" << s.node->name() << ")";
        }
    }
}

// The words beside the hands keep apart: each seat's name and count, "Tocca a te" and the
// points of the raised cards.
void expectLabelsApart(Engine& e, const std::string& where) {
    std::vector<Drawable> labels;
    for (const Drawable& t : e.drawables()) {
        const std::string& name = t.node->name();
        if (t.isText && !t.node->label()->text.empty() &&
            (name.rfind("txtSeat", 0) == 0 || name == "count" || name == "txtYourTurn" ||
             name == "txtPunti"))
            labels.push_back(t);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(overlap(textBox(labels[i]), textBox(labels[j])))
                << where << ": \"" << labels[i].node->label()->text << "\" meets \""
                << labels[j].node->label()->text << "\"";
        }
    }
}

struct ScreenCase {
    const char* name;
    Screen screen;
};

const ScreenCase kScreens[] = {
    {"667x375@2", {1334, 750, 2}},   {"844x390@3", {2532, 1170, 3}}, {"932x430@3", {2796, 1290, 3}},
    {"1024x768@2", {2048, 1536, 2}}, {"1440x1080", {1440, 1080}},    {"1680x1050", {1680, 1050}},
    {"1280x800", {1280, 800}},       {"1280x720", {1280, 720}},
};

void tapObject(SceneDriver& d, const std::string& name) {
    d.tap(d.object(name));
}

class TextClearance : public ::testing::TestWithParam<int> {
  protected:
    bool english() const { return GetParam() == 1; }
    void prepare(SceneDriver& d, int players) const {
        DiscardArea::xDiscard = 6.0f;
        DeckCard::xDeckGame = 7.7f;
        d.app.prefs().setInt("numPlayer", players);
        if (english())
            d.app.prefs().setInt("rulesLang", 1);
    }
};

TEST_P(TextClearance, ATurnWithARefusalAndAHint) {
    for (const ScreenCase& sc : kScreens) {
        for (int players : {2, 4}) {
            const std::string where = std::string(sc.name) + ", " + std::to_string(players) + "p";
            SceneDriver d(sc.screen);
            prepare(d, players);
            d.engine().loadScene(kGameScene);
            d.app.runSeconds(players == 4 ? 34.5 : 18.1);
            tapObject(d, "BtnSuggerimento");
            expectClearText(d.engine(), where + ", the hint");
            MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
            mgr.clickDiscardCard();
            d.app.runFrames(2);
            expectClearText(d.engine(), where + ", a refusal");
            mgr.getNextCard();
            d.app.runSeconds(1);
            // Three cards raised: their points show beside the hand.
            for (int i : {0, 1, 2})
                mgr.players[0]->getDeckPl()->getAllCards()[std::size_t(i)]->setSelect();
            mgr.clickDiscardCard();
            d.app.runFrames(2);
            expectClearText(d.engine(), where + ", drawn, three raised, a refusal");
            // The points three cards of a set show.
            d.object("txtPunti").setText(english() ? "45 points" : "45 punti");
            expectLabelsApart(d.engine(), where + ", drawn, three raised");
        }
    }
}

TEST_P(TextClearance, TheEndOfADeal) {
    for (const ScreenCase& sc : kScreens) {
        for (int players : {2, 4}) {
            const std::string where = std::string(sc.name) + ", " + std::to_string(players) + "p";
            SceneDriver d(sc.screen);
            prepare(d, players);
            d.engine().loadScene(kGameScene);
            d.app.runSeconds(players == 4 ? 34.5 : 18.1);
            MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
            // As the match reports a computer's win: the summary and the line saying who won.
            d.behaviour<MgrMessage>("MgrMessage").finePartita(2, 5, -1, players);
            mgr.onDealEnd(2);
            d.app.runSeconds(0.5);
            expectClearText(d.engine(), where + ", the summary");
        }
    }
}

// The button to look at the table, shown in the strip under the west's label on a 16:9
// screen, leaves the label clear.
TEST_P(TextClearance, TheWestLabelStaysClearOfTheButtonAtTheEndOfADeal) {
    for (const Screen& screen : {Screen{1920, 1080}, Screen{1280, 720}}) {
        const std::string where =
            std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SceneDriver d(screen);
        prepare(d, 4);
        d.engine().loadScene(kGameScene);
        d.app.runSeconds(34.5);
        MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
        // As the match ends a deal a computer won.
        d.behaviour<MgrMessage>("MgrMessage").finePartita(2, 5, -1, 4);
        mgr.events().raise(MatchEvent(MatchEvent::Kind::DealWon, 2));
        mgr.onDealEnd(2);
        d.app.runSeconds(0.5);
        const Drawable* label = nullptr;
        const Drawable* button = nullptr;
        const std::vector<Drawable> all = d.engine().drawables();
        for (const Drawable& v : all) {
            if (v.isText && v.node->name() == "txtSeat1")
                label = &v;
            if (!v.isText && v.node->name() == "BtnGuarda" && v.node->sprite())
                button = &v;
        }
        ASSERT_TRUE(label && button) << where;
        EXPECT_FALSE(overlap(textBox(*label), imageBox(*button))) << where;
    }
}

TEST_P(TextClearance, TheScoreSheetOfAPointsMatch) {
    for (const ScreenCase& sc : kScreens) {
        for (int players : {2, 4}) {
            const std::string where = std::string(sc.name) + ", " + std::to_string(players) + "p";
            SceneDriver d(sc.screen);
            prepare(d, players);
            d.app.prefs().setInt("pointsMatch", 1);
            d.engine().loadScene(kGameScene);
            d.app.runSeconds(players == 4 ? 34.5 : 18.1);
            MgrGame& mgr = d.behaviour<MgrGame>("MgrGame");
            // The stock runs out: every seat is scored, the summary runs, then the sheet.
            mgr.deckGame->cardDeck.clear();
            mgr.adoptScene();
            mgr.getNextCard();
            d.app.runSeconds(10.5);
            ASSERT_NE(d.engine().find("ScoreSheet"), nullptr) << where;
            expectClearText(d.engine(), where + ", the score sheet");
            // The sheet leaves the game's buttons whole: they still work while it shows.
            const std::vector<Drawable> all = d.engine().drawables();
            const auto box = std::find_if(all.begin(), all.end(), [](const Drawable& s) {
                return !s.isText && s.node->name() == "ScoreBox";
            });
            ASSERT_NE(box, all.end()) << where;
            for (const Drawable& s : all) {
                if (s.isText || !s.node->sprite() || !s.node->tappable() ||
                    !isButtonArt(s.node->sprite()->image.texture) ||
                    s.node->name() == "ScoreContinue")
                    continue;
                EXPECT_FALSE(overlap(imageBox(*box), imageBox(s)))
                    << where << ": the sheet lies over " << s.node->name();
            }
        }
    }
}

TEST_P(TextClearance, TheMenuAndItsScreens) {
    for (const ScreenCase& sc : kScreens) {
        SceneDriver d(sc.screen);
        prepare(d, 2);
        // With points matches chosen: their button, and their line on the statistics.
        d.app.prefs().setInt("pointsMatch", 1);
        d.engine().loadScene(kMenuScene);
        d.app.runFrames(2);
        expectClearText(d.engine(), std::string(sc.name) + ", the menu");
        StatsScreen::open(d.engine());
        d.app.runFrames(2);
        expectClearText(d.engine(), std::string(sc.name) + ", the statistics");
        StatsScreen::find(d.engine())->askReset();
        d.app.runFrames(1);
        expectClearText(d.engine(), std::string(sc.name) + ", the reset question");
        StatsScreen::find(d.engine())->close();
        RulesScreen::open(d.engine());
        d.app.runFrames(2);
        expectClearText(d.engine(), std::string(sc.name) + ", the rules");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextClearance, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "English" : "Italian"; });

}  // namespace
}  // namespace trevolo

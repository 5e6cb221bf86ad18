// Points matches over stacked deals: what each deal costs the seats, the totals, the end of
// a match and the new one after it, the sheet between deals and the match statistics.
#include <gtest/gtest.h>

#include "match/MatchScene.h"
#include "menus/ScoreSheet.h"
#include "menus/StatsScreen.h"
#include "messages/MatchStatsFile.h"
#include "names/PrefKeys.h"
#include "scenes/PointsMatch.h"
#include "scenes/StateDump.h"

namespace trevolo {
namespace {

// North: a joker, the ace, king, queen and jack of clubs and the two to nine of spades:
// 25 + 11 + 30 + 44 = 110. The human: every heart, which it never gets to open with.
const std::vector<int> kNorth = {53, 1, 13, 12, 11, 15, 16, 17, 18, 19, 20, 21, 22};
const std::vector<int> kHuman = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
constexpr int kNorthCost = 110;

std::vector<int> stackedDeck() {
    std::vector<int> deck;
    for (std::size_t i = 0; i < kHuman.size(); ++i) {
        deck.push_back(kHuman[i]);
        deck.push_back(kNorth[i]);
    }
    for (int code = 1; code <= 108; ++code) {
        if (std::find(deck.begin(), deck.end(), code) == deck.end())
            deck.push_back(code);
    }
    return deck;
}

struct PointsScene : MatchScene {
    PointsScene() {
        // The mode is read as the game scene starts: start it again with the mode on.
        app.prefs().setInt(prefkeys::kPointsMatch, 1);
        MgrGame::stackNextShuffle(stackedDeck());
        app.engine().loadScene(kGameScene);
        mgr = app.engine().find("MgrGame")->get<MgrGame>();
        mgr->startComputerTurn = [this](Giocatore& seat) { computerTurns.push_back(&seat); };
        points = PointsMatch::find(app.engine());
    }

    // North has opened and keeps its 13 cards; the human draws from an empty stock.
    void endDealOnAnEmptyStock() {
        ASSERT_EQ(mgr->players[2]->getDeckPl()->getAllCards().size(), kNorth.size());
        mgr->players[2]->setAperturaOk(true);
        mgr->deckGame->cardDeck.clear();
        mgr->adoptScene();
        mgr->getNextCard();
        ASSERT_TRUE(mgr->isDealOver());
    }
    // From the end of a deal through its summary to the sheet.
    void runSummary() { app.runSeconds(10.1); }
    // Through the sheet and the new deal to its first turn.
    void runToNextDeal(double sheet) {
        app.runSeconds(sheet + 8.0);
        runDeal();
    }
    std::array<int, 3> matchStats() { return MatchStatsFile::read(app.files(), 2); }
    nlohmann::json dump() { return dumpState(app.engine(), 0, app.prefs(), {}, {}); }

    PointsMatch* points = nullptr;
};

TEST(PointsMatchScene, OffByDefaultNothingIsKeptOrDumped) {
    MatchScene s;
    s.runDeal();
    EXPECT_EQ(PointsMatch::find(s.app.engine()), nullptr);
    EXPECT_FALSE(dumpState(s.app.engine(), 0, s.app.prefs(), {}, {}).contains("scores"));
    EXPECT_FALSE(s.mgr->state().pointsMatch);
}

TEST(PointsMatchScene, AnEmptyStockScoresEverySeatAndALoneLowestTotalWinsTheMatch) {
    PointsScene s;
    ASSERT_NE(s.points, nullptr);
    s.runDeal();
    EXPECT_TRUE(s.mgr->state().pointsMatch);
    EXPECT_EQ(s.dump()["scores"], nlohmann::json::parse(R"({"deal":[0,0,0,0],"total":[0,0,0,0]})"));
    EXPECT_EQ(s.matchStats(), (std::array<int, 3>{1, 0, 0}));

    s.endDealOnAnEmptyStock();
    // The human never opened: 100; north is caught with the joker, the ace and the rest.
    EXPECT_EQ(s.points->score().deal, (std::array<int, 4>{100, 0, kNorthCost, 0}));
    EXPECT_EQ(s.dump()["scores"]["total"], nlohmann::json({100, 0, kNorthCost, 0}));
    EXPECT_EQ(s.points->score().winner, 0);
    EXPECT_EQ(s.matchStats(), (std::array<int, 3>{1, 1, 0}));
    StatsScreen::open(s.app.engine());
    s.app.runFrames(1);
    Node* line =
        s.app.engine().find("StatsScreen")->findChild("StatsContent")->findChild("StatsMatches2");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->label()->text, "Vinte a 101: 1 su 1");
    StatsScreen::find(s.app.engine())->close();

    // The deal's summary comes as in a single deal, then the sheet.
    s.runSummary();
    const ScoreSheet* sheet = ScoreSheet::find(s.app.engine());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->rows().verdict, "Hai vinto la partita!");
    EXPECT_EQ(sheet->rows().total, (std::array<int, 4>{100, 0, kNorthCost, 0}));

    // A new match follows the sheet, from zero, and counts itself.
    s.runToNextDeal(PointsMatch::kLastSheetSeconds);
    EXPECT_EQ(ScoreSheet::find(s.app.engine()), nullptr);
    EXPECT_FALSE(s.mgr->isDealOver());
    EXPECT_EQ(s.points->score(), MatchScore{});
    EXPECT_EQ(s.matchStats(), (std::array<int, 3>{2, 1, 0}));
}

TEST(PointsMatchScene, ATieForTheLowestTotalPlaysAnotherDeal) {
    PointsScene s;
    s.runDeal();
    MatchScore carried;  // as a saved match would bring it back
    carried.total = {10, 0, 0, 0};
    carried.deals = 3;
    s.points->resume(carried);

    s.endDealOnAnEmptyStock();
    EXPECT_EQ(s.points->score().total, (std::array<int, 4>{110, 0, kNorthCost, 0}));
    EXPECT_FALSE(s.points->score().over());
    s.runSummary();
    ASSERT_NE(ScoreSheet::find(s.app.engine()), nullptr);
    EXPECT_EQ(ScoreSheet::find(s.app.engine())->rows().verdict, "Parità: si gioca un'altra mano");

    // The next deal goes on with the totals; then north is lowest alone.
    MgrGame::stackNextShuffle(stackedDeck());
    s.runToNextDeal(PointsMatch::kSheetSeconds);
    EXPECT_EQ(s.points->score().total, (std::array<int, 4>{110, 0, kNorthCost, 0}));
    // North leads this deal, so it gets the human's cards: it is caught with every heart
    // (11 + 2 + ... + 10 + 30 = 95), the human pays 100 for not opening.
    s.endDealOnAnEmptyStock();
    EXPECT_EQ(s.points->score().deal, (std::array<int, 4>{100, 0, 95, 0}));
    EXPECT_EQ(s.points->score().winner, 2);
    EXPECT_EQ(s.matchStats(), (std::array<int, 3>{1, 0, 1})) << "one match, counted once";
    s.runSummary();
    EXPECT_EQ(ScoreSheet::find(s.app.engine())->rows().verdict, "Vince il computer (Nord)");
}

TEST(PointsMatchScene, TheGameButtonsStillWorkWhileTheSheetShows) {
    PointsScene s;
    s.runDeal();
    s.endDealOnAnEmptyStock();
    s.runSummary();
    ASSERT_NE(ScoreSheet::find(s.app.engine()), nullptr);
    Node* sound = s.app.engine().find("BtnSound");
    ASSERT_NE(sound, nullptr);
    const int before = s.app.prefs().getInt(prefkeys::kSoundOn);
    s.app.tapAt(s.app.engine().worldToScreen({sound->worldPosition().x, sound->worldPosition().y}));
    s.app.runFrames(2);
    EXPECT_NE(s.app.prefs().getInt(prefkeys::kSoundOn), before);
    EXPECT_NE(ScoreSheet::find(s.app.engine()), nullptr);
}

TEST(PointsMatchScene, ContinuaClosesTheSheetAndTheNextDealFollows) {
    PointsScene s;
    s.runDeal();
    s.endDealOnAnEmptyStock();
    s.runSummary();
    Node* button = s.app.engine()
                       .find("ScoreSheet")
                       ->findChild("ScoreContinueBox")
                       ->findChild("ScoreContinue");
    ASSERT_NE(button, nullptr);
    s.app.tapAt(
        s.app.engine().worldToScreen({button->worldPosition().x, button->worldPosition().y}));
    s.app.runFrames(2);
    EXPECT_EQ(ScoreSheet::find(s.app.engine()), nullptr);
    s.app.runSeconds(8.0);
    s.runDeal();
    EXPECT_FALSE(s.mgr->isDealOver());
    EXPECT_EQ(s.mgr->players[0]->getDeckPl()->getAllCards().size(), 13u);
}

}  // namespace
}  // namespace trevolo

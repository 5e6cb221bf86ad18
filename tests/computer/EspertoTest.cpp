#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DrawnHand.h"
#include "TurnTable.h"
#include "computer/EspertoPolicy.h"
#include "computer/EspertoTurn.h"
#include "computer/HandAnalysis.h"
#include "computer/ObserveMatch.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"
#include "resources/LevelNames.h"
#include "selfplay/SeatLevels.h"
#include "selfplay/SelfPlay.h"

namespace trevolo::test {

namespace {

const Level kNormale = *parseLevel("normale");
const Level kEsperto = *parseLevel("esperto");
const Level kFacile = *parseLevel("facile");

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::vector<TableCard> column(std::initializer_list<int> codes) {
    std::vector<TableCard> out;
    for (int c : codes)
        out.push_back({c});
    return out;
}

TEST(EspertoChoices, OnceOpenedItKeepsItsMeldsInHandUntilItCanGoOut) {
    const Observation obs = drawnHand(
        {code(5, kHearts), code(6, kHearts), code(7, kHearts), code(9, kClubs), code(9, kSpades),
         code(9, kDiamonds), code(2, kClubs), code(12, kSpades), code(4, kDiamonds)},
        true);
    EXPECT_THAT(esperto::meldsToLay(obs), IsEmpty());
    const int out = esperto::cardToDiscard(obs);
    EXPECT_TRUE(out == code(2, kClubs) || out == code(12, kSpades) || out == code(4, kDiamonds))
        << "a card of a held meld is never thrown: " << out;
}

TEST(EspertoChoices, GoesOutWhenEveryCardButOneFindsAPlace) {
    const Observation obs =
        drawnHand({code(5, kHearts), code(6, kHearts), code(7, kHearts), code(9, kClubs),
                   code(9, kSpades), code(9, kDiamonds), code(8, kSpades), code(12, kSpades)},
                  true, {column({code(11, kSpades), code(10, kSpades), code(9, kSpades, 1)})});
    const auto melds = esperto::meldsToLay(obs);
    ASSERT_EQ(melds.size(), 2u);
    std::vector<int> laid;
    for (const auto& m : melds)
        laid.insert(laid.end(), m.begin(), m.end());
    EXPECT_THAT(laid, UnorderedElementsAre(code(5, kHearts), code(6, kHearts), code(7, kHearts),
                                           code(9, kClubs), code(9, kSpades), code(9, kDiamonds)));
    // Laid, the eight goes to the table and the queen ends the deal.
    Observation after = drawnHand({code(8, kSpades), code(12, kSpades)}, true, obs.table);
    EXPECT_EQ(esperto::cardToAttach(after), code(8, kSpades));
    EXPECT_EQ(esperto::cardToDiscard(drawnHand({code(12, kSpades)}, true)), code(12, kSpades));
}

TEST(EspertoChoices, OpensWithTheFewestCardsThatMakeForty) {
    // Kings (30) and 9-10-J of spades (29) make 59; the kings and 2-3-4 only 39.
    const Observation obs =
        drawnHand({code(13, kClubs), code(13, kDiamonds), code(13, kHearts), code(9, kSpades),
                   code(10, kSpades), code(11, kSpades), code(2, kHearts), code(3, kHearts),
                   code(4, kHearts), code(7, kClubs), code(1, kDiamonds)},
                  false);
    const auto melds = esperto::meldsToLay(obs);
    std::vector<int> laid;
    for (const auto& m : melds)
        laid.insert(laid.end(), m.begin(), m.end());
    EXPECT_THAT(laid, UnorderedElementsAre(code(13, kClubs), code(13, kDiamonds), code(13, kHearts),
                                           code(9, kSpades), code(10, kSpades), code(11, kSpades)));
}

TEST(EspertoChoices, LaysItsJokerWhereTheOthersCannotWinItBack) {
    // Kings or queens with the joker, and 9-10-J of spades, make 59 either way; the joker
    // stands for the king or the queen of spades, and both copies of one of them are seen.
    for (const int seen : {12, 13}) {
        Observation obs =
            drawnHand({code(13, kClubs), code(13, kDiamonds), code(12, kClubs), code(12, kDiamonds),
                       kJoker, code(9, kSpades), code(10, kSpades), code(11, kSpades),
                       code(2, kClubs), code(5, kHearts), code(7, kDiamonds)},
                      false);
        obs.pile = {code(seen, kSpades, 0), code(seen, kSpades, 1)};
        const auto melds = esperto::meldsToLay(obs);
        const auto withJoker = std::find_if(melds.begin(), melds.end(), [](const auto& meld) {
            return std::find(meld.begin(), meld.end(), kJoker) != meld.end();
        });
        ASSERT_NE(withJoker, melds.end()) << seen;
        EXPECT_THAT(*withJoker,
                    UnorderedElementsAre(code(seen, kClubs), code(seen, kDiamonds), kJoker))
            << seen;
    }
}

TEST(EspertoChoices, KeepsACardThatFitsTheTableUntilItCanGoOut) {
    const std::vector<std::vector<TableCard>> table = {
        column({code(7, kSpades), code(6, kSpades), code(5, kSpades)})};
    const Observation holding = drawnHand({code(5, kHearts), code(6, kHearts), code(7, kHearts),
                                           code(8, kSpades), code(2, kClubs), code(12, kDiamonds)},
                                          true, table);
    EXPECT_EQ(esperto::cardToAttach(holding), -1) << "two dead cards: the eight waits in hand";
    EXPECT_THAT(esperto::meldsToLay(holding), IsEmpty());
    const Observation goingOut = drawnHand({code(5, kHearts), code(6, kHearts), code(7, kHearts),
                                            code(8, kSpades), code(12, kDiamonds)},
                                           true, table);
    EXPECT_THAT(
        esperto::meldsToLay(goingOut),
        ElementsAre(UnorderedElementsAre(code(5, kHearts), code(6, kHearts), code(7, kHearts))));
}

// The split with least dead weight keeps a joker back and falls short; 9-9-joker (27) and
// 6-6-joker (18), or the queen-king-ace run with a joker, reach 40.
Observation bothJokersOpen() {
    return drawnHand(
        {code(10, kSpades), code(6, kClubs), code(6, kDiamonds), code(9, kSpades), code(4, kSpades),
         code(1, kDiamonds), code(2, kClubs), code(4, kDiamonds), code(12, kClubs), kJoker,
         code(2, kDiamonds), code(13, kDiamonds), code(9, kClubs), kJoker + 54},
        false);
}

TEST(EspertoChoices, OpensWithBothJokersOnlyWhenTheEndIsNear) {
    struct Case {
        const char* what;
        int otherCards;
        bool otherOpened;
        int stock;
        bool opens;
    };
    const Case cases[] = {
        {"nobody near the end: it waits", 12, true, 60, false},
        {"an opened seat with five cards", 5, true, 60, true},
        {"five cards but not opened", 5, false, 60, false},
        {"a short stock", 12, true, 20, true},
    };
    for (const Case& c : cases) {
        Observation obs = bothJokersOpen();
        obs.seats[0] = {true, c.otherCards, c.otherOpened};
        obs.stock = c.stock;
        const auto melds = esperto::meldsToLay(obs);
        ASSERT_EQ(!melds.empty(), c.opens) << c.what;
        if (melds.empty())
            continue;
        esperto::Board board(obs);
        int points = 0;
        std::size_t laid = 0;
        for (const auto& meld : melds) {
            std::vector<Card*> cards;
            for (int m : meld)
                cards.push_back(board.make(m));
            points += esperto::meldPoints(cards);
            laid += meld.size();
        }
        EXPECT_GE(points, 40) << c.what;
        EXPECT_LT(laid, obs.hand.size()) << c.what;
    }
}

TEST(EspertoChoices, BeforeOpeningKeepsTheCardThatWinsBackATableJoker) {
    // The 2 of hearts pairs with nothing, but it takes the joker once the seat has opened.
    Observation obs = drawnHand({code(2, kHearts), code(10, kClubs), code(10, kSpades),
                                 code(11, kSpades), code(11, kDiamonds)},
                                false);
    TableCard joker{kJoker, 2, kHearts, 2, kHearts};
    obs.table = {{{code(4, kHearts)}, {code(3, kHearts)}, joker}};
    obs.seats[0].opened = false;  // so no danger of feeding it keeps the card either
    esperto::Board board(obs);
    ASSERT_TRUE(board.replacesJoker(board.hand[0]));
    ASSERT_EQ(board.firstFit(board.hand[0]), -1);
    EXPECT_NE(esperto::cardToDiscard(obs), code(2, kHearts));
}

TEST(EspertoHand, CanOpenNeedsFortyPointsAndACardOver) {
    struct Case {
        const char* what;
        std::vector<int> cards;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"kings and 9-10-J make 59",
         {code(13, kClubs), code(13, kDiamonds), code(13, kHearts), code(9, kSpades),
          code(10, kSpades), code(11, kSpades), code(2, kHearts)},
         true},
        {"kings and 2-3-4 make 39",
         {code(13, kClubs), code(13, kDiamonds), code(13, kHearts), code(2, kHearts),
          code(3, kHearts), code(4, kHearts), code(9, kClubs)},
         false},
        {"10 to king make 40 but leave nothing to throw",
         {code(10, kHearts), code(11, kHearts), code(12, kHearts), code(13, kHearts)},
         false},
        {"10 to king and a card over",
         {code(10, kHearts), code(11, kHearts), code(12, kHearts), code(13, kHearts),
          code(2, kClubs)},
         true},
        {"a joker makes the third king",
         {code(13, kClubs), code(13, kDiamonds), kJoker, code(9, kSpades), code(10, kSpades),
          code(11, kSpades), code(2, kHearts)},
         true},
    };
    for (const Case& c : cases) {
        Observation obs;
        obs.hand = c.cards;
        esperto::Board board(obs);
        EXPECT_EQ(esperto::canOpen(board.hand), c.opens) << c.what;
    }
}

TEST(EspertoChoices, KeepsJokersAndFeedsNoOpenedNextSeat) {
    // The 8 of spades fits the table, where the next seat, opened, would attach it.
    Observation obs =
        drawnHand({kJoker, code(8, kSpades), code(3, kClubs), code(11, kDiamonds)}, false,
                  {column({code(7, kSpades), code(6, kSpades), code(5, kSpades)})});
    const int out = esperto::cardToDiscard(obs);
    EXPECT_NE(out, kJoker);
    EXPECT_NE(out, code(8, kSpades));
}

TEST(EspertoChoices, NeverThrowsBackTheCardItTookFromThePileUnlessItIsTheLast) {
    Observation obs = drawnHand({code(9, kSpades), code(9, kHearts), code(9, kDiamonds),
                                 code(12, kDiamonds), code(2, kClubs)},
                                true);
    // The card it would throw, had it just taken it from the pile.
    const int thrown = esperto::cardToDiscard(obs);
    obs.history = {{0, thrown, false}, {2, thrown, true}};
    obs.pile.clear();
    EXPECT_EQ(obs.takenThisTurn(), thrown);
    EXPECT_NE(esperto::cardToDiscard(obs), thrown);
    obs.hand = {thrown};
    EXPECT_EQ(esperto::cardToDiscard(obs), thrown) << "its only card";
    obs.history.push_back({0, code(5, kClubs), false});
    EXPECT_EQ(obs.takenThisTurn(), 0) << "taken in an earlier turn";
}

TEST(EspertoChoices, TakesADiscardThatWinsBackATableJoker) {
    Observation obs = drawnHand({code(2, kClubs), code(9, kSpades), code(12, kDiamonds)}, true);
    TableCard joker{kJoker, 6, kHearts, 6, kHearts};
    obs.table = {{{code(7, kHearts)}, joker, {code(5, kHearts)}}};
    obs.pile = {code(6, kHearts)};
    obs.drawn = false;
    EXPECT_TRUE(esperto::takeDiscard(obs));
    obs.opened = false;
    EXPECT_FALSE(esperto::takeDiscard(obs)) << "a seat that has not opened never takes it";
}

// Two deals alike in everything the seat can see, unlike in every card it cannot: the
// other hand and the stock below its top card. Every level plays them alike.
class HiddenCards : public ::testing::TestWithParam<int> {
  protected:
    static void layOut(TurnTable& t, std::vector<int> otherHand, std::vector<int> stockBelow) {
        t.mgr->setLevel(TurnTable::kSeat, std::string(kLevelNames[std::size_t(GetParam())].name));
        t.addColumn({code(5, kSpades), code(6, kSpades), code(7, kSpades)});
        t.setHand({code(2, kClubs), code(4, kDiamonds), code(4, kHearts), code(9, kHearts),
                   code(10, kHearts), code(13, kClubs), code(11, kDiamonds), code(1, kClubs)});
        Giocatore& other = *t.mgr->players[0];
        other.getDeckPl()->resetDeck();
        for (int c : otherHand)
            other.getDeckPl()->addCard(t.mgr->getCardPl(c, 0));
        t.setDiscard(code(12, kHearts));
        std::vector<int> stock{code(4, kClubs)};
        stock.insert(stock.end(), stockBelow.begin(), stockBelow.end());
        t.setStock(stock);
    }
};

TEST_P(HiddenCards, GiveTheSameObservationAndTheSameWholeTurn) {
    TurnTable a;
    TurnTable b;
    layOut(a, {code(3, kSpades), code(3, kHearts), code(8, kClubs), code(13, kHearts)},
           {code(11, kHearts), code(2, kSpades), code(6, kDiamonds)});
    layOut(b, {code(9, kClubs), code(10, kDiamonds), code(12, kClubs, 1), code(1, kSpades)},
           {code(8, kHearts), code(12, kSpades, 1), code(3, kDiamonds, 1)});
    a.startTurn(true);
    b.startTurn(true);
    EXPECT_EQ(observeMatch(*a.mgr, TurnTable::kSeat), observeMatch(*b.mgr, TurnTable::kSeat));
    for (double s = 1; s <= 30; s += 1) {
        a.runTo(s);
        b.runTo(s);
        ASSERT_EQ(a.hand(), b.hand()) << "at " << s << " s";
        ASSERT_EQ(a.pile(), b.pile()) << "at " << s << " s";
        ASSERT_EQ(a.column(0), b.column(0)) << "at " << s << " s";
        ASSERT_EQ(a.mgr->getNumeroComTavolo(), b.mgr->getNumeroComTavolo());
    }
    EXPECT_EQ(a.pile().size(), 2u) << "the turn ended with a discard";
    EXPECT_EQ(a.stockSize(), 3u) << "it drew the top card";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HiddenCards, ::testing::Range(0, kLevelCount),
                         [](const auto& info) {
                             return std::string(kLevelNames[std::size_t(info.param)].name);
                         });

class LevelChoice : public ::testing::TestWithParam<int> {};

TEST_P(LevelChoice, ChosenInThePreferencesItPlaysAndCountsInItsOwnFiles) {
    const int level = GetParam();
    HeadlessApp app;
    app.prefs().setInt("numPlayer", 2);
    app.prefs().setInt(prefkeys::kComputerLevel, level);
    registerScenes(app.engine());
    app.engine().loadScene(kGameScene);
    MgrGame& mgr = *app.engine().find("MgrGame")->get<MgrGame>();
    mgr.setAutomatic(0, true);
    EXPECT_EQ(mgr.record().seats[2].level, kLevelNames[std::size_t(level)].name);
    app.runSeconds(900);
    const FileStore& files = app.files();
    const int type = MgrDbFile::typeFor(2, level);
    EXPECT_GT(MgrDbFile::getStatistiche(files, type, 1), 1);
    EXPECT_EQ(MgrDbFile::getStatistiche(files, type, 1) -
                  MgrDbFile::getStatistiche(files, type, 2) -
                  MgrDbFile::getStatistiche(files, type, 3),
              mgr.isDealOver() ? 0 : 1)
        << "every deal but the one being played has a result";
    for (int other = 0; other < kLevelCount; ++other) {
        if (other == level)
            continue;
        EXPECT_EQ(MgrDbFile::getStatistiche(files, MgrDbFile::typeFor(2, other), 1), 0)
            << MgrDbFile::fileName(MgrDbFile::typeFor(2, other)) << " is left alone";
    }
}

INSTANTIATE_TEST_SUITE_P(BeyondTheFirst, LevelChoice, ::testing::Range(1, kLevelCount),
                         [](const auto& info) {
                             return std::string(kLevelNames[std::size_t(info.param)].name);
                         });

TEST(SeatLevelsTest, SwappingMovesEachLevelHalfTheTableRound) {
    const SeatLevels two(2, {kEsperto, kNormale});
    EXPECT_EQ(two.levelOf(0, false), kEsperto);
    EXPECT_EQ(two.levelOf(2, false), kNormale);
    EXPECT_EQ(two.levelOf(0, true), kNormale);
    EXPECT_EQ(two.levelOf(2, true), kEsperto);
    const SeatLevels four(4, {kEsperto, kNormale, kNormale, kNormale});
    std::vector<int> esperto;
    for (int seat = 0; seat < 4; ++seat) {
        if (four.levelOf(seat, true) == kEsperto)
            esperto.push_back(seat);
    }
    EXPECT_THAT(esperto, ElementsAre(2));
}

struct LevelRun {
    int players;
    std::vector<Level> levels;
    int deals;
    std::uint64_t seed;
};

class LevelSelfPlay : public ::testing::TestWithParam<LevelRun> {};

TEST_P(LevelSelfPlay, KeepsEveryRuleOfTheDeal) {
    SelfPlayOptions options;
    options.players = GetParam().players;
    options.levels = GetParam().levels;
    options.swap = true;
    options.deals = GetParam().deals;
    options.seed = GetParam().seed;
    const SelfPlayResult r = runSelfPlay(options);
    EXPECT_EQ(r.violations, 0) << (r.failures.empty() ? "" : r.failures.front().what);
    EXPECT_EQ(r.deals, options.deals);
    int won = 0;
    for (int wins : r.winsByLevel)
        won += wins;
    EXPECT_EQ(won + r.emptyStock, r.deals);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSelfPlay,
    ::testing::Values(LevelRun{2, {kEsperto, kNormale}, 30, 7},
                      LevelRun{2, {kEsperto, kEsperto}, 10, 8},
                      LevelRun{4, {kEsperto, kNormale, kNormale, kNormale}, 20, 9},
                      LevelRun{2, {kFacile, kNormale}, 30, 10},
                      LevelRun{2, {kFacile, kEsperto}, 10, 11},
                      LevelRun{4, {kFacile, kEsperto, kNormale, kFacile}, 20, 12}));

}  // namespace

}  // namespace trevolo::test

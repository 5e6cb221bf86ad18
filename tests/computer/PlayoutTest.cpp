// The match as a value: copied from a running scene and played forward with the computer's
// choices, without the scene.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "computer/NormalePlayout.h"
#include "computer/NormalePolicy.h"
#include "computer/Playout.h"
#include "computer/TableColumns.h"
#include "computer/TableJokers.h"
#include "match/MatchMoves.h"
#include "match/MatchRules.h"
#include "match/MatchStateJson.h"
#include "match/MgrGame.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "scenes/Scenes.h"

namespace trevolo {

namespace {

HeadlessOptions optionsWith(std::uint64_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    return options;
}

// A self-playing game (every seat the computer's) and the state at every turn's start.
struct PlayingScene {
    PlayingScene(int players, std::uint64_t seed) : app(optionsWith(seed)) {
        app.prefs().setInt("numPlayer", players);
        registerScenes(app.engine(), SceneOptions{false});
        app.engine().loadScene(kGameScene);
        app.runFrames(1);
        mgr = app.engine().find("MgrGame")->get<MgrGame>();
        mgr->setAutomatic(0, true);
        mgr->events().subscribe([this](const MatchEvent& e) {
            if (e.kind == MatchEvent::Kind::TurnStarted) {
                turnStarts.push_back(mgr->state());
                movesAtTurnStart.push_back(mgr->dealMoves().size());
            }
            if (e.kind == MatchEvent::Kind::DealWon || e.kind == MatchEvent::Kind::StockEmpty)
                ended = mgr->state();
        });
    }
    void playUntil(auto done) {
        for (int i = 0; i < 20000 && !done(); ++i)
            app.runSeconds(1);
    }

    HeadlessApp app;
    MgrGame* mgr = nullptr;
    std::vector<MatchState> turnStarts;
    std::vector<std::size_t> movesAtTurnStart;
    std::optional<MatchState> ended;
};

int cardsIn(const MatchState& s) {
    std::size_t n = s.stock.size() + s.discard.size();
    for (const SeatState& seat : s.seats)
        n += seat.hand.size();
    for (const auto& column : s.columns)
        n += column.size();
    return int(n);
}

TEST(Playout, ACopyPlaysToTheEndAndLeavesTheSceneAsItWas) {
    PlayingScene scene(4, 11);
    scene.playUntil([&] { return scene.turnStarts.size() >= 12; });
    ASSERT_GE(scene.turnStarts.size(), 12u);
    const MatchState before = scene.mgr->state();
    const std::uint64_t frame = scene.app.engine().frame();

    MatchState copy = before;
    const int winner = NormalePlayout::playToEnd(copy);

    EXPECT_TRUE(copy.dealOver);
    EXPECT_NE(copy, before);
    if (winner != -1)
        EXPECT_TRUE(copy.seats[winner].hand.empty());
    else
        EXPECT_TRUE(copy.stock.empty());
    EXPECT_EQ(cardsIn(copy), cardsIn(before)) << "a card was lost or made on the way";
    EXPECT_EQ(scene.mgr->state(), before);
    EXPECT_EQ(scene.app.engine().frame(), frame);
}

class PlayoutMatchesTheScene : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The strongest check of the moves on plain values: from the state at the deal's first turn,
// they end the deal exactly as the scene's turns, with their waits and flights, end it.
TEST_P(PlayoutMatchesTheScene, FromTheFirstTurnToTheEnd) {
    const auto [players, seed] = GetParam();
    PlayingScene scene(players, std::uint64_t(seed));
    scene.playUntil([&] { return scene.ended.has_value(); });
    ASSERT_TRUE(scene.ended.has_value());
    ASSERT_FALSE(scene.turnStarts.empty());

    MatchState played = scene.turnStarts.front();
    NormalePlayout::playToEnd(played);
    // The scene marks the deal's dealing over only once the next one starts.
    played.dealing = scene.ended->dealing;
    EXPECT_EQ(played.current, scene.ended->current);
    EXPECT_EQ(played.turns, scene.ended->turns);
    EXPECT_EQ(played.columns.size(), scene.ended->columns.size());
    EXPECT_EQ(played, *scene.ended);
}

// What the scene did, as moves: each one, judged on the state alone, is allowed, and
// applied from the first turn's state they give the state the scene holds at every turn's
// start. Every state on the way reads back equal from JSON.
class MovesReplayTheScene : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

// A turn start's state with the cards still landing already in their hands.
MatchState landed(MatchState s) {
    for (SeatState& seat : s.seats) {
        seat.hand.insert(seat.hand.end(), seat.arriving.begin(), seat.arriving.end());
        seat.arriving.clear();
    }
    return s;
}

TEST_P(MovesReplayTheScene, AtEveryTurnStart) {
    const auto [players, seed, esperto] = GetParam();
    PlayingScene scene(players, std::uint64_t(seed));
    if (esperto) {
        for (int seat = 0; seat < 4; seat += 2)
            scene.mgr->setLevel(seat, "esperto");
    }
    scene.playUntil([&] { return scene.ended.has_value(); });
    ASSERT_TRUE(scene.ended.has_value());
    ASSERT_GE(scene.turnStarts.size(), 2u);
    const std::vector<Move> moves = scene.mgr->dealMoves();

    MatchState replay = scene.turnStarts.front();
    std::size_t next = 0;
    for (std::size_t turn = 0; turn < scene.turnStarts.size(); ++turn) {
        for (; next < scene.movesAtTurnStart[turn]; ++next) {
            const MatchRules::Outcome out = MatchRules::apply(replay, moves[next]);
            ASSERT_TRUE(out.accepted()) << describe(moves[next]) << ": " << out.refused->text();
        }
        const MatchState& shown = scene.turnStarts[turn];
        EXPECT_EQ(replay, landed(shown)) << "turn " << turn;
        std::string problem;
        EXPECT_EQ(matchStateFromJson(toJson(shown), problem), shown) << problem;
    }
    for (; next < moves.size(); ++next)
        ASSERT_TRUE(MatchRules::apply(replay, moves[next]).accepted()) << describe(moves[next]);
    replay.dealing = scene.ended->dealing;
    EXPECT_EQ(replay, landed(*scene.ended));
}

INSTANTIATE_TEST_SUITE_P(Deals, MovesReplayTheScene,
                         ::testing::Combine(::testing::Values(2, 4), ::testing::Range(1, 6),
                                            ::testing::Bool()));

INSTANTIATE_TEST_SUITE_P(Deals, PlayoutMatchesTheScene,
                         ::testing::Combine(::testing::Values(2, 4), ::testing::Range(1, 16)));

// The same with the Esperto at two seats: the plain turn asks every level what the scene's
// turn asks it, in the same order.
class LevelPlayoutMatchesTheScene : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(LevelPlayoutMatchesTheScene, FromTheFirstTurnToTheEnd) {
    const auto [players, seed] = GetParam();
    PlayingScene scene(players, std::uint64_t(seed));
    scene.mgr->setLevel(0, "esperto");
    scene.mgr->setLevel(players == 4 ? 3 : 2, "esperto");
    scene.playUntil([&] { return scene.ended.has_value(); });
    ASSERT_TRUE(scene.ended.has_value());
    ASSERT_FALSE(scene.turnStarts.empty());

    MatchState played = scene.turnStarts.front();
    Playout::playToEnd(played);
    played.dealing = scene.ended->dealing;
    EXPECT_EQ(played, *scene.ended);
}

INSTANTIATE_TEST_SUITE_P(Deals, LevelPlayoutMatchesTheScene,
                         ::testing::Combine(::testing::Values(2, 4), ::testing::Range(1, 6)));

// The table read once (its jokers, its columns' first naturals) answers every card as the
// routines that read the table for each card, at every turn of whole deals.
TEST(TableLook, AnswersAsTheRoutinesOnTheState) {
    int wins = 0;
    int fits = 0;
    int turns = 0;
    for (std::uint64_t seed : {3u, 8u, 13u, 21u}) {
        PlayingScene scene(4, seed);
        scene.playUntil([&] { return !scene.turnStarts.empty(); });
        ASSERT_FALSE(scene.turnStarts.empty());
        MatchState state = scene.turnStarts.front();
        for (; turns < 4000 && !state.dealOver; ++turns) {
            const TableJokers jokers(state);
            const TableColumns columns(state);
            for (int code = 1; code <= 108; ++code) {
                const int joker = NormalePolicy::jokerColumnFor(state, code);
                ASSERT_EQ(jokers.columnFor(code), joker) << "code " << code;
                wins += joker != -1 ? 1 : 0;
                const int column = MatchMoves::columnFor(state, code);
                ASSERT_EQ(columns.attachColumnFor(code), column) << "code " << code;
                fits += column != -1 ? 1 : 0;
            }
            NormalePlayout::playTurn(state);
        }
    }
    EXPECT_GT(turns, 60);
    EXPECT_GT(wins, 20);
    EXPECT_GT(fits, 200);
}

}  // namespace

}  // namespace trevolo

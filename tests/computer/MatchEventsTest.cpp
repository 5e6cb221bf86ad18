// The match's events tell what the match state shows: a listener that trusts them sees each
// move as it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/MgrGame.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "scenes/Scenes.h"

namespace trevolo {

namespace {

using Kind = MatchEvent::Kind;

struct Seen {
    MatchEvent event;
    MatchState state;
};

// The events of a self-playing game's first deals (after the first frame, which starts the
// first deal), each with the state as it was told.
std::vector<Seen> eventsOfDeals(int players, std::uint64_t seed, int deals) {
    HeadlessOptions options;
    options.seed = seed;
    HeadlessApp app(options);
    app.prefs().setInt("numPlayer", players);
    registerScenes(app.engine(), SceneOptions{false});
    app.engine().loadScene(kGameScene);
    app.runFrames(1);
    MgrGame& mgr = *app.engine().find("MgrGame")->get<MgrGame>();
    mgr.setAutomatic(0, true);
    std::vector<Seen> seen;
    int ended = 0;
    mgr.events().subscribe([&](const MatchEvent& e) {
        seen.push_back({e, mgr.state()});
        if (e.kind == Kind::DealWon || e.kind == Kind::StockEmpty)
            ++ended;
    });
    for (int i = 0; i < 40000 && ended < deals; ++i)
        app.runSeconds(1);
    return seen;
}

bool holds(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool onTable(const MatchState& s, int code, int column) {
    if (column < 0 || column >= int(s.columns.size()))
        return false;
    const auto& cards = s.columns[column];
    return std::any_of(cards.begin(), cards.end(),
                       [code](const CardValue& c) { return c.code == code; });
}

TEST(MatchEvents, EachMoveIsToldAsTheStateShowsIt) {
    for (int players : {2, 4}) {
        const std::vector<Seen> seen = eventsOfDeals(players, 3, 3);
        ASSERT_GT(seen.size(), 20u);
        int firstTurns = 0;
        int deals = 0;
        // Since the current turn began.
        bool drew = false;
        bool discarded = false;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const MatchEvent& e = seen[i].event;
            const MatchState& before = seen[i - 1].state;
            const MatchState& after = seen[i].state;
            SCOPED_TRACE(::testing::Message() << players << " players, event " << i);
            switch (e.kind) {
                case Kind::CardDrawn:
                    ASSERT_EQ(e.cards.size(), 1u);
                    EXPECT_EQ(before.stock.front(), e.cards[0]);
                    EXPECT_EQ(after.stock.size() + 1, before.stock.size());
                    drew = true;
                    EXPECT_TRUE(after.seats[e.seat].drawn);
                    break;
                case Kind::DiscardTaken:
                    EXPECT_EQ(before.discard.back(), e.cards.at(0));
                    EXPECT_TRUE(after.seats[e.seat].opened);
                    drew = true;
                    break;
                case Kind::Discarded:
                    EXPECT_EQ(after.discard.back(), e.cards.at(0));
                    EXPECT_EQ(after.discard.size(), before.discard.size() + 1);
                    EXPECT_FALSE(holds(after.seats[e.seat].hand, e.cards[0]));
                    discarded = true;
                    break;
                case Kind::MeldsLaid:
                    EXPECT_GE(e.cards.size(), 3u);
                    EXPECT_GT(after.columns.size(), before.columns.size());
                    EXPECT_TRUE(after.seats[e.seat].opened);
                    for (int code : e.cards)
                        EXPECT_FALSE(holds(after.seats[e.seat].hand, code));
                    break;
                case Kind::Attached:
                    for (int code : e.cards)
                        EXPECT_TRUE(onTable(after, code, e.column));
                    break;
                case Kind::JokerWonBack:
                    ASSERT_EQ(e.cards.size(), 2u);
                    EXPECT_TRUE(onTable(before, e.cards[1], e.column));
                    EXPECT_FALSE(holds(after.seats[e.seat].hand, e.cards[0]));
                    break;
                case Kind::TurnStarted:
                    firstTurns += e.first ? 1 : 0;
                    // Every turn that passed drew and discarded, and said so.
                    if (!e.first) {
                        EXPECT_TRUE(drew);
                        EXPECT_TRUE(discarded);
                    }
                    drew = false;
                    discarded = false;
                    EXPECT_EQ(after.current, e.seat);
                    EXPECT_FALSE(after.seats[e.seat].drawn);
                    break;
                case Kind::DealWon:
                    ++deals;
                    EXPECT_TRUE(after.seats[e.seat].hand.empty());
                    EXPECT_TRUE(after.dealOver);
                    break;
                case Kind::StockEmpty:
                    ++deals;
                    EXPECT_TRUE(after.stock.empty());
                    break;
                case Kind::DealStarted:
                    EXPECT_TRUE(before.dealOver);
                    break;
                case Kind::SummaryShown:
                    EXPECT_TRUE(after.dealOver);
                    break;
            }
        }
        EXPECT_EQ(deals, 3);
        // The first event seen is the first deal's first turn.
        EXPECT_EQ(firstTurns + (seen.front().event.first ? 1 : 0), 3);
    }
}

}  // namespace

}  // namespace trevolo

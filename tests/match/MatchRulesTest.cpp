// The rules of play on a state alone: which moves the current seat may make, the words a
// refusal shows, and what an allowed move changes.
#include <gtest/gtest.h>

#include "match/MatchDeal.h"
#include "match/MatchMoves.h"
#include "match/MatchRules.h"
#include "match/MatchStateJson.h"
#include "match/SavedDeal.h"

namespace trevolo {
namespace {

// Codes: suit * 13 + rank, 53 and 54 the jokers.
constexpr int kJoker = 53;
// With ranks 1 to 13 and suits 0 to 3 this covers codes 1 to 52: card(0, 1) is 1 and card(3, 13)
// is 52, just below the jokers. The deck runs to 108, so the higher codes cannot be made here.
int card(int suit, int rank) {
    return suit * 13 + rank;
}

// Two players, the human to play with the hand given; one column 5, joker, 7 of hearts
// (suit 0) when withColumn.
MatchState position(std::vector<int> hand, bool drawn, bool opened, bool withColumn = false) {
    // With two players the seats in play are 0 and 2, so seat 2 gets the other hand. Hands passed
    // in should avoid the codes used here and in the column, since reading a state back from JSON
    // refuses a card that lies in two places.
    MatchState s;
    s.players = 2;
    s.current = 0;
    s.first = 0;
    s.turns = 1;
    // The front of the stock is its top, so the next draw is card(3, 2).
    s.stock = {card(3, 2), card(3, 3)};
    s.discard = {card(2, 9)};
    s.seats[0].hand = std::move(hand);
    s.seats[0].drawn = drawn;
    s.seats[0].opened = opened;
    s.seats[0].automatic = false;
    s.seats[2].hand = {card(1, 1), card(1, 2), card(1, 3)};
    if (withColumn) {
        // The column is laid by MatchMoves on a copy, so its cards carry the values a real
        // lay-down gives them. Only the columns are copied back, which leaves the caller's hand
        // and flags as they were set. The 9 gives the copy a card to keep after the meld.
        MatchState other = s;
        other.seats[0].hand = {card(0, 5), kJoker, card(0, 7), card(3, 9)};
        EXPECT_TRUE(MatchMoves::layMeld(other, {card(0, 5), kJoker, card(0, 7)}));
        s.columns = other.columns;
    }
    return s;
}

// Runs each case through judge, and for a refusal also through apply, which must refuse as well
// and leave the state untouched.
TEST(MatchRules, RefusesWithTheWordsTheHumanIsShown) {
    const std::vector<int> kings = {card(0, 13), card(1, 13), card(2, 13)};
    const std::vector<int> queens = {card(0, 12), card(1, 12), card(2, 12)};
    const std::vector<int> low = {card(0, 2), card(1, 2), card(2, 2)};
    // Six court cards and one 4. The 4 stays in hand when both melds are laid, as a lay-down must
    // leave a card to discard.
    std::vector<int> big = kings;
    big.insert(big.end(), queens.begin(), queens.end());
    big.push_back(card(3, 4));
    struct Case {
        const char* what;
        MatchState state;
        Move move;
        const char* refusal;  // nullptr: allowed
    };
    // The seat has drawn, has opened and holds the 4, so the end of the deal is the only thing
    // that can refuse this discard.
    MatchState over = position(big, true, true);
    over.dealOver = true;
    // Each state is set up so that the rule under test decides. The three 2s come with a spare
    // ace, so the opening fails on its points and not for want of a discard, and the same hand is
    // allowed once the seat has opened. The attach that fits is allowed before drawing, whereas a
    // lay-down at that point is refused.
    const Case cases[] = {
        {"a second draw", position(big, true, false), Move::draw(), ""},
        {"a draw", position(big, false, false), Move::draw(), nullptr},
        {"the pile before opening", position(big, false, false), Move::takeDiscard(),
         "Non hai ancora Aperto!!"},
        {"the pile after drawing", position(big, true, true), Move::takeDiscard(), ""},
        {"the pile once opened", position(big, false, true), Move::takeDiscard(), nullptr},
        {"a discard before drawing", position(big, false, true), Move::discard(card(3, 4)),
         "Devi Prima Pescare!!"},
        {"a discard of a card not held", position(big, true, true), Move::discard(card(3, 5)),
         "Scarto non ammesso !!"},
        {"a lay-down before drawing", position(big, false, false), Move::layMelds({kings}),
         "Devi Prima Pescare!!"},
        {"an opening under 40", position({card(0, 2), card(1, 2), card(2, 2), 1}, true, false),
         Move::layMelds({low}), "Giocata Non Valida!!"},
        {"an opening of 60", position(big, true, false), Move::layMelds({kings, queens}), nullptr},
        {"three 2s once opened", position({card(0, 2), card(1, 2), card(2, 2), 1}, true, true),
         Move::layMelds({low}), nullptr},
        {"the whole hand", position(kings, true, true), Move::layMelds({kings}),
         "Combinazione Non Valida!! Non hai lo scarto "},
        {"two cards", position(big, true, true), Move::layMelds({{card(0, 13), card(1, 13)}}),
         "Giocata Non Valida!!"},
        {"no meld", position(big, true, true),
         Move::layMelds({{card(0, 13), card(1, 12), card(3, 4)}}), "Giocata Non Valida!!"},
        {"an attach of nothing", position(big, true, true, true), Move::attach({}, 0),
         "Nessuna Carta Selezionata !!"},
        {"an attach before opening", position({card(0, 8), 1}, true, false, true),
         Move::attach({card(0, 8)}, 0), "Non hai aperto ancora !!"},
        {"an attach that fits", position({card(0, 8), 1}, false, true, true),
         Move::attach({card(0, 8)}, 0), nullptr},
        {"an attach that does not fit", position({card(1, 8), 1}, true, true, true),
         Move::attach({card(1, 8)}, 0), "Appoggio non valido !!"},
        {"an attach of the last card", position({card(0, 8)}, true, true, true),
         Move::attach({card(0, 8)}, 0), "Combinazione Non Valida!! Non hai lo scarto "},
        {"the joker won back", position({card(0, 6), 1}, true, true, true),
         Move::winJoker(card(0, 6), 0), nullptr},
        {"the joker for the wrong card", position({card(0, 9), 1}, true, true, true),
         Move::winJoker(card(0, 9), 0), "Appoggio non valido !!"},
        {"any move once the deal is over", over, Move::discard(card(3, 4)), ""},
    };
    for (const Case& c : cases) {
        const std::optional<Refusal> r = MatchRules::judge(c.state, c.move);
        // A null pointer alone means allowed; a case with any string expects a refusal. The
        // message may dereference r because gtest evaluates it only when the expectation fails,
        // which is when r holds a refusal.
        if (!c.refusal) {
            EXPECT_FALSE(r) << c.what << ": " << r->text();
            continue;
        }
        // An assertion rather than an expectation, since the next line dereferences r.
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->text(), c.refusal) << c.what;
        // apply works in place, so it gets a copy, and c.state stays as the reference to compare
        // with.
        MatchState after = c.state;
        EXPECT_FALSE(MatchRules::apply(after, c.move).accepted()) << c.what;
        EXPECT_EQ(after, c.state) << c.what << ": a refused move changed the state";
    }
}

// Uses apply at its default pace, where a move is carried through completely in one call.
TEST(MatchRules, AppliedMovesChangeTheStateAsTheTableDoes) {
    // The joker comes back to the hand, the 6 takes its place.
    MatchState s = position({card(0, 6), card(3, 4)}, true, true, true);
    MatchRules::Outcome out = MatchRules::apply(s, Move::winJoker(card(0, 6), 0));
    ASSERT_TRUE(out.accepted());
    // The 6 has left the hand and the joker is appended at its end: codes 6, 43 become 43, 53. The
    // column still has three cards.
    EXPECT_EQ(s.seats[0].hand, (std::vector<int>{card(3, 4), kJoker}));
    ASSERT_EQ(s.columns[0].size(), 3u);
    EXPECT_TRUE(s.atRest());

    // Discarding the last card wins the deal and starts the human's streak.
    s = position({card(3, 4)}, true, true);
    out = MatchRules::apply(s, Move::discard(card(3, 4)));
    ASSERT_TRUE(out.accepted());
    EXPECT_TRUE(s.dealOver);
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(out.events.back().kind, MatchEvent::Kind::DealWon);

    // Any other discard passes the turn; the other seat has not drawn yet.
    s = position({card(3, 4), card(3, 5)}, true, true);
    // Set beforehand so that the check below proves the passing turn clears it; otherwise it might
    // have been false all along.
    s.seats[2].drawn = true;
    ASSERT_TRUE(MatchRules::apply(s, Move::discard(card(3, 4))).accepted());
    // Seat 1 is skipped, as two players sit at 0 and 2.
    EXPECT_EQ(s.current, 2);
    EXPECT_FALSE(s.seats[2].drawn);
    EXPECT_EQ(s.history.back(), (PileEvent{0, card(3, 4), false}));

    // A draw from an empty stock ends the deal with no winner.
    s = position({card(3, 4)}, false, true);
    // The draw is accepted even with nothing to take. Running out of stock is an outcome of the
    // move, not a ground for refusing it.
    s.stock.clear();
    out = MatchRules::apply(s, Move::draw());
    ASSERT_TRUE(out.accepted());
    EXPECT_TRUE(s.dealOver);
    EXPECT_EQ(out.events.back().kind, MatchEvent::Kind::StockEmpty);
}

// Plays each move twice: in one call, and at the AsShown pace, where apply does the first part and
// returns the rest as pending for finish to carry out. Both ways must end in the same state with
// the same number of events.
TEST(MatchRules, AMoveShownAfterAPauseWaitsForItsPendingPart) {
    using Pending = MatchRules::Pending;
    const std::vector<int> kings = {card(0, 13), card(1, 13), card(2, 13)};
    const std::vector<int> queens = {card(0, 12), card(1, 12), card(2, 12)};
    std::vector<int> big = kings;
    big.insert(big.end(), queens.begin(), queens.end());
    big.push_back(card(3, 4));
    struct Case {
        const char* what;
        MatchState state;
        Move move;
        // Holds the kind, the column concerned or -1 when there is none, and the melds still to be
        // laid. Only the exchange names a column here, and only the opening carries melds.
        Pending pending;
        MatchEvent::Kind last;  // told by the pending part; the move's own when it tells none
    };
    const Case cases[] = {
        {"a discard",
         position({card(3, 4), card(3, 5)}, true, true),
         Move::discard(card(3, 4)),
         {Pending::Kind::PassTurn, -1, {}},
         MatchEvent::Kind::TurnStarted},
        {"the last discard",
         position({card(3, 4)}, true, true),
         Move::discard(card(3, 4)),
         {Pending::Kind::PassTurn, -1, {}},
         MatchEvent::Kind::DealWon},
        {"a joker exchange",
         position({card(0, 6), card(3, 4)}, true, true, true),
         Move::winJoker(card(0, 6), 0),
         {Pending::Kind::LayAgain, 0, {}},
         MatchEvent::Kind::JokerWonBack},
        {"an opening",
         position(big, true, false),
         Move::layMelds({kings, queens}),
         {Pending::Kind::LayMelds, -1, {kings, queens}},
         MatchEvent::Kind::MeldsLaid},
    };
    for (const Case& c : cases) {
        MatchState atOnce = c.state;
        const MatchRules::Outcome whole = MatchRules::apply(atOnce, c.move);
        ASSERT_TRUE(whole.accepted()) << c.what;
        // At the default pace nothing may be left over for finish.
        EXPECT_FALSE(whole.pending) << c.what;

        MatchState shown = c.state;
        const MatchRules::Outcome first =
            MatchRules::apply(shown, c.move, MatchRules::Pace::AsShown);
        ASSERT_TRUE(first.accepted()) << c.what;
        // Must stop the test on a mismatch, because first.pending is dereferenced further down.
        ASSERT_EQ(first.pending, c.pending) << c.what;
        EXPECT_EQ(shown.current, c.state.current) << c.what << ": the turn waits";
        // Shows that the first part really leaves something undone; without this, a pace that did
        // everything at once could slip through the exchange case's later comparison.
        EXPECT_NE(shown, atOnce) << c.what;
        if (c.pending.kind == Pending::Kind::PassTurn) {
            // Nobody moves while the turn passes.
            for (const Move& m :
                 {Move::draw(), Move::discard(card(3, 5)), Move::layMelds({{card(3, 5)}})})
                EXPECT_EQ(MatchRules::judge(shown, m), Refusal{}) << c.what << ": " << describe(m);
            EXPECT_TRUE(MatchRules::legalMoves(shown, shown.current).empty()) << c.what;
            // settled gives the state as it will be once the turn has passed, so it must equal the
            // move made in one call even though finish has not run yet.
            EXPECT_EQ(settled(shown), atOnce) << c.what << ": at rest, the turn has passed";
        } else if (c.pending.kind == Pending::Kind::LayAgain) {
            EXPECT_FALSE(shown.atRest()) << c.what << ": the card is on its way into the column";
        } else {
            // The opened flag is set in the first part, ahead of the cards: hand and columns
            // change only when finish lays the melds.
            EXPECT_TRUE(shown.seats[0].opened) << c.what << ": the seat has opened";
            EXPECT_EQ(shown.seats[0].hand, big) << c.what << ": the melds are still held";
            EXPECT_TRUE(shown.columns.empty()) << c.what;
        }
        std::vector<MatchEvent> events = first.events;
        // finish changes shown in place and returns only its own events, so they are appended to
        // those of the first part before the count is compared.
        const std::vector<MatchEvent> later = MatchRules::finish(shown, *first.pending);
        events.insert(events.end(), later.begin(), later.end());
        EXPECT_EQ(shown, atOnce) << c.what << ": the same move in the end";
        ASSERT_EQ(events.size(), whole.events.size()) << c.what;
        EXPECT_EQ(events.back().kind, c.last) << c.what;
    }
}

// legalMoves depends on the seat asked about as well as the state, and its order is part of what
// is checked.
TEST(MatchRules, LegalMovesAreTheOnesTheJudgeAllows) {
    // The 8 of suit 0 extends the column of 5, joker, 7, while the 4 of suit 1 fits nowhere. The
    // seat has not drawn, so no discard is offered, but the attach already is.
    const MatchState fresh = position({card(0, 8), card(1, 4)}, false, true, true);
    const std::vector<Move> moves = MatchRules::legalMoves(fresh, 0);
    EXPECT_EQ(moves, (std::vector<Move>{Move::draw(), Move::takeDiscard(),
                                        Move::attach({card(0, 8)}, 0)}));
    EXPECT_TRUE(MatchRules::legalMoves(fresh, 2).empty()) << "not seat 2's turn";

    const MatchState drawn = position({card(0, 8), card(1, 4)}, true, true, true);
    for (const Move& m : MatchRules::legalMoves(drawn, 0))
        EXPECT_FALSE(MatchRules::judge(drawn, m)) << describe(m);
    // Having drawn, the seat can no longer draw or take the pile. Either of its two cards can be
    // discarded and the 8 can still be attached, which makes three.
    EXPECT_EQ(MatchRules::legalMoves(drawn, 0).size(), 3u) << "two discards and the attach";
}

// Follows one deal through its calls in their order: begin, dealCards, turnUp, beginPlay, then
// clear.
TEST(MatchDeal, DealsRoundTheTableFromTheSeatAfterTheLastLeader) {
    struct Case {
        int players;
        // A value of -1 stands for no earlier leader, and seat 0 then leads.
        int lastLeader;
        int leader;
        std::vector<int> seats;  // of the first cards dealt
    };
    const Case cases[] = {
        {2, -1, 0, {0, 2, 0, 2}},   {2, 0, 2, {2, 0, 2, 0}},    {4, -1, 0, {0, 1, 2, 3, 0}},
        {4, 3, 0, {0, 1, 2, 3, 0}}, {4, 1, 2, {2, 3, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.players << " players after " << c.lastLeader);
        MatchState s;
        s.players = c.players;
        // The field goes in as the last leader and comes out of dealCards as the new one. With
        // four players 1 becomes 2 and 3 wraps round to 0; with two players 0 becomes 2.
        s.first = c.lastLeader;
        std::vector<int> order;
        // An unshuffled deck, so the card at index i has code i + 1 and any slip in the dealing
        // order shows.
        for (int code = 1; code <= 108; ++code)
            order.push_back(code);
        MatchDeal::begin(s, order);
        EXPECT_TRUE(s.dealing);
        EXPECT_EQ(s.dealOrder, order);
        const std::vector<MatchDeal::Dealt> dealt = MatchDeal::dealCards(s, 13);
        // Thirteen cards for each player in play: 26 for two, 52 for four.
        ASSERT_EQ(dealt.size(), std::size_t(13 * c.players));
        EXPECT_EQ(s.first, c.leader);
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            EXPECT_EQ(dealt[i].seat, c.seats[i]) << "card " << i;
            EXPECT_EQ(dealt[i].code, order[i]) << "from the stock's top";
        }
        // Looks at all four seats, since with two players seats 1 and 3 must get nothing.
        for (int seat = 0; seat < 4; ++seat) {
            const bool plays = c.players == 4 || seat % 2 == 0;
            EXPECT_EQ(s.seats[seat].arriving.size(), plays ? 13u : 0u) << "seat " << seat;
            EXPECT_TRUE(s.seats[seat].hand.empty()) << "none has landed yet";
        }
        // The next card on the stock is the one turnUp moves to the discard pile: code 27 with two
        // players, 53 with four.
        EXPECT_EQ(s.stock.front(), order[dealt.size()]);
        MatchDeal::turnUp(s);
        EXPECT_EQ(s.discard, (std::vector<int>{order[dealt.size()]}));
        const MatchEvent first = MatchDeal::beginPlay(s);
        EXPECT_EQ(s.current, c.leader);
        EXPECT_EQ(s.phase(), MatchPhase::Playing);
        EXPECT_EQ(first.kind, MatchEvent::Kind::TurnStarted);
        EXPECT_TRUE(first.first);
        MatchDeal::clear(s);
        EXPECT_TRUE(s.discard.empty());
        EXPECT_TRUE(s.atRest());
    }
}

// First checks that states survive the trip through JSON text, then that single changes to a valid
// document are refused with a reason.
TEST(MatchStateJson, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    MatchState s = position({card(0, 6), card(3, 4)}, true, true, true);
    // Codes 5, 6 and 7 also lie in the column and the hand. The state still has to load, so the
    // deal order does not count as a second place for a card.
    s.dealOrder = {5, 6, 7};
    s.history = {{-1, 9, false}, {0, 9, true}};
    // Seat 1 is empty with two players. Its level is still kept, whereas a hand there is refused
    // further down.
    s.seats[1].level = "esperto";
    // Column 0 exists, which makes this a valid card on its way; column 4 below does not.
    s.toColumns.push_back({0, CardValue::unplaced(card(0, 8))});
    std::string problem;
    // Goes through dump and parse, so the text form is tested and not just the object in memory.
    const auto back = matchStateFromJson(nlohmann::json::parse(toJson(s).dump()), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, s);
    // A deal of a points match says so; any other is written as before.
    EXPECT_FALSE(toJson(s).contains("pointsMatch"));
    MatchState points = s;
    // The key is written only when the flag is true, and a document without it reads back as
    // false, as the round trip of s shows.
    points.pointsMatch = true;
    const auto pointsBack =
        matchStateFromJson(nlohmann::json::parse(toJson(points).dump()), problem);
    ASSERT_TRUE(pointsBack) << problem;
    EXPECT_EQ(*pointsBack, points);
    // So is a turn passing after a discard.
    EXPECT_FALSE(toJson(s).contains("passing"));
    MatchState passing = s;
    passing.passing = true;
    const auto passingBack =
        matchStateFromJson(nlohmann::json::parse(toJson(passing).dump()), problem);
    ASSERT_TRUE(passingBack) << problem;
    EXPECT_EQ(*passingBack, passing);

    // Starts from a fresh valid document on every call, so each refusal comes from the one change
    // made. It is true only when reading fails and a reason is given.
    const auto broken = [&](auto change) {
        nlohmann::json j = toJson(s);
        change(j);
        std::string why;
        return !matchStateFromJson(j, why) && !why.empty();
    };
    EXPECT_TRUE(broken([](nlohmann::json& j) { j.erase("stock"); }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["players"] = 3; }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["current"] = 7; }));
    // Card codes start at 1, so 0 is out of range.
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["stock"] = {0}; }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["stock"] = "cards"; }));
    // All four seats must be present, even when only two are in play.
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["seats"].erase(3); }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["columns"][0][0] = {1, 2}; }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["toColumns"][0]["column"] = 4; }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j = nlohmann::json::array(); }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["discard"].push_back(j["stock"][0]); }))
        << "a card in two places";
    // Code 40 lies nowhere else in this state, so the refusal cannot come from the check for
    // duplicates.
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["seats"][1]["hand"] = {40}; }))
        << "a hand at a seat two players leave empty";
    // Unlike 7, seat 3 exists, but nobody sits there with two players, so it cannot have the turn.
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["current"] = 3; }));
    EXPECT_TRUE(broken([](nlohmann::json& j) { j["pointsMatch"] = "yes"; }));
}

}  // namespace
}  // namespace trevolo

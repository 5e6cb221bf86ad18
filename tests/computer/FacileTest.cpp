/*
 * Checks the simple computer level one decision at a time: which card it throws away, which melds
 * it lays and which card it attaches. Each case builds an Observation with drawnHand from a hand,
 * an opened flag and sometimes a table, then compares the card code or melds a facile function
 * returns. No match is run, so a failure points at the decision itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "DrawnHand.h"
#include "TurnTable.h"
#include "computer/FacilePolicy.h"

namespace trevolo::test {

namespace {

using ::testing::IsEmpty;

TEST(FacileDiscard, ThrowsTheLoneCardTheHigherOfTwoAndNeverAJoker) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int taken;   // taken from the pile this turn, or 0
        int thrown;  // of two alike, the earlier in the hand
    };
    const std::vector<Case> cases = {
        {"the king pairs with nothing",
         {code(5, kHearts), code(6, kHearts), code(13, kClubs), code(9, kSpades),
          code(9, kDiamonds)},
         0,
         code(13, kClubs)},
        {"two lone cards: the higher, an ace counting high",
         {code(1, kClubs), code(7, kSpades), code(4, kHearts), code(4, kClubs)},
         0,
         code(1, kClubs)},
        {"a gap of two is no neighbour for it",
         {code(5, kHearts), code(7, kHearts), code(3, kClubs), code(3, kSpades)},
         0,
         code(7, kHearts)},
        {"a joker stays while there is anything else",
         {kJoker, code(8, kSpades), code(8, kHearts)},
         0,
         code(8, kSpades)},
        {"only jokers: the first", {kJoker, kJoker + 1}, 0, kJoker},
        {"not the card just taken from the pile",
         {code(5, kHearts), code(6, kHearts), code(13, kClubs), code(2, kDiamonds)},
         code(13, kClubs),
         code(2, kDiamonds)},
        {"the card just taken when the rest are jokers",
         {kJoker, code(13, kClubs)},
         code(13, kClubs),
         code(13, kClubs)},
        {"the card just taken when it is the last",
         {code(13, kClubs)},
         code(13, kClubs),
         code(13, kClubs)},
    };
    for (const Case& c : cases) {
        // The second argument marks the player as having opened.
        Observation obs = drawnHand(c.hand, true);
        // Only cases with a card taken this turn write a history; it tells cardToDiscard which
        // card it should hold back while another natural card is left.
        if (c.taken != 0)
            obs.history = {{0, c.taken, false}, {2, c.taken, true}};
        EXPECT_EQ(facile::cardToDiscard(obs), c.thrown) << c.what;
    }
}

TEST(FacileMelds, LaysWhatItCanAndOpensOnlyWithFortyPoints) {
    // The three hearts are the only meld here and count 2 + 3 + 4 = 9.
    const std::vector<int> low = {code(2, kHearts), code(3, kHearts), code(4, kHearts),
                                  code(9, kClubs), code(12, kSpades)};
    EXPECT_THAT(facile::meldsToLay(drawnHand(low, false)), IsEmpty()) << "9 points cannot open";
    EXPECT_EQ(facile::meldsToLay(drawnHand(low, true)).size(), 1u) << "opened: it lays them";
    // Three kings and the 10-11-12 of diamonds make two separate melds, and the two of clubs fits
    // neither; one call must return both.
    const std::vector<int> high = {code(13, kHearts),   code(13, kClubs),    code(13, kSpades),
                                   code(10, kDiamonds), code(11, kDiamonds), code(12, kDiamonds),
                                   code(2, kClubs)};
    EXPECT_EQ(facile::meldsToLay(drawnHand(high, false)).size(), 2u);
    // The same hand with only the drawn flag cleared, so the empty answer can come from nothing
    // else.
    Observation undrawn = drawnHand(high, false);
    undrawn.drawn = false;
    EXPECT_THAT(facile::meldsToLay(undrawn), IsEmpty());
}

TEST(FacileAttach, AttachesEveryCardThatFitsButNoJoker) {
    // One column holding a spade run from high to low, 7-6-5, which the eight extends at its upper
    // end.
    const std::vector<std::vector<TableCard>> table = {
        {{code(7, kSpades)}, {code(6, kSpades)}, {code(5, kSpades)}}};
    const Observation obs =
        drawnHand({kJoker, code(2, kClubs), code(8, kSpades), code(11, kHearts)}, true, table);
    EXPECT_EQ(facile::cardToAttach(obs), code(8, kSpades));
    // Without the eight the answer is -1, the value for no card, although the joker is still in
    // hand.
    EXPECT_EQ(facile::cardToAttach(drawnHand({kJoker, code(2, kClubs)}, true, table)), -1);
    EXPECT_EQ(facile::cardToAttach(drawnHand({code(8, kSpades), code(2, kClubs)}, false, table)),
              -1)
        << "not before the opening";
}

}  // namespace

}  // namespace trevolo::test

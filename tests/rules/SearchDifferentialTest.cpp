// The production search against the reference on seeded random hands. The long run is
// for TREVOLO_FULL=1; a short one always runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rules/HandMaker.h"
#include "rules/ReferenceSearch.h"
#include "rules/TestCards.h"
#include "rules/Trevolo.h"

namespace trevolo {
namespace {

using test::CardPool;
using test::HandMaker;
using test::kinds;
using CardGroup = Trevolo::CardGroup;

bool fullRun() {
    const char* full = std::getenv("TREVOLO_FULL");
    return full && std::string(full) == "1";
}

std::string codesText(const std::vector<int>& codes) {
    std::string s;
    for (int c : codes)
        s += std::to_string(c) + " ";
    return s;
}

// Both searches, both entry points, opened and not; the first difference fails the hand.
void expectSameSearch(const std::vector<int>& codes) {
    CardPool pool;
    CardGroup cs;
    for (int code : codes)
        cs.push_back(pool.fromCode(code));
    for (bool isApertura : {false, true}) {
        SCOPED_TRACE("cards " + codesText(codes) + (isApertura ? "before" : "after") +
                     " the opening");
        ASSERT_EQ(kinds(Trevolo::findCombinaziona(cs, isApertura)),
                  kinds(reference::findCombinaziona(cs, isApertura)));
        CardGroup koFast;
        CardGroup koRef;
        ASSERT_EQ(kinds(Trevolo::findCombinazionaAuto(cs, koFast, isApertura)),
                  kinds(reference::findCombinazionaAuto(cs, koRef, isApertura)));
        ASSERT_EQ(kinds(koFast), kinds(koRef));
    }
}

// Every first-meld size on its own, with the leftovers it leaves, and the generator.
void expectSameSizes(const std::vector<int>& codes) {
    CardPool pool;
    CardGroup cs;
    for (int code : codes)
        cs.push_back(pool.fromCode(code));
    SCOPED_TRACE("cards " + codesText(codes));
    for (int n = 3; n <= int(cs.size()); ++n) {
        for (int tipoGio : {1, 2}) {
            Trevolo::MeldList fast;
            Trevolo::MeldList ref;
            CardGroup koFast;
            CardGroup koRef;
            ASSERT_EQ(Trevolo::getCombinazioni(cs, fast, koFast, n, tipoGio),
                      reference::getCombinazioni(cs, ref, koRef, n, tipoGio));
            ASSERT_EQ(kinds(fast), kinds(ref));
            ASSERT_EQ(kinds(koFast), kinds(koRef));
        }
    }
    CardGroup sorted = cs;
    Trevolo::sortCardsByValore(sorted);
    for (int numInit : {-1, 1, 2, 3, 4})
        ASSERT_EQ(kinds(Trevolo::getComPoss(sorted, numInit)),
                  kinds(reference::getComPoss(sorted, numInit)));
}

TEST(SearchDifferential, RandomHands) {
    const int hands = fullRun() ? 100000 : std::atoi(std::getenv("HANDS") ? std::getenv("HANDS") : "200");
    HandMaker maker(20261223);
    for (int i = 0; i < hands; ++i) {
        expectSameSearch(maker.mixed());
        if (HasFatalFailure())
            return;
    }
}

TEST(SearchDifferential, EachSizeOnSmallHands) {
    HandMaker maker(7);
    for (int i = 0; i < 300; ++i) {
        std::vector<int> codes = maker.mixed();
        codes.resize(std::min<std::size_t>(codes.size(), 8));
        expectSameSizes(codes);
        if (HasFatalFailure())
            return;
    }
}

TEST(SearchDifferential, OneSuitHandsWithTwins) {
    // The reference needs seconds for the largest of these, so the long run takes fewer.
    HandMaker maker(99);
    const int largest = fullRun() ? 15 : 11;
    for (int size = 10; size <= largest; ++size) {
        const int rounds = !fullRun() ? 2 : size <= 12 ? 200 : size <= 13 ? 20 : 3;
        for (int round = 0; round < rounds; ++round) {
            for (bool joker : {false, true}) {
                expectSameSearch(maker.oneSuit(size, joker));
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

}  // namespace
}  // namespace trevolo

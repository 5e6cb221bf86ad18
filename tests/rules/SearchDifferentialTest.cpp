// The production search against the reference on seeded random hands. The reference is
// slow (it rebuilds every coherent group with linear duplicate scans), so hands are spread
// over the machine's threads; the long run is for TREVOLO_FULL=1, a short one always runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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

// The first difference between the two searches on a hand, if any: both entry points,
// opened and not, melds and leftovers.
std::optional<std::string> searchDifference(const std::vector<int>& codes) {
    CardPool pool;
    CardGroup cs;
    for (int code : codes)
        cs.push_back(pool.fromCode(code));
    for (bool isApertura : {false, true}) {
        const std::string where =
            "cards " + codesText(codes) + (isApertura ? "before" : "after") + " the opening: ";
        const std::string fast = kinds(Trevolo::findCombinaziona(cs, isApertura));
        const std::string ref = kinds(reference::findCombinaziona(cs, isApertura));
        if (fast != ref)
            return where + "split " + fast + " vs " + ref;
        CardGroup koFast;
        CardGroup koRef;
        const std::string fastAuto = kinds(Trevolo::findCombinazionaAuto(cs, koFast, isApertura));
        const std::string refAuto = kinds(reference::findCombinazionaAuto(cs, koRef, isApertura));
        if (fastAuto != refAuto || kinds(koFast) != kinds(koRef))
            return where + "auto " + fastAuto + " left " + kinds(koFast) + " vs " + refAuto +
                   " left " + kinds(koRef);
    }
    return std::nullopt;
}

// Hands 0..count-1 made by handAt, spread over the threads; the first difference found.
std::optional<std::string> firstDifference(int count,
                                           const std::function<std::vector<int>(int)>& handAt) {
    const int threads = int(std::max(1u, std::min(16u, std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    std::atomic<bool> found{false};
    std::mutex mutex;
    std::optional<std::string> first;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count && !found; i = next++) {
                if (auto diff = searchDifference(handAt(i))) {
                    std::lock_guard lock(mutex);
                    if (!first)
                        first = "hand " + std::to_string(i) + ", " + *diff;
                    found = true;
                }
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    return first;
}

TEST(SearchDifferential, RandomHands) {
    const int hands = fullRun() ? 100000 : 1000;
    const auto diff = firstDifference(hands, [](int i) {
        // Each hand from its own seed: the same hands whatever the number of threads.
        return HandMaker(20261223u + unsigned(i), 12).mixed();
    });
    EXPECT_FALSE(diff) << *diff;
}

TEST(SearchDifferential, OneSuitHandsWithTwins) {
    // The reference's time grows about threefold per card on these (from some 8 ms a hand
    // at 10 cards to over a second at 15), so larger hands run fewer times.
    struct Round {
        int size;
        int hands;
    };
    const std::vector<Round> rounds =
        fullRun()
            ? std::vector<Round>{{10, 4000}, {11, 2000}, {12, 1000}, {13, 300}, {14, 100}, {15, 30}}
            : std::vector<Round>{{10, 8}, {11, 2}};
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.size);
        const auto diff = firstDifference(r.hands, [&r](int i) {
            return HandMaker(unsigned(r.size * 1000 + i)).oneSuit(r.size, i % 2 == 1);
        });
        EXPECT_FALSE(diff) << *diff;
    }
}

// Every first-meld size on its own, the splits from a given first group, with the
// leftovers they leave, and the generator.
TEST(SearchDifferential, EachSizeOnSmallHands) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::vector<int> codes = HandMaker(seed).mixed();
        codes.resize(std::min<std::size_t>(codes.size(), 8));
        SCOPED_TRACE("cards " + codesText(codes));
        CardPool pool;
        CardGroup cs;
        for (int code : codes)
            cs.push_back(pool.fromCode(code));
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
        // The two splits from a given first group, meld or not.
        for (const CardGroup& first : reference::getComPoss(sorted, 4)) {
            Trevolo::MeldList fast;
            Trevolo::MeldList ref;
            CardGroup koFast;
            CardGroup koRef;
            ASSERT_EQ(Trevolo::chkGiocata(first, cs, fast, koFast),
                      reference::chkGiocata(first, cs, ref, koRef));
            ASSERT_EQ(kinds(fast), kinds(ref));
            ASSERT_EQ(Trevolo::chkGiocataAuto(first, cs, fast, koFast),
                      reference::chkGiocataAuto(first, cs, ref, koRef));
            ASSERT_EQ(kinds(fast), kinds(ref));
            ASSERT_EQ(kinds(koFast), kinds(koRef));
        }
        for (int numInit : {-1, 1, 2, 3, 4}) {
            const std::string ref = kinds(reference::getComPossByScan(sorted, numInit));
            ASSERT_EQ(kinds(reference::getComPoss(sorted, numInit)), ref);
            ASSERT_EQ(kinds(Trevolo::getComPoss(sorted, numInit)), ref);
        }
    }
}

}  // namespace
}  // namespace trevolo

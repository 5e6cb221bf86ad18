#pragma once
// Seeded random hands for comparing the two searches: biased toward what makes the search
// work hard (same-suit clusters, jokers, aces, twins), and one-suit hands with twins.
#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace trevolo::test {

inline int cardCode(int rank, int suit, int deck) {
    return suit * 13 + rank + 54 * deck;
}

class HandMaker {
  public:
    // clusterShare: the percentage of cards drawn from one suit.
    explicit HandMaker(unsigned seed, int clusterShare = 30)
        : clusterShare_(clusterShare), rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // 3..15 codes, all different.
    std::vector<int> mixed() {
        const int size = pick(3, 15);
        std::set<int> taken;
        std::vector<int> codes;
        const auto add = [&](int code) {
            if (taken.insert(code).second)
                codes.push_back(code);
        };
        const int mainSuit = pick(0, 3);
        while (int(codes.size()) < size) {
            const int r = pick(0, 99);
            const int deck = pick(0, 1);
            if (r < 6) {
                add(pick(0, 1) ? 53 + 54 * deck : 54 + 54 * deck);  // a joker
            } else if (r < 14) {
                add(cardCode(1, pick(0, 3), deck));  // an ace
            } else if (r < 24 && !codes.empty()) {
                add(twinOf(codes[pick(0, int(codes.size()) - 1)]));
            } else if (r < 24 + clusterShare_) {
                add(cardCode(pick(1, 13), mainSuit, deck));  // the cluster
            } else if (r < 39 + clusterShare_ && !codes.empty()) {
                const int base = codes[pick(0, int(codes.size()) - 1)];
                add(sameRank(base, pick(0, 3), deck));
            } else {
                add(cardCode(pick(1, 13), pick(0, 3), deck));
            }
        }
        std::shuffle(codes.begin(), codes.end(), rng_);
        return codes;
    }

    // size cards of one suit (10..15): naturals drawn from both decks' cards of a window of
    // consecutive ranks, so most ranks come twice; maybe one joker.
    std::vector<int> oneSuit(int size, bool joker) {
        const int suit = pick(0, 3);
        const int naturals = joker ? size - 1 : size;
        const int width = pick((naturals + 1) / 2, std::min(13, naturals));
        const int low = pick(1, 14 - width);
        std::vector<int> window;
        for (int rank = low; rank < low + width; ++rank) {
            window.push_back(cardCode(rank, suit, 0));
            window.push_back(cardCode(rank, suit, 1));
        }
        std::shuffle(window.begin(), window.end(), rng_);
        std::vector<int> codes(window.begin(), window.begin() + naturals);
        if (joker)
            codes.push_back(pick(0, 1) ? 53 : 108);
        std::shuffle(codes.begin(), codes.end(), rng_);
        return codes;
    }

  private:
    static int twinOf(int code) { return code > 54 ? code - 54 : code + 54; }
    static int sameRank(int code, int suit, int deck) {
        const int c = code > 54 ? code - 54 : code;
        if (c > 52)
            return c + 54 * deck;
        return cardCode((c - 1) % 13 + 1, suit, deck);
    }

    int clusterShare_;
    std::mt19937 rng_;
};

}  // namespace trevolo::test

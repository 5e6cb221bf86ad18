#include "match/LayDownSplit.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "rules/MeldSearch.h"

namespace trevolo {

namespace {

using Mask = std::uint32_t;
constexpr int kMinMeld = 3;
// A selection larger than this is not searched again: the second try stays cheap.
constexpr int kMaxCards = 16;

struct Best {
    int points = 0;  // 0: no complete split
    Mask first = 0;  // the meld that holds the lowest card
};

class AnySizeSplit {
  public:
    explicit AnySizeSplit(Trevolo::CardGroup cards) : cards_(std::move(cards)) {}

    Best split(Mask rest) {
        if (rest == 0)
            return {0, 0};
        if (auto found = memo_.find(rest); found != memo_.end())
            return found->second;
        Best best;
        const Mask lowest = rest & (~rest + 1);
        const Mask others = rest & ~lowest;
        // Every group of the rest that holds its lowest card.
        for (Mask sub = others;; sub = (sub - 1) & others) {
            const Mask group = sub | lowest;
            const Mask left = rest & ~group;
            if (std::popcount(group) >= kMinMeld &&
                (left == 0 || std::popcount(left) >= kMinMeld)) {
                const int points = judge(group);
                if (points > 0) {
                    const int restPoints = left == 0 ? 0 : split(left).points;
                    if ((left == 0 || restPoints > 0) && points + restPoints > best.points)
                        best = {points + restPoints, group};
                }
            }
            if (sub == 0)
                break;
        }
        memo_[rest] = best;
        return best;
    }

    Trevolo::MeldList melds(Mask all) {
        Trevolo::MeldList out;
        for (Mask rest = all; rest != 0;) {
            const Best best = split(rest);
            out.push_back(group(best.first));
            rest &= ~best.first;
        }
        return out;
    }

  private:
    Trevolo::CardGroup group(Mask m) const {
        Trevolo::CardGroup g;
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
            if (m & (Mask{1} << i))
                g.push_back(cards_[i]);
        }
        return g;
    }

    int judge(Mask m) const { return MeldSearch::judgeGroup(group(m)); }

    Trevolo::CardGroup cards_;  // rank order
    std::unordered_map<Mask, Best> memo_;
};

}  // namespace

Trevolo::MeldList findLayDownAnySize(const Trevolo::CardGroup& cs, bool isApertura) {
    const int n = static_cast<int>(cs.size());
    if (n < kMinMeld || n > kMaxCards)
        return {};
    Trevolo::CardGroup sorted = cs;
    Trevolo::sortCardsByValore(sorted);
    AnySizeSplit search(sorted);
    const Mask all = (Mask{1} << n) - 1;
    const Best best = search.split(all);
    if (best.points == 0 || (isApertura && best.points < Trevolo::VAL_APERTURA))
        return {};
    return search.melds(all);
}

}  // namespace trevolo

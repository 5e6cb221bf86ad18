#include "match/LayDownSplit.h"

#include <bit>
#include <unordered_map>

#include "rules/MeldSearch.h"

namespace trevolo {

namespace {

using Mask = MeldSearch::Mask;
constexpr int kMinMeld = 3;
// A hand holds at most 14 cards; a larger selection is not searched again, so the second
// try stays cheap.
constexpr int kMaxCards = 14;

struct Step {
    int points = 0;  // 0: no complete split
    Mask first = 0;  // the first meld of that split
};

class AnySizeSplit {
  public:
    explicit AnySizeSplit(const Trevolo::CardGroup& cards) : search_(cards) {
        // Candidates by size, each size in the generator's order. The generator lists the
        // groups of any subset in the order it lists them for the whole set, so one list
        // serves every remainder.
        for (int size = kMinMeld; size <= search_.size(); ++size) {
            for (Mask group : search_.coherentGroups(size))
                candidates_.push_back(group);
        }
    }

    Mask all() const { return search_.all(); }

    // The split of the whole set that starts with the first candidate of this size that
    // leads to a complete split.
    Step firstOfSize(int size) {
        for (Mask group : candidates_) {
            if (std::popcount(group) != size)
                continue;
            if (const int points = startingWith(group, all()); points > 0)
                return {points, group};
        }
        return {};
    }

    Trevolo::MeldList melds(Mask first) {
        Trevolo::MeldList out{search_.inRankOrder(first)};
        for (Mask rest = all() & ~first; rest != 0;) {
            const Step step = splitRest(rest);
            out.push_back(search_.inRankOrder(step.first));
            rest &= ~step.first;
        }
        return out;
    }

  private:
    int startingWith(Mask group, Mask set) {
        const int points = judge(group);
        if (points == 0)
            return 0;
        const Mask rest = set & ~group;
        if (rest == 0)
            return points;
        const int restPoints = splitRest(rest).points;
        return restPoints > 0 ? points + restPoints : 0;
    }

    // The first candidate inside rest, smallest sizes first, that splits rest completely.
    Step splitRest(Mask rest) {
        if (auto known = memo_.find(rest); known != memo_.end())
            return known->second;
        Step step;
        if (std::popcount(rest) >= kMinMeld) {
            for (Mask group : candidates_) {
                if ((group & ~rest) != 0)
                    continue;
                if (const int points = startingWith(group, rest); points > 0) {
                    step = {points, group};
                    break;
                }
            }
        }
        memo_[rest] = step;
        return step;
    }

    int judge(Mask group) {
        if (auto known = points_.find(group); known != points_.end())
            return known->second;
        const int points = MeldSearch::judgeGroup(search_.inRankOrder(group));
        points_[group] = points;
        return points;
    }

    MeldSearch search_;
    std::vector<Mask> candidates_;
    std::unordered_map<Mask, Step> memo_;
    std::unordered_map<Mask, int> points_;
};

}  // namespace

Trevolo::MeldList findLayDownAnySize(const Trevolo::CardGroup& cs, bool isApertura) {
    const int n = static_cast<int>(cs.size());
    if (n < kMinMeld || n > kMaxCards)
        return {};
    AnySizeSplit search(cs);
    Step best;
    for (int size = kMinMeld; size <= n; ++size) {
        const Step step = search.firstOfSize(size);
        if (step.points > best.points && (step.points >= Trevolo::VAL_APERTURA || !isApertura))
            best = step;
    }
    if (best.points == 0)
        return {};
    return search.melds(best.first);
}

}  // namespace trevolo

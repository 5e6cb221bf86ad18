#pragma once
// The running score of a points match ("Partita a 101") as a plain value: each seat's total
// over the deals played, the points of the last deal, and who has won once it is over. It
// can be copied, compared and kept (toJson / fromJson) beside a deal in progress.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace trevolo {

struct MatchScore {
    // A match ends only after a deal that brings a total this high.
    static constexpr int kTarget = 101;

    int players = 2;
    std::array<int, 4> total{};
    std::array<int, 4> deal{};  // the points of the last deal scored
    int deals = 0;              // deals scored in this match
    int winner = -1;            // the seat that won the match; -1 while it goes on

    bool operator==(const MatchScore&) const = default;

    bool over() const { return winner != -1; }
    // Adds a deal's points; the match ends when a total has reached the target and one
    // playing seat alone has the lowest total.
    void addDeal(const std::array<int, 4>& points);
    // A new match at the same table: everything back to zero.
    void restart();

    // The seat alone at the lowest total once some total has reached the target; -1 when
    // no total has, or when two seats share the lowest.
    static int leader(int players, const std::array<int, 4>& total);

    nlohmann::json toJson() const;
    // None for anything that is not a score this game wrote (wrong shape, a negative
    // total, a winner that does not follow from the totals).
    static std::optional<MatchScore> fromJson(const nlohmann::json& j);
};

}  // namespace trevolo

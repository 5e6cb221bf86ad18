#include "selfplay/SeatLevels.h"

#include <algorithm>

#include "computer/ComputerLevels.h"
#include "match/MgrGame.h"
#include "names/LevelNames.h"

namespace trevolo {

std::optional<Level> parseLevel(std::string_view name) {
    for (int i = 0; i < levels::kCount; ++i) {
        if (name == levels::kKey[std::size_t(i)])
            return Level(i);
    }
    return std::nullopt;
}

const char* levelName(Level level) {
    return levels::kKey[std::size_t(level)];
}

std::vector<int> playingSeats(int players) {
    return players == 4 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2};
}

SeatLevels::SeatLevels(int players, std::vector<Level> levels)
    : seats_(playingSeats(players)), levels_(std::move(levels)) {
    levels_.resize(seats_.size(), Level::Normale);
}

Level SeatLevels::levelOf(int seat, bool swapped) const {
    const auto it = std::find(seats_.begin(), seats_.end(), seat);
    if (it == seats_.end())
        return Level::Normale;
    const std::size_t n = seats_.size();
    std::size_t k = std::size_t(it - seats_.begin());
    if (swapped)
        k = (k + n / 2) % n;
    return levels_[k];
}

void SeatLevels::apply(MgrGame& mgr, bool swapped) const {
    for (int seat : seats_) {
        Giocatore* g = mgr.players[seat];
        if (g)
            g->turnPlan = turnOfLevel(int(levelOf(seat, swapped)));
    }
}

}  // namespace trevolo

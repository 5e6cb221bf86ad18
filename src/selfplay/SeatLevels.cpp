#include "selfplay/SeatLevels.h"

#include <algorithm>
#include <string>

#include "match/MgrGame.h"
#include "resources/LevelNames.h"

namespace trevolo {

std::optional<Level> parseLevel(std::string_view name) {
    const int i = levelIndex(name);
    if (i < 0)
        return std::nullopt;
    return i;
}

std::string_view levelName(Level level) {
    return kLevelNames[std::size_t(levelOrFirst(level))].name;
}

std::vector<int> playingSeats(int players) {
    return players == 4 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 2};
}

SeatLevels::SeatLevels(int players, std::vector<Level> levels)
    : seats_(playingSeats(players)), levels_(std::move(levels)) {
    levels_.resize(seats_.size(), 0);
}

Level SeatLevels::levelOf(int seat, bool swapped) const {
    const auto it = std::find(seats_.begin(), seats_.end(), seat);
    if (it == seats_.end())
        return 0;
    const std::size_t n = seats_.size();
    std::size_t k = std::size_t(it - seats_.begin());
    if (swapped)
        k = (k + n / 2) % n;
    return levels_[k];
}

void SeatLevels::apply(MgrGame& mgr, bool swapped) const {
    for (int seat : seats_)
        mgr.setLevel(seat, std::string(levelName(levelOf(seat, swapped))));
}

}  // namespace trevolo

#pragma once
// Which computer level plays each seat of a self-play match, and who won by level.
#include <optional>
#include <string_view>
#include <vector>

namespace trevolo {

class MgrGame;

// A level by its place in the list of levels (resources/LevelNames.h).
using Level = int;

// A listed level's place; none for any other name.
std::optional<Level> parseLevel(std::string_view name);
std::string_view levelName(Level level);

// The playing seats in seat order: 0, 2 for two players, 0..3 for four.
std::vector<int> playingSeats(int players);

// Levels given one per playing seat in seat order. Swapped, each level moves half the
// table round: the two seats trade places with two players, and with four a level plays
// the second half from the opposite seat, so that it meets the same neighbours in the
// mirrored order and its first-half seat goes to the first level.
class SeatLevels {
  public:
    SeatLevels(int players, std::vector<Level> levels);

    // The level of a seat index (0..3), swapped or not.
    Level levelOf(int seat, bool swapped) const;
    // Gives every playing seat its level.
    void apply(MgrGame& mgr, bool swapped) const;

  private:
    std::vector<int> seats_;
    std::vector<Level> levels_;
};

}  // namespace trevolo

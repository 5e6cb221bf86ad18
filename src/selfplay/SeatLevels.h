#pragma once
// Which computer level plays each seat of a self-play match, and who won by level.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevolo {

class MgrGame;

// As names/LevelNames.h counts them.
enum class Level { Normale = 0, Esperto = 1, Facile = 2 };

// "normale", "esperto" or "facile"; none for anything else.
std::optional<Level> parseLevel(std::string_view name);
const char* levelName(Level level);

// The playing seats in seat order: 0, 2 for two players, 0..3 for four.
std::vector<int> playingSeats(int players);

// Levels given one per playing seat in seat order. Swapped, each level moves half the
// table round: the two seats trade places with two players, and with four a level plays
// the second half from the opposite seat, so that it meets the same neighbours in the
// mirrored order and its first-half seat goes to a Normale.
class SeatLevels {
  public:
    SeatLevels(int players, std::vector<Level> levels);

    // The level of a seat index (0..3), swapped or not.
    Level levelOf(int seat, bool swapped) const;
    // Gives every playing seat its level's turn.
    void apply(MgrGame& mgr, bool swapped) const;

  private:
    std::vector<int> seats_;
    std::vector<Level> levels_;
};

}  // namespace trevolo

#include "computer/Levels.h"

#include "computer/ComputerTurn.h"
#include "computer/EspertoTurn.h"
#include "computer/FacileTurn.h"
#include "computer/NormaleLevel.h"
#include "match/MgrGame.h"

namespace trevolo {

namespace {

template <class T>
std::unique_ptr<LevelTurn> make() {
    return std::make_unique<T>();
}

// One line a level, in the order of kLevelNames.
constexpr std::array<std::unique_ptr<LevelTurn> (*)(), kLevelCount> kTurns = {
    make<NormaleTurn>,
    make<EspertoTurn>,
    make<FacileTurn>,
};

std::array<ComputerLevel, kLevelCount> listed() {
    std::array<ComputerLevel, kLevelCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {kLevelNames[i], kTurns[i]};
    return out;
}

}  // namespace

const std::array<ComputerLevel, kLevelCount>& computerLevels() {
    static const std::array<ComputerLevel, kLevelCount> levels = listed();
    return levels;
}

const ComputerLevel& levelNamed(std::string_view name) {
    const int i = levelIndex(name);
    return computerLevels()[std::size_t(i < 0 ? 0 : i)];
}

std::string levelNamesText() {
    std::string out;
    for (int i = 0; i < kLevelCount; ++i) {
        if (i > 0)
            out += i + 1 == kLevelCount ? " or " : ", ";
        out += kLevelNames[std::size_t(i)].name;
    }
    return out;
}

Sequence levelTurn(MgrGame& mgr, int seat) {
    return computerTurn(mgr, seat, levelNamed(mgr.record().seats[seat].level).turn());
}

}  // namespace trevolo

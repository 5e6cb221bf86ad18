#include "resources/GameCatalog.h"

namespace trevolo {

const ResourceCatalog& gameCatalog() {
    static const ResourceCatalog catalog = {
        {
            {"Png/cards", 52, 76, 104, 3},
            {"Png/jolly", 2, 76, 104, 3},
            {"Png/retro", 2, 76, 104, 3},
            {"Png/fiori", 1, 16, 16, 4},
            {"Png/picche", 1, 16, 16, 4},
            {"Png/cuori", 1, 16, 16, 4},
            {"Png/quadri", 1, 16, 16, 4},
            {"Png/sudT", 1, 1920, 200, 1},
            {"Png/nordT", 1, 1920, 200, 1},
            {"Png/East", 1, 200, 1080, 1},
            {"Png/Ovest", 1, 200, 1080, 1},
            {"Png/cifre", 10, 16, 24, 4},
            {"Png/pnlInfo", 6, 900, 1100, 2},
            {"Png/2pl", 2, 360, 140, 2},
            {"Png/4pl", 2, 360, 140, 2},
            {"Png/ordinamento", 2, 100, 100, 3},
            {"Png/suono", 2, 100, 100, 3},
            {"Png/table", 1, 1920, 1080, 1},
            {"Png/stock", 1, 76, 104, 3},
            {"Png/play", 1, 400, 150, 2},
            {"Png/home", 1, 100, 100, 3},
            {"Png/menuBg", 1, 1920, 1080, 1},
            {"Png/logo", 1, 900, 260, 2},
            {"Png/adCard", 1, 800, 450, 2},
            {"Png/skip", 1, 220, 90, 2},
            {"Png/tasto", 2, 320, 100, 3},
            {"Png/tondo", 1, 100, 100, 3},
            {"Png/velo", 2, 16, 16, 1},
            {"Png/evidenzia", 1, 88, 116, 3},
            {"Png/esci", 1, 220, 90, 2},
            {"Png/leave", 1, 640, 280, 2},
            {"Png/yesNo", 2, 200, 90, 2},
            {"Png/shade", 1, 8, 8, 1},
            // The sheets with words, painted again in English.
            {"Png/pnlInfoEn", 6, 900, 1100, 2},
            {"Png/2plEn", 2, 360, 140, 2},
            {"Png/4plEn", 2, 360, 140, 2},
            {"Png/playEn", 1, 400, 150, 2},
            {"Png/adCardEn", 1, 800, 450, 2},
            {"Png/skipEn", 1, 220, 90, 2},
            {"Png/esciEn", 1, 220, 90, 2},
            {"Png/leaveEn", 1, 640, 280, 2},
            {"Png/yesNoEn", 2, 200, 90, 2},
        },
        {clips::kCard, clips::kTurn, clips::kWarning, clips::kWin, clips::kLost, clips::kApplause},
    };
    return catalog;
}

std::string iconFile(int size) {
    return "Icons/trevolo-" + std::to_string(size) + ".png";
}

}  // namespace trevolo

#include "menus/MainMenu.h"

#include "menus/SelectPlayer.h"
#include "names/PrefKeys.h"

namespace trevolo {

void MainMenu::start() {
    Preferences& prefs = engine().prefs();
    int n = prefs.getInt(prefkeys::kNumPlayer);
    if (n != 2 && n != 4) {
        prefs.setInt(prefkeys::kNumPlayer, 2);
        n = 2;
    }
    prefs.setInt(prefkeys::kNumPlayer, n);
    sel->clickPlayer(n);
}

}  // namespace trevolo

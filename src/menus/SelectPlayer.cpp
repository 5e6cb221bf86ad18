#include "menus/SelectPlayer.h"

#include "menus/ButtonLook.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"

namespace trevolo {

void SelectPlayer::start() {
    loadSheets();
}

void SelectPlayer::loadSheets() {
    const Language language = gameLanguage(engine().prefs());
    arrTexture2 = Resources::loadSheet(nomeTexture2, language);
    arrTexture4 = Resources::loadSheet(nomeTexture4, language);
}

void SelectPlayer::clickPlayer(int pl) {
    // The menu may ask before this object's own start has run.
    if (arrTexture2.empty() || arrTexture4.empty())
        loadSheets();
    const bool two = pl == 2;
    showButtonImage(*btn2, arrTexture2, two ? 0 : 1);
    showButtonImage(*btn4, arrTexture4, two ? 1 : 0);
    engine().prefs().setInt(prefkeys::kNumPlayer, two ? 2 : 4);
}

}  // namespace trevolo

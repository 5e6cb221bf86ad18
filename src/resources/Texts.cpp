/*
 * Keeps the game's language as a number in the preferences, 1 for English, and sizes text to a
 * width.
 */
#include "resources/Texts.h"

#include <algorithm>

#include "names/PrefKeys.h"

namespace trevolo {

Language gameLanguage(const Preferences& prefs) {
    // Any stored number but 1 reads as Italian.
    return prefs.getInt(prefkeys::kRulesLanguage) == 1 ? Language::English : Language::Italian;
}

void setGameLanguage(Preferences& prefs, Language language) {
    prefs.setInt(prefkeys::kRulesLanguage, language == Language::English ? 1 : 0);
}

void pickFirstLanguage(Preferences& prefs, bool deviceSpeaksItalian) {
    // The menu stores the player count whenever it opens: without it, the game has never run.
    const bool firstStart =
        !prefs.hasKey(prefkeys::kNumPlayer) && !prefs.hasKey(prefkeys::kRulesLanguage);
    if (firstStart && !deviceSpeaksItalian)
        setGameLanguage(prefs, Language::English);
}

float fittingCap(const std::string& words, float width, float cap) {
    std::size_t letters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: "sì" is three bytes but two letters.
    for (unsigned char ch : words)
        letters += (ch & 0xC0) != 0x80;
    if (letters == 0 || width <= 0)
        return cap;
    // Ten letters in a width of 4.3 give 4.3 / 8.6 = 0.5, if cap is no smaller.
    return std::min(cap, width / (float(letters) * 0.86f));
}

}  // namespace trevolo

#include "resources/Texts.h"

#include "names/PrefKeys.h"

namespace trevolo {

Language gameLanguage(const Preferences& prefs) {
    return prefs.getInt(prefkeys::kRulesLanguage) == 1 ? Language::English : Language::Italian;
}

void setGameLanguage(Preferences& prefs, Language language) {
    prefs.setInt(prefkeys::kRulesLanguage, language == Language::English ? 1 : 0);
}

}  // namespace trevolo

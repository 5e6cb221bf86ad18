// The game's language: chosen once, kept, and the art with words drawn in it.
#include <gtest/gtest.h>

#include "menus/RulesScreen.h"
#include "menus/SceneDriver.h"
#include "menus/TextButton.h"
#include "names/PrefKeys.h"
#include "platform/Preferences.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

namespace trevolo {
namespace {

// Each case starts from empty preferences with at most one key stored. Any stored key marks an
// earlier run, even one that says nothing of language: a stored player count on a device that is
// not Italian still gives Italian.
TEST(Language, OnlyTheVeryFirstStartFollowsTheDevice) {
    struct Case {
        const char* stored;  // a key already stored, or none
        int storedValue;
        bool deviceItalian;
        Language expected;
    } cases[] = {
        {nullptr, 0, true, Language::Italian},
        {nullptr, 0, false, Language::English},
        // The game has run before: what the player had stays.
        {prefkeys::kNumPlayer, 2, false, Language::Italian},
        {prefkeys::kRulesLanguage, 0, false, Language::Italian},
        {prefkeys::kRulesLanguage, 1, true, Language::English},
    };
    for (const Case& c : cases) {
        MemoryPreferences prefs;
        if (c.stored)
            prefs.setInt(c.stored, c.storedValue);
        pickFirstLanguage(prefs, c.deviceItalian);
        EXPECT_EQ(gameLanguage(prefs), c.expected)
            << (c.stored ? c.stored : "nothing") << " stored, device Italian " << c.deviceItalian;
    }
    // Since nothing is written for Italian, a missing key has to read as Italian. The first case
    // above depends on that too.
    MemoryPreferences untouched;
    pickFirstLanguage(untouched, true);
    EXPECT_FALSE(untouched.hasKey(prefkeys::kRulesLanguage)) << "Italian is never written";
}

TEST(Language, ArtWithWordsHasAnEnglishTwinAndTheRestIsShared) {
    for (const char* worded : {"Png/pnlInfo", "Png/2pl", "Png/4pl", "Png/play", "Png/esci",
                               "Png/leave", "Png/yesNo", "Png/skip", "Png/adCard"}) {
        // The Italian sheet keeps the plain name and the English one adds "En", so a worded image
        // missing from the lookup would show up here under its Italian name.
        EXPECT_EQ(Resources::loadSheet(worded, Language::Italian).at(0).texture, worded);
        EXPECT_EQ(Resources::loadSheet(worded, Language::English).at(0).texture,
                  std::string(worded) + "En");
        // Both sheets must cut into the same number of pieces, so that an index into one is good
        // for the other.
        EXPECT_EQ(Resources::loadSheet(worded, Language::English).size(),
                  Resources::loadSheet(worded).size())
            << worded;
    }
    for (const char* plain : {"Png/cards", "Png/home", "Png/tasto"})
        EXPECT_EQ(Resources::loadSheet(plain, Language::English).at(0).texture, plain);
}

TEST(Language, WordsFitTheirRoom) {
    // Four letters at 0.36 take about 4 * 0.86 * 0.36 = 1.24 of the 10 given, so the wanted size
    // comes back unchanged.
    EXPECT_FLOAT_EQ(fittingCap("Hint", 10, 0.36f), 0.36f);
    const std::string line = "Suggerimento: cala queste carte (48 punti)";
    // The 42 characters would need about 13.0 at 0.36, so the size has to come down to roughly
    // 0.28. The small allowance is for float rounding.
    EXPECT_LE(fittingCap(line, 10.2f, 0.36f) * 0.86f * float(line.size()), 10.2f + 1e-4f);
    // Letters, not bytes: "ì" is one.
    EXPECT_FLOAT_EQ(fittingCap("sì", 0.86f, 1), 0.5f);
}

// Gives an empty string when the button has no words node or no label, so the comparison fails
// with a readable mismatch instead of a null access.
std::string wordsOf(SceneDriver& d, const std::string& button) {
    const Node* words = buttonBox(d.object(button)).findChild("words");
    return words && words->label() ? words->label()->text : "";
}

// The rules screen's switch is the whole game's: the menu beneath comes back in the
// language chosen there, and a deal's hint button follows it.
TEST(Language, TheRulesScreensSwitchChangesTheWholeGame) {
    SceneDriver d;
    d.engine().loadScene(kMenuScene);
    d.app.runFrames(1);
    EXPECT_EQ(wordsOf(d, "BtnRegole"), "Regole");
    RulesScreen::open(d.engine());
    d.app.runFrames(1);
    // The switch toggles: this tap goes from Italian to English, and the one in the deal below
    // goes back.
    d.tap("RulesLang");
    d.tap("RulesClose");
    d.app.runFrames(1);
    EXPECT_EQ(wordsOf(d, "BtnRegole"), "Rules");
    EXPECT_EQ(wordsOf(d, "BtnLingua"), "Language: English");

    // The same engine goes on into the deal, so the hint button shows whether the choice made in
    // the menu carries over.
    d.engine().loadScene(kGameScene);
    d.app.runSeconds(18.2);
    EXPECT_EQ(wordsOf(d, "BtnSuggerimento"), "Hint");
    RulesScreen::open(d.engine());
    d.app.runFrames(1);
    d.tap("RulesLang");
    d.tap("RulesClose");
    d.app.runFrames(1);
    EXPECT_EQ(d.engine().sceneName(), kGameScene) << "a deal is never left for it";
    // The scene was not loaded again, so the button already on the table must have changed its
    // words in place.
    EXPECT_EQ(wordsOf(d, "BtnSuggerimento"), "Suggerimento");
}

}  // namespace
}  // namespace trevolo

#include <gtest/gtest.h>

#include "MessageScene.h"

namespace trevolo {
namespace {

using Sounds = std::vector<std::string>;

TEST(Banner, ShowsForTwoAndAHalfSecondsWithTheWarning) {
    MessageScene s;
    s.app.prefs().setInt("soundOn", 1);
    const std::string msg = "Combinazione Non Valida!! Non hai lo scarto ";
    s.mgr->displayMessage(msg, false);
    EXPECT_EQ(s.bannerText(), msg);
    EXPECT_EQ(s.app.audio().take(), Sounds{"warning"});
    s.app.runFrames(149);
    EXPECT_EQ(s.bannerText(), msg);
    s.app.runFrames(1);
    EXPECT_EQ(s.bannerText(), "");
    EXPECT_TRUE(s.app.audio().take().empty());
}

TEST(Banner, APanelThatOpensClearsIt) {
    MessageScene s;
    s.mgr->displayMessage("Scarto non ammesso !!", false);
    s.app.runSeconds(1);
    s.mgr->finePartita(-1, 3, -1, 2);
    EXPECT_EQ(s.bannerText(), "") << "not over the statistics panel";
    s.app.runSeconds(2);
    EXPECT_EQ(s.bannerText(), "");
}

TEST(Banner, SaysNothingForAComputerSeat) {
    MessageScene s;
    s.app.prefs().setInt("soundOn", 1);
    s.mgr->displayMessage("Giocata Non Valida!!", true);
    s.app.runSeconds(3);
    EXPECT_EQ(s.bannerText(), "");
    EXPECT_TRUE(s.app.audio().played().empty());
}

TEST(Banner, AnEarlierMessageClearsALaterOne) {
    MessageScene s;
    s.app.prefs().setInt("soundOn", 1);
    s.mgr->displayMessage("Devi Prima Pescare!!", false);
    s.app.runSeconds(1);
    s.mgr->displayMessage("Scarto non ammesso !!", false);
    EXPECT_EQ(s.bannerText(), "Scarto non ammesso !!");
    EXPECT_EQ(s.app.audio().take(), (Sounds{"warning", "warning"}));
    s.app.runFrames(89);  // 2.48 s after the first
    EXPECT_EQ(s.bannerText(), "Scarto non ammesso !!");
    s.app.runFrames(1);  // the first sequence ends
    EXPECT_EQ(s.bannerText(), "");
    // The second one clears the empty label at 3.5 s and shows nothing new.
    s.app.runSeconds(2);
    EXPECT_EQ(s.bannerText(), "");
    EXPECT_TRUE(s.app.audio().take().empty());
}

struct SoundCase {
    const char* name;
    int soundOn;  // -1: never set
    bool plays;
};

class BannerSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(BannerSound, FollowsThePreferenceAtEachPlay) {
    MessageScene s;
    if (GetParam().soundOn >= 0)
        s.app.prefs().setInt("soundOn", GetParam().soundOn);
    s.mgr->displayMessage("Non hai aperto ancora !!", false);
    EXPECT_EQ(s.bannerText(), "Non hai aperto ancora !!");
    EXPECT_EQ(s.app.audio().take().size(), GetParam().plays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerSound,
                         ::testing::Values(SoundCase{"on", 1, true}, SoundCase{"off", 0, false},
                                           SoundCase{"unset", -1, false},
                                           SoundCase{"other", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Banner, EventSoundsPlayTheirClipsUnderTheSoundRule) {
    MessageScene s;
    s.app.prefs().setInt("soundOn", 1);
    s.mgr->playSoundWin();
    s.mgr->playSoundLost();
    s.mgr->playSoundApplause();
    s.mgr->playSoundWorning();
    EXPECT_EQ(s.app.audio().take(), (Sounds{"win", "lost", "applause", "warning"}));
    s.app.prefs().setInt("soundOn", 0);
    s.mgr->playSoundWin();
    EXPECT_TRUE(s.app.audio().take().empty());
}

}  // namespace
}  // namespace trevolo

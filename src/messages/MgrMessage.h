#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "resources/GameCatalog.h"

namespace trevolo {

// Tells the human things: the refusal banner, the four event sounds and the end-of-match
// summary. Lives on one object of the game scene; the scene wires the labels and hooks.
//
// Wiring by the game scene (all optional; a missing one is skipped):
//   txtMessage      node with a TextLabel: the banner
//   txtNumberCard   node with a TextLabel: cleared when a match ends
//   onNewMano       starts the match manager's new-deal sequence (MgrGame::newMano)
//   onRewardedAd    asks the ad manager for an advertisement (MgrAd::ShowRewardedAd)
// Both hooks run once at the end of every summary, onNewMano first.
class MgrMessage : public Behaviour {
  public:
    Node* txtMessage = nullptr;
    Node* txtNumberCard = nullptr;
    // The banner's words stand no wider than this, smaller when need be (0: any width).
    float bannerWidth = 0;
    std::function<void()> onNewMano;
    // Told when the deal's summary panel appears.
    std::function<void()> onSummaryShown;
    std::function<void()> onRewardedAd;

    SoundClip soundWorn{clips::kWarning};
    SoundClip soundWin{clips::kWin};
    SoundClip soundLost{clips::kLost};
    SoundClip soundApplause{clips::kApplause};

    std::string nomeTextureInfo = "Png/pnlInfo";
    std::string nomeTextureNum = "Png/cifre";
    ImageSheet arrCifre;    // digits 0..9
    ImageSheet arrPnlInfo;  // three panels for two players, then three for four
    std::vector<Node*> lsCifre;

    // Loads the digit and panel sheets.
    void start() override;

    // Shows msg for 2.5 s with the warning sound, unless the current seat is a computer's.
    void displayMessage(const std::string& msg, bool isAutomatic);
    // The banner itself, for callers that know the seat is the human's:
    //   engine.start(mgr.node(), mgr.displayMessageCore(msg));
    Sequence displayMessageCore(std::string msg);

    // Each plays once at full volume when the "soundOn" preference is 1.
    void playSoundWorning();
    void playSoundWin();
    void playSoundLost();
    void playSoundApplause();

    // The end of a deal. plWinner: seat 0..3, or -1 when the stock ran out; numMani: the
    // human's turn count; partCons: the human's run of wins (this one included), or -1;
    // tipoSt: 2 or 4 players. Returns at once; the summary runs 10, 14 or 18 s.
    void finePartita(int plWinner, int numMani, int partCons, int tipoSt);
    Sequence displayStati(int plWinner, int numMani, int partCons, int tipoSt);

    // Shows the decimal digits of val from (x, y) rightward, 0.4 units apart.
    void displayVal(const std::string& val, float x, float y);
    void removeCifre();
    // Whether val beats the stored record: tipo 1 the longest run, tipo 2 the fewest turns.
    bool chkRecord(int tipo, int val, int tipoSt);
    // The summary's panel on screen, with its digits as children; none between panels.
    Node* openPanel() const { return openPanel_; }

  private:
    void playUnderSoundRule(const SoundClip& clip);
    void showBanner(const std::string& msg);
    Node& createPanel(int index, int drawOrder);
    void closePanel(Node& panel);

    // The panel on screen, which carries the digits; none between panels.
    Node* openPanel_ = nullptr;
    float bannerCap_ = 0;  // the banner's own size, as the scene set it
};

}  // namespace trevolo

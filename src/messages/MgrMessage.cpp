#include "messages/MgrMessage.h"

#include <algorithm>

#include "messages/MgrDbFile.h"
#include "messages/SummaryCounts.h"
#include "messages/SummaryLayout.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {
constexpr double kBannerSeconds = 2.5;
constexpr int kRefusalBuzzMilliseconds = 120;
constexpr double kRecordSeconds = 4.0;
constexpr double kStatsSeconds = 10.0;
constexpr int kRecordDrawOrder = 200;
constexpr int kStatsDrawOrder = 300;
constexpr int kDigitDrawOrder = 301;
using namespace summary;
}  // namespace

void MgrMessage::start() {
    arrPnlInfo = Resources::loadSheet(nomeTextureInfo, gameLanguage(engine().prefs()));
    arrCifre = Resources::loadSheet(nomeTextureNum);
}

void MgrMessage::displayMessage(const std::string& msg, bool isAutomatic) {
    if (isAutomatic)
        return;
    engine().start(node(), displayMessageCore(msg));
}

void MgrMessage::showBanner(const std::string& msg) {
    if (!txtMessage || !txtMessage->label())
        return;
    TextLabel& label = *txtMessage->label();
    if (bannerCap_ <= 0)
        bannerCap_ = label.size;
    label.size = bannerCap_;
    if (bannerWidth > 0)
        label.size = fittingCap(msg, bannerWidth, bannerCap_);
    txtMessage->setText(msg);
}

Sequence MgrMessage::displayMessageCore(std::string msg) {
    showBanner(msg);
    playSoundWorning();
    // A refusal is felt as well as heard, under the same sound rule.
    if (engine().prefs().getInt(prefkeys::kSoundOn) == 1)
        engine().vibrate(kRefusalBuzzMilliseconds);
    co_await waitSeconds(kBannerSeconds);
    // No queue: an earlier banner clears whatever text is showing by now.
    if (txtMessage)
        txtMessage->setText("");
}

void MgrMessage::playSoundWorning() {
    playUnderSoundRule(soundWorn);
}

void MgrMessage::playSoundWin() {
    playUnderSoundRule(soundWin);
}

void MgrMessage::playSoundLost() {
    playUnderSoundRule(soundLost);
}

void MgrMessage::playSoundApplause() {
    playUnderSoundRule(soundApplause);
}

void MgrMessage::playUnderSoundRule(const SoundClip& clip) {
    // Read at every play so the sound button takes effect with the next sound.
    if (engine().prefs().getInt(prefkeys::kSoundOn) == 1)
        engine().audio().play(clip, 1.0f);
}

void MgrMessage::finePartita(int plWinner, int numMani, int partCons, int tipoSt) {
    if (txtNumberCard)
        txtNumberCard->setText("");
    engine().start(node(), displayStati(plWinner, numMani, partCons, tipoSt));
}

Sequence MgrMessage::displayStati(int plWinner, int numMani, int partCons, int tipoSt) {
    FileStore& files = engine().files();
    Log& log = engine().log();
    const int players = MgrDbFile::playersOf(tipoSt);
    const int p = players == 2 ? 0 : 3;
    log.write(" PL ---> " + std::to_string(players) + " " + std::to_string(p));

    if (plWinner != -1 && plWinner != 0) {
        playSoundLost();
    } else if (plWinner == 0) {
        if (chkRecord(1, partCons, tipoSt)) {
            playSoundApplause();
            MgrDbFile::setStatistiche(files, log, tipoSt, 4, partCons);
            log.write("NUOVO RECORD !!! CONS " + std::to_string(partCons));
            Node& panel = createPanel(p, kRecordDrawOrder);
            displayVal(std::to_string(MgrDbFile::getStatistiche(files, tipoSt, 4)), kRecordX,
                       kRecordY);
            co_await waitSeconds(kRecordSeconds);
            closePanel(panel);
        }
        if (chkRecord(2, numMani, tipoSt)) {
            playSoundApplause();
            MgrDbFile::setStatistiche(files, log, tipoSt, 5, numMani);
            log.write("NUOVO RECORD !!! VELO " + std::to_string(numMani));
            Node& panel = createPanel(p + 1, kRecordDrawOrder);
            displayVal(std::to_string(MgrDbFile::getStatistiche(files, tipoSt, 5)), kRecordX,
                       kRecordY);
            co_await waitSeconds(kRecordSeconds);
            closePanel(panel);
        }
        playSoundWin();
    }

    Node& panel = createPanel(p + 2, kStatsDrawOrder);
    const auto counts = summaryCounts(files, tipoSt);
    for (std::size_t row = 0; row < counts.size(); ++row)
        displayVal(counts[row], kStatsX, kStatsRowY[row]);
    if (onSummaryShown)
        onSummaryShown();
    co_await waitSeconds(kStatsSeconds);
    closePanel(panel);

    if (onNewMano)
        onNewMano();
    if (onRewardedAd)
        onRewardedAd();
}

void MgrMessage::displayVal(const std::string& val, float x, float y) {
    for (std::size_t i = 0; i < val.size(); ++i) {
        const int d = val[i] - '0';
        if (d < 0 || d > 9 || d >= int(arrCifre.size()))
            continue;
        // On the panel, so that they scale with it; a panel at the origin leaves their
        // places as given.
        Node& digit =
            openPanel_ ? openPanel_->createChild("cifra") : engine().createObject("cifra");
        digit.setSprite(arrCifre[d], kDigitDrawOrder);
        digit.setScale({kDigitScale, kDigitScale});
        digit.setLocalPosition({x + kDigitStep * float(i), y, 0});
        lsCifre.push_back(&digit);
    }
}

void MgrMessage::removeCifre() {
    for (Node* digit : lsCifre)
        digit->destroy();
    lsCifre.clear();
}

bool MgrMessage::chkRecord(int tipo, int val, int tipoSt) {
    const int r = MgrDbFile::getStatistiche(engine().files(), tipoSt, tipo == 1 ? 4 : 5);
    if (r == 0)
        return true;
    if (tipo == 1)
        return r < val;
    if (tipo == 2)
        return val < r;
    return false;
}

Node& MgrMessage::createPanel(int index, int drawOrder) {
    Node& panel = engine().createObject("pnlInfo");
    if (index >= 0 && index < int(arrPnlInfo.size()))
        panel.setSprite(arrPnlInfo[index], drawOrder);
    panel.setScale({kPanelScale, kPanelScale});
    openPanel_ = &panel;
    // A refusal shown just before the end of the deal would otherwise lie over the panel.
    if (txtMessage)
        txtMessage->setText("");
    return panel;
}

void MgrMessage::closePanel(Node& panel) {
    removeCifre();
    if (openPanel_ == &panel)
        openPanel_ = nullptr;
    panel.destroy();
}

}  // namespace trevolo

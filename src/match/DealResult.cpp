#include "match/DealResult.h"

#include "messages/SummaryLayout.h"
#include "players/Giocatore.h"
#include "resources/Resources.h"
#include "table/SeatTags.h"

namespace trevolo {

namespace {
// Above the panels (200, 300) and their digits (301), in the band every panel leaves free
// under its subtitle's rule and above its picture (the art's 262 to 305 px of 1100, at the
// panels' scale), across the panel's inner width.
constexpr int kRibbonOrder = 350;
constexpr int kLineOrder = 420;
constexpr float kRibbonY = (550.0f - 283.0f) / 100.0f * summary::kPanelScale;
constexpr float kRibbonWidth = 8.3f * summary::kPanelScale;
constexpr float kRibbonHeight = 0.55f;
constexpr float kVeilSize = 0.16f;  // nominal size of the veil image, in units
constexpr float kLineSize = 0.34f;
constexpr unsigned kWinColour = 0xFFD84AFF;
constexpr unsigned kOtherColour = 0xFFFFFFFF;
}  // namespace

std::string DealResult::winnerLine(int plWinner, int numeroPl, Language language) {
    if (plWinner == -1)
        return texts::kStockOut.in(language);
    if (plWinner == 0)
        return texts::kYouWon.in(language);
    std::string computer = texts::kComputerWins.in(language);
    if (numeroPl != 4)
        return computer;
    return computer + " (" + SeatTags::seatName(plWinner).in(language) + ")";
}

void DealResult::show(int plWinner, int numeroPl, const std::array<Giocatore*, 4>& seats) {
    clear();
    line_ = winnerLine(plWinner, numeroPl, gameLanguage(engine().prefs()));
    Node& ribbon = engine().createObject("DealResult");
    ribbon.setSprite(Resources::loadSheet("Png/velo").at(0), kRibbonOrder);
    ribbon.setScale({kRibbonWidth / kVeilSize, kRibbonHeight / kVeilSize});
    ribbon.setLocalPosition({0, kRibbonY, 0});
    // Words beside the ribbon, not under it: a label is never stretched.
    Node& words = engine().createObject("txtWinner");
    words.setLocalPosition({0, kRibbonY, 0});
    TextLabel label;
    label.text = line_;
    label.size = kLineSize;
    label.color = plWinner == 0 ? kWinColour : kOtherColour;
    label.drawOrder = kLineOrder;
    words.setLabel(label);
    ribbon_ = &ribbon;
    words_ = &words;

    for (Giocatore* seat : seats) {
        if (!seat || !seat->isAutomatic() || !seat->getDeckPl())
            continue;
        for (Card* c : seat->getDeckPl()->getAllCards())
            c->setVisible(true);
    }
}

void DealResult::clear() {
    line_.clear();
    if (ribbon_)
        ribbon_->destroy();
    if (words_)
        words_->destroy();
    ribbon_ = nullptr;
    words_ = nullptr;
}

}  // namespace trevolo

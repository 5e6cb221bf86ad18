#include "table/SeatTags.h"

#include <string>

#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr float kTagSize = 0.28f;
constexpr float kYourTurnSize = 0.34f;
// Above every card, below the buttons and the summary panels (200 and up).
constexpr int kTagDrawOrder = 195;

}  // namespace

void SeatTags::start() {
    if (!table || !players || !hands || players() != 4)
        return;
    hands_ = hands();
    const Vec2 places[4] = {kYourTurnAt, kWestAt, kNorthAt, kEastAt};
    for (int seat = 0; seat < 4; ++seat) {
        Node& label =
            node().createChild(seat == 0 ? "txtYourTurn" : "txtSeat" + std::to_string(seat));
        TextLabel text;
        text.size = seat == 0 ? kYourTurnSize : kTagSize;
        text.color = seat == 0 ? kLit : kDim;
        text.drawOrder = kTagDrawOrder;
        label.setLabel(text);
        label.setLocalPosition({places[seat].x, places[seat].y, 0});
        labels_[seat] = &label;
        if (seat > 0 && hands_[seat]) {
            hands_[seat]->onChange = [this, seat] { showCount(seat); };
            showCount(seat);
        }
    }
    table->onActiveSeat = [this](int seat) { showTurn(seat); };
}

const Words& SeatTags::seatName(int seat) {
    static constexpr Words kNames[4] = {
        {"", ""}, texts::kSeatWest, texts::kSeatNorth, texts::kSeatEast};
    return kNames[seat & 3];
}

void SeatTags::showCount(int seat) {
    if (!labels_[seat] || !hands_[seat])
        return;
    labels_[seat]->setText(say(engine().prefs(), seatName(seat)) + " " +
                           std::to_string(hands_[seat]->getNunCardDeck()));
}

void SeatTags::showTurn(int seat) {
    active_ = seat;
    for (int s = 1; s < 4; ++s) {
        if (TextLabel* text = labels_[s] ? labels_[s]->label() : nullptr)
            text->color = s == active_ ? kLit : kDim;
    }
    if (labels_[0])
        labels_[0]->setText(active_ == 0 ? say(engine().prefs(), texts::kYourTurn) : "");
}

}  // namespace trevolo

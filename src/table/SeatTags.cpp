#include "table/SeatTags.h"

#include <string>

#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr float kTagSize = 0.26f;
constexpr float kCountBelow = 0.38f;
constexpr float kYourTurnSize = 0.34f;
// Above every card, below the buttons and the summary panels (200 and up).
constexpr int kTagDrawOrder = 195;

}  // namespace

void SeatTags::start() {
    if (!table || !players || !hands)
        return;
    // With two players only the human's turn is told: the north band says the rest.
    const int seats = players() == 4 ? 4 : 1;
    hands_ = hands();
    const Vec2 places[4] = {kYourTurnAt, kWestAt, kNorthAt, kEastAt};
    for (int seat = 0; seat < seats; ++seat) {
        Node& label =
            node().createChild(seat == 0 ? "txtYourTurn" : "txtSeat" + std::to_string(seat));
        TextLabel text;
        text.size = seat == 0 ? kYourTurnSize : kTagSize;
        text.color = seat == 0 ? kLit : kDim;
        text.drawOrder = kTagDrawOrder;
        if (seat == 1)
            text.align = TextAlign::Left;
        label.setLabel(text);
        label.setLocalPosition({places[seat].x, places[seat].y, 0});
        labels_[seat] = &label;
        if (seat == 2 || seat == 3) {
            Node& count = label.createChild("count");
            count.setLabel(text);
            count.setLocalPosition({0, -kCountBelow, 0});
            counts_[seat] = &count;
        }
        if (seat > 0 && hands_[seat]) {
            hands_[seat]->onChange = [this, seat] { showCount(seat); };
            showCount(seat);
        }
    }
    table->onActiveSeat = [this](int seat) { showTurn(seat); };
}

std::string SeatTags::textOf(int seat) const {
    const Node* label = labels_[seat & 3];
    const Node* count = counts_[seat & 3];
    std::string text = label && label->label() ? label->label()->text : "";
    if (count && count->label())
        text += " " + count->label()->text;
    return text;
}

const Words& SeatTags::seatName(int seat) {
    static constexpr Words kNames[4] = {
        {"", ""}, texts::kSeatWest, texts::kSeatNorth, texts::kSeatEast};
    return kNames[seat & 3];
}

void SeatTags::showCount(int seat) {
    if (!labels_[seat] || !hands_[seat])
        return;
    const std::string name = say(engine().prefs(), seatName(seat));
    const std::string count = std::to_string(hands_[seat]->getNunCardDeck());
    if (counts_[seat]) {
        labels_[seat]->setText(name);
        counts_[seat]->setText(count);
    } else {
        labels_[seat]->setText(name + " " + count);
    }
}

void SeatTags::showTurn(int seat) {
    active_ = seat;
    for (int s = 1; s < 4; ++s) {
        for (Node* n : {labels_[s], counts_[s]}) {
            if (TextLabel* text = n ? n->label() : nullptr)
                text->color = s == active_ ? kLit : kDim;
        }
    }
    if (labels_[0])
        labels_[0]->setText(active_ == 0 ? say(engine().prefs(), texts::kYourTurn) : "");
}

}  // namespace trevolo

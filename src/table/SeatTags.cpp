#include "table/SeatTags.h"

#include <algorithm>
#include <string>

#include "resources/NarrowLayout.h"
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
    Vec2 places[4] = {kYourTurnAt, kWestAt, kNorthAt, kEastAt};
    float cornerSize = kTagSize;
    // A narrow screen's side hands reach down to the human's: every seat's name stands over
    // its count, in the room its layout keeps for it.
    const std::optional<NarrowLayout> narrow = narrowLayout(engine().camera());
    if (narrow)
        places[0].y += narrow->shiftDown;
    if (seats == 4 && narrow)
        placeOnNarrowScreen(*narrow, places, cornerSize);
    else if (seats == 4)
        placeBesideHands(places, cornerSize);
    const bool westStacked = bool(narrow);
    for (int seat = 0; seat < seats; ++seat) {
        Node& label =
            node().createChild(seat == 0 ? "txtYourTurn" : "txtSeat" + std::to_string(seat));
        TextLabel text;
        text.size = seat == 0 ? kYourTurnSize : seat == 1 && !westStacked ? kTagSize : cornerSize;
        text.color = seat == 0 ? kLit : kDim;
        text.drawOrder = kTagDrawOrder;
        if (seat == 1 && !westStacked)
            text.align = TextAlign::Left;
        label.setLabel(text);
        label.setLocalPosition({places[seat].x, places[seat].y, 0});
        labels_[seat] = &label;
        if (seat == 2 || seat == 3 || (seat == 1 && westStacked)) {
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

// The hands lie where the screen's layout puts them (the 1280-pixel one has its own
// places): the corners are measured from them, and the words made small enough to fit.
void SeatTags::placeBesideHands(Vec2 (&places)[4], float& cornerSize) const {
    const DeckPl* west = hands_[1];
    const DeckPl* north = hands_[2];
    const DeckPl* east = hands_[3];
    if (!west || !north || !east)
        return;
    // A side card lies across (1.04 either side of its centre), a north one upright (0.76).
    constexpr float kAcross = 1.04f, kUpright = 0.76f, kNorthStep = 1.1f;
    const float westRight = west->xPl + kAcross;
    const float northLeft = north->xPl - kUpright;
    const float northRight = north->xPl + 12 * kNorthStep + kUpright;  // 13 cards
    const float eastLeft = east->xPl - kAcross;
    places[1].x = westRight + 0.16f;
    places[2].x = (westRight + northLeft) / 2;
    places[3].x = (northRight + eastLeft) / 2;
    const float room = std::min(northLeft - westRight, eastLeft - northRight) - 0.1f;
    for (int seat : {2, 3})
        cornerSize = fittingCap(say(engine().prefs(), seatName(seat)), room, cornerSize);
    cornerSize = std::max(cornerSize, 0.2f);
}

void SeatTags::placeOnNarrowScreen(const NarrowLayout& narrow, Vec2 (&places)[4],
                                   float& size) const {
    using namespace narrow;
    places[1] = narrow.westTag;
    places[2] = narrow.northTag;
    places[3] = narrow.eastTag;
    const float sideRoom = 2 * kAcross - 0.1f, northRoom = kNorthTagWidth - 0.1f;
    for (int seat : {1, 3})
        size = fittingCap(say(engine().prefs(), seatName(seat)), sideRoom, size);
    size = fittingCap(say(engine().prefs(), seatName(2)), northRoom, size);
    size = std::max(size, 0.2f);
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

void SeatTags::dealOver() {
    if (labels_[0])
        labels_[0]->setText("");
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

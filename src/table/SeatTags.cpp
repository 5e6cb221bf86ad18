#include "table/SeatTags.h"

#include <algorithm>
#include <string>

#include "resources/NarrowLayout.h"
#include "resources/TableView.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr float kCountBelow = 0.38f;
// Above every card, below the buttons and the summary panels (200 and up).
constexpr int kTagDrawOrder = 195;

}  // namespace

void SeatTags::start() {
    if (!table || !players || !hands)
        return;
    // With two players only the human's turn is told: the north band says the rest.
    const int seats = players() == 4 ? 4 : 1;
    hands_ = hands();
    Placement p;
    // A narrow screen's side hands reach down to the human's: every seat's name stands over
    // its count, in the room its layout keeps for it.
    const std::optional<NarrowLayout> narrow = narrowLayout(engine().camera());
    if (narrow)
        p.at[0].y += narrow->shiftDown;
    if (seats == 4 && narrow)
        placeOnNarrowScreen(*narrow, p);
    else if (seats == 4)
        placeBesideHands(p);
    westOnHumansLine_ = seats == 4 && !narrow;
    westAt_ = p.at[1];
    for (int seat = 0; seat < seats; ++seat) {
        Node& label =
            node().createChild(seat == 0 ? "txtYourTurn" : "txtSeat" + std::to_string(seat));
        TextLabel text;
        text.size = p.size[seat];
        text.color = seat == 0 ? kLit : kDim;
        text.drawOrder = kTagDrawOrder;
        text.align = p.align[seat];
        label.setLabel(text);
        label.setLocalPosition({p.at[seat].x, p.at[seat].y, 0});
        labels_[seat] = &label;
        if (p.stacked[seat]) {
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
// Corners too narrow for that (the 1280-pixel layout's) leave the names on one line with
// their counts, in the strip above the side hands.
void SeatTags::placeBesideHands(Placement& p) const {
    const DeckPl* west = hands_[1];
    const DeckPl* north = hands_[2];
    const DeckPl* east = hands_[3];
    if (!west || !north || !east)
        return;
    // A side card lies across (1.04 either side of its centre), a north one upright (0.76).
    constexpr float kAcross = kCardHalfHeight, kUpright = kCardHalfWidth, kNorthStep = 1.1f,
                    kLeast = 0.2f;
    const float westRight = west->xPl + kAcross;
    const float northLeft = north->xPl - kUpright;
    const float northRight = north->xPl + 12 * kNorthStep + kUpright;  // 13 cards
    const float eastLeft = east->xPl - kAcross;
    p.at[1].x = westRight + 0.16f;
    p.at[2].x = (westRight + northLeft) / 2;
    p.at[3].x = (northRight + eastLeft) / 2;
    const float room = std::min(northLeft - westRight, eastLeft - northRight) - 0.1f;
    float size = kTagSize;
    for (int seat : {2, 3})
        size = fittingCap(say(engine().prefs(), seatName(seat)), room, size);
    if (size >= kLeast) {
        p.size[2] = p.size[3] = size;
        return;
    }
    constexpr float kSideTop = kCardHalfWidth, kMargin = 0.02f;
    const Vec2 half = engine().camera().halfView();
    const float stripBottom = std::max(west->yPl, east->yPl) + kSideTop + kMargin;
    size = std::min(kTagSize, (half.y - kMargin - stripBottom) / 1.4f);
    const float leftRoom = northLeft - -half.x - 0.1f, rightRoom = half.x - northRight - 0.1f;
    for (int seat : {2, 3}) {
        const std::string words = say(engine().prefs(), seatName(seat)) + " 13";
        size = fittingCap(words, seat == 2 ? leftRoom : rightRoom, size);
        p.stacked[seat] = false;
    }
    const float y = stripBottom + 0.8f * size;
    p.at[2] = {(-half.x + northLeft) / 2, y};
    p.at[3] = {(northRight + half.x) / 2, y};
    p.size[2] = p.size[3] = size;
}

void SeatTags::placeOnNarrowScreen(const NarrowLayout& narrow, Placement& p) const {
    using namespace narrow;
    p.at[1] = narrow.westTag;
    p.at[2] = narrow.northTag;
    p.at[3] = narrow.eastTag;
    const float sideRoom = 2 * kAcross - 0.1f, northRoom = kNorthTagWidth - 0.1f;
    float size = kTagSize;
    for (int seat : {1, 3})
        size = fittingCap(say(engine().prefs(), seatName(seat)), sideRoom, size);
    size = std::max(fittingCap(say(engine().prefs(), seatName(2)), northRoom, size), 0.2f);
    for (int seat : {1, 2, 3}) {
        p.size[seat] = size;
        p.stacked[seat] = true;
        p.align[seat] = TextAlign::Center;
    }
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
    // The button to look at the table comes up in the strip under the west's label: the
    // label steps up, clear of it.
    constexpr float kClearOfButtons = 0.35f;
    if (westOnHumansLine_ && labels_[1])
        labels_[1]->setLocalPosition({westAt_.x, westAt_.y + kClearOfButtons, 0});
}

void SeatTags::showTurn(int seat) {
    active_ = seat;
    if (westOnHumansLine_ && labels_[1])
        labels_[1]->setLocalPosition({westAt_.x, westAt_.y, 0});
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

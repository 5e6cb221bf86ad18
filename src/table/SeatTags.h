#pragma once
#include <array>
#include <functional>
#include <string>

#include "cards/DeckPl.h"
#include "platform/Node.h"
#include "resources/NarrowLayout.h"
#include "resources/Texts.h"
#include "table/MyTable.h"

namespace trevolo {

// In a four-player match the west and east bands lie under their half-hidden hands, so
// beside each computer hand a small label names the seat and the cards it holds, lit while
// it has the turn, and "Tocca a te" stands above the human's hand on the human's turn (with
// two players too). The
// band stays as it is; these only add to it. They change only when a hand or the turn
// does, never on their own.
class SeatTags : public Behaviour {
  public:
    // Where each label stands, in scene units, in space that no card reaches: the north's
    // and the east's name over their counts in the corners left and right of the north
    // hand, clear of the west and east hands; the west's and "Tocca a te" on the line
    // above the human's hand, a raised card's top (-2.76) included, under the banner's.
    static constexpr Vec2 kWestAt{-8.4f, -2.35f};
    static constexpr Vec2 kNorthAt{-7.91f, 4.98f};
    static constexpr Vec2 kEastAt{8.01f, 4.98f};
    static constexpr Vec2 kYourTurnAt{0.0f, -2.35f};
    static constexpr float kTagSize = 0.26f;
    static constexpr float kYourTurnSize = 0.34f;
    static constexpr unsigned kLit = 0xFFD45EFF;
    static constexpr unsigned kDim = 0xE8E8E8FF;

    // The table whose band they follow, the player count and the four seats' hands (seat
    // order), asked for when the scene has started.
    MyTable* table = nullptr;
    std::function<int()> players;
    std::function<std::array<DeckPl*, 4>()> hands;

    void start() override;
    // The deal is over: nobody's turn is told until the next deal's first turn.
    void dealOver();

    // The label of a seat (1..3, four players only), or "Tocca a te" for seat 0.
    Node* labelOf(int seat) const { return labels_[seat]; }
    // What the label of a seat says, its count included.
    std::string textOf(int seat) const;
    // "Ovest", "Nord" and "Est" in both languages, by seat.
    static const Words& seatName(int seat);

  private:
    // Where each seat's label stands, how large, and whether its count stands under it.
    struct Placement {
        Vec2 at[4] = {kYourTurnAt, kWestAt, kNorthAt, kEastAt};
        float size[4] = {kYourTurnSize, kTagSize, kTagSize, kTagSize};
        bool stacked[4] = {false, false, true, true};
        TextAlign align[4] = {TextAlign::Center, TextAlign::Left, TextAlign::Center,
                              TextAlign::Center};
    };
    void placeBesideHands(Placement& p) const;
    void placeOnNarrowScreen(const NarrowLayout& narrow, Placement& p) const;
    void showCount(int seat);
    void showTurn(int seat);

    std::array<DeckPl*, 4> hands_{};
    std::array<Node*, 4> labels_{};
    std::array<Node*, 4> counts_{};  // the north's and the east's, under their names
    int active_ = -1;
};

}  // namespace trevolo

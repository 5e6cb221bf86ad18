#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace trevolo {

// What happened to a match, told as it happens; listeners read the match state for the rest.
struct MatchEvent {
    enum class Kind {
        DealStarted,
        CardDrawn,     // from the stock
        DiscardTaken,  // the pile's top card
        Discarded,
        MeldsLaid,
        Attached,
        JokerWonBack,
        TurnStarted,  // first: the deal's first turn
        DealWon,      // seat: the winner
        StockEmpty,   // the deal ends with no winner
        SummaryShown,
    };

    explicit MatchEvent(Kind kind, int seat = -1, std::vector<int> cards = {}, int column = -1,
                        bool first = false)
        : kind(kind), seat(seat), cards(std::move(cards)), column(column), first(first) {}

    Kind kind;
    int seat = -1;
    std::vector<int> cards;  // card codes the event moved
    int column = -1;
    bool first = false;
};

// The listeners of one match. A listener may not subscribe or unsubscribe while told.
class MatchEvents {
  public:
    using Listener = std::function<void(const MatchEvent&)>;

    int subscribe(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void raise(const MatchEvent& event) const {
        for (const auto& [id, listener] : listeners_)
            listener(event);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace trevolo

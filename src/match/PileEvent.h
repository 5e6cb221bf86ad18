#pragma once

namespace trevolo {

// One change of the discard pile, as every seat at the table sees it: a card put on the pile
// or taken from it. Seat -1 is the card turned up by the deal.
struct PileEvent {
    int seat = -1;
    int code = 0;
    bool taken = false;

    bool operator==(const PileEvent&) const = default;
};

}  // namespace trevolo

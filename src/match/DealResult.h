#pragma once
#include <array>
#include <string>

#include "platform/Node.h"
#include "resources/Texts.h"

namespace trevolo {

class Giocatore;

// Says who won a deal on a ribbon across the middle of the end-of-match summary, and turns
// the computer's hands face up where they lie. The summary's own panels, sounds and times
// are left as they are; the ribbon goes when the table is cleared for the next deal.
class DealResult : public Behaviour {
  public:
    // The line for a winner's seat (-1: the stock ran out) with two or four players.
    static std::string winnerLine(int plWinner, int numeroPl,
                                  Language language = Language::Italian);

    void show(int plWinner, int numeroPl, const std::array<Giocatore*, 4>& seats);
    void clear();
    // The line on show, empty when none.
    const std::string& line() const { return line_; }

  private:
    std::string line_;
    Node* ribbon_ = nullptr;
    Node* words_ = nullptr;
};

}  // namespace trevolo

#pragma once

namespace trevolo {

// Card codes 1..108: two 52-card decks with their own backs and two jokers each.
class UtilGame {
  public:
    static constexpr int NUM_CARDS = 108;

    // Rank 1..13, or 14 for a joker.
    static int getRealValCard(int valC);
    // Suit code 0..3, or 5 and 6 for the two joker faces.
    static int getSemeCard(int valC);
    // Back design: 1 for the second deck (codes above 54), else 0.
    static int getDorsoCard(int valC);
    // The card code of an identity triple; -1 when no card has it.
    static int getCodeCard(int valore, int seme, int dorso);

    // Where a card flies to join seat idxOwner's hand.
    static float getXEnd4Pl(int idxOwner, int numeroPl, float xPlOvest, float xPlEast);
    static float getYEnd4Pl(int idxOwner, int numeroPl, float yPlSud, float yPlNord);
};

}  // namespace trevolo

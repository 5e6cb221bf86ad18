#pragma once
#include <array>
#include <cstddef>

namespace trevolo {

namespace cardcode {

constexpr int kNumCards = 108;
constexpr int kDeckSize = 54;

constexpr int rankOf(int valC) {
    if (valC == 53 || valC == 54 || valC == 107 || valC == 108)
        return 14;
    if (valC >= 55)
        valC -= kDeckSize;
    if (valC >= 40)
        return valC - 39;
    if (valC > 26)
        return valC - 26;
    if (valC > 13)
        return valC - 13;
    return valC;
}

constexpr int suitOf(int valC) {
    if (valC == 53 || valC == 107)
        return 5;
    if (valC == 54 || valC == 108)
        return 6;
    if (valC >= 55)
        valC -= kDeckSize;
    if (valC > 26)
        return valC >= 40 ? 3 : 2;
    if (valC >= 14)
        return 1;
    return 0;
}

struct Face {
    signed char rank;
    signed char suit;
};

// Made by the arithmetic above, so the two always agree.
inline constexpr std::array<Face, kNumCards + 1> kFaces = [] {
    std::array<Face, kNumCards + 1> faces{};
    for (int code = 0; code <= kNumCards; ++code)
        faces[std::size_t(code)] = {static_cast<signed char>(rankOf(code)),
                                    static_cast<signed char>(suitOf(code))};
    return faces;
}();

constexpr bool isCode(int valC) {
    return valC >= 0 && valC <= kNumCards;
}

}  // namespace cardcode

// Card codes 1..108: two 52-card decks with their own backs and two jokers each.
class UtilGame {
  public:
    static constexpr int NUM_CARDS = cardcode::kNumCards;
    static constexpr int kDeckSize = cardcode::kDeckSize;  // one deck with its two jokers

    // Inline, and read from a table for the codes of real cards: the rules over codes
    // decode them in every comparison, and a look-up has no branch to guess wrong.
    // Rank 1..13, or 14 for a joker.
    static int getRealValCard(int valC) {
        return cardcode::isCode(valC) ? cardcode::kFaces[std::size_t(valC)].rank
                                      : cardcode::rankOf(valC);
    }
    // Suit code 0..3, or 5 and 6 for the two joker faces.
    static int getSemeCard(int valC) {
        return cardcode::isCode(valC) ? cardcode::kFaces[std::size_t(valC)].suit
                                      : cardcode::suitOf(valC);
    }
    // Back design: 1 for the second deck (codes above 54), else 0.
    static int getDorsoCard(int valC) { return valC > kDeckSize ? 1 : 0; }
    // The card code of an identity triple; -1 when no card has it.
    static int getCodeCard(int valore, int seme, int dorso) {
        if (dorso != 0 && dorso != 1)
            return -1;
        int code = -1;
        if (valore == 14 && (seme == 5 || seme == 6))
            code = seme == 5 ? 53 : 54;
        else if (valore >= 1 && valore <= 13 && seme >= 0 && seme <= 3)
            code = seme * 13 + valore;
        return code == -1 ? -1 : code + dorso * kDeckSize;
    }

    // Where a card flies to join seat idxOwner's hand.
    static float getXEnd4Pl(int idxOwner, int numeroPl, float xPlOvest, float xPlEast);
    static float getYEnd4Pl(int idxOwner, int numeroPl, float yPlSud, float yPlNord);
};

}  // namespace trevolo

#pragma once
#include <vector>

#include "cards/Card.h"
#include "rules/CardValue.h"

namespace trevolo {

// The rules engine: judging melds, the opening rule, the joker take-back, the two card
// orders, the search for melds in a set of cards and the computer's discard choice.
// Stateless; groups hold the callers' cards and are never copied.
class Trevolo {
  public:
    using CardGroup = std::vector<Card*>;
    using MeldList = std::vector<CardGroup>;

    static constexpr int VAL_JOLLY = 14;
    static constexpr int VAL_APERTURA = 40;
    // The search keeps a group of cards as a 64-bit set: a larger set finds nothing.
    static constexpr int MAX_SEARCH_CARDS = 64;

    // Points of the meld made by cs in rank order, or 0. Records in its jokers and in a
    // leading ace the place they take (also when the group is finally refused).
    static int chkCombinaziona(const CardGroup& cs);
    // The same points, written nowhere: testing a card against a table meld must leave the
    // meld's jokers standing for what they stand for.
    static int pointsOf(const CardGroup& cs);
    // 0 allowed, 1 an attach before the opening, 2 not a meld or an opening under 40.
    static int chkGiocata(const CardGroup& cs, bool okAper, bool isAttacco);
    // Index in cApp of the joker that cs may take back, or -1.
    static int chkGetJolly(const CardGroup& cApp, Card* cs);
    // The same index, without giving an ace its high place: for asking only.
    static int findJolly(const CardGroup& cApp, const Card* cs);
    // Whether a table joker frozen at that rank stands for a card of this rank: the joker
    // above the king stands where the ace counts high.
    static bool jokerStandsFor(int frozenRank, int rank) {
        return rank == frozenRank || (frozenRank == 14 && rank == 1);
    }

    // Rank order: rank, then suit code. Table order: descending frozen order rank.
    // Inline: every meld test sorts with it.
    static int sortByValore(const Card* c, const Card* c1) {
        if (c->valore != c1->valore)
            return c->valore < c1->valore ? -1 : 1;
        return c->seme == c1->seme ? 0 : (c->seme < c1->seme ? -1 : 1);
    }
    static int sortByAppoggio(const Card* c, const Card* c1);
    static void sortCardsByValore(CardGroup& cs);
    static void sortCardsByAppoggio(CardGroup& cs);

    // The search. Cards are told apart by identity (rank, suit, back); a hand's cards are
    // never frozen, and the search writes nothing into them.
    static MeldList getComPoss(const CardGroup& setC, int numInit);
    static bool chkEsisteGood(const MeldList& comSave, CardGroup& newComb);
    static int chkGiocata(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
                          CardGroup& retCardKo);
    static int chkGiocataAuto(const CardGroup& comStart, const CardGroup& setCard,
                              MeldList& retComb, CardGroup& retCardKo);
    static int getCombinazioni(const CardGroup& setCPl, MeldList& combCurr, CardGroup& retKoC,
                               int numInit, int tipoGio);
    // Every selected card in a meld; before the opening at least 40 points.
    static MeldList findCombinaziona(const CardGroup& cs, bool isApertura);
    // The best melds that leave a card to discard; koCardS gets the last leftovers.
    static MeldList findCombinazionaAuto(const CardGroup& cs, CardGroup& koCardS, bool isApertura);

    // The computer's discard: index in cs of the card with the lowest score, -1 when empty.
    static int findDiscardCard(const CardGroup& cs, const CardGroup& ctGood);
    static int discardScore(const CardGroup& cs, int idx, const CardGroup& ctGood);

    // The same rules over plain values: card codes for hands, card values for table melds.
    // They judge exactly as the routines above on cards with the same identities and places.
    using CodeList = std::vector<int>;
    // Points of the meld the column makes with the card added, written nowhere; 0 for none.
    static int pointsWith(const std::vector<CardValue>& column, int code);
    static int findJolly(const std::vector<CardValue>& column, int code);
    // Whether a natural of that rank and suit wins back the table card, a joker.
    static bool winsJoker(const CardValue& joker, int rank, int suit);
    static std::vector<CodeList> findCombinazionaAuto(const CodeList& hand, bool isApertura);
    // The code of the card to discard, 0 for an empty hand.
    static int findDiscardCard(const CodeList& hand, const CodeList& keep);
};

}  // namespace trevolo

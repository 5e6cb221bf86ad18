#pragma once
// The combination search written step by step as the rules state it, rebuilding every
// coherent group for each size and judging with writes into the cards: slow, and the
// oracle that the production search is checked against. It judges with its own meld
// judgement, so that a fault in the game's judgement shows as a difference.
#include "rules/Trevolo.h"

namespace trevolo::reference {

using CardGroup = Trevolo::CardGroup;
using MeldList = Trevolo::MeldList;

// The meld judgement step by step, writing the places into the cards as it goes, with the
// game's mends: fewer than two cards or jokers only, more than thirteen cards in a run, and
// a natural card of the rank a frozen joker stands for are no meld.
int chkCombinaziona(const CardGroup& cs);
MeldList getComPoss(const CardGroup& setC, int numInit);
// Makes the generator drop groups by the linear scan of chkEsisteGood, exactly as written:
// far slower on big hands (for timing the search as written; not thread-safe).
void useDuplicateScan(bool on);
// The same groups, each dropped by the linear scan of chkEsisteGood: for small sets only.
MeldList getComPossByScan(const CardGroup& setC, int numInit);
bool chkEsisteGood(const MeldList& comSave, CardGroup& newComb);
int chkGiocata(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
               CardGroup& retCardKo);
int chkGiocataAuto(const CardGroup& comStart, const CardGroup& setCard, MeldList& retComb,
                   CardGroup& retCardKo);
int getCombinazioni(const CardGroup& setCPl, MeldList& combCurr, CardGroup& retKoC, int numInit,
                    int tipoGio);
MeldList findCombinaziona(const CardGroup& cs, bool isApertura);
MeldList findCombinazionaAuto(const CardGroup& cs, CardGroup& koCardS, bool isApertura);

}  // namespace trevolo::reference

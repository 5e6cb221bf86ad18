#pragma once
// The combination search written step by step as the rules state it, rebuilding every
// coherent group for each size and judging with writes into the cards: slow, and the
// oracle that the production search is checked against.
#include "rules/Trevolo.h"

namespace trevolo::reference {

using CardGroup = Trevolo::CardGroup;
using MeldList = Trevolo::MeldList;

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

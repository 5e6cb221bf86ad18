#include "match/SelectionPoints.h"

#include <algorithm>

#include "cards/DeckPl.h"
#include "match/LayDownSplit.h"
#include "match/MgrGame.h"
#include "players/Giocatore.h"
#include "rules/MeldSearch.h"
#include "rules/Trevolo.h"

namespace trevolo {

std::string SelectionPoints::describe(const std::vector<Card*>& selected, bool opened,
                                      Language language) {
    if (selected.size() < 3)
        return "";
    // The table routine's split: the search proper, then the one that lets any meld size.
    Trevolo::MeldList melds = Trevolo::findCombinaziona(selected, false);
    if (melds.empty())
        melds = findLayDownAnySize(selected, false);
    int points = 0;
    for (Trevolo::CardGroup meld : melds) {
        std::sort(meld.begin(), meld.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
        points += MeldSearch::judgeGroup(meld);
    }
    if (points <= 0)
        return "";
    std::string amount = std::to_string(points) + texts::kPoints.in(language);
    if (!opened && points >= Trevolo::VAL_APERTURA)
        return texts::kOpening.in(language) + amount;
    return amount;
}

void SelectionPoints::start() {
    engine().watchFrames(node(), [this] { refresh(); });
}

bool SelectionPoints::unchanged(const Giocatore& human) const {
    if (human.getAperturaOk() != lastOpened_)
        return false;
    // Walked in place: this runs every frame and the selection seldom changes.
    std::size_t matched = 0;
    if (const DeckPl* hand = human.getDeckPl()) {
        for (const Card* c : hand->myDeck) {
            if (!c->isSelect())
                continue;
            if (matched == last_.size() || last_[matched] != c)
                return false;
            ++matched;
        }
    }
    return matched == last_.size();
}

bool SelectionPoints::untouched(const Giocatore& human) const {
    if (!looked_ || Card::selectionChanges() != selectionChangesSeen_)
        return false;
    const DeckPl* hand = human.getDeckPl();
    return hand == handSeen_ && (!hand || hand->changes() == handChangesSeen_);
}

void SelectionPoints::noteLook(const Giocatore& human) {
    looked_ = true;
    selectionChangesSeen_ = Card::selectionChanges();
    handSeen_ = human.getDeckPl();
    handChangesSeen_ = handSeen_ ? handSeen_->changes() : 0;
}

void SelectionPoints::refresh() {
    if (!mgrGame || !mgrGame->players[0])
        return;
    const Giocatore& human = *mgrGame->players[0];
    if (human.getAperturaOk() == lastOpened_ && untouched(human))
        return;
    lookAgain(human);
}

void SelectionPoints::lookAgain(const Giocatore& human) {
    noteLook(human);
    if (unchanged(human))
        return;
    const std::vector<Card*> selected = human.getCardsSel();
    last_.assign(selected.begin(), selected.end());
    lastOpened_ = human.getAperturaOk();
    node().setText(describe(selected, lastOpened_, gameLanguage(engine().prefs())));
}

}  // namespace trevolo

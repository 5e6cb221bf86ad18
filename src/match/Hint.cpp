#include "match/Hint.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/DrawOrders.h"
#include "match/MgrGame.h"
#include "resources/Resources.h"
#include "rules/MeldSearch.h"
#include "rules/Trevolo.h"

namespace trevolo {

namespace {

// Above every card of the human's hand, below the cards in flight and the buttons.
constexpr int kFrameOrder = drawOrder::kHumanHandBase + drawOrder::kHumanHandSpan - 1;
// Above the columns' cards, below the pile and the joker markers.
constexpr int kColumnFrameOrder = drawOrder::kJokerMarker - 1;

bool holds(const std::vector<Card*>& cards, const Card* c) {
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

// The first column that the card makes a meld with, judged without writing; -1 for none.
int columnFor(MyTable& table, Card* c) {
    for (int k = 0; k < table.getNumCol(); ++k) {
        std::vector<Card*> list = table.getColApp(k);
        list.push_back(c);
        std::sort(list.begin(), list.end(),
                  [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
        if (MeldSearch::judgeGroup(list) != 0)
            return k;
    }
    return -1;
}

// The first column whose joker this card wins back, as the attach routine tests it; -1 for
// none.
int jokerColumnFor(MyTable& table, Card* c) {
    for (int k = 0; k < table.getNumCol(); ++k) {
        if (Trevolo::chkGetJolly(table.getColApp(k), c) != -1)
            return k;
    }
    return -1;
}

// Some table joker stands for this card (the take-back test, read only).
bool winsBackJoker(MyTable& table, const Card* c) {
    for (auto& [idx, column] : table.getAllCol()) {
        for (const Card* j : column) {
            if (j->valore != Card::VAL_JOLLY || j->mySemeOrder != c->seme)
                continue;
            const int f = j->getMyValoreOrdFreez();
            if (c->valore == f || (f == 14 && c->valore == 1))
                return true;
        }
    }
    return false;
}

}  // namespace

const char* Hint::kindName(Kind kind) {
    switch (kind) {
        case Kind::Draw:
            return "draw";
        case Kind::Take:
            return "take";
        case Kind::LayDown:
            return "laydown";
        case Kind::Attach:
            return "attach";
        case Kind::Discard:
            return "discard";
        default:
            return "none";
    }
}

Hint findHint(MgrGame& mgr) {
    Hint hint;
    if (mgr.idxCurrPl() != 0 || mgr.isDealing() || mgr.isDealOver() || !mgr.acceptsTaps())
        return hint;
    Giocatore& seat = *mgr.players[0];
    MyTable& table = *mgr.myTable;
    std::vector<Card*> hand = seat.getDeckPl()->getAllCards();
    const SeatState& me = mgr.record().seats[0];
    const bool opened = me.opened;

    if (!me.drawn) {
        Card* top = mgr.lookDiscardCard();
        if (opened && top) {
            std::vector<Card*> withTop = hand;
            withTop.push_back(top);
            std::vector<Card*> left;
            bool useful = false;
            for (const auto& meld : Trevolo::findCombinazionaAuto(withTop, left, false))
                useful = useful || holds(meld, top);
            if (useful || columnFor(table, top) != -1 || winsBackJoker(table, top)) {
                hint.kind = Hint::Kind::Take;
                hint.cards = {top};
                return hint;
            }
        }
        hint.kind = Hint::Kind::Draw;
        return hint;
    }
    if (hand.empty())
        return hint;

    std::vector<Card*> left;
    const Trevolo::MeldList melds = Trevolo::findCombinazionaAuto(hand, left, !opened);
    if (!melds.empty()) {
        hint.kind = Hint::Kind::LayDown;
        for (const auto& meld : melds) {
            std::vector<Card*> ordered = meld;
            std::sort(ordered.begin(), ordered.end(),
                      [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
            hint.points += MeldSearch::judgeGroup(ordered);
            hint.cards.insert(hint.cards.end(), meld.begin(), meld.end());
        }
        return hint;
    }

    // As the computer's attach pass: jokers only from a hand of two, and a card must stay.
    std::vector<Card*> keep;
    if (hand.size() >= 2) {
        for (Card* c : hand) {
            if (c->valore == Card::VAL_JOLLY && hand.size() > 2)
                continue;
            // The card a table joker stands for wins it back there: the attach routine
            // makes that exchange first.
            const int exchange = opened ? jokerColumnFor(table, c) : -1;
            const int k = exchange != -1 ? exchange : columnFor(table, c);
            if (k == -1)
                continue;
            if (opened) {
                hint.kind = Hint::Kind::Attach;
                hint.cards = {c};
                hint.column = k;
                hint.winsJoker = exchange != -1;
                return hint;
            }
            keep.push_back(c);
        }
    }
    const int idx = Trevolo::findDiscardCard(hand, keep);
    if (idx >= 0) {
        hint.kind = Hint::Kind::Discard;
        hint.cards = {hand[std::size_t(idx)]};
    }
    return hint;
}

std::string HintAdvisor::words(const Hint& hint, Language language) {
    switch (hint.kind) {
        case Hint::Kind::Draw:
            return texts::kHintDraw.in(language);
        case Hint::Kind::Take:
            return texts::kHintTake.in(language);
        case Hint::Kind::LayDown:
            return texts::kHintLayDown.in(language) + std::to_string(hint.points) +
                   texts::kHintLayDownEnd.in(language);
        case Hint::Kind::Attach:
            return (hint.winsJoker ? texts::kHintAttachJoker : texts::kHintAttach).in(language);
        case Hint::Kind::Discard:
            return texts::kHintDiscard.in(language);
        default:
            return "";
    }
}

void HintAdvisor::start() {
    engine().watchFrames(node(), [this] {
        if (showing() && situation() != shownIn_)
            clear();
    });
}

std::string HintAdvisor::situation() const {
    if (!mgrGame || !mgrGame->players[0])
        return "";
    const Giocatore& seat = *mgrGame->players[0];
    std::string s =
        std::to_string(mgrGame->turnSerial()) + (mgrGame->record().seats[0].drawn ? "d" : "u") +
        (mgrGame->isDealOver() ? "o" : "p") + "c" + std::to_string(mgrGame->myTable->getNumCol()) +
        "p" + std::to_string(mgrGame->discardArea->disCards.size()) + ":";
    for (const Card* c : seat.getDeckPl()->getAllCards())
        s += std::to_string(c->valore) + "." + std::to_string(c->seme) + "." +
             std::to_string(c->dorso) + ",";
    return s;
}

void HintAdvisor::showHint() {
    if (!mgrGame)
        return;
    clear();
    current_ = findHint(*mgrGame);
    if (current_.kind == Hint::Kind::None)
        return;
    used_ = true;
    shownIn_ = situation();
    const Image frame = Resources::loadTexture("Png/evidenzia");
    auto ring = [&](Node& target) {
        Node& f = target.createChild("hintFrame");
        f.setSprite(frame, kFrameOrder);
        frames_.push_back({&f, f.aliveFlag()});
    };
    if (current_.kind == Hint::Kind::Draw) {
        for (const auto& child : mgrGame->deckGame->node().children()) {
            if (child->sprite() && !child->destroyed()) {
                ring(*child);
                break;
            }
        }
    }
    for (Card* c : current_.cards) {
        if (c->myObj)
            ring(*c->myObj);
    }
    if (current_.kind == Hint::Kind::Attach)
        ringColumn(current_.column);
    showWords(words(current_, gameLanguage(engine().prefs())));
}

// One frame round the whole column, over its cards and under the pile and the hand.
void HintAdvisor::ringColumn(int column) {
    const std::vector<Card*>& cards = mgrGame->myTable->getColApp(column);
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const Card* c : cards) {
        if (!c->myObj)
            continue;
        const Vec3 at = c->myObj->localPosition();
        left = any ? std::min(left, at.x) : at.x;
        right = any ? std::max(right, at.x) : at.x;
        bottom = any ? std::min(bottom, at.y) : at.y;
        top = any ? std::max(top, at.y) : at.y;
        any = true;
    }
    if (!any)
        return;
    // The frame image (0.88 x 1.16 units) stands round one card (0.76 x 1.04) drawn at
    // twice its size, as the cards are.
    constexpr float kImageWidth = 0.88f, kImageHeight = 1.16f, kCardScale = 2.0f;
    Node& f = engine().createObject("hintColumn");
    f.setSprite(Resources::loadTexture("Png/evidenzia"), kColumnFrameOrder);
    f.setLocalPosition({(left + right) / 2, (bottom + top) / 2, 0});
    f.setScale(
        {(right - left) / kImageWidth + kCardScale, (top - bottom) / kImageHeight + kCardScale});
    frames_.push_back({&f, f.aliveFlag()});
}

void HintAdvisor::showWords(const std::string& text) {
    if (!txtHint || !txtHint->label())
        return;
    if (wordsCap_ <= 0)
        wordsCap_ = txtHint->label()->size;
    txtHint->label()->size = wordsWidth > 0 ? fittingCap(text, wordsWidth, wordsCap_) : wordsCap_;
    txtHint->setText(text);
}

void HintAdvisor::clear() {
    for (const Frame& f : frames_) {
        if (*f.alive)
            f.node->destroy();
    }
    frames_.clear();
    current_ = Hint{};
    if (txtHint)
        txtHint->setText("");
}

}  // namespace trevolo

// The scene laid out from a match state, and the human's moves taken back.
#include <algorithm>
#include <map>

#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "match/SavedDeal.h"

namespace trevolo {

namespace {

constexpr int kHandCardOrder = 10;
constexpr int kLooseCardOrder = 100;

// Where each card lies: in a hand (its seat) or in a column (-1 - its column).
std::map<int, int> placesOf(const MatchState& s) {
    // Cards of the pile and the stock get no entry, so a lookup that fails means neither hand nor
    // column.
    std::map<int, int> out;
    for (int i = 0; i < 4; ++i) {
        for (int code : s.seats[i].hand)
            out[code] = i;
    }
    for (std::size_t k = 0; k < s.columns.size(); ++k) {
        // Column 0 gives -1 and column 3 gives -4, so columns never collide with the seats' 0 to
        // 3.
        for (const CardValue& v : s.columns[k])
            out[v.code] = -1 - int(k);
    }
    return out;
}

}  // namespace

Card& MgrGame::makeCard(Node& parent, int code, int order, int orient, bool human) {
    Node& object = parent.createChild("card");
    if (TYPE_CARD)
        TYPE_CARD(object);
    // The template may already have added a Card, and that one is then used instead of adding a
    // second.
    Card* existing = object.get<Card>();
    Card& c = existing ? *existing : object.add<Card>();
    // The human flag fills two arguments, and taps go to the gate rather than to the manager, so a
    // card shown here obeys the same filter as a dealt one.
    c.initCard(order, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
               UtilGame::getDorsoCard(code), SC_GAME, orient, human, human, &taps_);
    return c;
}

// Works from a settled copy, so the state passed in may even be the manager's own record. The old
// objects are cleared first, then the record is replaced and new objects are made for hands,
// columns and pile. Undo steps are left alone, which lets undoLast call this and still have the
// earlier ones.
void MgrGame::show(const MatchState& shown, bool chime) {
    const MatchState s = settled(shown);
    for (Giocatore* seat : players)
        seat->resetPlayer();
    discardArea->reset();
    myTable->reset();

    match_ = s;
    dealMoves_.clear();
    layDownDue_.reset();
    hurried_ = false;
    for (int i = 0; i < 4; ++i) {
        Giocatore& seat = *players[i];
        DeckPl& hand = *seat.getDeckPl();
        setAutomatic(i, s.seats[i].automatic);
        // Read after setAutomatic, so the state's own setting decides how the hand's cards are
        // made.
        const bool human = !seat.isAutomatic();
        // The hand shows the order it had; cards landing one by one are not sorted in.
        const bool sorting = hand.sortOnArrival;
        hand.sortOnArrival = false;
        // Orientation is the seat plus one: seat 0 gets 1 and seat 3 gets 4. Cards of the columns
        // and the pile are made with 1.
        for (int code : s.seats[i].hand)
            hand.addCard(&makeCard(hand.node(), code, kHandCardOrder, i + 1, human));
        hand.sortOnArrival = sorting;
        seat.setPesca(s.seats[i].drawn);
        seat.setAperturaOk(s.seats[i].opened);
    }
    std::vector<std::vector<Card*>> columns;
    for (const std::vector<CardValue>& column : s.columns) {
        std::vector<Card*>& out = columns.emplace_back();
        for (const CardValue& v : column) {
            Card& c = makeCard(node(), v.code, kLooseCardOrder, 1, false);
            v.placeOn(c);
            out.push_back(&c);
        }
    }
    myTable->showColumns(columns);
    for (int code : s.discard)
        discardArea->showCard(&makeCard(node(), code, kLooseCardOrder, 1, false));
    deckGame->cardDeck = s.stock;
    deckGame->startMano();

    // The landing cards above wrote the hands into the record again, in the same order.
    match_ = s;
    // The chime belongs to a turn coming round; a position shown again keeps quiet.
    if (match_.current != -1 && !match_.dealOver)
        myTable->setPlayActive(match_.current, !chime || players[match_.current]->isAutomatic());
}

void MgrGame::resumeTurn() {
    if (match_.current == -1 || match_.dealOver || match_.dealing)
        return;
    // A new serial makes waits begun under the old one stale: the pause in clickTableCore, for
    // example, compares serials and then no longer passes the turn. Undo steps kept earlier stop
    // counting too. For a human seat nothing more is needed.
    ++turnSerial_;
    Giocatore& seat = currentPlayer();
    if (seat.isAutomatic() && startComputerTurn)
        startComputerTurn(seat);
}

// Must be taken before the move is applied and noted, as both the state and the move count
// describe the match without it.
MgrGame::UndoStep MgrGame::undoPoint() const {
    return {settled(match_), dealMoves_.size()};
}

void MgrGame::keepUndoPoint(UndoStep step) {
    // Steps are kept just for seat 0 while a person plays it; otherwise the step is dropped.
    if (match_.current != 0 || players[0]->isAutomatic())
        return;
    // Steps of an earlier turn are cleared here, at the first step of a new one, and not when the
    // turn changes. Until then canUndo rejects them by the serial.
    if (undoTurn_ != turnSerial_) {
        undo_.clear();
        undoTurn_ = turnSerial_;
    }
    undo_.push_back(std::move(step));
}

bool MgrGame::canUndo() const {
    if (undo_.empty() || undoTurn_ != turnSerial_ || *busy_ != 0 || !acceptsTaps() ||
        match_.current != 0 || !match_.atRest())
        return false;
    // The record can be at rest while card objects are still moving, so the pile, the columns and
    // seat 0's hand are checked on the scene as well.
    for (const Card* c : discardArea->disCards) {
        if (c->isFlying())
            return false;
    }
    for (const auto& [idx, column] : myTable->colAppo) {
        for (const Card* c : column) {
            if (c->isFlying())
                return false;
        }
    }
    for (const Card* c : players[0]->getDeckPl()->getAllCards()) {
        if (c->isFlying())
            return false;
    }
    return true;
}

void MgrGame::undoLast() {
    if (!canUndo())
        return;
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    // The cards that change between a hand and a column fly back from where they lie now.
    const std::map<int, int> before = placesOf(match_);
    // Gathered before show replaces the card objects. Codes are the keys because they outlast the
    // objects.
    std::map<int, Vec3> lying;
    for (const auto& [idx, column] : myTable->colAppo) {
        for (const Card* c : column)
            lying[CardValue::of(*c).code] = c->node().localPosition();
    }
    for (const Card* c : players[0]->getDeckPl()->getAllCards())
        lying[CardValue::of(*c).code] = c->node().localPosition();
    const std::uint64_t keep = undoTurn_;
    // Taken out first because show empties the list. A step can cover two moves: with 4 moves
    // before a tap that won a joker and attached the rest, the list holds 6 and is cut back to 4.
    std::vector<Move> moves = std::move(dealMoves_);
    show(step.state);
    // The moves taken back are no longer the deal's.
    moves.resize(std::min(moves.size(), step.moves));
    dealMoves_ = std::move(moves);
    undoTurn_ = keep;
    const std::map<int, int> after = placesOf(match_);
    // A card flies only if its place differs: one laid from hand 0 into column 2 goes from -3 back
    // to 0. A card in the same place, or without a known old position, stays where show put it.
    auto flyBack = [&](Card* c) {
        const int code = CardValue::of(*c).code;
        const auto was = before.find(code);
        const auto now = after.find(code);
        const auto from = lying.find(code);
        if (was == before.end() || now == after.end() || from == lying.end() ||
            was->second == now->second)
            return;
        // The new object already lies at its destination, so that spot is read before the flight
        // starts from the old one.
        const Vec3 to = c->node().localPosition();
        c->moveCard(from->second.x, from->second.y, to.x, to.y, false);
    };
    for (Card* c : players[0]->getDeckPl()->getAllCards())
        flyBack(c);
    // Columns need this too, since undoing an exchange sends the joker from the hand back to its
    // column.
    for (const auto& [idx, column] : myTable->colAppo) {
        for (Card* c : column)
            flyBack(c);
    }
}

}  // namespace trevolo

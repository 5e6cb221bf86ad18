/*
 * Sets up the table and runs deals on screen, keeping the plain state in match_ in step with the
 * scene's cards. start builds the seats, the stock and the pile, then either resumes a given state
 * or deals a new one; newMano clears the table and deals again. During a deal MatchDeal changes
 * match_, while the stock, the hands and the pile show the same step. The timed parts are
 * coroutines run by the engine, so other code can act during their waits.
 */
#include "match/MgrGame.h"

#include <algorithm>
#include <string>

#include "cards/DrawOrders.h"
#include "cards/UtilGame.h"
#include "match/DealPace.h"
#include "match/MatchDeal.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"
#include "resources/NarrowLayout.h"

namespace trevolo {

// Holds a card order for one deal only: distribCard moves it into the stock and empties it. Being
// static, it is shared by all MgrGame objects.
std::optional<std::vector<int>> MgrGame::stackedShuffle_;

namespace {

constexpr int kDealtCardOrder = 10;
constexpr int kDrawnCardOrder = 100;
constexpr float kStockParkedX = 300.0f;

// dress runs first and may attach a T of its own, which is then used. A plain T is added only when
// none is found, so a dressed node does not get a second.
template <class T>
T& behaviourOf(Node& object, const std::function<void(Node&)>& dress) {
    if (dress)
        dress(object);
    if (T* existing = object.get<T>())
        return *existing;
    return object.add<T>();
}

}  // namespace

void MgrGame::start() {
    Engine& e = engine();
    const int width = e.screen().width;
    e.prefs().setInt(prefkeys::kWhCurr, width);
    if (width == 1280) {
        xPlSud = -7.7f;
        yPlSud = -4.3f;
        xPlNord = -6.5f;
        yPlNord = 5.3f;
        xPlEast = 9.0f;
        yPlEast = 4.3f;
        xPlOvest = -9.0f;
        yPlOvest = 4.3f;
    }
    if (mgrAd)
        mgrAd();
    match_ = MatchState();
    match_.players = e.prefs().getInt(prefkeys::kNumPlayer);
    // A follow-on deal takes its table size from nextDealOf instead of the preference. It is reset
    // so that it counts once.
    if (nextDealOf) {
        match_.players = nextDealOf->players;
        match_.first = nextDealOf->lastFirst;
        nextDealOf.reset();
    }
    match_.pointsMatch = pointsMatch;
    // The order matters: this needs match_.players and replaces the places set above, and
    // createPlayers then hands the result to the seats.
    takeNarrowPlaces();
    createPlayers();

    Node& stockObject = myTable->node().createChild("DeckCard");
    deckGame = &behaviourOf<DeckCard>(stockObject, TYPE_DECK_CARD);
    deckGame->setTextCount(txtCount);
    deckGame->initDeckCard(&taps_);
    deckGame->positionDeck(kStockParkedX, 0);

    Node& pileObject = node().createChild("DiscardArea");
    discardArea = &behaviourOf<DiscardArea>(pileObject, TYPE_DISCARD_AREA);
    discardArea->setMgrGame(&taps_);

    e.prefs().setInt(prefkeys::kSoundOn, 1);
    if (resumeFrom) {
        e.start(node(), resumeCore());
        return;
    }
    distribCard();
}

// A frame later, once the stock and the pile have taken their places for this screen.
Sequence MgrGame::resumeCore() {
    co_await nextFrame();
    // Looked at again because it may have been cleared during the wait. Below, the reset is needed
    // as well as the move, since a moved-from optional still counts as set.
    if (!resumeFrom)
        co_return;
    const MatchState from = std::move(*resumeFrom);
    resumeFrom.reset();
    show(from, true);
    resumeTurn();
}

// A screen narrower than 16:9 has places of its own, the hands fitted to its room.
void MgrGame::takeNarrowPlaces() {
    const std::optional<NarrowLayout> narrow = narrowLayout(engine().camera());
    if (!narrow)
        return;
    xPlSud = narrow->south.x;
    yPlSud = narrow->south.y;
    xPlOvest = narrow->west.x;
    yPlOvest = narrow->west.y;
    xPlNord = narrow->north.x;
    yPlNord = narrow->north.y;
    xPlEast = narrow->east.x;
    yPlEast = narrow->east.y;
    // In seat order, south, west, north and east, as in createPlayers.
    handRoom_ = {narrow->southRoom, narrow->sideRoom, narrow->northRoom, narrow->sideRoom};
    // With two players no side hand or label shares the top: the north row has its width.
    if (match_.players != 4) {
        xPlNord = narrow->south.x;
        handRoom_[2] = narrow->southRoom;
    }
}

void MgrGame::createPlayers() {
    struct SeatPlace {
        float x, y;
        int orient;
        const char* handName;
    };
    // All four seats are created even for two players, and the index here is the seat's number: 0
    // south, 1 west, 2 north, 3 east. resetMano relies on it, calling each seat without a null
    // check.
    const SeatPlace places[4] = {{xPlSud, yPlSud, 1, "deckPlSud"},
                                 {xPlOvest, yPlOvest, 2, "desckPlOvest"},
                                 {xPlNord, yPlNord, 3, "deckPlNord"},
                                 {xPlEast, yPlEast, 4, "desckPlEast"}};
    for (int i = 0; i < 4; ++i) {
        Node& seatObject = myTable->node().createChild("Giocatore" + std::to_string(i));
        Giocatore& seat = behaviourOf<Giocatore>(seatObject, TYPE_GIOCA);
        seat.initGio(places[i].x, places[i].y, places[i].orient, places[i].handName);
        // computerTurnPlan is looked up when the plan is asked for, so it may be set later;
        // without one the result is an empty Sequence.
        seat.turnPlan = [this, i] {
            return computerTurnPlan ? computerTurnPlan(*this, i) : Sequence();
        };
        if (DeckPl* hand = seat.getDeckPl()) {
            hand->room = handRoom_[std::size_t(i)];
            hand->onCardJoined = [this, i](const Card& c) { cardLanded(i, c); };
            hand->sortOnArrival = i == 0 && engine().prefs().getInt(prefkeys::kSortOnArrival) == 1;
        }
        players[i] = &seat;
        // Must follow the line that sets players[i], because setAutomatic passes the flag on only
        // to a seat it finds there. Seat 0 alone starts as not automatic.
        setAutomatic(i, i != 0);
        match_.seats[i].level = computerLevel;
    }
}

void MgrGame::setAutomatic(int seat, bool automatic) {
    match_.seats[seat].automatic = automatic;
    if (players[seat])
        players[seat]->setAutomatic(automatic);
}

void MgrGame::setLevel(int seat, const std::string& level) {
    match_.seats[seat].level = level;
}

void MgrGame::distribCard() {
    Engine& e = engine();
    MgrDbFile::incrStatistiche(e.files(), e.log(), statsType(), 1);
    e.log().write("PARTITA N° " +
                  std::to_string(MgrDbFile::getStatistiche(e.files(), statsType(), 1)));
    raise(MatchEvent::Kind::DealStarted, -1, {});
    deckGame->initMano();
    // The stacked order goes in after initMano and before begin, so that the state starts from the
    // same cards as the stock on screen.
    if (stackedShuffle_) {
        deckGame->cardDeck = std::move(*stackedShuffle_);
        stackedShuffle_.reset();
    }
    MatchDeal::begin(match_, deckGame->cardDeck);
    // Cleared for each deal, or a tap during an earlier one would hurry this one too.
    hurried_ = false;
    e.start(node(), distribCardCore());
}

// With two players index 1 means the hand of seat 2; getCardPl makes the same change for its seat
// and orient.
DeckPl* MgrGame::getDeckOwner(int idx) const {
    if (idx == 1 && match_.players == 2)
        return players[2]->getDeckPl();
    return players[idx]->getDeckPl();
}

float MgrGame::handAnchorX(int idxOwner) const {
    return UtilGame::getXEnd4Pl(idxOwner, match_.players, xPlOvest, xPlEast);
}

float MgrGame::handAnchorY(int idxOwner) const {
    return UtilGame::getYEnd4Pl(idxOwner, match_.players, yPlSud, yPlNord);
}

// With the fast deal the stock lies above the cards leaving it, so that a tap on it
// reaches it to hurry the deal; it goes back under them when it moves to its place.
void MgrGame::raiseStock(bool raised) {
    const int order = raised ? drawOrder::kFlyingBase + drawOrder::kFlyingSpan : drawOrder::kStock;
    for (const auto& child : deckGame->node().children()) {
        if (Sprite* s = child->sprite())
            s->drawOrder = order;
    }
}

Sequence MgrGame::distribCardCore() {
    // Read once, so that a stock raised here is lowered again even if the preference changes
    // during the deal.
    const bool fast = engine().prefs().getInt(prefkeys::kFastDeal) == 1;
    const DealPace pace = fast ? kFastDealPace : kDealPace;
    if (fast)
        raiseStock(true);
    co_await waitSeconds(pace.start);
    const std::vector<MatchDeal::Dealt> dealt = MatchDeal::dealCards(match_, numCard4Pl);
    // The stock's cards leave it as the record's did.
    deckGame->getDeckPl(match_.players, numCard4Pl);
    for (const MatchDeal::Dealt& d : dealt) {
        Card* c = getCardPl(d.code, d.seat);
        c->addCardDeck(DECK_INIT_X, DECK_INIT_Y, handAnchorX(d.seat), handAnchorY(d.seat), true,
                       getDeckOwner(d.seat));
        // Asked again for each card, so a tap halfway speeds up the rest: one frame a card in
        // place of pace.perCard.
        if (hurried_)
            co_await nextFrame();
        else
            co_await waitSeconds(pace.perCard);
    }
    co_await waitSeconds(pace.afterLast);
    if (fast)
        raiseStock(false);
    deckGame->startMano();
    // The scene's card goes to the pile here and the state's follows in turnUp; leaving out either
    // would put the two out of step.
    Card* first = getNextCard(node(), 1, true, true);
    discardArea->discardCard(first, false);
    MatchDeal::turnUp(match_);
    dealMoves_.clear();
    co_await waitSeconds(pace.afterDiscard);
    MatchDeal::beginPlay(match_);
    showTurnStarted(true);
    co_await waitSeconds(pace.end);
}

void MgrGame::hurryDeal() {
    if (match_.dealing && engine().prefs().getInt(prefkeys::kFastDeal) == 1)
        hurried_ = true;
}

Card* MgrGame::getNextCard(Node& tr, int orient, bool isSel, bool isVisible) {
    const int code = deckGame->getNextCard(true);
    if (code == -1)
        return nullptr;
    Node& object = tr.createChild("card");
    Card& c = behaviourOf<Card>(object, TYPE_CARD);
    // The back is chosen by code: 54 and below pass 0, 55 and above pass 1.
    c.initCard(kDrawnCardOrder, UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
               code > 54 ? 1 : 0, SC_GAME, orient, isSel, isVisible, &taps_);
    c.positionCard(DeckCard::xDeckGame, DeckCard::yDeckGame);
    return &c;
}

Card* MgrGame::getCardPl(int valC, int idxOwner) {
    DeckPl* hand = getDeckOwner(idxOwner);
    // With two players index 1 becomes seat 2 with orient 3; with four it stays seat 1 with orient
    // 2. Cards of an automatic seat get false for both isSel and isVisible.
    const int seat = idxOwner == 1 && match_.players == 2 ? 2 : idxOwner;
    const bool human = !players[seat]->isAutomatic();
    const int orient = idxOwner == 1 && match_.players == 2 ? 3 : idxOwner + 1;
    Node& object = hand->node().createChild("card");
    Card& c = behaviourOf<Card>(object, TYPE_CARD);
    c.initCard(kDealtCardOrder, UtilGame::getRealValCard(valC), UtilGame::getSemeCard(valC),
               UtilGame::getDorsoCard(valC), SC_GAME, orient, human, human, &taps_);
    return &c;
}

void MgrGame::resetMano() {
    for (Giocatore* seat : players)
        seat->resetPlayer();
    MatchDeal::clear(match_);
    // A lay-down still due belongs to the deal being cleared and must not reach the next one.
    layDownDue_.reset();
    discardArea->reset();
    deckGame->resetMano();
    myTable->reset();
    if (onDealCleared)
        onDealCleared();
}

void MgrGame::newMano() {
    engine().start(node(), newManoCore());
}

Sequence MgrGame::newManoCore() {
    MatchDeal::closeSummary(match_);
    co_await waitSeconds(4.0);
    resetMano();
    co_await waitSeconds(4.0);
    distribCard();
}

}  // namespace trevolo

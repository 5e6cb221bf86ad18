#include "cards/Card.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "cards/DeckPl.h"
#include "cards/DrawOrders.h"
#include "cards/UtilGame.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"

namespace trevolo {

namespace {

constexpr float kOffTable = 5000.0f;
constexpr float kSelectShift = 0.5f;
constexpr float kCardZ = -1.0f;
constexpr float kSpinDegrees = 7.0f;
// Far shorter than a frame: every wait between steps lasts exactly one frame.
constexpr double kTick = 0.000000001;

// The text "%f" makes of the value. Every flight logs one, so without printf where the
// standard library can (the web build's cannot format floating point itself).
std::string asPrintfF(double value) {
#if defined(__cpp_lib_to_chars)
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return std::string(digits, written.ptr);
#else
    return std::to_string(value);
#endif
}

const char* markerSheet(int semeOrder) {
    switch (semeOrder) {
        case 0:
            return "Png/fiori";
        case 1:
            return "Png/picche";
        case 2:
            return "Png/cuori";
        case 3:
            return "Png/quadri";
        default:
            return nullptr;
    }
}

}  // namespace

Card Card::fromCode(int code) {
    return Card{UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                UtilGame::getDorsoCard(code)};
}

void Card::start() {
    if (!myObj)
        myObj = &node();
    myObj->setTapHandler([this] { onTap(); });
}

void Card::initCard(int myOrder, int myValore, int mySeme, int myDorso, float myScala, int orient,
                    bool isSel, bool isVisible, MatchActions* mgr) {
    valore = myValore;
    seme = mySeme;
    dorso = myDorso;
    orderC = myOrder;
    scala = myScala;
    orientamento = orient;
    mgrGame = mgr;
    isSelection = isSel;
    cardTx = faceImage(isVisible);
    if (!myObj && hasNode())
        myObj = &node();
    if (!myObj)
        return;
    myObj->setLocalPosition({0, kOffTable, 0});
    myObj->setName("C" + std::to_string(valore) + "_" + std::to_string(seme) + "_" +
                   std::to_string(dorso));
    restingOrder_ = myOrder;
    myObj->setSprite(cardTx, myOrder);
    applyDrawOrder();
    myObj->setScale({myScala, myScala});
}

Image Card::faceImage(bool visible) const {
    if (!visible)
        return Resources::loadSheet("Png/retro").at(dorso);
    if (valore == VAL_JOLLY)
        return Resources::loadSheet("Png/jolly").at(seme == 5 ? 0 : 1);
    return Resources::loadSheet("Png/cards").at(seme * 13 + valore - 1);
}

void Card::setValoreOrdFreez() {
    if (valore != VAL_JOLLY && valore != 1)
        return;
    valoreOrdFreez = valoreOrd;
    mySemeOrderFreez = mySemeOrder;
    if (mySemeOrder == -1)
        isJollyTris = false;
}

void Card::setSelect() {
    const bool was = selection;
    selection = !was;
    noteSelectionChange();
    if (!myObj)
        return;
    const Vec2 d = raise(was ? -kSelectShift : kSelectShift);
    const Vec3 p = myObj->localPosition();
    myObj->setLocalPosition({p.x + d.x, p.y + d.y, kCardZ});
}

Vec2 Card::raise(float d) const {
    switch (orientamento) {
        case 1:
            return {0, d};
        case 2:
            return {d, 0};
        case 3:
            return {0, -d};
        case 4:
            return {-d, 0};
        default:
            return {0, 0};
    }
}

void Card::setSemeJollyTris() {
    if (myObjSeme || !myObj)
        return;
    const char* sheet = markerSheet(mySemeOrder);
    const std::string path = sheet ? sheet : "Png/";
    Node& marker = myObj->engine().createObject("S_" + path);
    marker.setLocalPosition({0, kOffTable, 0});
    myObjSeme = &marker;
    // An order suit outside 0..3 has no marker image: the marker shows nothing.
    if (sheet)
        marker.setSprite(Resources::loadSheet(sheet).at(0),
                         std::max(drawOrder::kJokerMarker, restingOrder_ + 2));
    marker.setScale({3, 3});
    const Vec3 at = myObj->localPosition();
    marker.setLocalPosition({at.x, at.y + 0.6f, kCardZ});
}

void Card::onTap() {
    if (isSelection) {
        setSelect();
        return;
    }
    if (!mgrGame)
        return;
    if (discard)
        mgrGame->startClickDiscardCard();
    else if (myIdxColApp != -1)
        mgrGame->startClickAppoggio(myIdxColApp);
}

void Card::positionCard(float x, float y) {
    unselect();
    if (myObj)
        myObj->setLocalPosition({x, y, kCardZ});
}

void Card::positionKeepingSelection(float x, float y) {
    if (!selection) {
        positionCard(x, y);
        return;
    }
    if (!myObj)
        return;
    const Vec2 d = raise(kSelectShift);
    myObj->setLocalPosition({x + d.x, y + d.y, kCardZ});
}

void Card::ruotateCard(float degrees) {
    if (myObj)
        myObj->rotate(degrees);
}

void Card::setVertical() {
    if (myObj)
        myObj->rotate(90.0f);
}

void Card::setUpright() {
    if (myObj)
        myObj->setRotation(0);
}

void Card::setSortingOrder(int order) {
    restingOrder_ = order;
    applyDrawOrder();
}

void Card::applyDrawOrder() {
    if (myObj && myObj->sprite())
        myObj->sprite()->drawOrder =
            flights_ > 0 ? drawOrder::flying(restingOrder_) : restingOrder_;
}

Card::FlightLift::FlightLift(Card* card, bool onScene)
    : card_(card), handle_(onScene ? card : nullptr), onScene_(onScene) {
    ++card_->flights_;
    card_->applyDrawOrder();
}

Card::FlightLift::~FlightLift() {
    Card* card = onScene_ ? handle_.get() : card_;
    if (!card)
        return;
    --card->flights_;
    card->applyDrawOrder();
}

void Card::setVisible(bool visible) {
    if (!myObj || !myObj->sprite())
        return;
    myObj->sprite()->image = faceImage(visible);
}

void Card::destroyMarker() {
    if (!myObjSeme)
        return;
    myObjSeme->destroy();
    myObjSeme = nullptr;
}

void Card::removeMe() {
    destroyMarker();
    if (myObj)
        myObj->destroy();
}

void Card::playSound() {
    if (!myObj)
        return;
    Engine& engine = myObj->engine();
    if (engine.prefs().getInt(prefkeys::kSoundOn) == 1)
        engine.audio().play(soundCard, 1.0f);
}

void Card::moveCard(float xEnd, float yEnd, bool ruota) {
    const Vec3 at = myObj ? myObj->localPosition() : Vec3{};
    startFlight(at.x, at.y, xEnd, yEnd, ruota, nullptr);
}

void Card::moveCard(float xStart, float yStart, float xEnd, float yEnd, bool ruota) {
    positionCard(xStart, yStart);
    startFlight(xStart, yStart, xEnd, yEnd, ruota, nullptr);
}

void Card::addCardDeck(float xEnd, float yEnd, DeckPl* deck) {
    addCardDeck(xEnd, yEnd, false, deck);
}

void Card::addCardDeck(float xEnd, float yEnd, bool ruota, DeckPl* deck) {
    const Vec3 at = myObj ? myObj->localPosition() : Vec3{};
    startFlight(at.x, at.y, xEnd, yEnd, ruota, deck);
}

void Card::addCardDeck(float xStart, float yStart, float xEnd, float yEnd, bool ruota,
                       DeckPl* deck) {
    startFlight(xStart, yStart, xEnd, yEnd, ruota, deck);
}

void Card::startFlight(float xStart, float yStart, float xEnd, float yEnd, bool ruota,
                       DeckPl* deck) {
    if (!myObj) {
        // Nothing to show: the card only changes hands.
        arrive(xEnd, yEnd, deck);
        return;
    }
    myObj->engine().start(*myObj, moveCardCore(xStart, yStart, xEnd, yEnd, ruota, deck));
}

float Card::getNextY(float xCurr, float xStart, float yStart, float xEnd, float yEnd) {
    return ((xCurr - xStart) * (yEnd - yStart) + (xEnd - xStart) * yStart) / (xEnd - xStart);
}

Sequence Card::moveCardCore(float x, float y, DeckPl* deck) {
    const Vec3 at = myObj ? myObj->localPosition() : Vec3{};
    return moveCardCore(at.x, at.y, x, y, false, deck);
}

Sequence Card::moveCardCore(float xStart, float yStart, float xEnd, float yEnd, bool ruota,
                            DeckPl* deck) {
    if (!myObj) {
        arrive(xEnd, yEnd, deck);
        co_return;
    }
    // Either may be destroyed during the flight: the card too, when a caller starts this
    // sequence on another object than the card's.
    const bool cardOnScene = hasNode();
    const Handle<Card> self(cardOnScene ? this : nullptr);
    const bool deckOnScene = deck && deck->hasNode();
    Handle<DeckPl> deckHandle;
    if (deckOnScene)
        deckHandle = Handle<DeckPl>(deck);
    const DeckPl::Arrival arriving(deck);
    const std::uint64_t tableFlight = deck ? 0 : ++tableFlight_;
    auto replaced = [&] { return tableFlight != 0 && tableFlight != tableFlight_; };
    const FlightLift lift(this, cardOnScene);
    destroyMarker();
    const float savedRotation = myObj->rotation();
    const double distance = std::sqrt(double(xEnd - xStart) * double(xEnd - xStart) +
                                      double(yEnd - yStart) * double(yEnd - yStart));
    if (Log& log = myObj->engine().log(); log.wanted())
        log.write("DISTANZA " + asPrintfF(distance));
    const float step = distance > 5.0 ? 0.3f : 0.1f;
    playSound();
    // A card flying into the human's hand may be tapped on its way: it lands as raised.
    const bool keepSelection = deck && deck->orientamento == 1;
    auto advance = [&](float x, float y) {
        if (keepSelection)
            positionKeepingSelection(x, y);
        else
            positionCard(x, y);
        if (ruota)
            ruotateCard(kSpinDegrees);
    };
    // A vertical path steps along y; any other steps along x with y on the line.
    const bool vertical = xEnd == xStart;
    const float from = vertical ? yStart : xStart;
    const float to = vertical ? yEnd : xEnd;
    const float direction = to > from ? 1.0f : -1.0f;
    for (float curr = from; direction * (to - curr) > 0;) {
        curr += direction * step;
        if (vertical)
            advance(xStart, curr);
        else
            advance(curr, getNextY(curr, xStart, yStart, xEnd, yEnd));
        co_await waitSeconds(kTick);
        if ((cardOnScene && !self) || replaced())
            co_return;
    }
    const float t = static_cast<float>(std::min(1.0, 2.0 * myObj->engine().time()));
    myObj->setRotation(slerpAngle(myObj->rotation(), savedRotation, t));
    arrive(xEnd, yEnd, deckOnScene ? deckHandle.get() : deck);
}

void Card::arrive(float xEnd, float yEnd, DeckPl* deck) {
    if (deck && deck->orientamento == 1)
        positionKeepingSelection(xEnd, yEnd);
    else
        positionCard(xEnd, yEnd);
    if (deck)
        deck->addCard(this);
    if (valore == VAL_JOLLY && isJollyTris)
        setSemeJollyTris();
}

}  // namespace trevolo

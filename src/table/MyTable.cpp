#include "table/MyTable.h"

#include <algorithm>

#include "cards/DrawOrders.h"
#include "names/PrefKeys.h"
#include "resources/NarrowLayout.h"
#include "resources/Resources.h"
#include "resources/TableView.h"

namespace trevolo {

namespace {

constexpr int kFirstCardOrder = drawOrder::kCardBase;
constexpr int kBandOrder = 1;
constexpr float kBandThickness = 200.0f;
constexpr int kTurnBuzzMilliseconds = 40;

// Where the felt covers more than the table (TableView.h), the seat's band runs along the
// screen's own edge, the whole length of it.
template <class Band>
void toViewEdge(Band& band, int idxPl, const Camera& camera) {
    if (!band.image || !viewPastTableHeight(camera))
        return;
    const Vec2 half = camera.halfView();
    const float alongX = half.x / 9.6f, alongY = half.y / 5.4f;
    const float outX = half.x - 9.6f, outY = half.y - 5.4f;
    const bool across = idxPl == 0 || idxPl == 2;
    if (across) {
        band.position.x *= alongX;
        band.position.y += idxPl == 0 ? -outY : outY;
        band.scale.x *= alongX;
    } else {
        band.position.x += idxPl == 1 ? -outX : outX;
        band.position.y *= alongY;
        band.scale.y *= alongY;
    }
}

}  // namespace

void MyTable::start() {
    if (!myObj)
        myObj = &node();
    myObj->setTapHandler([this] { onTap(); });
    whCurr = engine().screen().width;
    if (whCurr == 1280) {
        xPrimaCol = -7.23f;
        yPrimaCol = 3.31f;
    }
    if (const auto narrow = narrowLayout(engine().camera())) {
        xPrimaCol = narrow->firstColumn.x;
        yPrimaCol = narrow->firstColumn.y;
    }
    initComponebtTable();
}

void MyTable::initComponebtTable() {
    sud = Resources::loadTexture("Png/sudT");
    nord = Resources::loadTexture("Png/nordT");
    east = Resources::loadTexture("Png/East");
    ovest = Resources::loadTexture("Png/Ovest");
    widthTb = table.width();
    heightTb = table.height();
}

float MyTable::columnStep(int numCol) const {
    if (numCol <= 1)
        return xStep;
    const float right =
        xColumnRight < 0
            ? xPrimaCol + xStep * static_cast<float>(kColumnsAtFullStep - 1) + kCardHalfWidth
            : xColumnRight;
    const float room = right - kCardHalfWidth - xPrimaCol;
    const float fitting = room / static_cast<float>(numCol - 1);
    // A hair's difference in rounding keeps the full step.
    return fitting >= xStep - 1e-4f ? xStep : fitting;
}

float MyTable::cardDistance(int n) const {
    if (n <= 7)
        return yStep;
    if (n <= 12)
        return yStep - 0.3f;
    return yStep - 0.37f;
}

float MyTable::columnDistance(int n, float x) const {
    const float d = cardDistance(n);
    if (n <= 1)
        return d;
    const bool overPile = x + kCardHalfWidth > xPileLeft && x - kCardHalfWidth < xPileRight;
    const float lowest = overPile ? std::max(yPileTop, yColumnBottom) : yColumnBottom;
    const float room = yPrimaCol - kCardHalfHeight - lowest;
    return std::min(d, room / static_cast<float>(n - 1));
}

void MyTable::placeInColumn(Card& c, int idxCol, int i) {
    c.setMyCol(idxCol);
    c.setSortingOrder(kFirstCardOrder + i);
    c.setIsSelect(false);
}

void MyTable::execAppoggio(const std::vector<Card*>& cs, int idxCol, bool isVertical) {
    if (idxCol != -1)
        return;
    const int k = getNumCol();
    const int n = static_cast<int>(cs.size());
    std::vector<Card*> column;
    for (int i = 0; i < n; ++i) {
        Card& c = *cs[i];
        column.push_back(&c);
        placeInColumn(c, k, i);
        c.setVisible(true);
        // A west or east card lies sideways in its hand; on the table it stands upright.
        if (isVertical)
            c.setUpright();
        c.setValoreOrdFreez();
        c.moveCard(slotX(k, k + 1), slotY(i, n, slotX(k, k + 1)));
    }
    colAppo[k] = std::move(column);
    // A narrower step moves every earlier column too.
    if (columnStep(k + 1) != columnStep(k)) {
        for (int idx = 0; idx < k; ++idx)
            execRefreshCol(idx);
    }
}

void MyTable::execAttacco(std::vector<Card*> newCol, int idxCol) {
    if (idxCol == -1)
        return;
    const int n = static_cast<int>(newCol.size());
    for (int i = 0; i < n; ++i) {
        Card& c = *newCol[i];
        placeInColumn(c, idxCol, i);
        c.setValoreOrdFreez();
        c.moveCard(slotX(idxCol), slotY(i, n, slotX(idxCol)));
    }
    colAppo.erase(idxCol);
    colAppo[idxCol] = std::move(newCol);
}

void MyTable::execRefreshCol(int idxCol) {
    if (idxCol == -1)
        return;
    auto found = colAppo.find(idxCol);
    if (found == colAppo.end() || found->second.empty())
        return;
    const std::vector<Card*>& column = found->second;
    const int n = static_cast<int>(column.size());
    for (int i = 0; i < n; ++i) {
        placeInColumn(*column[i], idxCol, i);
        column[i]->moveCard(slotX(idxCol), slotY(i, n, slotX(idxCol)));
    }
}

void MyTable::showColumns(const std::vector<std::vector<Card*>>& columns) {
    for (const std::vector<Card*>& column : columns)
        colAppo[getNumCol()] = column;
    for (const auto& [idx, column] : colAppo) {
        const int n = static_cast<int>(column.size());
        for (int i = 0; i < n; ++i) {
            Card& c = *column[i];
            placeInColumn(c, idx, i);
            c.setVisible(true);
            c.positionCard(slotX(idx), slotY(i, n, slotX(idx)));
            if (c.valore == Card::VAL_JOLLY && c.isJollyTris)
                c.setSemeJollyTris();
        }
    }
}

void MyTable::reset() {
    for (auto& [idx, column] : colAppo) {
        while (!column.empty()) {
            column.front()->removeMe();
            column.erase(column.begin());
        }
    }
    colAppo.clear();
    setPlayActive(-1, true);
}

void MyTable::playSound() {
    if (engine().prefs().getInt(prefkeys::kSoundOn) == 1) {
        engine().audio().play(soundInitTurn, 1.0f);
        // A phone in the pocket feels the turn come round, as it hears the chime.
        engine().vibrate(kTurnBuzzMilliseconds);
    }
}

void MyTable::setPlayActive(int idxPl, bool isAutomatic) {
    Band band;
    switch (idxPl) {
        case 0:
            band = {&sud, {0, 0, widthTb, kBandThickness}, {-9.56f, -5.4f, 0}, {1, 1.4f}};
            break;
        case 1:
            band = {&ovest, {0, 0, kBandThickness, heightTb}, {-9.56f, -5.4f, 0}, {1.4f, 1}};
            break;
        case 2:
            band = {&nord, {0, 0, widthTb, kBandThickness}, {-9.61f, 2.6f, 0}, {1, 1.4f}};
            break;
        case 3:
            band = {&east, {0, 0, kBandThickness, heightTb}, {6.8f, -5.4f, 0}, {1.4f, 1}};
            break;
        default:
            break;
    }
    if (activePl)
        activePl->destroy();
    Node& indicator = node().createChild("activePl");
    if (band.image)
        indicator.setSprite(Resources::cut(*band.image, band.rect), kBandOrder, Pivot::LowerLeft);
    activePl = &indicator;
    activeSeat_ = idxPl >= 0 && idxPl <= 3 ? idxPl : -1;
    band_ = band;
    placeBand();
    if (onActiveSeat)
        onActiveSeat(idxPl);
    if (!isAutomatic)
        playSound();
}

void MyTable::placeBand() {
    if (!activePl)
        return;
    Band band = band_;
    toViewEdge(band, activeSeat_, engine().camera());
    activePl->setLocalPosition(band.position);
    activePl->setScale(band.scale);
}

void MyTable::fitBandToView() {
    placeBand();
}

void MyTable::onTap() {
    engine().log().write("CLICK TAVOLO !!! ");
    if (mgrGame)
        mgrGame->startClickTable();
}

}  // namespace trevolo

#include "menus/GameLayout.h"

#include <algorithm>
#include <cmath>

#include "menus/ScreenFit.h"
#include "resources/NarrowLayout.h"
#include "resources/TableView.h"

namespace trevolo {

namespace {

// Clear of the east hand's left edge (its cards stand at x 9.6, or 9.0 on 1280-pixel
// screens, 1.04 either side), of the north hand's lower edge (y 5.3 less 1.04) and of the
// stock's count label, with a small margin.
constexpr float kMargin = 0.12f;
constexpr float kEastHandLeft = 9.6f - kCardHalfHeight;
constexpr float kEastHandLeft1280 = 9.0f - kCardHalfHeight;
constexpr float kNorthHandBottom = 5.3f - kCardHalfHeight;
constexpr float kCountLabelTop = kCountLabelY + 0.2f;
// The art's own size, and the least room between buttons, in scene units.
constexpr float kNominalSide = 1.0f;
constexpr float kMinGap = 0.2f;

struct Grid {
    float side, gap, right, top;
    int rows;
    // Columns after the first fill from the foot up (a narrow screen's summary ribbon
    // passes left of the first column's top).
    bool fromFoot = false;
};

Grid gridFor(const Engine& engine) {
    const Screen& screen = engine.screen();
    // Device pixels per scene unit, then CSS pixels turned into scene units.
    const float pixelsPerUnit = float(screen.height) / (2.0f * engine.camera().viewSize);
    const float cssUnit = screen.density / pixelsPerUnit;
    Grid g;
    g.side = std::max(kNominalSide, kMinTapCss * cssUnit);
    g.gap = std::max(kMinGap, kTapGapCss * cssUnit);
    g.right = (isLayout1280(engine) ? kEastHandLeft1280 : kEastHandLeft) - kMargin;
    g.top = kNorthHandBottom - kMargin;
    float bottom = kCountLabelTop + kMargin;
    // A narrow screen's buttons stand left of the east hand, under the north hand.
    if (const auto narrow = narrowLayout(engine.camera())) {
        g.right = narrow->innerEdge - kMargin;
        g.top = narrow->north.y - kCardHalfHeight - kMargin;
        bottom += narrow->shiftDown;
        g.fromFoot = true;
    }
    g.rows = std::max(1, int(std::floor((g.top - bottom + g.gap) / (g.side + g.gap))));
    return g;
}

}  // namespace

const std::vector<std::string>& gameButtonNames() {
    static const std::vector<std::string> names = {"BtnHome", "BtnOrdina", "BtnSound", "BtnRegole"};
    return names;
}

const std::vector<MenuButtonPlace>& menuButtonPlaces() {
    // "Esci" (desktop only) in the top right-hand corner, where a window closes, clear of the
    // logo and of the row of aids along the bottom.
    // The columns of choices stand clear of the player counts (3.6 units wide each) and
    // inside the table's width, with a finger's gap between rows.
    static const std::vector<MenuButtonPlace> places = {
        {"Btn2Pl", {-2.0f, -0.2f}},
        {"Btn4Pl", {2.0f, -0.2f}},
        {"BtnPlay", {0, -2.8f}},
        {"BtnEsci", {7.9f, 4.6f}},
        {"BtnRegole", {-2.1f, -4.55f}},
        {"BtnStatistiche", {2.1f, -4.55f}},
        {"BtnLivello", {-6.7f, 0.15f}},
        {"BtnVeloce", {-6.7f, -1.4f}},
        {"BtnArrivo", {-6.7f, -2.95f}},
        {"BtnLingua", {6.7f, 0.15f}},
        {"BtnPartita", {6.7f, -1.4f}},
        // Going on with a kept deal, its table size and level written under it.
        {"BtnRiprendi", {6.7f, -2.95f}},
    };
    return places;
}

Vec2 menuButtonPlace(const std::string& name) {
    for (const MenuButtonPlace& p : menuButtonPlaces()) {
        if (name == p.name)
            return p.centre;
    }
    return {};
}

std::optional<ButtonSlot> gameButtonSlot(const Engine& engine, const std::string& name) {
    const auto& names = gameButtonNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    const int index = int(found - names.begin());
    const Grid g = gridFor(engine);
    const int column = index / g.rows;
    int row = index % g.rows;
    if (g.fromFoot && column > 0)
        row = g.rows - 1 - row;
    const float pitch = g.side + g.gap;
    return ButtonSlot{
        {g.right - g.side / 2 - float(column) * pitch, g.top - g.side / 2 - float(row) * pitch},
        g.side};
}

float gameButtonsLeftEdge(const Engine& engine) {
    const Grid g = gridFor(engine);
    const int count = int(gameButtonNames().size());
    const int columns = (count + g.rows - 1) / g.rows;
    return g.right - float(columns) * g.side - float(columns - 1) * g.gap;
}

}  // namespace trevolo

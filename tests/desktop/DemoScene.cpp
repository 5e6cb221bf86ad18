#include "DemoScene.h"

#include <string>

#include "platform/Node.h"
#include "resources/Resources.h"

namespace trevolo::demo {

namespace {
constexpr float kCardScale = 2.0f;

Node& image(Node& root, const std::string& sheet, int index, Vec3 at, int order, float scale = 1.0f,
            float degrees = 0.0f, Pivot pivot = Pivot::Center) {
    Node& n = root.createChild(sheet + "/" + std::to_string(index));
    n.setSprite(Resources::loadSheet(sheet).at(index), order, pivot);
    n.setLocalPosition(at);
    n.setScale({scale, scale});
    n.setRotation(degrees);
    return n;
}

Node& card(Node& root, int suit, int rank, Vec3 at, int order, float degrees = 0.0f) {
    return image(root, "Png/cards", suit * 13 + rank - 1, at, order, kCardScale, degrees);
}

Node& label(Node& root, const std::string& text, Vec3 at, float size, TextAlign align,
            unsigned color = 0xFFFFFFFF) {
    Node& n = root.createChild("label " + text);
    TextLabel l;
    l.text = text;
    l.size = size;
    l.align = align;
    l.color = color;
    n.setLabel(l);
    n.setLocalPosition(at);
    return n;
}

void buildTable(Engine&, Node& root) {
    image(root, "Png/table", 0, {0, 0, 0}, 0);
    // The south seat's turn band, cut to the table's width as the game cuts it.
    Node& band = root.createChild("band");
    band.setSprite(Resources::cut(Resources::loadTexture("Png/sudT"), {0, 0, 1920, 200}), 1,
                   Pivot::LowerLeft);
    band.setLocalPosition({-9.56f, -5.4f, 0});
    band.setScale({1.0f, 1.4f});

    // The human's hand: thirteen faces, one of them selected.
    const int hand[13][2] = {{2, 1},  {2, 5},  {2, 9}, {1, 2}, {1, 7},  {1, 12}, {0, 3},
                             {0, 10}, {0, 13}, {3, 4}, {3, 8}, {3, 11}, {3, 1}};
    for (int i = 0; i < 13; ++i) {
        const float x = -5.1f + 0.85f * float(i);
        const float y = i == 6 ? -3.6f : -4.1f;
        if (i == 0)
            card(root, 0, 2, {x, y, -1}, 10 + i);  // the blank-centred two probed above
        else
            card(root, hand[i][0], hand[i][1], {x, y, -1}, 10 + i);
    }
    // The north hand face down, in both designs.
    for (int i = 0; i < 6; ++i)
        image(root, "Png/retro", 0, {-5.0f + 0.6f * float(i), 4.3f, -1}, 10 + i, kCardScale, 180);
    for (int i = 0; i < 6; ++i)
        image(root, "Png/retro", 1, {2.0f + 0.6f * float(i), 4.3f, -1}, 10 + i, kCardScale, 180);
    // West and east hands, turned a quarter.
    for (int i = 0; i < 7; ++i) {
        image(root, "Png/retro", 0, {-8.3f, 2.4f - 0.55f * float(i), -1}, 10 + i, kCardScale, 90);
        image(root, "Png/retro", 1, {8.3f, 2.4f - 0.55f * float(i), -1}, 10 + i, kCardScale, -90);
    }

    // Melds on the table: a run with a joker, and a set whose joker shows its suit marker.
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{-6.6f, 2.0f - 0.45f * float(i), -1};
        if (i == 2)
            image(root, "Png/jolly", 0, at, 10 + i, kCardScale, 90);
        else
            card(root, 2, 3 + i, at, 10 + i, 90);
    }
    card(root, 0, 9, {-4.8f, 2.0f, -1}, 10, 90);
    card(root, 1, 9, {-4.8f, 1.55f, -1}, 11, 90);
    image(root, "Png/jolly", 1, {-4.8f, 1.1f, -1}, 12, kCardScale, 90);
    image(root, "Png/cuori", 0, {-4.8f, 1.7f, -1}, 20, 3.0f);
    const char* markers[] = {"Png/fiori", "Png/picche", "Png/cuori", "Png/quadri"};
    for (int s = 0; s < 4; ++s)
        image(root, markers[s], 0, {-1.4f + 0.6f * float(s), 2.6f, -1}, 20, 3.0f);

    // Probes: a lone blue back a quarter turn round, and a face over a back.
    image(root, "Png/retro", 0, {kTurnedBack.x, kTurnedBack.y, -1}, 10, kCardScale, 90);
    // The face comes first in the tree; only its draw order puts it on top.
    card(root, 2, 2, {kFaceOverBack.x, kFaceOverBack.y, -1}, 11);
    image(root, "Png/retro", 0, {kFaceOverBack.x + 0.3f, kFaceOverBack.y, -1}, 10, kCardScale);

    // The stock with its count, the discard pile, the buttons.
    image(root, "Png/stock", 0, {kStock.x, kStock.y, -1}, 5, kCardScale);
    label(root, "47", {kStock.x, kStock.y - 1.3f, -1}, 0.32f, TextAlign::Center);
    card(root, 1, 13, {6.0f, -2.1f, -1}, 5);
    image(root, "Png/home", 0, {8.9f, 4.8f, 0}, 200);
    image(root, "Png/ordinamento", 0, {8.9f, 3.8f, 0}, 200);
    image(root, "Png/suono", 0, {8.9f, 2.8f, 0}, 200);
    image(root, "Png/ordinamento", 1, {7.9f, 3.8f, 0}, 200);
    image(root, "Png/suono", 1, {7.9f, 2.8f, 0}, 200);

    label(root, "Devi Prima Pescare!!", {0.0f, -2.3f, 0}, 0.36f, TextAlign::Center, 0xFFE066FF);
    label(root, "88888", {kLeftLabel.x, kLeftLabel.y, 0}, kLabelSize, TextAlign::Left);
}

void buildPanel(Engine& engine, Node& root) {
    image(root, "Png/table", 0, {0, 0, 0}, 0);
    const int panel = engine.prefs().getInt("panel");
    image(root, "Png/pnlInfo", panel, {0, 0, 0}, panel % 3 == 2 ? 300 : 200);
    auto digits = [&](const std::string& value, float x, float y) {
        for (std::size_t i = 0; i < value.size(); ++i)
            image(root, "Png/cifre", value[i] - '0', {x + 0.4f * float(i), y, 0}, 301, 2.5f);
    };
    if (panel % 3 == 2) {
        digits("120", -1, -1.4f);
        digits("57", -1, -2.53f);
        digits("48", -1, -3.65f);
        digits("15", -1, -4.7f);
    } else {
        digits(panel % 3 == 0 ? "4" : "12", 0, -3.6f);
    }
}
}  // namespace

void registerDemoScenes(Engine& engine) {
    engine.registerScene(kTableScene, buildTable);
    engine.registerScene(kPanelScene, buildPanel);
}

}  // namespace trevolo::demo

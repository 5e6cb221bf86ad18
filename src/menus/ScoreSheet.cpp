#include "menus/ScoreSheet.h"

#include <algorithm>

#include "menus/GameLayout.h"
#include "menus/TextButton.h"
#include "platform/Engine.h"
#include "resources/Resources.h"

namespace trevolo {

namespace {

// The dimming goes under the game's buttons (200), which keep working while the sheet shows;
// the sheet itself over the summary's panels and digits (200 to 301) and the winner's ribbon
// (350, 420).
constexpr int kBackOrder = 150;
constexpr int kBoxOrder = 601;
constexpr int kWordsOrder = 620;
constexpr float kVeilSize = 0.16f;      // nominal size of the veil image, in units
constexpr float kButtonHeight = 1.33f;  // 46 CSS pixels on a 375-pixel-high phone
constexpr unsigned kGold = 0xFFD45EFF;
constexpr unsigned kWhite = 0xFFFFFFFF;
// The columns: the seat's name on the left, its points of the deal and its total.
constexpr float kNameX = -4.2f;
constexpr float kDealX = 1.3f;
constexpr float kTotalX = 4.2f;
constexpr float kHeadY = 2.35f;
constexpr float kFirstRowY = 1.45f;
constexpr float kRowStep = 0.85f;
constexpr float kRowSize = 0.42f;
constexpr float kBoxHalfWidth = 5.8f;
// The box ends this far left of the game's buttons, which phones make larger.
constexpr float kButtonsMargin = 0.15f;

Node& veil(Node& parent, const char* name, Vec3 at, Vec2 size, int image, int order) {
    Node& v = parent.createChild(name);
    v.setSprite(Resources::loadSheet("Png/velo").at(std::size_t(image)), order);
    v.setScale({size.x / kVeilSize, size.y / kVeilSize});
    v.setLocalPosition(at);
    return v;
}

void words(Node& parent, const std::string& text, Vec3 at, float size, unsigned colour,
           TextAlign align) {
    Node& t = parent.createChild("words");
    TextLabel label;
    label.text = text;
    label.size = size;
    label.color = colour;
    label.align = align;
    label.drawOrder = kWordsOrder;
    t.setLabel(label);
    t.setLocalPosition(at);
}

bool playing(int players, int seat) {
    return players == 4 || seat == 0 || seat == 2;
}

}  // namespace

ScoreSheet& ScoreSheet::open(Engine& engine, const ScoreSheetRows& rows, double seconds,
                             std::function<void()> onClose) {
    if (ScoreSheet* old = find(engine))
        old->close();
    return engine.createObject(kName).add<ScoreSheet>(rows, seconds, std::move(onClose));
}

ScoreSheet* ScoreSheet::find(Engine& engine) {
    Node* n = engine.find(kName);
    return n ? n->get<ScoreSheet>() : nullptr;
}

std::string ScoreSheet::seatName(int seat, Language language) {
    static const Words* const kNames[4] = {&texts::kScoreYou, &texts::kSeatWest, &texts::kSeatNorth,
                                           &texts::kSeatEast};
    return kNames[seat & 3]->in(language);
}

void ScoreSheet::start() {
    build();
    engine().start(node(), closeLater(seconds_));
}

void ScoreSheet::build() {
    Node& root = node();
    const Language language = gameLanguage(engine().prefs());
    veil(root, "ScoreBack", {0, 0, 0}, {60, 30}, 1, kBackOrder);
    // A tap on the sheet reaches nothing under it.
    const float halfWidth = std::min(kBoxHalfWidth, gameButtonsLeftEdge(engine()) - kButtonsMargin);
    veil(root, "ScoreBox", {0, 0, 0}, {2 * halfWidth, 8.4f}, 0, kBoxOrder).setTapHandler([] {});
    words(root, texts::kScoreTitle.in(language), {0, 3.55f, 0}, 0.55f, kGold, TextAlign::Center);
    words(root, texts::kScoreDeal.in(language), {kDealX, kHeadY, 0}, 0.34f, kGold,
          TextAlign::Right);
    words(root, texts::kScoreTotal.in(language), {kTotalX, kHeadY, 0}, 0.34f, kGold,
          TextAlign::Right);
    float y = kFirstRowY;
    for (int seat = 0; seat < 4; ++seat) {
        if (!playing(rows_.players, seat))
            continue;
        const std::size_t s = std::size_t(seat);
        words(root, seatName(seat, language), {kNameX, y, 0}, kRowSize, kWhite, TextAlign::Left);
        words(root, std::to_string(rows_.deal[s]), {kDealX, y, 0}, kRowSize, kWhite,
              TextAlign::Right);
        words(root, std::to_string(rows_.total[s]), {kTotalX, y, 0}, kRowSize, kWhite,
              TextAlign::Right);
        y -= kRowStep;
    }
    if (!rows_.verdict.empty())
        words(root, rows_.verdict, {0, -2.15f, 0}, 0.42f, rows_.humanWon ? kGold : kWhite,
              TextAlign::Center);
    makeTextButton(root, "ScoreContinue", texts::kScoreContinue.in(language), {0, -3.45f, 0},
                   {3.6f, kButtonHeight}, kWordsOrder, [this] { close(); });
}

Sequence ScoreSheet::closeLater(double seconds) {
    co_await waitSeconds(seconds);
    close();
}

void ScoreSheet::close() {
    if (closed_)
        return;
    closed_ = true;
    // Told before the sheet goes, while the owner's hooks are still here.
    std::function<void()> told = std::move(onClose_);
    node().destroy();
    if (told)
        told();
}

}  // namespace trevolo

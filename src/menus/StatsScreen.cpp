#include "menus/StatsScreen.h"

#include <algorithm>
#include <string>

#include "menus/TextButton.h"
#include "messages/MatchStatsFile.h"
#include "messages/MgrDbFile.h"
#include "messages/SummaryCounts.h"
#include "messages/SummaryLayout.h"
#include "names/PrefKeys.h"
#include "resources/LevelNames.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

namespace trevolo {

namespace {

constexpr const char* kName = "StatsScreen";
constexpr int kBackOrder = 1000;
constexpr int kPanelOrder = 1005;
constexpr int kDigitOrder = 1006;
constexpr int kHeaderOrder = 1020;
constexpr int kQuestionOrder = 1040;
constexpr float kVeilSize = 0.16f;
constexpr int kBarOrder = 1010;
constexpr float kPanelScale = 0.86f;
// The panels' captions still read on a 375-pixel-high phone at this scale.
constexpr float kMinPanelScale = 0.6f;
constexpr float kPanelArtHeight = 11.0f;  // the panel's art in scene units at scale 1
constexpr float kPanelX = 4.45f;
constexpr float kContentTop = 3.55f;  // just under the bar
constexpr float kMargin = 0.15f;
constexpr float kRecordSize = 0.32f;
constexpr float kRecordStep = 0.5f;
constexpr float kRecordsHeight = 2 * kRecordStep + 0.2f;
// With points matches chosen, a line of their counts under the records.
constexpr float kMatchesHeight = kRecordStep;
constexpr float kButtonHeight = 1.33f;  // 46 CSS pixels on a 375-pixel-high phone
// The statistics panels of the summary sheet: two players, then four.
constexpr int kPanelOf[2] = {2, 5};

Node& veil(Node& parent, const char* name, Vec3 at, Vec2 size, int image, int order) {
    Node& v = parent.createChild(name);
    v.setSprite(Resources::loadSheet("Png/velo").at(std::size_t(image)), order);
    v.setScale({size.x / kVeilSize, size.y / kVeilSize});
    v.setLocalPosition(at);
    v.setTapHandler([] {});
    return v;
}

Node& words(Node& parent, const std::string& text, Vec3 at, float size, int order) {
    Node& t = parent.createChild("words");
    TextLabel label;
    label.text = text;
    label.size = size;
    label.color = 0xFFD45EFF;
    label.drawOrder = order;
    t.setLabel(label);
    t.setLocalPosition(at);
    return t;
}

// The same four counts as the summary, at the same places of the panel.
void addCounts(Node& panel, const FileStore& files, int typeStat) {
    using namespace summary;
    const ImageSheet digits = Resources::loadSheet("Png/cifre");
    const auto counts = summaryCounts(files, typeStat);
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const std::string& text = counts[row];
        for (std::size_t i = 0; i < text.size(); ++i) {
            Node& d = panel.createChild("cifra");
            d.setSprite(digits.at(std::size_t(text[i] - '0')), kDigitOrder);
            d.setScale({kDigitScale, kDigitScale});
            d.setLocalPosition({kStatsX + kDigitStep * float(i), kStatsRowY[row], 0});
        }
    }
}

}  // namespace

StatsScreen* StatsScreen::find(Engine& engine) {
    Node* n = engine.find(kName);
    return n ? n->get<StatsScreen>() : nullptr;
}

StatsScreen* StatsScreen::open(Engine& engine) {
    if (find(engine))
        return nullptr;
    return &engine.createObject(kName).add<StatsScreen>();
}

void StatsScreen::start() {
    engine().actions().bind(SceneAction::Back, node(), [this] { close(); });
    engine().setScrollHandler(node(), [this](float pixels) {
        const float unitsPerPixel =
            2.0f * engine().camera().viewSize / float(engine().screen().height);
        scrollBy(pixels * unitsPerPixel);
    });
    build();
}

void StatsScreen::build() {
    for (const auto& child : node().children())
        child->destroy();
    question_ = nullptr;
    Engine& e = engine();
    const Language language = gameLanguage(e.prefs());
    const float top = std::max(e.camera().viewSize, 5.4f);
    veil(node(), "StatsBack", {0, 0, 0}, {60, 2 * top + 4}, 0, kBackOrder);
    const ImageSheet& panels = Resources::loadSheet("Png/pnlInfo", language);
    // The counts of the level chosen in the menu: each level keeps its own.
    const int level = levelOrFirst(e.prefs().getInt(prefkeys::kComputerLevel));

    // The panels as large as the room under the bar allows with the two records beneath,
    // never so small that their captions stop reading; below that the screen scrolls.
    const bool matches = e.prefs().getInt(prefkeys::kPointsMatch) == 1;
    const float recordsHeight = kRecordsHeight + (matches ? kMatchesHeight : 0);
    const float bottom = -top + kMargin;
    const float room = kContentTop - bottom - recordsHeight;
    const float scale = std::clamp(room / kPanelArtHeight, kMinPanelScale, kPanelScale);
    const float panelHeight = kPanelArtHeight * scale;
    Node& content = node().createChild("StatsContent");
    for (int side = 0; side < 2; ++side) {
        const int players = side == 0 ? 2 : 4;
        const int typeStat = MgrDbFile::typeFor(players, level);
        const float x = side == 0 ? -kPanelX : kPanelX;
        Node& panel = content.createChild(side == 0 ? "Stats2" : "Stats4");
        panel.setSprite(panels.at(std::size_t(kPanelOf[side])), kPanelOrder);
        panel.setScale({scale, scale});
        panel.setLocalPosition({x, kContentTop - panelHeight / 2, 0});
        addCounts(panel, e.files(), typeStat);
        // The human's two records, which the summary shows only when one is beaten.
        const float y = kContentTop - panelHeight - kRecordStep * 0.75f;
        auto record = [&](const Words& what, int key) {
            const int value = MgrDbFile::getStatistiche(e.files(), typeStat, key);
            return std::string(what.in(language)) + (value > 0 ? std::to_string(value) : "-");
        };
        words(content, record(texts::kRecordRun, 4), {x, y, 0}, kRecordSize, kDigitOrder)
            .setName(side == 0 ? "StatsRun2" : "StatsRun4");
        words(content, record(texts::kRecordTurns, 5), {x, y - kRecordStep, 0}, kRecordSize,
              kDigitOrder)
            .setName(side == 0 ? "StatsTurns2" : "StatsTurns4");
        if (matches) {
            const auto counts = MatchStatsFile::read(e.files(), typeStat);
            words(content,
                  texts::kMatchesWon.in(language) + std::to_string(counts[1]) +
                      texts::kMatchesOf.in(language) + std::to_string(counts[0]),
                  {x, y - 2 * kRecordStep, 0}, kRecordSize, kDigitOrder)
                .setName(side == 0 ? "StatsMatches2" : "StatsMatches4");
        }
    }
    const float contentBottom = kContentTop - panelHeight - recordsHeight;
    maxScroll_ = std::max(0.0f, bottom - contentBottom);
    offset_ = std::min(offset_, maxScroll_);
    content_ = &content;
    place();

    // The bar stays put over the content as it scrolls.
    Node& bar = node().createChild("StatsBar");
    veil(bar, "StatsBarBack", {0, (kContentTop + 0.15f + top + 1) / 2, 0},
         {60, top + 1 - kContentTop - 0.15f}, 0, kBarOrder);
    const float barY = (kContentTop + std::min(top, 5.4f)) / 2 + 0.05f;
    // Every level but the first is named: "Statistiche: Esperto".
    std::string header = texts::kStatistics.in(language);
    if (level != 0)
        header += std::string(": ") + kLevelNames[std::size_t(level)].caption.in(language);
    words(bar, header, {level == 0 ? -6.2f : -5.2f, barY, 0}, 0.5f, kHeaderOrder);
    makeTextButton(bar, "StatsReset", texts::kReset.in(language), {3.9f, barY, 0},
                   {3.0f, kButtonHeight}, kHeaderOrder, [this] { askReset(); });
    makeTextButton(bar, "StatsClose", texts::kClose.in(language), {7.2f, barY, 0},
                   {3.0f, kButtonHeight}, kHeaderOrder, [this] { close(); });
}

void StatsScreen::place() {
    if (content_)
        content_->setLocalPosition({0, offset_, 0});
}

void StatsScreen::scrollBy(float units) {
    offset_ = std::clamp(offset_ + units, 0.0f, maxScroll_);
    place();
}

void StatsScreen::askReset() {
    if (question_)
        return;
    const Language language = gameLanguage(engine().prefs());
    Node& q = node().createChild("StatsQuestion");
    veil(q, "StatsQuestionBack", {0, 0, 0}, {60, 30}, 1, kQuestionOrder);
    veil(q, "StatsQuestionBox", {0, 0.2f, 0}, {10.5f, 4.2f}, 0, kQuestionOrder + 1);
    words(q, texts::kResetQuestion.in(language), {0, 1.2f, 0}, 0.42f, kQuestionOrder + 3);
    makeTextButton(q, "StatsYes", texts::kResetYes.in(language), {-2.4f, -0.6f, 0},
                   {3.6f, kButtonHeight}, kQuestionOrder + 2, [this] { resetNow(); });
    makeTextButton(q, "StatsNo", texts::kResetNo.in(language), {2.4f, -0.6f, 0},
                   {3.6f, kButtonHeight}, kQuestionOrder + 2, [this] { cancelReset(); });
    question_ = &q;
}

void StatsScreen::cancelReset() {
    if (question_)
        question_->destroy();
    question_ = nullptr;
}

void StatsScreen::resetNow() {
    Engine& e = engine();
    for (int level = 0; level < kLevelCount; ++level) {
        for (int players : {2, 4}) {
            for (int key = 1; key <= MgrDbFile::NUM_MAX_FILE; ++key)
                MgrDbFile::setStatistiche(e.files(), e.log(), MgrDbFile::typeFor(players, level),
                                          key, 0);
            MatchStatsFile::reset(e.files(), e.log(), MgrDbFile::typeFor(players, level));
        }
    }
    build();
}

void StatsScreen::close() {
    if (closed_)
        return;
    closed_ = true;
    node().destroy();
}

}  // namespace trevolo

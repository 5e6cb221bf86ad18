#include "menus/StatsScreen.h"

#include <algorithm>
#include <string>

#include "menus/TextButton.h"
#include "messages/MgrDbFile.h"
#include "messages/SummaryCounts.h"
#include "messages/SummaryLayout.h"
#include "names/LevelNames.h"
#include "names/PrefKeys.h"
#include "resources/Resources.h"

namespace trevolo {

namespace {

constexpr const char* kName = "StatsScreen";
constexpr int kBackOrder = 1000;
constexpr int kPanelOrder = 1005;
constexpr int kDigitOrder = 1006;
constexpr int kHeaderOrder = 1020;
constexpr int kQuestionOrder = 1040;
constexpr float kVeilSize = 0.16f;
constexpr float kPanelScale = 0.86f;
constexpr float kPanelX = 4.45f;
constexpr float kPanelY = -0.9f;
constexpr float kBarY = 4.55f;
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
    build();
}

void StatsScreen::build() {
    for (const auto& child : node().children())
        child->destroy();
    question_ = nullptr;
    veil(node(), "StatsBack", {0, 0, 0}, {60, 30}, 0, kBackOrder);
    const ImageSheet panels = Resources::loadSheet("Png/pnlInfo");
    // The counts of the level chosen in the menu: each level keeps its own.
    const int level = levels::fromPreference(engine().prefs().getInt(prefkeys::kComputerLevel));
    for (int side = 0; side < 2; ++side) {
        Node& panel = node().createChild(side == 0 ? "Stats2" : "Stats4");
        panel.setSprite(panels.at(std::size_t(kPanelOf[side])), kPanelOrder);
        panel.setScale({kPanelScale, kPanelScale});
        panel.setLocalPosition({side == 0 ? -kPanelX : kPanelX, kPanelY, 0});
        addCounts(panel, engine().files(), MgrDbFile::typeFor(side == 0 ? 2 : 4, level));
    }
    const bool levelled = level != levels::kNormale;
    words(node(),
          levelled ? std::string("Statistiche: ") + levels::kCaption[std::size_t(level)]
                   : std::string("Statistiche"),
          {levelled ? -5.2f : -6.2f, kBarY, 0}, 0.5f, kHeaderOrder);
    makeTextButton(node(), "StatsReset", "Azzera", {3.9f, kBarY, 0}, {3.0f, kButtonHeight},
                   kHeaderOrder, [this] { askReset(); });
    makeTextButton(node(), "StatsClose", "Chiudi", {7.2f, kBarY, 0}, {3.0f, kButtonHeight},
                   kHeaderOrder, [this] { close(); });
}

void StatsScreen::askReset() {
    if (question_)
        return;
    Node& q = node().createChild("StatsQuestion");
    veil(q, "StatsQuestionBack", {0, 0, 0}, {60, 30}, 1, kQuestionOrder);
    veil(q, "StatsQuestionBox", {0, 0.2f, 0}, {10.5f, 4.2f}, 0, kQuestionOrder + 1);
    words(q, "Azzerare tutte le statistiche?", {0, 1.2f, 0}, 0.42f, kQuestionOrder + 3);
    makeTextButton(q, "StatsYes", "Sì, azzera", {-2.4f, -0.6f, 0}, {3.6f, kButtonHeight},
                   kQuestionOrder + 2, [this] { resetNow(); });
    makeTextButton(q, "StatsNo", "No", {2.4f, -0.6f, 0}, {3.6f, kButtonHeight}, kQuestionOrder + 2,
                   [this] { cancelReset(); });
    question_ = &q;
}

void StatsScreen::cancelReset() {
    if (question_)
        question_->destroy();
    question_ = nullptr;
}

void StatsScreen::resetNow() {
    Engine& e = engine();
    for (int level = 0; level < levels::kCount; ++level) {
        for (int players : {2, 4}) {
            for (int key = 1; key <= MgrDbFile::NUM_MAX_FILE; ++key)
                MgrDbFile::setStatistiche(e.files(), e.log(), MgrDbFile::typeFor(players, level),
                                          key, 0);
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

// `trevolo` in a real window under an X server: screenshots of the menu, a deal, a turn,
// melds, the banner and the summary, probed where the layout puts things, and scripted
// turns played with mouse clicks that must end exactly as they do headless. Skips when
// there is no X display (run it through under-xvfb.sh).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Screen.h"
#include "resources/NarrowLayout.h"
#include "resources/TableView.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

bool isFelt(Rgb c) {
    return c.g > c.r + 20 && c.g > c.b + 10;
}
// Card faces and the summary panel's cream.
bool isPaper(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 180;
}
// A card back (red or blue) or the stock's dark back: anything but felt and paper.
bool isBack(Rgb c) {
    return !isFelt(c) && !isPaper(c);
}
bool isGold(Rgb c) {
    return c.r > 180 && c.g > 130 && c.b < 140 && c.r > c.b + 60;
}
// The house advertisement card's deep blue.
bool isAdBlue(Rgb c) {
    return c.b > 60 && c.b > c.r + 25 && c.b > c.g + 15;
}

// The window's pixels with the camera that shows the whole table.
class Picture {
  public:
    explicit Picture(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    bool inView(Vec2 world) const {
        const Vec2 p = toPixel(world);
        return p.x >= 0 && p.y >= 0 && p.x < width() && p.y < height();
    }
    Rgb at(Vec2 world) const {
        const Vec2 p = toPixel(world);
        return pixel(int(p.x), int(p.y));
    }
    Rgb pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 c = reinterpret_cast<const Uint32*>(row)[x];
        return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
    }
    // Distinct colours on a coarse grid: a blank or one-colour picture has one or two.
    int colours() const {
        std::vector<bool> seen(1 << 12, false);
        int count = 0;
        for (int y = 0; y < height(); y += 7) {
            for (int x = 0; x < width(); x += 7) {
                const Rgb c = pixel(x, y);
                const int key = (c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4);
                if (!seen[key]) {
                    seen[key] = true;
                    ++count;
                }
            }
        }
        return count;
    }
    // Pixels in a box of scene units that pass the test.
    template <typename Test>
    int countIn(Vec2 from, Vec2 to, Test test) const {
        const Vec2 a = toPixel(from), b = toPixel(to);
        int count = 0;
        for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
            for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x)
                count += test(pixel(x, y));
        }
        return count;
    }
    // Pixels brighter than the felt.
    int brightIn(Vec2 from, Vec2 to) const {
        return countIn(from, to, [](Rgb c) { return c.r + c.g + c.b > 600; });
    }

    // As the game scene's camera frames this shape (the menu's matches it at 16:9).
    Camera camera() const {
        Camera camera;
        camera.aspect = float(width()) / float(height());
        camera.frame(kTableHalfExtents, kNarrowHalfExtents);
        return camera;
    }

  private:
    Vec2 toPixel(Vec2 world) const {
        const Camera camera = this->camera();
        const float ppu = float(height()) / (2 * camera.viewSize);
        return {width() / 2.0f + world.x * ppu, height() / 2.0f - world.y * ppu};
    }

    SDL_Surface* surface_ = nullptr;
};

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs trevolo with the arguments and any "NAME=value " settings before them; stdout lines,
// and the exit status in `status`.
std::vector<std::string> runTrevolo(const std::vector<std::string>& args, int& status,
                                    const std::string& environment = {}) {
    std::string command = environment + shellQuote(TREVOLO_EXE);
    for (const auto& a : args)
        command += " " + shellQuote(a);
    command += " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
        status = -1;
        return lines;
    }
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += char(c);
        }
    }
    const int raw = pclose(out);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return lines;
}

fs::path scriptFile(const std::string& name) {
    return fs::path(TREVOLO_DESKTOP_SCRIPTS_DIR) / (name + ".script");
}

class WindowScreenshots : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no X display";
        data_ =
            fs::path(TREVOLO_TEST_OUTPUT_DIR) /
            ("data-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(data_);
    }

    fs::path picturePath(const std::string& name) const {
        return fs::path(TREVOLO_TEST_OUTPUT_DIR) / (name + ".png");
    }

    // The script in the window; its dumps, parsed. The last frame lands in `picture`.
    std::vector<nlohmann::json> scriptInWindow(const std::string& name, const std::string& size,
                                               int players, const std::string& picture) {
        return script(name, size, players,
                      {"--window", "--speed", "0", "--screenshot", picturePath(picture)});
    }
    std::vector<nlohmann::json> script(const std::string& name, const std::string& size,
                                       int players, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"script",    scriptFile(name),        "--size", size,
                                         "--players", std::to_string(players), "--seed", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        int status = 0;
        std::vector<nlohmann::json> dumps;
        for (const auto& line : runTrevolo(args, status, environment_))
            dumps.push_back(nlohmann::json::parse(line));
        EXPECT_EQ(status, 0) << name;
        return dumps;
    }
    void play(const std::vector<std::string>& options, const std::string& picture,
              bool ads = false) {
        std::vector<std::string> args = options;
        if (!ads)
            args.push_back("--no-ads");
        args.insert(args.end(),
                    {"--data-dir", data_.string(), "--screenshot", picturePath(picture).string()});
        int status = 0;
        runTrevolo(args, status, environment_);
        EXPECT_EQ(status, 0);
    }

    fs::path data_;
    std::string environment_;
};

void expectPicture(const Picture& picture, int width, int height) {
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), width);
    ASSERT_EQ(picture.height(), height);
    EXPECT_GT(picture.colours(), 40) << "blank or flat";
}

// The player aids, from scripts kept with their other tests.
std::string aidsScript(const std::string& name) {
    return "../../aids/scripts/" + name;
}
bool isBackdrop(Rgb c) {
    return c.r < 40 && c.g < 70 && c.b < 50;
}
// Some pixel of the row from x0 to x1 at height y passes the test.
template <class Test>
bool rowHas(const Picture& p, float x0, float x1, float y, Test test) {
    for (float x = x0; x <= x1; x += 0.02f) {
        if (test(p.at({x, y})))
            return true;
    }
    return false;
}
bool isWhiteInk(Rgb c) {
    return c.r > 230 && c.g > 230 && c.b > 230;
}

TEST_F(WindowScreenshots, RulesScreenCoversTheGameWithTextAndCardPictures) {
    scriptInWindow(aidsScript("window-rules"), "1920x1080", 2, "aids-rules-en");
    const Picture p(picturePath("aids-rules-en"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(isBackdrop(p.at({6.0f, -0.5f}))) << "no felt, no cards of the game";
    EXPECT_TRUE(rowHas(p, -8.4f, -7.0f, -0.5f, isPaper)) << "the pictures of a run";
    EXPECT_TRUE(rowHas(p, -8.6f, -5.0f, 4.6f, isGold)) << "the gold title";
    EXPECT_TRUE(rowHas(p, 6.0f, 8.5f, 4.6f, isWhiteInk)) << "the close button's words";
}

TEST_F(WindowScreenshots, WhoWonLineStandsOverTheSummaryWithTheHandsFaceUp) {
    scriptInWindow(aidsScript("window-who-won"), "1920x1080", 2, "aids-who-won");
    const Picture p(picturePath("aids-who-won"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(isBackdrop(p.at({-3.0f, 2.4f}))) << "the ribbon";
    EXPECT_TRUE(rowHas(p, -2.0f, 2.0f, 2.4f, isGold)) << "Hai vinto! in gold";
    EXPECT_TRUE(isPaper(p.at({-3.5f, 1.5f}))) << "the panel below the ribbon";
    // The north hand's last card, clear of the panel: a face now, not a back.
    EXPECT_TRUE(rowHas(p, 5.0f, 6.2f, 4.6f, isPaper));
}

TEST_F(WindowScreenshots, PointsOfTheSelectionShowBesideTheHand) {
    scriptInWindow(aidsScript("window-points"), "1920x1080", 2, "aids-points");
    const Picture p(picturePath("aids-points"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(rowHas(p, -6.3f, -2.4f, -2.35f, isWhiteInk)) << "apertura: 60 punti";
    EXPECT_TRUE(rowHas(p, -7.9f, -2.0f, -1.2f, isGold)) << "the hint's words";
}

TEST_F(WindowScreenshots, StatisticsScreenShowsBothTableSizes) {
    scriptInWindow(aidsScript("window-stats"), "1920x1080", 2, "aids-stats");
    const Picture p(picturePath("aids-stats"));
    expectPicture(p, 1920, 1080);
    for (float x : {-4.45f, 4.45f})
        EXPECT_TRUE(isPaper(p.at({x, 0.4f}))) << x;
    EXPECT_TRUE(isBackdrop(p.at({0.0f, 0.0f})));
}

TEST_F(WindowScreenshots, MenuShowsBothCountsWithTwoChosenAndThePlayButton) {
    play({"--size", "1920x1080", "--after", "0.5"}, "menu");
    const Picture p(picturePath("menu"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(isGold(p.at({-2.3f, 0.3f})));
    EXPECT_FALSE(isGold(p.at({2.3f, 0.3f})));
    EXPECT_TRUE(isFelt(p.at({-7.0f, -4.5f})));
    const Rgb play = p.at({-1.0f, -3.3f});
    EXPECT_GT(play.g, p.at({-7.0f, -4.5f}).g + 40) << "the play button's bright green";
}

// Pale text pixels in the band under the title, where the notice stands.
int paleUnderTheTitle(const Picture& p) {
    int pale = 0;
    for (float x = -4.0f; x <= 4.0f; x += 0.02f) {
        for (float y : {1.1f, 1.15f, 1.2f}) {
            const Rgb c = p.at({x, y});
            pale += c.r > 200 && c.g > 190;
        }
    }
    return pale;
}

TEST_F(WindowScreenshots, AnUnwritableDataFolderIsSaidInTheMenu) {
    play({"--size", "1280x720", "--after", "0.5"}, "menu-saved");
    EXPECT_EQ(paleUnderTheTitle(Picture(picturePath("menu-saved"))), 0);
    // Neither the preferences nor the statistics can be made under a plain file.
    fs::remove_all(data_);
    std::ofstream(data_) << "not a folder";
    play({"--size", "1280x720", "--after", "0.5"}, "menu-not-saved");
    const Picture p(picturePath("menu-not-saved"));
    expectPicture(p, 1280, 720);
    EXPECT_GT(paleUnderTheTitle(p), 20);
    fs::remove(data_);
}

TEST_F(WindowScreenshots, FourPlayerDealHandsOutFromTheStockAtTheCentre) {
    play({"--size", "1920x1080", "--players", "4", "--after", "3"}, "deal4-playing");
    const Picture p(picturePath("deal4-playing"));
    expectPicture(p, 1920, 1080);
    // A card just leaving may lie over the stock: some card, not felt, is there.
    EXPECT_FALSE(isFelt(p.at({0.4f, 0.6f}))) << "the stock";
    // How far the cards have flown depends on how many frames the machine drew.
    EXPECT_GT(p.countIn({-8.0f, -4.0f}, {-1.5f, -1.0f}, [](Rgb c) { return !isFelt(c); }), 0)
        << "a card on its way to the human";
    EXPECT_TRUE(isFelt(p.at({-4.0f, 2.0f})));
    EXPECT_TRUE(isFelt(p.at({7.7f, -2.1f}))) << "no stock at its play place yet";
}

TEST_F(WindowScreenshots, HalfDealtScriptShowsEverySeatStarted) {
    scriptInWindow("dealing", "1920x1080", 4, "dealing");
    const Picture p(picturePath("dealing"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(isBack(p.at({0.4f, 0.6f}))) << "the stock";
    EXPECT_TRUE(isPaper(p.at({-8.5f, -4.6f}))) << "south";
    EXPECT_TRUE(isBack(p.at({-9.2f, 4.3f}))) << "west";
    EXPECT_TRUE(isBack(p.at({-6.5f, 4.9f}))) << "north";
    EXPECT_TRUE(isBack(p.at({9.2f, 4.3f}))) << "east";
}

TEST_F(WindowScreenshots, SelectedCardsStandAboveTheHand) {
    scriptInWindow("selection", "1920x1080", 2, "selection");
    const Picture p(picturePath("selection"));
    expectPicture(p, 1920, 1080);
    // A hand card's top edge is at -3.26; a selected one stands 0.5 higher.
    EXPECT_FALSE(isFelt(p.at({-8.5f, -2.9f}))) << "card 0, selected";
    EXPECT_TRUE(isFelt(p.at({0.6f, -2.9f}))) << "card 7, not selected";
    EXPECT_FALSE(isFelt(p.at({0.6f, -4.3f})));
    EXPECT_TRUE(isPaper(p.at({5.5f, -2.1f}))) << "the discard pile";
    EXPECT_TRUE(isBack(p.at({8.2f, -2.1f}))) << "the stock";
    EXPECT_GT(p.brightIn({7.2f, -0.9f}, {8.2f, -0.3f}), 20) << "the stock's count";
}

TEST_F(WindowScreenshots, LaidSetsStandInTheirColumns) {
    scriptInWindow("melds", "1920x1080", 2, "melds");
    const Picture p(picturePath("melds"));
    expectPicture(p, 1920, 1080);
    for (float x : {-7.76f, -6.16f})
        EXPECT_TRUE(isPaper(p.at({x, 3.31f}))) << "column at " << x;
    EXPECT_TRUE(isFelt(p.at({2.0f, 3.31f})));
}

TEST_F(WindowScreenshots, RefusedMeldShowsTheBannerAboveTheHand) {
    const auto dumps = scriptInWindow("banner", "1920x1080", 2, "banner");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["banner"], "Giocata Non Valida!!");
    const Picture p(picturePath("banner"));
    expectPicture(p, 1920, 1080);
    EXPECT_GT(p.brightIn({-3.0f, -2.05f}, {3.0f, -1.45f}), 500);
    EXPECT_EQ(p.brightIn({-3.0f, 1.6f}, {3.0f, 2.2f}), 0) << "felt above it";
}

TEST_F(WindowScreenshots, SummaryPanelCoversTheTableCentre) {
    scriptInWindow("summary", "1920x1080", 2, "summary");
    const Picture p(picturePath("summary"));
    expectPicture(p, 1920, 1080);
    // The panel's cream paper either side of its suit row, the felt beside it.
    for (float x : {-3.5f, 3.5f})
        EXPECT_TRUE(isPaper(p.at({x, 1.8f}))) << x;
    EXPECT_TRUE(isFelt(p.at({-6.0f, -1.5f})));
    EXPECT_TRUE(isFelt(p.at({6.0f, 1.0f})));
}

TEST_F(WindowScreenshots, NarrowerAndWiderWindowsShowTheWholeTable) {
    struct Case {
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"1440x1080", 1440, 1080}, Case{"2400x1080", 2400, 1080}}) {
        SCOPED_TRACE(c.size);
        const std::string name = std::string("dealt-") + c.size;
        scriptInWindow("dealt", c.size, 4, name);
        const Picture p(picturePath(name));
        expectPicture(p, c.width, c.height);
        // A narrower window lays the hands along its own edges.
        if (const auto narrow = narrowLayout(p.camera())) {
            EXPECT_TRUE(isPaper(p.at({narrow->south.x, narrow->south.y - 0.3f}))) << "south";
            EXPECT_TRUE(isBack(p.at({narrow->west.x + 0.5f, narrow->west.y}))) << "west";
            EXPECT_TRUE(isBack(p.at({narrow->east.x - 0.5f, narrow->east.y}))) << "east";
            EXPECT_TRUE(isBack(p.at({narrow->stock.x + 0.5f, narrow->stock.y}))) << "the stock";
            continue;
        }
        for (Vec2 corner : {Vec2{-9.59f, -5.39f}, Vec2{9.59f, 5.39f}})
            EXPECT_TRUE(p.inView(corner));
        EXPECT_TRUE(isPaper(p.at({-8.5f, -4.6f}))) << "south";
        EXPECT_TRUE(isBack(p.at({-9.2f, 4.3f}))) << "west";
        EXPECT_TRUE(isBack(p.at({9.2f, 4.3f}))) << "east";
        EXPECT_TRUE(isBack(p.at({8.2f, -2.1f}))) << "the stock";
    }
}

// The house card: tip text on blue over the table centre, the table still drawn round it.
constexpr Vec2 kSaltaButton{2.6f, -1.15f};
// The card's left part: a card dealt across it covers a small share at most.
int adBlueOnTheCardsLeft(const Picture& p) {
    return p.countIn({-3.8f, -1.7f}, {-2.5f, 2.3f}, isAdBlue);
}
constexpr int kCardsLeftPixels = int(1.3f * 4.0f * 100 * 100);  // at 100 pixels a unit

TEST_F(WindowScreenshots, HouseAdShowsItsTipOverTheGameAtTheStart) {
    play({"--size", "1920x1080", "--players", "2", "--after", "2"}, "ad", true);
    const Picture p(picturePath("ad"));
    expectPicture(p, 1920, 1080);
    EXPECT_GT(adBlueOnTheCardsLeft(p), kCardsLeftPixels * 9 / 10);
    EXPECT_GT(p.brightIn({-2.0f, -0.3f}, {2.0f, 0.7f}), 1000) << "the tip's first line";
    EXPECT_GT(p.brightIn({1.8f, -1.45f}, {3.2f, -0.85f}), 300) << "Salta";
    EXPECT_TRUE(isFelt(p.at({-7.0f, 2.0f})));
}

TEST_F(WindowScreenshots, ClickingSaltaTakesTheAdAway) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool clicks the window";
    // The card is up from the first second to the fifth; the click lands after one, the
    // picture is taken at 3.5.
    const float ppu = 1080.0f / (2 * initialViewSize(1920.0f / 1080.0f));
    const int x = int(1920 / 2 + kSaltaButton.x * ppu), y = int(1080 / 2 - kSaltaButton.y * ppu);
    const std::string command =
        shellQuote(TREVOLO_EXE) + " --size 1920x1080 --players 2 --after 3.5 --data-dir " +
        shellQuote(data_.string()) + " --screenshot " +
        shellQuote(picturePath("ad-skipped").string()) + " 2>/dev/null & game=$!; " +
        "window=$(xdotool search --sync --onlyvisible --name '^Trevolo$' | head -n 1); " +
        "sleep 1; xdotool mousemove --window \"$window\" " + std::to_string(x) + " " +
        std::to_string(y) + " click 1; wait $game";
    const int raw = std::system(("sh -c " + shellQuote(command)).c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const Picture p(picturePath("ad-skipped"));
    expectPicture(p, 1920, 1080);
    EXPECT_LT(adBlueOnTheCardsLeft(p), kCardsLeftPixels / 2);
}

// What a machine without OpenGL falls back to: rotated hands and labels drawn all the same.
TEST_F(WindowScreenshots, SoftwareRendererDrawsTheDealtTable) {
    environment_ = "SDL_RENDER_DRIVER=software ";
    scriptInWindow("dealt", "1920x1080", 4, "dealt-software");
    const Picture p(picturePath("dealt-software"));
    expectPicture(p, 1920, 1080);
    EXPECT_TRUE(isFelt(p.at({-4.0f, 2.0f})));
    EXPECT_TRUE(isPaper(p.at({-8.5f, -4.6f}))) << "south";
    EXPECT_TRUE(isBack(p.at({-9.2f, 4.3f}))) << "west";
    EXPECT_TRUE(isBack(p.at({-6.5f, 4.9f}))) << "north";
    EXPECT_TRUE(isBack(p.at({9.2f, 4.3f}))) << "east";
    EXPECT_TRUE(isBack(p.at({8.2f, -2.1f}))) << "the stock";
    EXPECT_GT(p.brightIn({7.2f, -0.9f}, {8.2f, -0.3f}), 20) << "the stock's count";
}

TEST_F(WindowScreenshots, At1280PixelsTheStockAndDiscardMoveIn) {
    scriptInWindow("selection", "1280x720", 2, "selection-1280x720");
    const Picture p(picturePath("selection-1280x720"));
    expectPicture(p, 1280, 720);
    EXPECT_TRUE(isPaper(p.at({5.0f, -2.1f}))) << "the discard pile at 5.5";
    EXPECT_TRUE(isBack(p.at({7.6f, -2.1f}))) << "the stock at 7.1";
    EXPECT_TRUE(isFelt(p.at({8.2f, -2.1f})));
    EXPECT_GT(p.brightIn({6.6f, -0.9f}, {7.6f, -0.3f}), 10) << "the count above the stock";
}

// A raised card at the right end of the hand lies over the discard pile: a click on the
// strip of it that reaches over the pile lowers the card again, and discards nothing.
TEST_F(WindowScreenshots, AClickOnARaisedCardOverThePileReachesTheCard) {
    struct Case {
        const char* script;
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"raised-1920", "1920x1080", 1920, 1080},
                          Case{"raised-1280", "1280x720", 1280, 720}}) {
        SCOPED_TRACE(c.size);
        const auto dumps = scriptInWindow(c.script, c.size, 2, c.script);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["seats"][0]["selected"].size(), 1u);
        EXPECT_EQ(dumps[1]["seats"][0]["selected"].size(), 0u);
        EXPECT_EQ(dumps[1]["seats"][0]["hand"].size(), 14u) << "the click went to the pile";
        EXPECT_EQ(dumps[1]["discard"].size(), 1u);
        const Picture p(picturePath(c.script));
        expectPicture(p, c.width, c.height);
    }
}

// Twelve cards in a column end above a raised card of the hand: felt between them.
TEST_F(WindowScreenshots, ALongColumnEndsAboveTheHand) {
    const auto dumps = scriptInWindow("long-column", "1920x1080", 2, "long-column");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["table"][0].size(), 12u);
    const Picture p(picturePath("long-column"));
    expectPicture(p, 1920, 1080);
    // At x -7.4 the column (from -8.52) and the raised second card (from -7.76) meet.
    int feltRows = 0;
    for (float y = -2.69f; y > -2.79f; y -= 0.01f)
        feltRows += isFelt(p.at({-7.4f, y}));
    EXPECT_GT(feltRows, 0) << "the column reaches over the raised card";
    EXPECT_TRUE(isPaper(p.at({-7.76f, -2.0f}))) << "the column's last card";
}

bool isDark(Rgb c) {
    return c.r + c.g + c.b < 150;
}

// At 1280 x 720 with four players the buttons stand left of the east hand, whose cards
// show whole beside them.
TEST_F(WindowScreenshots, At1280PixelsTheButtonsLeaveTheEastHandUncovered) {
    scriptInWindow("dealt", "1280x720", 4, "dealt-1280x720");
    const Picture p(picturePath("dealt-1280x720"));
    expectPicture(p, 1280, 720);
    EXPECT_EQ(p.countIn({8.0f, -0.3f}, {8.4f, 4.1f}, isDark), 0) << "a button over the east hand";
    EXPECT_GT(p.countIn({6.9f, 3.2f}, {7.7f, 3.9f}, isDark), 100) << "the home button";
}

// The statistics panel lies inside the screen with a margin at 16:9, 4:3 and 20:9, and
// its last row's figure stands inside it.
TEST_F(WindowScreenshots, TheSummaryPanelLiesInsideTheScreen) {
    struct Case {
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"640x360", 640, 360}, Case{"1440x1080", 1440, 1080},
                          Case{"2400x1080", 2400, 1080}, Case{"1280x720", 1280, 720}}) {
        SCOPED_TRACE(c.size);
        const std::string name = std::string("summary-") + c.size;
        scriptInWindow("summary", c.size, 2, name);
        const Picture p(picturePath(name));
        expectPicture(p, c.width, c.height);
        // Drawn at 0.9 of its 9 x 11 units: its foot at -4.95, the screen's at -5.4.
        EXPECT_TRUE(isPaper(p.at({0.5f, -4.85f}))) << "the panel's foot";
        EXPECT_FALSE(isPaper(p.at({0.5f, -5.15f}))) << "the panel runs to the edge";
        EXPECT_FALSE(isPaper(p.at({4.3f, 0.0f}))) << "beside the panel";
        // The last row's figure (0) at (-0.9, -4.23): ink on the white of its box.
        const int ink = p.countIn({-1.05f, -4.45f}, {-0.75f, -4.0f},
                                  [](Rgb x) { return x.r < 90 && x.g < 90 && x.b < 140; });
        EXPECT_GT(ink, 5) << "the last row's figure";
    }
}

// A refusal just before the win: the record panel that opens clears the banner.
TEST_F(WindowScreenshots, APanelClearsTheBannerOfARefusal) {
    const auto dumps = scriptInWindow("banner-before-win", "1920x1080", 2, "banner-before-win");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["banner"], "");
    EXPECT_TRUE(dumps[0]["dealOver"]);
    const Picture p(picturePath("banner-before-win"));
    expectPicture(p, 1920, 1080);
    // The banner's white letters would lie on the panel's cream at y -0.9.
    EXPECT_EQ(p.countIn({-3.0f, -1.1f}, {3.0f, -0.7f},
                        [](Rgb x) { return x.r > 250 && x.g > 250 && x.b > 250; }),
              0);
}

// A joker laid by the west computer stands upright: the top of its figure (the jester's
// cap, blue and red) shows at the top of the card, not its foot.
TEST_F(WindowScreenshots, AJokerLaidByTheWestStandsUpright) {
    const auto dumps = scriptInWindow("west-lays-a-joker", "1920x1080", 4, "west-joker");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["table"][0][0], 53) << "the joker heads column 0";
    const Picture p(picturePath("west-joker"));
    expectPicture(p, 1920, 1080);
    const int blue =
        p.countIn({-8.2f, 3.6f}, {-7.3f, 4.2f}, [](Rgb x) { return x.b > 120 && x.b > x.r + 40; });
    EXPECT_GT(blue, 50) << "the cap of an upright joker";
}

// A joker's suit marker shows over its card in a set.
TEST_F(WindowScreenshots, AJokersSuitMarkerShowsInItsSet) {
    const auto dumps = scriptInWindow("joker-marker", "1920x1080", 2, "joker-marker");
    ASSERT_EQ(dumps.size(), 1u);
    const Picture p(picturePath("joker-marker"));
    expectPicture(p, 1920, 1080);
    const int red = p.countIn({-6.5f, 1.95f}, {-5.8f, 2.55f},
                              [](Rgb x) { return x.r > 170 && x.g < 80 && x.b < 90; });
    EXPECT_GT(red, 100) << "the heart the joker stands for";
}

// Four players: each computer hand's label with its count, and "Tocca a te" in gold on
// the human's turn.
TEST_F(WindowScreenshots, FourPlayersShowSeatLabelsAndWhoseTurnItIs) {
    const auto dumps = scriptInWindow("dealt", "1920x1080", 4, "dealt-labels");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["current"], 0);
    const Picture p(picturePath("dealt-labels"));
    expectPicture(p, 1920, 1080);
    EXPECT_GT(p.countIn({-1.0f, -2.55f}, {1.0f, -2.15f}, isGold), 200) << "Tocca a te";
    EXPECT_GT(p.brightIn({-8.4f, -2.45f}, {-7.2f, -2.25f}), 50) << "the west's label";
    for (float x : {-7.91f, 8.01f})
        EXPECT_GT(p.brightIn({x - 0.4f, 4.85f}, {x + 0.4f, 5.1f}), 50) << "the label at " << x;
}

TEST_F(WindowScreenshots, TurnsPlayedWithMouseClicksEndAsTheyDoHeadless) {
    for (const char* name : {"human-turn", "melds"}) {
        SCOPED_TRACE(name);
        const auto headless = script(name, "1920x1080", 2);
        const auto windowed = scriptInWindow(name, "1920x1080", 2, std::string(name) + "-end");
        EXPECT_EQ(windowed, headless);
    }
    const auto turn = script("human-turn", "1920x1080", 2, {"--window", "--speed", "0"});
    ASSERT_EQ(turn.size(), 2u);
    EXPECT_EQ(turn[0]["seats"][0]["hand"].size(), 14u);
    EXPECT_EQ(turn[1]["seats"][0]["hand"].size(), 13u);
    EXPECT_EQ(turn[1]["discard"].back(), turn[0]["seats"][0]["hand"][13]);
    EXPECT_EQ(turn[1]["current"], 2) << "the turn passed to the computer";
}

}  // namespace
}  // namespace trevolo

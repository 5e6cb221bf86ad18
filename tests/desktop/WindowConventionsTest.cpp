// What a desktop program is expected to do, tried on the real `trevolo` in a window under
// an X server with xdotool's keys and clicks: quiet start without a sound card, the window
// icon, F11, Esc, Ctrl+Q, S and M, the menu's "Esci", and the game installed with
// `cmake --install` into a prefix of its own. Skips without an X display or xdotool.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Screen.h"
#include "resources/GameCatalog.h"
#include "resources/TableView.h"

namespace trevolo {
namespace {

namespace fs = std::filesystem;

std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

struct Rgb {
    int r, g, b;
};

// A screenshot, read in scene units with the camera that shows the whole table.
class Shot {
  public:
    explicit Shot(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(Vec2 world) const {
        const float ppu = float(height()) / (2 * initialViewSize(float(width()) / float(height())));
        const int x = int(width() / 2.0f + world.x * ppu), y = int(height() / 2.0f - world.y * ppu);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 c = reinterpret_cast<const Uint32*>(row)[x];
        return {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

bool isFelt(Rgb c) {
    return c.g > c.r + 20 && c.g > c.b + 10;
}
// The felt as it is, and darkened by the veil under the leave question.
bool isLitFelt(Rgb c) {
    return isFelt(c) && c.g > 90;
}
bool isShadedFelt(Rgb c) {
    return isFelt(c) && c.g < 80;
}
// The leave question's deep blue card.
bool isCardBlue(Rgb c) {
    return c.b > 50 && c.b > c.r + 25 && c.b > c.g + 10;
}
bool isGold(Rgb c) {
    return c.r > 180 && c.g > 130 && c.b < 140 && c.r > c.b + 60;
}
// The "Esci" button's dark red.
bool isQuitRed(Rgb c) {
    return c.r > c.g + 30 && c.r > c.b + 30;
}

constexpr int kDisplayWidth = 2560;  // the X server's screen (under-xvfb.sh)
constexpr int kDisplayHeight = 1440;
// Windows of 960 x 540: 50 pixels a scene unit.
const std::vector<std::string> kWindow = {"--size", "960x540"};
Vec2 windowPixel(Vec2 world) {
    return {480 + world.x * 50, 270 - world.y * 50};
}

struct GameRun {
    int status = -1;  // 124 or 137: still running when the guard's minute ran out
    std::string err;  // what it printed on stderr
};

class WindowConventions : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no X display";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool presses the keys";
        name_ = testing::UnitTest::GetInstance()->current_test_info()->name();
        data_ = out("data-" + name_);
        fs::remove_all(data_);
    }

    fs::path out(const std::string& name) const { return fs::path(TREVOLO_TEST_OUTPUT_DIR) / name; }
    fs::path shot(const std::string& name) const { return out(name + ".png"); }

    // Runs the game with its arguments (and --no-ads --data-dir); once its window shows,
    // waits a second and runs the shell commands `then`, where $w is the window.
    GameRun play(const std::string& exe, std::vector<std::string> args, const std::string& then,
                 const std::string& environment = {}) {
        args.insert(args.end(), {"--no-ads", "--data-dir", data_.string()});
        const fs::path err = out("stderr-" + name_ + ".txt");
        std::string game = environment + " timeout -k 5 60 " + shellQuoted(exe);
        for (const auto& a : args)
            game += " " + shellQuoted(a);
        std::string script = game + " 2>" + shellQuoted(err.string()) + " & game=$!; ";
        if (!then.empty()) {
            script +=
                "w=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trevolo$' | head "
                "-n 1); sleep 1; " +
                then + "; ";
        }
        script += "wait $game";
        const int raw = std::system(("sh -c " + shellQuoted(script)).c_str());
        GameRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.err = readText(err);
        return run;
    }
    GameRun play(std::vector<std::string> args, const std::string& then,
                 const std::string& environment = {}) {
        return play(TREVOLO_EXE, std::move(args), then, environment);
    }

    nlohmann::json prefs() const {
        const std::string text = readText(data_ / "prefs.json");
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    std::string name_;
    fs::path data_;
};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Keys go to the window with the focus.
std::string keys(const std::string& names) {
    return "xdotool windowfocus --sync $w; xdotool key --delay 150 " + names;
}
std::string click(Vec2 world) {
    const Vec2 p = windowPixel(world);
    return "xdotool mousemove --window $w " + std::to_string(int(p.x)) + " " +
           std::to_string(int(p.y)) + " click 1";
}

// ALSA with no configuration at all fails on any machine, sound card or not.
TEST_F(WindowConventions, WithoutASoundDeviceOneLineUnderVerboseAndNoneOtherwise) {
    const fs::path noConfig = out("alsa-empty.conf");
    std::ofstream(noConfig).close();
    // Under the leak checker, nor its list of the suppressions it used.
    const std::string noSound =
        "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + shellQuoted(noConfig.string()) +
        " LSAN_OPTIONS=\"${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0\"";
    const auto menu = with(kWindow, {"--after", "0.5"});

    const GameRun quiet = play(menu, "", noSound);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");

    const GameRun verbose = play(with(menu, {"--verbose"}), "", noSound);
    EXPECT_EQ(verbose.status, 0);
    int soundLines = 0;
    for (const std::string& line : lines(verbose.err)) {
        EXPECT_NE(line.rfind("ALSA lib", 0), 0u) << line;
        soundLines += line.find("sound") != std::string::npos;
    }
    EXPECT_EQ(soundLines, 1) << verbose.err;
}

TEST_F(WindowConventions, TheWindowCarriesTheIcon) {
    if (std::system("command -v xprop >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xprop reads the window's properties";
    const fs::path property = out("icon-property.txt");
    fs::remove(property);
    play(with(kWindow, {"--after", "3"}), "xprop -id $w _NET_WM_ICON >" + shellQuoted(property));
    const std::string size = std::to_string(kWindowIconSize);
    EXPECT_NE(readText(property).find("Icon (" + size + " x " + size + ")"), std::string::npos)
        << readText(property).substr(0, 200);
}

// A window manager on the test's own X server, for as long as it lives: full screen is
// the window manager's to grant (without one the X window keeps its size).
class WindowManager {
  public:
    // Openbox runs its start-up command once it manages windows; a window mapped before
    // that may never be shown.
    explicit WindowManager(const fs::path& readyFile) {
        fs::remove(readyFile);
        const std::string command = "openbox --sm-disable --startup " +
                                    shellQuoted("touch " + shellQuoted(readyFile.string())) +
                                    " >/dev/null 2>&1 & echo $!";
        if (FILE* out = popen(command.c_str(), "r")) {
            if (std::fscanf(out, "%d", &pid_) != 1)
                pid_ = 0;
            pclose(out);
        }
        for (int i = 0; pid_ > 0 && i < 100 && !fs::exists(readyFile); ++i)
            ::usleep(100 * 1000);
        ready_ = fs::exists(readyFile);
    }
    ~WindowManager() {
        if (pid_ > 0)
            ::kill(pid_, SIGTERM);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool ready() const { return ready_; }

  private:
    int pid_ = 0;
    bool ready_ = false;
};

TEST_F(WindowConventions, F11TogglesFullScreenAndTheChoiceIsRemembered) {
    if (std::system("command -v openbox >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "openbox grants full screen";
    const WindowManager manager(out("openbox-ready"));
    ASSERT_TRUE(manager.ready());
    // Without --size the window opens at 1600 x 900 on this display.
    struct Step {
        const char* what;
        bool sized;  // --size 960x540
        bool pressF11;
        int width, height;
        int stored;  // -1: no choice stored yet
    };
    const Step steps[] = {
        {"a first start, untouched", true, false, 960, 540, -1},
        {"F11", true, true, kDisplayWidth, kDisplayHeight, 1},
        {"the next start", false, false, kDisplayWidth, kDisplayHeight, 1},
        {"a size on the command line wins", true, false, 960, 540, 1},
        {"F11 again", false, true, 1600, 900, 0},
        {"and the start after", false, false, 1600, 900, 0},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const fs::path picture = shot("fullscreen-" + std::to_string(i++));
        const std::vector<std::string> args = {"--after", "3", "--screenshot", picture};
        // The leak checker's own tracer now and then crashes as a full-screen game ends
        // under load; the other window tests check the game for leaks.
        const GameRun run = play(s.sized ? with(kWindow, args) : args,
                                 s.pressF11 ? keys("F11") : "true", "ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(run.status, 0) << run.err;
        const Shot p(picture);
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width(), s.width);
        EXPECT_EQ(p.height(), s.height);
        EXPECT_TRUE(isGold(p.at({-2.3f, 0.3f}))) << "the menu, fitted to the new size";
        const nlohmann::json stored = prefs();
        if (s.stored < 0)
            EXPECT_FALSE(stored.contains("fullscreen")) << stored.dump();
        else
            EXPECT_EQ(stored.value("fullscreen", -1), s.stored) << stored.dump();
    }
}

// The question's card stands at (0, 0.3), its answers 0.55 below and 1.4 either side.
constexpr Vec2 kYes{-1.4f, -0.25f};
constexpr Vec2 kNo{1.4f, -0.25f};

TEST_F(WindowConventions, EscAsksBeforeLeavingADeal) {
    struct Case {
        const char* name;
        std::string then;
        bool asking;
        bool inMenu;
    };
    const Case cases[] = {
        {"esc", keys("Escape"), true, false},
        {"esc-esc", keys("Escape Escape"), false, false},
        {"esc-no", keys("Escape") + "; sleep 0.3; " + click(kNo), false, false},
        {"esc-yes", keys("Escape") + "; sleep 0.3; " + click(kYes), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path picture = shot(std::string("leave-") + c.name);
        const GameRun run = play(
            with(kWindow, {"--players", "2", "--after", "4", "--screenshot", picture}), c.then);
        EXPECT_EQ(run.status, 0) << run.err;
        const Shot p(picture);
        ASSERT_TRUE(p.loaded());
        for (Vec2 side : {Vec2{-2.9f, 0.3f}, Vec2{2.9f, 0.3f}})
            EXPECT_EQ(isCardBlue(p.at(side)), c.asking) << "the card's sides";
        if (c.inMenu) {
            EXPECT_TRUE(isGold(p.at({-2.3f, 0.3f}))) << "the menu's two-player button";
        } else {
            const Rgb table = p.at({-6.0f, 1.0f});
            EXPECT_TRUE(c.asking ? isShadedFelt(table) : isLitFelt(table))
                << "the table, shaded while asked: " << table.g;
            EXPECT_FALSE(isGold(p.at({-2.3f, 0.3f})));
        }
    }
}

TEST_F(WindowConventions, SSortsAndMMutesAsTheirButtonsDo) {
    const GameRun run = play(with(kWindow, {"--players", "2", "--after", "3"}), keys("s m"));
    EXPECT_EQ(run.status, 0) << run.err;
    const nlohmann::json stored = prefs();
    EXPECT_EQ(stored.value("tipoOrder", -1), 1) << "by rank";
    EXPECT_EQ(stored.value("soundOn", -1), 0);
    EXPECT_FALSE(stored.contains("fullscreen"));
}

// The top right corner of the menu; the button is 2.2 x 0.9 units.
constexpr Vec2 kEsci{7.9f, 4.6f};

TEST_F(WindowConventions, CtrlQAndTheMenusEsciEndTheGame) {
    const fs::path picture = shot("menu-with-esci");
    play(with(kWindow, {"--after", "1", "--screenshot", picture}), "");
    const Shot p(picture);
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(isQuitRed(p.at({kEsci.x - 0.95f, kEsci.y})));
    EXPECT_TRUE(isQuitRed(p.at({kEsci.x + 0.95f, kEsci.y})));
    EXPECT_TRUE(isFelt(p.at({kEsci.x, kEsci.y - 0.8f})));

    // No --after: only the key or the button ends them before the guard's minute.
    const GameRun byKey = play(with(kWindow, {"--players", "2"}), keys("ctrl+q"));
    EXPECT_EQ(byKey.status, 0) << byKey.err;
    const GameRun byButton = play(kWindow, click(kEsci));
    EXPECT_EQ(byButton.status, 0) << byButton.err;
}

TEST_F(WindowConventions, InstalledGameRunsFromItsPrefix) {
    const fs::path prefix = out("installed");
    fs::remove_all(prefix);
    const std::string install = shellQuoted(CMAKE_COMMAND) + " --install " +
                                shellQuoted(TREVOLO_BUILD_DIR) + " --prefix " +
                                shellQuoted(prefix.string()) + " >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);

    const fs::path exe = prefix / "bin" / "trevolo";
    EXPECT_TRUE(fs::exists(exe));
    EXPECT_TRUE(fs::exists(prefix / "share/trevolo" / soundFile(clips::kCard)));
    for (int size : kIconSizes) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor" / dir / "apps/trevolo.png")) << dir;
    }
    const std::string launcher = readText(prefix / "share/applications/trevolo.desktop");
    EXPECT_NE(launcher.find("[Desktop Entry]"), std::string::npos);
    EXPECT_NE(launcher.find("\nExec=" + exe.string() + "\n"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("\nIcon=trevolo\n"), std::string::npos) << launcher;

    // A menu background of one plain colour shows that the art comes from the prefix.
    const fs::path menuBg =
        prefix / "share/trevolo" / imageFile(*gameCatalog().findSheet("Png/menuBg"), 0);
    SDL_Surface* magenta =
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(magenta, nullptr, 0xFFFF00FF);
    ASSERT_EQ(IMG_SavePNG(magenta, menuBg.c_str()), 0);
    SDL_FreeSurface(magenta);

    const fs::path picture = shot("installed-menu");
    const fs::path property = out("installed-icon-property.txt");
    fs::remove(property);
    const GameRun run =
        play(exe.string(), with(kWindow, {"--after", "3", "--screenshot", picture}),
             "xprop -id $w _NET_WM_ICON >" + shellQuoted(property), "env -u TREVOLO_ASSETS");
    EXPECT_EQ(run.status, 0) << run.err;
    const Shot p(picture);
    ASSERT_TRUE(p.loaded());
    const Rgb corner = p.at({-9.0f, -5.0f});
    EXPECT_TRUE(corner.r > 200 && corner.g < 60 && corner.b > 200) << "the prefix's background";
    EXPECT_TRUE(isGold(p.at({-2.3f, 0.3f}))) << "and its buttons";
    EXPECT_NE(readText(property).find("Icon ("), std::string::npos) << "the prefix's icon";
}

}  // namespace
}  // namespace trevolo

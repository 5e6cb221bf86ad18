#include "app/ScriptCommand.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "names/PrefKeys.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"
#include "scenes/StateDump.h"

namespace trevolo {

namespace {

using nlohmann::json;

struct ScriptLine {
    long long number = 0;
    std::vector<std::string> words;
};

[[noreturn]] void fail(long long line, const std::string& what) {
    throw UsageError("line " + std::to_string(line) + ": " + what);
}

// An index of a hand card or a table column.
int toInt(const ScriptLine& line, const std::string& word, std::uint64_t lo = 0,
          std::uint64_t hi = 1000000) {
    std::string problem;
    const auto value = parseWhole(word, lo, hi, problem);
    if (!value)
        fail(line.number, "not a whole number in " + std::to_string(lo) + ".." +
                              std::to_string(hi) + ": " + quote(word) + " (" + problem + ")");
    return int(*value);
}

// Seconds of virtual time (at most a day), or a pixel coordinate.
double toAmount(const ScriptLine& line, const std::string& word, const char* what, double max) {
    std::string problem;
    const auto value = parseAmount(word, max, problem);
    if (!value)
        fail(line.number,
             std::string("not a number of ") + what + ": " + quote(word) + " (" + problem + ")");
    return *value;
}

constexpr double kMaxPixel = 100000;

// Pixels of a drag or wheel turn: an amount as above, a minus sign for the other way.
double toScroll(const ScriptLine& line, const std::string& word) {
    const bool back = !word.empty() && word[0] == '-';
    const double amount = toAmount(line, back ? word.substr(1) : word, "pixels", kMaxPixel);
    return back ? -amount : amount;
}
// Times real time with --window; 0 runs as fast as it can.
constexpr double kMaxSpeed = 1000;

// Each name's objects, the first one found in the scene taking the tap.
const std::map<std::string, std::vector<std::string>>& buttonObjects() {
    static const std::map<std::string, std::vector<std::string>> names = {
        {"play", {"BtnPlay"}},
        {"2pl", {"Btn2Pl"}},
        {"4pl", {"Btn4Pl"}},
        {"home", {"BtnHome"}},
        {"sort", {"BtnOrdina"}},
        {"sound", {"BtnSound"}},
        // What a player has beyond the rules, and the buttons of their screens.
        {"rules", {"BtnRegole"}},
        {"hint", {"BtnSuggerimento"}},
        {"stats", {"BtnStatistiche"}},
        {"fast", {"BtnVeloce"}},
        {"level", {"BtnLivello"}},
        // The rules screen's own switch while it is open, the menu's otherwise.
        {"language", {"RulesLang", "BtnLingua"}},
        {"arrival", {"BtnArrivo"}},
        {"mode", {"BtnPartita"}},
        {"close", {"RulesClose"}},
        {"stats-reset", {"StatsReset"}},
        {"stats-yes", {"StatsYes"}},
        {"stats-no", {"StatsNo"}},
        {"stats-close", {"StatsClose"}},
        {"resume", {"BtnRiprendi"}},
        {"undo", {"BtnAnnulla"}},
        {"look", {"BtnGuarda"}}};
    return names;
}

// Checks the shape of a line so that a bad script fails before anything runs.
void checkLine(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto expectCount = [&](std::size_t lo, std::size_t hi) {
        if (w.size() < lo || w.size() > hi)
            fail(line.number, "wrong number of arguments for " + quote(cmd));
    };
    if (cmd == "deck") {
        if (w.size() != 1 + UtilGame::NUM_CARDS)
            fail(line.number, "deck needs exactly 108 card codes");
        std::vector<bool> seen(UtilGame::NUM_CARDS + 1, false);
        for (std::size_t i = 1; i < w.size(); ++i) {
            std::string problem;
            const auto code = parseWhole(w[i], 1, UtilGame::NUM_CARDS, problem);
            if (!code)
                fail(line.number, "card code out of 1..108: " + quote(w[i]) + " (" + problem + ")");
            if (seen[*code])
                fail(line.number, "card code repeated: " + w[i]);
            seen[*code] = true;
        }
    } else if (cmd == "wait") {
        expectCount(2, 2);
        toAmount(line, w[1], "seconds", kMaxWaitSeconds);
    } else if (cmd == "dump" || cmd == "quit") {
        expectCount(1, 1);
    } else if (cmd == "scroll") {
        expectCount(2, 2);
        toScroll(line, w[1]);
    } else if (cmd == "tap") {
        if (w.size() < 2)
            fail(line.number, "tap needs a target");
        const std::string& what = w[1];
        if (what == "stock" || what == "discard" || what == "table") {
            expectCount(2, 2);
        } else if (what == "hand") {
            expectCount(3, 3);
            toInt(line, w[2]);
        } else if (what == "column") {
            expectCount(3, 4);
            for (std::size_t i = 2; i < w.size(); ++i)
                toInt(line, w[i]);
        } else if (what == "button") {
            expectCount(3, 3);
            if (!buttonObjects().count(w[2]))
                fail(line.number, "unknown button: " + quote(w[2]));
        } else if (what == "at") {
            expectCount(4, 4);
            toAmount(line, w[2], "pixels", kMaxPixel);
            toAmount(line, w[3], "pixels", kMaxPixel);
        } else {
            fail(line.number, "unknown tap target: " + quote(what));
        }
    } else {
        fail(line.number, "unknown command: " + quote(cmd));
    }
}

// Longer than any line a script needs (a deck line is under 500 characters).
constexpr std::size_t kMaxLineLength = 4096;

// Reads the script one line at a time, so a script of any size takes little memory.
class ScriptReader {
  public:
    explicit ScriptReader(std::istream& in) : in_(in) {}

    // The next line with words, or false at the end of the script.
    bool next(ScriptLine& line) {
        while (readText()) {
            if (const auto hash = text_.find('#'); hash != std::string::npos)
                text_.erase(hash);
            std::istringstream words(text_);
            line = ScriptLine{number_, {}};
            for (std::string word; words >> word;)
                line.words.push_back(word);
            if (!line.words.empty())
                return true;
        }
        return false;
    }

  private:
    bool readText() {
        text_.clear();
        std::streambuf* buffer = in_.rdbuf();
        int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return false;
        ++number_;
        for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc()) {
            if (text_.size() == kMaxLineLength)
                fail(number_, "longer than " + std::to_string(kMaxLineLength) + " characters");
            if (c == '\0')
                fail(number_, "a NUL byte at column " + std::to_string(text_.size() + 1) +
                                  "; a script is plain text");
            text_ += char(c);
        }
        if (number_ == 1)
            refuseByteOrderMark();
        return true;
    }

    void refuseByteOrderMark() const {
        if (text_.rfind("\xEF\xBB\xBF", 0) == 0)
            fail(1, "a UTF-8 byte-order mark (EF BB BF) at the start; save the script without it");
        if (text_.rfind("\xFF\xFE", 0) == 0 || text_.rfind("\xFE\xFF", 0) == 0)
            fail(1, "a UTF-16 byte-order mark at the start; save the script as plain text");
    }

    std::istream& in_;
    std::string text_;
    long long number_ = 0;
};

Node* findNode(Node& from, const std::string& name) {
    if (from.name() == name && !from.destroyed())
        return &from;
    for (const auto& child : from.children()) {
        if (Node* found = findNode(*child, name))
            return found;
    }
    return nullptr;
}

Node* firstTappable(Node& from) {
    if (from.tappable())
        return &from;
    for (const auto& child : from.children()) {
        if (Node* found = firstTappable(*child))
            return found;
    }
    return nullptr;
}

Vec2 rotatedBy(Vec2 v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A point of the object that a tap there would reach: the visible part nearest its centre,
// or the centre itself when something covers it all.
Vec2 tapPoint(const Engine& engine, Node& target) {
    const Vec3 p = target.worldPosition();
    const Sprite* s = target.sprite();
    if (!s)
        return {p.x, p.y};
    const Vec2 scale = target.worldScale();
    const float w = s->image.width() / kPixelsPerUnit * std::abs(scale.x);
    const float h = s->image.height() / kPixelsPerUnit * std::abs(scale.y);
    const Vec2 origin = s->pivot == Pivot::LowerLeft ? Vec2{w / 2, h / 2} : Vec2{0, 0};
    constexpr int kSteps = 9;
    std::vector<Vec2> offsets;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            offsets.push_back(
                {(float(i) + 0.5f) / kSteps - 0.5f, (float(j) + 0.5f) / kSteps - 0.5f});
        }
    }
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](Vec2 a, Vec2 b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
    const Vec2 centre = [&] {
        const Vec2 c = rotatedBy(origin, target.worldRotation());
        return Vec2{p.x + c.x, p.y + c.y};
    }();
    for (Vec2 f : offsets) {
        const Vec2 local =
            rotatedBy({origin.x + f.x * w, origin.y + f.y * h}, target.worldRotation());
        const Vec2 world{p.x + local.x, p.y + local.y};
        if (engine.hitTest(world) == &target)
            return world;
    }
    return centre;
}

// Frames on virtual time with idle runs skipped; taps go straight to the engine.
class HeadlessFrames : public FrameRunner {
  public:
    explicit HeadlessFrames(HeadlessApp& app) : app_(app) {}
    void runFrames(std::uint64_t count) override { app_.runFrames(count); }
    void tapAt(Vec2 pixel) override { app_.tapAt(pixel); }

  private:
    HeadlessApp& app_;
};

class ScriptSession {
  public:
    explicit ScriptSession(const ScriptOptions& options)
        : app_(HeadlessOptions{options.seed, options.screen, options.dataDir, nullptr}),
          players_(options.players),
          menu_(options.menu) {
        registerScenes(app_.engine());
        MgrDbFile::removeStaleTemporaries(app_.files());
        if (options.window)
            frames_ = options.window(app_.engine(), options.windowOptions);
        else
            frames_ = std::make_unique<HeadlessFrames>(app_);
    }

    void finish() { frames_->finish(); }

    json run(const ScriptLine& line) {
        const auto& w = line.words;
        if (w[0] == "deck") {
            std::vector<int> codes;
            for (std::size_t i = 1; i < w.size(); ++i)
                codes.push_back(std::stoi(w[i]));
            MgrGame::stackNextShuffle(std::move(codes));
            return nullptr;
        }
        openGame();
        if (w[0] == "wait") {
            frames_->runFrames(static_cast<std::uint64_t>(
                std::llround(std::stod(w[1]) * HeadlessApp::kFramesPerSecond)));
        } else if (w[0] == "tap") {
            tap(line);
        } else if (w[0] == "scroll") {
            engine().queueScroll(static_cast<float>(toScroll(line, w[1])));
            frames_->runFrames(1);
        } else if (w[0] == "dump") {
            return dump();
        }
        return nullptr;
    }

  private:
    void openGame() {
        if (opened_)
            return;
        opened_ = true;
        app_.prefs().setInt(prefkeys::kNumPlayer, players_);
        app_.engine().loadScene(menu_ ? kMenuScene : kGameScene);
    }

    Engine& engine() { return app_.engine(); }

    MgrGame* mgrGame() {
        Node* object = engine().find("MgrGame");
        return object ? object->get<MgrGame>() : nullptr;
    }

    MgrGame& requireGame(const ScriptLine& line) {
        MgrGame* mgr = mgrGame();
        if (!mgr)
            fail(line.number, "not in the game scene");
        return *mgr;
    }

    Node& targetOf(const ScriptLine& line) {
        const auto& w = line.words;
        const std::string& what = w[1];
        if (what == "button") {
            Node* found = nullptr;
            for (const std::string& name : buttonObjects().at(w[2])) {
                if ((found = findNode(*engine().sceneRoot(), name)))
                    break;
            }
            if (!found)
                fail(line.number, "no " + w[2] + " button in this scene");
            return *found;
        }
        MgrGame& mgr = requireGame(line);
        if (what == "stock") {
            Node* image = firstTappable(mgr.deckGame->node());
            if (!image)
                fail(line.number, "the stock cannot be tapped");
            return *image;
        }
        if (what == "discard") {
            Card* top = mgr.lookDiscardCard();
            if (!top)
                fail(line.number, "the discard pile is empty");
            return top->node();
        }
        if (what == "table")
            return mgr.myTable->node();
        if (what == "hand") {
            const auto& hand = mgr.players[0]->getDeckPl()->getAllCards();
            const int i = std::stoi(w[2]);
            if (i < 0 || i >= static_cast<int>(hand.size()))
                fail(line.number, "the hand has no card " + w[2]);
            return hand[i]->node();
        }
        // column
        const int k = std::stoi(w[2]);
        const int i = w.size() > 3 ? std::stoi(w[3]) : 0;
        auto& columns = mgr.myTable->getAllCol();
        if (!columns.count(k))
            fail(line.number, "no table column " + w[2]);
        const auto& column = columns.at(k);
        if (i < 0 || i >= static_cast<int>(column.size()))
            fail(line.number, "table column " + w[2] + " has no card " + std::to_string(i));
        return column[i]->node();
    }

    void tap(const ScriptLine& line) {
        const auto& w = line.words;
        Vec2 pixel;
        if (w[1] == "at") {
            pixel = {static_cast<float>(std::stod(w[2])), static_cast<float>(std::stod(w[3]))};
        } else {
            Node& target = targetOf(line);
            pixel = engine().worldToScreen(tapPoint(engine(), target));
        }
        frames_->tapAt(pixel);
        frames_->runFrames(1);
    }

    json dump() {
        return dumpState(engine(), HeadlessApp::timeOfFrame(engine().frame()), app_.prefs(),
                         app_.audio().take(), app_.log().take());
    }

    HeadlessApp app_;
    std::unique_ptr<FrameRunner> frames_;
    int players_;
    bool menu_ = false;
    bool opened_ = false;
};

}  // namespace

std::vector<json> runScript(std::istream& script, const ScriptOptions& options,
                            const std::function<void(const json&)>& onDump) {
    // Every line is checked before anything runs, then read again to run it.
    const auto start = script.tellg();
    {
        ScriptReader reader(script);
        for (ScriptLine line; reader.next(line);)
            checkLine(line);
    }
    script.clear();
    script.seekg(start);
    if (start < 0 || !script)
        throw UsageError("the script cannot be read twice; give it as a file");
    ScriptSession session(options);
    std::vector<json> dumps;
    ScriptReader reader(script);
    for (ScriptLine line; reader.next(line);) {
        // As closing the window would: whatever follows is never played.
        if (line.words[0] == "quit")
            break;
        json result = session.run(line);
        if (result.is_null())
            continue;
        if (onDump)
            onDump(result);
        dumps.push_back(std::move(result));
    }
    session.finish();
    return dumps;
}

void addScriptCommand(CLI::App& app, int& status, ScriptWindowFactory openWindow) {
    struct Args {
        std::string file;
        std::uint64_t seed = 1;
        int players = 2;
        std::string size = "1920x1080";
        std::string dataDir;
        bool window = false;
        double speed = 1;
        std::string screenshot;
        bool menu = false;
    };
    auto args = std::make_shared<Args>();
    CLI::App* cmd =
        app.add_subcommand("script", "Play a scripted session, headless unless --window");
    cmd->add_option("file", args->file, "Script of taps, waits and dumps")->required();
    cmd->add_option("--seed", args->seed, "Seed of the random source")->check(wholeIn(0, kMaxSeed));
    cmd->add_option("--players", args->players, "2 or 4 players")
        ->check(wholeIn(2, 4))
        ->check(CLI::IsMember({2, 4}));
    cmd->add_option("--size", args->size, "Screen size, WxH");
    cmd->add_option("--data-dir", args->dataDir, "Folder for preferences and statistics");
    cmd->add_flag("--menu", args->menu, "Open in the menu instead of the game scene");
    cmd->add_flag("--window", args->window, "Play it in a window, taps as mouse clicks");
    CLI::Option* speed = cmd->add_option("--speed", args->speed,
                                         "With --window: times real time, 0 as fast as it can")
                             ->check(amountUpTo(kMaxSpeed));
    cmd->add_option("--screenshot", args->screenshot, "With --window: save it as PNG at the end");
    cmd->callback([args, speed, &status, openWindow = std::move(openWindow)] {
        std::error_code error;
        if (std::filesystem::is_directory(args->file, error))
            throw UsageError(quote(args->file) + " is a folder, not a script");
        std::ifstream in(args->file, std::ios::binary);
        if (!in)
            throw UsageError("cannot read " + quote(args->file));
        ScriptOptions options;
        options.seed = args->seed;
        options.players = args->players;
        options.screen = sizeOption(args->size);
        options.dataDir = args->dataDir;
        options.menu = args->menu;
        if (args->window) {
            if (!openWindow)
                throw UsageError("this build has no window; run the script without --window");
            options.window = openWindow;
            options.windowOptions = {options.screen, args->speed, args->screenshot};
        } else if (!args->screenshot.empty()) {
            throw UsageError("--screenshot needs --window");
        } else if (speed->count() > 0) {
            throw UsageError("--speed needs --window");
        }
        runScript(in, options, [](const json& dump) { std::cout << dump.dump() << std::endl; });
        status = 0;
    });
}

}  // namespace trevolo

#include "AssetGenerator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "ButtonArt.h"
#include "CardArt.h"
#include "IconArt.h"
#include "PanelArt.h"
#include "PngFile.h"
#include "SoundSynth.h"
#include "TableArt.h"
#include "WavFile.h"

namespace trevolo::art {

namespace {
using Painter = std::function<void(cairo_t*, const SheetInfo&, int)>;

const std::map<std::string, Painter>& painters() {
    auto whole = [](void (*paint)(cairo_t*, double, double)) {
        return [paint](cairo_t* cr, const SheetInfo& s, int) { paint(cr, s.width, s.height); };
    };
    auto marker = [](int suit) {
        return [suit](cairo_t* cr, const SheetInfo&, int) { paintSuitMarker(cr, suit); };
    };
    auto band = [](Edge edge) {
        return [edge](cairo_t* cr, const SheetInfo& s, int) {
            paintBand(cr, s.width, s.height, edge);
        };
    };
    auto players = [](int count, Language language) {
        return [count, language](cairo_t* cr, const SheetInfo& s, int i) {
            paintPlayerButton(cr, s.width, s.height, count, i == 0, language);
        };
    };
    // A sheet with words, painted in the language its path names.
    auto worded = [](void (*paint)(cairo_t*, double, double, Language), Language language) {
        return [paint, language](cairo_t* cr, const SheetInfo& s, int) {
            paint(cr, s.width, s.height, language);
        };
    };
    constexpr Language it = Language::Italian;
    constexpr Language en = Language::English;
    auto panels = [](Language language) {
        return [language](cairo_t* cr, const SheetInfo&, int i) {
            paintSummaryPanel(cr, i, language);
        };
    };
    auto answers = [](Language language) {
        return [language](cairo_t* cr, const SheetInfo& s, int i) {
            paintAnswerButton(cr, s.width, s.height, i, language);
        };
    };
    static const std::map<std::string, Painter> map = {
        {"Png/cards", [](cairo_t* cr, const SheetInfo&, int i) { paintCardFace(cr, i); }},
        {"Png/jolly", [](cairo_t* cr, const SheetInfo&, int i) { paintJoker(cr, i); }},
        {"Png/retro", [](cairo_t* cr, const SheetInfo&, int i) { paintBack(cr, i); }},
        {"Png/fiori", marker(0)},
        {"Png/picche", marker(1)},
        {"Png/cuori", marker(2)},
        {"Png/quadri", marker(3)},
        {"Png/sudT", band(Edge::South)},
        {"Png/nordT", band(Edge::North)},
        {"Png/East", band(Edge::East)},
        {"Png/Ovest", band(Edge::West)},
        {"Png/cifre", [](cairo_t* cr, const SheetInfo&, int i) { paintDigit(cr, i); }},
        {"Png/pnlInfo", panels(it)},
        {"Png/pnlInfoEn", panels(en)},
        {"Png/2pl", players(2, it)},
        {"Png/2plEn", players(2, en)},
        {"Png/4pl", players(4, it)},
        {"Png/4plEn", players(4, en)},
        {"Png/ordinamento", [](cairo_t* cr, const SheetInfo&, int i) { paintSortButton(cr, i); }},
        {"Png/suono", [](cairo_t* cr, const SheetInfo&, int i) { paintSoundButton(cr, i); }},
        {"Png/table", whole(paintTable)},
        {"Png/stock", [](cairo_t* cr, const SheetInfo&, int) { paintStock(cr); }},
        {"Png/play", worded(paintPlayButton, it)},
        {"Png/playEn", worded(paintPlayButton, en)},
        {"Png/home", [](cairo_t* cr, const SheetInfo&, int) { paintHomeButton(cr); }},
        {"Png/menuBg", whole(paintMenuBackground)},
        {"Png/logo", whole(paintLogo)},
        {"Png/adCard", worded(paintAdCard, it)},
        {"Png/adCardEn", worded(paintAdCard, en)},
        {"Png/skip", worded(paintSkipButton, it)},
        {"Png/skipEn", worded(paintSkipButton, en)},
        {"Png/esci", worded(paintQuitButton, it)},
        {"Png/esciEn", worded(paintQuitButton, en)},
        {"Png/leave", worded(paintLeaveCard, it)},
        {"Png/leaveEn", worded(paintLeaveCard, en)},
        {"Png/yesNo", answers(it)},
        {"Png/yesNoEn", answers(en)},
        {"Png/shade", whole(paintShade)},
        {"Png/tasto", [](cairo_t* cr, const SheetInfo& s,
                         int i) { paintTextButton(cr, s.width, s.height, i == 1); }},
        {"Png/tondo", [](cairo_t* cr, const SheetInfo&, int) { paintRoundBlank(cr); }},
        {"Png/velo",
         [](cairo_t* cr, const SheetInfo& s, int i) { paintVeil(cr, s.width, s.height, i); }},
        {"Png/evidenzia", whole(paintCardHighlight)},
    };
    return map;
}
}  // namespace

bool paintSheetImage(cairo_t* cr, const SheetInfo& sheet, int index) {
    const auto it = painters().find(sheet.path);
    if (it == painters().end())
        return false;
    it->second(cr, sheet, index);
    return true;
}

namespace {
// Empty on success.
std::string renderImage(const std::string& outDir, const SheetInfo& sheet, int index) {
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, sheet.width * sheet.renderScale, sheet.height * sheet.renderScale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, sheet.renderScale, sheet.renderScale);
    const bool painted = paintSheetImage(cr, sheet, index);
    cairo_destroy(cr);
    const std::string file = (std::filesystem::path(outDir) / imageFile(sheet, index)).string();
    std::string error;
    if (!painted)
        error = "no art for " + sheet.path;
    else if (!writePng(surface, file))
        error = "cannot write " + file;
    cairo_surface_destroy(surface);
    return error;
}
}  // namespace

std::vector<std::string> generateImages(const std::string& outDir) {
    namespace fs = std::filesystem;
    std::vector<std::pair<const SheetInfo*, int>> jobs;
    for (const SheetInfo& sheet : gameCatalog().sheets) {
        std::error_code ec;
        fs::create_directories(fs::path(outDir) / sheet.path, ec);
        for (int i = 0; i < sheet.count; ++i)
            jobs.emplace_back(&sheet, i);
    }
    // Each image has its own surface, so the images render side by side.
    std::vector<std::string> errors;
    std::mutex errorsLock;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            std::string error = renderImage(outDir, *jobs[j].first, jobs[j].second);
            if (!error.empty()) {
                std::lock_guard<std::mutex> lock(errorsLock);
                errors.push_back(std::move(error));
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return errors;
}

std::vector<std::string> generateSounds(const std::string& outDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::error_code ec;
    fs::create_directories(fs::path(outDir) / "Sounds", ec);
    for (const std::string& clip : gameCatalog().clips) {
        const std::vector<float> samples = audio::synthesise(clip);
        const std::string file = (fs::path(outDir) / soundFile(clip)).string();
        if (samples.empty())
            errors.push_back("no sound for " + clip);
        else if (!audio::writeWav(file, samples, audio::kSampleRate))
            errors.push_back("cannot write " + file);
    }
    return errors;
}

std::vector<std::string> generateIcons(const std::string& outDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::error_code ec;
    fs::create_directories(fs::path(outDir) / "Icons", ec);
    for (int size : kIconSizes) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        paintIcon(cr, size);
        cairo_destroy(cr);
        const std::string file = (fs::path(outDir) / iconFile(size)).string();
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
            errors.push_back("cannot write " + file);
        cairo_surface_destroy(surface);
    }
    return errors;
}

std::vector<std::string> generateAssets(const std::string& outDir) {
    std::vector<std::string> errors = generateImages(outDir);
    for (std::string& e : generateSounds(outDir))
        errors.push_back(std::move(e));
    for (std::string& e : generateIcons(outDir))
        errors.push_back(std::move(e));
    return errors;
}

}  // namespace trevolo::art

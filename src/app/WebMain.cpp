// The browser entry: the game on a page's canvas, opening in the menu.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/HouseAdService.h"
#include "app/Scenes.h"
#include "platform/FileStore.h"
#include "platform/Node.h"
#include "platform/ResourceCatalog.h"
#include "platform/web/WebApp.h"

namespace {

using trevolo::WebApp;

// clang-format off
EM_JS(int, trevolo_url_int, (const char* name, int fallback), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    const number = value === null ? NaN : parseInt(value, 10);
    return isNaN(number) ? fallback : number;
});
// clang-format on

WebApp* app = nullptr;
std::string lastReply;

const char* reply(const nlohmann::json& json) {
    lastReply = json.dump();
    return lastReply.c_str();
}

nlohmann::json statistics(trevolo::FileStore& files) {
    nlohmann::json stats = nlohmann::json::object();
    const std::string folder = trevolo::FileStore::parentFolder(files.persistentDataPath());
    for (const char* players : {"2", "4"}) {
        nlohmann::json values = nlohmann::json::array();
        for (const auto& line : files.readLines(trevolo::FileStore::join(folder, std::string("stati") + players)))
            values.push_back(std::atoi(line.c_str()));
        stats[players] = values;
    }
    return stats;
}

void collectTappable(const trevolo::Node& node, WebApp& web, nlohmann::json& out) {
    if (node.destroyed())
        return;
    if (node.tappable()) {
        const trevolo::Vec3 p = node.worldPosition();
        const trevolo::Vec2 page = web.worldToPage({p.x, p.y});
        out.push_back({{"name", node.name()},
                       {"x", page.x},
                       {"y", page.y},
                       {"drawOrder", node.sprite()->drawOrder}});
    }
    for (const auto& child : node.children())
        collectTappable(*child, web, out);
}

}  // namespace

extern "C" {

// Every image sheet in id order, so the page can fetch the art before the first frame.
EMSCRIPTEN_KEEPALIVE const char* trevolo_catalog() {
    nlohmann::json sheets = nlohmann::json::array();
    for (const auto& sheet : trevolo::imageSheets()) {
        nlohmann::json files = nlohmann::json::array();
        for (int i = 0; i < sheet.count; ++i)
            files.push_back(trevolo::imageFile(sheet, i));
        sheets.push_back({{"path", sheet.path}, {"files", files}});
    }
    nlohmann::json sounds = nlohmann::json::object();
    for (const auto& clip : trevolo::soundClips())
        sounds[clip] = trevolo::soundFile(clip);
    return reply({{"sheets", sheets}, {"sounds", sounds}});
}

// The state for test automation.
// TODO: call the same dump as `trevolo script` once it is a shared function.
EMSCRIPTEN_KEEPALIVE const char* trevolo_dump() {
    if (!app)
        return reply(nullptr);
    trevolo::Engine& engine = app->engine();
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : app->prefs().ints())
        prefs[key] = value;
    for (const auto& [key, value] : app->prefs().strings())
        prefs[key] = value;
    return reply({{"scene", engine.sceneName()},
                  {"time", engine.time()},
                  {"frame", engine.frame()},
                  {"prefs", prefs},
                  {"stats", statistics(app->files())},
                  {"sounds", app->audio().take()},
                  {"log", app->log().take()}});
}

// Every object that takes taps, with its centre in page pixels, for test automation.
EMSCRIPTEN_KEEPALIVE const char* trevolo_objects() {
    nlohmann::json out = nlohmann::json::array();
    if (app && app->engine().sceneRoot())
        collectTappable(*app->engine().sceneRoot(), *app, out);
    return reply(out);
}

}  // extern "C"

int main() {
    static trevolo::HouseAdService houseAds;
    trevolo::WebOptions options;
    options.speed = trevolo_url_int("speed", 0);
    options.seed = trevolo_url_int("seed", -1);
    if (trevolo_url_int("noads", 0) == 0)
        options.ads = &houseAds;
    static WebApp web(options);
    app = &web;
    houseAds.attach(web.engine());
    trevolo::registerScenes(web.engine());
    web.engine().loadScene(trevolo::kMenuScene);
    web.run();
    return 0;
}

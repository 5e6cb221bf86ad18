// The browser entry: the game on a page's canvas, opening in the menu.
#include <emscripten.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/HouseAdService.h"
#include "app/Scenes.h"
#include "app/StateDump.h"
#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "messages/MgrMessage.h"
#include "platform/Image.h"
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

void collectTappable(const trevolo::Node& node, WebApp& web, nlohmann::json& out) {
    if (node.destroyed())
        return;
    if (node.tappable()) {
        const trevolo::Vec3 p = node.worldPosition();
        const trevolo::Vec2 page = web.worldToPage({p.x, p.y});
        // The tap area's size in page pixels, unrotated.
        const trevolo::Vec2 scale = node.worldScale();
        const trevolo::Image& image = node.sprite()->image;
        const trevolo::Vec2 corner = web.worldToPage(
            {p.x + image.width() / trevolo::kPixelsPerUnit * std::abs(scale.x),
             p.y + image.height() / trevolo::kPixelsPerUnit * std::abs(scale.y)});
        nlohmann::json object = {{"name", node.name()},
                                 {"x", page.x},
                                 {"y", page.y},
                                 {"w", std::abs(corner.x - page.x)},
                                 {"h", std::abs(corner.y - page.y)},
                                 {"drawOrder", node.sprite()->drawOrder}};
        if (const auto* card = node.get<trevolo::Card>()) {
            object["code"] = trevolo::UtilGame::getCodeCard(card->getMyValore(), card->getMySeme(),
                                                            card->getMyDorso());
        }
        out.push_back(object);
    }
    for (const auto& child : node.children())
        collectTappable(*child, web, out);
}

// Every drawn image's bounds in page pixels (CSS), with its draw order, for test automation.
void collectBounds(const trevolo::Node& node, WebApp& web, nlohmann::json& out) {
    if (node.destroyed())
        return;
    if (const trevolo::Sprite* sprite = node.sprite();
        sprite && sprite->image.valid() && node.parent()) {
        const trevolo::Vec3 p = node.worldPosition();
        const trevolo::Vec2 s = node.worldScale();
        const float rotation = node.worldRotation();
        const bool turned = std::fmod(std::fabs(rotation) + 45.0f, 180.0f) > 90.0f;
        float w = std::fabs(sprite->image.width() / trevolo::kPixelsPerUnit * s.x);
        float h = std::fabs(sprite->image.height() / trevolo::kPixelsPerUnit * s.y);
        if (turned)
            std::swap(w, h);
        float left = p.x - w / 2, bottom = p.y - h / 2;
        if (sprite->pivot == trevolo::Pivot::LowerLeft) {
            left = p.x;
            bottom = p.y;
        }
        const trevolo::Vec2 a = web.worldToPage({left, bottom + h});
        const trevolo::Vec2 b = web.worldToPage({left + w, bottom});
        out.push_back({{"name", node.name()},
                       {"left", a.x},
                       {"top", a.y},
                       {"right", b.x},
                       {"bottom", b.y},
                       {"drawOrder", sprite->drawOrder},
                       {"tappable", node.tappable()}});
    }
    for (const auto& child : node.children())
        collectBounds(*child, web, out);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* trevolo_bounds() {
    nlohmann::json out = nlohmann::json::array();
    if (app && app->engine().sceneRoot())
        collectBounds(*app->engine().sceneRoot(), *app, out);
    return reply(out);
}

// Test automation only: shows the end-of-deal summary at once, as a deal without a winner.
EMSCRIPTEN_KEEPALIVE void trevolo_show_summary() {
    if (!app)
        return;
    trevolo::Node* node = app->engine().find("MgrMessage");
    trevolo::Node* game = app->engine().find("MgrGame");
    auto* messages = node ? node->get<trevolo::MgrMessage>() : nullptr;
    auto* mgr = game ? game->get<trevolo::MgrGame>() : nullptr;
    if (messages && mgr)
        messages->finePartita(-1, 0, -1, mgr->numeroPl);
}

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

// The state for test automation, exactly as `trevolo script` dumps it.
EMSCRIPTEN_KEEPALIVE const char* trevolo_dump() {
    if (!app)
        return reply(nullptr);
    trevolo::Engine& engine = app->engine();
    return reply(trevolo::dumpState(engine, engine.time(), app->prefs(), app->audio().take(),
                                    app->log().take()));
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

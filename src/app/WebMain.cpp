// The browser entry: the game on a page's canvas, opening in the menu.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/HouseAdService.h"
#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "messages/MgrMessage.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/web/WebApp.h"
#include "resources/GameCatalog.h"
#include "resources/Texts.h"
#include "scenes/Scenes.h"
#include "scenes/StateDump.h"

namespace {

using trevolo::WebApp;

// clang-format off
EM_JS(int, trevolo_url_int, (const char* name, int fallback), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    const number = value === null ? NaN : parseInt(value, 10);
    return isNaN(number) ? fallback : number;
});
// The browser's first choice of language is Italian (or it names none).
EM_JS(int, trevolo_browser_speaks_italian, (), {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "it";
    return String(tag).toLowerCase().startsWith("it") ? 1 : 0;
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
        const trevolo::Vec2 corner =
            web.worldToPage({p.x + image.width() / trevolo::kPixelsPerUnit * std::abs(scale.x),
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
    if (messages && mgr) {
        messages->finePartita(-1, 0, -1, mgr->statsType());
        app->wake();
    }
}

// Every image sheet in id order, so the page can fetch the art before the first frame.
EMSCRIPTEN_KEEPALIVE const char* trevolo_catalog() {
    nlohmann::json sheets = nlohmann::json::array();
    for (const auto& sheet : trevolo::gameCatalog().sheets) {
        nlohmann::json files = nlohmann::json::array();
        for (int i = 0; i < sheet.count; ++i)
            files.push_back(trevolo::imageFile(sheet, i));
        sheets.push_back({{"path", sheet.path}, {"files", files}});
    }
    nlohmann::json sounds = nlohmann::json::object();
    for (const auto& clip : trevolo::gameCatalog().clips)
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

// The page's word on what the player can see: hidden (or frozen, or being left) and
// upright both stop the game's clock until they end.
EMSCRIPTEN_KEEPALIVE void trevolo_set_hidden(int hidden) {
    if (app)
        app->setPaused(trevolo::kPauseHidden, hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void trevolo_set_upright(int upright) {
    if (app)
        app->setPaused(trevolo::kPauseUpright, upright != 0);
}

// Something the engine cannot see changed (canvas size, art arrived): look again.
EMSCRIPTEN_KEEPALIVE void trevolo_wake() {
    if (app)
        app->wake();
}

// The sheet ids the current scene draws, so the page fetches those first.
EMSCRIPTEN_KEEPALIVE const char* trevolo_scene_sheets() {
    nlohmann::json ids = nlohmann::json::array();
    if (app) {
        for (const auto& item : app->engine().drawables()) {
            if (item.isText)
                continue;
            const int sheet = app->sheetOf(item.node->sprite()->image.texture);
            if (sheet >= 0 && std::find(ids.begin(), ids.end(), sheet) == ids.end())
                ids.push_back(sheet);
        }
    }
    return reply(ids);
}

// True in the menu and between deals: a moment when a notice may show without getting in
// the way of a turn.
EMSCRIPTEN_KEEPALIVE int trevolo_quiet_moment() {
    if (!app)
        return 0;
    trevolo::Engine& engine = app->engine();
    if (engine.sceneName() == trevolo::kMenuScene)
        return 1;
    const trevolo::Node* object = engine.find("MgrGame");
    auto* game = object ? object->get<trevolo::MgrGame>() : nullptr;
    return game && game->isDealOver() ? 1 : 0;
}

// The words of the page's card that offers a new build, in the game's language.
EMSCRIPTEN_KEEPALIVE const char* trevolo_update_words() {
    static std::string words;
    words = app ? trevolo::say(app->engine().prefs(), trevolo::texts::kNewVersion)
                : trevolo::texts::kNewVersion.italian;
    return words.c_str();
}

// Whether a store write has failed since the page opened, for test automation.
EMSCRIPTEN_KEEPALIVE int trevolo_store_failed() {
    return app && app->engine().storeWriteFailed() ? 1 : 0;
}

// Test automation: the computer plays the human seat too, so deals run to their end.
EMSCRIPTEN_KEEPALIVE void trevolo_autoplay() {
    if (!app)
        return;
    const trevolo::Node* object = app->engine().find("MgrGame");
    auto* game = object ? object->get<trevolo::MgrGame>() : nullptr;
    if (!game || !game->players[0] || game->players[0]->isAutomatic())
        return;
    game->setAutomatic(0, true);
    // A human turn already under way is taken over from its start.
    if (game->idxCurrPl() == 0 && !game->isDealOver() && !game->record().seats[0].drawn &&
        game->startComputerTurn)
        game->startComputerTurn(*game->players[0]);
    app->wake();
}

}  // extern "C"

int main() {
    static trevolo::HouseAdService houseAds;
    trevolo::WebOptions options;
    options.speed = trevolo_url_int("speed", 0);
    options.seed = trevolo_url_int("seed", -1);
    options.catalog = trevolo::gameCatalog();
    if (trevolo_url_int("noads", 0) == 0)
        options.ads = &houseAds;
    static WebApp web(options);
    app = &web;
    houseAds.attach(web.engine());
    trevolo::pickFirstLanguage(web.engine().prefs(), trevolo_browser_speaks_italian() != 0);
    trevolo::registerScenes(web.engine());
    web.engine().loadScene(trevolo::kMenuScene);
    web.run();
    return 0;
}

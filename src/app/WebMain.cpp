// The browser entry: the game on a page's canvas, opening in the menu.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/HouseAdService.h"
#include "app/Scenes.h"
#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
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

nlohmann::json codesOf(const std::vector<trevolo::Card*>& cards) {
    nlohmann::json out = nlohmann::json::array();
    for (const trevolo::Card* c : cards)
        out.push_back(
            trevolo::UtilGame::getCodeCard(c->getMyValore(), c->getMySeme(), c->getMyDorso()));
    return out;
}

std::string labelText(const trevolo::Node* object) {
    return object && object->label() ? object->label()->text : std::string();
}

// The match's part of the dump, with the fields and meanings of `trevolo script`'s.
void addMatch(trevolo::Engine& engine, nlohmann::json& out) {
    using trevolo::MgrGame;
    trevolo::Node* object = engine.find("MgrGame");
    MgrGame* mgr = object ? object->get<MgrGame>() : nullptr;
    nlohmann::json seats = nlohmann::json::array();
    nlohmann::json table = nlohmann::json::array();
    nlohmann::json discard = nlohmann::json::array();
    if (mgr) {
        out["current"] = mgr->idxCurrPl;
        out["first"] = mgr->idxInitPl;
        out["turns"] = MgrGame::numeroTurni;
        out["streak"] = mgr->numVinCons;
        out["dealOver"] = mgr->isDealOver();
        for (const auto* seat : mgr->players) {
            auto* hand = seat->getDeckPl();
            seats.push_back({{"hand", codesOf(hand->getAllCards())},
                             {"selected", codesOf(hand->getCardSel())},
                             {"opened", seat->getAperturaOk()},
                             {"drawn", seat->getPesca()},
                             {"automatic", seat->isAutomatic()}});
        }
        for (const auto& [idx, column] : mgr->myTable->getAllCol())
            table.push_back(codesOf(column));
        discard = codesOf(mgr->discardArea->disCards);
        out["stock"] = mgr->deckGame->cardDeck.size();
        out["stockLabel"] = labelText(mgr->txtCount);
        out["banner"] = mgr->mgrMessage ? labelText(mgr->mgrMessage->txtMessage) : "";
    } else {
        for (const char* key : {"current", "first", "turns", "streak", "dealOver", "stock"})
            out[key] = nullptr;
        out["stockLabel"] = "";
        out["banner"] = "";
    }
    out["seats"] = seats;
    out["table"] = table;
    out["discard"] = discard;
}

nlohmann::json statistics(trevolo::FileStore& files) {
    nlohmann::json stats = nlohmann::json::object();
    for (int players : {2, 4}) {
        nlohmann::json lines = nlohmann::json::array();
        for (int key = 1; key <= trevolo::MgrDbFile::NUM_MAX_FILE; ++key)
            lines.push_back(trevolo::MgrDbFile::getStatistiche(files, players, key));
        stats[std::to_string(players)] = lines;
    }
    return stats;
}

void collectTappable(const trevolo::Node& node, WebApp& web, nlohmann::json& out) {
    if (node.destroyed())
        return;
    if (node.tappable()) {
        const trevolo::Vec3 p = node.worldPosition();
        const trevolo::Vec2 page = web.worldToPage({p.x, p.y});
        nlohmann::json object = {{"name", node.name()},
                                 {"x", page.x},
                                 {"y", page.y},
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

// The state for test automation, as `trevolo script` dumps it.
// TODO: call the script command's dump once it is a shared function; this mirrors it.
EMSCRIPTEN_KEEPALIVE const char* trevolo_dump() {
    if (!app)
        return reply(nullptr);
    trevolo::Engine& engine = app->engine();
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : app->prefs().ints())
        prefs[key] = value;
    for (const auto& [key, value] : app->prefs().strings())
        prefs[key] = value;
    nlohmann::json out = {
        {"scene", engine.sceneName()}, {"time", engine.time()}, {"frame", engine.frame()}};
    addMatch(engine, out);
    out["prefs"] = prefs;
    out["stats"] = statistics(app->files());
    out["sounds"] = app->audio().take();
    out["log"] = app->log().take();
    return reply(out);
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

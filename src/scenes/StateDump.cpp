#include "scenes/StateDump.h"

#include "cards/UtilGame.h"
#include "match/Hint.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "platform/Node.h"

namespace trevolo {

using nlohmann::json;

namespace {

std::string labelText(const Node* object) {
    return object && object->label() ? object->label()->text : std::string();
}

void addMatch(Engine& engine, json& out) {
    Node* object = engine.find("MgrGame");
    MgrGame* mgr = object ? object->get<MgrGame>() : nullptr;
    json seats = json::array();
    json table = json::array();
    json discard = json::array();
    if (mgr) {
        out["current"] = mgr->idxCurrPl;
        out["first"] = mgr->idxInitPl;
        out["turns"] = MgrGame::numeroTurni;
        out["streak"] = mgr->numVinCons;
        out["dealOver"] = mgr->isDealOver();
        for (const Giocatore* seat : mgr->players) {
            DeckPl* hand = seat->getDeckPl();
            seats.push_back({{"hand", cardCodes(hand->getAllCards())},
                             {"selected", cardCodes(hand->getCardSel())},
                             {"opened", seat->getAperturaOk()},
                             {"drawn", seat->getPesca()},
                             {"automatic", seat->isAutomatic()}});
        }
        for (const auto& [idx, column] : mgr->myTable->getAllCol())
            table.push_back(cardCodes(column));
        discard = cardCodes(mgr->discardArea->disCards);
        out["stock"] = mgr->deckGame->cardDeck.size();
        out["stockLabel"] = labelText(mgr->txtCount);
        out["banner"] = mgr->mgrMessage ? labelText(mgr->mgrMessage->txtMessage) : "";
    } else {
        for (const char* key : {"current", "first", "turns", "streak", "dealOver", "stock"}) {
            out[key] = nullptr;
        }
        out["stockLabel"] = "";
        out["banner"] = "";
    }
    out["seats"] = seats;
    out["table"] = table;
    out["discard"] = discard;
    // Only once the player has asked for a hint, so that other dumps stay as they were.
    Node* advisorObject = engine.find("HintAdvisor");
    if (const HintAdvisor* advisor = advisorObject ? advisorObject->get<HintAdvisor>() : nullptr;
        advisor && advisor->used()) {
        const Hint& hint = advisor->current();
        out["hint"] = {{"kind", Hint::kindName(hint.kind)},
                       {"cards", cardCodes(hint.cards)},
                       {"column", hint.column},
                       {"points", hint.points},
                       {"words", advisor->txtHint ? labelText(advisor->txtHint) : ""}};
    }
}

json statistics(const FileStore& files) {
    json stats = json::object();
    for (int typeStat : {2, 4}) {
        json lines = json::array();
        for (int key = 1; key <= MgrDbFile::NUM_MAX_FILE; ++key) {
            lines.push_back(MgrDbFile::getStatistiche(files, typeStat, key));
        }
        stats[std::to_string(typeStat)] = lines;
    }
    return stats;
}

}  // namespace

int cardCode(const Card& c) {
    return UtilGame::getCodeCard(c.getMyValore(), c.getMySeme(), c.getMyDorso());
}

json cardCodes(const std::vector<Card*>& cards) {
    json out = json::array();
    for (const Card* c : cards)
        out.push_back(cardCode(*c));
    return out;
}

json dumpState(Engine& engine, double time, const MemoryPreferences& prefs,
               std::vector<std::string> sounds, std::vector<std::string> log) {
    json out;
    out["scene"] = engine.sceneName();
    out["time"] = time;
    out["frame"] = engine.frame();
    addMatch(engine, out);
    json prefsOut = json::object();
    for (const auto& [key, value] : prefs.ints())
        prefsOut[key] = value;
    for (const auto& [key, value] : prefs.strings())
        prefsOut[key] = value;
    out["prefs"] = prefsOut;
    out["stats"] = statistics(engine.files());
    out["sounds"] = std::move(sounds);
    out["log"] = std::move(log);
    return out;
}

}  // namespace trevolo

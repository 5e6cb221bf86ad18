/*
 * Gathers the dump from the live scene and from what the caller passes in. The match comes from
 * the manager's state, apart from raised cards and label texts, which are read from the scene's
 * objects. Without a manager the basic match keys are still written, as nulls, empty strings and
 * empty arrays, so a reader finds the same keys in any scene. Scores, hint and the resume mark
 * appear only when they apply.
 */
#include "scenes/StateDump.h"

#include "cards/UtilGame.h"
#include "match/Hint.h"
#include "match/MgrGame.h"
#include "messages/MgrDbFile.h"
#include "messages/MgrMessage.h"
#include "platform/Node.h"
#include "scenes/DealKeeper.h"
#include "scenes/PointsMatch.h"

namespace trevolo {

using nlohmann::json;

namespace {

// A missing object and an object without a label both give an empty text, so callers need no
// checks of their own.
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
        const MatchState state = mgr->state();
        out["current"] = state.current;
        out["first"] = state.first;
        out["turns"] = state.turns;
        out["streak"] = state.streak;
        out["dealOver"] = state.dealOver;
        // All four seats are read even in a game for two, so each entry of players must exist and
        // have its deck.
        for (int i = 0; i < 4; ++i) {
            const SeatState& seat = state.seats[i];
            // Which cards are raised is the player's, not the match's: read from the hand.
            seats.push_back({{"hand", seat.hand},
                             {"selected", cardCodes(mgr->players[i]->getDeckPl()->getCardSel())},
                             {"opened", seat.opened},
                             {"drawn", seat.drawn},
                             {"automatic", seat.automatic}});
        }
        // Each column becomes an array of card codes in table order, and its position in the outer
        // array is its column number.
        for (const std::vector<CardValue>& column : state.columns) {
            json codes = json::array();
            for (const CardValue& c : column)
                codes.push_back(c.code);
            table.push_back(codes);
        }
        discard = state.discard;
        // The stock is given as a number of cards, unlike the discard pile, which is listed card
        // by card.
        out["stock"] = state.stock.size();
        out["stockLabel"] = labelText(mgr->txtCount);
        out["banner"] = mgr->mgrMessage ? labelText(mgr->mgrMessage->txtMessage) : "";
    } else {
        // Null tells a scene without a match from a real 0, such as seat 0 being current.
        for (const char* key : {"current", "first", "turns", "streak", "dealOver", "stock"}) {
            out[key] = nullptr;
        }
        out["stockLabel"] = "";
        out["banner"] = "";
    }
    out["seats"] = seats;
    out["table"] = table;
    out["discard"] = discard;
    // Only while a points match is on, so that other dumps stay as they were.
    if (const PointsMatch* points = PointsMatch::find(engine))
        out["scores"] = {{"deal", points->score().deal}, {"total", points->score().total}};
    // Only once the player has asked for a hint, so that other dumps stay as they were.
    Node* advisorObject = engine.find("HintAdvisor");
    if (const HintAdvisor* advisor = advisorObject ? advisorObject->get<HintAdvisor>() : nullptr;
        advisor && advisor->used()) {
        // The advisor's object alone is not enough: used() must hold as well before its current
        // hint is written.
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

// Keeps the order of the list. The pointers are followed unchecked, so none may be null.
json cardCodes(const std::vector<Card*>& cards) {
    json out = json::array();
    for (const Card* c : cards)
        out.push_back(cardCode(*c));
    return out;
}

json dumpState(Engine& engine, double time, const MemoryPreferences& prefs,
               const std::vector<std::string>& sounds, const std::vector<std::string>& log) {
    json out;
    out["scene"] = engine.sceneName();
    out["time"] = time;
    out["frame"] = engine.frame();
    addMatch(engine, out);
    // Only while the menu offers to go on with a kept deal, so that other dumps stay as
    // they were.
    if (engine.find(std::string(savedgame::kResumeButtonName) + "Box"))
        out["resumable"] = true;
    // Both kinds share one object and strings are written last, so a name found in both keeps its
    // string.
    json prefsOut = json::object();
    for (const auto& [key, value] : prefs.ints())
        prefsOut[key] = value;
    for (const auto& [key, value] : prefs.strings())
        prefsOut[key] = value;
    out["prefs"] = prefsOut;
    out["stats"] = statistics(engine.files());
    out["sounds"] = sounds;
    out["log"] = log;
    return out;
}

}  // namespace trevolo

// `trevolo rules judge|split|auto|discard`: the rules engine on card codes, one JSON line out.
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "cards/Card.h"
#include "cards/UtilGame.h"
#include "rules/Trevolo.h"

namespace trevolo {

namespace {

using Json = nlohmann::ordered_json;
using CardGroup = Trevolo::CardGroup;

// The cards named by the codes, each remembering its code.
class CodedCards {
  public:
    CardGroup make(const std::vector<int>& codes) {
        std::set<int> seen;
        CardGroup out;
        for (int code : codes) {
            if (code < 1 || code > UtilGame::NUM_CARDS)
                throw UsageError("card code " + std::to_string(code) + " is outside 1..108");
            if (!seen.insert(code).second)
                throw UsageError("card code " + std::to_string(code) + " is repeated");
            Card* c =
                &cards_.emplace_back(UtilGame::getRealValCard(code), UtilGame::getSemeCard(code),
                                     UtilGame::getDorsoCard(code));
            codes_[c] = code;
            out.push_back(c);
        }
        return out;
    }
    int codeOf(const Card* c) const { return codes_.at(c); }
    Json codesOf(const CardGroup& cs) const {
        Json out = Json::array();
        for (const Card* c : cs)
            out.push_back(codeOf(c));
        return out;
    }

  private:
    std::deque<Card> cards_;
    std::map<const Card*, int> codes_;
};

// A hand holds at most 15 cards. The slowest hands known for the search (runs of one suit
// from both decks, jokers and a card that fits nowhere: BM_Worst in bench/SearchBench.cpp)
// take 0.2 ms at 15 cards and 13 ms and 9 MB at 22, and grow steeply with every card more.
constexpr std::size_t kMaxSearchCards = 22;

CardGroup searchable(CodedCards& coded, const std::vector<int>& codes) {
    CardGroup cs = coded.make(codes);
    if (cs.size() > kMaxSearchCards)
        throw UsageError("the search takes at most " + std::to_string(kMaxSearchCards) + " cards");
    return cs;
}

// The melds as the search holds them, and their points judged once more.
Json meldsJson(const CodedCards& coded, const Trevolo::MeldList& melds, int& points) {
    Json out = Json::array();
    points = 0;
    for (const CardGroup& m : melds) {
        out.push_back(coded.codesOf(m));
        points += Trevolo::chkCombinaziona(m);
    }
    return out;
}

void print(const Json& j) {
    std::cout << j.dump() << "\n";
}

// Plain decimal codes only, so "0x1b" or "+5" is refused, not read as some card.
CLI::Validator cardCode() {
    return wholeIn(1, UtilGame::NUM_CARDS);
}

struct RulesArgs {
    std::vector<int> cards;
    std::vector<int> keep;
    bool opened = false;
};

}  // namespace

void addRulesCommand(CLI::App& app, int& status) {
    auto args = std::make_shared<RulesArgs>();
    CLI::App* rules = app.add_subcommand("rules", "The rules engine on card codes 1..108");
    rules->require_subcommand(1);

    CLI::App* judge = rules->add_subcommand("judge", "Judge the cards as one meld, in this order");
    judge->add_option("cards", args->cards, "Card codes")->required()->check(cardCode());
    judge->callback([args, &status] {
        CodedCards coded;
        const CardGroup cs = coded.make(args->cards);
        Json j;
        j["points"] = Trevolo::chkCombinaziona(cs);
        j["cards"] = Json::array();
        for (const Card* c : cs) {
            j["cards"].push_back({{"code", coded.codeOf(c)},
                                  {"valoreOrd", c->valoreOrd},
                                  {"mySemeOrder", c->mySemeOrder},
                                  {"isJollyTris", c->isJollyTris}});
        }
        print(j);
        status = 0;
    });

    CLI::App* split = rules->add_subcommand("split", "Split every card into melds");
    split->add_flag("--opened", args->opened, "The player has opened");
    split->add_option("cards", args->cards, "Card codes")->required()->check(cardCode());
    split->callback([args, &status] {
        CodedCards coded;
        const CardGroup cs = searchable(coded, args->cards);
        int points = 0;
        Json j;
        j["melds"] = meldsJson(coded, Trevolo::findCombinaziona(cs, !args->opened), points);
        j["points"] = points;
        print(j);
        status = 0;
    });

    CLI::App* automatic = rules->add_subcommand("auto", "The computer's best melds");
    automatic->add_flag("--opened", args->opened, "The seat has opened");
    automatic->add_option("cards", args->cards, "Card codes")->required()->check(cardCode());
    automatic->callback([args, &status] {
        CodedCards coded;
        const CardGroup cs = searchable(coded, args->cards);
        CardGroup koCardS;
        const Trevolo::MeldList melds = Trevolo::findCombinazionaAuto(cs, koCardS, !args->opened);
        int points = 0;
        Json j;
        j["melds"] = meldsJson(coded, melds, points);
        j["points"] = points;
        j["left"] = coded.codesOf(koCardS);
        print(j);
        status = 0;
    });

    CLI::App* discard = rules->add_subcommand("discard", "The computer's discard choice");
    discard->add_option("cards", args->cards, "Card codes of the hand")
        ->required()
        ->check(cardCode());
    discard->add_option("--keep", args->keep, "Card codes to keep")->check(cardCode());
    discard->callback([args, &status] {
        CodedCards hand;
        CodedCards kept;
        const CardGroup cs = hand.make(args->cards);
        const CardGroup keep = kept.make(args->keep);
        const int idx = Trevolo::findDiscardCard(cs, keep);
        Json j;
        j["index"] = idx;
        j["code"] = hand.codeOf(cs[idx]);
        print(j);
        status = 0;
    });
}

}  // namespace trevolo

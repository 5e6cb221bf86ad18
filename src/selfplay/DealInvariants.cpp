#include "selfplay/DealInvariants.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/DeckCard.h"
#include "cards/DeckPl.h"
#include "cards/DiscardArea.h"
#include "cards/UtilGame.h"
#include "match/MgrGame.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Node.h"
#include "players/Giocatore.h"
#include "rules/Trevolo.h"
#include "table/MyTable.h"

namespace trevolo {

namespace {

constexpr int kCodes = 108;

// 0 for a card whose identity names no card code.
int cardCode(const Card& c) {
    return std::max(0, UtilGame::getCodeCard(c.valore, c.seme, c.dorso));
}

std::string describe(int place) {
    if (place == DealInvariants::kStock)
        return "the stock";
    if (place >= DealInvariants::kHand && place < DealInvariants::kHand + 4)
        return "hand " + std::to_string(place - DealInvariants::kHand);
    if (place == DealInvariants::kDiscard)
        return "the discard pile";
    if (place == DealInvariants::kLoose)
        return "no list";
    if (place >= DealInvariants::kColumn)
        return "column " + std::to_string(place - DealInvariants::kColumn);
    return "nowhere";
}

bool isHand(int place) {
    return place >= DealInvariants::kHand && place < DealInvariants::kHand + 4;
}

void collectCards(const Node& node, std::vector<const Card*>& out) {
    for (const auto& child : node.children()) {
        if (child->destroyed())
            continue;
        if (const Card* c = child->get<Card>())
            out.push_back(c);
        collectCards(*child, out);
    }
}

std::string listCodes(const std::vector<Card*>& cards) {
    std::string text;
    for (const Card* c : cards) {
        text += ' ';
        text += std::to_string(cardCode(*c));
    }
    return text;
}

MgrGame* findManager(Engine& engine) {
    if (!engine.sceneRoot())
        return nullptr;
    std::vector<const Node*> todo{engine.sceneRoot()};
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        if (auto* m = n->get<MgrGame>())
            return m;
        for (const auto& child : n->children())
            todo.push_back(child.get());
    }
    return nullptr;
}

// Judges a table meld on copies, so the check never writes into the cards on the table.
int judgeCopy(const std::vector<Card*>& column) {
    std::vector<Card> copies;
    copies.reserve(column.size());
    for (const Card* c : column) {
        Card copy(c->valore, c->seme, c->dorso);
        copy.valoreOrd = c->valoreOrd;
        copy.mySemeOrder = c->mySemeOrder;
        copy.valoreOrdFreez = c->valoreOrdFreez;
        copy.mySemeOrderFreez = c->mySemeOrderFreez;
        copy.isJollyTris = c->isJollyTris;
        copies.push_back(copy);
    }
    std::vector<Card*> cs;
    for (Card& c : copies)
        cs.push_back(&c);
    std::sort(cs.begin(), cs.end(),
              [](const Card* a, const Card* b) { return Trevolo::sortByValore(a, b) < 0; });
    return Trevolo::chkCombinaziona(cs);
}

// A table joker stands for a card its column lacks: in a set a suit that no natural card
// of it has, in a run the run's suit. Trying cards against the column must not change it.
bool jokerStandsForAMissingCard(const std::vector<Card*>& column) {
    std::vector<const Card*> naturals;
    for (const Card* c : column) {
        if (c->valore != Card::VAL_JOLLY)
            naturals.push_back(c);
    }
    if (naturals.size() < 2)
        return true;  // left to the meld check
    const bool isSet = naturals[0]->valore == naturals[1]->valore;
    for (const Card* j : column) {
        if (j->valore != Card::VAL_JOLLY)
            continue;
        const int suit = j->mySemeOrder;
        const bool held = std::any_of(naturals.begin(), naturals.end(),
                                      [suit](const Card* c) { return c->seme == suit; });
        if (isSet ? (suit < 0 || suit > 3 || held) : suit != naturals[0]->seme)
            return false;
    }
    return true;
}

}  // namespace

DealInvariants::DealInvariants(Engine& engine, std::uint64_t seed) : engine_(engine), seed_(seed) {
    // Read before the game scene starts: its first deal counts itself at once.
    for (int players : {2, 4})
        statsBefore_[players / 4] = readStatistics(players);
    place_.fill(kNowhere);
    prevPlace_.fill(kNowhere);
    looseSince_.fill(-1);
    taker_.fill(kAnySeat);
    lastHolder_.fill(kNoSeat);
}

void DealInvariants::fail(const std::string& what) {
    if (!checking_)
        return;
    // One report of each kind per deal is enough to find it again from its seed.
    if (std::find(reportedThisDeal_.begin(), reportedThisDeal_.end(), what) !=
        reportedThisDeal_.end())
        return;
    reportedThisDeal_.push_back(what);
    ++failureCount_;
    if (failures_.size() < 100)
        failures_.push_back({seed_, dealsStarted_, engine_.frame(), what});
}

std::array<int, 5> DealInvariants::readStatistics(int players) const {
    std::array<int, 5> lines{};
    FileStore& files = engine_.files();
    const std::string path = FileStore::join(FileStore::parentFolder(files.persistentDataPath()),
                                             "stati" + std::to_string(players));
    if (!files.exists(path))
        return lines;
    const auto text = files.readLines(path);
    for (std::size_t i = 0; i < lines.size() && i < text.size(); ++i) {
        try {
            lines[i] = std::stoi(text[i]);
        } catch (const std::exception&) {
            lines[i] = 0;
        }
    }
    return lines;
}

void DealInvariants::checkStatistics(bool atReport) {
    const auto now = readStatistics(players_);
    if (now[0] != statsBase_[0] + dealsStarted_)
        fail("statistics line 1 is " + std::to_string(now[0]) + " after " +
             std::to_string(dealsStarted_) + " deals started");
    if (atReport) {
        const int computerWins = wins_[1] + wins_[2] + wins_[3];
        if (now[1] != statsBase_[1] + wins_[0])
            fail("statistics line 2 does not count the human's wins");
        if (now[2] != statsBase_[2] + computerWins)
            fail("statistics line 3 does not count the computer's wins");
    }
    if (now[1] + now[2] > now[0])
        fail("statistics lines 2 + 3 exceed line 1");
}

void DealInvariants::dealStarted() {
    if (phase_ == Phase::Dealing || phase_ == Phase::Playing)
        fail("a deal started before the previous one was reported");
    ++dealsStarted_;
    reportedThisDeal_.clear();
    phase_ = Phase::Dealing;
    dealTurns_ = 0;
    pendingWinner_ = -1;
    taker_.fill(kAnySeat);
    lastHolder_.fill(kNoSeat);
    looseSince_.fill(-1);
    prevColumnCodes_.clear();
    judgedCodes_.clear();
    checkStatistics(false);
}

void DealInvariants::dealReported(int winner) {
    if (phase_ == Phase::Ended) {
        fail("the end of the deal was reported twice");
        return;
    }
    if (phase_ != Phase::Playing)
        fail("a deal was reported before it was played");
    phase_ = Phase::Ended;
    ++dealsEnded_;
    if (winner >= 0 && winner < 4)
        ++wins_[winner];
    else
        ++emptyStock_;
    checkStatistics(true);
}

void DealInvariants::readLog() {
    for (const std::string& line : engine_.log().take()) {
        if (line.rfind("PARTITA N", 0) == 0) {
            dealStarted();
        } else if (line.rfind("VINCE GIOCATORE ", 0) == 0) {
            pendingWinner_ = std::atoi(line.c_str() + 16);
        } else if (line.rfind(" PL ---> ", 0) == 0) {
            dealReported(pendingWinner_);
            pendingWinner_ = -1;
        }
    }
}

bool DealInvariants::isLive(const Card* c) const {
    return std::binary_search(live_.begin(), live_.end(), c);
}

void DealInvariants::locateCards(MgrGame& mgr) {
    live_.clear();
    collectCards(*engine_.sceneRoot(), live_);
    std::sort(live_.begin(), live_.end());
    place_.fill(kNowhere);
    count_.fill(0);
    object_.fill(nullptr);

    auto put = [&](int code, int where, const Card* object) {
        if (code < 1 || code > kCodes) {
            fail("a card code out of range in " + describe(where));
            return;
        }
        ++count_[code];
        if (count_[code] > 1) {
            fail("card " + std::to_string(code) + " is in " + describe(place_[code]) + " and in " +
                 describe(where));
            return;
        }
        place_[code] = where;
        object_[code] = object;
    };
    auto putCards = [&](const std::vector<Card*>& cards, int where) {
        for (const Card* c : cards) {
            // Never read through a pointer to a card that is gone.
            if (!isLive(c)) {
                fail(describe(where) + " holds a destroyed card");
                continue;
            }
            put(cardCode(*c), where, c);
        }
    };

    if (mgr.deckGame) {
        for (int code : mgr.deckGame->cardDeck)
            put(code, kStock, nullptr);
    }
    for (int s = 0; s < 4; ++s) {
        Giocatore* seat = mgr.players[s];
        if (seat && seat->getDeckPl())
            putCards(seat->getDeckPl()->getAllCards(), kHand + s);
    }
    if (mgr.discardArea)
        putCards(mgr.discardArea->disCards, kDiscard);
    // Reused from frame to frame: clearing keeps each list's storage.
    for (auto& codes : columnCodes_)
        codes.clear();
    if (mgr.myTable) {
        for (const auto& [k, column] : mgr.myTable->colAppo) {
            putCards(column, kColumn + k);
            if (int(columnCodes_.size()) <= k)
                columnCodes_.resize(k + 1);
            for (const Card* c : column)
                columnCodes_[k].push_back(isLive(c) ? cardCode(*c) : 0);
        }
    }
    for (const Card* c : live_) {
        const int code = cardCode(*c);
        if (code < 1) {
            fail("a card object with no card code");
            continue;
        }
        if (place_[code] == kNowhere) {
            put(code, kLoose, c);
        } else if (object_[code] != c) {
            fail("two card objects for card " + std::to_string(code));
        }
    }
}

void DealInvariants::checkPlaces() {
    for (int code = 1; code <= kCodes; ++code) {
        if (place_[code] == kNowhere) {
            fail("card " + std::to_string(code) + " is nowhere");
        } else if (place_[code] == kLoose) {
            if (looseSince_[code] < 0)
                looseSince_[code] = engine_.time();
            else if (engine_.time() - looseSince_[code] > kMaxLooseSeconds)
                fail("card " + std::to_string(code) + " has been off every list for " +
                     std::to_string(int(kMaxLooseSeconds)) + " s");
        } else {
            looseSince_[code] = -1;
        }
    }
}

void DealInvariants::checkMoves(MgrGame& mgr, bool afterEnd) {
    const int cur = current_;
    auto opened = [&](int seat) {
        return seat >= 0 && seat < 4 && mgr.players[seat] && mgr.players[seat]->getAperturaOk();
    };
    auto byCurrent = [&](int seat) { return seat == cur || seat == prevCurrent_; };
    for (int code = 1; code <= kCodes; ++code) {
        const int from = prevPlace_[code];
        const int to = place_[code];
        if (from == to)
            continue;
        const std::string card = "card " + std::to_string(code);
        if (afterEnd) {
            // Only flights already under way may still land.
            if (!(from == kLoose && isHand(to)) && to != kNowhere)
                fail(card + " moved from " + describe(from) + " to " + describe(to) +
                     " after the end of the deal");
            continue;
        }
        if (isHand(from)) {
            const int seat = from - kHand;
            if (!byCurrent(seat))
                fail(card + " left hand " + std::to_string(seat) + " out of its turn");
            lastHolder_[code] = seat;
            taker_[code] = kNoSeat;
        } else if (from == kStock) {
            taker_[code] = cur;
        } else if (from == kDiscard) {
            if (!opened(cur))
                fail("seat " + std::to_string(cur) + " took the discard before opening");
            taker_[code] = cur;
        } else if (from >= kColumn) {
            const Card* c = object_[code];
            if (c && c->valore != Card::VAL_JOLLY)
                fail(card + " left " + describe(from) + " and is no joker");
            if (!opened(cur))
                fail("seat " + std::to_string(cur) + " took a joker before opening");
            taker_[code] = cur;
        }

        if (isHand(to)) {
            const int seat = to - kHand;
            if (taker_[code] != kAnySeat && taker_[code] != seat)
                fail(card + " reached hand " + std::to_string(seat) + " taken by seat " +
                     std::to_string(taker_[code]));
            taker_[code] = kNoSeat;
        } else if (to >= kColumn) {
            // A card that leaves a hand is checked as it leaves; a card may still be on its
            // way to a column when the turn has passed.
            const int k = to - kColumn;
            const bool existingColumn =
                k < int(prevColumnCodes_.size()) && !prevColumnCodes_[k].empty();
            const int owner = isHand(from) ? from - kHand : lastHolder_[code];
            if (existingColumn && owner != kNoSeat && !opened(owner))
                fail("seat " + std::to_string(owner) + " attached before opening");
        }
    }
}

void DealInvariants::checkColumns(MgrGame& mgr) {
    if (!mgr.myTable)
        return;
    for (const auto& [k, column] : mgr.myTable->colAppo) {
        if (int(judgedCodes_.size()) <= k)
            judgedCodes_.resize(k + 1);
        if (!jokerStandsForAMissingCard(column))
            fail("column " + std::to_string(k) + " has a joker that stands for no missing card");
        if (judgedCodes_[k] == columnCodes_[k])
            continue;  // unchanged since it was last judged
        // A joker being exchanged has left its column, and its replacement has not yet
        // arrived: the column is whole again a moment later.
        bool exchanging = false;
        for (const Card* c : live_) {
            if (c->valore == Card::VAL_JOLLY && c->getMyCol() == k &&
                std::find(column.begin(), column.end(), c) == column.end())
                exchanging = true;
        }
        if (exchanging)
            continue;
        judgedCodes_[k] = columnCodes_[k];
        if (std::any_of(column.begin(), column.end(), [&](const Card* c) { return !isLive(c); }))
            continue;  // already reported by locateCards
        const std::string name = "column " + std::to_string(k);
        if (column.size() < 3)
            fail(name + " holds fewer than three cards");
        else if (judgeCopy(column) == 0)
            fail(name + " is not a valid meld:" + listCodes(column));
        for (std::size_t i = 1; i < column.size(); ++i) {
            if (Trevolo::sortByAppoggio(column[i - 1], column[i]) > 0) {
                fail(name + " is not in table order");
                break;
            }
        }
    }
}

void DealInvariants::countTurn(MgrGame& mgr) {
    if (phase_ != Phase::Playing)
        return;
    // The table makes a new band object every time the turn passes.
    const void* band = mgr.myTable ? static_cast<const void*>(mgr.myTable->activePl) : nullptr;
    if (band != prevBand_) {
        prevBand_ = band;
        ++dealTurns_;
        ++totalTurns_;
        lastTurnTime_ = engine_.time();
        if (dealTurns_ == kMaxTurns + 1)
            fail("the deal has not ended after " + std::to_string(kMaxTurns) + " turns");
    }
    if (engine_.time() - lastTurnTime_ > kMaxSecondsPerTurn) {
        fail("no turn has passed for " + std::to_string(int(kMaxSecondsPerTurn)) + " s");
        stuck_ = true;
    }
}

MgrGame* DealInvariants::manager() {
    if (!manager_)
        manager_ = Handle<MgrGame>(findManager(engine_));
    MgrGame* mgr = manager_.get();
    if (mgr && players_ == 0) {
        players_ = mgr->numeroPl;
        statsBase_ = statsBefore_[players_ / 4];
    }
    return mgr;
}

void DealInvariants::countDeals() {
    checking_ = false;
    MgrGame* mgr = manager();
    if (!mgr)
        return;
    readLog();
    startPlayOnceDealt(*mgr);
    // Turns are counted either way: the watchdog of a run depends on them.
    countTurn(*mgr);
}

void DealInvariants::startPlayOnceDealt(MgrGame& mgr) {
    if (phase_ != Phase::Dealing || mgr.isDealing())
        return;
    phase_ = Phase::Playing;
    prevValid_ = false;
    lastTurnTime_ = engine_.time();
    dealTurns_ = 0;
    prevBand_ = mgr.myTable ? static_cast<const void*>(mgr.myTable->activePl) : nullptr;
}

void DealInvariants::checkFrame() {
    MgrGame* mgr = manager();
    if (!mgr)
        return;
    current_ = mgr->idxCurrPl;
    locateCards(*mgr);
    // Moves made in the frame that reports the end still belong to the deal.
    const Phase before = phase_;
    readLog();
    // From the first turn on, every card is somewhere.
    startPlayOnceDealt(*mgr);
    if (phase_ == Phase::Playing)
        checkPlaces();
    if (prevValid_ && phase_ != Phase::Dealing)
        checkMoves(*mgr, before == Phase::Ended);
    checkColumns(*mgr);
    countTurn(*mgr);
    prevPlace_ = place_;
    prevColumnCodes_.swap(columnCodes_);
    prevCurrent_ = current_;
    prevValid_ = phase_ == Phase::Playing || phase_ == Phase::Ended;
}

}  // namespace trevolo

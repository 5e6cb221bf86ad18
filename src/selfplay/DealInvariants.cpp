/*
 * Watches a running game and records broken rules as failures, with the seed, the deal and the
 * frame to find them again. Match events drive the counts of deals, turns and wins and the replay
 * of moves. Between events, checkFrame compares the scene with the previous check: where each card
 * was, what each column held and whose turn it was. countDeals is the cheap alternative, which
 * keeps the counts and the watchdog but records no failures. Both look for the match manager when
 * they have none, and the object must be made before the game scene starts.
 */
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

// Card codes run from 1 to 108 and index the per-card arrays directly, so element 0 stands for no
// card.
constexpr int kCodes = 108;

// A place is one number: kHand + 2 is hand 2, kColumn + 5 is column 5. Columns have no upper
// bound, so kColumn must be the highest of the place numbers.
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
        // A destroyed node is passed over with all its children, so cards below it do not count as
        // live.
        if (child->destroyed())
            continue;
        if (const Card* c = child->get<Card>())
            out.push_back(c);
        collectCards(*child, out);
    }
}

std::string listCodes(const std::vector<CardValue>& cards) {
    std::string text;
    for (const CardValue& c : cards) {
        // The blank before each code lets the text follow a colon directly, as in ": 5 6 7".
        text += ' ';
        text += std::to_string(c.code);
    }
    return text;
}

bool isJoker(int code) {
    return UtilGame::getRealValCard(code) == Card::VAL_JOLLY;
}

// Searches by component, not by object name, with its own stack instead of recursion. Null means
// that no scene or no manager exists yet, and the caller tries again later.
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

// A table meld as cards without scene objects, in the table's order.
std::vector<Card> cardsOf(const std::vector<CardValue>& column) {
    std::vector<Card> cards;
    cards.reserve(column.size());
    for (const CardValue& c : column)
        cards.push_back(c.toCard());
    return cards;
}

// Sorting moves the pointers and leaves the vector's order alone, but the cards themselves are
// handed over open to change. A result of 0 means no meld.
int judge(std::vector<Card>& cards) {
    std::vector<Card*> cs;
    cs.reserve(cards.size());
    for (Card& c : cards)
        cs.push_back(&c);
    Trevolo::sortCardsByValore(cs);
    return Trevolo::chkCombinaziona(cs);
}

bool inTableOrder(std::vector<Card>& cards) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // Only neighbours are compared, and two that rank equal pass.
        if (Trevolo::sortByAppoggio(&cards[i - 1], &cards[i]) > 0)
            return false;
    }
    return true;
}

// A table joker stands for a card its column lacks: in a set a suit that no natural card
// of it has, in a run the run's suit. Trying cards against the column must not change it.
bool jokerStandsForAMissingCard(const std::vector<CardValue>& column) {
    std::vector<int> naturals;
    for (const CardValue& c : column) {
        if (!isJoker(c.code))
            naturals.push_back(c.code);
    }
    if (naturals.size() < 2)
        return true;  // left to the meld check
    // Two natural cards decide the kind: a 7 and a 7 make it a set, a 7 and an 8 a run. With
    // fewer, this cannot be told, hence the return above.
    const bool isSet =
        UtilGame::getRealValCard(naturals[0]) == UtilGame::getRealValCard(naturals[1]);
    const int runSuit = UtilGame::getSemeCard(naturals[0]);
    for (const CardValue& j : column) {
        if (!isJoker(j.code))
            continue;
        const int suit = j.mySemeOrder;
        const bool held = std::any_of(naturals.begin(), naturals.end(), [suit](int code) {
            return UtilGame::getSemeCard(code) == suit;
        });
        // In a set whose natural cards have suits 0 and 2, a joker may stand for 1 or 3. In a run
        // of suit 1 it must stand for 1.
        if (isSet ? (suit < 0 || suit > 3 || held) : suit != runSuit)
            return false;
    }
    return true;
}

}  // namespace

// The table size is unknown until a manager is found, so both files are read; players / 4 puts two
// players at index 0 and four at index 1.
DealInvariants::DealInvariants(Engine& engine, std::uint64_t seed, int maxTurns)
    : engine_(engine), seed_(seed), maxTurns_(maxTurns) {
    // Read before the game scene starts: its first deal counts itself at once.
    for (int players : {2, 4})
        statsBefore_[players / 4] = readStatistics(players);
    place_.fill(kNowhere);
    prevPlace_.fill(kNowhere);
    looseSince_.fill(-1);
    taker_.fill(kAnySeat);
    lastHolder_.fill(kNoSeat);
}

DealInvariants::~DealInvariants() {
    // The subscription's lambda holds a bare this, so it has to end with this object if the
    // manager is still there.
    if (MgrGame* mgr = manager_.get())
        mgr->events().unsubscribe(subscription_);
}

// Failures are muted while checking_ is off. Reports count as the same when their texts are equal,
// so the same fault with another card number is a new one.
void DealInvariants::fail(const std::string& what) {
    if (!checking_)
        return;
    // One report of each kind per deal is enough to find it again from its seed.
    if (std::find(reportedThisDeal_.begin(), reportedThisDeal_.end(), what) !=
        reportedThisDeal_.end())
        return;
    reportedThisDeal_.push_back(what);
    // The count goes on past the 100 failures that are kept in full.
    ++failureCount_;
    if (failures_.size() < 100)
        failures_.push_back({seed_, dealsStarted_, engine_.frame(), what});
}

std::array<int, 5> DealInvariants::readStatistics(int players) const {
    std::array<int, 5> lines{};
    FileStore& files = engine_.files();
    const std::string path = FileStore::join(FileStore::parentFolder(files.persistentDataPath()),
                                             "stati" + std::to_string(players));
    // A missing file reads as five zeros, and a line that is not a number reads as 0.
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
    // Comes before the counter goes up and the reports are cleared, so the failure is filed under
    // the deal that was left unfinished.
    if (phase_ == Phase::Dealing || phase_ == Phase::Playing)
        fail("a deal started before the previous one was reported");
    ++dealsStarted_;
    reportedThisDeal_.clear();
    phase_ = Phase::Dealing;
    dealTurns_ = 0;
    taker_.fill(kAnySeat);
    lastHolder_.fill(kNoSeat);
    looseSince_.fill(-1);
    prevColumnCodes_.clear();
    // Forgetting the judged columns makes the new deal's columns be judged even if their codes
    // happen to match old ones.
    judgedCodes_.clear();
    checkStatistics(false);
}

void DealInvariants::dealReported(int winner) {
    if (phase_ == Phase::Ended) {
        fail("the end of the deal was reported twice");
        // Leaving here keeps a second report from adding to the wins and the ended deals.
        return;
    }
    if (phase_ != Phase::Playing)
        fail("a deal was reported before it was played");
    phase_ = Phase::Ended;
    ++dealsEnded_;
    // Any winner outside 0 to 3, such as the -1 sent for an empty stock, counts as a deal without
    // a winner.
    if (winner >= 0 && winner < 4)
        ++wins_[winner];
    else
        ++emptyStock_;
    checkStatistics(true);
}

void DealInvariants::onEvent(const MatchEvent& event) {
    // Makes the next checkFrame look at the scene at once instead of waiting out the interval.
    changed_ = true;
    switch (event.kind) {
        case MatchEvent::Kind::DealStarted:
            dealStarted();
            break;
        case MatchEvent::Kind::DealWon:
            // The last moves are replayed before the deal is closed, while the phase is still
            // Playing.
            followMoves(false);
            dealReported(event.seat);
            break;
        case MatchEvent::Kind::StockEmpty:
            followMoves(false);
            dealReported(-1);
            break;
        case MatchEvent::Kind::TurnStarted:
            followMoves(event.first);
            // The deal's first turn begins as play begins; turns are counted from the second.
            if (!event.first)
                countTurn();
            break;
        default:
            break;
    }
}

void DealInvariants::followMoves(bool first) {
    const MgrGame* mgr = manager_.get();
    if (!checking_ || !mgr)
        return;
    if (first) {
        // The first turn gives the replay its starting position; later calls compare the moves
        // made since, and an empty text means they agree.
        replay_.start(*mgr);
        return;
    }
    if (const std::string wrong = replay_.follow(*mgr); !wrong.empty())
        fail(wrong);
}

// Needs live_ sorted, as sceneIsSound leaves it. It compares addresses without following the
// pointer, so it can be asked about a card that is gone.
bool DealInvariants::isLive(const Card* c) const {
    return std::binary_search(live_.begin(), live_.end(), c);
}

// False means that a list still holds a destroyed card, and the state must then not be read.
// Duplicate objects or missing codes are reported too, but do not stop the check.
bool DealInvariants::sceneIsSound(MgrGame& mgr) {
    live_.clear();
    collectCards(*engine_.sceneRoot(), live_);
    std::sort(live_.begin(), live_.end());
    // The state is read through the lists' cards: never through a card that is gone.
    bool sound = true;
    auto checkList = [&](const std::vector<Card*>& cards, int where) {
        for (const Card* c : cards) {
            if (!isLive(c)) {
                fail(describe(where) + " holds a destroyed card");
                sound = false;
            }
        }
    };
    for (int s = 0; s < 4; ++s) {
        Giocatore* seat = mgr.players[s];
        if (seat && seat->getDeckPl())
            checkList(seat->getDeckPl()->getAllCards(), kHand + s);
    }
    if (mgr.discardArea)
        checkList(mgr.discardArea->disCards, kDiscard);
    if (mgr.myTable) {
        int k = 0;
        for (const auto& entry : mgr.myTable->colAppo)
            checkList(entry.second, kColumn + k++);
    }
    objects_.fill(0);
    for (const Card* c : live_) {
        const int code = CardValue::of(*c).code;
        if (code < 1) {
            fail("a card object with no card code");
            continue;
        }
        // Reports at the second object exactly, so a third one for the same code adds no further
        // report.
        if (++objects_[code] == 2)
            fail("two card objects for card " + std::to_string(code));
    }
    return sound;
}

// The place found first stands. As the stock, hands, discard pile and columns are searched in that
// order, a card in hand 1 and on the pile is reported as being in hand 1 and in the discard pile.
void DealInvariants::misplaced(int code, int where) {
    if (code < 1 || code > kCodes) {
        fail("a card code out of range in " + describe(where));
        return;
    }
    ++count_[code];
    fail("card " + std::to_string(code) + " is in " + describe(place_[code]) + " and in " +
         describe(where));
}

// Gives each card one place. A card on no list is loose if an object for it exists, as when it is
// in flight, and nowhere if not.
void DealInvariants::locateCards(const MatchState& state) {
    place_.fill(kNowhere);
    count_.fill(0);
    // The faults are told apart from the common case, which stays a few instructions.
    auto put = [&](int code, int where) {
        if (code < 1 || code > kCodes || count_[code] > 0) {
            misplaced(code, where);
            return;
        }
        count_[code] = 1;
        place_[code] = where;
    };
    for (int code : state.stock)
        put(code, kStock);
    for (int s = 0; s < 4; ++s) {
        for (int code : state.seats[s].hand)
            put(code, kHand + s);
    }
    for (int code : state.discard)
        put(code, kDiscard);
    // Reused from check to check: clearing keeps each list's storage.
    for (auto& codes : columnCodes_)
        codes.clear();
    // The list of columns only grows. Entries past the table's last column stay empty, which
    // checkMoves reads as a column that did not exist.
    if (columnCodes_.size() < state.columns.size())
        columnCodes_.resize(state.columns.size());
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        for (const CardValue& c : state.columns[k]) {
            put(c.code, kColumn + int(k));
            columnCodes_[k].push_back(c.code);
        }
    }
    for (int code = 1; code <= kCodes; ++code) {
        if (place_[code] == kNowhere && objects_[code] > 0)
            place_[code] = kLoose;
    }
}

void DealInvariants::checkPlaces() {
    for (int code = 1; code <= kCodes; ++code) {
        if (place_[code] == kNowhere) {
            fail("card " + std::to_string(code) + " is nowhere");
        } else if (place_[code] == kLoose) {
            // The clock starts at the first check that finds the card loose, and returning to a
            // list sets it back to -1. A short flight therefore passes.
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

// Judges each card whose place differs from the previous check. taker_ remembers across checks
// which seat a flying card belongs to: kAnySeat, the value at the start of a deal, lets it land in
// any hand, while kNoSeat allows none. lastHolder_ remembers the last hand it left.
void DealInvariants::checkMoves(const MatchState& state, bool afterEnd) {
    const int cur = current_;
    auto opened = [&](int seat) { return seat >= 0 && seat < 4 && state.seats[seat].opened; };
    // The turn may have passed since the last check, so the seat that was current then may also
    // have moved cards.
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
            // Nobody has taken the card now, so if it turns up in another hand without passing the
            // stock, pile or table, that is reported.
            lastHolder_[code] = seat;
            taker_[code] = kNoSeat;
        } else if (from == kStock) {
            // If seat 2 draws the card, it must land in hand 2, even if that is seen several
            // checks later.
            taker_[code] = cur;
        } else if (from == kDiscard) {
            if (!opened(cur))
                fail("seat " + std::to_string(cur) + " took the discard before opening");
            taker_[code] = cur;
        } else if (from >= kColumn) {
            // Jokers can be exchanged out of a column; any other card has to stay there.
            if (!isJoker(code))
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
            // Seen between checks, a card may have passed through the hand of the seat that
            // took it.
            const int owner = isHand(from)        ? from - kHand
                              : taker_[code] >= 0 ? taker_[code]
                                                  : lastHolder_[code];
            // Only a column that held cards at the last check counts as attached to; cards laid in
            // a new column pass whether or not the seat has opened. A card seen going from stock
            // to column 0 while seat 2 is current has owner 2.
            if (existingColumn && owner != kNoSeat && !opened(owner))
                fail("seat " + std::to_string(owner) + " attached before opening");
        }
    }
}

void DealInvariants::checkColumns(const MatchState& state) {
    if (judgedCodes_.size() < state.columns.size())
        judgedCodes_.resize(state.columns.size());
    for (std::size_t k = 0; k < state.columns.size(); ++k) {
        const std::vector<CardValue>& column = state.columns[k];
        // Runs even for a column whose codes are unchanged, because the suit a joker stands for is
        // not part of its code.
        if (!jokerStandsForAMissingCard(column))
            fail("column " + std::to_string(k) + " has a joker that stands for no missing card");
        if (judgedCodes_[k] == columnCodes_[k])
            continue;  // unchanged since it was last judged
        // A joker being exchanged has left its column, and its replacement has not yet
        // arrived: the column is whole again a moment later.
        const std::vector<int>& codes = columnCodes_[k];
        // Looks for a live joker that still names this column but is not in its list. The column
        // is then skipped without being marked as judged, so a later check takes it up again.
        const bool exchanging = std::any_of(live_.begin(), live_.end(), [&](const Card* c) {
            return c->valore == Card::VAL_JOLLY && c->getMyCol() == int(k) &&
                   std::find(codes.begin(), codes.end(), CardValue::of(*c).code) == codes.end();
        });
        if (exchanging)
            continue;
        judgedCodes_[k] = codes;
        const std::string name = "column " + std::to_string(k);
        std::vector<Card> cards = cardsOf(column);
        if (column.size() < 3)
            fail(name + " holds fewer than three cards");
        else if (judge(cards) == 0)
            fail(name + " is not a valid meld:" + listCodes(column));
        // Built afresh, because judge could have changed the first set of cards.
        cards = cardsOf(column);
        if (!inTableOrder(cards))
            fail(name + " is not in table order");
    }
}

// Collects all differences into one failure, such as " hand 1 pile", so the parts that went wrong
// together are seen together.
void DealInvariants::checkShowsRecord(const MgrGame& mgr, const MatchState& shown) {
    // What the scene shows, compared in place; the cards on their way it cannot tell from
    // lost ones, and the rest it takes from the record.
    const MatchState& record = mgr.record();
    std::string what;
    for (int i = 0; i < 4; ++i) {
        const SeatState& r = record.seats[std::size_t(i)];
        const SeatState& s = shown.seats[std::size_t(i)];
        if (r.hand != s.hand || r.opened != s.opened || r.drawn != s.drawn ||
            r.automatic != s.automatic)
            what += " hand " + std::to_string(i);
    }
    if (record.columns != shown.columns)
        what += " table";
    if (record.discard != shown.discard)
        what += " pile";
    if (record.stock != shown.stock)
        what += " stock";
    if (record.current != shown.current)
        what += " turn (" + std::to_string(record.current) + ", the table shows " +
                std::to_string(shown.current) + ")";
    if (!what.empty())
        fail("the scene does not show the match's record:" + what);
}

void DealInvariants::countTurn() {
    if (phase_ != Phase::Playing)
        return;
    ++dealTurns_;
    ++totalTurns_;
    lastTurnTime_ = engine_.time();
    // Equality reports the limit once: with a limit of 200, at the 201st counted turn and not at
    // those after it.
    if (dealTurns_ == maxTurns_ + 1)
        fail(turnLimitText());
}

std::string DealInvariants::turnLimitText() const {
    return "the deal has not ended after " + std::to_string(maxTurns_) + " turns";
}

void DealInvariants::cutDeal() {
    const bool checking = checking_;
    // Switched on for this one report, so a cut deal is recorded even when only counting. If
    // countTurn already reported the limit in this deal, the equal text is dropped.
    checking_ = true;
    fail(turnLimitText());
    checking_ = checking;
    phase_ = Phase::Ended;
    checkedPhase_ = Phase::Ended;
    ++dealsEnded_;
    prevValid_ = false;
    if (MgrGame* mgr = manager_.get())
        mgr->events().unsubscribe(subscription_);
    // Later events of the cut deal are no longer heard, and manager() searches again. The scene
    // should be replaced before that, or the old manager can be found once more.
    manager_ = Handle<MgrGame>();
}

void DealInvariants::watchTurns() {
    if (phase_ == Phase::Playing && engine_.time() - lastTurnTime_ > kMaxSecondsPerTurn) {
        fail("no turn has passed for " + std::to_string(int(kMaxSecondsPerTurn)) + " s");
        // Set even when failures are muted, so a run that only counts can still tell that the game
        // stands still.
        stuck_ = true;
    }
}

// The handle empties when a scene goes, and the next scene's manager is then found and subscribed
// to here. The table size and the statistics base are taken from the first manager and kept.
MgrGame* DealInvariants::manager() {
    if (!manager_) {
        manager_ = Handle<MgrGame>(findManager(engine_));
        if (MgrGame* found = manager_.get()) {
            if (players_ == 0) {
                players_ = found->numeroPl();
                statsBase_ = statsBefore_[players_ / 4];
            }
            subscription_ = found->events().subscribe([this](const MatchEvent& e) { onEvent(e); });
            // The scene's first deal starts in the frame that makes the manager.
            if (found->isDealing())
                onEvent(MatchEvent(MatchEvent::Kind::DealStarted));
        }
    }
    return manager_.get();
}

void DealInvariants::countDeals() {
    // Mutes fail() from here on, while the events go on counting deals, turns and wins.
    checking_ = false;
    // Mid-deal, under the same manager, only the watchdog has anything to do each frame.
    if (phase_ != Phase::Playing || !manager_) {
        MgrGame* mgr = manager();
        if (!mgr)
            return;
        startPlayOnceDealt(*mgr);
    }
    // Turns are watched either way: the watchdog of a run depends on them.
    watchTurns();
}

// No event marks the end of dealing, so both ways of watching ask here. The previous places are
// dropped, so dealing is not judged as play, and the watchdog's time starts anew.
void DealInvariants::startPlayOnceDealt(MgrGame& mgr) {
    if (phase_ != Phase::Dealing || mgr.isDealing())
        return;
    phase_ = Phase::Playing;
    prevValid_ = false;
    lastTurnTime_ = engine_.time();
    dealTurns_ = 0;
}

void DealInvariants::checkFrame() {
    MgrGame* mgr = manager();
    if (!mgr)
        return;
    // Frame numbers, not frames run: a headless clock skips the frames where nothing is due.
    if (changed_ || engine_.frame() >= lastCheckFrame_ + kFramesBetweenChecks)
        check(*mgr);
    watchTurns();
}

void DealInvariants::check(MgrGame& mgr) {
    changed_ = false;
    lastCheckFrame_ = engine_.frame();
    // Moves made up to the check that first sees the end still belong to the deal.
    const Phase before = checkedPhase_;
    // With no object made or destroyed since the last look, the card objects are the same.
    if (!objectsSound_ || engine_.objectsRevision() != objectsRevision_) {
        // Has to come before readScene, which follows the card pointers in the lists. An unsound
        // result is looked at again at each check, even if no object changed.
        objectsSound_ = sceneIsSound(mgr);
        objectsRevision_ = engine_.objectsRevision();
    }
    const bool sound = objectsSound_;
    startPlayOnceDealt(mgr);
    if (sound) {
        mgr.readScene(state_);
        const MatchState& state = state_;
        checkShowsRecord(mgr, state);
        current_ = state.current;
        locateCards(state);
        // From the first turn on, every card is somewhere.
        if (phase_ == Phase::Playing)
            checkPlaces();
        if (prevValid_ && phase_ != Phase::Dealing)
            checkMoves(state, before == Phase::Ended);
        checkColumns(state);
        prevPlace_ = place_;
        // Swapped only after checkMoves and checkColumns have used both lists; the old storage is
        // filled again by the next locateCards.
        prevColumnCodes_.swap(columnCodes_);
        prevCurrent_ = current_;
    }
    // After an unsound check the stored places are out of date, so the next check records new ones
    // without judging moves.
    prevValid_ = sound && (phase_ == Phase::Playing || phase_ == Phase::Ended);
    checkedPhase_ = phase_;
}

}  // namespace trevolo

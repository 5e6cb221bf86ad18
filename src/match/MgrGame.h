#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/DeckCard.h"
#include "cards/DeckPl.h"
#include "cards/DiscardArea.h"
#include "cards/MatchActions.h"
#include "match/MatchEvents.h"
#include "match/MatchRules.h"
#include "match/MatchState.h"
#include "match/Move.h"
#include "match/PileEvent.h"
#include "messages/MgrDbFile.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "players/Giocatore.h"
#include "resources/Texts.h"
#include "table/MyTable.h"
#include "table/TableActions.h"

namespace trevolo {

class MgrMessage;

// The match manager: builds the seats, the stock and the discard pile, deals, runs the turn
// cycle and carries out every seat's draws, discards, lay-downs, attaches and joker
// exchanges. Computer turns call these routines directly; taps reach them through
// `taps()`, which drops what the human may not do at that moment.
class MgrGame : public Behaviour, public MatchActions, public TableActions {
  public:
    // Templates: each dresses a new object before its behaviour is added; may be empty.
    std::function<void(Node&)> TYPE_CARD;
    std::function<void(Node&)> TYPE_GIOCA;
    std::function<void(Node&)> TYPE_DECK_CARD;
    std::function<void(Node&)> TYPE_DISCARD_AREA;
    MyTable* myTable = nullptr;
    Node* txtCount = nullptr;
    MgrMessage* mgrMessage = nullptr;
    // The ad manager's request for a rewarded advertisement.
    std::function<void()> mgrAd;
    // Starts a computer seat's turn (its execTurnoCore).
    std::function<void(Giocatore&)> startComputerTurn;
    // How the computer plays a seat's turn, at the seat's level; every seat is given it
    // when it is made.
    std::function<Sequence(MgrGame&, int seat)> computerTurnPlan;
    // Told once when a deal ends (the winner's seat, -1 for none) and when its cards have
    // been cleared away; may be empty.
    std::function<void(int plWinner)> onDealEnd;
    std::function<void()> onDealCleared;

    // Set before the scene starts: the scene shows this match and goes on with it instead of
    // dealing a new one, which is not counted again.
    std::optional<MatchState> resumeFrom;
    // Set before the scene starts: a match kept between two deals deals its next one at
    // this table size, led by the seat after the one that led the last.
    struct NextDeal {
        int players = 2;
        int lastFirst = 0;
    };
    std::optional<NextDeal> nextDealOf;

    float SC_GAME = 2.0f;
    float DECK_INIT_X = 0;
    float DECK_INIT_Y = 0;
    float xPlSud = -8.5f;
    float yPlSud = -4.3f;
    float xPlNord = -6.5f;
    float yPlNord = 5.3f;
    float xPlEast = 9.6f;
    float yPlEast = 4.3f;
    float xPlOvest = -9.7f;
    float yPlOvest = 4.3f;
    DeckCard* deckGame = nullptr;
    DiscardArea* discardArea = nullptr;
    // The computer level the statistics count under (0 Normale, 1 Esperto).
    int statsLevel = 0;
    int statsType() const { return MgrDbFile::typeFor(numeroPl(), statsLevel); }
    // The level every computer seat is given when the seats are made.
    std::string computerLevel = "normale";
    // A points match is on: the cards left in a hand at the end of a deal cost points. Set
    // by the scene before the manager starts; the record carries it.
    bool pointsMatch = false;
    int numCard4Pl = 13;
    std::array<Giocatore*, 4> players{};

    // The match's counters, all held by its record.
    int numeroPl() const { return match_.players; }
    int idxCurrPl() const { return match_.current; }
    int idxInitPl() const { return match_.first; }
    int numeroTurni() const { return match_.turns; }
    int numVinCons() const { return match_.streak; }
    // A position set up by hand (tests): the seat whose turn it is.
    void setCurrentSeat(int seat) { match_.current = seat; }
    // Whether a seat plays by itself, and at which level.
    void setAutomatic(int seat, bool automatic);
    void setLevel(int seat, const std::string& level);

    // The next shuffle yields exactly this order, top first (scripted deals, tests).
    static void stackNextShuffle(std::vector<int> codes) { stackedShuffle_ = std::move(codes); }

    void start() override;

    // Set-up and the deal.
    void distribCard();
    Sequence distribCardCore();
    DeckPl* getDeckOwner(int idx) const;
    Card* getNextCard(Node& tr, int orient, bool isSel, bool isVisible);
    Card* getCardPl(int valC, int idxOwner);
    void resetMano();
    void newMano();
    Sequence newManoCore();

    // The turn cycle, drawing and discarding.
    void startNexPl(bool isStart);
    void getNextCard() override;
    void clickDiscardCard();
    Sequence clickDiscardCardCore();
    Card* lookDiscardCard() const;
    void clickHome();
    void clickOrdinaCarte();

    // Lay-downs, attaches and joker exchanges.
    void clickTable();
    Sequence clickTableCore();
    void clickAppoggio(int idxCol);
    Sequence clickAppoggioCore(int idxCol);

    // The computer's moves for the current seat, judged on the record; false when refused.
    // The card wins back the column's joker (the rest of the exchange runs for 2.3 s).
    bool winJoker(int code, int column);
    // The card joins the column.
    bool attachCard(int code, int column);
    // The seat opens with the melds, all from the hand, judged on the record; false when
    // refused. They stay in the hand, to be shown raised, until layMeldsCore lays them as new
    // columns.
    bool openLayDown(std::vector<std::vector<int>> melds);
    Sequence layMeldsCore();
    int getNumeroComTavolo() const;
    // The seat's hand card with this code, or none.
    Card* cardInHand(int seat, int code) const;

    // Unfiltered: they start the routines whatever the state.
    void startClickDiscardCard() override { clickDiscardCard(); }
    void startClickAppoggio(int idxCol) override { clickAppoggio(idxCol); }
    void startClickTable() override { clickTable(); }

    // What the cards, the stock and the table are given: taps that the human may not make
    // now are dropped.
    MatchActions& taps() { return taps_; }
    TableActions& tableTaps() { return taps_; }
    bool acceptsTaps() const;

    // The deal is being dealt: from its start until its first turn.
    bool isDealing() const { return match_.dealing; }
    // With the fast deal chosen, the cards still to deal go out at once, one a frame.
    void hurryDeal();
    // Increases whenever a turn begins.
    std::uint64_t turnSerial() const { return turnSerial_; }
    // The end of the deal has been reported; nothing acts until the next deal's first turn.
    bool isDealOver() const { return match_.dealOver; }
    // What this deal's discard pile has seen, oldest first: public to every seat.
    const std::vector<PileEvent>& pileHistory() const { return match_.history; }
    Giocatore& currentPlayer() const { return *players[match_.current]; }
    float handAnchorX(int idxOwner) const;

    // The match as a value: a copy that can be kept, compared and played forward. It is the
    // match manager's own record, which every routine changes as it moves cards on the scene.
    MatchState state() const { return match_; }
    // The same into a state kept by the caller, whose lists keep their room.
    void readState(MatchState& into) const { into = match_; }
    const MatchState& record() const { return match_; }
    // The match as the scene's hands, table, pile and stock show it, for checking that the
    // scene shows the record. It cannot tell which cards are on their way.
    void readScene(MatchState& into) const;
    // A position set up on the scene by hand, not by the match's routines, becomes the
    // record.
    void adoptScene();
    // Lays the scene out as the state shows it, at rest and at once: the hands, the columns
    // with each card's place, the pile, the stock and its count, the seats' flags and
    // levels, and the turn's band (with its chime when asked); the state becomes the record.
    // Cards on their way are shown landed. Nothing is dealt, counted or told, and no turn
    // starts.
    void show(const MatchState& s, bool chime = false);
    // Goes on with a shown match: a computer seat's turn starts again from its beginning.
    void resumeTurn();
    Sequence resumeCore();
    // The human's lay-downs, attaches and joker exchanges of this turn, since its draw, can
    // be taken back one at a time, the last first, while nothing is moving.
    bool canUndo() const;
    void undoLast();
    // Told of every change of the match as it happens.
    MatchEvents& events() { return events_; }
    // Every move made in this deal since its first turn, by any seat, in order: played on
    // the deal's first-turn state, they give the record.
    const std::vector<Move>& dealMoves() const { return dealMoves_; }
    float handAnchorY(int idxOwner) const;

  private:
    void takeNarrowPlaces();
    // How far each seat's hand may reach on this screen (DeckPl::room), by seat.
    std::array<float, 4> handRoom_{};

    // Where the match stood before one of the human's moves, and how many moves the deal
    // had made then.
    struct UndoStep {
        MatchState state;
        std::size_t moves = 0;
    };
    UndoStep undoPoint() const;
    void keepUndoPoint(UndoStep step);
    // Counts the routines running that hold cards across a wait: the scene may not be laid
    // out again under them. Shared, as a routine may outlive the manager's fields.
    class Busy {
      public:
        explicit Busy(const std::shared_ptr<int>& count) : count_(count) { ++*count_; }
        ~Busy() { --*count_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        std::shared_ptr<int> count_;
    };
    Card& makeCard(Node& parent, int code, int order, int orient, bool human);

    class TapGate : public MatchActions, public TableActions {
      public:
        explicit TapGate(MgrGame& mgr) : mgr_(mgr) {}
        void getNextCard() override;
        void startClickDiscardCard() override;
        void startClickAppoggio(int idxCol) override;
        void startClickTable() override;

      private:
        MgrGame& mgr_;
    };

    // The banner, in the game's language; a silent refusal shows nothing.
    void showMessage(const Words& msg);
    void showRefusal(const Refusal& refusal);
    // The seat's card with this code wins back the column's joker: the joker flies to the
    // hand, and the column is laid again once the card has been shown going into it.
    Sequence winJokerCore(int code, int idxCol);
    // The melds of the move, laid as the event's new columns from its first on.
    void showMeldsLaid(const std::vector<Move::CodeList>& melds, const MatchEvent& e);
    // The new column, from first on, that holds the card; -1 for none.
    int newColumnHolding(int first, int code) const;
    void endDeal(int plWinner);
    // What the rules did, shown: the flights, the turn's band, the banners. The match has
    // already changed; these only move the card objects and tell the listeners.
    void showTaken(const MatchEvent& e);
    void showDiscarded(const MatchEvent& e);
    // The turn that ended passes to the next seat, or the deal is won.
    void showTurnEnd(int ending, const std::vector<MatchEvent>& events);
    void showTurnStarted(bool first);
    // A discard's pending turn end is made and shown.
    void passTurnNow(const MatchRules::Pending& pending);
    void createPlayers();
    void raiseStock(bool raised);
    // Seats 1 and 3 sit at the table's sides: their cards lie turned a quarter.
    static bool isSideSeat(int seat) { return seat == 1 || seat == 3; }

    void raise(MatchEvent::Kind kind, int seat, const std::vector<Card*>& cards, int column = -1);
    // The card the seat just drew or took flies in; it joins the hand when it lands.
    void sendOnItsWay(int seat);
    void cardLanded(int seat, const Card& c);
    void sortRecordedHand(int seat);
    // The card objects in the order the record's column has their cards, each given the
    // place the rules gave its card there.
    std::vector<Card*> asRecorded(int column, const std::vector<Card*>& objects) const;

    void noteMove(Move move) { dealMoves_.push_back(std::move(move)); }

    TapGate taps_{*this};
    // The computer's lay-down opened and not yet laid.
    std::optional<MatchRules::Pending> layDownDue_;
    std::vector<Move> dealMoves_;
    MatchEvents events_;
    MatchState match_;
    bool hurried_ = false;
    std::uint64_t turnSerial_ = 0;
    static std::optional<std::vector<int>> stackedShuffle_;
    std::vector<UndoStep> undo_;
    std::uint64_t undoTurn_ = 0;
    std::shared_ptr<int> busy_ = std::make_shared<int>(0);
};

}  // namespace trevolo

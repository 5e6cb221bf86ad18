// The other half of the legality check: from the positions of real deals, a move the rules
// of play allow, made by the player's taps, is accepted by the scene and leaves the match
// as the rules say it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "match/MatchRules.h"
#include "match/MgrGame.h"
#include "platform/headless/HeadlessApp.h"
#include "players/Giocatore.h"
#include "scenes/Scenes.h"
#include "selfplay/MoveReplay.h"

namespace trevolo {
namespace {

// What came of the moves tried. Refused means the scene recorded no move after the taps; differ
// means it made another move or reached another state. Both are also counted in decisions, and
// only the first problem's text is kept.
struct Tally {
    int decisions = 0;
    int refused = 0;
    int differ = 0;
    std::string firstProblem;
};

// The cards of a move whatever its kind, loose or in melds, sorted so that neither their order nor
// their split into melds counts in a comparison.
std::vector<int> cardsOf(const Move& m) {
    std::vector<int> all = m.cards;
    for (const std::vector<int>& meld : m.melds)
        all.insert(all.end(), meld.begin(), meld.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The scene may make another move of the same cards: the table splits the selection the
// human's way, and a card that fits a column and can take its joker's place takes it.
bool sameIntent(const Move& asked, const Move& made) {
    if (asked == made)
        return true;
    if (cardsOf(asked) != cardsOf(made))
        return false;
    // Laying 5-6-7 and 8-9-10 of a suit matches laying the one run 5 to 10. An attach may turn
    // into winning the joker only in the same column, and a joker asked for but merely attached to
    // is a difference.
    return (asked.kind == Move::Kind::LayMelds && made.kind == Move::Kind::LayMelds) ||
           (asked.kind == Move::Kind::Attach && made.kind == Move::Kind::WinJoker &&
            asked.column == made.column);
}

// Plays seat 0 through the scene's taps with moves drawn at random from the legal ones, and
// compares each result with the same move applied to a plain copy of the state.
class TapPlayer {
  public:
    // One seed feeds both the game and the choice of moves, so a failing run can be repeated.
    TapPlayer(int players, std::uint64_t seed) : app_(options(seed)), random_(seed) {
        app_.prefs().setInt("numPlayer", players);
        registerScenes(app_.engine(), SceneOptions{false});
        app_.engine().loadScene(kGameScene);
        app_.runFrames(1);
        mgr_ = app_.engine().find("MgrGame")->get<MgrGame>();
    }

    void play(int decisions, Tally& tally) {
        // The step limit ends a game that never offers another decision; the test then finds too
        // few decisions.
        for (int step = 0; step < 5000000 && tally.decisions < decisions; ++step) {
            app_.runSeconds(0.25);
            const MatchState before = mgr_->state();
            // Waits for seat 0's turn, for taps to be accepted and for the cards to be at rest.
            // Legal moves read from a state in mid-move would not be those the scene offers.
            if (mgr_->idxCurrPl() != 0 || !mgr_->acceptsTaps() || !before.atRest())
                continue;
            const std::vector<Move> moves = MatchRules::legalMoves(before, 0);
            if (moves.empty())
                continue;
            const Move move =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
            // The number of moves so far is also the index at which the first move made by the
            // taps will stand.
            const std::size_t made = mgr_->dealMoves().size();
            // The taps only start the move. The scene finishes it over the following frames, so
            // the result is read after a wait.
            tap(move);
            // The human's turn goes on meanwhile: nothing else moves. A discard passes it.
            if (move.kind == Move::Kind::Discard)
                app_.runFrames(2);
            else
                app_.runSeconds(move.kind == Move::Kind::WinJoker ? 3.0 : 1.6);
            ++tally.decisions;
            if (mgr_->dealMoves().size() <= made) {
                note(tally, tally.refused, "refused: " + describe(move));
                continue;
            }
            const Move done = mgr_->dealMoves()[made];
            if (!sameIntent(move, done)) {
                note(tally, tally.differ, describe(move) + " made as " + describe(done));
                continue;
            }
            MatchState expected = before;
            // Applies the move the scene made, not the one asked for, because an equal intent may
            // still give a different table. Further moves recorded during the wait follow in
            // order, so both states stand at the same point.
            MatchRules::apply(expected, done);
            for (std::size_t i = made + 1; i < mgr_->dealMoves().size(); ++i)
                MatchRules::apply(expected, mgr_->dealMoves()[i]);
            if (!sameMatch(expected, mgr_->state()))
                note(tally, tally.differ, "another state after " + describe(done));
        }
    }

  private:
    static HeadlessOptions options(std::uint64_t seed) {
        HeadlessOptions o;
        o.seed = seed;
        return o;
    }
    // The count passed in is one of the tally's own fields, so one helper serves both kinds of
    // problem.
    static void note(Tally& tally, int& count, const std::string& what) {
        ++count;
        if (tally.firstProblem.empty())
            tally.firstProblem = what;
    }

    // Goes through the whole hand, so cards left selected by an earlier move are cleared.
    // setSelect takes no value and is called only where the selection is wrong, as a switch.
    void select(const std::vector<int>& codes) {
        for (Card* c : mgr_->players[0]->getDeckPl()->getAllCards()) {
            const bool wanted =
                std::find(codes.begin(), codes.end(), CardValue::of(*c).code) != codes.end();
            if (c->isSelect() != wanted)
                c->setSelect();
        }
    }

    void tap(const Move& move) {
        switch (move.kind) {
            case Move::Kind::Draw:
                mgr_->taps().getNextCard();
                break;
            case Move::Kind::TakeDiscard:
                // Taking the pile's card and discarding use the same tap; the selection tells them
                // apart, so it must be empty here.
                select({});
                mgr_->taps().startClickDiscardCard();
                break;
            case Move::Kind::Discard:
                select(move.cards);
                mgr_->taps().startClickDiscardCard();
                break;
            case Move::Kind::LayMelds: {
                // The tap carries no split into melds, only the selected cards; the table divides
                // them itself, which is why sameIntent ignores the split.
                std::vector<int> all;
                for (const std::vector<int>& meld : move.melds)
                    all.insert(all.end(), meld.begin(), meld.end());
                select(all);
                mgr_->tableTaps().startClickTable();
                break;
            }
            // Both kinds are the same tap on a column, and the scene decides which one it becomes.
            case Move::Kind::Attach:
            case Move::Kind::WinJoker:
                select(move.cards);
                mgr_->taps().startClickAppoggio(move.column);
                break;
        }
    }

    HeadlessApp app_;
    std::mt19937_64 random_;
    MgrGame* mgr_ = nullptr;
};

bool fullRun() {
    const char* full = std::getenv("TREVOLO_FULL");
    return full && std::string(full) == "1";
}

TEST(TapDifferential, EveryAllowedMoveMadeByTapsIsAcceptedWithTheRulesResult) {
    Tally tally;
    // 20,000 decisions in the full run.
    const int perRun = fullRun() ? 5000 : 600;
    // Four games with their own seeds, half with two players and half with four: 4 x 600 = 2,400
    // decisions in a short run.
    for (const auto& [players, seed] : {std::pair{2, 31}, {4, 32}, {2, 33}, {4, 34}}) {
        TapPlayer player(players, std::uint64_t(seed));
        Tally run;
        player.play(perRun, run);
        tally.decisions += run.decisions;
        tally.refused += run.refused;
        tally.differ += run.differ;
        if (tally.firstProblem.empty())
            tally.firstProblem = run.firstProblem;
    }
    // Every game must reach its full number, so one that stalled cannot pass by having tried
    // little.
    EXPECT_EQ(tally.decisions, 4 * perRun);
    EXPECT_EQ(tally.refused, 0) << tally.firstProblem;
    EXPECT_EQ(tally.differ, 0) << tally.firstProblem;
}

}  // namespace
}  // namespace trevolo

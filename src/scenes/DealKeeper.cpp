/*
 * Keeps one deal, or the gap between two deals of a match, as a single line of text in a file.
 * DealKeeper rewrites or empties that file as match events arrive, and the savedgame functions
 * read it back. A deal to go on with travels from one scene to the next through a slot in memory:
 * requestResume fills it and takeResumeRequest empties it.
 */
#include "scenes/DealKeeper.h"

#include "match/MgrGame.h"

namespace trevolo {

namespace savedgame {

namespace {
std::optional<SavedDeal>& pendingResume() {
    static std::optional<SavedDeal> pending;
    return pending;
}
}  // namespace

std::string path(const FileStore& files) {
    return FileStore::join(files.persistentDataPath(), kFileName);
}

std::optional<MatchScore> keptScore(const SavedDeal& deal) {
    if (!deal.extra || !deal.extra->is_object() || !deal.extra->contains(kPointsKey))
        return std::nullopt;
    return MatchScore::fromJson(deal.extra->at(kPointsKey));
}

namespace {
// Between two deals the score is all there is to go on with: a match that goes on, at the
// kept table size.
bool soundBetweenDeals(const SavedDeal& deal) {
    // The score must agree with the table: one kept for 4 players beside a state of 2 is refused,
    // and read() then reports the save as damaged.
    const std::optional<MatchScore> score = keptScore(deal);
    return score && !score->over() && score->deals > 0 && score->players == deal.state.players;
}
}  // namespace

std::optional<SavedDeal> read(Engine& engine, bool* damaged) {
    if (damaged)
        *damaged = false;
    FileStore& files = engine.files();
    const std::string where = path(files);
    if (!files.exists(where))
        return std::nullopt;
    const std::vector<std::string> lines = files.readLines(where);
    // An emptied file is a dropped save.
    if (lines.empty())
        return std::nullopt;
    // Both writers put down exactly one line, so a file of two or more counts as damaged.
    std::optional<SavedDeal> deal =
        lines.size() == 1 ? SavedDeal::fromText(lines[0]) : std::nullopt;
    if (deal && deal->nextDeal && !soundBetweenDeals(*deal))
        deal.reset();
    if (!deal) {
        if (damaged)
            *damaged = true;
        drop(engine);
    }
    return deal;
}

// Empties the file instead of deleting it; read() takes no lines as no save, not as damage.
void drop(Engine& engine) {
    FileStore& files = engine.files();
    const std::string where = path(files);
    if (files.exists(where) && !files.readLines(where).empty())
        files.writeLines(where, {});
}

void requestResume(SavedDeal deal) {
    pendingResume() = std::move(deal);
}

std::optional<SavedDeal> takeResumeRequest() {
    std::optional<SavedDeal> out = std::move(pendingResume());
    // A moved-from optional still holds a value, so without this reset the next call would hand
    // out a hollow deal.
    pendingResume().reset();
    return out;
}

}  // namespace savedgame

void DealKeeper::watch(MgrGame& mgr) {
    mgrGame = &mgr;
    engine().files().removeStaleTemporaries(savedgame::path(engine().files()));
    mgr.events().subscribe([this](const MatchEvent& e) {
        using Kind = MatchEvent::Kind;
        switch (e.kind) {
            case Kind::DealStarted:
            case Kind::DealWon:
            case Kind::StockEmpty:
                if (matchGoesOn && matchGoesOn())
                    keepBetweenDeals();
                else
                    savedgame::drop(engine());
                break;
            case Kind::TurnStarted:
                save();
                break;
            case Kind::CardDrawn:
            case Kind::DiscardTaken:
            case Kind::MeldsLaid:
            case Kind::Attached:
            case Kind::JokerWonBack:
                // Moves of the other seats are not written, so a game closed during one of their
                // turns resumes from that turn's start.
                if (e.seat == 0)
                    save();
                break;
            default:
                break;
        }
    });
}

void DealKeeper::save() {
    // Leaves the file as it was while no turn is under way, so a kept match between deals survives
    // the dealing.
    if (!mgrGame || mgrGame->isDealing() || mgrGame->isDealOver() || mgrGame->idxCurrPl() == -1)
        return;
    SavedDeal deal;
    deal.state = mgrGame->state();
    deal.level = level;
    if (extra) {
        // A null from extra leaves deal.extra unset, and keptScore() then finds no score.
        if (nlohmann::json kept = extra(); kept.is_object())
            deal.extra = std::move(kept);
    }
    FileStore& files = engine().files();
    files.writeLines(savedgame::path(files), {deal.toText()});
}

// Until the next deal's first turn: resumed, the match deals its next deal, led by the seat
// after the one that led the last.
void DealKeeper::keepBetweenDeals() {
    // Without extra there is no score to write, and read() would refuse such a save as damaged.
    if (!mgrGame || !extra) {
        savedgame::drop(engine());
        return;
    }
    SavedDeal next;
    next.nextDeal = true;
    next.state.players = mgrGame->numeroPl();
    next.state.first = mgrGame->idxInitPl();
    next.level = level;
    next.extra = extra();
    FileStore& files = engine().files();
    files.writeLines(savedgame::path(files), {next.toText()});
}

}  // namespace trevolo

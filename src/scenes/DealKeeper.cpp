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
    std::optional<SavedDeal> deal =
        lines.size() == 1 ? SavedDeal::fromText(lines[0]) : std::nullopt;
    if (!deal) {
        if (damaged)
            *damaged = true;
        drop(engine);
    }
    return deal;
}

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
                if (e.seat == 0)
                    save();
                break;
            default:
                break;
        }
    });
}

void DealKeeper::save() {
    if (!mgrGame || mgrGame->isDealing() || mgrGame->isDealOver() || mgrGame->idxCurrPl() == -1)
        return;
    SavedDeal deal;
    deal.state = mgrGame->state();
    deal.level = level;
    if (extra) {
        if (nlohmann::json kept = extra(); kept.is_object())
            deal.extra = std::move(kept);
    }
    FileStore& files = engine().files();
    files.writeLines(savedgame::path(files), {deal.toText()});
}

}  // namespace trevolo

#pragma once
// The score sheet of a points match ("Punteggio"), shown between deals over the table: each
// playing seat's points of the last deal and its total, and at the end of a match who won
// it. It closes by itself after a while or at "Continua", and then tells its owner.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "resources/Texts.h"

namespace trevolo {

struct ScoreSheetRows {
    int players = 2;
    std::array<int, 4> deal{};
    std::array<int, 4> total{};
    // The line under the rows: who won the match, or that another deal decides a tie.
    std::string verdict;
    bool humanWon = false;
};

class ScoreSheet : public Behaviour {
  public:
    static constexpr const char* kName = "ScoreSheet";

    // Opens a sheet over whatever is on screen; onClose runs once when it goes.
    static ScoreSheet& open(Engine& engine, const ScoreSheetRows& rows, double seconds,
                            std::function<void()> onClose);
    static ScoreSheet* find(Engine& engine);
    // How the sheet names a seat: the human "Tu", the others by their side of the table.
    static std::string seatName(int seat, Language language);

    ScoreSheet(ScoreSheetRows rows, double seconds, std::function<void()> onClose)
        : rows_(std::move(rows)), seconds_(seconds), onClose_(std::move(onClose)) {}

    void start() override;
    void close();
    const ScoreSheetRows& rows() const { return rows_; }

  private:
    Sequence closeLater(double seconds);
    void build();

    ScoreSheetRows rows_;
    double seconds_ = 0;
    std::function<void()> onClose_;
    bool closed_ = false;
};

}  // namespace trevolo

#pragma once
#include <string>
#include <utility>
#include <vector>

#include "resources/Texts.h"

namespace trevolo {

// One action of the seat whose turn it is, as a value: what a tap with its selection
// means, and what a computer level answers.
struct Move {
    enum class Kind {
        Draw,         // the stock's top card
        TakeDiscard,  // the pile's top card
        LayMelds,     // melds: each a new column, in order
        Attach,       // cards: into column
        WinJoker,     // cards: the one card that takes the place of column's joker
        Discard,      // cards: the one card onto the pile, which ends the turn
    };
    using CodeList = std::vector<int>;

    Kind kind = Kind::Draw;
    std::vector<CodeList> melds;
    CodeList cards;
    int column = -1;

    bool operator==(const Move&) const = default;

    static Move draw() { return {Kind::Draw, {}, {}, -1}; }
    static Move takeDiscard() { return {Kind::TakeDiscard, {}, {}, -1}; }
    static Move layMelds(std::vector<CodeList> melds) {
        return {Kind::LayMelds, std::move(melds), {}, -1};
    }
    static Move attach(CodeList cards, int column) {
        return {Kind::Attach, {}, std::move(cards), column};
    }
    static Move winJoker(int code, int column) { return {Kind::WinJoker, {}, {code}, column}; }
    static Move discard(int code) { return {Kind::Discard, {}, {code}, -1}; }
};

// Why a move is refused: the banner's words for the human, none when the refusal is silent
// (a tap at the wrong moment, a second draw).
struct Refusal {
    const Words* words = nullptr;

    bool operator==(const Refusal&) const = default;
    bool silent() const { return words == nullptr; }
    // The words in the game's own language, empty for a silent refusal.
    std::string text() const { return words ? words->italian : ""; }
};

// Readable names of moves, for logs and failing tests.
std::string describe(const Move& move);

}  // namespace trevolo

#pragma once
#include <vector>

namespace trevolo {

// One item of the rules screen, in Italian and in English: a heading, a line of text, or a
// row of card pictures (rank 1..13 and suit code 0..3, or rank 14 for a joker).
struct RulesItem {
    enum class Kind { Heading, Line, Cards };
    struct Picture {
        int valore;
        int seme;
    };
    Kind kind;
    const char* italian = "";
    const char* english = "";
    std::vector<Picture> cards = {};
};

const std::vector<RulesItem>& rulesItems();

}  // namespace trevolo

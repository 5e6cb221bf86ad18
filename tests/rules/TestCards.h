#pragma once
// Cards written the short way for rules tests: rank A 2..9 T J Q K, suit c s h d (suit codes
// 0..3), a trailing ' for the second deck; X and Y are the two jokers (suit codes 5, 6).
#include <deque>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/Card.h"

namespace trevolo::test {

inline int codeOf(const std::string& word) {
    const bool second = word.size() > 1 && word.back() == '\'';
    const std::string w = second ? word.substr(0, word.size() - 1) : word;
    int code = 0;
    if (w == "X") {
        code = 53;
    } else if (w == "Y") {
        code = 54;
    } else {
        const std::string ranks = "A23456789TJQK";
        const std::string suits = "cshd";
        const auto r = w.size() == 2 ? ranks.find(w[0]) : std::string::npos;
        const auto s = w.size() == 2 ? suits.find(w[1]) : std::string::npos;
        if (r == std::string::npos || s == std::string::npos)
            throw std::invalid_argument("bad card " + word);
        code = int(s) * 13 + int(r) + 1;
    }
    return second ? code + 54 : code;
}

inline std::string nameOf(const Card& c) {
    std::string s;
    if (c.valore == 14) {
        s = c.seme == 5 ? "X" : "Y";
    } else {
        s = {"A23456789TJQK"[c.valore - 1], "cshd"[c.seme]};
    }
    return c.dorso == 1 ? s + "'" : s;
}

// Owns the cards it makes; groups point into it.
class CardPool {
  public:
    Card* make(const std::string& word) {
        return &cards_.emplace_back(Card::fromCode(codeOf(word)));
    }
    Card* fromCode(int code) { return &cards_.emplace_back(Card::fromCode(code)); }
    std::vector<Card*> group(const std::string& words) {
        std::vector<Card*> out;
        std::istringstream in(words);
        for (std::string w; in >> w;)
            out.push_back(make(w));
        return out;
    }

  private:
    std::deque<Card> cards_;
};

// A group as words; twins read the same, since which copy a meld holds is free.
inline std::string kinds(const std::vector<Card*>& cs) {
    std::string out;
    for (const Card* c : cs) {
        std::string n = nameOf(*c);
        if (n.back() == '\'')
            n.pop_back();
        out += (out.empty() ? "" : " ") + n;
    }
    return out;
}

inline std::string kinds(const std::vector<std::vector<Card*>>& melds) {
    std::string out;
    for (const auto& m : melds)
        out += "[" + kinds(m) + "]";
    return out;
}

}  // namespace trevolo::test

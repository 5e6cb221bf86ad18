#pragma once
#include <vector>

#include "rules/CardValue.h"

namespace trevolo {

// The table's meld routines over plain card values, judging, placing and ordering exactly
// as the routines of `Trevolo` do over cards with the same identities and places.
namespace valuemelds {

using Group = std::vector<CardValue>;

// `chkCombinaziona`: the points of the group, in rank order, as one meld, 0 for none; the
// group's jokers and leading ace are given the places they take.
int placeMeld(Group& group);
// The same points, written nowhere.
int pointsOf(const Group& group);
// A card going onto the table keeps the place it was given, if it is a joker or an ace.
void freeze(CardValue& card);
void freezeAll(Group& group);
// Rank order, and table order.
void sortByValore(Group& group);
void sortByAppoggio(Group& group);
// `chkGetJolly`: the place in column of the joker the card may take back, or -1; an ace
// that takes it is given the joker's place.
int takeJokerPlace(const Group& column, CardValue& card);

}  // namespace valuemelds
}  // namespace trevolo

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "cards/Card.h"
#include "cards/UtilGame.h"

namespace trevolo {
namespace {

TEST(UtilGame, DecodesTheBoundariesOfEverySuitAndDeck) {
    struct Case {
        int code, rank, seme, dorso;
    } cases[] = {
        {1, 1, 0, 0},   {13, 13, 0, 0}, {14, 1, 1, 0},   {26, 13, 1, 0},  {27, 1, 2, 0},
        {39, 13, 2, 0}, {40, 1, 3, 0},  {52, 13, 3, 0},  {53, 14, 5, 0},  {54, 14, 6, 0},
        {55, 1, 0, 1},  {67, 13, 0, 1}, {68, 1, 1, 1},   {80, 13, 1, 1},  {81, 1, 2, 1},
        {93, 13, 2, 1}, {94, 1, 3, 1},  {106, 13, 3, 1}, {107, 14, 5, 1}, {108, 14, 6, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilGame::getRealValCard(c.code), c.rank) << c.code;
        EXPECT_EQ(UtilGame::getSemeCard(c.code), c.seme) << c.code;
        EXPECT_EQ(UtilGame::getDorsoCard(c.code), c.dorso) << c.code;
    }
}

TEST(UtilGame, EveryCodeHasItsOwnIdentityAndEncodesBack) {
    std::set<std::tuple<int, int, int>> seen;
    for (int code = 1; code <= UtilGame::NUM_CARDS; ++code) {
        const Card c = Card::fromCode(code);
        EXPECT_TRUE(seen.emplace(c.valore, c.seme, c.dorso).second) << code;
        EXPECT_NE(c.seme, 4) << code;
        EXPECT_EQ(UtilGame::getCodeCard(c.valore, c.seme, c.dorso), code);
    }
    EXPECT_EQ(UtilGame::getCodeCard(14, 0, 0), -1);
    EXPECT_EQ(UtilGame::getCodeCard(3, 5, 0), -1);
    EXPECT_EQ(UtilGame::getCodeCard(3, 1, 2), -1);
}

TEST(UtilGame, HandAnchorDependsOnSeatAndTableSize) {
    const float ovest = -8.5f, east = 8.5f, sud = -4.3f, nord = 4.0f;
    struct Case {
        int seat, players;
        float x, y;
    } cases[] = {
        {0, 2, 0, sud},  {0, 4, 0, sud},  {1, 4, ovest, 0}, {1, 2, 0, nord}, {2, 2, 0, nord},
        {2, 4, 0, nord}, {3, 4, east, 0}, {3, 2, east, 0},  {4, 4, 0, 0},    {-1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilGame::getXEnd4Pl(c.seat, c.players, ovest, east), c.x)
            << c.seat << "/" << c.players;
        EXPECT_EQ(UtilGame::getYEnd4Pl(c.seat, c.players, sud, nord), c.y)
            << c.seat << "/" << c.players;
    }
}

}  // namespace
}  // namespace trevolo

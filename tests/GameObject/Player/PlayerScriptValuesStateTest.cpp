// A player's script values on their own: what a new player starts with, each value kept as set, and the attack
// speed that also sets the character's attack-speed percent.
#include "GameClient/GameObject/Player/PlayerScriptValues.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterStats.h"

#include <gtest/gtest.h>

TEST(PlayerScriptValuesStateTest, ANewPlayerIsOfTeamTwoAtNormalAttackSpeedWithNothingElse)
{
    const PlayerScriptValues values;
    EXPECT_EQ(values.GetExp(), 0u);
    EXPECT_EQ(values.GetGold(), 0u);
    EXPECT_FLOAT_EQ(values.GetAttackSpeed(), 1.0f);
    EXPECT_EQ(values.GetTeam(), 2);
    EXPECT_EQ(values.GetReady(), 0);
    EXPECT_EQ(values.GetGender(), 0);
}

TEST(PlayerScriptValuesStateTest, EachValueIsKeptAsSet)
{
    PlayerScriptValues values;
    values.SetExp(0xFFFFFFFDu);
    values.SetGold(0x100000007ull);
    values.SetTeam(4);
    values.SetReady(1);
    values.SetGender(2);
    EXPECT_EQ(values.GetExp(), 0xFFFFFFFDu);
    EXPECT_EQ(values.GetGold(), 0x100000007ull);
    EXPECT_EQ(values.GetTeam(), 4);
    EXPECT_EQ(values.GetReady(), 1);
    EXPECT_EQ(values.GetGender(), 2);
}

TEST(PlayerScriptValuesStateTest, TheAttackSpeedAlsoSetsTheAttackSpeedPercent)
{
    PlayerScriptValues values;
    CMoverEx owner;
    CharacterStats stats(owner);
    values.SetAttackSpeed(1.5f, stats);
    EXPECT_FLOAT_EQ(values.GetAttackSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(stats.Get(CharacterStats::kAttackSpeed), 150.0f);
}

// Where a monster looks while it turns, by its row's look-at mode: the upper body pitched by what is left of
// the turn, the head turned toward the target while it stands ready, or turned by its head-turn bones.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
// Facing computes row ids with the same sum as LookRow, so both must change together. Mode 1 with
// movement type 4 gives 320 + 10 + 4 = 334. A movement type of 10 or more would run into the ids
// of the next mode.
constexpr uint32_t kFirstRow = 320;

tb_Monster LookRow(uint8_t mode, uint8_t movementType = 0)
{
    tb_Monster row = Testing::MonsterRow(kFirstRow + mode * 10u + movementType);
    row.lookAtMode = mode;
    row.movementType = movementType;
    return row;
}

Testing::CharacterTableRows LookAtRows()
{
    Testing::CharacterTableRows rows;
    // Each mode and movement pair that a test passes to Facing needs its row here, because Facing
    // asks for the monster by the computed id.
    rows.monsters = {LookRow(0), LookRow(1), LookRow(2), LookRow(5), LookRow(1, 4)};
    return rows;
}

class MonsterLookAtTest : public ::testing::Test
{
protected:
    ~MonsterLookAtTest() override
    {
        // Runs before the members are destroyed, so the monsters go while the tables their rows
        // came from still exist.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
    }
    // A monster of the mode facing yaw 0 and wanting the yaw, which its turn does not reach this frame.
    CMonster& Facing(uint8_t mode, float wanted, uint8_t movementType = 0)
    {
        // The id is raised before use, so the first monster is 71 and a second one in the same
        // test, such as a target, gets an id of its own.
        CMonster* monster = objects.CreateMonster(hkvVec3(), ++m_nextId, kFirstRow + mode * 10u + movementType, "", "");
        EXPECT_NE(monster, nullptr);
        monster->SetOrientationYaw(0.0f);
        monster->SetDestYawMode(wanted, 3);
        monster->Turn().SetInstantTurn(1);
        return *monster;
    }

    Testing::CharacterTables tables{LookAtRows()};
    // Declared after the tables and therefore destroyed before them.
    CObjectMng objects;
    uint32_t m_nextId = 70;
};

TEST_F(MonsterLookAtTest, ModeOnePitchesTheUpperBodyByWhatIsLeftOfTheTurnAndOnlyWhenThatChanges)
{
    CMonster& monster = Facing(1, 30.0f);
    monster.UpdateTurn(0.1f);
    // The weight is the remaining turn over 45 degrees, here 30 / 45, about 0.67.
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetPitchBlendWeight(), 30.0f / 45.0f);
    monster.UpdateTurn(0.1f);
    EXPECT_EQ(monster.GetHeadLook().GetPitchBlendUpdateCount(), 1) << "an unchanged weight is not applied again";
    // From 170 to -170 the plain difference is -340 degrees, but the short way round is 20, so the
    // weight must be 20 / 45.
    monster.SetDestYawMode(-170.0f, 3);
    monster.SetOrientationYaw(170.0f);
    monster.UpdateTurn(0.1f);
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetPitchBlendWeight(), 20.0f / 45.0f) << "the turn is wrapped";
    monster.GetHeadLook().SetUpperBodyLayer(false);
    monster.UpdateTurn(0.1f);
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetPitchBlendWeight(), 0.0f) << "no layer, no pitch";
}

TEST_F(MonsterLookAtTest, ModesZeroAndAMonsterThatTurnsOnItsOwnLookNowhere)
{
    // Mode 1 does pitch the body with movement type 0, as the test above shows, so in the second
    // pair it is movement type 4 alone that stops it.
    for (const auto& [mode, movement] : {std::tuple{uint8_t{0}, uint8_t{0}}, std::tuple{uint8_t{1}, uint8_t{4}}})
    {
        CMonster& monster = Facing(mode, 30.0f, movement);
        monster.UpdateTurn(0.1f);
        // The count tells a pitch that was never applied from one applied with weight 0.
        EXPECT_EQ(monster.GetHeadLook().GetPitchBlendUpdateCount(), 0);
        EXPECT_FLOAT_EQ(monster.GetHeadLook().GetHeadYaw(), 0.0f);
    }
}

TEST_F(MonsterLookAtTest, ModeTwoTurnsTheHeadTowardTheTargetOnlyWhileStandingReadyForBattle)
{
    CMonster& target = Facing(0, 0.0f);
    target.SetPosition(hkvVec3(0.0f, 500.0f, 0.0f));
    CMonster& monster = Facing(2, 0.0f);
    monster.SetTargetID(target.GetID());
    // The motion is standing in both halves, so the battle pose is the only thing that differs
    // between the first update and the second.
    monster.m_sMotion = eMotion_Stand;
    monster.UpdateTurn(0.1f);
    EXPECT_FALSE(monster.GetHeadLook().IsHeadLooking()) << "outside the battle pose";
    monster.Stance().SetBattlePose(1);
    monster.UpdateTurn(0.1f);
    EXPECT_TRUE(monster.GetHeadLook().IsHeadLooking());
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetLookPoint().y, 500.0f);
    monster.SetTargetID(kNoObjectID);
    monster.UpdateTurn(0.1f);
    EXPECT_FALSE(monster.GetHeadLook().IsHeadLooking()) << "no target to look at: the head turns back";
}

TEST_F(MonsterLookAtTest, ModeFiveTurnsTheHeadOfBonesOneTowardTheTurnWithinItsReachAndRelaxesWhenFacing)
{
    CMonster& monster = Facing(5, 30.0f);
    monster.UpdateTurn(0.1f);
    EXPECT_EQ(monster.GetHeadLook().GetHeadTurnIndex(), 1);
    // In 0.1 s the head covers 0.6 of the 30 degrees, which is 18.
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetHeadYaw(), 30.0f * 0.6f) << "six tenths of the way in a tenth second";
    monster.SetDestYawMode(0.0f, 3);
    monster.UpdateTurn(0.1f);
    // The same share of the way back leaves 0.4 of 18, which is 7.2 degrees.
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetHeadYaw(), 30.0f * 0.6f * 0.4f) << "relaxing toward straight ahead";
    monster.SetDestYawMode(-120.0f, 3);
    // A whole second lets the head get as far as it can in one update, so the result shows the
    // limit of 90 degrees and not a partial step toward -120.
    monster.UpdateTurn(1.0f);
    EXPECT_FLOAT_EQ(monster.GetHeadLook().GetHeadYaw(), -90.0f) << "held within its reach";
}
} // namespace

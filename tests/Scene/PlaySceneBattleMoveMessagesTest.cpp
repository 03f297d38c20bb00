// The corrections the server makes to movers during skills: a skill put on the ground found within 200 units,
// a stop at the server's point that a monster of its own AI ignores, slides that reach the target when the slide
// time has passed, an upper-body motion turning the mover at once; and the own cool-times shortened by a
// percentage of their length, never below 0; a server stop a little off slides the mover there over 0.1 s.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kCorrectedMonsterId = 41;
constexpr uint32_t kSecondCorrectedMonsterId = 42;
constexpr uint32_t kCorrectedMonsterRow = 78;

class PlaySceneBattleMoveMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The server stops characters over the world's ground.
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kCorrectedMonsterRow)});
        monster = objects->CreateMonster(hkvVec3(0, 0, 0), kCorrectedMonsterId, kCorrectedMonsterRow, "", "");
        second = objects->CreateMonster(hkvVec3(0, 0, 0), kSecondCorrectedMonsterId, kCorrectedMonsterRow, "", "");
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(second, nullptr);
    }
    void TearDown() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        PlaySceneFixture::TearDown();
    }
    // Runs the plug-in's extra move for the seconds.
    static void Slide(CMoverEx& mover, float seconds)
    {
        for (int step = 0; step < 10; ++step) mover.ProcessExtraMoving(seconds / 10.0f);
    }

    CMonster* monster = nullptr;
    CMonster* second = nullptr;
};

TEST_F(PlaySceneBattleMoveMessagesTest, APositionFixPutsTheMoverOnGroundWithin200UnitsAndTurnsIt)
{
    struct Case
    {
        float groundHeight;
        float blockHeight;
        bool placed;
    };
    // The ground is looked for from 200 above the block down to it: 150 or 0 above is found, 250 is not.
    const Case cases[] = {{150.0f, 0.0f, true}, {250.0f, 0.0f, false}, {30.0f, 30.0f, true}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.groundHeight);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(test.groundHeight));
        monster->SetPosition_ForLua(hkvVec3(5.0f, 5.0f, 0.0f));
        Payload(6, 70)
            .Put<uint32_t>(kCorrectedMonsterId)
            .Put(300.0f).Put(-40.0f).Put(test.blockHeight).Put(90.0f).Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(0)
            .Deliver();
        const hkvVec3 expected = test.placed ? hkvVec3(300.0f, -40.0f, test.groundHeight) : hkvVec3(5.0f, 5.0f, 0.0f);
        EXPECT_EQ(monster->GetPosition(), expected);
        EXPECT_FLOAT_EQ(monster->GetDestYaw(), 90.0f) << "turned either way";
    }
}

TEST_F(PlaySceneBattleMoveMessagesTest, AStopAtPutsTheMoverThereUnlessItRunsItsOwnAi)
{
    struct Case
    {
        bool ownAi;
        bool stopped;
    };
    const Case cases[] = {{false, true}, {true, false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.ownAi);
        CMonster* mover = objects->CreateMonster(hkvVec3(0, 0, 0), kCorrectedMonsterId + 10 + test.ownAi, kCorrectedMonsterRow, "", "");
        ASSERT_NE(mover, nullptr);
        if (test.ownAi) mover->CreateAi();
        mover->SetMoveingInFly(1);
        mover->SetExtraMoving(900.0f, 900.0f, 50.0f, 0);
        Payload(6, 72).Put<uint32_t>(mover->GetID()).Put(1000.0f).Put(0.0f).Put(0.0f).Put(45.0f).Deliver();
        EXPECT_EQ(mover->GetPosition() == hkvVec3(1000.0f, 0.0f, 0.0f), test.stopped);
        EXPECT_EQ(mover->IsExtraMoving(), !test.stopped) << "its own move is dropped only by a stop it takes";
        if (test.stopped)
        {
            EXPECT_FLOAT_EQ(mover->GetDestYaw(), 45.0f);
        }
    }
}

TEST_F(PlaySceneBattleMoveMessagesTest, ASlideReachesItsTargetWhenTheSlideTimeHasPassed)
{
    struct Case
    {
        float seconds;
        float partOfTimeRun;
        float xReached;
    };
    // A 100-unit slide: over half its time the mover has gone half the way; at once (time 0) it is there.
    const Case cases[] = {{0.5f, 0.5f, 50.0f}, {0.5f, 1.0f, 100.0f}, {2.0f, 0.25f, 25.0f}, {0.0f, 0.0f, 100.0f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.seconds);
        monster->ClearExtraMoving();
        monster->SetPosition_ForLua(hkvVec3(0.0f, 0.0f, 0.0f));
        Payload(6, 73).Put<uint32_t>(kCorrectedMonsterId).Put(100.0f).Put(0.0f).Put(0.0f).Put(test.seconds).Put(270.0f).Deliver();
        Slide(*monster, test.seconds * test.partOfTimeRun);
        EXPECT_NEAR(monster->GetPosition().x, test.xReached, 0.01f);
        EXPECT_FLOAT_EQ(monster->GetDestYaw(), 270.0f);
    }
}

TEST_F(PlaySceneBattleMoveMessagesTest, ASlideListSlidesEachMoverInViewAndTurnsItAtOnce)
{
    monster->SetPosition_ForLua(hkvVec3(0.0f, 0.0f, 0.0f));
    second->SetPosition_ForLua(hkvVec3(0.0f, 0.0f, 0.0f));
    Payload list(6, 83);
    list.Put<int32_t>(0).Put<int8_t>(3);
    list.Put<uint32_t>(kCorrectedMonsterId).Put(0.0f).Put(60.0f).Put(0.0f).Put(30.0f).Put(1.0f);
    list.Put<uint32_t>(999).Put(7.0f).Put(7.0f).Put(7.0f).Put(0.0f).Put(1.0f);
    list.Put<uint32_t>(kSecondCorrectedMonsterId).Put(-80.0f).Put(0.0f).Put(0.0f).Put(180.0f).Put(2.0f);
    list.Deliver();
    EXPECT_FLOAT_EQ(monster->GetYaw(), 30.0f);
    EXPECT_FLOAT_EQ(second->GetYaw(), 180.0f);
    Slide(*monster, 1.0f);
    Slide(*second, 1.0f);
    EXPECT_NEAR(monster->GetPosition().y, 60.0f, 0.01f);
    EXPECT_NEAR(second->GetPosition().x, -40.0f, 0.01f) << "half way after half of its two seconds";
}

TEST_F(PlaySceneBattleMoveMessagesTest, AnUpperBodyMotionTurnsTheMoverAtOnce)
{
    Payload(6, 75).Put<uint32_t>(kCorrectedMonsterId).Put<int32_t>(-1).Put(135.0f).Deliver();
    EXPECT_FLOAT_EQ(monster->GetYaw(), 135.0f);
    EXPECT_FALSE(monster->IsUpperBodyAnimationPlaying()) << "key -1 plays nothing";
}

TEST_F(PlaySceneBattleMoveMessagesTest, ACoolTimeReductionShortensTheOwnRunningCoolTimesNeverBelowZero)
{
    struct Case
    {
        float percent;
        float remaining;
    };
    // A 10-second cool-time started 2 s ago: 8 s are left; 50 % makes it 5 s long, so 3 s are left.
    const Case cases[] = {{0.0f, 8.0f}, {50.0f, 3.0f}, {100.0f, 0.0f}, {150.0f, 0.0f}};
    CMySkillList& skills = CMySkillList::GetInstance();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.percent);
        const float now = FrameClock::GameTime();
        skills.m_mapSkillCoolTime[77] = {10000, now - 2.0f, now + 8.0f, CoolTimeEntry::eKIND_SKILL};
        Payload(6, 124).Put<uint32_t>(kCorrectedMonsterId).Put(test.percent).Deliver();
        EXPECT_NEAR(skills.GetRemainSkillCoolTime(77), 8.0f, 0.001f) << "another mover's reduction";
        Payload(6, 124).Put<uint32_t>(player->GetID()).Put(test.percent).Deliver();
        EXPECT_NEAR(skills.GetRemainSkillCoolTime(77), test.remaining, 0.001f);
    }
    skills.m_mapSkillCoolTime.clear();
}
} // namespace

namespace
{
TEST_F(PlaySceneBattleMoveMessagesTest, TheAcceptedOwnSkillUseStartsItsCoolTimeAndARefusalDoesNot)
{
    constexpr int32_t kAcceptedCooledSkill = 5101;
    constexpr uint32_t kAcceptedCoolKey = 71;
    tb_Skill row{};
    row.id = kAcceptedCooledSkill;
    row.coolTimeMs = 4000;
    row.cooldownId = kAcceptedCoolKey;
    characterTables->ReplaceTable("tb_Skill", std::vector<tb_Skill>{row});
    struct Case
    {
        uint16_t textId;
        int32_t pending;
        float remaining;
    };
    // Accepted (text 0): the pending skill's 4 s; refused, or with no skill pending, none.
    const Case cases[] = {{0, kAcceptedCooledSkill, 4.0f}, {56016, kAcceptedCooledSkill, 0.0f}, {0, 0, 0.0f}};
    CMySkillList& skills = CMySkillList::GetInstance();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.textId);
        skills.m_mapSkillCoolTime.clear();
        CPacketParser::GetInstance().SetLastSkillSent(test.pending);
        Payload(6, 9).Put<uint16_t>(test.textId).Put<int32_t>(0).Put<uint8_t>(0).Deliver();
        EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), 0);
        EXPECT_NEAR(skills.GetRemainSkillCoolTime(kAcceptedCoolKey), test.remaining, 0.001f);
    }
    skills.m_mapSkillCoolTime.clear();
}

// The stop's slide value is a time, as the slides of the battle messages read theirs: a stop a few units off is
// reached 0.1 s later, whatever the distance (read as a speed of 0.1 units a second it would take minutes).
TEST_F(PlaySceneBattleMoveMessagesTest, AServerStopAFewUnitsOffIsReachedByASlideOfATenthOfASecond)
{
    struct Case
    {
        float distance;
        float secondsRun;
        float xReached;
    };
    const Case cases[] = {{50.0f, 0.05f, 25.0f}, {50.0f, 0.1f, 50.0f}, {200.0f, 0.05f, 100.0f}, {200.0f, 0.1f, 200.0f}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.distance << " " << test.secondsRun);
        monster->ClearExtraMoving();
        monster->SetPosition_ForLua(hkvVec3(0.0f, 0.0f, 0.0f));
        PlayScene::ApplyRemoteStop(*monster, hkvVec3(test.distance, 0.0f, 0.0f), 0.0f, false);
        ASSERT_TRUE(monster->IsExtraMoving()) << "slides, not placed";
        Slide(*monster, test.secondsRun);
        EXPECT_NEAR(monster->GetPosition().x, test.xReached, 0.01f);
    }
}
} // namespace

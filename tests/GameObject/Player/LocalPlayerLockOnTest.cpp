// The local player's lock-on in mazes: the nearest monster within 3000 (the later one of two at the same
// distance) is locked, cycling walks back through the visited targets, with every target in reach visited the
// mode switches off, a target beyond 3000 drops the lock; outside mazes nothing happens. The out-of-view lists:
// no out list in mazes of type 5, 11 and 12, each zombie once; the players' leave messages fill the out list
// with the ids of players not made yet. The own traps of the trap-laying class.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Scene/DeliverReceived.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kLockOnMonsterTable = 140;
constexpr uint32_t kUntargetableTable = 141;

// Takes the ordinary monster row and changes only the targetable flag, so a refusal to lock such a
// monster can come from nothing else but that flag.
tb_Monster UntargetableRow()
{
    tb_Monster row = Testing::MonsterRow(kUntargetableTable);
    row.targetable = 0;
    return row;
}
// The fixture's tables give these two skills different kinds; a trap counts as the player's own by
// the kind of the skill that laid it.
constexpr uint32_t kTrapSkill = 2601;
constexpr uint32_t kOtherSkill = 2602;

using Testing::SkillOfKind;

class LocalPlayerLockOnTest : public ::testing::Test
{
protected:
    // The maze flag and the log level belong to process-wide singletons, so both are set for each
    // test and put back in the destructor. The maze flag must be on, since lock-on does nothing
    // without it.
    LocalPlayerLockOnTest()
    {
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        CPacketParser::GetInstance().SetInMaze(1);
    }
    // This body runs before the members are destroyed, so the monsters and the player are taken
    // down while the tables they were made from still exist. Entities merely marked as removed are
    // freed last.
    ~LocalPlayerLockOnTest() override
    {
        CPacketParser::GetInstance().SetInMaze(0);
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // The tests count distance from the origin, where the player is taken to stand, so x or y
    // alone gives a monster's distance.
    CMonster& MonsterAt(uint32_t id, float x, float y)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(x, y, 0), id, kLockOnMonsterTable, "", "");
        EXPECT_NE(monster, nullptr);
        return *monster;
    }

    // Initialised before the constructor body raises the level, so it holds the level to be
    // restored.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    Testing::LogCapture log;
    // Declared above objects and player so that the rows are there before anything is created from
    // them and go only after both.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kLockOnMonsterTable), UntargetableRow()},
         .skills = {SkillOfKind(kTrapSkill, LocalPlayerOwnTraps::kOwnTrapSkillKind), SkillOfKind(kOtherSkill, 1)}}};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

// The argument of SelectLockOnTarget picks the direction: false locks the nearest monster not
// visited yet, true steps back through the walk. Switching on takes 31 at 100, two calls with
// false add 32 at 200 and 33 at 300, and three calls with true give 32, 31 and 33 again. The next
// false goes on to 34 at 2999, because cycling has left the visited ones visited. 35 at 3001 is no
// candidate, so the last call finds none.
TEST_F(LocalPlayerLockOnTest, TheNearestMonstersAreLockedInTurnAndCyclingWalksBackThroughThem)
{
    MonsterAt(31, 100, 0);   // A
    MonsterAt(32, 0, 200);   // B
    MonsterAt(33, -300, 0);  // C
    MonsterAt(34, 2999, 0);  // in reach
    MonsterAt(35, 3001, 0);  // beyond reach
    player.LockOn().SetLockOnMode(1);
    EXPECT_EQ(player.LockOn().GetTargetId(), 31u);
    player.LockOn().SelectLockOnTarget(false);
    player.LockOn().SelectLockOnTarget(false);
    EXPECT_EQ(player.LockOn().GetVisited(), (std::vector<uint32_t>{31, 32, 33}));
    EXPECT_EQ(player.LockOn().GetTargetId(), 33u);
    std::vector<uint32_t> cycle;
    for (int i = 0; i < 3; ++i)
    {
        player.LockOn().SelectLockOnTarget(true);
        cycle.push_back(player.LockOn().GetTargetId());
    }
    EXPECT_EQ(cycle, (std::vector<uint32_t>{32, 31, 33}));
    player.LockOn().SelectLockOnTarget(false);
    EXPECT_EQ(player.LockOn().GetTargetId(), 34u);
    player.LockOn().SelectLockOnTarget(false);
    EXPECT_EQ(player.LockOn().GetMode(), 0) << "every target in reach visited: the mode switches off";
    EXPECT_EQ(player.LockOn().GetTargetId(), kNoObjectID);
}

// Both stand 500 away, so only the order of creation can decide, and 42 was made second. The first
// update leaves the lock alone while the target is in reach; moved to 3000.5, just past the limit,
// the same call switches the mode off.
TEST_F(LocalPlayerLockOnTest, OfTwoAtTheSameDistanceTheLaterIsLockedAndATargetBeyondReachDropsTheLock)
{
    MonsterAt(41, 500, 0);
    MonsterAt(42, -500, 0);
    player.LockOn().SetLockOnMode(1);
    EXPECT_EQ(player.LockOn().GetTargetId(), 42u);
    player.LockOn().UpdateLockOn();
    EXPECT_EQ(player.LockOn().GetMode(), 1);
    objects.GetMonster(42)->SetPosition(hkvVec3(-3000.5f, 0, 0));
    player.LockOn().UpdateLockOn();
    EXPECT_EQ(player.LockOn().GetMode(), 0);
}

TEST_F(LocalPlayerLockOnTest, AMonsterWhoseRowIsNotTargetableIsNeverLocked)
{
    MonsterAt(31, 900, 0);
    ASSERT_NE(objects.CreateMonster(hkvVec3(100, 0, 0), 32, kUntargetableTable, "", ""), nullptr);
    player.LockOn().SetLockOnMode(1);
    EXPECT_EQ(player.LockOn().GetTargetId(), 31u) << "the nearer one is not targetable";
    // 32 was never visited, so if it counted as a candidate this call would lock it and the mode
    // would stay on.
    player.LockOn().SelectLockOnTarget(false);
    EXPECT_EQ(player.LockOn().GetMode(), 0) << "the only targetable one visited";
}

// A monster already taken out of the world (its removal waits for the end of the frame) is no candidate.
TEST_F(LocalPlayerLockOnTest, AMonsterAlreadyTakenOutOfTheWorldIsNeverLocked)
{
    MonsterAt(31, 900, 0);
    MonsterAt(32, 100, 0);
    objects.GetMonster(32)->DisposeObject();
    player.LockOn().SetLockOnMode(1);
    EXPECT_EQ(player.LockOn().GetTargetId(), 31u) << "the nearer one has left the world";
}

TEST_F(LocalPlayerLockOnTest, OutsideMazesLockOnDoesNothing)
{
    // Undoes what the fixture set up. The monster at 100 would be locked in a maze, so the maze
    // flag alone makes the request come to nothing.
    CPacketParser::GetInstance().SetInMaze(0);
    MonsterAt(51, 100, 0);
    player.LockOn().SetLockOnMode(1);
    EXPECT_EQ(player.LockOn().GetMode(), 0);
    EXPECT_EQ(player.LockOn().GetTargetId(), kNoObjectID);
}

// The two lists treat repeats differently: the out list takes an id twice and one removal clears
// both entries, while the zombie list ignores the second add. An id on the zombie list is then
// refused by the out list.
TEST_F(LocalPlayerLockOnTest, AZombieIsListedOnceAndIsNeverPutInTheOutList)
{
    player.OutOfView().AddToOutList(60);
    player.OutOfView().AddToOutList(60);
    EXPECT_EQ(player.OutOfView().OutList(), (std::vector<uint32_t>{60, 60})) << "an id may stand twice";
    player.OutOfView().RemoveFromOutList(60);
    EXPECT_TRUE(player.OutOfView().OutList().empty());
    player.OutOfView().AddToZombieList(61);
    player.OutOfView().AddToZombieList(61);
    EXPECT_EQ(player.OutOfView().ZombieList().size(), 1u);
    // One line for two adds shows that the repeated add is turned away before it is logged.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Adding to Zombie List : 61(null)") != std::string::npos; }),
              1);
    player.OutOfView().AddToOutList(61);
    EXPECT_FALSE(player.OutOfView().IsInOutList(61));
}
TEST_F(LocalPlayerLockOnTest, InMazesOfTypeFiveElevenAndTwelveLeaveMessagesNeverFillTheOutList)
{
    // Type 2 is the counter-case: the same call must fill the list there, which shows that the
    // maze type causes the refusal in the others.
    for (const uint8_t type : {5, 11, 12, 2})
    {
        SCOPED_TRACE(static_cast<int>(type));
        // The row is replaced before ChangeMaze so that entering maze 30005 finds the type under
        // test.
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = type}});
        GameWorldManager::GetInstance().ChangeMaze(30005);
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        player.OutOfView().ClearOutList();
        player.OutOfView().AddToOutList(70);
        EXPECT_EQ(player.OutOfView().IsInOutList(70), type == 2);
    }
    // The world kind is static and outlives the fixture, so it is reset here for the tests that
    // follow.
    GameWorldManager::s_currentWorldKind = 0;
}

// SetTargetLock and UpdateLockTarget drive the same mode and walk as the calls above. The mark has
// to move with the target: locking 32 takes it from 31, and switching off takes it from 32, so no
// more than one of the two wears it at a time.
TEST_F(LocalPlayerLockOnTest, TheTargetLockIsTheLockOnModeAndTheLockedTargetWearsTheTargetingMark)
{
    CMonster& nearest = MonsterAt(31, 100, 0);
    CMonster& next = MonsterAt(32, 200, 0);
    player.LockOn().SetTargetLock(true);
    EXPECT_TRUE(player.LockOn().IsOn());
    EXPECT_EQ(nearest.TargetMarks().GetTargetingMark(), 1);
    player.LockOn().UpdateLockTarget(false);
    EXPECT_EQ(player.LockOn().GetTargetId(), 32u) << "the next one not locked before";
    EXPECT_EQ(nearest.TargetMarks().GetTargetingMark(), 0);
    EXPECT_EQ(next.TargetMarks().GetTargetingMark(), 1);
    player.LockOn().SetTargetLock(false);
    EXPECT_FALSE(player.LockOn().IsOn());
    EXPECT_EQ(next.TargetMarks().GetTargetingMark(), 0);
}

// The lock is let go during DestroyMonster itself, with no update in between. 31 is still visited
// and alive, but it is not locked in place of the lost target.
TEST_F(LocalPlayerLockOnTest, ADestroyedTargetIsLetGoAndLeavesTheVisitedList)
{
    MonsterAt(31, 100, 0);
    MonsterAt(32, 200, 0);
    player.LockOn().SetLockOnMode(1);
    player.LockOn().SelectLockOnTarget(false);
    ASSERT_EQ(player.LockOn().GetTargetId(), 32u);
    EXPECT_TRUE(objects.DestroyMonster(32));
    EXPECT_EQ(player.LockOn().GetTargetId(), kNoObjectID);
    EXPECT_EQ(player.LockOn().GetVisited(), (std::vector<uint32_t>{31}));
}

// Both messages carry a count and then four-byte ids, lowest byte first; they differ in the width
// of the count, one byte in the first and two in the second. So 2, 0 announces two ids, and 91, 0,
// 0, 0 is the id 91.
TEST_F(LocalPlayerLockOnTest, ThePlayersLeaveMessagesPutTheIdsOfPlayersNotMadeYetInTheOutList)
{
    PlayScene scene;
    const std::array<uint8_t, 7> outInfo = {4, 18, 1, 90, 0, 0, 0};             // one id of a signed-byte list
    Testing::DeliverReceived(4, 18, outInfo);
    const std::array<uint8_t, 12> otherOut = {4, 36, 2, 0, 91, 0, 0, 0, 92, 0, 0, 0}; // two ids of a 16-bit list
    Testing::DeliverReceived(4, 36, otherOut);
    EXPECT_EQ(player.OutOfView().OutList(), (std::vector<uint32_t>{90, 91, 92}));
    // Announces two ids, which need eight bytes, but brings only two bytes. The message is dropped
    // whole, so not even 93 gets in.
    const std::array<uint8_t, 6> shortList = {4, 36, 2, 0, 93, 0};
    Testing::DeliverReceived(4, 36, shortList);
    EXPECT_EQ(player.OutOfView().OutList().size(), 3u) << "a short list changes nothing";
    objects.DeleteAll();
    EXPECT_TRUE(player.OutOfView().OutList().empty()) << "everything is gone with the rest";
}

TEST_F(LocalPlayerLockOnTest, TheTrapClassKeepsTwoOwnTrapsOfTheTrapKindUntilOneLeaves)
{
    player.SetClassId(LocalPlayerOwnTraps::kTrapClass);
    VSmartPtr<FlareHole_cl> traps[4] = {new FlareHole_cl, new FlareHole_cl, new FlareHole_cl, new FlareHole_cl};
    // The owner's skill has to be set before RegisterTrap, which tells an own trap by that skill's
    // kind.
    traps[0]->SetOwnerInfo(static_cast<int32_t>(kOtherSkill), nullptr, 0);
    player.RegisterTrap(*traps[0]);
    EXPECT_FALSE(player.OwnTraps().Get(0)) << "a trap of another kind is not the player's own";
    for (int i = 1; i < 4; ++i)
    {
        traps[i]->SetOwnerInfo(static_cast<int32_t>(kTrapSkill), nullptr, 0);
        player.RegisterTrap(*traps[i]);
    }
    EXPECT_EQ(player.OwnTraps().Get(0), traps[1].GetPtr());
    EXPECT_EQ(player.OwnTraps().Get(1), traps[2].GetPtr()) << "a third is not recorded";
    EXPECT_FALSE(player.OwnTraps().CanAddOwnTrap());
    player.OwnTraps().RemoveOwnTrap(*traps[1]);
    EXPECT_TRUE(player.OwnTraps().CanAddOwnTrap());
    // Removing traps[1] has made room again, so what keeps traps[3] out is the class and not a
    // full record.
    player.SetClassId(1);
    player.RegisterTrap(*traps[3]);
    EXPECT_FALSE(player.OwnTraps().Get(0)) << "other classes keep no traps";
}
} // namespace

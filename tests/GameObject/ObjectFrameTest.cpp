// The object manager's frame: the deferred destruction and its waits, the paced queues of NPCs and
// monsters, the player resource loads and their expiry, the visibility limit and the player-count limit;
// and the background loaders beneath them (the player's resource sets and the world's loader jobs).
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CGameEntityDynamicLoading.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisAnimSequenceSet_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using Testing::MonsterRow;

// Rows are found by these ids, so they must match the rows built in ObjectFrameRows. The three
// monster rows differ only in the extra arguments given to MonsterRow: 101 is the one the
// visibility limit spares, and 102 gets a destruction component.
constexpr uint32_t kFrameMonsterTable = 100;
constexpr uint32_t kBossTable = 101;
constexpr uint32_t kDestructibleTable = 102;
constexpr uint32_t kFrameNpcTable = 200;
constexpr uint32_t kMyId = 1;
constexpr uint16_t kPathlessLine = 3;

// Supplies the rows for the fixture's tables member. A test that creates an object with an id not
// listed here has no record behind it.
Testing::CharacterTableRows ObjectFrameRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {MonsterRow(kFrameMonsterTable), MonsterRow(kBossTable, 0, 4), MonsterRow(kDestructibleTable, 1)};
    rows.npcs = {Testing::NpcRow(kFrameNpcTable)};
    // A transport line without a path: boarding only flies the player without collision.
    tb_Transport_Info pathless;
    pathless.id = kPathlessLine;
    pathless.pathName = u"0";
    rows.transports = {pathless};
    tb_Character_Info warrior;
    warrior.id = 1000;
    rows.characters = {warrior};
    return rows;
}

// Smallest record the monster queue accepts in these tests. The table id travels in npc.value,
// while npc.objectId is the id the monster is later looked up by.
STMonsterInOutInfo QueuedMonsterInfo(uint32_t id)
{
    STMonsterInOutInfo r;
    r.npc.objectId = id;
    r.npc.value = static_cast<int32_t>(kFrameMonsterTable);
    r.values[0] = -1; // no owner
    return r;
}

STNpcInOutInfo QueuedNpcInfo(uint32_t id)
{
    STNpcInOutInfo r;
    r.objectId = id;
    r.value = static_cast<int32_t>(kFrameNpcTable);
    return r;
}

// The distance is laid along positive Y. With the camera at the origin, positive Y is in view and
// negative Y is behind it, so the value passed here also decides the player's rank by nearness.
STCharInfoEx PlayerInfo(uint32_t id, float distance)
{
    STCharInfoEx r;
    r.charId = id;
    r.base.classId = 1;
    r.base.name = u"P";
    r.position.position = {0.0f, distance, 0.0f};
    return r;
}

class ObjectFrameTest : public ::testing::Test
{
protected:
    // Camera and local player both stand at the origin, so the Y coordinate of any object is its
    // distance. The two options are reset here because SystemOption is shared by the whole process
    // and one test below changes the object visibility option.
    void SetUp() override
    {
        objects.CreatePlayer(hkvVec3(), "Me", 1, kMyId, true, 0);
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        SystemOption::GetInstance().SetObjectVisibility(0);
        SystemOption::GetInstance().SetParticleVisibility(0);
    }
    // Objects are removed first and the engine's removed entities freed afterwards, so nothing
    // from one test is left for the next. The render size and the timer are global too and go back
    // to zero. A test may already have destroyed the local player, so DestroyMyPlayer has to cope
    // with being called twice.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        Vision::GetTimer()->SetTime(0.0f);
    }
    // One visibility pass (the pass runs once more than 0.2 s have gone by).
    void VisibilityPass() { objects.UpdateVisibility(0.25f); }
    // The manager keeps the monster. The returned pointer must not be used once the monster has
    // been destroyed, which is why tests look it up again by id after an Update that may remove
    // it.
    CMonster* Monster(uint32_t id, const hkvVec3& at, uint32_t table = kFrameMonsterTable)
    {
        return objects.CreateMonster(at, id, table, nullptr, nullptr);
    }
    // Reads the status bit set by the visibility limit, not the visible bitmask that the forced
    // visibility of the local player changes. It is static so that it can be passed straight to
    // std::count_if.
    static bool Hidden(const CMover* mover) { return mover->IsStatus(OBJ_STATUS_VIEW_LIMIT) != 0; }

    Testing::LogCapture log;
    // Declared before objects on purpose: members are destroyed in reverse order, so the rows
    // outlive the monsters that hold pointers to them.
    Testing::CharacterTables tables{ObjectFrameRows()};
    CObjectMng objects;
};

// ---- deferred destruction ----

TEST_F(ObjectFrameTest, AFadingMonsterWaitsForItsFadeAndADestructibleOneForItsBreakApart)
{
    CMonster* fading = Monster(10, hkvVec3());
    CMonster* breaking = Monster(11, hkvVec3(), kDestructibleTable);
    ASSERT_TRUE(fading && breaking);
    auto* destruction = breaking->GetComponentOfType<VDestructionComponent>();
    ASSERT_NE(destruction, nullptr) << "kind 1 breaks apart";
    // The fade runs far longer than the 0.01 s frame below, so the first Update is certain to meet
    // it unfinished.
    fading->Fade().StartBodyFade(1.0f, 0.0f, 10.0f);
    objects.AddDestoryObject(10);
    objects.AddDestoryObject(11);
    // A repeated request for the same id adds nothing: three calls leave two entries.
    objects.AddDestoryObject(10);
    EXPECT_EQ(objects.GetDestroyList().size(), 2u);
    objects.Update(0.01f);
    EXPECT_NE(objects.GetMonster(10), nullptr) << "still fading";
    EXPECT_NE(objects.GetMonster(11), nullptr) << "break-apart not complete";
    EXPECT_TRUE(objects.GetDestroyList().empty()) << "what was not ready is forgotten until it asks again";

    fading->Fade().StopBodyFade();
    destruction->SetComplete(true);
    // Both must be requested again. The first Update emptied the list without destroying them, so
    // becoming ready is not enough by itself.
    objects.AddDestoryObject(10);
    objects.AddDestoryObject(11);
    objects.Update(0.01f);
    EXPECT_EQ(objects.GetMonster(10), nullptr);
    EXPECT_EQ(objects.GetMonster(11), nullptr);
}

TEST_F(ObjectFrameTest, TheMonsterCellGridIsRebuiltOnceMoreThanASecondHasGoneByLeavingMovingMonstersOut)
{
    // This flag sits in a singleton, so the last line of the test puts it back to 0.
    CGeneral::GetInstance()->m_iTestClient = 1;
    CMonsterCellGrid& grid = CMonsterCellGrid::GetInstance();
    grid.Clear();
    CMonster* standing = Monster(130, hkvVec3(300, 0, 0));
    CMonster* moving = Monster(131, hkvVec3(-300, 0, 0));
    ASSERT_TRUE(standing && moving);
    moving->SetMoving(true);
    // A cell is set by hand so that the later kNoCell shows the rebuild took it away, and not that
    // the monster never had one.
    moving->SetCellID(5);
    // The elapsed time adds up over the calls and must exceed one second: 1.0 does not rebuild,
    // 1.0 + 0.01 does.
    objects.Update(1.0f);
    EXPECT_EQ(grid.GetBoundCount(), 0u) << "a second is not more than a second";
    objects.Update(0.01f);
    EXPECT_EQ(grid.GetBoundCount(), 2u) << "the local player and the standing monster";
    EXPECT_EQ(moving->GetCellID(), CMonsterCellGrid::kNoCell) << "a moving monster holds no cell";

    grid.Clear();
    objects.DestroyMyPlayer();
    // Two seconds are more than enough for a rebuild, so the empty grid can only come from the
    // missing local player.
    objects.Update(2.0f);
    EXPECT_EQ(grid.GetBoundCount(), 0u) << "no grid without a local player";
    CGeneral::GetInstance()->m_iTestClient = 0;
}

TEST_F(ObjectFrameTest, ARequestForAnUnknownIdIsLoggedAndNothingIsQueued)
{
    // The expected text is compared letter by letter, odd spelling included, so rewording the log
    // message breaks this test.
    objects.AddDestoryObject(99);
    EXPECT_TRUE(log.Contains("Critical Error : ' CObjectMng:AddDestoryObject(99) ' is falied."));
    EXPECT_TRUE(objects.GetDestroyList().empty());
}

// ---- the paced queues ----

TEST_F(ObjectFrameTest, QueuedNpcsAppearHalfASecondApart)
{
    for (uint32_t id = 20; id < 24; ++id)
        objects.AddPendingNpc(QueuedNpcInfo(id));
    std::vector<int> createdAtFrame;
    // 130 frames at 1/60 s are about 2.17 s: room for four NPCs, due near frames 30, 60, 90 and
    // 120, with ten frames to spare.
    for (int frame = 1; frame <= 130; ++frame)
    {
        const size_t before = objects.GetNpcCount();
        objects.ProcessPendingNpcs(1.0f / 60.0f);
        // A frame is noted once however many NPCs it made. Two in the same frame would leave fewer
        // than four entries and fail the size check below.
        if (objects.GetNpcCount() != before) createdAtFrame.push_back(frame);
    }
    ASSERT_EQ(createdAtFrame.size(), 4u);
    // One frame of tolerance, because thirty additions of 1/60 as a float may land just under or
    // just over 0.5.
    for (size_t i = 0; i < createdAtFrame.size(); ++i)
        EXPECT_NEAR(createdAtFrame[i], 30 * static_cast<int>(i + 1), 1) << "NPC " << i;
}

TEST_F(ObjectFrameTest, ASceneAboutToLoadRestartsTheCreationPacing)
{
    objects.AddPendingNpc(QueuedNpcInfo(20));
    objects.AddPendingMonster(QueuedMonsterInfo(30));
    // Both waits are left just short of their end, 0.4 of 0.5 s and 0.08 of 0.1 s, so that the
    // next steps tell a restart from a continued wait.
    objects.ProcessPendingNpcs(0.4f);
    objects.ProcessPendingMonsters(0.08f, false);
    IVisCallbackDataObject_cl beforeLoad(&Vision::Callbacks.OnBeforeSceneLoaded);
    GameWorldManager::GetInstance().OnHandleCallback(&beforeLoad);
    // Without the restart the sums would be 0.6 s and 0.13 s, and both objects would appear here.
    // With it only 0.2 s and 0.05 s have gone by.
    objects.ProcessPendingNpcs(0.2f);
    objects.ProcessPendingMonsters(0.05f, false);
    EXPECT_EQ(objects.GetNpcCount(), 0u) << "the half second counts from the new scene";
    EXPECT_EQ(objects.GetMonsterCount(), 0u);
    // Now 0.2 + 0.3 and 0.05 + 0.05 reach the two intervals. That the objects are made also shows
    // that the restart touches the clocks and leaves the queues as they were.
    objects.ProcessPendingNpcs(0.3f);
    objects.ProcessPendingMonsters(0.05f, false);
    EXPECT_EQ(objects.GetNpcCount(), 1u);
    EXPECT_EQ(objects.GetMonsterCount(), 1u);
}

TEST_F(ObjectFrameTest, MonstersComeOneEveryTenthOfASecondOrAllInOneFrame)
{
    for (uint32_t id = 30; id < 33; ++id)
        objects.AddPendingMonster(QueuedMonsterInfo(id));
    // Half an interval makes nothing; the second half brings the sum to 0.1 s, and reaching the
    // interval is enough.
    objects.ProcessPendingMonsters(0.05f, false);
    EXPECT_EQ(objects.GetMonsterCount(), 0u);
    objects.ProcessPendingMonsters(0.05f, false);
    EXPECT_EQ(objects.GetMonsterCount(), 1u);
    objects.ProcessPendingMonsters(0.1f, false);
    EXPECT_EQ(objects.GetMonsterCount(), 2u);

    // One of the first three monsters is still waiting, so the queue holds four. Passing true
    // skips the pacing and takes them all: 2 + 4 = 6.
    for (uint32_t id = 40; id < 43; ++id)
        objects.AddPendingMonster(QueuedMonsterInfo(id));
    objects.ProcessPendingMonsters(0.1f, true);
    EXPECT_EQ(objects.GetMonsterCount(), 6u) << "a district takes every queued monster at once";
    EXPECT_EQ(objects.GetPendingMonsterCount(), 0u);
}

TEST_F(ObjectFrameTest, TheFrameUpdateCreatesMonstersOneByOneOnlyInMazesOfKindsFiveAndEleven)
{
    // Each case queues three monsters. One after the first frame means paced creation, three means
    // all at once. The last case keeps maze type 5 but is a district, which shows that the type
    // counts only while the world is a maze.
    const struct
    {
        int32_t worldKind;
        uint8_t mazeType;
        size_t afterFirstFrame;
    } cases[] = {{GameWorldManager::kMaze, 5, 1},
                 {GameWorldManager::kMaze, 11, 1},
                 {GameWorldManager::kMaze, 3, 3},
                 {GameWorldManager::kDistrict, 5, 3}};
    // Runs on through all the cases, so no monster id is used twice.
    uint32_t id = 30;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mazeType) + 100 * c.worldKind);
        // The row must be in place before ChangeMaze looks up 30005. The world kind is assigned
        // last, so the value of the case stands whatever ChangeMaze leaves there.
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = c.mazeType}});
        GameWorldManager::GetInstance().ChangeMaze(30005);
        GameWorldManager::s_currentWorldKind = c.worldKind;
        const size_t before = objects.GetMonsterCount();
        for (int n = 0; n < 3; ++n)
            objects.AddPendingMonster(QueuedMonsterInfo(id++));
        // A step of 0.1 s is exactly one monster interval, so a paced world makes one monster per
        // Update and has all three after the third.
        objects.Update(0.1f);
        EXPECT_EQ(objects.GetMonsterCount() - before, c.afterFirstFrame);
        objects.Update(0.1f);
        objects.Update(0.1f);
        EXPECT_EQ(objects.GetMonsterCount() - before, 3u);
        // The next case loads the tables again, which frees the rows these monsters hold.
        objects.DestroyAllMonster();
    }
    // A static value that outlives the test, so it is set back for the tests that follow.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
}

TEST_F(ObjectFrameTest, AFinishedLoadIsKeptFor300SecondsAndHandedOutAgainMeanwhile)
{
    // This test needs a part record, so it loads a whole table folder of its own: empty tables
    // first, then the one file with row 77 written over its empty one.
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    tb_Character_Parts part;
    part.id = 77;
    part.modelFile = u"Char/Body";
    Testing::WriteTable(root, "tb_Character_Parts", std::vector<tb_Character_Parts>{part});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    EXPECT_EQ(objects.GetPlayerLoading(78, 0), nullptr) << "no part record";
    // The clock is set before the request because the keeping time is measured from it: a load
    // finished at 10 is still kept at 309.9 (299.9 s) and dropped at 310 (300 s exactly).
    Vision::GetTimer()->SetTime(10.0f);
    CPlayerDynamicLoading* load = objects.GetPlayerLoading(77, 0);
    ASSERT_NE(load, nullptr);
    objects.Update(0.01f);
    objects.Update(0.01f);
    EXPECT_EQ(objects.GetLoadedCount(), 1u) << "its list is missing, so the one loader stopped and the set is done";
    // The same pointer comes back, so a finished set is reused and no second load is started for
    // the part.
    EXPECT_EQ(objects.GetPlayerLoading(77, 0), load);
    Vision::GetTimer()->SetTime(309.9f);
    objects.Update(0.01f);
    EXPECT_EQ(objects.GetLoadedCount(), 1u);
    Vision::GetTimer()->SetTime(310.0f);
    objects.Update(0.01f);
    EXPECT_EQ(objects.GetLoadedCount(), 0u);
}

// ---- the visibility limit ----

TEST_F(ObjectFrameTest, TwentyOfTwentyFiveMonstersInViewAreDrawnAndOneThatTargetsTheLocalPlayerIsAdded)
{
    std::vector<CMonster*> monsters;
    // Distances run from 100 to 340 in steps of 10. The twenty nearest end at 290, so indices 20
    // to 24, from 300 on, are the five over the limit.
    for (uint32_t i = 0; i < 25; ++i)
        monsters.push_back(Monster(100 + i, hkvVec3(0, 100.0f + 10.0f * static_cast<float>(i), 0)));
    VisibilityPass();
    EXPECT_EQ(std::count_if(monsters.begin(), monsters.end(), Hidden), 5);
    for (size_t i = 20; i < 25; ++i)
        EXPECT_TRUE(Hidden(monsters[i])) << "the farthest are hidden: " << i;
    EXPECT_EQ(objects.GetLastVisibility(), (CObjectMng::VisibilityCounts{20, 5}));

    // Index 23 stands at 330, well beyond the limit, so only its target can bring it back into
    // view.
    monsters[23]->SetTargetID(kMyId);
    objects.UpdateVisibility(0.1f);
    EXPECT_TRUE(Hidden(monsters[23])) << "the pass runs every 0.2 s";
    // 0.1 + 0.15 passes the 0.2 s interval, so this call runs the pass. The result is 21 and 4,
    // not 20 and 5: the monster is drawn on top of the twenty and pushes none of them out.
    objects.UpdateVisibility(0.15f);
    EXPECT_FALSE(Hidden(monsters[23]));
    EXPECT_EQ(objects.GetLastVisibility(), (CObjectMng::VisibilityCounts{21, 4}));
}

TEST_F(ObjectFrameTest, ABossIsNeverHiddenAndAMonsterOutOfViewIs)
{
    // These 25 are all nearer than the boss and more than fill the limit, so by distance alone the
    // boss would be hidden.
    for (uint32_t i = 0; i < 25; ++i)
        Monster(200 + i, hkvVec3(0, 100.0f + static_cast<float>(i), 0));
    CMonster* boss = Monster(300, hkvVec3(0, 5000, 0), kBossTable);
    // At 50 units this is the nearest monster of all, so it is hidden for being behind the camera
    // and not for its rank.
    CMonster* behind = Monster(301, hkvVec3(0, -50, 0));
    ASSERT_TRUE(boss && behind);
    VisibilityPass();
    EXPECT_FALSE(Hidden(boss));
    EXPECT_TRUE(Hidden(behind));
    // Even at 5000 units the boss skips no frames, whereas an ordinary monster at 2500 does under
    // the same option.
    EXPECT_EQ(boss->GetFrameSkip(), 0.0f);
}

TEST_F(ObjectFrameTest, AnOperatorsCharacterIsNoCandidateAndAnotherPlayerOutOfViewIsHidden)
{
    // Both stand behind the camera and differ only in the permission level, so the stranger shows
    // what would happen to the operator without the exemption.
    const VSmartPtr<CPlayer> stranger = objects.CreatePlayer(hkvVec3(0, -50, 0), "Stranger", 1, 80, false, 0);
    const VSmartPtr<CPlayer> operatorPlayer = objects.CreatePlayer(hkvVec3(0, -60, 0), "Operator", 1, 81, false, 0);
    ASSERT_TRUE(stranger && operatorPlayer);
    operatorPlayer->Permission().SetLevel(1);
    VisibilityPass();
    EXPECT_TRUE(Hidden(stranger.GetPtr()));
    EXPECT_FALSE(Hidden(operatorPlayer.GetPtr())) << "an operator's character is left as it is";
}

TEST_F(ObjectFrameTest, WhileACutScenePlaysOrACharacterPreviewExistsTheLimitHidesNothing)
{
    // A monster behind the camera is hidden by an ordinary pass, as the last check confirms. Each
    // special state therefore has to be what keeps it shown.
    CMonster* behind = Monster(310, hkvVec3(0, -50, 0));
    ASSERT_NE(behind, nullptr);
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    g_Process.cutSceneManager->Start("Cut/Missing.cut");
    ASSERT_TRUE(g_Process.cutSceneManager->IsPlay());
    VisibilityPass();
    EXPECT_FALSE(Hidden(behind)) << "the cut-scene keeps what is shown";
    g_Process.cutSceneManager->Clear();
    // The manager must be gone before the next part, or the cut-scene would still hold back the
    // limit and the preview would prove nothing.
    g_Process.cutSceneManager.reset();
    {
        // The limit is held back for as long as the component exists, so the inner scope ends that
        // state before the final pass.
        MoverPreviewComponent preview(0, 0);
        VisibilityPass();
        EXPECT_FALSE(Hidden(behind)) << "a character preview keeps it too";
    }
    VisibilityPass();
    EXPECT_TRUE(Hidden(behind));
}

TEST_F(ObjectFrameTest, ForcedVisibilityOfTheLocalPlayerTakesTheSummonsItIsStillCalling)
{
    CPlayer* me = objects.GetMyPlayer();
    ASSERT_NE(me, nullptr);
    CMonster* summon = Monster(320, hkvVec3(0, 100, 0));
    ASSERT_NE(summon, nullptr);
    me->Summons().AddSummon(1, 320);
    // The summon follows its summoner while this action is pending in the buffer. The 5 s delay
    // keeps it there for the whole test.
    tagACTION_BUFFER calling;
    calling.nKind = ACT_SUMMON_MONSTER;
    calling.fDelay = 5.0f;
    ASSERT_TRUE(me->GetActionBuffer().Append(calling));
    objects.SetMyPlayerParticlesVisible(false);
    // Checked through the bitmask, because forced visibility is separate from the limit's status
    // bit that Hidden reads.
    EXPECT_EQ(summon->GetVisibleBitmask(), 0u) << "the summon goes with its summoner";
    objects.SetMyPlayerParticlesVisible(true);
    EXPECT_NE(summon->GetVisibleBitmask(), 0u);
    me->Summons().ClearSummons();
}

// Hiding cancels the queue by the cancel's own rules, not by clearing it: entries of kind 21 always stay.
TEST_F(ObjectFrameTest, HidingACharacterCancelsItsPendingActionsButKeepsTheKindThatAlwaysStays)
{
    constexpr uint8_t kAlwaysKeptKind = 21;
    constexpr uint8_t kPlainKind = 2;
    CMonster* behind = Monster(311, hkvVec3(0, -50, 0));
    ASSERT_NE(behind, nullptr);
    for (const uint8_t kind : {kAlwaysKeptKind, kPlainKind})
    {
        // Both entries have the same delay and differ only in kind, so the kind alone decides
        // which one survives the hiding.
        tagACTION_BUFFER entry;
        entry.nKind = kind;
        entry.fDelay = 5.0f;
        ASSERT_TRUE(behind->GetActionBuffer().Append(entry));
    }
    VisibilityPass();
    ASSERT_TRUE(Hidden(behind));
    // FindKind needs somewhere to write the entry's position; the test looks only at whether an
    // entry was found.
    uint8_t position = 0;
    EXPECT_NE(behind->GetActionBuffer().FindKind(kAlwaysKeptKind, position), nullptr) << "kind 21 stays";
    EXPECT_EQ(behind->GetActionBuffer().FindKind(kPlainKind, position), nullptr);
}

TEST_F(ObjectFrameTest, FarDrawnCandidatesSkipFramesAndOnlyTheNearestShowParticles)
{
    // At option 0 a monster at 500 is updated every frame and one at 2500 skips. Option 1 moves
    // the border to 3000, which takes in the 2500 as well.
    CMonster* near = Monster(400, hkvVec3(0, 500, 0));
    CMonster* far = Monster(401, hkvVec3(0, 2500, 0));
    VisibilityPass();
    EXPECT_EQ(near->GetFrameSkip(), 0.0f);
    EXPECT_FLOAT_EQ(far->GetFrameSkip(), 0.1f);
    SystemOption::GetInstance().SetObjectVisibility(1);
    VisibilityPass();
    EXPECT_EQ(far->GetFrameSkip(), 0.0f) << "3000 units at option 1";
    // A value outside the handled ones falls back to the behaviour of option 0, so the skip
    // returns.
    SystemOption::GetInstance().SetObjectVisibility(3);
    VisibilityPass();
    EXPECT_FLOAT_EQ(far->GetFrameSkip(), 0.1f) << "option 3 behaves as 0";

    // Seven monsters at 100 to 106 are nearer than the two above, so the particle limit has to
    // choose among them: five show particles, two do not, and the far one has no chance.
    std::vector<CMonster*> lit;
    for (uint32_t i = 0; i < 7; ++i)
        lit.push_back(Monster(410 + i, hkvVec3(0, 100.0f + static_cast<float>(i), 0)));
    VisibilityPass();
    EXPECT_EQ(std::count_if(lit.begin(), lit.end(), [](const CMover* m) { return m->IsParticleVisible(); }), 5);
    EXPECT_FALSE(far->IsParticleVisible());
}

TEST_F(ObjectFrameTest, SixtyPlayersAroundMakeFifteenObjectsAndOnlyFarRanksAreQueuedAgain)
{
    // The players stand from 100 to 690. At one creation a second, twenty calls could make twenty
    // of them, so stopping at 15 is the limit at work and not a lack of time.
    for (uint32_t i = 0; i < 60; ++i)
        objects.AddPendingPlayer(PlayerInfo(1000 + i, 100.0f + 10.0f * static_cast<float>(i)));
    for (int second = 0; second < 20; ++second)
        objects.ProcessPendingPlayers(1.0f);
    EXPECT_EQ(objects.GetPlayerCount(), 15u);
    for (uint32_t i = 0; i < 15; ++i)
        EXPECT_NE(objects.GetPlayer(1000 + i), nullptr) << "the nearest: " << i;

    // Created players fall down the ranks when 30 newcomers stand nearer.
    for (uint32_t i = 0; i < 15; ++i)
        objects.DestroyPlayer(1000 + i);
    // CreatePlayer does not go through the queue, so it can exceed the limit of 15. The newcomers
    // stand at 10 to 35 and those still queued at 250 or more, so each newcomer's index is its
    // rank.
    for (uint32_t i = 0; i < 26; ++i)
        objects.CreatePlayer(hkvVec3(0, 10.0f + static_cast<float>(i), 0), "Near", 1, 2000 + i, false, 0);
    objects.ProcessPendingPlayers(1.0f);
    // Rank 20 is too far down to be created but not far enough to be removed. This gap keeps
    // players near the limit from being made and destroyed in turn.
    EXPECT_NE(objects.GetPlayer(2020u), nullptr) << "rank 20 stays";
    EXPECT_EQ(objects.GetPlayer(2025u), nullptr) << "rank 25 goes";
    EXPECT_TRUE(objects.IsPendingPlayer(2025)) << "and waits in the queue again";
}

// A player pushed down the ranks is queued again with what it had: made again, it has its health and speed rates,
// not those of an empty record (no health, one per cent of normal speed).
TEST_F(ObjectFrameTest, APlayerQueuedAgainComesBackWithItsHealthAndSpeedRates)
{
    constexpr uint32_t kFar = 3000;
    STCharInfoEx far = PlayerInfo(kFar, 500.0f);
    // Values that no default would give. The rates are percentages in the record and factors in
    // the stats: 80 becomes 0.8 and 120 becomes 1.2.
    far.stats.gauge[0] = 1234;
    far.stats.gaugeMax[0] = 2000;
    far.stats.moveRate = 80.0f;
    far.stats.actionRate = 120.0f;
    objects.AddPendingPlayer(far);
    objects.ProcessPendingPlayers(1.0f);
    ASSERT_NE(objects.GetPlayer(kFar), nullptr);
    // 26 nearer players push the far one to rank 26, past the point where a player is taken out
    // and queued again.
    for (uint32_t i = 0; i < 26; ++i)
        objects.CreatePlayer(hkvVec3(0, 10.0f + static_cast<float>(i), 0), "Near", 1, 2000 + i, false, 0);
    objects.ProcessPendingPlayers(1.0f);
    ASSERT_TRUE(objects.IsPendingPlayer(kFar));
    // With the newcomers gone the far player is first in line again, and the next one-second call
    // makes it anew.
    for (uint32_t i = 0; i < 26; ++i)
        objects.DestroyPlayer(2000 + i);
    objects.ProcessPendingPlayers(1.0f);
    // Looked up again because this is a new object; the first one went when the player was queued.
    const CPlayer* again = objects.GetPlayer(kFar);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->Stats().GetHP(), 1234.0f);
    EXPECT_FLOAT_EQ(again->Stats().GetMaxHP(), 2000.0f);
    EXPECT_FLOAT_EQ(again->Stats().GetMoveSpeedRate(), 0.8f);
    EXPECT_FLOAT_EQ(again->Stats().GetAttackSpeedRate(), 1.2f);
}

TEST_F(ObjectFrameTest, AFriendFartherAwayIsMadeBeforeAStrangerNearBy)
{
    constexpr uint32_t kStranger = 40;
    constexpr uint32_t kFriend = 41;
    // The friend list is a singleton, so the mark is taken off again at the end of the test.
    CCommunityManager::GetInstance().SetFriend(kFriend, true);
    objects.AddPendingPlayer(PlayerInfo(kStranger, 100.0f));
    objects.AddPendingPlayer(PlayerInfo(kFriend, 900.0f));
    objects.ProcessPendingPlayers(1.0f);
    EXPECT_NE(objects.GetPlayer(kFriend), nullptr);
    EXPECT_EQ(objects.GetPlayer(kStranger), nullptr) << "one player a second, the friend first";
    EXPECT_TRUE(objects.HasFriendCandidate());
    CCommunityManager::GetInstance().SetFriend(kFriend, false);
}

TEST_F(ObjectFrameTest, ATransportBoardingWaitsOnlyForAPendingPlayer)
{
    // Nobody with id 5 is queued yet, so the boarding is dropped at once instead of being kept for
    // a player who may never come.
    objects.AddTransportBoarding(5, 3, 1.0f);
    EXPECT_EQ(objects.GetTransportBoardingCount(), 0u);
    objects.AddPendingPlayer(PlayerInfo(5, 100));
    objects.AddTransportBoarding(5, kPathlessLine, 1.0f);
    EXPECT_EQ(objects.GetTransportBoardingCount(), 1u);
    // Making the player also uses up its boarding: the count falls to 0 and the player is already
    // on the transport.
    objects.ProcessPendingPlayers(1.0f);
    CPlayer* boarded = objects.GetPlayer(5u);
    ASSERT_NE(boarded, nullptr);
    EXPECT_EQ(objects.GetTransportBoardingCount(), 0u);
    EXPECT_TRUE(boarded->Transport().IsOnTransport()) << "the player made later rides the transport it boarded";

    // Player 6 is never created here, so its boarding is still waiting when all the players are
    // destroyed.
    objects.AddPendingPlayer(PlayerInfo(6, 100));
    objects.AddTransportBoarding(6, kPathlessLine, 0.0f);
    objects.DestroyAllPlayer(true);
    EXPECT_EQ(objects.GetTransportBoardingCount(), 0u) << "the world's players went, their boardings too";
}

// ---- background loaders ----

class LoaderTest : public ::testing::Test
{
protected:
    // Makes the temporary folder a data directory, so relative names such as "Char/Hair" are found
    // in it. TearDown takes it off the search path while the folder still exists.
    void SetUp() override { Vision::File.AddDataDirectory(root.Path()); }
    void TearDown() override { Vision::File.RemoveDataDirectory(root.Path()); }
    Testing::TempDir root;
};

TEST_F(LoaderTest, AnEmptySetIsDoneAtItsFirstPoll)
{
    // No Prepare call, so the set holds no loaders and there is nothing to wait for.
    CPlayerDynamicLoading load(5, 0);
    EXPECT_TRUE(load.Poll(0.1f));
    EXPECT_TRUE(load.IsDone());
}

TEST_F(LoaderTest, AMissingResourceListStopsItsLoaderButTheSetCompletes)
{
    // Only Hair gets a resource list. Body has none, which makes it the failing case below.
    root.Write("Char/Hair.model_data/resources.xml", "<resources/>");
    CPlayerDynamicLoading load(5, 0);
    ASSERT_TRUE(load.Prepare(nullptr) == false) << "no part record";

    VSmartPtr<CGameEntityDynamicLoading> missing = new CGameEntityDynamicLoading();
    missing->Setup("Char/Body", false);
    // Scheduling needs the model's resources.xml. Without it the loader stops at once and never
    // enters the loading state.
    EXPECT_FALSE(missing->Schedule(nullptr));
    EXPECT_TRUE(missing->IsStopped());

    VSmartPtr<CGameEntityDynamicLoading> listed = new CGameEntityDynamicLoading();
    listed->Setup("Char/Hair", false);
    EXPECT_EQ(listed->GetPath(), "Char/Hair.model");
    EXPECT_TRUE(listed->Schedule(nullptr));
    EXPECT_EQ(listed->GetState(), CGameEntityDynamicLoading::kStateLoading);
    // The list is found but empty, so loading ends at the first check. With neither mesh nor
    // animations received, that end counts as stopped and not as finished.
    EXPECT_FALSE(listed->CheckLoaded(0.1f));
    EXPECT_TRUE(listed->IsStopped()) << "the snapshot went through its entry without a mesh and animations";

    VSmartPtr<CGameEntityDynamicLoading> loaded = new CGameEntityDynamicLoading();
    loaded->Setup("Char/Hair", false);
    ASSERT_TRUE(loaded->Schedule(nullptr));
    VSmartPtr<VDynamicMesh> mesh = new VDynamicMesh("Char/Hair.model");
    VSmartPtr<VisAnimSequenceSet_cl> animations = new VisAnimSequenceSet_cl("Char/Hair.anim");
    // Same path and same empty list as before. The only difference is that both resources are
    // reported before the check, and that turns the result into finished.
    loaded->OnResourceCreated(mesh.GetPtr());
    loaded->OnResourceCreated(animations.GetPtr());
    EXPECT_TRUE(loaded->CheckLoaded(0.1f));
    EXPECT_EQ(loaded->GetState(), CGameEntityDynamicLoading::kStateFinished);
}

TEST_F(LoaderTest, AJobPerPathWithoutRegardToCaseKeptUntilTheWorldGoes)
{
    root.Write("Monsters/Orc.model_data/resources.xml", "<resources/>");
    root.Write("Monsters/Orc.model", "bbox 0 0 0 1 1 1\n");
    VLoaderTaskScheduler scheduler;
    scheduler.Init();
    // Orc has both a resource list and a small model file. The list lets the job be accepted, and
    // the model gives it a mesh to keep.
    IVLoaderJob* job = scheduler.AddJob("Monsters/Orc.model", 7, VLoaderTaskScheduler::kJobTypeEntity);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(scheduler.AddJob("MONSTERS/orc.MODEL", 8, VLoaderTaskScheduler::kJobTypeEntity), job);
    EXPECT_EQ(scheduler.AddJob("Monsters/Elf.model", 9, VLoaderTaskScheduler::kJobTypeEntity), nullptr)
        << "its resource list cannot be cached";
    EXPECT_EQ(scheduler.AddJob("Monsters/Imp.model", 9, 2), nullptr);
    // The second request came with id 8 but got the existing job, which keeps the id of the first.
    EXPECT_EQ(job->GetID(), 7);

    // Started by hand so that one tick is enough to finish it. The cast is valid because the job
    // was added with the entity type.
    static_cast<VEntityLoaderJob*>(job)->Start();
    scheduler.TickJobs(0.1f);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_EQ(scheduler.GetResourceCount(), 1u) << "the finished job's mesh is kept";

    IVisCallbackDataObject_cl deinit(&Vision::Callbacks.OnWorldDeInit);
    // The scheduler clears its jobs and kept meshes in answer to this event, so the job pointer
    // must not be used from here on.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks(&deinit);
    EXPECT_EQ(scheduler.GetJobCount(), 0u);
    EXPECT_EQ(scheduler.GetResourceCount(), 0u);
    scheduler.DeInit();
}
} // namespace

// The server's quest messages in the play scene when one ends before its record does: nothing of it is applied, so
// a cut-short failure or completion neither changes the quests nor answers the server. And the quest marks over the
// monsters that an accepted episode asks the player to hunt, by their own id or by a group they belong to.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/MonsterQuestHost.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"
#include "Platform/GamePlugin/VEscortPoint.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateShaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Testing::Payload;

// Feeds hand-built server messages and table rows into the play scene and reads the effect back
// from the log, the requests sent, the markers on the head-up display and the escort point. A hunt
// builds up in layers: the tables, then the accepted episode, then monsters whose rows are matched
// against its quests. Marks need a head-up display with its callbacks bound, and come either from
// an explicit refresh or when a monster is made. The quest, sound and scene box managers are
// singletons, so what a test leaves in them has to be cleared before the next one.
bool Mentions(const Testing::LogCapture& log, const std::string& text)
{
    // One local vector supplies both iterators of the search; taking begin and end from two
    // separate calls could pair iterators of different vectors.
    const std::vector<std::string> lines = log.Lines();
    // The text may lie anywhere inside a line, so callers can give just a function name. With no
    // lines captured the answer is false.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The hunting episode: one quest on monster 7001, one on the monster group 650.
constexpr uint32_t kHuntEpisode = 60;
// Used both as the target of quest 602 and as a group id in the monster rows, which is how the two
// meet.
constexpr uint32_t kHuntedGroup = 650;

// The target kind decides how the target is read: kind 1 with 7001 names a monster by its row id,
// kind 8 with 650 names a group, so a monster row listing 650 among its groups counts.
tb_Quest_Condition HuntQuest(uint32_t id, uint8_t targetKind, uint32_t target)
{
    // Value initialisation keeps the fields not set below from holding indeterminate values.
    tb_Quest_Condition row{};
    row.id = id;
    row.questKind = 3;
    row.targetKind = targetKind;
    row.targetId = target;
    row.goalCount = 5;
    return row;
}

class PlaySceneQuestMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the next step already uses its panel.
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        GameSoundSystem::GetInstance().RegisterCallbacks();
    }
    void TearDown() override
    {
        // The host is a member of the fixture, which gtest destroys after TearDown, so the pointer
        // is withdrawn while the host still exists.
        CObjectMng::SetMonsterQuestHost(nullptr);
        // Without this the episode accepted in one test would still be running in the next.
        CQuestMgr::GetInstance().Release();
        GameSoundSystem::GetInstance().Release();
        PlaySceneFixture::TearDown();
    }
    // The monster rows, then the hunting episode accepted.
    void AcceptTheHunt(const std::vector<tb_Monster>& monsters)
    {
        // All three tables are in place before the accept, which brings nothing but the episode
        // number: 60 leads to quests 601 and 602 in the episode row, and those to their targets in
        // the condition rows.
        characterTables->ReplaceTable("tb_Monster", monsters);
        tb_Quest_Episode hunt{};
        hunt.id = kHuntEpisode;
        hunt.questIds = {601, 602};
        characterTables->ReplaceTable("tb_Quest_Episode", std::vector<tb_Quest_Episode>{hunt});
        characterTables->ReplaceTable(
            "tb_Quest_Condition", std::vector<tb_Quest_Condition>{HuntQuest(601, 1, 7001), HuntQuest(602, 8, kHuntedGroup)});
        CQuestMgr::GetInstance().ReceiveQuestAccept(kHuntEpisode);
    }

    // A member rather than a local of the test, so that it outlives every monster creation in the
    // test body and is still there when TearDown withdraws it.
    MonsterQuestHost monsterQuests;
    // Held for its lifetime alone; no test reads it.
    const Testing::PlateShaders plateShaders;
};

TEST_F(PlaySceneQuestMessagesTest, AQuestMessageThatEndsBeforeItsRecordIsNotApplied)
{
    // Each message breaks off inside its record. The failure, for one, carries two bytes here
    // where the whole message at the end of the test carries four.
    const struct
    {
        const char* name;
        Payload message;
        // Text the log would hold had the message been applied; its absence is how a dropped
        // message becomes visible.
        const char* absentLine;
    } cases[] = {
        {"completion bitmap", Payload(21, 1).Put(int32_t{1}).Put(int32_t{0}), "receive_eSUB_CMD_QUEST_COMPLETE_LIST"},
        {"episodes in progress", Payload(21, 2).Put(int16_t{1}).Put(int32_t{9001}).Put(uint8_t{1}),
         "receive_eSUB_CMD_QUEST_LIST"},
        {"accept", Payload(21, 3).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_ACCEPT"},
        {"episode complete", Payload(21, 5).Put(int32_t{9001}).Put(int32_t{50}), "Quest_Success"},
        {"give up", Payload(21, 6).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_GIVE_UP"},
        {"progress", Payload(21, 7).Put(int16_t{2}).Put(int32_t{7}).Put(uint8_t{1}), "receive_eSUB_CMD_QUEST_UPDATE"},
        {"failure", Payload(21, 17).Put(int16_t{9002}), "receive_eSUB_CMD_QUEST_FAIL"},
        {"episode reset", Payload(21, 18).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_EPISODE_RESET"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture& log = CaptureLog();
        c.message.Deliver();
        EXPECT_FALSE(Mentions(log, c.absentLine));
    }
    // The answer to a failure goes out under the same numbers, 21 and 17, as the failure itself,
    // so this counts what the client sent and not what was delivered to it.
    EXPECT_EQ(CountRequests(21, 17), 0u) << "a cut-short failure is not answered";

    Testing::LogCapture& log = CaptureLog();
    // The same message at full length. It shows that the log text and the request do appear when
    // the record is complete, which gives the checks for their absence their meaning.
    Payload(21, 17).Put(int32_t{9002}).Deliver();
    EXPECT_TRUE(Mentions(log, "receive_eSUB_CMD_QUEST_FAIL")) << "the whole failure is applied";
    EXPECT_EQ(CountRequests(21, 17), 1u);
}

TEST_F(PlaySceneQuestMessagesTest, HuntedMonstersCarryTheQuestMarkByTheirIdOrOneOfTheirFiveGroupsButBossesNever)
{
    const struct
    {
        const char* name;
        uint32_t row;
        std::array<uint32_t, 5> groups;
        uint32_t beyondTheFiveGroups;
        // The value 4 appears once as the kind and once as the grade. Row 7006 with grade 4 loses
        // its mark, row 7007 with kind 4 keeps it, so a mix-up of the two columns fails one of
        // them.
        uint8_t kind;
        uint8_t grade;
        // Being a target and being marked are separate answers: the boss is a quest target and
        // still gets no mark.
        bool target;
        bool marked;
    } cases[] = {
        {"hunted by its id", 7001, {}, 0, 0, 0, true, true},
        {"its first group is hunted", 7002, {kHuntedGroup, 0, 0, 0, 0}, 0, 0, 0, true, true},
        {"its fifth group is hunted", 7003, {11, 12, 13, 14, kHuntedGroup}, 0, 0, 0, true, true},
        {"the column after the five groups is no group", 7004, {11, 0, 0, 0, 0}, kHuntedGroup, 0, 0, false, false},
        {"not hunted", 7005, {11, 0, 0, 0, 0}, 0, 0, 0, false, false},
        {"a boss in the hunted group", 7006, {kHuntedGroup, 0, 0, 0, 0}, 0, 0, 4, true, false},
        {"a monster of kind 4 in the hunted group", 7007, {kHuntedGroup, 0, 0, 0, 0}, 0, 4, 0, true, true},
    };
    std::vector<tb_Monster> monsters;
    for (const auto& c : cases)
    {
        tb_Monster row = Testing::MonsterRow(c.row, c.kind, c.grade);
        row.groupIds = c.groups;
        // Puts 650 in the column after the groups; a group search running one element too far
        // would make row 7004 a target.
        row.f15_17[0] = c.beyondTheFiveGroups;
        monsters.push_back(row);
    }
    AcceptTheHunt(monsters);
    CQuestMgr& quests = CQuestMgr::GetInstance();
    uint32_t objectId = 800;
    for (const auto& c : cases)
        ASSERT_NE(objects->CreateMonster(hkvVec3(), objectId++, c.row, "", ""), nullptr) << c.name;
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // Its movie has bound its callbacks: it may make plates.
    hud->RegisterCallbacks();
    // Comes after the monsters exist and the display can make plates, since it is this pass that
    // puts the marks up.
    quests.RefreshMonsterQuestMarks();
    // Starts again at the first id so that both loops pair a case with the same object; the boss,
    // sixth in the list, is 805 in each.
    objectId = 800;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quests.IsQuestTargetObject(GameTableManager::GetInstance()->FindMonster(c.row)), c.target);
        const MonsterHeadUpDisplay* marker = hud->FindMonsterHeadUpDisplay(objectId++);
        // A monster without a marker and one whose marker has another type both count as unmarked.
        EXPECT_EQ(marker != nullptr && marker->GetMarkerType() == 2, c.marked);
    }
}
TEST_F(PlaySceneQuestMessagesTest, AMonsterMadeWhileItsHuntRunsCarriesTheQuestMarkAtOnceButABossDoesNot)
{
    // Set before any monster is made, because this test calls no refresh and the mark has to come
    // from the creation itself.
    CObjectMng::SetMonsterQuestHost(&monsterQuests);
    const struct
    {
        const char* name;
        uint32_t row;
        uint32_t group;
        uint8_t grade;
        bool marked;
    } cases[] = {
        {"hunted by its id", 7001, 0, 0, true},
        {"its group is hunted", 7002, kHuntedGroup, 0, true},
        {"not hunted", 7005, 11, 0, false},
        {"a boss in the hunted group", 7006, kHuntedGroup, 4, false},
    };
    std::vector<tb_Monster> monsters;
    for (const auto& c : cases)
    {
        tb_Monster row = Testing::MonsterRow(c.row, 0, c.grade);
        row.groupIds[0] = c.group;
        monsters.push_back(row);
    }
    // The hunt must already run when the monsters are made; the other test relies on a later
    // refresh instead.
    AcceptTheHunt(monsters);
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // Its movie has bound its callbacks: it may make plates.
    hud->RegisterCallbacks();
    uint32_t objectId = 900;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(objects->CreateMonster(hkvVec3(), objectId, c.row, "", ""), nullptr);
        // The id moves on here and not at the creation, so both calls see the same object.
        const MonsterHeadUpDisplay* marker = hud->FindMonsterHeadUpDisplay(objectId++);
        EXPECT_EQ(marker != nullptr && marker->GetMarkerType() == CMonster::kQuestMarkDisplay, c.marked);
    }
}
TEST_F(PlaySceneQuestMessagesTest, AFailedQuestEndsTheEscortsEffectAtItsPoint)
{
    VGamePlugInSceneManager& sceneBoxes = VGamePlugInSceneManager::GetInstance();
    auto made = std::make_unique<VEscortPoint>();
    made->m_id = 801;
    made->m_functionName = "OnChest";
    // The scene box manager takes ownership; this pointer merely observes the point and is invalid
    // once the event points are cleared below.
    auto* escort = dynamic_cast<VEscortPoint*>(sceneBoxes.AddEventPoint(std::move(made)));
    ASSERT_NE(escort, nullptr);
    const struct
    {
        const char* name;
        int32_t point;
        // With 999 the failure finds no point in the scene, so 999 stays remembered and the effect
        // of 801 stays on. With 801 the effect ends and the remembered point returns to 0.
        int32_t rememberedAfter;
    } cases[] = {
        {"the scene has no such point", 999, 999},
        {"the escort's point", 801, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each pass first names 801, which turns its effect on, and then the case's own point,
        // which becomes the remembered one.
        Payload(17, 103, STIntByteResult{801, 3}).Deliver();
        Payload(17, 103, STIntByteResult{c.point, 3}).Deliver();
        // The failure carries no point of its own, so the scene has to go by the one it remembers.
        Payload(21, 17).Put(int32_t{9002}).Deliver();
        EXPECT_EQ(scene.GetCurrentEscortPoint(), c.rememberedAfter);
        EXPECT_EQ(escort->IsEffectEnabled(), c.point != 801) << "only the escort's own point loses its effect";
    }
    sceneBoxes.ClearEventPoints();
}

// An episode completed in the tutorial maze is the tutorial's last stage (15), reported once; elsewhere it is none.
TEST_F(PlaySceneQuestMessagesTest, AnEpisodeCompletedInTheTutorialMazeReportsItsStage)
{
    constexpr int32_t kTutorialEpisode = 100017;
    const struct
    {
        const char* name;
        uint8_t mazeKind;
        std::vector<uint32_t> stages;
    } cases[] = {{"an ordinary maze", 3, {}}, {"the tutorial maze", 1, {15}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops what the peer got in the previous case, which would otherwise be counted again.
        Peer().ClearReceived();
        TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>();
        ASSERT_NE(tutorial, nullptr);
        // Clears what the dialog remembers as shown, so an earlier report cannot hold back the one
        // expected here.
        tutorial->ResetShownFlags();
        EnterMaze(static_cast<uint16_t>(20100 + c.mazeKind), c.mazeKind);
        STQuestCompleteReply reply;
        reply.episodeId = kTutorialEpisode;
        // Delivered twice to check the single report: a repeat would give 15, 15 and fail the
        // comparison.
        for (int32_t delivery = 0; delivery < 2; ++delivery)
            Payload(21, 5, reply).Deliver();
        // Gives the requests time to reach the peer, including an unwanted second one, before its
        // list is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<uint32_t> stages;
        for (const Testing::PeerMessage& message : Peer().ReceivedOf(1, 20))
            stages.push_back(message.Reader().U32());
        EXPECT_EQ(stages, c.stages);
    }
}
} // namespace

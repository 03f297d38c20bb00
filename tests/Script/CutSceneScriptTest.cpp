// The cut-scene manager driven as scripts drive it ("CinematicHandler"), with real cut-scene files in a
// temporary data root, the scene script's "OnCinematicMovieClose" recording what it was told, and the local
// player whose input the cinematic state locks; and the party classes seen by scripts.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/ActionFreeze.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VScriptRuntime.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CutScene.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <utility>
#include <vector>
#include <string>

namespace
{
// Ids shared between the tables SetUp() writes and the tests that create objects from them. A drop
// or a summon made with an id that has no row would not match the written tables.
constexpr uint32_t kLocalPlayerId = 77;
constexpr uint32_t kCinemaDropItem = 700;
constexpr uint32_t kSummonRow = 100;
constexpr uint32_t kSummonId = 5000;

// Every ended cut is added as "group:cut", and Closed() joins the entries with commas, so the
// order can be compared as one string. Portal 7 alone is given a cut-scene.
constexpr const char* kSceneScript = R"(
closed = {}
function OnCinematicMovieClose(group, cut) closed[#closed + 1] = group .. ":" .. cut end
function Closed() return table.concat(closed, ",") end
function OnPortalDirecting(portal) if portal == 7 then return "Cut/A.cut" end return "" end
)";

// Puts a real cut-scene manager, script module, tables and local player together. Tests start cuts
// through Eval() or directly on the manager and move time with Frame(); results are read from the
// manager, the log and the scene script.
class CutSceneScriptTest : public Testing::ScriptTestFixture
{
protected:
    // Episode 100 with its quests: 7 and 8 without prerequisite, 20 after 7, 21 after 8, and 22.
    void WriteQuestTables()
    {
        tb_Quest_Episode episode{};
        episode.id = 100;
        // The ids must match the rows written below, where the second number of each pair is the
        // prerequisite.
        episode.questIds = {7, 8, 20, 21, 22};
        Testing::WriteTable(root, "tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
        std::vector<tb_Quest_Condition> quests;
        for (const auto& [id, prerequisite] : {std::pair{7u, 0u}, {8u, 0u}, {20u, 7u}, {21u, 8u}, {22u, 0u}})
        {
            tb_Quest_Condition quest{};
            quest.id = id;
            quest.prerequisiteQuestId = prerequisite;
            quests.push_back(quest);
        }
        Testing::WriteTable(root, "tb_Quest_Condition", quests);
    }

    void SetUp() override
    {
        // The scripts' handler globals are bound as the script module opens: the cut-scene manager exists first.
        g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
        // A plain pointer for the tests; g_Process owns the manager until TearDown() resets it.
        manager = g_Process.cutSceneManager.get();
        ScriptTestFixture::SetUp();
        // Puts the fixture's own CGeneral in place of the global one. TearDown() takes it out
        // again, since it is destroyed with the fixture.
        GeneralTesting::UseInstance(&general);
        tb_Character_Info warrior{};
        warrior.id = 3000;
        // The empty tables come first and the rows below overwrite some of them, so LoadAll()
        // finds the remaining tables too.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Character_Info", std::vector<tb_Character_Info>{warrior});
        tb_Item dropItem{};
        dropItem.id = kCinemaDropItem;
        dropItem.Item_Classify = 1;
        tb_Item_Classify classify{};
        classify.id = 1;
        Testing::WriteTable(root, "tb_Item", std::vector<tb_Item>{dropItem});
        Testing::WriteTable(root, "tb_Item_Classify", std::vector<tb_Item_Classify>{classify});
        Testing::WriteTable(root, "tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kSummonRow)});
        WriteQuestTables();
        Testing::WriteCharacterParts(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Makes relative names such as "Cut/A.cut" resolve to files in the temporary directory.
        Vision::File.AddDataDirectory(root.Path());
        // Half a second each, so two frames of 0.3 finish one cut: 0.3 is short of 0.5 and 0.6 is
        // past it. Many tests below count their frames by this.
        for (const char* cut : {"Cut/A.cut", "Cut/B.cut", "Cut/C.cut"})
            root.Write(cut, "duration 0.5\nskip 1\n");
        root.Write("Cut/Hitch.cut", "duration 5\nclip 20\n");
        root.Write("Cut/Plain.cut", "duration 5\n");
        root.Write("Scripts/Scene/Cinema.lua", kSceneScript);
        Testing::MakeLocalPlayer(*objects, kLocalPlayerId, "me");
        character = objects->CreatePlayer(hkvVec3(10, 20, 30), "me", 3, kLocalPlayerId, false, 0).GetPtr();
        ASSERT_NE(character, nullptr);
        // The stand-alone local player was found again; its class row gives its cut-scene double.
        character->SetClassId(3);
        // From here on the manager hears the scene update that Frame() triggers; without it no cut
        // would advance.
        manager->RegisterCallbacks();
        scripts.RunSceneScript("Scripts/Scene/Cinema.lua");
    }
    // Undoes SetUp() roughly backwards. The manager leaves the engine's lists first, and it is
    // destroyed after the script module, whose globals refer to it. The timer, the action mode and
    // the party are global and are put back for later tests.
    void TearDown() override
    {
        if (manager) manager->UnregisterCallbacks();
        ContentsSnapshot::GetInstance().ResetPortalDirecting();
        g_nActionDataSet = kLobbyActionDataSet;
        Vision::GetTimer()->SetFrozen(false);
        Vision::GetTimer()->SetTimeDifference(0.0f);
        CParty::GetInstance().DeleteParty();
        objects->DestroyMyPlayer();
        ScriptTestFixture::TearDown();
        g_Process.cutSceneManager.reset();
        Vision::File.RemoveDataDirectory(root.Path());
        GeneralTesting::UseInstance(nullptr);
    }
    // Plays one engine frame. The time difference is set before the update is triggered, because
    // the listeners read it while they run.
    void Frame(float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    }
    bool Locked() const { return !CObjectMng::FindMyPlayer()->InputLock().IsInputEnabled(); }
    // What the scene script's hook was told, in order.
    std::string Closed()
    {
        // The starting text tells a missing scene script apart from one that was told nothing,
        // which gives an empty string.
        std::string closed = "(no scene script)";
        if (VScriptInstance* scene = Vision::GetScriptManager()->GetSceneScript())
            scene->ExecuteFunctionArg("Closed", ">s", {&closed});
        return closed;
    }
    // Compares whole lines, so "cutscene skip final" is not counted as "cutscene final".
    size_t Logged(const std::string& line) const
    {
        const std::vector<std::string> lines = log.Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Declared before general, whose initializer reads the path: members are initialized in the
    // order of their declaration.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    Testing::LogCapture log;
    CPlayer* character = nullptr;
    CutSceneManager_cl* manager = nullptr;
};

TEST_F(CutSceneScriptTest, AGroupPlaysItsCutsInOrderUnderOneLock)
{
    Eval("CinematicHandler:AddGroup('G', 'Cut/A.cut') CinematicHandler:AddGroup('G', 'Cut/B.cut') "
         "CinematicHandler:AddGroup('G', 'Cut/C.cut') CinematicHandler:StartGroup('G')");
    ASSERT_EQ(Eval("return CinematicHandler:IsPlay()"), "true");
    EXPECT_EQ(Eval("return CinematicHandler:IsCutPlay('Cut/A.cut')"), "true");
    EXPECT_EQ(Eval("return CinematicHandler:IsGroupPlay('G')"), "true");
    character->SetPosition(hkvVec3(500, 500, 0)); // the cut-scene moved the player
    // Two frames per cut: A ends in the second and B in the fourth, and the fifth leaves C at 0.3.
    // The lock is checked before every frame, so a gap between two cuts would be seen.
    for (int frame = 0; frame < 5 && manager->IsPlay(); ++frame)
    {
        EXPECT_TRUE(Locked());
        Frame(0.3f);
    }
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut");
    EXPECT_TRUE(manager->IsCutPlay("Cut/C.cut"));
    EXPECT_TRUE(Locked()) << "no gap between the cuts";
    Frame(0.3f);
    // C has already ended in the frame before, at 0.6. This one is spare and shows that the end is
    // neither logged nor reported to the script a second time.
    Frame(0.3f);
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut,G:Cut/C.cut");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Logged("cutscene final"), 1u);
    EXPECT_EQ(manager->GetGroupCount(), 0u);
    // The player was moved during the first cut, so the place it held when the last cut started is
    // the moved one and not the (10, 20, 30) of its creation.
    EXPECT_EQ(character->GetPosition(), hkvVec3(500, 500, 0)) << "back where the last cut started";
}

TEST_F(CutSceneScriptTest, TheLockFreezesActionsAndHidesTheWorldsParticlesAndDrops)
{
    DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
    auto block = std::make_unique<DropGroup>();
    // The item id has a row in the tables from SetUp(), so the drop can be built from it.
    block->entries[0] = DropGroupEntry{.itemId = kCinemaDropItem, .amount = 1, .serial = 900};
    CDropObject* drop = drops.CreateDropFromRecord(std::move(block), 0);
    ASSERT_NE(drop, nullptr);
    // Matches the start and the end of the line and leaves the part between them open, as that
    // names the drop itself.
    const auto dropLines = [this](const char* shown)
    {
        const std::vector<std::string> lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(), [shown](const std::string& line)
                             { return line.starts_with("dropobject visible [") && line.ends_with(shown); });
    };
    Eval("CinematicHandler:Start('Cut/Plain.cut')");
    ASSERT_TRUE(manager->IsPlay());
    EXPECT_TRUE(g_bActionFreeze);
    EXPECT_FALSE(character->IsComponentParticleForcedVisible());
    EXPECT_FALSE(drop->IsVisible());
    EXPECT_EQ(dropLines("][False]"), 1);
    manager->Clear();
    EXPECT_FALSE(g_bActionFreeze);
    EXPECT_TRUE(character->IsComponentParticleForcedVisible());
    EXPECT_TRUE(drop->IsVisible());
    EXPECT_EQ(dropLines("][True]"), 1);
    // The drop handler is shared, so the drop is cleared from it and from the object manager
    // before the fixture goes. The drop pointer must not be used after this.
    drops.Clear();
    objects->ClearDropObjects();
}

TEST_F(CutSceneScriptTest, ASkipEndsTheWholeGroupAndALaterStartLocksAgain)
{
    Eval("CinematicHandler:AddGroup('G', 'Cut/A.cut') CinematicHandler:AddGroup('G', 'Cut/B.cut') "
         "CinematicHandler:AddGroup('G', 'Cut/C.cut') CinematicHandler:StartGroup('G')");
    Frame(0.3f);
    // The second frame takes A past its 0.5 seconds, so the skip below falls into B, with C still
    // waiting.
    Frame(0.3f);
    ASSERT_TRUE(manager->IsCutPlay("Cut/B.cut"));
    Eval("CinematicHandler:Skip()");
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Logged("cutscene skip final"), 1u);
    EXPECT_EQ(Logged("cutscene final"), 0u);
    // The skipped cut is still reported to the scene script, while C, which had not begun, is not.
    // A script that counts closed cuts must not expect the whole group after a skip.
    EXPECT_EQ(Closed(), "G:Cut/A.cut,G:Cut/B.cut");
    EXPECT_EQ(manager->GetGroupCount(), 0u);

    Eval("CinematicHandler:Start('Cut/Plain.cut')");
    EXPECT_TRUE(manager->IsPlay());
    EXPECT_TRUE(Locked());
    Frame(0.5f);
    // The new cut starts from zero: after one frame of 0.5 its time is 0.5, with nothing left over
    // from the skipped group.
    EXPECT_FLOAT_EQ(manager->GetCurrentCut()->GetTime(), 0.5f);
    EXPECT_EQ(Eval("CinematicHandler:Start('Cut/A.cut') return CinematicHandler:IsCutPlay('Cut/A.cut')"), "false")
        << "nothing new starts while one plays";
}

TEST_F(CutSceneScriptTest, ClearWhilePlayingEndsItAsASkipAndUnlocks)
{
    Eval("CinematicHandler:Start('Cut/Plain.cut')");
    ASSERT_TRUE(Locked());
    Eval("CinematicHandler:Clear()");
    EXPECT_FALSE(manager->IsPlay());
    EXPECT_FALSE(Locked());
    // Clear() ends a running cut the way Skip() does, including the same log line, so the lock is
    // released on this path as well.
    EXPECT_EQ(Logged("cutscene skip final"), 1u);
    EXPECT_EQ(Eval("return CinematicHandler:IsCutPlay('Cut/Plain.cut')"), "false");
    // A frame after the clear must not bring the cut back.
    Frame(0.5f);
    EXPECT_FALSE(manager->IsPlay());
}

TEST_F(CutSceneScriptTest, ThePreparedGroupPlaysOnTheThirdReadyFrame)
{
    // This group's first cut is prepared before it plays: it waits in kPrepare until the plug-in
    // is ready, then stays in kReady for some frames. Other groups in these tests play without
    // such a wait.
    Eval("CinematicHandler:AddGroup('Event_S_1_6', 'Cut/A.cut') CinematicHandler:AddGroup('Event_S_1_6', "
         "'Cut/B.cut') CinematicHandler:StartGroup('Event_S_1_6')");
    CutScene* first = manager->GetCurrentCut();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCurrentPlayEvent(), CutScene::kPrepare);
    Frame(0.01f); // the plug-in reports ready
    // The event after each of the three ready frames: the first two leave the cut in kReady and
    // the third starts it.
    const int expected[] = {CutScene::kReady, CutScene::kReady, CutScene::kPlay};
    for (int event : expected)
    {
        EXPECT_EQ(first->GetCurrentPlayEvent(), CutScene::kReady);
        Frame(0.01f);
        EXPECT_EQ(first->GetCurrentPlayEvent(), event);
    }
    // 0.6 seconds take A past its end. The pointer to the first cut is not used beyond this point,
    // and the current cut is fetched again.
    Frame(0.6f);
    ASSERT_TRUE(manager->IsCutPlay("Cut/B.cut"));
    EXPECT_EQ(manager->GetCurrentCut()->GetCurrentPlayEvent(), CutScene::kPlay) << "only the first cut is prepared";
}

TEST_F(CutSceneScriptTest, ALongFrameHoldsBackOnlyACutWithAKindTwentyClip)
{
    const struct
    {
        // The time the cut should have moved after a frame of 1.5 seconds. With the clip of kind
        // 20 it moves just 0.01, and without it the full 1.5. Both files last 5 seconds, so the
        // cut is still there to be asked.
        const char* file;
        float advanced;
    } kCases[] = {{"Cut/Hitch.cut", 0.01f}, {"Cut/Plain.cut", 1.5f}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.file);
        manager->Start(c.file);
        Frame(1.5f);
        EXPECT_FLOAT_EQ(manager->GetCurrentCut()->GetTime(), c.advanced);
        // Ends the cut so that the next pass can start its own: a start is ignored while another
        // cut plays.
        manager->Skip();
    }
}

TEST_F(CutSceneScriptTest, PauseFreezesTheTimersAndOnlyAPausedCutResumes)
{
    // Pausing with nothing playing must not freeze the timers, as there would be no cut whose
    // resume could release them.
    Eval("CinematicHandler:Pause() CinematicHandler:Resume()");
    EXPECT_FALSE(Vision::GetTimer()->GetFrozen()) << "nothing plays: nothing to pause";
    Eval("CinematicHandler:Start('Cut/Plain.cut') CinematicHandler:Pause()");
    EXPECT_EQ(Eval("return CinematicHandler:IsPause()"), "true");
    // Pausing stops the game's timer and the UI's together, and resuming has to release both.
    EXPECT_TRUE(Vision::GetTimer()->GetFrozen());
    EXPECT_TRUE(Vision::GetUITimer()->GetFrozen());
    EXPECT_EQ(Eval("return CinematicHandler:IsGroupPlay('')"), "false");
    Eval("CinematicHandler:Resume()");
    EXPECT_FALSE(Vision::GetTimer()->GetFrozen());
    EXPECT_FALSE(Vision::GetUITimer()->GetFrozen());
    EXPECT_EQ(manager->GetCurrentCut()->GetCurrentPlayEvent(), CutScene::kPlay);
}

// Stands for the play scene in the scene manager, under its name.
class StandInPlayScene : public GameCommonScene
{
public:
    StandInPlayScene() : GameCommonScene("PlayScene", 0) {}
};

TEST_F(CutSceneScriptTest, TheCutsEventsMaskTheScreenClearItAndReachTheUI)
{
    // One event for each of the next three frames: they end at 0.15, 0.25 and 0.35 seconds and
    // pass the marks at 0.1, 0.2 and 0.3 in turn.
    root.Write("Cut/Effects.cut", "duration 1\nat 0.1 fade 4 0 0 0 0 200\nat 0.2 script ShowCaption one two\n"
                                  "at 0.3 fade 3\n");
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    const ScreenFadeInOut* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
    // The fades are the play scene's, through the script helper.
    SceneManager& scenes = SceneManager::GetInstance();
    // The scene manager must have the play scene as its current one before the cut starts, or the
    // fade events would find no scene to act through.
    scenes.Init();
    auto* play = new StandInPlayScene();
    scenes.AddScene("PlayScene", play);
    ASSERT_EQ(scenes.TransitScene(play), 0);
    manager->Start("Cut/Effects.cut");
    Frame(0.15f);
    ASSERT_NE(fade->GetMask(), nullptr);
    EXPECT_TRUE(fade->GetMask()->IsVisible());
    // The 200 is the last number of the first fade line, used as the opacity of the black mask.
    EXPECT_EQ(fade->GetMask()->GetColor().a, 200);
    Frame(0.1f);
    // Nothing receives ShowCaption, so the log line is the proof that the script event was sent
    // on, exactly once.
    EXPECT_EQ(Logged("Could not execute function: ShowCaption"), 1u) << "no UI receiver knows it";
    Frame(0.1f);
    EXPECT_FALSE(fade->GetMask()->IsVisible()) << "recovered";
    EXPECT_EQ(Logged("DoScreenMask : The MaskColor is (0,0,0,200)"), 1u);
    // Both the scene manager and the main camera are global, so the test takes down what it set
    // up.
    scenes.Deinit();
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(CutSceneScriptTest, ASequenceHearsFromTheCameraAndGivesTheListenerBack)
{
    VFmodManager& sound = VFmodManager::GlobalManager();
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // Sets a listener that can be recognized when it is given back after the sequence.
    sound.SetListenerObject(character);
    Eval("CinematicHandler:AddGroup('G', 'Cut/A.cut') CinematicHandler:AddGroup('G', 'Cut/B.cut') "
         "CinematicHandler:StartGroup('G')");
    EXPECT_EQ(sound.GetListenerObject(), nullptr) << "the main camera hears";
    EXPECT_TRUE(scene.IsCinematic());
    // Two frames of 0.3 end A and start B. The listener must not return to the character at that
    // change, only after the last cut of the group.
    for (int frame = 0; frame < 2; ++frame)
        Frame(0.3f);
    ASSERT_TRUE(manager->IsCutPlay("Cut/B.cut"));
    EXPECT_EQ(sound.GetListenerObject(), nullptr) << "the sequence goes on between its cuts";
    EXPECT_TRUE(scene.IsCinematic());
    Frame(0.3f);
    Frame(0.3f);
    ASSERT_FALSE(manager->IsPlay());
    EXPECT_EQ(sound.GetListenerObject(), character);
    EXPECT_FALSE(scene.IsCinematic());
    // The character is destroyed in TearDown(), so the sound manager must not keep it as listener.
    sound.SetListenerObject(nullptr);
}

TEST_F(CutSceneScriptTest, TheCutsEventsMuteTheMusicPlaceTheDoubleAndTheEndRemovesIt)
{
    // The events at 0.1 to 0.5 fall one by one into the first five frames, which end at 0.15,
    // 0.25, 0.35, 0.45 and 0.55. The first number of a double line shows (1) or hides (0) the
    // double; the last four are its position and its angle.
    root.Write("Cut/Double.cut", "duration 1\nat 0.1 mute 1\nat 0.2 double 1 Idle - 5 6 7 90\n"
                                 "at 0.3 double 0 Idle - 0 0 0 0\nat 0.4 double 1 Idle - 1 2 3 45\nat 0.5 mute 0\n");
    // The mute reaches the music that plays.
    GameSoundSystem::GetInstance().ChangeBGM("BGM/Field", -1.0f, "BGM/Field", 1);
    manager->Start("Cut/Double.cut");
    Frame(0.15f);
    EXPECT_TRUE(GameSoundSystem::GetInstance().IsBGMMuted());
    Frame(0.1f);
    // Kept to compare identity later: hiding and showing must reuse this entity, and a second one
    // would have another address.
    const VisBaseEntity_cl* stand = character->CutsceneDouble().GetCutsceneDouble();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetPosition(), hkvVec3(5, 6, 7));
    EXPECT_FLOAT_EQ(stand->GetOrientation().x, 90.0f);
    EXPECT_NE(stand->GetVisibleBitmask(), 0u);
    Frame(0.1f);
    EXPECT_EQ(stand->GetVisibleBitmask(), 0u) << "hidden, not removed";
    Frame(0.1f);
    EXPECT_EQ(character->CutsceneDouble().GetCutsceneDouble(), stand) << "shown again, not made twice";
    EXPECT_EQ(stand->GetPosition(), hkvVec3(1, 2, 3));
    Frame(0.1f);
    EXPECT_FALSE(GameSoundSystem::GetInstance().IsBGMMuted());
    EXPECT_EQ(character->GetPosition(), hkvVec3(10, 20, 30)) << "the character itself never moved";
    // Brings the time to 1.15, past the duration of 1. The double is removed at this point, so
    // stand is no longer valid.
    Frame(0.6f);
    ASSERT_FALSE(manager->IsPlay());
    EXPECT_EQ(character->CutsceneDouble().GetCutsceneDouble(), nullptr) << "the end removes the double";
    GameSoundSystem::GetInstance().StopBGM(nullptr);
}

TEST_F(CutSceneScriptTest, TheStartEndsTheRunningSkillAndTheEndGivesBackTheWorldsActionModeAndFadesTheSummons)
{
    const struct
    {
        bool skip;
        int32_t worldKind;
        // The action mode expected after the cut: 1 in a district and 2 in a maze. One case lets
        // the cut run out and the other skips it, so both ways of ending are covered.
        int32_t actionMode;
    } cases[] = {{false, GameWorldManager::kDistrict, 1}, {true, GameWorldManager::kMaze, 2}};
    // The world kind is a static shared by all tests, so it is saved here and put back after the
    // loop.
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    // Declared outside the loop because the character's current action is given a pointer to it.
    tb_Skill skill{};
    skill.id = 4100;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.skip);
        GameWorldManager::s_currentWorldKind = c.worldKind;
        character->CurrentAction().SetCurAction(&skill);
        manager->Start("Cut/A.cut");
        ASSERT_TRUE(manager->IsPlay());
        EXPECT_EQ(character->CurrentAction().GetCurAction(), nullptr) << "the cut-scene ends the skill";
        // What the cut-scene itself summoned and played.
        CMonster* summon = objects->CreateMonster(hkvVec3(12, 20, 30), kSummonId, kSummonRow, nullptr, nullptr);
        ASSERT_NE(summon, nullptr);
        // Ties the monster to the character. The end of the cut finds it as one of the character's
        // summons and marks it to fade away.
        character->Summons().AddSummon(1, kSummonId);
        character->Display().SetSkillVideoPlaying();
        if (c.skip)
            manager->Skip();
        else
            Frame(0.6f);
        ASSERT_FALSE(manager->IsPlay());
        EXPECT_EQ(summon->m_summon.fadeAway, 1);
        EXPECT_EQ(character->Display().IsSkillVideoPlaying(), 0) << "the skill's video stopped";
        EXPECT_EQ(g_nActionDataSet, c.actionMode);
        // The next pass creates a monster with the same id and registers it again, so the summon
        // list and the monster are both cleared first.
        character->Summons().ClearSummons();
        objects->DestroyMonster(kSummonId);
    }
    GameWorldManager::s_currentWorldKind = worldKind;
}

TEST_F(CutSceneScriptTest, APortalsCutScenePlaysFirstAndItsWarpRunsBehindAHalfWhiteFade)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    Testing::CurrentPlayScene& scene = Testing::CurrentPlayScene::MakeCurrent();
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    int32_t warps = 0;
    // Adds 100 instead of 1, so the total tells which of the two warps ran. The second request
    // replaces this one, and the final count of 1 shows that this warp was dropped.
    contents.StartPortalDirecting(7, [&warps] { warps += 100; });
    ASSERT_TRUE(manager->IsCutPlay("Cut/A.cut"));
    contents.StartPortalDirecting(7, [&warps] { ++warps; });
    EXPECT_EQ(contents.GetPortalDirectingId(), 7) << "the second directing replaces the first";
    EXPECT_EQ(warps, 0);
    Frame(0.6f);
    ASSERT_FALSE(manager->IsPlay());
    EXPECT_FALSE(contents.IsPortalDirecting());
    // The end of the cut finishes the directing but only starts the fade. The warp is run by the
    // play scene's fade updates, not by the manager.
    EXPECT_EQ(warps, 0) << "the warp waits for the dark of the fade";
    const ScreenFadeInOut* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
    const VColorRef colour = fade->GetMask()->GetColor();
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({255, 255, 255}));
    // Six steps of 0.1 carry the fade far enough for the warp to run, and the count of exactly 1
    // shows that further steps do not repeat it.
    for (int32_t frame = 0; frame < 6; ++frame)
        scene.UpdateScreenFadeInOut(0.1f);
    EXPECT_EQ(warps, 1);

    // The play scene ending while its portal's cut-scene plays drops the warp.
    contents.StartPortalDirecting(7, [&warps] { ++warps; });
    {
        // A capture of its own, so the line is looked for only among those written while the play
        // scene ends.
        Testing::LogCapture ending;
        Testing::CurrentPlayScene::End();
        EXPECT_FALSE(contents.IsPortalDirecting());
        EXPECT_TRUE(
            ending.Contains("ContentsSnapshot::DropPortalDirecting>> warp of portal(7) dropped: the play scene ends"));
    }
    // Still 1 from the first part: the pending warp was discarded, not carried out while the scene
    // ended.
    EXPECT_EQ(warps, 1);

    // A cut-scene that ends away from the play scene (the scene manager's empty scene is current) drops the
    // warp.
    SceneManager::GetInstance().Init();
    manager->RegisterCallbacks();
    contents.StartPortalDirecting(7, [&warps] { ++warps; });
    ASSERT_TRUE(manager->IsCutPlay("Cut/A.cut"));
    Testing::LogCapture log;
    Frame(0.6f);
    EXPECT_FALSE(contents.IsPortalDirecting());
    EXPECT_EQ(warps, 1);
    EXPECT_TRUE(
        log.Contains("ContentsSnapshot::DropPortalDirecting>> warp of portal(7) dropped: not in the play scene"));
    SceneManager::GetInstance().Deinit();
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(CutSceneScriptTest, APortalWithoutAPlayingCutSceneWarpsAtOnce)
{
    // Where no directing can begin, the warp must run inside StartPortalDirecting() itself.
    // Otherwise the player would stay at a portal that waits for a cut-scene that does not play.
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    const struct
    {
        const char* name;
        const char* script;
        int32_t portal;
        bool anotherCutScenePlays;
    } cases[] = {
        {"the script names no cut-scene", "Scripts/Scene/Cinema.lua", 3, false},
        {"another cut-scene plays", "Scripts/Scene/Cinema.lua", 7, true},
        {"no scene script", nullptr, 7, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.script)
            scripts.RunSceneScript(c.script);
        else
            Vision::GetScriptManager()->SetSceneScript(nullptr);
        // Occupies the manager first. Portal 7 does name a cut in the script, but it cannot start
        // while B plays.
        if (c.anotherCutScenePlays) manager->Start("Cut/B.cut");
        int32_t warps = 0;
        contents.StartPortalDirecting(c.portal, [&warps] { ++warps; });
        EXPECT_EQ(warps, 1);
        EXPECT_FALSE(contents.IsPortalDirecting());
        if (c.anotherCutScenePlays) manager->Skip();
        // Nothing plays after any of the cases: B was skipped, and the other two started no cut at
        // all.
        EXPECT_FALSE(manager->IsPlay());
    }
}

TEST_F(CutSceneScriptTest, PartyRecordsConvertTheirFieldsAsTheirTypesSay)
{
    // byLevel holds 8 bits and wraps without an error: 300 - 256 = 44. The other fields are
    // stricter: a number is no bool, and a negative number is refused for the unsigned member id.
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.byLevel = 300 return m.byLevel"), "44");
    const std::string error = Eval("local m = Quillmarsh.SPartyInfo() m.bLogin = 1");
    EXPECT_NE(error.find("bool"), std::string::npos) << error;
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.bLogin = true return m.bLogin"), "true");
    // The accented letter must come back unchanged from the record's wide string.
    EXPECT_EQ(Eval("local m = Quillmarsh.SPartyInfo() m.strName = 'Ría' return m.strName"), "Ría");
    const std::string negative = Eval("local m = Quillmarsh.SPartyInfo() m.dwMemberID = -1");
    EXPECT_NE(negative.find("number must not be negative"), std::string::npos) << negative;
}

TEST_F(CutSceneScriptTest, WithoutAPartyThePartyAnswersNoneAndABadIndexGivesNil)
{
    EXPECT_EQ(Eval("return PartyHandler:IsParty()"), "0");
    EXPECT_EQ(Eval("return PartyHandler:IsPartyLeader()"), "0");
    // 4294967295 is the largest 32-bit unsigned number and stands for "no leader". Scripts cannot
    // use 0 to test for a missing leader.
    EXPECT_EQ(Eval("return PartyHandler:GetPartyLeaderID()"), "4294967295");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMemberCount()"), "0");
    EXPECT_EQ(Eval("return tostring(PartyHandler)"), "Party : Player Member Count [0]");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(0)"), "nil");

    SPartyInfo member;
    member.memberId = 9;
    member.name = u"Ria";
    member.level = 30;
    CParty::GetInstance().AddMember(member);
    EXPECT_EQ(Eval("return PartyHandler:IsPartyMember(9)"), "1");
    EXPECT_EQ(Eval("return PartyHandler:IsPartyMember(77)"), "0") << "the local player itself";
    // Scripts get copies: setting a.byLevel to 1 changes neither b nor the member fetched
    // afterwards, so the result is the name followed by 30 twice.
    EXPECT_EQ(Eval("local a = PartyHandler:GetPartyMember(0) local b = PartyHandler:GetPartyMember(0) a.byLevel = 1 "
                   "return a.strName .. b.byLevel .. PartyHandler:GetPartyMember(0).byLevel"),
              "Ria3030");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(1)"), "nil");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMember(-1)"), "nil");
    // The id of the local player is not in the member list, yet deleting it removes all the others
    // too.
    Eval("PartyHandler:DeletePartyUser(77)");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMemberCount()"), "0") << "the local player's id ends the party";
}
TEST_F(CutSceneScriptTest, MembersFromThePartyMessagesJoinTheListAndTheirStatesFollowWhereTheyAre)
{
    // A record of the wrong type raises an error naming the expected one, while nil is accepted
    // and adds nobody.
    const std::string wrongType = Eval("PartyHandler:AddPartyUser(Quillmarsh.SPartyInfo())");
    EXPECT_NE(wrongType.find("ST_PARTY_MEMBER *"), std::string::npos) << wrongType;
    EXPECT_EQ(Eval("PartyHandler:AddPartyUser(nil) return PartyHandler:GetPartyMemberCount()"), "0");

    CParty& party = CParty::GetInstance();
    // The map number is in the upper 32 bits and the channel in bits 24 to 31, here map 0x1234 on
    // channel 5.
    constexpr int64_t kHere = (int64_t{0x1234} << 32) | (int64_t{5} << 24);
    STPartyMemberInfo me;
    me.charId = kLocalPlayerId;
    me.mapKey = kHere;
    party.AddPartyUser(me);
    // The record with the local player's own id is not added as a member. Its location is kept,
    // and the other members' states are later judged against it.
    EXPECT_EQ(party.GetMemberCount(), 0u) << "the local player's record only says where it is";
    EXPECT_EQ(party.GetOwnLocation(), static_cast<uint64_t>(kHere));

    STPartyMemberInfo other;
    other.charId = 9;
    other.name = u"Ria";
    other.level = 30;
    other.online = 1;
    other.values = {0, 0, 500, 120};
    // Map and channel are read as signed numbers: 0xFFFE in 16 bits is -2 and 0xFF in 8 bits is
    // -1. The expected nHP of 120 is the fourth entry of values.
    other.mapKey = (int64_t{0xFFFE} << 32) | (int64_t{0xFF} << 24);
    party.AddPartyUser(other);
    ASSERT_EQ(party.GetMemberCount(), 1u);
    EXPECT_EQ(Eval("local m = PartyHandler:GetPartyMember(0) return m.strName .. m.nMapID .. ',' .. m.nChannel .. ',' "
                   ".. m.nHP"),
              "Ria-2,-1,120");
    // Adding a member does not work out its state; that waits for RefreshPartyUI().
    EXPECT_EQ(party.GetMember(0)->displayStatus, SPartyInfo::kNotShown);
    Eval("PartyHandler:RefreshPartyUI()");
    EXPECT_EQ(party.GetMember(0)->displayStatus, 2) << "elsewhere than the local player";

    other.charId = 10;
    other.mapKey = kHere;
    // On the same map and channel as the local player but with no health left, so the state is
    // "down" and not "elsewhere".
    other.values[3] = 0;
    party.AddPartyUser(other);
    other.charId = 11;
    // The health is still 0 from the member before, and the map is the same. The expected 3 shows
    // that being offline is judged before being down.
    other.online = 0;
    party.AddPartyUser(other);
    party.RefreshPartyUI();
    EXPECT_EQ(party.GetMember(1)->displayStatus, 1) << "down";
    EXPECT_EQ(party.GetMember(2)->displayStatus, 3) << "offline";
}

// A player's name plate marks the local player's party: every change of a member's place in the party rebuilds
// the plate of that member's character, including the scripts' removals.
TEST_F(CutSceneScriptTest, JoiningAndLeavingThePartyRebuildsTheMembersNamePlates)
{
    constexpr int32_t kStranger = 1;
    constexpr int32_t kOwnParty = 2;
    CPlayer* ria = objects->CreatePlayer(hkvVec3(0, 0, 0), "Ria", 3, 9, false, 0).GetPtr();
    CPlayer* tam = objects->CreatePlayer(hkvVec3(0, 0, 0), "Tam", 3, 10, false, 0).GetPtr();
    ASSERT_NE(ria, nullptr);
    ASSERT_NE(tam, nullptr);
    // Builds the plates once before the party exists. The test does not call UpdateNameTag()
    // again, so later changes of the relation come from the party itself.
    ria->UpdateNameTag();
    tam->UpdateNameTag();
    ASSERT_EQ(ria->NamePlate().GetNameTag().relation, kStranger);

    CParty& party = CParty::GetInstance();
    STPartyMemberInfo record;
    record.online = 1;
    record.mapKey = int64_t{0x777} << 32;
    // There is no character with id 12, so joining and leaving must also work for a member who is
    // not present in this world.
    for (const uint32_t id : {9u, 10u, 12u})
    {
        record.charId = id;
        party.AddPartyUser(record);
    }
    EXPECT_EQ(ria->NamePlate().GetNameTag().relation, kOwnParty);
    EXPECT_EQ(tam->NamePlate().GetNameTag().relation, kOwnParty);
    EXPECT_EQ(ria->NamePlate().GetNameTag().name, u"Ria");

    Eval("PartyHandler:DeletePartyUser(9)");
    EXPECT_EQ(ria->NamePlate().GetNameTag().relation, kStranger) << "the member who left";
    EXPECT_EQ(tam->NamePlate().GetNameTag().relation, kOwnParty);
    // Two answers in one string: 0 because member 9 is gone, then 2 for the members that remain.
    EXPECT_EQ(Eval("return PartyHandler:IsPartyMember(9) .. PartyHandler:GetPartyMemberCount()"), "02");
    // With 9 gone, index 0 belongs to member 10. The test did not ask for a refresh, so the state
    // must come from the removal.
    EXPECT_EQ(party.GetMember(0)->displayStatus, 2) << "the removal refreshed the others' states";
    Eval("PartyHandler:DeletePartyUser(12)");
    EXPECT_EQ(Eval("return PartyHandler:GetPartyMemberCount()"), "1") << "a member without a character leaves too";

    Eval("PartyHandler:DeleteParty()");
    EXPECT_EQ(tam->NamePlate().GetNameTag().relation, kStranger) << "every former member's plate";
    EXPECT_EQ(Eval("return PartyHandler:IsParty()"), "0");

    // The same end of the party by another way: not DeleteParty(), but the removal of the local
    // player's own id.
    record.charId = 10;
    party.AddPartyUser(record);
    Eval("PartyHandler:DeletePartyUser(" + std::to_string(kLocalPlayerId) + ")");
    EXPECT_EQ(tam->NamePlate().GetNameTag().relation, kStranger)
        << "the local player leaving ends the party for every plate";
    objects->DestroyPlayer(9);
    objects->DestroyPlayer(10);
}

TEST_F(CutSceneScriptTest, TheQuestManagerAnswersFromThePlayersQuestState)
{
    CQuestMgr& quests = CQuestMgr::GetInstance();
    EpisodeInfo* episode = quests.AddEpisode(100, CQuestMgr::kEpisodeProgress);
    ASSERT_NE(episode, nullptr);
    episode->tracked = 1;
    episode->status = CQuestMgr::kEpisodeReady;
    quests.MarkEpisodeCompleted(101);
    // False although the count was taken. Quest 7 is complete after it, which the prerequisite
    // check for quest 20 below depends on.
    EXPECT_FALSE(quests.SetConditionInfo(7, 1)) << "a goal of 0: the first count completes it";
    // State 5 is neither complete nor in progress for the questions below. Quest 8 therefore keeps
    // 21 closed, and 22 is refused for its own state although it has no prerequisite.
    quests.FindQuestState(8)->state = 5;
    quests.FindQuestState(22)->state = 5;
    const auto ask = [](const std::string& calls) { return Eval("return " + calls); };
    // The answers are joined without a separator: 1 for the episode it has, 4 for its status, and
    // 0 for an episode that is unknown.
    EXPECT_EQ(ask("QuestHandler:HasEpisode(100) .. QuestHandler:GetEpisodeStatus(100) .. "
                  "QuestHandler:GetEpisodeStatus(999)"),
              "140");
    EXPECT_EQ(ask("QuestHandler:IsCompleteEpisode(100) .. QuestHandler:IsCompleteEpisode(101)"), "01");
    EXPECT_EQ(ask("QuestHandler:IsRegisterEpisodeAlarm(100) .. QuestHandler:IsRegisterEpisodeAlarm(102)"), "10");
    EXPECT_EQ(ask("QuestHandler:IsCompleteCondition(7) .. QuestHandler:IsCompleteCondition(8)"), "10");
    EXPECT_EQ(ask("QuestHandler:IsProgressCondition(20) .. QuestHandler:IsProgressCondition(21) .. "
                  "QuestHandler:IsProgressCondition(22)"),
              "100");
    const std::string negative = Eval("return QuestHandler:GetEpisodeStatus(-1)");
    EXPECT_NE(negative.find("number must not be negative"), std::string::npos) << negative;
    // The quest manager is a singleton, so the episode must not stay for the next test.
    quests.Release();
}

TEST_F(CutSceneScriptTest, AScriptsOwnQuestManagerStartsWithoutThePlayersQuests)
{
    CQuestMgr::GetInstance().AddEpisode(100, CQuestMgr::kEpisodeReady);
    // The script's own object answers 0 and the global handler 1, which shows that a new CQuestMgr
    // does not share the player's episodes.
    EXPECT_EQ(Eval("local own = Quillmarsh.CQuestMgr() return own:HasEpisode(100) .. QuestHandler:HasEpisode(100)"),
              "01");
    CQuestMgr::GetInstance().Release();
}

TEST_F(CutSceneScriptTest, AnNpcWithoutQuestsAnswersScriptsWithNothing)
{
    // Any value but 0 would do: the check for 0 below then proves that the call wrote through the
    // pointer.
    unsigned long cell = 77;
    lua_State* state = Vision::GetScriptManager()->GetMasterState();
    // Hands the script a pointer to a local variable, since Lua numbers cannot serve as an output
    // argument. The global "cell" must not be used once this test has returned.
    VScript::PushObject(state, &cell, VScript::TypeOf<unsigned long>(), false);
    lua_setglobal(state, "cell");
    EXPECT_EQ(Eval("return QuestHandler:GetEpisodeStatusByNPCID(999, cell)"), "0");
    EXPECT_EQ(cell, 0u);
    EXPECT_EQ(Eval("return QuestHandler:GetEpisodeTalkFromNPC(999)"), "4294967295");
    EXPECT_EQ(Eval("return QuestHandler:GetIssueEpisodeFromNPC(999)"), "false");
    // A plain number in place of the cell is refused, with the function's name in the error, so a
    // script cannot pass a literal where a result is written.
    const std::string noCell = Eval("return QuestHandler:GetEpisodeStatusByNPCID(999, 5)");
    EXPECT_NE(noCell.find("GetEpisodeStatusByNPCID"), std::string::npos) << noCell;
}
} // namespace

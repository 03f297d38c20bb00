// The panel hides its UI around full-screen windows, cut-scenes and the maze result and gives it back: which
// dialogs close and reopen, what the container is told, the overhead displays and the cross-hair.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// The status dialog (flags 0xa7) is closed for full-screen windows and cut-scenes and never reopened, the NPC talk
// (0x87) hides talk-hidden dialogs, and the quick menu (0x1f0) is closed and reopened both ways.
constexpr uint32_t kMe = 7;
constexpr uint32_t kHudMinion = 21;
constexpr uint32_t kHudBoss = 22;
// Row ids of tb_Monster, kept apart from the object keys above: CreateMonster takes the key first
// and the row second, so key 21 spawns from row 1 and key 22 from row 2.
constexpr uint32_t kHudMinionRow = 1;
constexpr uint32_t kHudBossRow = 2;
// Id of the one tb_MessageNotifyer row that SetUp writes; the alarm test queues its alarm under
// this id.
constexpr int32_t kAlarmType = 3;

// Runs the panel with small tables, three dialogs already loaded and the head-up display at hand,
// so that a test can hide and restore at once and read the result from the dialogs, the displays
// and the container's call log.
class InGamePanelHidingTest : public InGamePanelFixture
{
protected:
    // The order matters: files are written before LoadAll reads them, the target movie is
    // registered before Activate brings the panel up, and the dialogs are loaded last. A failed
    // assertion here ends SetUp early, and gtest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Vision::File.AddDataDirectory(root.Path());
        // The empty set goes first. Written after the filled tables, it would put empty files in
        // place of the monster and alarm rows.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Monster",
                            std::vector<tb_Monster>{Testing::MonsterRow(kHudMinionRow),
                                                    Testing::MonsterRow(kHudBossRow, 0, CMonster::kGradeBoss)});
        Testing::WriteCharacterParts(root);
        tb_MessageNotifyer alarm;
        alarm.id = kAlarmType;
        Testing::WriteTable(root, "tb_MessageNotifyer", std::vector<tb_MessageNotifyer>{alarm});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Registered before Activate so that the target frame can get a movie; the target frame
        // test asserts that it has a flash root.
        movies.RegisterMovieScript("target.gfx", Testing::SampleMovie("target"));
        Activate();
        PumpAndUpdate();
        panel->ToggleUIMode(false);
        // Loaded up front so that Open can check IsOpen directly after the toggle, with no frame
        // pumped in between.
        for (const int32_t type : {kStatus, CNpc::kTalkDialogType, QuickMenuDialog_cl::kDialogType})
            Loaded(type);
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
    }
    // The process object, the alarm manager, the my-room manager and the engine's file system
    // outlive a test, so whatever a test left in them is undone here, before the base fixture
    // takes the panel down.
    void TearDown() override
    {
        g_Process.cutSceneManager.reset();
        CGeneralMessageAlarmManager::GetInstance().Init();
        CMyRoomMgr::GetInstance().Reset();
        // The engine is told to forget the directory while it still exists; root is destroyed with
        // the fixture, after TearDown.
        Vision::File.RemoveDataDirectory(root.Path());
        InGamePanelFixture::TearDown();
    }
    // Toggle flips the state, so it is called for a closed dialog only; on an open one it would
    // close it. The assertion returns from this helper, not from the calling test, but the test is
    // marked as failed.
    void Open(int32_t type)
    {
        if (!Dialog(type)->IsOpen()) panel->Toggle(type, nullptr);
        ASSERT_TRUE(Dialog(type)->IsOpen());
    }

    Testing::TempDir root;
    // A test that creates the local player or other objects here destroys them itself before it
    // ends, while the panel and the managers still stand.
    CObjectMng objects;
    // Looked up in the panel by SetUp and not owned by the fixture.
    HeadUpDisplay_cl* hud = nullptr;
};

TEST_F(InGamePanelHidingTest, ACutSceneClosesItsDialogsAndTheOverheadDisplaysAndTheRestoreReopensSome)
{
    Open(kStatus);
    Open(QuickMenuDialog_cl::kDialogType);
    // No object with key 11 or 12 is spawned; the displays are added for the bare keys. They are
    // read back in the order of adding, so index 0 is the plate and index 1 the speech bubble.
    AddPlate(*hud, 11, HeadUpDisplay_cl::kCharacterPlateList);
    AddPlate(*hud, 12, HeadUpDisplay_cl::kSpeechBubbleList);
    // Set before the hide, so that there is a wait message to take away and later to start again.
    panel->SetWaitMessage(1);

    panel->HideInGameUIForCutScene(true);
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
    EXPECT_FALSE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    // The first argument follows the direction, false on the hide and true on the restore; the
    // second stays false in both calls.
    EXPECT_EQ(LastCall("SetCutSceneUIVisible"), (std::vector<std::string>{"false", "false"}));
    EXPECT_EQ(CountCalls("SetWaitMessageVisible"), 1u);
    for (const auto& display : hud->GetOverheadDisplays())
        EXPECT_FALSE(display->IsVisible());

    panel->HideInGameUIForCutScene(false);
    EXPECT_FALSE(Dialog(kStatus)->IsOpen()) << "not marked for reopening";
    EXPECT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    EXPECT_EQ(LastCall("SetCutSceneUIVisible"), (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(CountCalls("StartWaitMessage"), 1u) << "the wait message starts again";
    EXPECT_TRUE(hud->GetOverheadDisplays()[0]->IsVisible());
    EXPECT_FALSE(hud->GetOverheadDisplays()[1]->IsVisible()) << "a speech bubble is only ever hidden";
}

TEST_F(InGamePanelHidingTest, TheHudStaysHiddenWhileACutScenePlaysButTheDialogsComeBack)
{
    // A window that full-screen windows close and give back, and that a cut-scene leaves alone.
    Dialog(QuickMenuDialog_cl::kDialogType)
        ->SetDialogFlags(InGamePanel_cl::DIALOGFLAG_HIDE_NPCTALK | InGamePanel_cl::DIALOGFLAG_REOPEN_UI);
    Open(QuickMenuDialog_cl::kDialogType);
    panel->HideInGameUI(true);
    // The last call is compared, not the number of calls, so the check holds however often the
    // panel repeats the value.
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"false"});
    EXPECT_FALSE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());

    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // Nothing moves the timer in this test, so the ten-second script keeps playing until Skip ends
    // it. That is what puts the first restore inside a running cut-scene.
    root.Write("Cut/Long.cut", "duration 10\n");
    g_Process.cutSceneManager->Start("Cut/Long.cut");
    ASSERT_TRUE(g_Process.cutSceneManager->IsPlay());
    panel->HideInGameUI(false);
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"false"});
    EXPECT_TRUE(Dialog(QuickMenuDialog_cl::kDialogType)->IsOpen());
    g_Process.cutSceneManager->Skip();
    // The dialog came back with the first restore; this second one, with no cut-scene playing, is
    // what turns ShowHudUI to true.
    panel->HideInGameUI(false);
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"true"});
}

TEST_F(InGamePanelHidingTest, TheRestoreShowsTheMessageAlarmOnlyWithQueuedAlarmsAndTheMyRoomHudInAMyRoom)
{
    QuillmarshUIBase_cl* alarm = panel->GetHudWidget(GeneralMessageAlarmUI_cl::kWidgetIndex);
    ASSERT_NE(alarm, nullptr);
    // Shown by hand, since no alarm is queued yet. Without this the widget might be hidden from
    // the start and the check after the hide would prove nothing.
    alarm->SetVisible(true);
    panel->HideInGameUI(true);
    EXPECT_FALSE(alarm->GetVisible());
    panel->HideInGameUI(false);
    EXPECT_FALSE(alarm->GetVisible()) << "no alarm waits";
    EXPECT_EQ(CountCalls("ShowMyRoomHudUI"), 0u) << "not in a my-room";

    panel->HideInGameUIForCutScene(true);
    // Queued between the hide and the restore, so the restore has to look at the queue as it
    // stands at that moment and not at what was visible before the hide.
    ASSERT_TRUE(CGeneralMessageAlarmManager::GetInstance().AddSkillAlarm(kAlarmType, u"The gate opens", 0, false));
    panel->HideInGameUIForCutScene(false);
    EXPECT_TRUE(alarm->GetVisible()) << "an alarm queued during the cut-scene";

    // Entering the room is followed by a full hide and restore, because the call is expected from
    // the restore. TearDown resets the room manager.
    CMyRoomMgr::GetInstance().EnterRoom(kMe);
    panel->HideInGameUI(true);
    panel->HideInGameUI(false);
    EXPECT_EQ(LastCall("ShowMyRoomHudUI"), (std::vector<std::string>{"0", "false"}));
}

TEST_F(InGamePanelHidingTest, TheTargetFrameGoesWithTheHudAndTheRestoreGivesTheLocalPlayerItsChatWindowBack)
{
    // Must exist before the restore, which gives the chat window back to the local player.
    Testing::MakeLocalPlayer(objects, kMe, "me");
    TargetUI_cl* frame = panel->Find<TargetUI_cl>();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->HasFlashRoot());
    QuillmarshDialogBase_cl* chat = Loaded(ChattingDialog_cl::kDialogType);
    // Hidden by hand, so that a visible chat window at the end can only come from the restore.
    chat->SetVisible(false);

    panel->HideInGameUI(true);
    EXPECT_FALSE(frame->GetVisible());
    panel->HideInGameUI(false);
    EXPECT_TRUE(frame->GetVisible());
    EXPECT_TRUE(chat->GetVisible()) << "outside the tutorial maze the basic HUD has the chat window";
    objects.DestroyMyPlayer();
}

TEST_F(InGamePanelHidingTest, ACutSceneHidesTheCharactersPlatesAndTheBlurAndGivesThemBack)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The blur is on with type 0 before the cut-scene. Type 0 therefore reads as the shown state
    // below, and a value other than 0 as the hidden one.
    scene.ShowCriticalShotedBlur(true, 0);
    Testing::MakeLocalPlayer(objects, kMe, "me");
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "me", 3, kMe, false, 0).GetPtr(), nullptr);
    ASSERT_NE(objects.CreateMonster(hkvVec3(), kHudMinion, kHudMinionRow, nullptr, nullptr), nullptr);
    ASSERT_NE(objects.CreateMonster(hkvVec3(), kHudBoss, kHudBossRow, nullptr, nullptr), nullptr);
    // One plate for each of the three keys; with the extra one for the minion that makes four
    // displays, and the loops below expect the same state from each of them.
    for (const uint32_t key : {kMe, kHudMinion, kHudBoss})
        AddPlate(*hud, key, HeadUpDisplay_cl::kCharacterPlateList);
    // The second plate over a spawned object.
    AddPlate(*hud, kHudMinion, 2);

    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    root.Write("Cut/Long.cut", "duration 10\n");
    // The panel is not told by hand here: starting the cut-scene has to make it hide its displays
    // and the blur, and Skip has to make it give them back.
    g_Process.cutSceneManager->Start("Cut/Long.cut");
    const auto& displays = hud->GetOverheadDisplays();
    // The panel hides every overhead display item for the cut-scene, the boss's plate among them.
    for (const auto& display : displays)
        EXPECT_FALSE(display->IsVisible());
    EXPECT_NE(scene.GetCriticalShotedBlurType(), 0);

    g_Process.cutSceneManager->Skip();
    for (const auto& display : displays)
        EXPECT_TRUE(display->IsVisible());
    EXPECT_EQ(scene.GetCriticalShotedBlurType(), 0) << "the blur that showed shows again";
    // The scene manager is a singleton, so the blur is switched off again for the tests that
    // follow.
    scene.ShowCriticalShotedBlur(false, 0);
    // The spawned objects go before objects leaves scope; the second player is removed by kMe, the
    // key it was created with.
    objects.DestroyAllMonster();
    objects.DestroyPlayer(kMe);
    objects.DestroyMyPlayer();
}

TEST_F(InGamePanelHidingTest, TheResultKeepsTheHudHiddenWhileNpcTalkIsOpenAndClosesNoDialog)
{
    Open(kStatus);
    // Unlike the hide for a cut-scene, which closes the status dialog, this one takes the HUD away
    // and leaves that dialog open.
    panel->HideInGameUIForResult(true);
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"false"});
    EXPECT_TRUE(Dialog(kStatus)->IsOpen());
    // Made visible directly, as the restore is what is under test. With the talk visible the
    // restore leaves ShowHudUI at false; after it is hidden the same call gives true.
    Dialog(CNpc::kTalkDialogType)->SetVisible(true);
    panel->HideInGameUIForResult(false);
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"false"});
    Dialog(CNpc::kTalkDialogType)->SetVisible(false);
    panel->HideInGameUIForResult(false);
    EXPECT_EQ(LastCall("ShowHudUI"), std::vector<std::string>{"true"});
}

TEST_F(InGamePanelHidingTest, ThePanelsVisibilityCarriesTheOverheadDisplays)
{
    AddPlate(*hud, 11, HeadUpDisplay_cl::kCharacterPlateList);
    // The same key as the plate above but another list kind, so key 11 has two displays, at index
    // 0 and index 1.
    AddPlate(*hud, 11, 2);
    panel->SetVisible(false);
    EXPECT_FALSE(hud->GetOverheadDisplays()[0]->IsVisible());
    EXPECT_FALSE(hud->GetOverheadDisplays()[1]->IsVisible());
    panel->SetVisible(true);
    EXPECT_TRUE(hud->GetOverheadDisplays()[1]->IsVisible());
    // Picks a display by key and list kind together. Matching on key 11 alone would also hide the
    // plate at index 0.
    hud->SetHeadUpDisplayVisible(11, 2, false);
    EXPECT_TRUE(hud->GetOverheadDisplays()[0]->IsVisible()) << "only the display of that list kind";
    EXPECT_FALSE(hud->GetOverheadDisplays()[1]->IsVisible());
}
TEST_F(InGamePanelHidingTest, ACutScenesScriptCallsReachThePanelsTextsAndOnlyUnknownOnesAreLogged)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // Connects the manager to the scene callbacks; the frames below are driven by triggering
    // OnUpdateSceneBegin, so without this the script would not advance.
    g_Process.cutSceneManager->RegisterCallbacks();
    root.Write("Cut/Texts.cut", "duration 1\nat 0.1 script ShowBossString 7\nat 0.2 script ShowSub 5 1500\n"
                                "at 0.3 script Dance\n");
    Testing::LogCapture& log = CaptureLog();
    g_Process.cutSceneManager->Start("Cut/Texts.cut");
    // Four frames of 0.1 seconds reach 0.4, past the last script call at 0.3 and well before the
    // duration of 1.
    for (int frame = 0; frame < 4; ++frame)
    {
        Vision::GetTimer()->SetTimeDifference(0.1f);
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    }
    // The timer is shared by the whole process, so the time step is put back to zero once the
    // frames are done.
    Vision::GetTimer()->SetTimeDifference(0.0f);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Could not execute function: Dance"), 1);
    for (const char* known : {"ShowBossString", "ShowSub"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Could not execute function: ") + known), 0)
            << known;
    // Done while the manager still exists, before TearDown destroys it, so that no callback is
    // left pointing at it.
    g_Process.cutSceneManager->UnregisterCallbacks();
}

// The refusal of an unknown call is an information line: the log shows it from level 1.
TEST_F(InGamePanelHidingTest, AnUnknownCutSceneCallIsAnInformationLine)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    g_Process.cutSceneManager->RegisterCallbacks();
    root.Write("Cut/Dance.cut", "duration 0.2\nat 0.1 script Dance\n");
    // The level doubles as the expected number of lines: 0 at level 0, 1 at level 1.
    for (const int32_t level : {0, 1})
    {
        SCOPED_TRACE(level);
        Testing::LogCapture& log = CaptureLog();
        CDebugLog::GetInstance()->SetNormalLogLv(level);
        g_Process.cutSceneManager->Start("Cut/Dance.cut");
        // Four frames make 0.4 seconds, twice the script's duration of 0.2, so the scene is over
        // before the next pass starts it again.
        for (int frame = 0; frame < 4; ++frame)
        {
            Vision::GetTimer()->SetTimeDifference(0.1f);
            Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
        }
        Vision::GetTimer()->SetTimeDifference(0.0f);
        const std::vector<std::string> lines = log.Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Could not execute function: Dance"), level);
    }
    g_Process.cutSceneManager->UnregisterCallbacks();
}
} // namespace

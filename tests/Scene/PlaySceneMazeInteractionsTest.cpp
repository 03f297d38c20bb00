// The maze's interaction messages in the play scene: the arriving player's states of every interaction object
// (17/86) and the run of one interaction (17/120), which shows its object, plays its box's action, runs the
// object and calls the script function its row names; an interaction that did not run only says why. And the
// warp of every player to one point of the maze (17/99), which leaves the dialogs' preview characters alone, and
// a scene-directing box's cut-scene (17/52) and an escort's progress (17/103).
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/VEscortPoint.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Entered with kind 1 in SetUp. The next id up serves as the maze of kind 0 in the test of the
// untold refusal.
constexpr uint16_t kInteractionMaze = 20011;
// A lever (kind 1, screen-focused while enabled) and a chest (kind 3) with limited runs.
constexpr uint32_t kLeverRow = 71;
constexpr uint32_t kChestRow = 73;
// The lever's id has to be the lower of two consecutive ones, since SetUp works out the boxes'
// positions from the distance to it.
constexpr int32_t kLever = 501;
constexpr int32_t kChest = 502;

// The function is the name of the scene script's function that a run calls, and the run limit is
// what the remaining runs are counted down from.
tb_Interaction_Object MazeInteractionRow(uint32_t id, uint8_t kind, const char16_t* function, int16_t runLimit)
{
    tb_Interaction_Object row{};
    row.id = id;
    row.f2 = kind;
    row.f3 = function;
    row.runLimit = runLimit;
    row.range = 500;
    return row;
}

// Sets up a maze with two interaction boxes, their objects and a scene script that writes down its
// calls. A test delivers a message and compares box, object and script record, which together show
// how far the message got.
class PlaySceneMazeInteractionsTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterMaze(kInteractionMaze, 1);
        const std::vector<tb_Interaction_Object> rows = {MazeInteractionRow(kLeverRow, 1, u"OnLever", 0),
                                                         MazeInteractionRow(kChestRow, 3, u"OnChest", 3)};
        characterTables->ReplaceTable("tb_Interaction_Object", rows);
        // Loading the texts reloads every table: before the objects keep their rows.
        uiText.texts = {{54014, u"Someone else is using it."}, {54015, u"It is already running."},
                        {54016, u"It cannot be used yet."}, {54017, u"It is used up."}};
        uiText.Load();
        // The manager is a singleton, so interactions of an earlier test are dropped before this
        // maze's boxes are set up.
        InterActionManager::GetInstance().Reset();
        for (const auto& [id, row] : {std::pair{kLever, kLeverRow}, std::pair{kChest, kChestRow}})
        {
            auto box = std::make_unique<VInterActionBox>();
            box->m_id = id;
            box->m_interactionId = row;
            // Spaces the boxes 200 apart along y: the lever stands at 200 and the chest at 400.
            box->m_position = hkvVec3(0.0f, 200.0f * static_cast<float>(id - kLever + 1), 0.0f);
            VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        }
        // Has to follow the adding of the boxes and the loading of the rows, because it joins the
        // two into the objects that Object() returns.
        ASSERT_TRUE(InterActionManager::GetInstance().SetupInteractionBoxes());
        // Written empty first, so Heard() gives "" while no function has been called. The returned
        // path goes into the script below.
        const std::string heard = root.Write("heard.txt", "");
        // Lua's long brackets [[ ]] take the path literally, so backslashes in it are no escapes.
        // Opening with 'a' appends, which keeps the calls in order.
        root.Write("Scripts/Scene/Levers.lua",
                   "local function hear(what) local f = io.open([[" + heard + "]], 'a') f:write(what) f:close() end\n"
                   "function OnLever(id) hear('lever ' .. id .. ';') end\n"
                   "function OnChest(id) hear('chest ' .. id .. ';') end\n");
        ASSERT_TRUE(GameScriptManager::GetInstance().LoadSceneScript("Scripts/Scene/Levers.lua"));
    }
    // Script, focus targets, objects, interactions and boxes live in managers that outlast the
    // test, so each is emptied here, before the base fixture ends the scene.
    void TearDown() override
    {
        GameScriptManager::GetInstance().UnloadSceneScript();
        CSoulMetryMgr::GetInstance().EndScreenFocusing();
        objects->DeleteAllObjects();
        InterActionManager::GetInstance().Reset();
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        PlaySceneFixture::TearDown();
    }
    // Null both for an id without a box and for a box of another type.
    static VInterActionBox* Box(int32_t id)
    {
        return dynamic_cast<VInterActionBox*>(VGamePlugInSceneManager::GetInstance().FindEventBox(id));
    }
    CInteractiveObject* Object(int32_t id) const { return objects->GetInteractiveObject(static_cast<uint32_t>(id)); }
    // What the scene script's functions heard so far.
    std::string Heard() const { return root.Read("heard.txt"); }
    // Compared before and after a message to see whether it posted a line.
    size_t ChatLines() const { return FindDialog<ChattingDialog_cl>()->GetLines().size(); }

    Testing::UITextRows uiText;
};

TEST_F(PlaySceneMazeInteractionsTest, TheArrivingPlayerSeesEachObjectAsTheMazeHoldsIt)
{
    ASSERT_NE(Object(kLever), nullptr);
    ASSERT_NE(Object(kChest), nullptr);
    STMazeSub86Info states;
    // The values are the visible flag, the enabled flag, the box's id and the runs used so far.
    // The two entries have opposite flags, so the test can tell which flag each kind goes by.
    states.entries = {STInteractionInfo{0, 1, kLever, 0}, STInteractionInfo{1, 0, kChest, 2}};
    Payload(17, 86, states).Deliver();
    // The lever goes by its enabled flag (its visible flag is clear) and is a target of the screen focusing.
    EXPECT_NE(Object(kLever)->GetVisibleBitmask(), 0u);
    // State 2 is the switched-off state: clear for the enabled lever, set for the chest below.
    EXPECT_FALSE(Box(kLever)->CheckState(2));
    EXPECT_TRUE(Box(kLever)->IsRigidBodyActive());
    EXPECT_EQ(CSoulMetryMgr::GetInstance().GetFocusTargets(), std::vector<uint32_t>{kLever});
    // The chest goes by its visible flag, is switched off and has used two of its three runs.
    EXPECT_NE(Object(kChest)->GetVisibleBitmask(), 0u);
    EXPECT_TRUE(Box(kChest)->CheckState(2));
    EXPECT_EQ(Box(kChest)->GetCurrentRunCount(), 2);
    // 3 allowed runs minus 2 used leave 1.
    EXPECT_EQ(Box(kChest)->GetRemainingRuns(), 1);

    // Both pairs of flags are turned round. The lever is now visible but not enabled and gets
    // hidden; the chest is enabled but not visible and gets hidden too, though it is not switched
    // off.
    states.entries = {STInteractionInfo{1, 0, kLever, 0}, STInteractionInfo{0, 1, kChest, 3}};
    Payload(17, 86, states).Deliver();
    EXPECT_EQ(Object(kLever)->GetVisibleBitmask(), 0u) << "a lever not enabled is hidden whatever its visible flag";
    EXPECT_TRUE(Box(kLever)->CheckState(2));
    EXPECT_FALSE(Box(kLever)->IsRigidBodyActive());
    // A new set of states replaces the focus targets instead of adding to them, so the lever does
    // not linger there.
    EXPECT_TRUE(CSoulMetryMgr::GetInstance().GetFocusTargets().empty()) << "the focusing starts over";
    EXPECT_EQ(Object(kChest)->GetVisibleBitmask(), 0u);
    EXPECT_FALSE(Box(kChest)->CheckState(2));
    EXPECT_FALSE(Box(kChest)->IsRigidBodyActive());
    // 3 allowed runs minus 3 used leave none.
    EXPECT_EQ(Box(kChest)->GetRemainingRuns(), 0);
}

TEST_F(PlaySceneMazeInteractionsTest, ARunShowsTheObjectPlaysTheBoxsActionAndCallsTheRowsFunction)
{
    // Hidden beforehand, so that its being visible afterwards can only come from the run.
    Object(kChest)->SetVisiblePlayer(0);
    // Result 0 means that the interaction ran. The box takes the used count 1 from the message,
    // which leaves 2 of its 3 runs.
    Payload(17, 120, STMazeInteractionRun{0, STInteractionInfo{1, 1, kChest, 1}}).Deliver();
    EXPECT_NE(Object(kChest)->GetVisibleBitmask(), 0u);
    EXPECT_EQ(Box(kChest)->GetRemainingRuns(), 2);
    EXPECT_FALSE(Box(kChest)->CheckState(2));
    EXPECT_EQ(Box(kChest)->GetActionStarts(), 1);
    EXPECT_TRUE(Box(kChest)->IsRigidBodyActive());
    EXPECT_EQ(Heard(), "chest 502;");

    // The enabled flag is 0 this time: the box switches off and its action count stays at 1, but
    // the script function is still called, so the record has two entries.
    Payload(17, 120, STMazeInteractionRun{0, STInteractionInfo{0, 0, kChest, 3}}).Deliver();
    EXPECT_TRUE(Box(kChest)->CheckState(2)) << "a run that leaves the box switched off";
    EXPECT_EQ(Box(kChest)->GetActionStarts(), 1) << "plays no action";
    EXPECT_FALSE(Box(kChest)->IsRigidBodyActive());
    EXPECT_EQ(Heard(), "chest 502;chest 502;");

    // Without a box there is no row to name a function, so nothing is added to what was heard.
    Payload(17, 120, STMazeInteractionRun{0, STInteractionInfo{1, 1, 999, 0}}).Deliver();
    EXPECT_EQ(Heard(), "chest 502;chest 502;") << "an id that names no box";
}

TEST_F(PlaySceneMazeInteractionsTest, AnInteractionThatDidNotRunOnlySaysWhy)
{
    struct Case
    {
        uint8_t result;
        const char16_t* line; // null: no line
    };
    // Results 1 to 4 have a line each. Result 5 has none and must pass silently, not borrow a
    // neighbour's text.
    const Case cases[] = {{1, u"Someone else is using it."},
                          {2, u"It is already running."},
                          {3, u"It cannot be used yet."},
                          {4, u"It is used up."},
                          {5, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.result));
        const size_t before = ChatLines();
        Payload(17, 120, STMazeInteractionRun{c.result, STInteractionInfo{1, 1, kChest, 1}}).Deliver();
        // Fatal, because the text check below reads the last line and would otherwise compare an
        // older one.
        ASSERT_EQ(ChatLines(), before + (c.line ? 1 : 0));
        if (c.line)
        {
            EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().text, c.line);
        }
    }
    // The refused messages carried a visible, enabled chest with one run used. Even so, no action
    // was started and no script function was called.
    EXPECT_EQ(Box(kChest)->GetActionStarts(), 0);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PlaySceneMazeInteractionsTest, AnInteractionAlreadyRunningIsNotToldOutsideAMazeOfItsOwnKind)
{
    // Kind 0 is the difference that matters: in the kind 1 maze of SetUp the same result 2 posts
    // "It is already running."
    EnterMaze(kInteractionMaze + 1, 0);
    const size_t before = ChatLines();
    Payload(17, 120, STMazeInteractionRun{2, STInteractionInfo{}}).Deliver();
    EXPECT_EQ(ChatLines(), before) << "a maze of kind 0";
}
TEST_F(PlaySceneMazeInteractionsTest, AWarpInTheSectorMovesEveryPlayerButThePreviews)
{
    VSmartPtr<CPlayer> wren = objects->CreatePlayer(hkvVec3(10.0f, 10.0f, 0.0f), "Wren", 1, 77, false, 0);
    // Created just like Wren; the preview model set below is what exempts this player from the
    // warp.
    VSmartPtr<CPlayer> preview = objects->CreatePlayer(hkvVec3(20.0f, 20.0f, 0.0f), "Preview", 1, 78, false, 0);
    ASSERT_NE(wren, nullptr);
    ASSERT_NE(preview, nullptr);
    preview->Display().SetPreviewModel(1);
    // Switched off first, so the check after the warp shows that the warp itself allows the
    // reports again.
    player->MoveReport().SetAllowed(false);
    Testing::LogCapture& log = CaptureLog();
    const hkvVec3 target(300.0f, 400.0f, 50.0f);
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone under;
    under.fileName = "World/Zones/Under.vzone";
    // The box reaches from 200 to 400 in x, 300 to 500 in y and -50 to 150 in z, so the target
    // (300, 400, 50) lies in its middle.
    under.box.set({200, 300, -50}, {400, 500, 150});
    // Replaces whatever zones there were, so this is the one zone that can be chosen for the
    // target.
    zones.GetZones().assign(1, under);
    Payload(17, 99, STSectorWarpInfo{{target.x, target.y, target.z}, 90.0f}).Deliver();
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_WARP_IN_SECTOR"));
    // The local player and another one go through the same checks, as the warp moves both.
    for (const CMoverEx* moved : {static_cast<const CMoverEx*>(player), static_cast<const CMoverEx*>(wren.GetPtr())})
    {
        EXPECT_FLOAT_EQ(moved->GetPosition().x, target.x);
        EXPECT_FLOAT_EQ(moved->GetPosition().y, target.y);
        EXPECT_NEAR(moved->GetYaw(), 90.0f, 1e-3f);
    }
    EXPECT_TRUE(player->MoveReport().IsAllowed()) << "the local player is in the world again";
    EXPECT_FLOAT_EQ(preview->GetPosition().x, 20.0f) << "a preview character stays";
    EXPECT_EQ(zones.GetStreamingReference(), target) << "no floor under the point: the zone under it streams in";

    // An operation with one member is enough to put the client into an arena operation.
    CBattleOperationManager::GetInstance().ReceiveOperationInfo(
        OperationInfo{{}, {OperationMemberInfo{.memberId = 3}}});
    const hkvVec3 elsewhere(600.0f, 700.0f, 50.0f);
    WorldResourceHandler::Zone beside;
    beside.fileName = "World/Zones/Beside.vzone";
    // This zone holds the second point just as the first held its target. The streaming reference
    // would move there if the operation did not prevent it.
    beside.box.set({500, 600, -50}, {700, 800, 150});
    zones.GetZones().push_back(beside);
    Payload(17, 99, STSectorWarpInfo{{elsewhere.x, elsewhere.y, elsewhere.z}, 90.0f}).Deliver();
    EXPECT_EQ(zones.GetStreamingReference(), target) << "an arena operation streams no zone";
    // The operation and the zones belong to singletons and would otherwise reach into later tests.
    CBattleOperationManager::GetInstance().Reset();
    zones.GetZones().clear();
}
TEST_F(PlaySceneMazeInteractionsTest, AWarpInTheSectorEndsTheActionOfEveryPlayerItMovesAndTheLocalPlayersReports)
{
    // A local object that the players' actions point to, so no action may still hold it when the
    // test returns.
    tb_Skill swing{};
    swing.id = 4100;
    VSmartPtr<CPlayer> wren = objects->CreatePlayer(hkvVec3(10.0f, 10.0f, 0.0f), "Wren", 1, 77, false, 0);
    VSmartPtr<CPlayer> preview = objects->CreatePlayer(hkvVec3(20.0f, 20.0f, 0.0f), "Preview", 1, 78, false, 0);
    ASSERT_TRUE(wren && preview);
    preview->Display().SetPreviewModel(1);
    // All three start in the same attack, so a difference after the warp comes from how the warp
    // treats them.
    for (CPlayer* swinging : {static_cast<CPlayer*>(player), wren.GetPtr(), preview.GetPtr()})
    {
        swinging->CurrentAction().SetCurAction(&swing);
        swinging->SetStatus(OBJ_STATUS_ATTACK);
    }
    // The keys of a run the local player was reporting when the warp came.
    player->MoveReport().FollowMove(0.0f, 0.0f, 0x3);

    Payload(17, 99, STSectorWarpInfo{{300.0f, 400.0f, 50.0f}, 90.0f}).Deliver();
    EXPECT_EQ(player->CurrentAction().GetCurAction(), nullptr) << "the local player's skill ends before it is placed";
    EXPECT_EQ(player->MoveReport().GetKeyFlags(), 0) << "its movement reports start afresh";
    EXPECT_EQ(wren->CurrentAction().GetCurAction(), nullptr);
    // Compares the pointer itself: the preview must still hold this very skill, not merely some
    // action.
    EXPECT_EQ(preview->CurrentAction().GetCurAction(), &swing) << "a preview character is not warped";
    // The warp left the preview's action running, so its pointer to the local skill is cleared by
    // hand before the skill goes out of scope.
    preview->CurrentAction().SetCurAction(nullptr);
}

TEST_F(PlaySceneMazeInteractionsTest, ASceneDirectingBoxPlaysAsOftenAsItsLoopCountAllowsAndInADistrictOnlyForItsPlayer)
{
    // A lambda because the box is needed twice, once in the maze and again after the district's
    // load. It starts with 2 of 2 plays left, and the cut-scene it names need not exist for the
    // count to go down.
    const auto addBox = []
    {
        auto directing = std::make_unique<VEventBox>();
        directing->m_id = 601;
        directing->m_type = VEventBox::kSceneDirecting;
        directing->m_cutSceneName = "Cutscene/Missing.cut";
        directing->m_loopCount = directing->m_currentCount = 2;
        return VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(directing));
    };
    // The message names the box first and then the player for whom the directing was started.
    const auto play = [](int32_t boxId, uint32_t objectId)
    { Payload(17, 52, STTwoIntInfo{boxId, static_cast<int32_t>(objectId)}).Deliver(); };
    VEventBox* box = addBox();
    ASSERT_NE(box, nullptr);
    play(601, 4040); // in a maze another player's directing plays for everyone
    EXPECT_EQ(box->GetCurrentCount(), 1);
    play(601, player->GetObjectId());
    EXPECT_EQ(box->GetCurrentCount(), 0);
    // The count stops at 0 and does not go on to -1.
    play(601, player->GetObjectId());
    EXPECT_EQ(box->GetCurrentCount(), 0) << "used up: it does not play";
    play(kLever, player->GetObjectId()); // a box of another type does nothing

    EnterDistrict(2); // the district's load leaves none of the maze's boxes
    // The earlier pointer belongs to a box that went with the maze, so it is replaced before it is
    // used again. The new box starts at 2.
    box = addBox();
    ASSERT_NE(box, nullptr);
    // The same message took the count from 2 to 1 in the maze. Here it stays at 2, and only the
    // local player's own id lowers it.
    play(601, 4040);
    EXPECT_EQ(box->GetCurrentCount(), 2) << "in a district another player's directing is not shown";
    play(601, player->GetObjectId());
    EXPECT_EQ(box->GetCurrentCount(), 1);
}
TEST_F(PlaySceneMazeInteractionsTest, AnEscortTellsItsPointsFunctionAndHandsTheEffectToTheNextPoint)
{
    VGamePlugInSceneManager& sceneBoxes = VGamePlugInSceneManager::GetInstance();
    // The points borrow the script's two functions, so Heard() shows which point was told. The
    // next id links the points; the second has 0 and so no follower.
    const auto addPoint = [&sceneBoxes](int32_t id, const char* function, int32_t next)
    {
        auto point = std::make_unique<VEscortPoint>();
        point->m_id = id;
        point->m_functionName = function;
        point->m_value = 7;
        point->m_nextId = next;
        // The manager owns the point, and the pointer returned stays usable until the points are
        // cleared at the end.
        return dynamic_cast<VEscortPoint*>(sceneBoxes.AddEventPoint(std::move(point)));
    };
    VEscortPoint* first = addPoint(801, "OnChest", 802);
    VEscortPoint* second = addPoint(802, "OnLever", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto status = [](int32_t point, uint8_t value) { Payload(17, 103, STIntByteResult{point, value}).Deliver(); };
    // Status 3 switches the point's effect on and status 4 switches it off.
    status(801, 3);
    EXPECT_TRUE(first->IsEffectEnabled());
    status(801, 4);
    EXPECT_FALSE(first->IsEffectEnabled());
    EXPECT_EQ(Heard(), "") << "statuses 3 and 4 only switch the effect";
    Testing::LogCapture& log = CaptureLog();
    // Turns the effect on again, since status 4 has just ended it. Otherwise the check that status
    // 1 switches it off would prove nothing.
    status(801, 3);
    // Status 1 does three things: it calls the point's function with the id 801, ends the point's
    // own effect and follows its next id 802 to light the second point.
    status(801, 1);
    EXPECT_EQ(Heard(), "chest 801;");
    EXPECT_FALSE(first->IsEffectEnabled());
    EXPECT_TRUE(second->IsEffectEnabled()) << "the effect moves on to the next point";
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MAZE_ESCORT_STATUS Call --> Result(1), FunctionName(OnChest)"));
    EXPECT_EQ(scene.GetCurrentEscortPoint(), 801);
    // The current point is set from the message without depending on the lookup, so an unknown id
    // is kept too.
    status(999, 1);
    EXPECT_EQ(scene.GetCurrentEscortPoint(), 999) << "remembered even when the scene has no such point";
    // TearDown clears the event boxes but not the event points, so the test removes its own.
    sceneBoxes.ClearEventPoints();
}
} // namespace

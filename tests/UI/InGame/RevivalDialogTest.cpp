// The local player's death and revival on the in-game panel: dying shows the player dead and opens the revival
// box (in a maze whose kind decides, only the kinds that ask for it), the box counts down and its button or the
// countdown's end sends the revival request of the shown means; the revival closes the box. The interaction
// gauge's circle and its cancel and completion requests, and the flowerpot's refusal on the chat line.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/IBattleOperationView.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMazeEscapeBox.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/RoomPollen.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// Apart from the plain one, each of these mazes differs from it in one respect that RevivalRows
// sets: the revival kind, the revival rule, the maze kind or the revival limit.
constexpr uint16_t kPlainMaze = 10001;
constexpr uint16_t kKindDecidesMaze = 10008;
constexpr uint16_t kNoRevivalMaze = 10009;
constexpr uint16_t kRaidMaze = 10011;
constexpr uint16_t kLimitedMaze = 10012;
// A battle operation's maze (revival rule 2) whose deaths wait five seconds before the first revival.
constexpr uint16_t kOperationMaze = 10013;
// The paid item and the allowance item get no classify in the tables, in contrast to the revival
// items below, which are recognised in the bag by theirs.
constexpr uint32_t kPaidItem = 640101022;
constexpr uint32_t kAllowanceItem = 640101011;
constexpr uint16_t kPaidBilling = 7;
// The price stands in the billing row and is also the border the cash is tested against, with 499
// just below it and 500 just enough.
constexpr uint32_t kPaidPrice = 500;
constexpr int16_t kEscapeDistrict = 3;
// A buff of the revival effect (1).
constexpr uint16_t kRiseBuff = 701;
// Revival items (classify 30: type 11, use kind 2) of function types 1 and 2, and one of classify 31 (use kind
// 200), which is none.
constexpr uint32_t kFirstRevivalItem = 650001;
constexpr uint32_t kSecondRevivalItem = 650002;
constexpr uint32_t kNoRevivalItem = 650003;
constexpr uint32_t kRevivalClassify = 30;
constexpr uint32_t kOtherClassify = 31;

tb_Maze_Info Maze(uint16_t id, uint8_t kind, uint8_t revivalKind, uint8_t revivalRule)
{
    tb_Maze_Info row;
    row.id = id;
    row.kind = kind;
    row.revivalKind = revivalKind;
    row.revivalRule = revivalRule;
    return row;
}

tb_Item ScriptedItem(uint32_t id, uint32_t scriptId, uint16_t functionType = 0, uint32_t functionValue = 0)
{
    tb_Item row;
    row.id = id;
    row.Item_Script_ID = scriptId;
    // The meaning of the linked value follows from the linked kind: the paid item has kind 13 and
    // names billing row 7. For revival items the kind is the function type that settles which is
    // offered first.
    row.linkedKind = functionType;
    row.linkedValue = functionValue;
    return row;
}

tb_item_script ItemScript(uint32_t id, const std::u16string& icon)
{
    tb_item_script row;
    row.id = id;
    // The name is stored without an extension. The box adds it, so "paid" reaches the movie as
    // "paid.png".
    row.iconName = icon;
    row.itemName = u"item";
    return row;
}

Testing::CharacterTableRows RevivalRows(bool withMeans)
{
    tb_Maze_Info limited = Maze(kLimitedMaze, 0, 0, 0);
    // With a limit of 2, one used revival still leaves the button on and the second turns it off.
    limited.revivalLimit = 2;
    tb_Maze_Info operation = Maze(kOperationMaze, 0, 0, 2);
    // The column holds 5, yet the wait read at the very moment of death is 6.
    operation.f9_11[0] = 5;
    Testing::CharacterTableRows rows{.mazes = {Maze(kPlainMaze, 0, 0, 0), Maze(kKindDecidesMaze, 0, 1, 0),
                                               Maze(kNoRevivalMaze, 0, 0, 1), Maze(kRaidMaze, 11, 0, 0), limited,
                                               operation}};
    tb_district district;
    district.id = kEscapeDistrict;
    district.nameTextId = 4003;
    rows.districts = {district};
    // Without the means there are mazes and a district but no items, billings or buffs, so the box
    // finds nothing to offer and shows the type for none.
    if (!withMeans) return rows;
    // The paid revival's item names its billing row, whose first option's price is 500.
    rows.items = {ScriptedItem(kPaidItem, 90, 13, kPaidBilling), ScriptedItem(kAllowanceItem, 91),
                  ScriptedItem(kFirstRevivalItem, 93, 1), ScriptedItem(kSecondRevivalItem, 94, 2),
                  ScriptedItem(kNoRevivalItem, 95, 1)};
    // The indices follow the initializer list above: 2 and 3 are the two real revival items, 4 is
    // the one that is none. An item inserted earlier in that list would shift them.
    rows.items[2].Item_Classify = kRevivalClassify;
    rows.items[3].Item_Classify = kRevivalClassify;
    rows.items[4].Item_Classify = kOtherClassify;
    tb_Item_Classify revivalKind;
    revivalKind.id = kRevivalClassify;
    revivalKind.itemType = 11;
    revivalKind.useKind = 2;
    revivalKind.inventoryKind = 0;
    // The second classify is a copy that changes just the id and the use kind. Its item even has
    // function type 1, so it is the use kind 200 that keeps it from being offered.
    tb_Item_Classify otherKind = revivalKind;
    otherKind.id = kOtherClassify;
    otherKind.useKind = 200;
    rows.classifications = {revivalKind, otherKind};
    rows.itemScripts = {ItemScript(90, u"paid"), ItemScript(91, u"ticket"), ItemScript(93, u"feather"),
                        ItemScript(94, u"ash")};
    tb_CashBilling_Info billing;
    billing.id = kPaidBilling;
    // The price shown and charged by the box is read from this entry of the billing row.
    billing.optionRuns[15] = kPaidPrice;
    rows.billings = {billing};
    tb_Buff rise{};
    rise.id = kRiseBuff;
    // The buff reaches its icon through its script row: buff 701 names script 92, whose icon path
    // gets ".png" added when it is shown.
    rise.scriptId = 92;
    rows.buffs = {rise};
    tb_Buff_Script riseScript{};
    riseScript.id = 92;
    riseScript.iconName = u"Icon/Buff/Rise";
    rows.buffScripts = {riseScript};
    return rows;
}

// The fixture with the paid revival's rows in the tables or without them.
template <bool kWithMeans> class RevivalFixture : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The movie's script must be registered before the panel is activated, because the box
        // loads its movie from it.
        movies.RegisterMovieScript("revival.gfx", Testing::SampleMovie("revival"));
        Activate();
        PumpAndUpdate();
        player.Stats().SetMaxHP(200.0f);
        // Full health is 200, the figure a revival in place has to bring back.
        player.SetHP(200.0f);
        // A test starts in the plain maze and may enter another before the player dies. What the
        // box offers is decided from the maze the player is in at that time.
        EnterMaze(kPlainMaze, 0);
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The scene manager, the room manager, the world and the timer are shared by the process,
        // so what a test changed there is put back by hand. The player is destroyed before the
        // removed entities are freed and before the base fixture ends.
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        CGeneral::GetInstance()->m_iTestClient = m_testClient;
        CMyRoomMgr::GetInstance().Reset();
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 0;
        world.m_mazeKind = 14;
        Vision::GetTimer()->SetTimeDifference(0.0f);
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    static void EnterMaze(uint16_t id, uint8_t kind)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        // Zone kind 1 marks the world as a maze and the id finds its table row. The kind is passed
        // separately and can differ from the row's, as for maze 10008, whose row says 0 while the
        // tests enter it as 8, 9 or 2.
        world.m_zoneKind = 1;
        world.m_currentWorldId = id;
        world.m_mazeKind = kind;
    }
    void Frame(float dt)
    {
        // The step has to be set before the update that uses it. It stays in the timer afterwards,
        // so time in these tests moves by exactly what is passed here.
        Vision::GetTimer()->SetTimeDifference(dt);
        PumpAndUpdate();
    }
    // The player dies; the box's movie arrives and the reserved opening runs.
    void Die()
    {
        // The first call puts the player into the dead state, the second runs the local player's
        // own handling, which reserves the box. The two frames have length zero, so the countdown
        // is still at its full value on return. A player who has died needs ResetStatus before
        // dying again.
        player.Die(eMotion_DeathStand, 0);
        player.LocalDeath().OnMyPlayerDie();
        Frame(0.0f);
        Frame(0.0f);
    }
    RevivalDialog_cl* Revival() const { return panel->Find<RevivalDialog_cl>(); }
    // The arguments of the last call of a function of the box.
    std::vector<VScaleformValue> LastCall(const std::string& function) const
    {
        // The search runs over all recorded calls and keeps the latest match, so in a loop over
        // cases it yields the current case's call. The result is empty if the function was never
        // called, which is why callers assert the size before they index it.
        std::vector<VScaleformValue> args;
        for (const auto& call : Container()->Invocations())
            if (call.function == function) args = call.args;
        return args;
    }
    InventoryDialog_cl* Inventory() const
    {
        return panel->Find<InventoryDialog_cl>();
    }
    size_t RevivalCalls(const std::string& function) const
    {
        // The count covers every call the movie has recorded so far, not those since the last
        // check.
        size_t count = 0;
        for (const auto& call : Container()->Invocations())
            count += call.function == function ? 1 : 0;
        return count;
    }
    // What the client sent before a marker request, the marker left out.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Read while the fixture is being built, before a test can change it, and written back by
    // TearDown.
    const int32_t m_testClient = CGeneral::GetInstance()->m_iTestClient;
    // The tables come before the objects and the player, so they are in place when those are made
    // and still there when they are destroyed.
    const Testing::CharacterTables tables{RevivalRows(kWithMeans)};
    CObjectMng objects;
    // The player's id is 7. The operation's member list and the owner of the summoned supporter
    // use the same number to mean this player.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

using RevivalDialogTest = RevivalFixture<false>;
using RevivalMeansTest = RevivalFixture<true>;

TEST_F(RevivalDialogTest, DyingOpensTheBoxWhichCountsDownFromAHundredAndItsButtonLeavesTheMaze)
{
    Die();
    RevivalDialog_cl* revival = Revival();
    ASSERT_NE(revival, nullptr);
    EXPECT_TRUE(revival->IsBoxShown());
    EXPECT_EQ(revival->GetCountdown(), RevivalDialog_cl::kCountdownSeconds);
    EXPECT_EQ(revival->GetRevivalType(), RevivalDialog_cl::kTypeNone) << "no means of revival";
    EXPECT_EQ(RevivalCalls("OpenRevivalBox"), 1u);
    // 100 less 1.5 leaves 98.5. The movie is told the time only when the whole seconds change, and
    // a single frame reports that once however many seconds it spans.
    Frame(1.5f);
    EXPECT_FLOAT_EQ(revival->GetCountdown(), 98.5f);
    EXPECT_EQ(RevivalCalls("SetRevivalTime"), 1u) << "the whole seconds changed once";
    // Button 1 is the revival button. With no means to use it falls back to the default action of
    // the mode.
    revival->OnRevivalBtnClick(1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35) << "the default action of mode 0 leaves the maze";
    EXPECT_FALSE(revival->IsBoxShown());
}

TEST_F(RevivalDialogTest, TheCountdownsEndTakesTheDefaultActionAndInPlaceMazesAskForARevival)
{
    // The maze is entered before the death, because the mode is chosen when the box opens.
    EnterMaze(kRaidMaze, 11);
    Die();
    RevivalDialog_cl* revival = Revival();
    ASSERT_NE(revival, nullptr);
    EXPECT_EQ(revival->GetMode(), 1) << "a maze of kind 11 revives in place";
    // One step longer than the 100 seconds ends the countdown at once. The short frames after it
    // would send further requests if the end were not remembered.
    Frame(100.5f);
    for (int frame = 0; frame < 3; ++frame)
        Frame(0.1f);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "one request per opening, not one per frame";
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 66);
    EXPECT_TRUE(revival->IsBoxShown()) << "the box waits for the revival";
}

TEST_F(RevivalDialogTest, EachOpeningsCountdownEndAsksOnceForARevivalInPlace)
{
    EnterMaze(kRaidMaze, 11);
    Die();
    Frame(100.5f);
    Frame(0.1f);
    // The box is closed by hand, as no server answers here, and the status is reset so that the
    // player can die a second time.
    Revival()->CloseRevival();
    player.ResetStatus();
    Die();
    ASSERT_TRUE(Revival()->IsBoxShown());
    Frame(100.5f);
    Frame(0.1f);
    // The sent messages are read once at the end, so both requests are in the list. Reading them
    // in between would have taken the first one out.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u) << "one request for each of the two openings";
    EXPECT_EQ(sent[1].Main(), 3);
    EXPECT_EQ(sent[1].Sub(), 66);
}

// The battle operation's server clock; nothing else of the operation is shown here.
class OperationClock final : public IBattleOperationView
{
public:
    // The time in seconds, moved by the test alone. It does not advance with the frames, which
    // lets the test tell the server's clock from the frame time.
    int64_t now = 0;
    int64_t GetServerTime() const override { return now; }
    bool IsPlaySceneActive() const override { return true; }
    void OpenResultPopup() override {}
    bool IsResultPopupCurrent() const override { return false; }
    bool ShowResultDialog() override { return false; }
    void HideBattleHud() override {}
    std::u16string FormatText(uint16_t, std::initializer_list<std::u16string>) const override { return {}; }
    bool HasScoreBoard() const override { return false; }
    bool HasScoreTimer() const override { return false; }
    void SetScoreBoardLayout(int32_t, int32_t) override {}
    void SetScoreBoardRow(int32_t, int32_t, int32_t, int32_t, const std::u16string&, int32_t, int32_t) override {}
    void StartScoreTimer(int32_t) override {}
    void UpdateScoreTimer(int32_t, int32_t, int32_t) override {}
    void RemoveScoreTimer() override {}
    void ShowNotices(const std::vector<std::u16string>&) override {}
    void PostRewardLine(const std::u16string&) override {}
    void AddKillLine(uint32_t, uint32_t) override {}
};

// Killed in a running battle operation (its member list holds the player), the box counts the revive wait down by
// the server's clock, its second button asks to leave the maze, and closing it ends the timing.
TEST_F(RevivalDialogTest, ABattleOperationsDeathShowsTheWaitLeftAndTheSecondButtonAsksToLeave)
{
    // The leave question has to exist as a pop-up row with two buttons before the texts are
    // loaded, as the last part of the test looks for this box.
    popups[29110].id = 29110;
    popups[29110].buttonCount = 2;
    uiStrings[60518] = u"revive in {0} s";
    uiText.Load();
    OperationClock clock;
    CBattleOperationManager& operation = CBattleOperationManager::GetInstance();
    operation.SetView(&clock);
    // The operation is prepared with the maze's id before its member list arrives, since the wait
    // comes from that maze's row.
    operation.PrepareOperation(kOperationMaze);
    OperationInfo info;
    info.members.resize(1);
    // The player's own id must be in the list, otherwise this death would not be that of a member
    // of the operation.
    info.members[0].memberId = 7;
    operation.ReceiveOperationInfo(info);
    ASSERT_TRUE(operation.HasMembers());
    // The clock is set before the kill is reported, because the wait runs from the server time of
    // the death.
    clock.now = 9000;
    operation.OnCharacterKilled(7, 0);
    ASSERT_EQ(operation.GetReviveWait(), 6);
    EnterMaze(kOperationMaze, 0);
    Die();
    RevivalDialog_cl* revival = Revival();
    ASSERT_NE(revival, nullptr);
    EXPECT_EQ(revival->GetRevivalType(), RevivalDialog_cl::kTypeBattleOperation);
    const std::vector<VScaleformValue> item = LastCall("SetReviveItem");
    ASSERT_EQ(item.size(), 5u);
    EXPECT_EQ(item[3].GetString(), std::string("revive in 6 s")) << "the type's description is the wait";
    // Four seconds pass on the server's clock while the frame lasts a tenth of a second. The text
    // goes from 6 to 2, so the wait follows the server and not the frames.
    clock.now = 9004;
    Frame(0.1f);
    const std::vector<VScaleformValue> text = LastCall("SetRevivalText");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].GetString(), std::string("revive in 2 s"));
    revival->OnRevivalBtnClick(2);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 29110) << "the second button asks to leave the operation's maze";
    revival->Close();
    EXPECT_EQ(operation.GetDeathTime(), 0) << "a closed box times the death no more";
    // The manager is a singleton and the clock a local variable, so the view is taken back before
    // the clock goes out of scope.
    operation.Reset();
    operation.SetView(nullptr);
}

TEST_F(RevivalDialogTest, LeavingTheMazeFromTheBoxEndsTheCameraAnimationAndTheDirecting)
{
    CLogicCamera_cl::CreateMainCamera();
    CameraModifierBase_cl* animation = CLogicCamera_cl::GetMainCamera()->GetModifier(CAMERA_MODIFIER_ANIMATION);
    ASSERT_NE(animation, nullptr);
    // The director must exist with its callbacks registered before the death, as the death is what
    // starts its steps.
    g_Process.director = std::make_unique<GameDirector>();
    g_Process.director->RegisterCallbacks();
    Die();
    // The animation is switched on by hand after the death, so that finding it off later can be
    // put down to the click.
    animation->SetActive(true);
    // Without any steps the loop below would pass without checking anything. Whether there were
    // some is noted here, before the click, and asserted once the globals are cleaned up.
    const bool directing = !g_Process.director->GetSteps().empty();
    Revival()->OnRevivalBtnClick(0);
    EXPECT_FALSE(animation->IsActive());
    for (const auto& step : g_Process.director->GetSteps())
        EXPECT_TRUE(step.m_bFinished);
    // The callbacks are deregistered while the director still exists, and then the global pointer
    // is released so that no later death reaches it.
    g_Process.director->DeregisterCallbacks();
    g_Process.director.reset();
    CLogicCamera_cl::RemoveMainCamera();
    EXPECT_TRUE(directing) << "the player's death directing was running";
}

TEST_F(RevivalDialogTest, AMazeWhoseKindDecidesOpensTheBoxOnlyForKindsEightAndNine)
{
    const struct
    {
        uint8_t kind;
        bool opens;
    } kCases[] = {{8, true}, {9, true}, {2, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The maze's row stays the same for the three cases, so the difference in outcome comes
        // from the kind passed here.
        EnterMaze(kKindDecidesMaze, c.kind);
        player.ResetStatus();
        Die();
        EXPECT_EQ(Revival()->IsBoxShown(), c.opens);
        // An open box is closed and given a frame, so the next case starts from a closed one. The
        // refused kind comes last and would fail if the box of the case before it were still up.
        if (Revival()->IsBoxShown()) Revival()->CloseRevival();
        Frame(0.0f);
    }
}

TEST_F(RevivalDialogTest, ANoRevivalMazeShowsTypeFiveAndTheTestClientRevivesInPlace)
{
    EnterMaze(kNoRevivalMaze, 0);
    // Set before the click, which then revives the player locally instead of sending a request.
    // TearDown restores the value.
    CGeneral::GetInstance()->m_iTestClient = 1;
    // The health is brought to zero by hand, so the 200 found after the click must come from the
    // revival.
    player.UpdateHp(0.0f);
    Die();
    RevivalDialog_cl* revival = Revival();
    EXPECT_EQ(revival->GetRevivalType(), RevivalDialog_cl::kTypeNotAllowed);
    revival->OnRevivalBtnClick(1);
    EXPECT_TRUE(Sent().empty()) << "no server answers the test client";
    EXPECT_FALSE(player.IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH));
    EXPECT_EQ(player.GetHP(), 200.0f);
    EXPECT_TRUE(player.IsStatus(OBJ_STATUS_RUN)) << "running stays";
    EXPECT_FALSE(revival->IsBoxShown());
}

TEST_F(RevivalDialogTest, AGaugeOfOneAndAHalfSecondsRunsSixteenHundredMillisecondsAndItsCancelTellsTheServer)
{
    VEventObject box;
    // The interaction remembers the box it was started on, and this id is what the cancel request
    // carries.
    box.m_id = 41;
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // The cross-hair's clip, as its movie would hand it over.
    LendChildFunctions("DialogClip", "crosshair", HeadUpDisplay_cl::kCrossHairClip);
    VScaleformValue clip;
    Container()->GetVariable("DialogClip", clip);
    // The HUD looks the cross-hair clip up by its name in its own dictionary, so it has to be
    // stored before the interaction starts or there would be no clip to receive the circle.
    hud->StoreDictionaryValue(HeadUpDisplay_cl::kCrossHairClip, clip);
    player.StartInteraction(1.5f, &box, 0);
    EXPECT_EQ(hud->GetCrossHairType(), HeadUpDisplay_cl::kCrossHairInteracting);
    bool circle = false;
    for (const auto& call : Container()->Invocations())
        if (call.function == "SetProgressCircle") circle = call.args.at(0).GetInt() == 1600;
    EXPECT_TRUE(circle);
    player.LocalDeath().CancelInteractionGauge(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 121);
    // The reader goes through the message in the order of its fields: first a byte for who
    // cancelled, then the id of the event box in four bytes.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 1) << "from the player";
    EXPECT_EQ(fields.U32(), 41u);
    // Cancelling twice is allowed. The first call ended the interaction, so the second finds none
    // and sends nothing.
    player.LocalDeath().CancelInteractionGauge(true);
    EXPECT_TRUE(Sent().empty()) << "no interaction runs any more";
}

TEST_F(RevivalDialogTest, AVisitorAtAFlowerpotWithFiveHelpersIsToldSo)
{
    uiStrings[34026] = u"five have helped";
    uiText.Load();
    CMyRoomMgr::GetInstance().EnterRoom(900);
    // The list of five ids holds those who have already helped, and this number is what the
    // refusal depends on.
    CMyRoomMgr::GetInstance().UpdatePollen(Testing::GrowingPollen(1, 10, {1, 2, 3, 4, 5}));
    player.Nearby().SetPollen(0);
    // The pickup still reports the flowerpot as its target although the help is refused. The
    // refusal appears on the chat line alone.
    EXPECT_EQ(player.ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kPollen);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    ASSERT_FALSE(chat->GetLines().empty());
    EXPECT_EQ(chat->GetLines().back().text, u"five have helped");
}

TEST_F(RevivalDialogTest, TheReleaseOfAllSupportersIsSentAtMostOnceInTenSecondsAndAnEarlierAskTellsTheSecondsLeft)
{
    constexpr uint8_t kHelperMain = 39;
    constexpr uint8_t kHelperSub = 20;
    uiStrings[22674] = u"wait {0} s";
    uiText.Load();
    // The tick is fixed so that the ten seconds can be measured to the millisecond, independent of
    // how long the test runs.
    OS::Testing::SetTickCount(100000);
    player.RequestReleaseAllHelpers();
    EXPECT_TRUE(Sent().empty()) << "no supporter of its own";
    // A supporter counts as the player's own by the owner id 7. That alone is not enough: the same
    // object id 900 must also be in the party list, which the next two steps show one after the
    // other.
    CHelperDatacontroller::GetInstance().SetFriendHelper({.objectId = 900, .ownerId = 7});
    player.RequestReleaseAllHelpers();
    EXPECT_TRUE(Sent().empty()) << "the supporter is not in the party list yet";
    SPartyInfo supporter;
    supporter.entry = 2;
    supporter.memberId = 900;
    CParty::GetInstance().AddMember(supporter);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The first ask at 100000 sends the request and the other four are refused. The last of them
    // comes at 100064 with 9936 milliseconds left, which is shown as 9.
    for (int frame = 0; frame < 5; ++frame)
    {
        player.RequestReleaseAllHelpers();
        OS::Testing::AdvanceTickCount(16);
    }
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "held down for five frames, asked once";
    EXPECT_EQ(sent[0].Main(), kHelperMain);
    EXPECT_EQ(sent[0].Sub(), kHelperSub);
    ASSERT_FALSE(chat->GetLines().empty());
    EXPECT_EQ(chat->GetLines().back().text, u"wait 9 s");
    struct Case
    {
        uint64_t tick;
        // A case either sends or adds a line, never both, and an empty line stands for no chat
        // line.
        bool sends;
        std::u16string line;
    };
    const Case kCases[] = {
        {103500, false, u"wait 6 s"},  // 6.5 s left, rounded down
        {109999, false, u"wait 1 s"},  // under a second left still says one
        {110000, false, u"wait 1 s"},  // exactly ten seconds is not over yet
        {110001, true, u""},           // over: asked again, whatever the server said
        {112500, false, u"wait 7 s"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.tick);
        // The line count is taken before the ask, so a refusal must add exactly one line and a
        // sent request none. Comparing the last text alone would miss this, as two cases in a row
        // expect the same text.
        const size_t linesBefore = chat->GetLines().size();
        OS::Testing::SetTickCount(c.tick);
        player.RequestReleaseAllHelpers();
        EXPECT_EQ(Sent().size(), c.sends ? 1u : 0u);
        ASSERT_EQ(chat->GetLines().size(), linesBefore + (c.line.empty() ? 0u : 1u));
        if (!c.line.empty())
        {
            EXPECT_EQ(chat->GetLines().back().text, c.line);
        }
    }
    // The supporter and the party are kept in singletons and must not reach the next test.
    CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
    CParty::GetInstance().DeleteParty();
}

TEST_F(RevivalDialogTest, LeavingTheMazeNamesTheDistrictItsEscapeBoxLeadsToAndWithoutOneNone)
{
    uiStrings[672] = u"back to {0}";
    uiStrings[4003] = u"Harbour";
    uiText.Load();
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    Die();
    Revival()->ExitMaze();
    ASSERT_FALSE(chat->GetLines().empty());
    EXPECT_EQ(chat->GetLines().back().text, u"back to {0}") << "no escape box: the line without its argument";
    auto escape = std::make_unique<VMazeEscapeBox>();
    escape->m_id = 1;
    // The field holds the district's id. District 3 has name text 4003, and that text fills the
    // placeholder, giving "Harbour".
    escape->m_field = kEscapeDistrict;
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(escape));
    // The player is still dead from the first half and has to be reset before the second death
    // opens the box again.
    player.ResetStatus();
    Die();
    Revival()->ExitMaze();
    EXPECT_EQ(chat->GetLines().back().text, u"back to Harbour");
}

TEST_F(RevivalMeansTest, ThePaidRevivalShowsItsPriceAndIsOfferedOnlyWithEnoughCashAndNotInPlace)
{
    uiStrings[18309] = u"pay {0}";
    uiStrings[18310] = u"paid revival";
    uiText.Load();
    const struct
    {
        int32_t cash;
        bool enabled;
    } kCases[] = {{499, false}, {500, true}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.cash);
        ASSERT_NE(Inventory(), nullptr);
        // The cash is set before the death, so it is already known when the box works out whether
        // its button is on. The type is the paid one in both cases, and the cash decides just the
        // last argument.
        Inventory()->SetCash(c.cash);
        player.ResetStatus();
        Die();
        EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypePaid);
        // The five arguments are the icon, the count, a line for the price or for what is left,
        // the description and whether the button is on.
        const auto args = LastCall("SetReviveItem");
        ASSERT_EQ(args.size(), 5u);
        EXPECT_EQ(args[0].GetStringW(), u"paid.png");
        EXPECT_EQ(args[2].GetStringW(), u"pay 500");
        EXPECT_EQ(args[3].GetStringW(), u"paid revival");
        EXPECT_EQ(args[4].GetBool(), c.enabled);
        Revival()->CloseRevival();
        Frame(0.0f);
    }
    // The loop ended with a cash of 500, so the paid revival is on offer again and the click goes
    // through.
    player.ResetStatus();
    Die();
    Revival()->OnRevivalBtnClick(1);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 66);
    Testing::PeerReader fields = sent[0].Reader();
    // The first four bytes are read past to reach the kind of revival behind them.
    fields.U32();
    EXPECT_EQ(fields.U8(), 4) << "the paid revival's kind";
    Frame(0.0f);
    // The item and billing rows are still in the tables, so it is the mode of this maze that
    // removes the offer.
    EnterMaze(kRaidMaze, 11);
    player.ResetStatus();
    Die();
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypeNone) << "not where the revival is in place";
}

TEST_F(RevivalMeansTest, APartyMembersOfferShowsTheIconOfTheItemItUsesAndTheMembersName)
{
    uiStrings[516] = u"{0} can revive you";
    uiText.Load();
    SPartyInfo member;
    member.memberId = 55;
    member.name = u"Ria";
    CParty::GetInstance().AddMember(member);
    Die();
    // The offer arrives with the box already open and replaces the paid revival shown so far. The
    // member's id gives the name and the item's id gives the icon.
    Revival()->RecvRevivalParty(55, static_cast<int32_t>(kAllowanceItem));
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypePartyOffer);
    const auto args = LastCall("SetReviveItem");
    // The party is removed before the assertions, since a failed one leaves the test at once. The
    // arguments are a copy and remain valid.
    CParty::GetInstance().DeleteParty();
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].GetStringW(), u"ticket.png");
    EXPECT_EQ(args[3].GetStringW(), u"Ria can revive you");
}

TEST_F(RevivalMeansTest, ARevivalBuffShowsItsIcon)
{
    tagBUFF_STATE& slot = *player.EditBuffSlot(3);
    slot.buffId = kRiseBuff;
    // The box goes by the effect type in the slot to recognise a revival buff, and by the buff's
    // id to find the icon.
    slot.effectType = 1;
    Die();
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypeBuff);
    const auto args = LastCall("SetReviveItem");
    // The slot is emptied before the assertions so that a failing one does not leave the buff
    // behind.
    slot = tagBUFF_STATE{};
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].GetStringW(), u"Icon/Buff/Rise.png");
}

TEST_F(RevivalMeansTest, OutsideAPartyAForceMembersOfferShowsTheMembersName)
{
    uiStrings[516] = u"{0} can revive you";
    uiText.Load();
    CForceMgr& force = CForceMgr::GetInstance();
    // There is no party in this test, so the name for id 56 can be found in the force alone. The
    // force is set up before the member is added to it.
    force.SetForce(3, {});
    STPartyMemberInfo member;
    member.charId = 56;
    member.name = u"Ash";
    force.AddMember(&member, false);
    Die();
    Revival()->RecvRevivalParty(56, static_cast<int32_t>(kAllowanceItem));
    const auto args = LastCall("SetReviveItem");
    force.Clear();
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[3].GetStringW(), u"Ash can revive you");
}

TEST_F(RevivalMeansTest, ARevivalItemInTheBagIsOfferedTheFirstFunctionTypeBeforeTheSecondAndUsedByTheButton)
{
    uiStrings[514] = u"use the feather";
    uiStrings[517] = u"use the ash";
    uiText.Load();
    // With 1000 in cash the paid revival would be possible as well, so the item being shown proves
    // its precedence.
    Inventory()->SetCash(1000);
    STItemInfo second;
    second.itemId = static_cast<int32_t>(kSecondRevivalItem);
    second.serverId = 9002;
    second.count = 3;
    ASSERT_TRUE(Inventory()->SetItem(0, second));
    // A copy of the real item apart from its two ids. It has function type 1 and would go before
    // the ash if the box did not look at the classify.
    STItemInfo none = second;
    none.itemId = static_cast<int32_t>(kNoRevivalItem);
    none.serverId = 9003;
    ASSERT_TRUE(Inventory()->SetItem(1, none));
    Die();
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypeSecondItem) << "before the paid revival";
    auto args = LastCall("SetReviveItem");
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].GetStringW(), u"ash.png");
    EXPECT_EQ(args[1].GetInt(), 3) << "the count held";
    EXPECT_EQ(args[3].GetStringW(), u"use the ash");
    EXPECT_TRUE(args[4].GetBool());

    STItemInfo first = second;
    first.itemId = static_cast<int32_t>(kFirstRevivalItem);
    first.serverId = 9001;
    first.count = 1;
    // The feather goes into slot 5, behind the ash in slot 0, so an offer made by slot order would
    // stay with the ash.
    ASSERT_TRUE(Inventory()->SetItem(5, first));
    Frame(1.0f); // the box looks again each frame
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypeItem) << "function type 1 goes first, though later";
    args = LastCall("SetReviveItem");
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].GetStringW(), u"feather.png");
    EXPECT_EQ(args[3].GetStringW(), u"use the feather");

    Revival()->OnRevivalBtnClick(1);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 17);
    // The request names the item by its place and by its server id: the bag, the slot, the id and
    // the number used, in this order. It is an item request and differs from the 3/66 the other
    // means send.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2) << "the bag";
    EXPECT_EQ(fields.U16(), 5u);
    EXPECT_EQ(fields.U64(), 9001u);
    EXPECT_EQ(fields.U8(), 1) << "one of it";
}

TEST_F(RevivalMeansTest, TheCharactersOwnAllowanceComesBeforeThePaidRevivalAndShowsWhatIsLeft)
{
    uiStrings[18307] = u"left {0}";
    uiText.Load();
    // The first number is what has been used and the second the total, so 1 of 3 is shown as "2/3"
    // left.
    player.LocalDeath().SetRevivalAllowance(1, 3);
    Die();
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypeAllowance);
    const auto args = LastCall("SetReviveItem");
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0].GetStringW(), u"ticket.png");
    EXPECT_EQ(args[2].GetStringW(), u"left 2/3");
    Revival()->OnRevivalBtnClick(1);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    fields.U32();
    EXPECT_EQ(fields.U8(), 3) << "the allowance's kind";
    Frame(0.0f);
    // Three of three used leaves nothing, and the box goes on to the next means. The paid revival
    // is shown even though no cash was set here, because its type does not depend on the cash.
    player.LocalDeath().SetRevivalAllowance(3, 3);
    player.ResetStatus();
    Die();
    EXPECT_EQ(Revival()->GetRevivalType(), RevivalDialog_cl::kTypePaid) << "nothing left of the allowance";
}

TEST_F(RevivalMeansTest, AMazesRevivalLimitIsShownAndOnceReachedTheButtonIsOff)
{
    uiStrings[508] = u"{0} of {1}";
    uiStrings[509] = u"no more";
    uiStrings[18310] = u"paid revival";
    uiText.Load();
    EnterMaze(kLimitedMaze, 0);
    // There is enough cash for the price of 500, so when the button is off it is the limit that
    // did it.
    Inventory()->SetCash(1000);
    const struct
    {
        int32_t used;
        bool enabled;
        const char16_t* description;
    } kCases[] = {{1, true, u"paid revival"}, {2, false, u"no more"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.used);
        // The number used is set before the death, as the box reads it when it opens. One of two
        // keeps the usual description, while two of two replaces it and turns the button off.
        Revival()->SetUsedRevivals(c.used);
        player.ResetStatus();
        Die();
        const auto remain = LastCall("SetRemainReviveNum");
        // The three arguments are the finished text, the number used and the maze's limit.
        ASSERT_EQ(remain.size(), 3u);
        EXPECT_EQ(remain[0].GetStringW(), std::u16string(c.used == 1 ? u"1 of 2" : u"2 of 2"));
        EXPECT_EQ(remain[1].GetInt(), c.used);
        EXPECT_EQ(remain[2].GetInt(), 2);
        const auto item = LastCall("SetReviveItem");
        ASSERT_EQ(item.size(), 5u);
        EXPECT_EQ(item[3].GetStringW(), std::u16string(c.description));
        EXPECT_EQ(item[4].GetBool(), c.enabled);
        Revival()->CloseRevival();
        Frame(0.0f);
    }
}
} // namespace

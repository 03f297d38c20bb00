// The cultivation window over the shipped "cultivation" movie: the stages of the progress value, the status line
// before the server clock is known and for a long remaining time, the seed dropped from the inventory with its
// in-use mark, the start confirmation, the harvest result, and the helper tab with its "new" mark, its seen count
// and its right-click menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/GameObject/Player/PollenOpenArg.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using PotTexts = std::vector<std::string>;
// One id serves as item id, script id and cultivation row id, so rows of different tables find
// each other by these constants. Two seeds exist so that a test can replace the seed in the pot's
// slot by another one.
constexpr uint32_t kPotSeed = 5001;
constexpr uint32_t kPotOtherSeed = 5003;
constexpr uint32_t kPotStone = 5002; // not a seed
constexpr uint32_t kPotProduct = 6001;
constexpr uint32_t kPotThirdProduct = 6003;
constexpr uint32_t kPotGrownProduct = 6004;
constexpr int32_t kPot = 1;

// The script id repeats the item id, which lets PotScript rows be looked up by the same constant.
// The value-initialised row leaves every field not set here at zero.
tb_Item PotItem(uint32_t id, uint32_t classify)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = classify;
    row.Item_Script_ID = id;
    row.grade = 1;
    row.maxStack = 1;
    return row;
}

// The use kind decides whether an item counts as a seed: classification 1 gets 100 and is given to
// both seeds, classification 2 gets 0 and covers the rest. The inventory kind is 2 for both, the
// same number the tests pass as the first argument of UpdateSlotItem and GetSlot.
tb_Item_Classify PotClassify(uint32_t id, uint8_t useKind)
{
    tb_Item_Classify row{};
    row.id = id;
    row.useKind = useKind;
    row.inventoryKind = 2;
    return row;
}

tb_item_script PotScript(uint32_t id, const char16_t* name)
{
    tb_item_script row{};
    row.id = id;
    row.iconName = name;
    row.itemName = name;
    return row;
}

// The stone and the second seed have no script row, so a test that expects a name or an icon has
// to use one of the six ids listed under itemScripts. The two sub items are here because the
// dialog names them by its own constants.
Testing::CharacterTableRows PotRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {PotItem(kPotSeed, 1),           PotItem(kPotOtherSeed, 1),     PotItem(kPotStone, 2),
                  PotItem(kPotProduct, 2),        PotItem(kPotThirdProduct, 2),  PotItem(kPotGrownProduct, 2),
                  PotItem(CultivationDialog_cl::kSubItem1, 2), PotItem(CultivationDialog_cl::kSubItem2, 2)};
    rows.classifications = {PotClassify(1, 100), PotClassify(2, 0)};
    rows.itemScripts = {PotScript(kPotSeed, u"Seed"),       PotScript(kPotProduct, u"Bloom"),
                        PotScript(kPotThirdProduct, u"Big"), PotScript(kPotGrownProduct, u"Grand"),
                        PotScript(CultivationDialog_cl::kSubItem1, u"Water"),
                        PotScript(CultivationDialog_cl::kSubItem2, u"Sun")};
    return rows;
}

// The three products are different items, so a test can tell which column was chosen: secondItemId
// is the ordinary one, index 4 the third and index 6 the grown one. The indexes not set here stay
// zero.
tb_Cultivation PotCultivation(uint32_t seed)
{
    tb_Cultivation row{};
    row.id = seed;
    row.secondItemId = kPotProduct;
    row.f3_10[0] = 2;   // product count
    row.f3_10[3] = 120; // growth minutes
    row.f3_10[4] = kPotThirdProduct;
    row.f3_10[6] = kPotGrownProduct;
    return row;
}

STPollenHelper Helper(uint8_t base, uint8_t set, int32_t id, const char16_t* name)
{
    STPollenHelper helper;
    helper.bytes = {base, set};
    helper.value = id;
    helper.userName = name;
    return helper;
}

// The server id is passed separately from the item id, so each record put into a slot can be told
// apart by it. The count is fixed at one, in line with the maxStack of PotItem.
STItemInfo PotRecord(uint32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = 1;
    return item;
}

class CultivationDialogTest : public Testing::DialogFixture<CultivationDialog_cl>
{
protected:
    // The base SetUp runs first because it opens the panel and registers the movies. The tables
    // and texts set afterwards must be complete before a test opens the dialog, which happens in
    // the test bodies and not here.
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable<tb_Cultivation>("tb_Cultivation", {PotCultivation(kPotSeed), PotCultivation(kPotOtherSeed)});
        tb_Pollen pot{};
        pot.id = kPot;
        pot.f5_6 = {0, 25};
        tables.ReplaceTable<tb_Pollen>("tb_Pollen", {pot});
        // Each popup uses its own id as its text id, so one loop fills both maps and a test can
        // identify a box by GetCurrentBoxId without looking at its text.
        for (const uint16_t popup : {CultivationDialog_cl::kStartPopup, CultivationDialog_cl::kNotSeedPopup,
                                     CultivationDialog_cl::kAlreadyFriendPopup})
        {
            popups[popup].id = popup;
            popups[popup].messageTextId = popup;
            uiStrings[popup] = u"sure?";
        }
        // These three are the unit letters of the remaining time: 3600 seconds become "01h 00m 00s
        // ", with the trailing blank that the expectations include.
        uiStrings[771] = u"h";
        uiStrings[770] = u"m";
        uiStrings[769] = u"s";
        uiStrings[34015] = u"empty";
        uiStrings[34016] = u"growing";
        uiStrings[34017] = u"ripe";
        // The first two are the titles of a harvest result, and the third takes the count in place
        // of {0}, so a count of 3 reads "3 pieces".
        uiStrings[34031] = u"Harvest";
        uiStrings[34032] = u"Great harvest";
        uiStrings[34033] = u"{0} pieces";
        // Loading comes after the last string is entered, since a string added later would not be
        // part of this load.
        uiText.Load();
        // The room manager reads the server clock as start-up lets it.
        CMyRoomMgr::GetInstance().SetServices(
            {.serverNow = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); }});
        ASSERT_TRUE(ConnectPeer());
    }
    // The managers are process-wide, so whatever a test stored in them would reach the next test.
    // The services go first, which removes the clock callback, then the stored pots, friends and
    // server time. The player and the other objects are destroyed before the base takes down the
    // UI.
    void TearDown() override
    {
        CMyRoomMgr::GetInstance().SetServices({});
        CMyRoomMgr::GetInstance().Reset();
        CMyRoomMgr::GetInstance().ClearPollens();
        CCommunityManager::GetInstance().Clear();
        CGameServerTimeManager::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Each call takes the messages that arrived since the previous one. Tests therefore call it
    // once and ignore the result just before the step they examine, so that the traffic of opening
    // the window is not counted.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The placeholder stands for a function the movie was never asked to run. It keeps back() from
    // being used on an empty list and makes a failed comparison say what happened.
    PotTexts Last(const std::string& function) const
    {
        const auto calls = Calls(CultivationDialog_cl::kRootClip, function);
        return calls.empty() ? PotTexts{"(not called)"} : calls.back();
    }
    // This writes straight into the room manager, as a server update would, and does not touch the
    // dialog. A window that is already open shows the change after Refresh. The start and the ends
    // are absolute times in seconds, and a seed of 0 makes the pot empty.
    static void StorePot(int64_t start, std::array<int64_t, 3> ends, std::vector<STPollenHelper> helpers = {},
                         uint8_t seen = 0, int32_t seed = kPotSeed)
    {
        STPollenInfo pollen;
        pollen.index = kPot;
        pollen.cultivationItem = seed;
        pollen.stateData = start;
        pollen.values64 = ends;
        pollen.helpers = std::move(helpers);
        pollen.pollenFlag = seen;
        CMyRoomMgr::GetInstance().UpdatePollen(pollen);
    }
    // Toggle closes a window that is open, so this must be called while the dialog is closed. Two
    // pumps follow, as in the fixture's Open, to let an on-demand movie arrive. The result is null
    // when the window did not open, which the tests check before using it.
    CultivationDialog_cl* OpenOnPot()
    {
        const VSmartPtr<PollenOpenArg> pot = new PollenOpenArg(kPot);
        panel->Toggle(CultivationDialog_cl::kDialogType, pot.GetPtr());
        PumpAndUpdate();
        PumpAndUpdate();
        CultivationDialog_cl* dialog = Dialog();
        return dialog && dialog->IsOpen() ? dialog : nullptr;
    }
    // The call enters through the container, the movie that holds the dialog's clip, so it takes
    // the same route as a click in the movie. The result is that of CallExternal.
    bool Click(const std::string& callback, const std::vector<ScaleformScriptArg>& args = {}) const
    {
        return Container()->CallExternal(callback, args);
    }

    // Members are built in this order: the item tables, then the object manager, then the player
    // made inside that manager. The player is a reference to an object TearDown destroys, so it
    // must not be used after that.
    const Testing::CharacterTables tables{PotRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
};

// The limits are closed at the top: 100 is still stage 1 while 100.5 is stage 2, and 300 is stage
// 3 while 300.01 is stage 4. Zero belongs to stage 1 too, so no progress value tested here gives a
// stage 0.
TEST_F(CultivationDialogTest, TheUpperBoundOfEachHundredBelongsToTheLowerStage)
{
    struct Case
    {
        float progress;
        int32_t stage;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{100.0f, 1}, Case{100.5f, 2}, Case{200.0f, 2}, Case{300.0f, 3},
                          Case{300.01f, 4}, Case{400.0f, 4}})
        EXPECT_EQ(CultivationDialog_cl::StageOfProgress(c.progress), c.stage) << c.progress;
}

// States 3 and 4 pick the third and the grown product, and the lower states tested fall back to
// secondItemId. The flag outranks the state: with it set, states 3 and 4 give the ordinary product
// again.
TEST_F(CultivationDialogTest, TheProductFollowsTheStateUnlessTheSecondSubItemWasUsed)
{
    const tb_Cultivation row = PotCultivation(kPotSeed);
    struct Case
    {
        int32_t state;
        bool subItem2;
        uint32_t product;
    };
    for (const Case& c : {Case{0, false, kPotProduct}, Case{2, false, kPotProduct}, Case{3, false, kPotThirdProduct},
                          Case{4, false, kPotGrownProduct}, Case{3, true, kPotProduct}, Case{4, true, kPotProduct}})
        EXPECT_EQ(CultivationDialog_cl::ProductItem(row, c.state, c.subItem2), c.product) << c.state;
}

TEST_F(CultivationDialogTest, RemainingTimesAndExpectedMinutesStayInRange)
{
    EXPECT_EQ(CultivationDialog_cl::RemainingMilliseconds(90), 90000);
    EXPECT_EQ(CultivationDialog_cl::RemainingMilliseconds(-5), 0);
    // 30 days are 2592000 seconds, which fit in 32 bits, but their 2592000000 milliseconds exceed
    // the 32-bit maximum of 2147483647.
    EXPECT_EQ(CultivationDialog_cl::RemainingMilliseconds(30 * 86400), 2592000000) << "30 days in 64 bits";
    // Dividing before multiplying gives the largest whole number of seconds whose milliseconds
    // still fit, so the largest input is capped there and does not wrap to a negative time.
    EXPECT_EQ(CultivationDialog_cl::RemainingMilliseconds(INT64_MAX), INT64_MAX / 1000 * 1000) << "no overflow";
    // The second argument is a percentage taken off the first: 25 percent of 120 is 30, which
    // leaves 90. At 200 percent the plain sum would be -120, and the result stops at 0.
    EXPECT_EQ(CultivationDialog_cl::ExpectedMinutes(120, 25), 90);
    EXPECT_EQ(CultivationDialog_cl::ExpectedMinutes(120, 100), 0);
    EXPECT_EQ(CultivationDialog_cl::ExpectedMinutes(120, 200), 0);
}

// No server time is set here, so the elapsed time cannot be worked out. The dialog then shows the
// full span of the first stage, 4600 - 1000 = 3600 seconds, with a progress of 0.
TEST_F(CultivationDialogTest, BeforeTheServerClockIsKnownAStartedPotShowsTheWholeFirstStage)
{
    StorePot(1000, {4600, 8200, 11800});
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetProgressState(), 1);
    EXPECT_EQ(Last("UpdateCultivationStatus"), (PotTexts{"growing", "01h 00m 00s ", "0", "true"}));
    EXPECT_EQ(Last("SetProgressEffect"), (PotTexts{"true", "false"}));
    EXPECT_TRUE(dialog->HasSeed());
    // The window is closed and opened again to show that the fixed texts are sent to the movie on
    // the first opening and not on the second.
    panel->Toggle(CultivationDialog_cl::kDialogType, nullptr);
    ASSERT_NE(OpenOnPot(), nullptr);
    EXPECT_EQ(Calls(CultivationDialog_cl::kRootClip, "SetText").size(), 1u) << "the fixed texts once";
    EXPECT_EQ(Last("SetText").size(), 4u);
}

TEST_F(CultivationDialogTest, ThirtyDaysToGoAreShownWithoutOverflow)
{
    // The clock equals the start of the pot, so nothing has elapsed and the whole 30 days remain:
    // 30 * 24 = 720 hours. The hours are not split into days and may take more than two digits.
    CGameServerTimeManager::GetInstance().SetServerTime(1000);
    StorePot(1000, {1000 + 30 * 86400, 1000 + 31 * 86400, 1000 + 32 * 86400});
    ASSERT_NE(OpenOnPot(), nullptr);
    EXPECT_EQ(Last("UpdateCultivationStatus"), (PotTexts{"growing", "720h 00m 00s ", "0", "true"}));
}

TEST_F(CultivationDialogTest, AnEmptyPotTakesASeedFromTheInventoryAndASecondSeedMovesTheMark)
{
    StorePot(0, {0, 0, 0}, {}, 0, 0);
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->IsOpen()) << "an empty pot opens the inventory beside";
    EXPECT_EQ(Last("UpdateCultivationStatus"), (PotTexts{"empty", "", "0", "false"}));
    // Three neighbouring slots hold a stone and two different seeds. The slot numbers matter
    // later, because the start message names the seed by its place in the inventory and not by its
    // item id.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 3, PotRecord(kPotStone, 300)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, PotRecord(kPotSeed, 400)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 5, PotRecord(kPotOtherSeed, 500)));

    EXPECT_FALSE(dialog->DropItem(inventory->GetSlot(2, 3), -1));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), CultivationDialog_cl::kNotSeedPopup);
    // The box is answered before going on, so that the next GetCurrentBoxId reports the start
    // confirmation and not this refusal.
    GetMessageBox()->AnswerCurrent(true);

    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 4), -1));
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 1);
    // Just one slot may carry the mark at a time, so taking the second seed has to release the
    // first slot before or while marking the new one.
    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 5), -1));
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 0);
    EXPECT_EQ(inventory->GetSlot(2, 5)->GetInUseMark(), 1);
    EXPECT_EQ(Last("UpdateCultivationStatus"), (PotTexts{"empty", "", "0", "false"})) << "not redrawn by a drop";

    Sent();
    ASSERT_TRUE(Click("onClickCultivationBtn"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), CultivationDialog_cl::kStartPopup);
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 50);
    // The reader consumes the fields in wire order, so these reads cannot be rearranged: pot
    // index, inventory kind 2, then slot 5, where the second seed lies.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kPot));
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 5);

    panel->Toggle(CultivationDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(inventory->GetSlot(2, 5)->GetInUseMark(), 0) << "closing lets the seed go";
}

// The confirmation box outlives the window that asked for it. Its answer can arrive when the
// dialog is closed and has let its seed go, and then no start message may be sent.
TEST_F(CultivationDialogTest, AStartConfirmedAfterTheWindowClosedSendsNothing)
{
    StorePot(0, {0, 0, 0}, {}, 0, 0);
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, PotRecord(kPotSeed, 400)));
    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 4), -1));
    Sent();
    ASSERT_TRUE(Click("onClickCultivationBtn"));
    panel->Toggle(CultivationDialog_cl::kDialogType, nullptr);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());
}

// The start box's answer plants the seed the slot holds at that moment, not the one it held at the click.
TEST_F(CultivationDialogTest, AStartConfirmedAfterAnotherSeedWasDroppedPlantsThatSeed)
{
    StorePot(0, {0, 0, 0}, {}, 0, 0);
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, PotRecord(kPotSeed, 400)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 5, PotRecord(kPotOtherSeed, 500)));
    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 4), -1));
    Sent();
    ASSERT_TRUE(Click("onClickCultivationBtn"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), CultivationDialog_cl::kStartPopup);
    // The drop happens while the box is still waiting, so slot 4 was current at the click and slot
    // 5 is current at the answer. The message has to carry 5.
    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 5), -1));
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kPot));
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 5) << "the seed in the slot at the answer";
}

TEST_F(CultivationDialogTest, AHarvestResultShowsItsItemAndCount)
{
    StorePot(0, {0, 0, 0});
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    // The last argument selects the title: 1 gives the great harvest, and the 0 used below gives
    // the plain one. The count appears twice in the call to the movie, once as a bare number and
    // once inside the text.
    dialog->ShowHarvestResult(static_cast<int32_t>(kPotProduct), 3, 1);
    EXPECT_EQ(Last("SetResult"), (PotTexts{"Great harvest", "Bloom.png", "Icon/Item/System/slot_mask_1.png", "3",
                                           "Bloom", "3 pieces"}));
    dialog->ShowHarvestResult(static_cast<int32_t>(kPotProduct), 1, 0);
    EXPECT_EQ(Last("SetResult")[0], "Harvest");
}

TEST_F(CultivationDialogTest, TheHelperTabReportsUnseenHelpersOnceAndMarksThemNew)
{
    CGameServerTimeManager::GetInstance().SetServerTime(2000);
    const std::vector<STPollenHelper> three = {Helper(2, 1, 31, u"Ivy"), Helper(0, 0, 32, u"Oak"),
                                               Helper(1, 0, 33, u"Elm")};
    // The seen count equals the three helpers stored, so there is nothing new and the mark stays
    // hidden. The clock at 2000 lies between the start and the first end.
    StorePot(1000, {4600, 8200, 11800}, three, 3);
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Calls(CultivationDialog_cl::kRootClip, "SetHelper").front(), (PotTexts{"0", "8", "Ivy"}));
    // The handle is fetched once and read again after Refresh, so both checks look at the same
    // clip.
    VScaleformValue mark;
    ASSERT_TRUE(dialog->GetMovieValue(CultivationDialog_cl::kRootClip).GetMember("tab1.NewMark", mark));
    EXPECT_FALSE(mark.GetDisplayVisible());

    std::vector<STPollenHelper> four = three;
    four.push_back(Helper(0, 0, 34, u"Ash"));
    // The seen count stays 3 while the list grows to four. That difference is what turns the mark
    // on.
    StorePot(1000, {4600, 8200, 11800}, four, 3);
    dialog->Refresh();
    EXPECT_TRUE(mark.GetDisplayVisible()) << "a fourth help arrived";
    Sent();
    ASSERT_TRUE(Click("onChangeCultivationTab", {0}));
    EXPECT_TRUE(Sent().empty()) << "tab 0 never reports";
    ASSERT_TRUE(Click("onChangeCultivationTab", {1}));
    // The second click on the helper tab must not repeat the report, although the stored pot still
    // says 3 seen. The message carries the new total, 4.
    ASSERT_TRUE(Click("onChangeCultivationTab", {1}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "once";
    EXPECT_EQ(sent[0].Sub(), 56);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kPot));
    EXPECT_EQ(fields.U8(), 4);
}

// Ivy is entered as a friend under the same name and id as helper 0, while Oak is unknown to the
// community manager. The same menu entry therefore has to lead to a popup for one and to a message
// for the other.
TEST_F(CultivationDialogTest, TheHelperMenuInvitesOnlyAHelperWhoIsNotYetAFriend)
{
    StorePot(1000, {4600, 8200, 11800}, {Helper(0, 0, 31, u"Ivy"), Helper(0, 0, 32, u"Oak")}, 2);
    STFriendInfo friendRecord;
    friendRecord.name = u"Ivy";
    friendRecord.characterId = 31;
    friendRecord.relationState = 1;
    CCommunityManager::GetInstance().AddFriend(friendRecord);
    CultivationDialog_cl* dialog = OpenOnPot();
    ASSERT_NE(dialog, nullptr);
    Sent();
    // Two helpers are stored, so index 5 names nobody. The callback is still handled, and the
    // selection stays where it was.
    ASSERT_TRUE(Click("onRightClickHelper", {5}));
    EXPECT_EQ(dialog->GetSelectedHelper(), 0) << "outside the list";
    ASSERT_TRUE(Click("onRightClickHelper", {0}));
    dialog->OnRightMenuSelect(-1, 2);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), CultivationDialog_cl::kAlreadyFriendPopup);
    EXPECT_TRUE(Sent().empty());
    GetMessageBox()->AnswerCurrent(true);
    ASSERT_TRUE(Click("onRightClickHelper", {1}));
    EXPECT_EQ(dialog->GetSelectedHelper(), 1);
    // Menu entry 2 sends the invitation with the helper's name, and entry 0 sends a different
    // message with the helper's id. Both act on the helper chosen by the last right click, so the
    // selection has to come first.
    dialog->OnRightMenuSelect(-1, 2);
    dialog->OnRightMenuSelect(-1, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ((std::vector<uint32_t>{sent[0].Main(), sent[0].Sub()}), (std::vector<uint32_t>{25, 17}));
    EXPECT_EQ(sent[0].Reader().WStr(), u"Oak");
    EXPECT_EQ((std::vector<uint32_t>{sent[1].Main(), sent[1].Sub()}), (std::vector<uint32_t>{3, 117}));
    EXPECT_EQ(sent[1].Reader().U32(), 32u);
}
} // namespace

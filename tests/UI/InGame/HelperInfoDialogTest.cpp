// The support companions' window over the shipped "helper" movie: the first opening's selection, the summon
// refusals and the release that asks first for a borrowed orb, the order steps, the stat texts, the auto-summon
// switch, the three orb slots (slot kinds, the same orb, the class restriction, a full bag) and the friends' orbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using HelperTexts = std::vector<std::string>;
// The tests act as the movie does, by external calls such as onClickHelperToggleSummon, or drop
// items on the window directly. They read the result from the movie's recorded calls, the message
// box and the messages that reach a connected peer. The companions live in a shared store, which
// is filled before the window opens and which the window reads. No server answers here, so a
// request changes nothing in the store by itself, and its pending reply is cleared before another
// of its kind is sent. Reading the sent messages also empties them, so each check covers only what
// came after the previous one.
constexpr int32_t kFirst = 601;  // order 2
constexpr int32_t kSecond = 602; // order 1
constexpr int32_t kThird = 603;  // order 3
// Used twice: as the kind of companion 601 and as the class of orb 7002, so that this orb fits
// that companion.
constexpr uint8_t kCompanionKind = 5;
constexpr uint32_t kOrb241 = 7001;
constexpr uint32_t kOrb242 = 7002;
// Its class 9 is not the companion's kind 5, and that mismatch is what the class check refuses.
constexpr uint32_t kOrbOtherClass = 7003;

// The item's id doubles as its classification id, so each orb finds the row OrbClassify makes
// under the same number.
tb_Item OrbItem(uint32_t id, uint8_t classId, uint16_t level = 1)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = id;
    row.classId = classId;
    row.requiredLevel = level;
    return row;
}

// The slot type decides the companion's slot: 240, 241 and 242 stand for slots 0, 1 and 2.
tb_Item_Classify OrbClassify(uint32_t id, uint8_t slotType)
{
    tb_Item_Classify row{};
    row.id = id;
    row.inventoryKind = 2;
    row.SlotType = slotType;
    return row;
}

Testing::CharacterTableRows HelperRows()
{
    Testing::CharacterTableRows rows;
    // The orb of class 199 is accepted by the companion of kind 5 although the numbers differ,
    // while class 9 is refused.
    rows.items = {OrbItem(kOrb241, 199), OrbItem(kOrb242, kCompanionKind), OrbItem(kOrbOtherClass, 9)};
    rows.classifications = {OrbClassify(kOrb241, 241), OrbClassify(kOrb242, 242), OrbClassify(kOrbOtherClass, 240)};
    return rows;
}

// value6 is the place in the list order. value5, set to 1 by tests that need a summoned companion,
// and value1, the friend whose orb is borrowed, keep their defaults.
STHelperInfo Companion(int32_t id, uint8_t order)
{
    STHelperInfo info;
    info.helperId = id;
    info.value6 = order;
    return info;
}

// The server id tells apart two orbs of one item id: the worn orb itself is refused as already
// there, while another of the same item may replace it.
STItemInfo Orb(uint32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = 1;
    return item;
}

class HelperInfoDialogTest : public Testing::DialogFixture<HelperInfoDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Only companion 601 gets a table row; 602 and 603 must work without one and appear
        // without an icon.
        tb_Helper helper{};
        helper.id = kFirst;
        helper.kind = kCompanionKind;
        helper.listIcon = u"pip";
        tables.ReplaceTable<tb_Helper>("tb_Helper", {helper});
        // These templates are chosen so that the finished texts can be compared whole, for example
        // "wait", the blank, the seconds and "s" giving "wait 2s".
        uiStrings[58008] = u"{0} of {1}";
        uiStrings[58005] = u"wait";
        uiStrings[567] = u" ";
        uiStrings[769] = u"s";
        uiStrings[21525] = u"def {0}";
        uiStrings[21541] = u"plus {0}";
        uiStrings[2122] = u"Lv {0}";
        // Each of the two boxes uses its own id as its text id, so one number links the pop-up row
        // and its message.
        for (const uint16_t popup : {HelperInfoDialog_cl::kReleaseBorrowedPopup, HelperInfoDialog_cl::kOrbClassPopup})
        {
            popups[popup].id = popup;
            popups[popup].messageTextId = popup;
            uiStrings[popup] = u"sure?";
        }
        // Must follow the strings above, as they take effect only with this load. A test that adds
        // a text later has to load again.
        uiText.Load();
        // The store asks this query before its other summon checks; if it did not answer true, no
        // test could reach the refusals behind it.
        store.SetPlaySceneQuery([] { return true; });
        WorldResourceHandler::GetInstance().m_zoneKind = 1;
        STHelperListInfo list;
        // The companions are given in the order 2, 1, 3, so a window that kept the order of
        // arrival would fail the list test.
        list.helpers = {Companion(kFirst, 2), Companion(kSecond, 1), Companion(kThird, 3)};
        store.LoadHelperList(list);
        ASSERT_TRUE(ConnectPeer());
    }
    // The store, the party and the world handler outlive the test, so each is emptied or set back.
    // The player and the objects go before the base fixture is taken down.
    void TearDown() override
    {
        socket.ClearAllPendingReplies();
        store.Clear();
        store.SetPlaySceneQuery(nullptr);
        CParty::GetInstance().DeleteParty();
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    HelperInfoDialog_cl* OpenShown()
    {
        HelperInfoDialog_cl* dialog = Open();
        EXPECT_NE(dialog, nullptr);
        // Opening the window asks the server for the friends' orbs. Reading the messages here
        // drops that request, so a test's first Sent() holds only what the test caused.
        Sent();
        return dialog;
    }
    // The value passed is the companion's id, although the callback's name speaks of an index.
    void Select(int32_t helperId) { Container()->CallExternal("onHelperListIndexChange", {VScaleformValue(helperId)}); }
    // Returns what was sent since the previous call and empties it, so two calls in a row do not
    // give the same messages.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // A function that was never called gives a readable placeholder, so the comparison fails with
    // a clear text and back() is not used on an empty list.
    HelperTexts Last(const std::string& function) const
    {
        const auto calls = Calls(HelperInfoDialog_cl::kRootClip, function);
        return calls.empty() ? HelperTexts{"(not called)"} : calls.back();
    }
    // A bag item the player could drop on an orb slot.
    VUserInterfaceItem* BagOrb(int32_t slot, uint32_t itemId, int64_t serverId)
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // Container 2 is the bag in which these orbs lie; the slot number here is the one the
        // equip message later carries.
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, Orb(itemId, serverId)));
        return inventory->GetSlot(2, slot);
    }

    // The order of these members matters: the tables are loaded first, then the object manager is
    // made, and the player is created in that manager.
    const Testing::CharacterTables tables{HelperRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CHelperDatacontroller& store = CHelperDatacontroller::GetInstance();
};

TEST_F(HelperInfoDialogTest, TheFirstOpeningSelectsTheCompanionOfOrderOneAndAsksForTheFriendsOrbsWithoutADetail)
{
    // Open is used directly, because OpenShown would drop the request this test checks at its end.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Last("SelectHelperList"), (HelperTexts{"602"}));
    // The companion is marked in the list, but its details are not sent along with the opening.
    EXPECT_EQ(Calls(HelperInfoDialog_cl::kRootClip, "SetHelper").size(), 0u);
    EXPECT_EQ(Last("SetText").size(), 18u);
    EXPECT_EQ(Calls(HelperInfoDialog_cl::kRootClip, "AddHelperList").size(), 3u);
    EXPECT_EQ(Calls(HelperInfoDialog_cl::kRootClip, "AddHelperList").front(), (HelperTexts{"602", "", "false", "1"}))
        << "in list order; the companion without a tb_Helper row has no icon";
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Main 39 with sub 8 is the request for the friends' orbs, the only message the opening sends.
    EXPECT_EQ(sent[0].Main(), 39);
    EXPECT_EQ(sent[0].Sub(), 8);
}

TEST_F(HelperInfoDialogTest, ARefusedSummonShowsItsBoxAndSendsNothing)
{
    OpenShown();
    // A full party: three places less two players; two companions in it.
    CParty& party = CParty::GetInstance();
    // Member 7 is the local player. With 8 as the second player, three places less two leave one,
    // and companion 900 fills it, hence "1 of 1".
    party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 7});
    party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = 8});
    party.AddMember(SPartyInfo{.entry = SPartyInfo::kHelperEntry, .memberId = 900});
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kFirst), VScaleformValue(true)});
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperInfoDialog_cl::kPartyFullBox);
    EXPECT_NE(LastCall("OpenMessageBox").end(),
              std::find(LastCall("OpenMessageBox").begin(), LastCall("OpenMessageBox").end(), "1 of 1"));
    // The box is answered so that the next refusal's box becomes the current one.
    GetMessageBox()->AnswerCurrent(true);
    // Without the party the same click gets past the party check, and the cooldown alone decides.
    party.DeleteParty();

    // 2,999 ms divided by 1,000 in whole numbers gives 2; rounding up would show 3.
    store.SetAllCooldowns(2999);
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kFirst), VScaleformValue(true)});
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperInfoDialog_cl::kCoolingDownBox);
    const HelperTexts box = LastCall("OpenMessageBox");
    EXPECT_NE(std::find(box.begin(), box.end(), "wait 2s"), box.end()) << "2,999 ms is 2 whole seconds";
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());

    // With both obstacles gone the same click sends the summon, which shows that nothing else had
    // held it back.
    store.SetAllCooldowns(0);
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kFirst), VScaleformValue(true)});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 2);
}

// The zone's maze row decides second, after the play scene and before "already summoned"; a district has no such
// row and lets the companion come.
TEST_F(HelperInfoDialogTest, AZoneWhoseMazeForbidsCompanionsRefusesEverySummonWithItsBox)
{
    constexpr uint16_t kNoCompanionMaze = 20777;
    tb_Maze_Info forbidding{};
    forbidding.id = kNoCompanionMaze;
    // This flag in the maze's row is what forbids companions; the rest of the row stays zero.
    forbidding.f13_14[1] = 1;
    tables.ReplaceTable<tb_Maze_Info>("tb_Maze_Info", {forbidding});
    uiStrings[HelperInfoDialog_cl::kZoneForbidsBox] = u"not here";
    uiText.Load();
    OpenShown();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The zone is matched with the maze table by this id, so it must be the id of the row above.
    world.m_currentWorldId = kNoCompanionMaze;
    STHelperListInfo list;
    list.helpers = {Companion(kFirst, 1), Companion(kSecond, 2)};
    // Companion 601 is already summoned, so two refusals apply to it at once and the test can tell
    // which one is checked first.
    list.helpers[0].value5 = 1;
    store.LoadHelperList(list);
    using State = CHelperDatacontroller::SummonState;
    EXPECT_EQ(store.GetSummonState(kFirst), State::kZoneForbids) << "before already summoned";
    EXPECT_EQ(store.GetSummonState(kSecond), State::kZoneForbids);
    EXPECT_EQ(store.FindNextSummonable(), nullptr) << "the summon key stops here too";
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kSecond), VScaleformValue(true)});
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperInfoDialog_cl::kZoneForbidsBox);
    const HelperTexts box = LastCall("OpenMessageBox");
    EXPECT_NE(std::find(box.begin(), box.end(), "not here"), box.end());
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());

    // No row has the id 10001. A missing row counts as permission, and companion 602, which is not
    // summoned, may come.
    world.m_currentWorldId = 10001;
    EXPECT_EQ(store.GetSummonState(kSecond), State::kMaySummon) << "a maze without a row";
}

TEST_F(HelperInfoDialogTest, ReleasingACompanionWithABorrowedOrbAsksFirstAndOneWithoutSendsAtOnce)
{
    OpenShown();
    STHelperInfo borrowed = Companion(kFirst, 2);
    borrowed.value5 = 1;
    borrowed.value1 = 44; // a friend's orb
    store.UpdateHelper(borrowed);
    // The second argument is the wanted state: false releases the companion, true summons it.
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kFirst), VScaleformValue(false)});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperInfoDialog_cl::kReleaseBorrowedPopup);
    // Only the confirming answer sends the release; until then the request exists just as an open
    // box.
    GetMessageBox()->AnswerCurrent(true);
    ASSERT_EQ(Sent().size(), 1u);

    // value1 stays at its default, so no friend's orb is at stake and the question is skipped.
    STHelperInfo plain = Companion(kSecond, 1);
    plain.value5 = 1;
    store.UpdateHelper(plain);
    // The first release is still waiting for a reply that will not come here, so it is dropped
    // before the second goes out.
    socket.ClearPendingReply(39, 2);
    Container()->CallExternal("onClickHelperToggleSummon", {VScaleformValue(kSecond), VScaleformValue(false)});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 2);
}

TEST_F(HelperInfoDialogTest, AnOrderStepPastEitherEndSendsNothingAndALargeStepTargetsTheLastPlace)
{
    struct Case
    {
        int32_t selected, step;
        int32_t target; // 0: nothing sent
    };
    // The list order is 602, 601, 603. From place 2 a step of 5 would reach 7 and is held at place
    // 3, companion 603; a step of -1 reaches place 1, companion 602. A first companion moved up or
    // a last one moved down has no new place.
    const Case cases[] = {{kSecond, -1, 0}, {kThird, 1, 0}, {kFirst, 5, kThird}, {kFirst, -1, kSecond}};
    OpenShown();
    for (const Case& c : cases)
    {
        // The trace joins both inputs in one number: companion 601 with step 5 appears as 60105.
        SCOPED_TRACE(c.selected * 100 + c.step);
        Select(c.selected);
        Container()->CallExternal("onHelperOrderChange", {VScaleformValue(c.step)});
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.target == 0 ? 0u : 1u);
        if (c.target == 0) continue;
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(fields.U32(), 0u);
        EXPECT_EQ(fields.U32(), static_cast<uint32_t>(c.selected));
        // This byte is not compared, but it has to be read so that the reader stands at the
        // target's id.
        fields.U8();
        EXPECT_EQ(fields.U32(), static_cast<uint32_t>(c.target));
    }
}

TEST_F(HelperInfoDialogTest, AStatTextShowsItsValueWithTwoDecimalsAndItsBonusOnlyWhenThereIsOne)
{
    tb_Option_String percent{};
    percent.id = 15;
    // The first value of f5_6 chooses the form: 1 adds a percent sign, 0 shows the plain number
    // and 4 hides the stat. Stat 21 has no row at all and gives empty texts as well.
    percent.f5_6[0] = 1;
    tb_Option_String plain{};
    plain.id = 18;
    tb_Option_String hidden{};
    hidden.id = 19;
    hidden.f5_6[0] = 4;
    tables.ReplaceTable<tb_Option_String>("tb_Option_String", {percent, plain, hidden});
    struct Case
    {
        int32_t stat;
        float base, bonus;
        const char16_t* value;
        const char16_t* bonusText;
    };
    const Case cases[] = {{15, 12.5f, 2.0f, u"12.50%", u"+2.00%"},
                          {15, 3.0f, 0.0f, u"3.00%", u""},
                          {18, 4.0f, -1.0f, u"4.00", u"-1.00"},
                          {19, 4.0f, 1.0f, u"", u""},
                          {21, 4.0f, 1.0f, u"", u""}};
    for (const Case& c : cases)
    {
        // The function takes the total and the base and works out the bonus itself: 14.5 less 12.5
        // gives "+2.00%", and 3 less 4 gives "-1.00". The value text shows the base, not the
        // total.
        const auto texts = HelperInfoDialog_cl::MakeStatTexts(c.stat, c.base + c.bonus, c.base);
        EXPECT_EQ(texts.value, c.value) << c.stat;
        EXPECT_EQ(texts.bonus, c.bonusText) << c.stat;
    }
}

TEST_F(HelperInfoDialogTest, SwitchingAutoSummonToTheStateItHasSendsNothing)
{
    OpenShown();
    // Auto-summon starts switched off, so false asks for no change; only the switch to true below
    // is sent.
    Container()->CallExternal("onHelperSelectAutoSummon", {VScaleformValue(false)});
    EXPECT_TRUE(Sent().empty());
    Container()->CallExternal("onHelperSelectAutoSummon", {VScaleformValue(true)});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 21);
}

TEST_F(HelperInfoDialogTest, AnOrbFitsOnlyItsOwnSlotAndNotTwiceAndAnotherCompanionsOrbAsksNothingOfTheServer)
{
    STHelperInfo equipped = Companion(kFirst, 2);
    // The store is updated before the window opens, so the window finds the orb in slot 2 when the
    // companion is selected.
    equipped.items[2] = Orb(kOrb242, 5000);
    store.UpdateHelper(equipped);
    HelperInfoDialog_cl* dialog = OpenShown();
    // The first opening marks companion 602, so 601 has to be chosen before its slots can be used.
    Select(kFirst);
    VUserInterfaceItem* orb241 = BagOrb(3, kOrb241, 4000);
    EXPECT_FALSE(dialog->DropItem(orb241, 0)) << "sub-kind 241 is slot 1's";
    EXPECT_TRUE(Sent().empty());
    // True means that the request went out, not that the orb is on; the slot changes only with the
    // server's reply.
    EXPECT_TRUE(dialog->DropItem(orb241, 1));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 16);
    Testing::PeerReader fields = sent[0].Reader();
    // The message describes the bag orb first: its container, item id, bag slot and server id. The
    // companion's id follows, and then the orb and the slot on the companion's side.
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U32(), kOrb241);
    EXPECT_EQ(fields.U16(), 3);
    EXPECT_EQ(fields.U64(), 4000u);
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kFirst));
    // The field for the orb now worn in the slot is passed over here to reach the slot number.
    fields.U32();
    EXPECT_EQ(fields.U16(), 1) << "the companion's slot 1";
    socket.ClearPendingReply(39, 16);

    // Slot type and class both fit slot 2; the server id 5000 equals that of the worn orb, and
    // this alone refuses it.
    VUserInterfaceItem* same = BagOrb(4, kOrb242, 5000);
    EXPECT_FALSE(dialog->DropItem(same, 2)) << "already there";
    // Slot type 240 is right for slot 0, so the refusal can come only from the class.
    VUserInterfaceItem* other = BagOrb(5, kOrbOtherClass, 6000);
    EXPECT_FALSE(dialog->DropItem(other, 0));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperInfoDialog_cl::kOrbClassPopup);
    EXPECT_TRUE(Sent().empty());
    // The companion has the slots 0 to 2; a drop on any other number is refused.
    EXPECT_FALSE(dialog->DropItem(orb241, 7)) << "no such slot";
}

TEST_F(HelperInfoDialogTest, TakingAnOrbOffNeedsAnEmptyBagSlotAndADoubleClickedBagOrbGoesToItsSlot)
{
    STHelperInfo equipped = Companion(kFirst, 2);
    equipped.items[2] = Orb(kOrb242, 5000);
    store.UpdateHelper(equipped);
    HelperInfoDialog_cl* dialog = OpenShown();
    Select(kFirst);
    ASSERT_FALSE(dialog->GetOrbSlot(2).IsEmpty());
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    std::vector<int32_t> filled;
    // The loop runs until no empty slot is found, whatever the bag's size, and gives each orb its
    // own server id starting at 100.
    for (int32_t slot = 0; inventory->FindEmptySlot(2, 1) >= 0; ++slot)
        ASSERT_TRUE(inventory->UpdateSlotItem(2, inventory->FindEmptySlot(2, 1), Orb(kOrb241, 100 + slot)));
    dialog->OnDoubleClickSlot(2);
    EXPECT_TRUE(Sent().empty()) << "a full bag";
    // One free place is enough: the same double click that did nothing above now sends the
    // request.
    inventory->ClearSlot(2, 9, false);
    dialog->OnDoubleClickSlot(2);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    fields.U8();
    // An item id of 0 on the bag's side marks a take-off, since no bag orb is put on in exchange.
    EXPECT_EQ(fields.U32(), 0u);
    EXPECT_EQ(fields.U16(), 9) << "the empty bag slot";
    socket.ClearPendingReply(39, 16);

    inventory->ClearSlot(2, 10, false);
    VUserInterfaceItem* bagOrb = BagOrb(10, kOrb242, 5100);
    // No slot is passed: the window finds slot 2 from the orb's slot type 242.
    dialog->EquipFromInventory(*bagOrb);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    fields = sent[0].Reader();
    // The five fields of the bag orb and the companion are read past, so that the checks below
    // start at the worn orb.
    fields.U8();
    fields.U32();
    fields.U16();
    fields.U64();
    fields.U32();
    EXPECT_EQ(fields.U32(), kOrb242) << "the orb now in slot 2";
    EXPECT_EQ(fields.U16(), 2);
    // 5000 is the server id of the worn orb; the bag orb that replaces it has 5100.
    EXPECT_EQ(fields.U64(), 5000u);
}

// An orb dragged off the companion onto the bag: onto an empty place it is taken off into that slot of its tab
// (tab value 2: the costume tab), onto a bag orb of its slot that orb is put on instead, as the window puts it on.
TEST_F(HelperInfoDialogTest, AnOrbDraggedOntoTheBagIsTakenOffIntoTheSlotOrPutsTheBagOrbThereOn)
{
    STHelperInfo equipped = Companion(kFirst, 2);
    equipped.items[2] = Orb(kOrb242, 5000);
    store.UpdateHelper(equipped);
    HelperInfoDialog_cl* dialog = OpenShown();
    Select(kFirst);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The bag must be open and on the costume tab, because the drop goes by the place in the tab
    // shown.
    panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_TRUE(Container()->CallExternal("InvenChangeTab", {2}));
    ASSERT_EQ(inventory->GetShownKind(), InventoryDialog_cl::kCostumeContainer);
    VUserInterfaceItem* worn = dialog->SearchItemFromScaleformIndex(2);
    ASSERT_NE(worn, nullptr);
    struct Case
    {
        const char* name;
        int32_t place;
        bool bagOrb;
        uint8_t kind;
        uint32_t itemId;
        uint16_t slot;
        uint64_t serverId;
    };
    // On an empty place the message carries container 4, no item and the place dropped on. On a
    // bag orb it carries that orb, with 2 as its container, the inventoryKind from the orb's
    // classification row.
    const Case cases[] = {
        {"onto an empty place", 6, false, 4, 0, 6, 0},
        {"onto a bag orb of the slot", 4, true, 2, kOrb242, 4, 5200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.bagOrb)
        {
            ASSERT_TRUE(inventory->UpdateSlotItem(4, c.place, Orb(kOrb242, 5200)));
        }
        // The drop lands on the inventory, not on the companions' window, yet the message is the
        // same 39/16 the window sends.
        EXPECT_TRUE(inventory->DropItem(worn, c.place));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 39);
        EXPECT_EQ(sent[0].Sub(), 16);
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(fields.U8(), c.kind);
        EXPECT_EQ(fields.U32(), c.itemId);
        EXPECT_EQ(fields.U16(), c.slot);
        EXPECT_EQ(fields.U64(), c.serverId);
        EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kFirst));
        // The companion's side is the same in both cases, because without a reply the orb stays on
        // the companion and can be dragged again.
        EXPECT_EQ(fields.U32(), kOrb242) << "the orb the companion wears";
        EXPECT_EQ(fields.U16(), 2) << "the orb's slot";
        EXPECT_EQ(fields.U64(), 5000u);
        socket.ClearPendingReply(39, 16);
    }
}

TEST_F(HelperInfoDialogTest, AFriendsDefenceOrbShowsItsTruncatedValueAndABorrowForAnotherCompanionLeavesTheList)
{
    OpenShown();
    Select(kFirst);
    STHelperSupportList list;
    list.entries.resize(1);
    // The fractions show how values are cut: 12.9 becomes "def 12" and 3.7 becomes "plus 3", where
    // rounding would give 13 and 4.
    list.entries[0] = {.charId = 44, .kind = 1, .secondaryValue = 3.7f, .primaryValue = 12.9f, .name = u"Ria",
                       .level = 30, .slot = 2, .group = 1};
    Dialog()->ReceiveSupportList(list);
    EXPECT_EQ(Last("AddFriendOrb"), (HelperTexts{"44", "8", "2", "Lv 30", "", "Ria", "def 12", "plus 3", "true"}));

    STHelperSupportEquipInfo reply;
    // The reply is for companion 602 while 601 is selected. The store must record the borrowed
    // orb, but the list on screen stays as it is.
    reply.value2 = kSecond;
    reply.helper = Companion(kSecond, 1);
    reply.helper.value1 = 44;
    Dialog()->ReceiveSupportEquip(reply);
    EXPECT_EQ(Calls(HelperInfoDialog_cl::kRootClip, "DelFriendOrb").size(), 0u);
    EXPECT_EQ(CHelperDatacontroller::BorrowedFriendOf(*store.FindHelper(kSecond)), 44);

    // Both ids are changed, in the reply and in the companion inside it, so that the reply now
    // concerns the selected companion throughout.
    reply.value2 = kFirst;
    reply.helper.helperId = kFirst;
    Dialog()->ReceiveSupportEquip(reply);
    // The orb borrowed for the companion on screen leaves the friends' list, named by the friend's
    // id 44.
    EXPECT_EQ(Last("DelFriendOrb"), (HelperTexts{"44"}));
    EXPECT_EQ(Last("SetFriendEquipOrb"), (HelperTexts{"1"}));
}
} // namespace

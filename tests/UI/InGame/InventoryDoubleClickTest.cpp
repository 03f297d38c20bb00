// The inventory's double click: the windows that take the item first, the worn items it puts on, and the uses
// by category that ask or refuse: the FP item's boxes, the social item's placement and the broadcast item's
// pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterTurn.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Item ids, each of its own classification of the same id.
constexpr int32_t kClickPotion = 520001;     // equip key 200, a plain consumable
constexpr int32_t kClickFpTonic = 520002;    // category 12, 20 FP
constexpr int32_t kClickFpDrink = 520003;    // category 13, 20 FP
constexpr int32_t kClickBench = 520004;      // category 84, social item 3
constexpr int32_t kClickMegaphone = 520005;  // category 71, the paid broadcast
constexpr int32_t kClickRing = 520006;       // key 141, armour
constexpr int32_t kClickSword = 520007;      // key 1, a weapon
constexpr int32_t kClickAskedRing = 520008;  // key 141 but category 80: asked before it is used
constexpr int32_t kClickCostumeHat = 520009; // key 11, armour without an ability slot
constexpr int32_t kClickSkillPoints = 520010; // category 64, skill points
constexpr int32_t kClickCostumeBox = 520011;  // category 106, a box whose result is a costume
constexpr int32_t kClickNeverWorn = 520012;   // key 1, classification 120100: never put on by a double click
constexpr int32_t kClickStone = 520013;       // category 57, aimed at worn items
constexpr int32_t kClickLicence = 520014;     // category 79, a personal shop licence
constexpr int32_t kClickExpiredBox = 520015;  // category 55, a box of a random-get group with an end date
constexpr int32_t kClickRename = 520016;     // category 65, a character name change
constexpr int32_t kClickBlankLetter = 520017; // category 78 without a text of its own
// Joins two rows of DoubleClickRows: the expired box carries it as its linkedValue and the
// random-get group as its id. The test of the end day reaches the date only through this match.
constexpr uint16_t kClickBoxGroup = 77;
constexpr uint16_t kClickBenchItem = 3;
// Half of it, 20, is the bench's reach from its middle. The placement test ends its floor 10 past
// the middle, so the middle has ground and the edge at 20 has none.
constexpr uint32_t kClickBenchSize = 40;
constexpr uint32_t kClickBenchDistance = 100;

// The classification id equals the item id, so an item and its kind can be made from the same
// constant. A row that shares or borrows a classification has to overwrite Item_Classify
// afterwards, as the never-worn item does.
tb_Item ClickItemRow(int32_t id)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.Item_Classify = static_cast<uint32_t>(id);
    row.maxStack = 1;
    return row;
}

// A key of 0 leaves the item without a wearable slot, so a double click can be decided by the
// category alone. Items to be worn pass their key as the third argument.
tb_Item_Classify ClickItemKind(int32_t id, uint8_t category, uint8_t key = 0)
{
    tb_Item_Classify row{};
    row.id = static_cast<uint32_t>(id);
    row.useKind = category;
    row.SlotType = key;
    // The mask of places where the item may be used. With 7 the place does not stand in the way,
    // so a refusal in these tests comes from the category, the key or the player's state.
    row.f13 = 7;
    return row;
}

// Items are derived from the list of kinds in the same order, so the position of a kind in that
// list is also the index of its item. The lines after the loop rely on that order.
Testing::CharacterTableRows DoubleClickRows()
{
    Testing::CharacterTableRows rows;
    const std::vector<tb_Item_Classify> kinds = {
        ClickItemKind(kClickPotion, 111, 200), ClickItemKind(kClickFpTonic, 12),   ClickItemKind(kClickFpDrink, 13),    ClickItemKind(kClickBench, 84),
        ClickItemKind(kClickMegaphone, 71),    ClickItemKind(kClickRing, 2, 141),  ClickItemKind(kClickSword, 1, 1),    ClickItemKind(kClickAskedRing, 80, 141),
        ClickItemKind(kClickCostumeHat, 2, 11), ClickItemKind(kClickSkillPoints, 64),
        ClickItemKind(kClickCostumeBox, 106), ClickItemKind(kClickStone, 57), ClickItemKind(kClickLicence, 79),
        ClickItemKind(kClickExpiredBox, 55), ClickItemKind(kClickRename, 65),
        ClickItemKind(kClickBlankLetter, 78)};
    for (const tb_Item_Classify& kind : kinds)
    {
        rows.items.push_back(ClickItemRow(static_cast<int32_t>(kind.id)));
        rows.classifications.push_back(kind);
    }
    // Indices 1 and 2 are the tonic and the drink, and 3 is the bench. A kind inserted before them
    // in the list would move these values to other items without any error.
    rows.items[1].fpAmount = 20;
    rows.items[2].fpAmount = 20;
    rows.items[3].linkedValue = kClickBenchItem;
    // Found by id and not by index, so this one survives a reordering of the list.
    for (tb_Item& item : rows.items)
        if (item.id == static_cast<uint32_t>(kClickExpiredBox)) item.linkedValue = kClickBoxGroup;
    // Built apart from the loop because its classification id, 120100, differs from its item id,
    // 520012.
    tb_Item neverWorn = ClickItemRow(kClickNeverWorn);
    neverWorn.Item_Classify = 120100;
    rows.items.push_back(neverWorn);
    // Key 1 is the sword's key, which a double click does put on. The helper writes the item id
    // into the row, so the id is then replaced by 120100 to match what the item refers to.
    tb_Item_Classify neverWornKind = ClickItemKind(kClickNeverWorn, 0, 1);
    neverWornKind.id = 120100;
    rows.classifications.push_back(neverWornKind);
    tb_Random_Get_Group group{};
    group.id = kClickBoxGroup;
    // The group runs out on 30 June 2020. No start is given, so only the end can turn the box
    // down.
    group.periodFlag = 1;
    group.endYear = 2020;
    group.endMonth = 6;
    group.endDay = 30;
    rows.randomGetGroups = {group};
    tb_Social_Item bench{};
    bench.id = kClickBenchItem;
    // Size first, then the distance in front of the player at which the bench is placed.
    bench.size = {kClickBenchSize, kClickBenchDistance, 0};
    rows.socialItems = {bench};
    return rows;
}

// Members are constructed in the order they are declared, so the tables are in place before the
// object manager and the local player are made. The three window pointers are borrowed from the
// panel and stay null until SetUp finds them.
class InventoryDoubleClickTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    // The base runs first because it provides the panel searched below. A failed assertion here
    // stops the test body from running.
    void SetUp() override
    {
        DialogFixture::SetUp();
        movies.RegisterMovieScript("cashradiopopup.gfx", Testing::SampleMovie("cashradiopopup"));
        uiStrings[21035] = u"extra FP held";
        uiStrings[21036] = u"again in {0} hours";
        uiStrings[21037] = u"past the ceiling";
        uiStrings[21041] = u"FP full";
        // These rows carry nothing but their id, which is enough because the tests recognise the
        // boxes by GetCurrentBoxId(). The FP refusals are told apart by their text instead, hence
        // the strings above.
        for (const uint16_t id : {23002, 23003, 23006, 344, 18073, 45301, 45302, 3063, 3071, 52438, 52439})
            popups[id].id = id;
        // Comes after the strings and box rows are filled in, so that the load picks them up.
        uiText.Load();
        inventory = panel->Find<InventoryDialog_cl>();
        bank = panel->Find<BankDialog_cl>();
        equipment = panel->Find<EquipmentDialog_cl>();
        ASSERT_TRUE(inventory && bank && equipment);
        // The collision toolkit is shared by the whole process. Floors left by another test would
        // give ground where the placement test expects none.
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        // Without the peer there is nobody to receive the requests that Sent() reads back.
        ASSERT_TRUE(ConnectPeer());
    }
    // Puts back the state that outlives the fixture: the collision surfaces, the item use counts
    // and the bank and equipment windows. The player is destroyed before the base is torn down, so
    // nothing after that may touch the player reference.
    void TearDown() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        CGameItemUseInfoManager::GetInstance().Clear();
        bank->Close();
        equipment->Close();
        equipment->ClearAll();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The item in bag slot `slot`, which is also its position on the first page.
    void Put(int32_t itemId, int32_t slot)
    {
        STItemInfo item = STItemInfo::Zeroed();
        item.itemId = itemId;
        // The server id tells which slot an item came from: slot 9 gives 6009. Tests compare
        // against this number to see that a window received the right item.
        item.serverId = 6000 + slot;
        item.count = 1;
        // A fatal assertion in a helper ends only the helper. The calling test records the failure
        // but carries on with its next line.
        ASSERT_TRUE(inventory->SetItem(slot, item));
    }
    // Reads what has arrived since the previous call, so a second call in the same test sees only
    // the newer requests. Tests use this to check one click at a time.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Reduces the messages to (main, sub) pairs in order. Comparing the whole list also catches an
    // extra or missing request, not just a wrong one.
    static std::vector<std::pair<int, int>> Commands(const std::vector<Testing::PeerMessage>& sent)
    {
        std::vector<std::pair<int, int>> commands;
        for (const Testing::PeerMessage& message : sent)
            commands.emplace_back(message.Main(), message.Sub());
        return commands;
    }
    // Gives the text of the latest box ever opened, even if it has been closed since. A caller
    // that needs to know whether a new one opened must count the calls as well.
    std::string ShownBoxText() const
    {
        const std::vector<std::string> box = LastCall("OpenMessageBox");
        return box.size() > 1 ? box[1] : "(none)";
    }
    // The destination slot of a move request.
    static int32_t MoveDestinationSlot(const Testing::PeerMessage& message)
    {
        // The message holds the source as container, 32-bit value and slot, then the destination
        // in the same layout. Reads advance the reader, so five fields are skipped, 12 bytes in
        // all, before the destination slot.
        Testing::PeerReader reader = message.Reader();
        reader.U8();
        reader.U32();
        reader.U16();
        reader.U8();
        reader.U32();
        // Read as signed, so that a negative slot would show as such and not as a number near
        // 65535.
        return static_cast<int16_t>(reader.U16());
    }

    const Testing::CharacterTables tables{DoubleClickRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    InventoryDialog_cl* inventory = nullptr;
    BankDialog_cl* bank = nullptr;
    EquipmentDialog_cl* equipment = nullptr;
};

// The same item is clicked twice, and only the bank's state differs. The first click leaves the
// item in its slot, as the peer sends no reply, so the second click finds it there.
TEST_F(InventoryDoubleClickTest, WithTheBankOpenOnlyTheBankReceivesTheItem)
{
    Put(kClickPotion, 0);
    ASSERT_TRUE(inventory->DoubleClickItem(0));
    EXPECT_EQ(Commands(Sent()), (std::vector<std::pair<int, int>>{{8, 17}})) << "used while the bank is closed";
    bank->Open(nullptr);
    EXPECT_TRUE(inventory->DoubleClickItem(0));
    EXPECT_EQ(Commands(Sent()), (std::vector<std::pair<int, int>>{{8, 2}})) << "not used: moved into the bank";
    // An id of 0 means that no box is up: the move into the bank asks nothing.
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
}

// The ceiling is 200 and the items add 20. From 190 the sum is 210, so the box asks; from 180 it
// is exactly 200 and the item is used at once. Extra FP leads to a box even at 0 FP, and three
// uses today stop the tonic but not the drink.
TEST_F(InventoryDoubleClickTest, TheFpItemAsksOrRefusesByTheFpItWouldAdd)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        int32_t fp;
        int32_t extraFp;
        uint8_t usedToday;
        const char* box;
        bool usedAtOnce;
    };
    const Case cases[] = {
        {"extra FP 5 whatever the FP", kClickFpTonic, 0, 5, 0, "extra FP held", false},
        {"190 and 20 pass the ceiling", kClickFpTonic, 190, 0, 0, "past the ceiling", false},
        {"180 and 20 reach it", kClickFpTonic, 180, 0, 0, nullptr, true},
        {"at the ceiling", kClickFpDrink, 200, 0, 0, "FP full", false},
        {"a tonic used three times today", kClickFpTonic, 0, 0, 3, "again in 0 hours", false},
        {"the drink has no daily limit", kClickFpDrink, 0, 0, 3, nullptr, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetMessageBox()->RemoveCurrentMessageBox();
        // Counted before the click because ShownBoxText() would still return the previous case's
        // text if no box opened. The count must grow by exactly one when a box is expected and
        // stay as it was otherwise.
        const size_t boxes = CountCalls("OpenMessageBox");
        player.Status().Fp().SetFPInfo(c.fp, c.extraFp, 0, 0);
        // The count is filed under the item's category, 12 for the tonic and 13 for the drink, so
        // it has to follow the item of the case.
        const ItemUseInfo uses{c.itemId == kClickFpTonic ? 12 : 13, c.usedToday, 0};
        CGameItemUseInfoManager::GetInstance().SetUseInfo(&uses);
        Put(c.itemId, 1);
        inventory->DoubleClickItem(1);
        EXPECT_EQ(Commands(Sent()).size(), c.usedAtOnce ? 1u : 0u);
        EXPECT_EQ(CountCalls("OpenMessageBox"), boxes + (c.box ? 1 : 0));
        if (c.box)
        {
            EXPECT_EQ(ShownBoxText(), c.box);
        }
    }
    // Slot 1 still holds the drink of the last case. With 190 FP its 20 pass the ceiling again,
    // and answering true has to send the use that the box held back.
    player.Status().Fp().SetFPInfo(190, 0, 0, 0);
    inventory->DoubleClickItem(1);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(Commands(Sent()), (std::vector<std::pair<int, int>>{{8, 17}})) << "the box's first button uses it";
}

TEST_F(InventoryDoubleClickTest, ASocialItemAtASpotWhoseEdgeHasNoGroundIsRefusedWith23002AndSendsNothing)
{
    Put(kClickBench, 2);
    // The bench is measured from the player along the facing direction, so the floor is laid
    // relative to this point and the test does not depend on where the player starts.
    const hkvVec3 spot = player.GetPosition() + CharacterTurn::GetFrontDirection(player) * float(kClickBenchDistance);
    const float half = float(kClickBenchSize / 2);
    // The floor ends between the spot and its edge on the far side in x.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f, -10000.0f, spot.x + half / 2.0f));
    EXPECT_TRUE(inventory->DoubleClickItem(2));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 23002);
    EXPECT_TRUE(Sent().empty());
    GetMessageBox()->RemoveCurrentMessageBox();
    // Surfaces add up, so the short floor is removed before the endless one is laid. The first box
    // is closed too, which leaves the second click a fresh start.
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
    EXPECT_TRUE(inventory->DoubleClickItem(2));
    EXPECT_EQ(Commands(Sent()), (std::vector<std::pair<int, int>>{{45, 1}})) << "ground everywhere";
}

TEST_F(InventoryDoubleClickTest, ABroadcastItemOpensThePaidBroadcastPopUpWithTheItem)
{
    Put(kClickMegaphone, 3);
    EXPECT_TRUE(inventory->DoubleClickItem(3));
    // The pop-up is looked up only after two update rounds, not straight after the click.
    PumpAndUpdate();
    PumpAndUpdate();
    auto* radio = panel->Find<ServerRadioDialog_cl>();
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->IsOpen());
    // Compares pointers: the pop-up refers to the bag's own slot item and not to a copy of it.
    EXPECT_EQ(radio->GetSourceItem(), inventory->GetSlot(InventoryDialog_cl::kBagContainer, 3));
    EXPECT_TRUE(Sent().empty()) << "the pop-up sends, not the double click";
}

// Ability slots 4 and 5 both take rings. Slot 4 is filled beforehand, so the new ring has to go to
// 5. The second ring has the same key 141, yet its category 80 is looked at first and brings up
// the question.
TEST_F(InventoryDoubleClickTest, WithTheEquipmentOpenARingGoesToTheFreeSecondRingSlotAndAnAskedItemIsNotPutOn)
{
    STItemInfo worn = STItemInfo::Zeroed();
    worn.itemId = kClickRing;
    // Outside the 6000 range that Put() hands out, so the worn ring cannot be mistaken for one in
    // the bag.
    worn.serverId = 9001;
    worn.count = 1;
    equipment->SetSlotItem(EquipmentDialog_cl::kAbilityContainer, 4, worn);
    equipment->Open(nullptr);
    Put(kClickRing, 4);
    EXPECT_TRUE(inventory->DoubleClickItem(4));
    std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Commands(sent), (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_EQ(MoveDestinationSlot(sent[0]), 5);
    Put(kClickAskedRing, 5);
    EXPECT_TRUE(inventory->DoubleClickItem(5));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 344) << "asked, as its category says";
    EXPECT_TRUE(Sent().empty());
}

// False means that the click did nothing with the item. The hat has key 11 and no ability slot, so
// with the equipment window closed there is nothing left to do with it.
TEST_F(InventoryDoubleClickTest, WithTheEquipmentClosedAWeaponIsStillPutOnButACostumePartIsNot)
{
    Put(kClickSword, 6);
    EXPECT_TRUE(inventory->DoubleClickItem(6));
    std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Commands(sent), (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_EQ(MoveDestinationSlot(sent[0]), 0);
    Put(kClickCostumeHat, 7);
    EXPECT_FALSE(inventory->DoubleClickItem(7)) << "no ability slot and no category of its own";
    EXPECT_TRUE(Sent().empty());
}

// With 10 points in total and 10 used the item is turned down without a box. With 12 used, box
// 18073 asks, and the request goes out only after the answer.
TEST_F(InventoryDoubleClickTest, ASkillPointItemAsksBelowTheLimitAndItsFirstButtonSendsItsPlace)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.m_nTotalSkillPoint = 10;
    skills.m_nUsedSkillPoint = 10;
    Put(kClickSkillPoints, 8);
    EXPECT_FALSE(inventory->DoubleClickItem(8)) << "at the limit";
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
    skills.m_nUsedSkillPoint = 12;
    EXPECT_TRUE(inventory->DoubleClickItem(8));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 18073);
    GetMessageBox()->AnswerCurrent(true);
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Commands(sent), (std::vector<std::pair<int, int>>{{6, 114}}));
    Testing::PeerReader reader = sent[0].Reader();
    // The place is sent as a container, 2 for the bag, followed by the slot number 8.
    EXPECT_EQ(reader.U8(), 2);
    EXPECT_EQ(reader.U16(), 8);
    // The skill list is shared between tests, so both counts go back to 0.
    skills.m_nTotalSkillPoint = 0;
    skills.m_nUsedSkillPoint = 0;
}

TEST_F(InventoryDoubleClickTest, ABoxWhoseResultHasNoRoomInItsTabShows45301AndOtherwiseOpensTheGachaWindowWithIt)
{
    Put(kClickCostumeBox, 9);
    auto* gacha = panel->Find<GachaUseDialog_cl>();
    ASSERT_NE(gacha, nullptr);
    STItemInfo hat = STItemInfo::Zeroed();
    hat.itemId = kClickCostumeHat;
    hat.count = 1;
    // Fills the costume tab to its last slot, since one gap would count as room. The box lies in
    // the bag, which stays nearly empty, so the refusal must come from the tab of the result.
    for (int32_t slot = 0; slot < Testing::kServerBagTabSlots; ++slot)
        inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, slot, hat);
    EXPECT_TRUE(inventory->DoubleClickItem(9));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45301) << "the costume tab is full, the bag is not";
    EXPECT_EQ(gacha->GetReservedServerId(), 0);
    GetMessageBox()->RemoveCurrentMessageBox();
    // One free slot anywhere in the tab is enough. The same click then reserves the box in the
    // gacha window, where 6009 is the server id from slot 9, and still sends nothing.
    inventory->ClearSlot(InventoryDialog_cl::kCostumeContainer, 3, false);
    EXPECT_TRUE(inventory->DoubleClickItem(9));
    EXPECT_EQ(gacha->GetReservedServerId(), 6009);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
    EXPECT_TRUE(Sent().empty());
}
} // namespace

namespace
{
// Tried with the window closed and open because these are separate ways to put an item on. The key
// is the sword's, so only the classification keeps the item off.
TEST_F(InventoryDoubleClickTest, ClassificationOneTwentyThousandOneHundredIsNeverPutOnByADoubleClick)
{
    Put(kClickNeverWorn, 10);
    EXPECT_FALSE(inventory->DoubleClickItem(10)) << "the equipment window closed";
    equipment->Open(nullptr);
    EXPECT_FALSE(inventory->DoubleClickItem(10)) << "the equipment window open";
    EXPECT_TRUE(Sent().empty());
}

// Menu entry 2 goes further than a double click: the costume hat, which a double click leaves
// alone when the equipment window is closed, is moved here to a shape slot.
TEST_F(InventoryDoubleClickTest, TheMenusPutOnReachesTheAbilitySlotsWithTheFreeSlotChoice)
{
    STItemInfo worn = STItemInfo::Zeroed();
    worn.itemId = kClickRing;
    worn.serverId = 9001;
    worn.count = 1;
    equipment->SetSlotItem(EquipmentDialog_cl::kAbilityContainer, 4, worn);
    struct Case
    {
        const char* name;
        int32_t itemId;
        int32_t kind;
        int32_t slot;
    };
    // Kind is the destination container, 1 for ability and 0 for shape. The ring expects slot 5
    // because slot 4 was filled above; the sword and the hat both expect slot 0 but in different
    // containers.
    const Case cases[] = {{"a sword to its weapon slot", kClickSword, 1, 0},
                          {"a second ring beside the worn one", kClickRing, 1, 5},
                          {"a costume hat to its shape slot", kClickCostumeHat, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Put(c.itemId, 11);
        EXPECT_TRUE(inventory->RightMenuAction(11, 2));
        const std::vector<Testing::PeerMessage> sent = Sent();
        ASSERT_EQ(Commands(sent), (std::vector<std::pair<int, int>>{{8, 2}}));
        Testing::PeerReader reader = sent[0].Reader();
        // The first three reads pass over the source, so that the next byte is the destination's
        // container.
        reader.U8();
        reader.U32();
        reader.U16();
        EXPECT_EQ(reader.U8(), c.kind);
        reader.U32();
        EXPECT_EQ(static_cast<int16_t>(reader.U16()), c.slot);
    }
}

TEST_F(InventoryDoubleClickTest, TheMenusUseUsesTheItemEvenWithTheBankOpen)
{
    Put(kClickPotion, 12);
    bank->Open(nullptr);
    // Entry 5 is an explicit use, so the open bank does not take the item first as it does on a
    // double click.
    EXPECT_TRUE(inventory->RightMenuAction(12, 5));
    EXPECT_EQ(Commands(Sent()), (std::vector<std::pair<int, int>>{{8, 17}})) << "used, not moved into the bank";
}

TEST_F(InventoryDoubleClickTest, TheMenusAimAtWornItemsMarksTheEquipmentTargeting)
{
    Put(kClickStone, 13);
    EXPECT_FALSE(inventory->IsEquipmentTargeting());
    EXPECT_TRUE(inventory->RightMenuAction(13, 8));
    EXPECT_TRUE(inventory->IsEquipmentTargeting());
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 3);
    // The cursor belongs to the shared UI manager and would otherwise keep the targeting shape in
    // later tests.
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
}

// Both clicks open a box, but only the one inside the area can be confirmed into a shop.
// Confirming hands the licence to the shop window, 6014 from slot 14, and marks the bag slot as in
// use.
TEST_F(InventoryDoubleClickTest, APersonalShopLicenceAsksOnlyInsideAShopArea)
{
    Put(kClickLicence, 14);
    EXPECT_TRUE(inventory->DoubleClickItem(14));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 52438) << "outside every shop area";
    GetMessageBox()->RemoveCurrentMessageBox();
    player.LocalEventBoxes().SetShopAreaFlag(1);
    EXPECT_TRUE(inventory->DoubleClickItem(14));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 3063);
    GetMessageBox()->AnswerCurrent(true);
    const auto* shop = panel->Find<PersonalShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetLicenceServerId(), 6014);
    EXPECT_EQ(shop->GetLicenceSlot().slot, 14);
    EXPECT_EQ(inventory->GetSlot(InventoryDialog_cl::kBagContainer, 14)->GetInUseMark(), 1);
    player.LocalEventBoxes().SetShopAreaFlag(0);
}

TEST_F(InventoryDoubleClickTest, ABoxOfARandomGetGroupPastItsEndDayShows45302)
{
    Put(kClickExpiredBox, 15);
    EXPECT_TRUE(inventory->DoubleClickItem(15));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 45302) << "without the server clock the offer stands";
    GetMessageBox()->RemoveCurrentMessageBox();
    // 1700000000 seconds after the epoch falls on 14 November 2023, past the group's last day of
    // 30 June 2020. Before a clock is set, the end date is not held against the box.
    GachaRules::SetServerClock([] { return int64_t{1700000000}; });
    EXPECT_TRUE(inventory->DoubleClickItem(15));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45302);
    // The clock is static, so it is taken away again; otherwise date checks in later tests would
    // run against 2023.
    GachaRules::SetServerClock({});
}
} // namespace

namespace
{
TEST_F(InventoryDoubleClickTest, TheMenusSocketAndBroochEntriesHandTheItemToTheirWindows)
{
    Put(kClickSword, 16);
    auto* sockets = panel->Find<SocketDialog_cl>();
    auto* brooch = panel->Find<BroachDialog_cl>();
    ASSERT_TRUE(sockets && brooch);
    EXPECT_TRUE(inventory->RightMenuAction(16, 12));
    EXPECT_EQ(sockets->GetTargetItemId(), 6016);
    EXPECT_TRUE(inventory->RightMenuAction(16, 13));
    EXPECT_EQ(brooch->GetShownSerial(), 6016);
    // Both windows are handed 0 again so that they do not keep an item of this test.
    sockets->SetTargetItemId(0);
    brooch->SetBroochItem(0);
}

// The click only passes the item to the window, by server id and by place. No request leaves at
// this point.
TEST_F(InventoryDoubleClickTest, ANameChangeItemOpensItsWindowWithTheItem)
{
    Put(kClickRename, 17);
    auto* names = panel->Find<NameChangeDialog_cl>();
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(inventory->DoubleClickItem(17));
    EXPECT_EQ(names->GetSourceServerId(), 6017);
    EXPECT_EQ(names->GetSourceSlot().slot, 17);
    EXPECT_TRUE(Sent().empty());
}
} // namespace

namespace
{
// The result is true because the click was dealt with, even though no text exists to show. The
// in-use mark must stay 0, or the letter would remain blocked with no window open to release it.
TEST_F(InventoryDoubleClickTest, ALetterWithoutATextIsDoneWithNothingShown)
{
    Put(kClickBlankLetter, 18);
    EXPECT_TRUE(inventory->DoubleClickItem(18));
    EXPECT_EQ(inventory->GetSlot(InventoryDialog_cl::kBagContainer, 18)->GetInUseMark(), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryDoubleClickTest, TheMenusTradeEntryOffersTheItemOnceAndNotWhileTheTradeIsLocked)
{
    auto* trade = panel->Find<PersonalTradeDialog_cl>();
    ASSERT_NE(trade, nullptr);
    constexpr uint32_t kTradePartner = 70;
    // The parties are set before the window opens, with the local player as one side and object 70
    // as the other.
    trade->SetTradeParties(&player, kTradePartner);
    trade->Open(nullptr);
    ASSERT_TRUE(trade->IsOpen());
    Put(kClickPotion, 19);
    EXPECT_TRUE(inventory->RightMenuAction(19, 17));
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Commands(sent), (std::vector<std::pair<int, int>>{{10, 3}}));
    Testing::PeerReader reader = sent[0].Reader();
    EXPECT_EQ(reader.U8(), 1) << "add";
    EXPECT_EQ(reader.U8(), InventoryDialog_cl::kBagContainer);
    EXPECT_EQ(reader.U16(), 19);
    // Locks the player's own side. The entry then fails without sending, and the menu shows the
    // same state at index 17, the number of the action.
    trade->SetTradeStatus(player.GetObjectId(), true);
    EXPECT_FALSE(inventory->RightMenuAction(19, 17));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(inventory->MenuEntryStates(*inventory->GetSlot(InventoryDialog_cl::kBagContainer, 19))[17],
              InventoryDialog_cl::kMenuDisabled);
    // The lock is lifted before closing, so the window is not left locked.
    trade->SetTradeStatus(player.GetObjectId(), false);
    trade->Close();
}
} // namespace

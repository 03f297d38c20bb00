// The inventory's use and equip checks, the equip move that asks before it seals an item and the confirmation of
// a travel item: which refusal comes first, which shows a box and which only a chat line, where an item may be
// used, and what a confirmation sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Item ids, each of its own classification of the same id.
constexpr int32_t kCheckedSword = 111001;       // a weapon of any class from level 10
constexpr int32_t kTonic = 111002;       // a healing buff item
constexpr int32_t kFreeTonic = 111003;   // the same buff, exempt from the gauge checks
constexpr int32_t kLostTonic = 111004;   // a buff item whose buff has no row
constexpr int32_t kFieldScroll = 111005; // usable in districts only (mask 5)
constexpr int32_t kOddScroll = 111006;   // usable nowhere (mask 0)
constexpr int32_t kHarbourTicket = 111007; // a travel item to district 41
constexpr int32_t kMazeTicket = 111008;    // a travel item to maze 500 (entry limit 3)
constexpr int32_t kOpenMazeTicket = 111009; // a travel item to maze 501 (no entry limit)
constexpr int32_t kSealingRing = 111010;    // armour that seals when worn
constexpr int32_t kTimedTonic = 111011;     // a healing buff item with a period of kind 2 (no exemption)
// The only buff row in the tables. The lost tonic links to this number plus one, 701, which finds
// no row.
constexpr uint16_t kHealBuff = 700;
constexpr int16_t kTicketHarbour = 41;
// The two ids after kTicketText, 9305 and 9306, are taken as well: SetUp uses them for the maze
// texts with and without a limit. A new text id has to start above them.
constexpr uint16_t kTicketHarbourName = 9301, kTicketMazeName = 9302, kTicketOpenMazeName = 9303, kTicketText = 9304;

// With the defaults an item has no level or class requirement: level 0 suits any player, and class
// 0 stands for any class, as on the sword.
tb_Item ItemRow(int32_t id, uint16_t level = 0, uint8_t classId = 0)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.Item_Classify = static_cast<uint32_t>(id);
    row.requiredLevel = level;
    row.classId = classId;
    return row;
}

// The mask says where the item may be used. 5 allows districts but not mazes and 0 allows nothing,
// while the default of 7 keeps the place out of the other checks.
tb_Item_Classify Kind(int32_t id, uint8_t category, uint8_t mask = 7)
{
    tb_Item_Classify row{};
    row.id = static_cast<uint32_t>(id);
    row.useKind = category;
    row.f13 = mask;
    return row;
}

// The values below are assigned by position, so items and classifications must keep the same
// order. Index 0 is the sword, 1 to 3 are the first tonics, 6 to 8 the tickets, 9 the ring and 10
// the timed tonic.
Testing::CharacterTableRows CheckRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {ItemRow(kCheckedSword, 10), ItemRow(kTonic),       ItemRow(kFreeTonic),     ItemRow(kLostTonic),
                  ItemRow(kFieldScroll), ItemRow(kOddScroll),    ItemRow(kHarbourTicket), ItemRow(kMazeTicket),
                  ItemRow(kOpenMazeTicket), ItemRow(kSealingRing), ItemRow(kTimedTonic)};
    rows.items[1].linkedValue = kHealBuff;
    rows.items[2].linkedValue = kHealBuff;
    rows.items[2].gaugeCheckExemption = 2;
    rows.items[10].linkedValue = kHealBuff;
    // The same number 2 that exempts the free tonic, but in the period field, where it must have
    // no such effect.
    rows.items[10].periodKind = 2;
    rows.items[10].periodValue = 30;
    rows.items[3].linkedValue = kHealBuff + 1;
    // The kind decides what the linked value refers to: 12 makes it a district id and 11 a maze
    // id.
    rows.items[6].linkedKind = 12;
    rows.items[6].linkedValue = kTicketHarbour;
    rows.items[7].linkedKind = 11;
    rows.items[7].linkedValue = 500;
    rows.items[8].linkedKind = 11;
    rows.items[8].linkedValue = 501;
    // This flag makes the ring seal when it is put on, so the equip move has to ask first.
    rows.items[9].f11 = 1;
    rows.classifications = {Kind(kCheckedSword, 1),        Kind(kTonic, 11),          Kind(kFreeTonic, 11),
                            Kind(kLostTonic, 11),   Kind(kFieldScroll, 0, 5), Kind(kOddScroll, 0, 0),
                            Kind(kHarbourTicket, 110), Kind(kMazeTicket, 110), Kind(kOpenMazeTicket, 110),
                            Kind(kSealingRing, 2),     Kind(kTimedTonic, 11)};
    // Only the sword gets a slot key, so it is the weapon that the equip checks let through.
    rows.classifications[0].SlotType = 1;
    tb_Buff heal{};
    heal.id = kHealBuff;
    // Makes the buff one that heals hit points, so the use check compares them with their maximum.
    heal.statKind1 = 13;
    rows.buffs = {heal};
    tb_district harbour{};
    harbour.id = kTicketHarbour;
    harbour.nameTextId = kTicketHarbourName;
    rows.districts = {harbour};
    tb_Maze_Info maze{};
    maze.id = 500;
    maze.nameTextId = kTicketMazeName;
    // The first of the three numbers is the entry limit, and 0 there means that there is none. The
    // second maze is a copy that differs in id, name and limit.
    maze.f9_11 = {3, 0, 0};
    tb_Maze_Info open = maze;
    open.id = 501;
    open.nameTextId = kTicketOpenMazeName;
    open.f9_11 = {0, 0, 0};
    rows.mazes = {maze, open};
    tb_item_script ticketName{};
    ticketName.id = kMazeTicket;
    ticketName.itemName = u"Marsh Ticket";
    rows.itemScripts = {ticketName};
    // Both maze tickets share one script row, so both boxes name the item "Marsh Ticket" and
    // differ only in the maze and its entries.
    rows.items[7].Item_Script_ID = kMazeTicket;
    rows.items[8].Item_Script_ID = kMazeTicket;
    return rows;
}

// The starting state suits the refusals: level 20 is enough for the level 10 sword, and hit points
// are full at 100 of 100, so a plain healing item is refused until a test lowers them.
class InventoryItemChecksTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (const uint16_t id : {52005, 18002, 52009, 52007, 21041, 21042, 18302, 891})
            popups[id].id = id;
        // These three boxes need texts because the tests read the finished sentence. 18301 asks
        // about a district, 18303 about a maze with a limit and 18304 about one without. The boxes
        // above are recognised by id alone.
        popups[18301] = {.id = 18301, .messageTextId = kTicketText};
        popups[18303] = {.id = 18303, .messageTextId = kTicketText + 1};
        popups[18304] = {.id = 18304, .messageTextId = kTicketText + 2};
        uiStrings[kTicketHarbourName] = u"Harbour";
        uiStrings[kTicketMazeName] = u"Marsh";
        uiStrings[kTicketOpenMazeName] = u"Open Marsh";
        uiStrings[kTicketText] = u"To {0} with {1}?";
        uiStrings[kTicketText + 1] = u"{0} with {1}: {2} of {3}";
        uiStrings[kTicketText + 2] = u"{0} with {1}, no limit";
        uiStrings[21051] = u"Your hit points are full.";
        uiText.Load();
        inventory = panel->Find<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        player.SetLevel(20);
        player.Stats().SetMaxHP(100.0f);
        player.Stats().SetHP(100.0f);
        ASSERT_TRUE(ConnectPeer());
    }
    // Maze and district are kept in the shared packet parser and return to 0. The scene manager
    // was given the player's address, so its entry is removed before the player is destroyed.
    void TearDown() override
    {
        CPacketParser::GetInstance().SetInMaze(0);
        CPacketParser::GetInstance().SetCurrentDistrictId(0);
        VGamePlugInSceneManager::GetInstance().DeleteRimLightEntity(&player);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The item in bag slot `slot`, with the record's condition.
    VUserInterfaceItem* Put(int32_t itemId, int32_t slot, uint8_t condition = 0, uint8_t sealed = 0)
    {
        STItemInfo item = STItemInfo::Zeroed();
        item.itemId = itemId;
        item.serverId = 5000 + slot;
        item.count = 1;
        // A condition of 2 marks a destroyed item, and a sealed value of 1 an item already sealed.
        item.condition = condition;
        item.sealed = sealed;
        // A fatal assertion needs a function that returns nothing, so this helper can only record
        // the failure and go on.
        EXPECT_TRUE(inventory->SetItem(slot, item));
        return inventory->SearchItemFromSlotIndex(slot);
    }
    int32_t Box() const { return GetMessageBox()->GetCurrentBoxId(); }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{CheckRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(InventoryItemChecksTest, ADestroyedWeaponIsRefusedSilentlyOrWithItsOwnBoxBeforeTheClassAndLevelOnes)
{
    // At level 1 the level check would fail too, with box 52007. Seeing 18002 instead shows that
    // the destroyed state is tested first.
    player.SetLevel(1); // also below the weapon's level
    VUserInterfaceItem* sword = Put(kCheckedSword, 0, 2);
    EXPECT_FALSE(inventory->CheckEquipRequirement(sword, false));
    EXPECT_EQ(Box(), 0) << "nothing shown without showMessage";
    EXPECT_FALSE(inventory->CheckEquipRequirement(sword, true));
    EXPECT_EQ(Box(), 18002);
}

TEST_F(InventoryItemChecksTest, TheEquipRefusalsComeInTheirOrder)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        uint16_t level;
        int32_t box;
    };
    const Case cases[] = {
        {"a buff item is not worn", kTonic, 20, 52005},
        {"below the weapon's level", kCheckedSword, 9, 52007},
        {"a fitting weapon", kCheckedSword, 10, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetMessageBox()->RemoveCurrentMessageBox();
        player.SetLevel(c.level);
        // Refusal and box go together in this table, so a box of 0 also stands for an accepted
        // item. Level 9 falls one short of the sword's 10, and level 10 is just enough.
        EXPECT_EQ(inventory->CheckEquipRequirement(Put(c.itemId, 1), true), c.box == 0);
        EXPECT_EQ(Box(), c.box);
    }
}

TEST_F(InventoryItemChecksTest, ADirectedSceneThatHoldsThePlayersLooksRefusesAWeaponWithoutABox)
{
    VUserInterfaceItem* sword = Put(kCheckedSword, 0);
    // The same sword passes first, so the refusal that follows can only come from the scene
    // holding the player.
    ASSERT_TRUE(inventory->CheckEquipRequirement(sword, true));
    VGamePlugInSceneManager::GetInstance().AddRimLightEntity(&player, 1.0f);
    EXPECT_FALSE(inventory->CheckEquipRequirement(sword, true));
    EXPECT_EQ(Box(), 0);
}

// The drop reports true even when the weapon stays put, so the number of messages is what tells a
// move from a refusal. The scene blocks the weapon only; the tonic still moves.
TEST_F(InventoryItemChecksTest, ADirectedSceneThatHoldsThePlayersLooksKeepsADroppedWeaponWhereItIs)
{
    const struct
    {
        const char* name;
        int32_t itemId;
        bool directing;
        size_t sent;
    } cases[] = {
        {"a weapon moves to the empty slot", kCheckedSword, false, 1},
        {"a weapon stays while the scene holds the player", kCheckedSword, true, 0},
        {"a tonic moves whatever the scene", kTonic, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.directing) VGamePlugInSceneManager::GetInstance().AddRimLightEntity(&player, 1.0f);
        VUserInterfaceItem* dragged = Put(c.itemId, 0);
        EXPECT_TRUE(inventory->DropItem(dragged, 9));
        const auto sent = Sent();
        // Fatal, because the line below reads the first message and must not run on an empty list.
        ASSERT_EQ(sent.size(), c.sent);
        if (c.sent != 0)
        {
            EXPECT_EQ(sent[0].Sub(), 2) << "the move";
        }
        // Released after each case, so that the next one sets its own state.
        VGamePlugInSceneManager::GetInstance().DeleteRimLightEntity(&player);
    }
}

// Mask 5 fails in a maze with box 18302. Mask 0 fails as well, but without a box even though
// showing messages is on.
TEST_F(InventoryItemChecksTest, WhereAnItemMayBeUsedAndWhatARefusalShows)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        bool inMaze;
        bool usable;
        int32_t box;
    };
    const Case cases[] = {
        {"mask 5 in a district", kFieldScroll, false, true, 0},
        {"mask 5 in a maze", kFieldScroll, true, false, 18302},
        {"mask 0 anywhere", kOddScroll, false, false, 0},
    };
    player.Stats().SetHP(50.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetMessageBox()->RemoveCurrentMessageBox();
        CPacketParser::GetInstance().SetInMaze(c.inMaze ? 1 : 0);
        EXPECT_EQ(inventory->CheckUseRequirement(Put(c.itemId, 2), true), c.usable);
        EXPECT_EQ(Box(), c.box);
    }
}

// The refusal is a chat line and appears even with showMessage false, unlike the boxes. The free
// tonic passes at full hit points, the timed one does not, and at 60 of 100 the plain tonic passes
// too.
TEST_F(InventoryItemChecksTest, AHealingItemAtFullHitPointsIsRefusedInTheChatEvenWithoutShowMessage)
{
    auto* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t before = chat->GetLines().size();
    EXPECT_FALSE(inventory->CheckUseRequirement(Put(kTonic, 3), false));
    ASSERT_EQ(chat->GetLines().size(), before + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"Your hit points are full.");
    EXPECT_EQ(Box(), 0);
    EXPECT_TRUE(inventory->CheckUseRequirement(Put(kFreeTonic, 4), true)) << "exempt from the gauges";
    EXPECT_FALSE(inventory->CheckUseRequirement(Put(kTimedTonic, 7), true)) << "a period of kind 2 exempts nothing";
    player.Stats().SetHP(60.0f);
    EXPECT_TRUE(inventory->CheckUseRequirement(Put(kTonic, 3), true));
}

TEST_F(InventoryItemChecksTest, ABuffItemWithoutItsBuffRowIsLoggedWithTheEffectValue)
{
    const Testing::LogCapture& log = CaptureLog();
    EXPECT_FALSE(inventory->CheckUseRequirement(Put(kLostTonic, 5), true));
    // 701 is the buff id the item links to, not the item's own id.
    EXPECT_TRUE(log.Contains("Fatal Error : Buff Table of ITEM(701) is NULL"));
}

TEST_F(InventoryItemChecksTest, AnItemStillCoolingDownIsRefusedWithoutABox)
{
    // The exempt tonic is chosen because hit points are full here. A plain one would be refused
    // for that reason and would prove nothing about the cooldown.
    VUserInterfaceItem* tonic = Put(kFreeTonic, 6);
    tonic->SlotCoolStart(5000.0f, 0.0f, true);
    EXPECT_FALSE(inventory->CheckUseRequirement(tonic, true));
    EXPECT_EQ(Box(), 0);
}

TEST_F(InventoryItemChecksTest, ATravelItemToTheDistrictThePlayerStandsInIsRefused)
{
    CPacketParser::GetInstance().SetCurrentDistrictId(kTicketHarbour);
    EXPECT_FALSE(inventory->CheckUseRequirement(Put(kHarbourTicket, 7), true));
    EXPECT_EQ(Box(), 18302);
    GetMessageBox()->RemoveCurrentMessageBox();
    // The next id, 42, is a district other than the ticket's 41, so the same ticket is accepted.
    CPacketParser::GetInstance().SetCurrentDistrictId(kTicketHarbour + 1);
    EXPECT_TRUE(inventory->CheckUseRequirement(Put(kHarbourTicket, 7), true));
}

TEST_F(InventoryItemChecksTest, ASealOnEquipItemAsksFirstUnlessSealedAndADestroyedOneSendsNothing)
{
    // From bag slot 8 to ability slot 3, written as container, item and slot for both ends. The
    // same move serves all three calls; only the item's condition and seal change.
    const STItemMoveInfo move{{2, kSealingRing, 8}, {1, kSealingRing, 3}};
    inventory->EquipByMove(Put(kSealingRing, 8), move);
    EXPECT_EQ(Box(), 891);
    EXPECT_TRUE(Sent().empty());
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(Sent().size(), 1u) << "confirmed";

    inventory->EquipByMove(Put(kSealingRing, 8, 0, 1), move);
    // The earlier Sent() already took the confirmed move, so the one message counted here belongs
    // to this call.
    EXPECT_EQ(Sent().size(), 1u) << "already sealed: at once";
    inventory->EquipByMove(Put(kSealingRing, 8, 2), move);
    EXPECT_TRUE(Sent().empty()) << "destroyed";
}

// The limit picks the text: 0 gives the sentence without numbers, while 3 gives "0 of 3", no entry
// used out of three. Confirming sends one use with the bag, slot 10 and server id 5010, then locks
// the player's input.
TEST_F(InventoryItemChecksTest, AMazeTravelItemNamesItsEntriesAndTheConfirmationUsesItAndHoldsTheInput)
{
    MessageBoxDialog_cl& box = *GetMessageBox();
    inventory->ConfirmTravelItem(Put(kOpenMazeTicket, 9));
    EXPECT_EQ(LastCall("OpenMessageBox").at(1), "Open Marsh with Marsh Ticket, no limit");
    box.RemoveCurrentMessageBox();
    inventory->ConfirmTravelItem(Put(kMazeTicket, 10));
    EXPECT_EQ(LastCall("OpenMessageBox").at(1), "Marsh with Marsh Ticket: 0 of 3");
    box.AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 17);
    Testing::PeerReader use = sent[0].Reader();
    EXPECT_EQ(use.U8(), InventoryDialog_cl::kBagContainer);
    EXPECT_EQ(static_cast<int16_t>(use.U16()), 10);
    EXPECT_EQ(static_cast<int64_t>(use.U64()), 5010);
    EXPECT_EQ(use.U8(), 1u);
    EXPECT_FALSE(player.InputLock().IsInputEnabled()) << "until the next world";
}

TEST_F(InventoryItemChecksTest, TheServersRefusalOfATravelItemGivesTheInputBack)
{
    PlayScene scene;
    inventory->ConfirmTravelItem(Put(kHarbourTicket, 11));
    GetMessageBox()->AnswerCurrent(true);
    // The lock has to be on before the refusal arrives, or the check at the end would pass without
    // anything being released.
    ASSERT_FALSE(player.InputLock().IsInputEnabled());
    // The refusal as the hub holds it: (8, 17 | 0x80), then its 16-bit code.
    std::vector<uint8_t> bytes = {8, 17 | 0x80, 0xB9, 0x0B};
    XPacket packet;
    packet.InitFromReceived(nullptr, bytes.data(), bytes.size());
    // Steps over the main and sub bytes, so that reading starts at the error code.
    packet.SetPosition(2);
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    hub.SetCurrentPacket(&packet);
    hub.NotifyError(0);
    // The hub keeps a pointer to a packet that lives on this test's stack, so it is cleared before
    // the packet goes away.
    hub.SetCurrentPacket(nullptr);
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
}
} // namespace

// An item beyond the first page of its tab: the bag's slot 58 is place 10 of the second page, and every request
// built from its cell names it by slot 58, as the server numbers it, never by its place on the page: its use by a
// double click, its move onto the equipment window and into the bank, its upgrade, restore, unseal and option
// change; the restored item's new mark is redrawn at its own place on the page on view. The use of a restore or
// unseal item opens its window with that item as the material, which stays open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SampleMovies.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// A page has 48 places, so slot 58 on the second page is 58 - 48 = 10. Slot and place differ here,
// which lets a request that mixes them up show itself.
constexpr int32_t kFarSlot = 58;       // the second page's place 10
constexpr int32_t kFarPlace = 10;
constexpr int32_t kMaterialSlot = 59;  // the second page's place 11
constexpr uint32_t kFarPotion = 96001; // used at once (category 111)
constexpr uint32_t kFarSword = 96002;  // a weapon of equip key 1
constexpr uint32_t kFarBlade = 96003;  // upgradable by row 1
constexpr uint32_t kFarHammer = 96004; // restores
constexpr uint32_t kFarKey = 96005;    // unseals
constexpr uint32_t kFarRing = 96006;   // random option 1
constexpr uint32_t kFarGem = 96007;    // the option material
constexpr uint32_t kFarNpcRow = 43;

// Later lines reach into the lists by index: items[2] is the blade, items[5] the ring and
// classifications[0] the row with id 1. A row put in between shifts them, so add new ones at the
// end.
Testing::CharacterTableRows FarRows()
{
    using Testing::EnhanceItemRow;
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1, 1), Testing::EnhanceClassifyRow(111, 111),
                            Testing::EnhanceClassifyRow(67, 67), Testing::EnhanceClassifyRow(82, 82)};
    // Row 0 is the classification shared by the sword, the blade and the ring.
    rows.classifications[0].SlotType = 1;
    for (tb_Item_Classify& kind : rows.classifications)
        kind.f13 = 7;
    rows.items = {EnhanceItemRow(kFarPotion, 111), EnhanceItemRow(kFarSword, 1), EnhanceItemRow(kFarBlade, 1),
                  EnhanceItemRow(kFarHammer, 67),  EnhanceItemRow(kFarKey, 82),   EnhanceItemRow(kFarRing, 1, 2),
                  EnhanceItemRow(kFarGem, 111)};
    // The blade points at the reinforce row with id 1 made below, which the upgrade case needs.
    rows.items[2].reinforceId = 1;
    rows.items[2].f65_66 = {2, 3}; // unseals and restores at most
    // The ring leads to the option row with id 1, and the change row below names the gem as f3, so
    // the three ids have to stay in step.
    rows.items[5].randomOptionId = 1;
    // One name and one picture serve the seven items; the last test meets that picture again as
    // "icon.png".
    for (const uint32_t id : {kFarPotion, kFarSword, kFarBlade, kFarHammer, kFarKey, kFarRing, kFarGem})
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, u"Item", u"icon"));
    tb_Reinforce reinforce;
    reinforce.id = 1;
    reinforce.f2_4 = {10, 3, 0};
    rows.reinforces = {reinforce};
    tb_Random_Option option;
    option.id = 1;
    option.f80 = 1;
    rows.randomOptions = {option};
    tb_Random_Change change;
    change.id = 1;
    change.f2 = 4;
    change.f3 = kFarGem;
    change.f4_8 = {1, 1, 1, 1, 1};
    rows.randomChanges = {change};
    rows.npcs = {Testing::NpcRow(kFarNpcRow)};
    return rows;
}

// The ids are unsigned as in the table rows, while the item record takes them signed.
STItemInfo FarItem(uint32_t itemId, int64_t serverId)
{
    return Testing::ItemRecord(static_cast<int32_t>(itemId), serverId);
}

// A test puts items into the bag's second page, drives a window through its movie callbacks or its
// drop methods, and reads what the peer socket received. The bag stays open on its second page
// during this.
class ItemSlotNumberTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The movies are registered before a window is opened, since the windows load theirs by
        // file name, such as "upgrade.gfx".
        for (const char* movie : {"upgrade", "upgraderesult", "Fixing", "sealing", "itemOptionChange"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        for (const uint16_t id : {18005, 18030, 18197})
            popups[id] = Testing::PopUpRow(id, 2, id, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiText.Load();
        // The peer stands in for the server; Sent() reads the requests from its end of the
        // connection.
        ASSERT_TRUE(ConnectPeer());
        inventory = Open();
        ASSERT_NE(inventory, nullptr);
        ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 2}));
        // GetCurrentPage counts from 0, so 1 is the second page. If the bag stood on the first
        // page, place 10 would mean slot 10 and the tests would look at an empty slot.
        ASSERT_EQ(inventory->GetCurrentPage(), 1);
        npc = objects.CreateNpc(hkvVec3(), 5003, kFarNpcRow, "Smith");
    }
    void TearDown() override
    {
        // The bag's items (kind 2) and those of two more kinds are cleared before the objects and
        // the player go.
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Fills a slot of the bag, kind 2, by its slot number and hands back the slot's own object,
    // which the drop and target methods take. A failed update is reported but does not stop the
    // caller.
    VUserInterfaceItem* Put(int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, item));
        return inventory->GetSlot(2, slot);
    }
    // Toggle closes a window that is already open, so this must be called with the window closed;
    // CloseWindows sees to that between the cases. The result may be null, which is why the
    // callers ASSERT it.
    template <class T> T* OpenWindow(VTypedObject* with)
    {
        panel->Toggle(T::kDialogType, with);
        PumpAndUpdate();
        PumpAndUpdate();
        T* window = panel->Find<T>();
        EXPECT_TRUE(window && window->IsOpen());
        return window;
    }
    // Calls back into the window as its movie would. The movie must be loaded, since it is used
    // without a check, so call this after the window was opened and updated.
    static bool Call(QuillmarshDialogBase_cl& window, const char* root, const char* name,
                     std::vector<ScaleformScriptArg> args = {})
    {
        return window.GetMovieValue(root).GetMovie()->CallExternal(name, std::move(args));
    }
    // Takes what has arrived since the last call, so a message is seen by one call and a test that
    // needs it again must keep it.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    void CloseWindows()
    {
        // Toggle would open a closed window, so those not open are left alone. A test that opens a
        // further window has to add its type here.
        for (const int32_t type : {UpgradeDialog_cl::kDialogType, ItemFixingDialog_cl::kDialogType,
                                   ItemSealingDialog_cl::kDialogType, RandomOptionChangeDlg_cl::kDialogType})
            if (panel->DialogOfType(type)->IsOpen()) panel->Toggle(type, nullptr);
        PumpAndUpdate();
    }

    const Testing::CharacterTables tables{FarRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
    CNpc* npc = nullptr;
};

// A case runs its action, and the one message it leads to is then read up to the item's kind and
// slot. Requests naming two items have two cases, of which the second reads the same message at a
// later offset.
TEST_F(ItemSlotNumberTest, EveryRequestNamesAnItemOnTheSecondPageByItsSlotNotByItsPlaceOnThePage)
{
    struct Case
    {
        const char* name;
        // Null means that nothing is sent and the message of the case before is read again, so
        // such a case must directly follow the one that sends.
        std::function<void()> send;
        int main;
        int sub;
        // An item's kind and slot take 1 + 2 = 3 bytes, so the second item of a restore or unseal
        // starts at 3. The upgrade has 4 + 1 + 3 = 8 bytes in front.
        size_t before; // the bytes before the item's (kind, slot)
        int32_t slot;
    };
    const Case cases[] = {
        {"the use by a double click",
         [this]
         {
             Put(kFarSlot, FarItem(kFarPotion, 8101));
             // The double click names the place on the page on view, 10; the request must turn it
             // into slot 58.
             EXPECT_TRUE(inventory->DoubleClickItem(kFarPlace));
         },
         8, 17, 0, kFarSlot},
        {"the move onto the equipment window",
         [this]
         {
             // The slot's object is dropped, not a number, so the window has to take the slot from
             // the object itself.
             VUserInterfaceItem* sword = Put(kFarSlot, FarItem(kFarSword, 8102));
             EXPECT_TRUE(panel->Find<EquipmentDialog_cl>()->DropItem(sword, 0));
         },
         8, 2, 0, kFarSlot},
        {"the move into the bank",
         [this]
         {
             BankDialog_cl* bank = panel->Find<BankDialog_cl>();
             // The bank gets its slot counts by hand before the drop, as no server fills them in
             // here.
             bank->SetSlotCount(16, 12, 240);
             EXPECT_TRUE(bank->DropItem(Put(kFarSlot, FarItem(kFarPotion, 8110)), -1));
         },
         8, 2, 0, kFarSlot},
        {"the upgrade",
         [this]
         {
             UpgradeDialog_cl* upgrade = OpenWindow<UpgradeDialog_cl>(npc);
             ASSERT_TRUE(upgrade);
             ASSERT_TRUE(upgrade->SetUpgradeTarget(Put(kFarSlot, FarItem(kFarBlade, 8103))));
             // The window's own note of the target is checked before anything is sent, which tells
             // a wrong slot at the drop from a wrong slot in the message.
             EXPECT_EQ(upgrade->GetTargetSlotNumber(), kFarSlot);
             ASSERT_TRUE(Call(*upgrade, UpgradeDialog_cl::kRootClip, "onClickUpgradeEvent"));
             // The click and the end of the effect are both played, as the movie would, and
             // together they may lead to one message, not two.
             ASSERT_TRUE(Call(*upgrade, UpgradeDialog_cl::kRootClip, "EndUpgradeEffect"));
         },
         24, 2, 4 + 1 + 3, kFarSlot},
        {"the restore's target, then its material",
         [this]
         {
             Put(kMaterialSlot, FarItem(kFarHammer, 8104));
             // The window is opened by its material, so the hammer must lie in its slot before
             // this; the blade to be restored is dropped in once the window is open.
             ASSERT_TRUE(ItemFixingDialog_cl::OpenForMaterial(*inventory->GetSlot(2, kMaterialSlot)));
             PumpAndUpdate();
             PumpAndUpdate();
             ItemFixingDialog_cl* restore = panel->Find<ItemFixingDialog_cl>();
             ASSERT_TRUE(restore->IsOpen());
             STItemInfo broken = FarItem(kFarBlade, 8105);
             // A nonzero condition marks the blade as broken, so the restore window can take it; a
             // restored item goes back to 0.
             broken.condition = 2;
             ASSERT_TRUE(restore->DropItem(Put(kFarSlot, broken), -1));
             ASSERT_TRUE(Call(*restore, ItemFixingDialog_cl::kRootClip, "onClickFixingEvent"));
             // The request waits behind a message box, so the answer has to come before Sent()
             // reads the peer.
             GetMessageBox()->AnswerCurrent(true);
         },
         24, 34, 0, kFarSlot},
        {"the restore's material", nullptr, 24, 34, 3, kMaterialSlot},
        {"the unseal's material, then its target",
         [this]
         {
             // The unseal request names its items the other way round than the restore: the key in
             // slot 59 at offset 0, the blade in slot 58 at offset 3.
             Put(kMaterialSlot, FarItem(kFarKey, 8106));
             ASSERT_TRUE(ItemSealingDialog_cl::OpenForMaterial(*inventory->GetSlot(2, kMaterialSlot)));
             PumpAndUpdate();
             PumpAndUpdate();
             ItemSealingDialog_cl* unseal = panel->Find<ItemSealingDialog_cl>();
             ASSERT_TRUE(unseal->IsOpen());
             STItemInfo sealed = FarItem(kFarBlade, 8107);
             // Without the seal there would be nothing for the key to open.
             sealed.sealed = 1;
             ASSERT_TRUE(unseal->DropItem(Put(kFarSlot, sealed), -1));
             ASSERT_TRUE(Call(*unseal, ItemSealingDialog_cl::kRootClip, "onClickSealingPopupItemSealingBtn"));
             GetMessageBox()->AnswerCurrent(true);
         },
         24, 36, 0, kMaterialSlot},
        {"the unseal's target", nullptr, 24, 36, 3, kFarSlot},
        {"the option change",
         [this]
         {
             RandomOptionChangeDlg_cl* option = OpenWindow<RandomOptionChangeDlg_cl>(npc);
             ASSERT_TRUE(option);
             // The gem is not dropped into the window; it just lies in the bag, and the request's
             // first item is the ring.
             Put(kMaterialSlot, FarItem(kFarGem, 8108));
             STItemInfo ring = FarItem(kFarRing, 8109);
             // The ring comes with an option already on it, so there is one to change.
             ring.options[0] = {12, 30};
             ASSERT_TRUE(option->DropItem(Put(kFarSlot, ring), -1));
             ASSERT_TRUE(Call(*option, RandomOptionChangeDlg_cl::kRootClip, "onClickItemOptionChangeBtn"));
             // The click asks first; the yes and then the end of the effect are given before the
             // message is read.
             GetMessageBox()->AnswerCurrent(true);
             ASSERT_TRUE(Call(*option, RandomOptionChangeDlg_cl::kRootClip, "EndItemOptionChangeEffect",
                              {false, false, false, false, false}));
         },
         24, 39, 0, kFarSlot},
    };
    // Declared outside the loop, so that a case without an action still finds the message of the
    // one before it.
    std::vector<Testing::PeerMessage> sent;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.send)
        {
            c.send();
            sent = Sent();
            // The cases reuse slots 58 and 59, so the items are taken out and the windows closed
            // before the next one starts.
            for (const int32_t kind : {2, 4, 13})
                inventory->ClearKind(kind);
            CloseWindows();
        }
        // One message exactly: a request sent twice fails here, and so does a case whose action
        // stopped early and sent nothing.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), c.main);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        // A fresh reader starts at the first byte again, so two cases can read one message
        // independently.
        Testing::PeerReader fields = sent[0].Reader();
        for (size_t i = 0; i < c.before; ++i)
            fields.U8();
        EXPECT_EQ(fields.U8(), 2) << "the bag";
        // For a move the fields are kind (1 byte), item id (4) and slot (2), so the slot is at
        // offset 5; in the other requests it follows the kind directly.
        if (c.main == 8 && c.sub == 2) fields.U32(); // a move's position carries the item id before the slot
        EXPECT_EQ(fields.U16(), c.slot);
        EXPECT_TRUE(fields.Ok());
    }
}

// Plays a restore up to its end without a server: the reply is handed to the window directly, and
// the redraw is looked for after the movie reports the end of its effect.
TEST_F(ItemSlotNumberTest, TheRestoredItemsMarkIsRedrawnAtItsPlaceOnThePageOnView)
{
    Put(kMaterialSlot, FarItem(kFarHammer, 8201));
    ASSERT_TRUE(ItemFixingDialog_cl::OpenForMaterial(*inventory->GetSlot(2, kMaterialSlot)));
    PumpAndUpdate();
    PumpAndUpdate();
    ItemFixingDialog_cl* restore = panel->Find<ItemFixingDialog_cl>();
    ASSERT_TRUE(restore->IsOpen());
    STItemInfo broken = FarItem(kFarBlade, 8202);
    broken.condition = 2;
    ASSERT_TRUE(restore->DropItem(Put(kFarSlot, broken), -1));
    // The reply names the item by its server id, 8202, not by a slot, so the window must find slot
    // 58 and place 10 by itself.
    restore->ResultItemRestore(8202, 1);
    // The calls made so far are counted here, so the check below sees just those that the end of
    // the effect brings.
    const size_t mark = CallCount(InventoryDialog_cl::kRootClip);
    ASSERT_TRUE(Call(*restore, ItemFixingDialog_cl::kRootClip, "onFixingEffectEnd"));
    EXPECT_EQ(inventory->GetSlot(2, kFarSlot)->GetItem().condition, 0) << "whole again";
    // Exactly one redraw is expected, with place 10. Slot number 58 here would address the wrong
    // cell of the movie.
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotNewIcon", mark),
              (std::vector<std::vector<std::string>>{{std::to_string(kFarPlace), "false"}}));
}
// Covers the way from the bag to the window: here the item itself opens it, where the other tests
// call OpenForMaterial.
TEST_F(ItemSlotNumberTest, TheUseOfARestoreOrUnsealItemOpensItsWindowWithThatItemAsTheMaterial)
{
    struct Case
    {
        const char* name;
        uint32_t itemId;
        int32_t dialogType;
        const char* root;
        // The movie function through which the window shows its material; the picture name is its
        // first argument.
        const char* shown;
    };
    const Case cases[] = {
        {"the restore hammer", kFarHammer, ItemFixingDialog_cl::kDialogType, ItemFixingDialog_cl::kRootClip, "SetFixingItem"},
        {"the unsealing key", kFarKey, ItemSealingDialog_cl::kDialogType, ItemSealingDialog_cl::kRootClip,
         "SetSealingItemInfo"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases can use slot 59 and server id 8300, because the bag is cleared at the end of
        // the loop.
        Put(kMaterialSlot, FarItem(c.itemId, 8300));
        // Slot 59 is place 59 - 48 = 11 on the page on view.
        EXPECT_TRUE(inventory->DoubleClickItem(kMaterialSlot - 48));
        PumpAndUpdate();
        PumpAndUpdate();
        // One update more than the other tests make, so the check below also covers a frame after
        // the opening.
        PumpAndUpdate();
        QuillmarshDialogBase_cl* window = panel->DialogOfType(c.dialogType);
        EXPECT_TRUE(window->IsOpen()) << "it has its material and stays open";
        const auto shown = Calls(c.root, c.shown);
        // Guards the back() below, which must not be called on an empty list.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back()[0], "icon.png");
        CloseWindows();
        inventory->ClearKind(2);
    }
}
} // namespace

// The box window over its shipped movie and the real panel, its item use as the server receives it over
// loopback: with 25 boxes held the open-all button opens ten, a random box sends its one request once 1.85 s of
// engine time have passed and none when the window closes during the animation; a box the use check refuses comes
// with its confirm button off; the room a box needs: one stacking item of a random box needs only the slots of
// its stacks, and a package's items need their own.
#include <gtest/gtest.h>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kRandomBox = 84101;   // picks 1 of a herb that stacks to 100, 30 at most
constexpr int32_t kPackage = 84102;     // a sword and five herbs
constexpr int32_t kRefusedBox = 84103;  // a random box whose use the place test refuses
constexpr int32_t kBoxHerb = 84201;        // stacks to 100
constexpr int32_t kBoxSword = 84202;    // does not stack
constexpr int32_t kClassBox = 84104;    // a class box: the third class opens the package

STItemInfo BoxRecord(int32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = count;
    item.serverId = serverId;
    return item;
}

class PackageRandomBoxDialogTest : public Testing::DialogFixture<PackageRandomBoxDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (const uint16_t id : {52047, 52048, 52049, 52050})
        {
            popups[id].id = id;
            popups[id].buttonCount = 1;
        }
        uiStrings[45313] = u"Open {0}";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        box = panel->Find<PackageRandomBoxDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        const auto classify = [](uint32_t id, uint8_t category, uint8_t places)
        {
            tb_Item_Classify row;
            row.id = id;
            row.useKind = category;
            row.f13 = places;
            return row;
        };
        // Usable anywhere standing or down; the refused box nowhere.
        rows.classifications = {classify(1, 56, 0x0f), classify(2, 53, 0x0f), classify(3, 56, 0), classify(4, 0, 0),
                                classify(5, 86, 0x0f)};
        const auto item = [](int32_t id, uint32_t classifyId, uint16_t maxStack)
        {
            tb_Item row;
            row.id = static_cast<uint32_t>(id);
            row.Item_Classify = classifyId;
            row.maxStack = maxStack;
            row.Item_Script_ID = static_cast<uint32_t>(id);
            return row;
        };
        rows.items = {item(kRandomBox, 1, 99), item(kPackage, 2, 99), item(kRefusedBox, 3, 99), item(kBoxHerb, 4, 100),
                      item(kBoxSword, 4, 1), item(kClassBox, 5, 99)};
        rows.items.back().linkedValue = 7; // its class reward row
        for (const int32_t id : {kRandomBox, kPackage, kRefusedBox, kBoxHerb, kBoxSword, kClassBox})
        {
            tb_item_script script;
            script.id = static_cast<uint32_t>(id);
            script.iconName = u"Icon/Item/Box";
            rows.itemScripts.push_back(script);
        }
        tb_Item_RandomBox random;
        random.id = kRandomBox;
        random.picksPerBox = 1;
        random.gold = 50;
        random.itemIds[0] = kBoxHerb;
        random.itemCounts[0] = 10;
        random.itemIds[1] = kBoxHerb;
        random.itemCounts[1] = 30;
        tb_Item_RandomBox refused = random;
        refused.id = kRefusedBox;
        rows.randomBoxes = {random, refused};
        tb_Item_Package package;
        package.id = kPackage;
        package.itemIds[0] = kBoxSword;
        package.itemCounts[0] = 1;
        package.itemIds[1] = kBoxHerb;
        package.itemCounts[1] = 5;
        rows.itemPackages = {package};
        tb_Item_Classreward_Link link;
        link.id = 7;
        link.classBoxIds = {kRandomBox, kRandomBox, kPackage, kRandomBox, kRandomBox, kRandomBox};
        rows.classRewardLinks = {link};
        return rows;
    }
    VScaleformMovieInstance* BoxMovie() const { return box->GetMovieValue(box->GetRootClipName()).GetMovie(); }
    std::vector<std::string> LastOnBox(const std::string& function) const
    {
        std::vector<std::string> last{"(not called)"};
        for (const auto& call : BoxMovie()->InvocationsOn("PackageRandomBoxDialog"))
            if (call.function == function) last = ArgumentTexts(call.args);
        return last;
    }
    // The box in bag slot 0 (with more of it beside), its window opened on it.
    void OpenOn(int32_t itemId, int16_t held)
    {
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, BoxRecord(itemId, held > 20 ? 20 : held, 800)));
        if (held > 20)
        {
            ASSERT_TRUE(inventory->UpdateSlotItem(2, 1, BoxRecord(itemId, held - 20, 801)));
        }
        box->SetBoxItem(2, 0, 800);
        ASSERT_EQ(Open(), box);
        ASSERT_TRUE(box->IsOpen());
    }
    // Leaves the given number of bag slots empty, the last ones.
    void FillBagBut(int32_t empty)
    {
        const int32_t size = inventory->GetSlotArray(2)->GetSize();
        for (int32_t slot = 0; slot < size - empty; ++slot)
            if (!inventory->GetSlot(2, slot)) inventory->UpdateSlotItem(2, slot, BoxRecord(kBoxSword, 1, 5000 + slot));
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{Rows()};
    InventoryDialog_cl* inventory = nullptr;
    PackageRandomBoxDialog_cl* box = nullptr;
};

TEST_F(PackageRandomBoxDialogTest, TwentyFiveBoxesOpenTenInOneRequestOnceTheAnimationHasRun)
{
    OpenOn(kRandomBox, 25);
    EXPECT_EQ(box->GetMaxBoxes(), 10);
    EXPECT_EQ(LastOnBox("SetBoxType"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(LastOnBox("SetText").back(), "Open 10");
    EXPECT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 1) << "the box is held while the window shows it";
    ASSERT_TRUE(BoxMovie()->CallExternal("onClickPackageboxMultipleBtn", {}));
    EXPECT_TRUE(box->IsOpening());
    EXPECT_EQ(LastOnBox("SetOpenAni"), (std::vector<std::string>{"true"}));
    box->Update(1.0f);
    EXPECT_TRUE(Sent().empty()) << "the animation runs 1.85 s";
    box->Update(0.9f);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 17);
    Testing::PeerReader use = sent[0].Reader();
    EXPECT_EQ(use.U8(), 2);
    EXPECT_EQ(use.U16(), 0);
    EXPECT_EQ(use.U64(), 800u);
    EXPECT_EQ(use.U8(), 10) << "ten boxes";
    const auto* rewards = FindDialog<RewardPopupDialog_cl>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetPackageItemId(), kRandomBox) << "the reward pop-up knows the box its rewards come from";
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 0) << "the box is given back";
    box->Update(2.0f);
    EXPECT_TRUE(Sent().empty()) << "one request only";
}

TEST_F(PackageRandomBoxDialogTest, ADoubleClickOnABoxOpensTheWindowOnThatBox)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 3, BoxRecord(kRandomBox, 4, 803)));
    ASSERT_TRUE(inventory->DoubleClickItem(3));
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_TRUE(box->IsOpen()) << "the window stays open: it has its box";
    EXPECT_EQ(inventory->GetSlot(2, 3)->GetInUseMark(), 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PackageRandomBoxDialogTest, ClosingDuringTheAnimationSendsNothing)
{
    OpenOn(kRandomBox, 3);
    ASSERT_TRUE(BoxMovie()->CallExternal("onClickPackageboxConfirmBtn", {}));
    box->Update(1.0f);
    ASSERT_TRUE(BoxMovie()->CallExternal("onClickPackageboxCancelBtn", {}));
    EXPECT_FALSE(box->IsOpen());
    box->Update(2.0f);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PackageRandomBoxDialogTest, ABoxTheUseCheckRefusesComesWithItsConfirmButtonOff)
{
    OpenOn(kRefusedBox, 1);
    EXPECT_EQ(LastOnBox("SetComfirmBtnEnable"), (std::vector<std::string>{"false"}));
    EXPECT_FALSE(GetMessageBox()->IsOpen(0)) << "no message";
}

TEST_F(PackageRandomBoxDialogTest, TheRoomABoxNeedsFollowsItsStacks)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        int32_t boxes;
        int32_t empty; // empty bag slots
        bool sent;
    };
    // Ten random boxes of one herb of 30 at most in stacks of 100 need 3 slots; three packages need 3 slots for
    // the sword and one for 15 herbs.
    const Case kCases[] = {
        {"random box, 3 slots", kRandomBox, 10, 3, true},
        {"random box, 2 slots", kRandomBox, 10, 2, false},
        {"package, 4 slots", kPackage, 3, 4, true},
        {"package, 3 slots", kPackage, 3, 3, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        OpenOn(c.itemId, 20);
        FillBagBut(c.empty);
        box->OpenBoxes(c.boxes);
        box->Update(2.0f);
        EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
        if (!c.sent)
        {
            EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 52047);
        }
        GetMessageBox()->ClearAll();
        if (box->IsOpen()) panel->Toggle(PackageRandomBoxDialog_cl::kDialogType, nullptr);
        inventory->ClearKind(2);
    }
}
TEST_F(PackageRandomBoxDialogTest, AClassBoxListsThePackageOfTheCharactersClass)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me").SetClassId(3);
    OpenOn(kClassBox, 1);
    EXPECT_EQ(LastOnBox("SetBoxType"), (std::vector<std::string>{"0"})) << "class 3 opens the package";
    EXPECT_EQ(box->GetEntries()[0].id, kBoxSword);
    EXPECT_EQ(box->GetEntries()[1].id, kBoxHerb);
    EXPECT_EQ(box->GetEntries()[1].amount, 5);
}
} // namespace

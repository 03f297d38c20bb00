// The soul stone window over the shipped "soulstone" movie, opened at its NPC: the upgrade names the first lack (a
// short material before short money before a stone that goes no further); the upgrade request leaves at the
// effect's end with the stone's inventory place and the NPC; without an NPC nothing is sent and the item-process
// lock is given back; the exchange tab allows owned ÷ needed exchanges (none for a material the row asks none of)
// and refuses a count the request's byte cannot carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kSoulStone = 97001;
constexpr uint32_t kTopSoulStone = 97002; // its row's two display bytes are equal
constexpr uint32_t kNextSoulStone = 97003;
constexpr uint32_t kSoulDust = 97010;
constexpr uint32_t kSoulGem = 97011;
constexpr uint32_t kSoulNpcRow = 41;
constexpr uint32_t kSoulNpcId = 4100;

// The two bytes decide whether the stone can go further: different values allow the upgrade, equal
// ones mean the top level. Materials, counts and costs share one array, so the index alone gives a
// number its meaning: 1, 6 and 11 belong to the same upgrade.
tb_SoulStone_LevelUp LevelUpRow(uint32_t stone, uint8_t first, uint8_t second)
{
    tb_SoulStone_LevelUp row;
    row.id = stone;
    row.f3_4 = {first, second};
    row.f6 = kNextSoulStone;
    row.f8_19[1] = kSoulDust; // material 0
    row.f8_19[6] = 3;         // its count
    row.f8_19[11] = 500;      // the money cost
    return row;
}

// Here too one flat array holds ids, counts and money. Only material 0 is filled, so the tests
// name material 0 in the click and expect a single entry in the list of maximum counts.
tb_Fragment_Exchange ExchangeRow(uint32_t id, uint32_t materialCount)
{
    tb_Fragment_Exchange row;
    row.id = id;
    row.f2_22[0] = kSoulGem;       // the result
    row.f2_22[3] = kSoulDust;      // material 0
    row.f2_22[9] = materialCount;  // its count
    row.f2_22[15] = 10;            // its money cost
    return row;
}

Testing::CharacterTableRows SoulStoneRows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify stone = Testing::EnhanceClassifyRow(kSoulStone, 51, 16);
    stone.kind = 3;
    stone.f8 = 4;
    rows.classifications = {stone, Testing::EnhanceClassifyRow(kSoulDust)};
    for (const uint32_t id : {kSoulStone, kTopSoulStone, kNextSoulStone})
    {
        // All three stones share the one classification of kSoulStone, and dust and gem share that
        // of the dust. Whether a stone can be upgraded therefore depends on its level-up row and
        // not on its classification.
        rows.items.push_back(Testing::EnhanceItemRow(id, kSoulStone, 2));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, u"Soul Stone", u"soul"));
    }
    for (const uint32_t id : {kSoulDust, kSoulGem})
    {
        rows.items.push_back(Testing::EnhanceItemRow(id, kSoulDust, 1));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, id == kSoulDust ? u"Dust" : u"Gem", u"dust"));
    }
    // The two rows ask for the same material, count and money and differ only in the stone and the
    // two bytes. The top level case can thus fail for no other reason than the equal bytes 3 and
    // 3.
    rows.soulStoneLevelUps = {LevelUpRow(kSoulStone, 1, 2), LevelUpRow(kTopSoulStone, 3, 3)};
    // Row 1 asks 3 pieces for an exchange. Row 2 asks 0, which would be a division by zero if the
    // maximum were worked out without a check.
    rows.fragmentExchanges = {ExchangeRow(1, 3), ExchangeRow(2, 0)};
    rows.npcs = {Testing::NpcRow(kSoulNpcRow)};
    return rows;
}

// Opening is left to the tests, because some need an NPC and one must do without. The tests then
// play clicks through Call and compare what the movie was told and what arrived at the peer.
class SoulStoneManagementDialogTest : public Testing::DialogFixture<SoulStoneManagementDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        popups[830] = Testing::PopUpRow(830, 2, 830, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[830] = u"{0} for {1}?";
        uiStrings[48443] = u"Material short";
        uiStrings[48444] = u"Money short";
        uiStrings[48445] = u"Top level";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        // This is the player's own gold, set far above the 500 and 10 that the rows ask. The
        // amount that the upgrade preview compares is set separately, through the inventory's
        // SetMoney.
        player.ScriptValues().SetGold(10000);
    }
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        // NPCs and the local player are removed by two separate calls, and both come before the
        // base fixture is torn down. After the second call the player reference must not be used
        // any more.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // A null NPC still opens the window, which is the state that the test without an NPC needs.
    // The two updates follow the toggle before a test looks at the window.
    SoulStoneManagementDialog_cl* OpenAtNpc(bool withNpc)
    {
        CNpc* npc = withNpc ? objects.CreateNpc(hkvVec3(), kSoulNpcId, kSoulNpcRow, "Sage") : nullptr;
        panel->Toggle(SoulStoneManagementDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        PumpAndUpdate();
        return Dialog();
    }
    VUserInterfaceItem* Put(int32_t slot, uint32_t itemId, int16_t count = 1)
    {
        // The server id is 9700 plus the slot, so items in different slots stay distinct. Putting
        // into a used slot replaces its content, which lets a loop change the count of the dust in
        // slot 20.
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, Testing::ItemRecord(static_cast<int32_t>(itemId), 9700 + slot, count)));
        return inventory->GetSlot(2, slot);
    }
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return DialogMovie()->CallExternal(name, std::move(args));
    }
    std::vector<std::string> Last(const char* function) const
    {
        const auto calls = Calls(SoulStoneManagementDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }
    // The "nMaxNum" of each material of the last exchange details.
    std::vector<int32_t> MaxNumbers() const
    {
        // Read from the raw invocations and not through Last, because the materials arrive as an
        // array of objects whose members have to be looked up one by one.
        std::vector<int32_t> numbers;
        const auto calls = Container()->InvocationsOn(SoulStoneManagementDialog_cl::kRootClip);
        // Walks backwards and stops at the first match, so only the latest details count. Without
        // the break the numbers of earlier selections would be appended and the comparison with a
        // single value would fail.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        {
            if (call->function != "SetSoulStoneExchangeItemInfo") continue;
            // The material list is the last argument. An entry without the member is passed over,
            // so the result can be shorter than the list.
            const VScaleformValue& list = call->args.back();
            for (uint32_t i = 0; i < list.GetArraySize(); ++i)
            {
                VScaleformValue entry;
                VScaleformValue max;
                if (list.GetElement(i, entry) && entry.GetMember("nMaxNum", max))
                    numbers.push_back(static_cast<int32_t>(max.GetNumber()));
            }
            break;
        }
        return numbers;
    }

    const Testing::CharacterTables tables{SoulStoneRows()};
    CObjectMng objects;
    // Initialised from objects, and members are set up in the order of their declaration, so this
    // line has to stay below that of objects.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(SoulStoneManagementDialogTest, TheUpgradeNamesAShortMaterialBeforeShortMoneyBeforeTheTopLevel)
{
    SoulStoneManagementDialog_cl* dialog = OpenAtNpc(true);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    struct Case
    {
        const char* name;
        uint32_t stone;
        int16_t dust;
        int64_t money;
        std::string lack;
    };
    // The row asks 3 dust and 500 money. The first case has 2 and 100, so both are short and only
    // the material may be named; the second has dust enough and names the money. The last two have
    // the same dust and money and differ only in the stone.
    const Case cases[] = {
        {"all short", kSoulStone, 2, 100, "Material short"},
        {"money short", kSoulStone, 3, 100, "Money short"},
        {"top level", kTopSoulStone, 3, 1000, "Top level"},
        {"nothing short", kSoulStone, 3, 1000, ""},
    };
    for (const Case& c : cases)
    {
        Put(20, kSoulDust, c.dust);
        inventory->SetMoney(c.money);
        // The dust and the money are set before the drop, because the drop is what makes the
        // window send the upgrade details that are read next.
        dialog->DropItem(Put(4, c.stone), -1);
        const std::vector<std::string> info = Last("SetSoulStoneUpgradeInfo");
        ASSERT_EQ(info.size(), 10u) << c.name;
        // Position 6 holds the reason as text and position 5 whether the upgrade is possible. They
        // must agree: the flag is true exactly when the reason is empty.
        EXPECT_EQ(info[6], c.lack) << c.name;
        EXPECT_EQ(info[5], c.lack.empty() ? "true" : "false") << c.name;
    }
}

TEST_F(SoulStoneManagementDialogTest, TheUpgradeLeavesAtTheEffectsEndWithTheStonesPlaceAndTheNpc)
{
    SoulStoneManagementDialog_cl* dialog = OpenAtNpc(true);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    dialog->DropItem(Put(4, kSoulStone), -1);
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 1);
    ASSERT_TRUE(Call("onClickSoulStoneUpgrade"));
    EXPECT_TRUE(panel->IsItemProcessLocked());
    // An empty result here also shows that neither the drop nor the click sent anything, so the
    // single packet found later belongs to the end of the effect.
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty()) << "not before the effect's end";
    ASSERT_TRUE(Call("EndSoulStoneUpgradeEffect"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 49);
    Testing::PeerReader fields = sent[0].Reader();
    // The order is the NPC, the source, the socket, then the stone's kind and slot. The stone lies
    // in bag slot 4, so kind 2 and slot 4 close the request.
    EXPECT_EQ(fields.U32(), kSoulNpcId);
    EXPECT_EQ(fields.U8(), 1) << "from the inventory";
    EXPECT_EQ(fields.U8(), 0) << "no socket";
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 4);
}

TEST_F(SoulStoneManagementDialogTest, WithoutAnNpcNothingIsSentAndTheLockIsGivenBack)
{
    SoulStoneManagementDialog_cl* dialog = OpenAtNpc(false);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    dialog->DropItem(Put(4, kSoulStone), -1);
    ASSERT_TRUE(Call("onClickSoulStoneUpgrade"));
    // The click and the effect's end are both handled as usual, and only the sending is left out.
    // The lock has to be released on this path as well, or other item windows would stay blocked
    // with no reply to wait for.
    ASSERT_TRUE(Call("EndSoulStoneUpgradeEffect"));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    EXPECT_FALSE(panel->IsItemProcessLocked());
    ASSERT_TRUE(Call("onChangeSoulStoneTab", {2}));
    ASSERT_TRUE(Call("onClickSoulStoneExchangeList", {1}));
    ASSERT_TRUE(Call("onClickSoulStoneExchange", {1, 0, 2}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0) << "no exchange without an NPC";
}

TEST_F(SoulStoneManagementDialogTest, TheExchangeAllowsOwnedDividedByNeededAndRefusesACountPastOneByte)
{
    SoulStoneManagementDialog_cl* dialog = OpenAtNpc(true);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    Put(20, kSoulDust, 7);
    ASSERT_TRUE(Call("onChangeSoulStoneTab", {2}));
    EXPECT_EQ(panel->GetSlotMode(), SoulStoneManagementDialog_cl::kExchangeSlotMode);
    ASSERT_TRUE(Call("onClickSoulStoneExchangeList", {1}));
    // 7 divided by 3 is 2, and the remaining piece is ignored.
    EXPECT_EQ(MaxNumbers(), std::vector<int32_t>{2}) << "7 pieces, 3 each";
    ASSERT_TRUE(Call("onClickSoulStoneExchangeList", {2}));
    EXPECT_EQ(MaxNumbers(), std::vector<int32_t>{0}) << "a count of 0 allows none";
    // The arguments are the exchange row, the material and the count. A byte ends at 255, and 300
    // cut down to a byte would be sent as 44, so the count has to be refused before the question
    // is shown.
    ASSERT_TRUE(Call("onClickSoulStoneExchange", {1, 0, 300}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0) << "300 does not fit the request's byte";
    ASSERT_TRUE(Call("onClickSoulStoneExchange", {1, 0, 2}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 830);
    GetMessageBox()->AnswerCurrent(true);
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 48);
    Testing::PeerReader fields = sent[0].Reader();
    // After the NPC and the row id come the count and then the material, the reverse of the order
    // in the click. With count 2 and material 0 a swap of the two would show.
    EXPECT_EQ(fields.U32(), kSoulNpcId);
    EXPECT_EQ(fields.U32(), 1u);
    EXPECT_EQ(fields.U8(), 2) << "the count";
    EXPECT_EQ(fields.U8(), 0) << "the material";
}

TEST_F(SoulStoneManagementDialogTest, AnExchangeConfirmedAfterTheWindowClosedSendsNothing)
{
    SoulStoneManagementDialog_cl* dialog = OpenAtNpc(true);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    Put(20, kSoulDust, 7);
    ASSERT_TRUE(Call("onChangeSoulStoneTab", {2}));
    ASSERT_TRUE(Call("onClickSoulStoneExchangeList", {1}));
    ASSERT_TRUE(Call("onClickSoulStoneExchange", {1, 0, 2}));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 830);
    // The window closes while its question is still open. The positive answer then reaches a
    // window that is no longer at its NPC, and the test holds that the answer must send nothing in
    // that state.
    panel->Toggle(SoulStoneManagementDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(dialog->IsOpen());
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 830) << "the box outlives the window";
    GetMessageBox()->AnswerCurrent(true);
    // The same clicks with the window left open send one request in the test before, so the empty
    // result here comes from the closing alone.
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
}
} // namespace

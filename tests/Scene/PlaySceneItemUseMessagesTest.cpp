// What the play scene does with the item use messages: the answer to the player's own use (a notice, the maze a
// key opens, or the reward window with what a package gave), a mover using an item (its effect, and for the local
// player the cool-down of the item's group), and the appearance a player wears.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;
using RewardEntry = RewardPopupDialog_cl::RewardItemEntry;

// The tonic and its twin are different items in the same cool-down group, 3, and the elixir is in
// group 4. The cool-down tests rest on this split, which is made in SetUp().
constexpr int32_t kUseTonic = 610000011;
constexpr int32_t kUseTonicTwin = 610000012;
constexpr int32_t kUseElixir = 610000013;
constexpr int32_t kUseBox = 620000001;
constexpr int32_t kUseScroll = 620000002;
constexpr int32_t kUseKey = 620000003;
// Linked to maze 30099, for which SetUp() adds no row, whereas the other key leads to the one maze
// that has a row.
constexpr int32_t kUseKeyWithoutMaze = 620000004;
constexpr int32_t kUseReeds = 7001;
constexpr int32_t kUseHerb = 7002;
constexpr uint16_t kUseEffect = 120;
constexpr uint16_t kUseMaze = 30010;
constexpr uint32_t kUseWren = 78;

// Makes an item row in which the group decides the cool-down. The linked value is the maze for a
// key, and script id 1 gives every row the name "Reed Box".
tb_Item UseItemRow(int32_t id, uint32_t classify, uint8_t group = 0, uint32_t linkedValue = 0)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.Item_Classify = classify;
    row.Item_Script_ID = 1;
    row.maxStack = 99;
    row.coolTimeGroup = group;
    // Group 0 means no cool-down, so such a row gets 0 ms. UseItemRow(kUseTonic, 111, 3) gets
    // 30000.
    row.coolTimeMs = group == 0 ? 0 : 30000;
    row.linkedValue = linkedValue;
    // Only the tonic has a use effect. The twin and the elixir have none, which lets a test tell a
    // missing effect from a missing use.
    row.useEffectId = id == kUseTonic ? kUseEffect : 0;
    return row;
}

// An item row points to one of these by Item_Classify, and useKind is what chooses the answer to a
// use. The scroll has classification 161, whose use kind is 81, and so leads to pop-up 52046.
tb_Item_Classify UseClassify(uint32_t id, uint8_t itemType, uint8_t useKind)
{
    tb_Item_Classify row{};
    row.id = id;
    row.itemType = itemType;
    row.useKind = useKind;
    return row;
}

STItemInfo UseItem(int32_t id, int64_t serverId)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = 3;
    return item;
}

// The rewards are taken by value and moved into the record. An other reward of 0 means there is
// none; experience, gold and titles keep their defaults until a test sets them.
STItemUseResultInfo UseResult(int32_t itemId, std::vector<STRewardItemInfo> rewards = {}, int32_t other = 0)
{
    STItemUseResultInfo result;
    result.itemId = itemId;
    result.otherRewardId = other;
    result.rewards = std::move(rewards);
    return result;
}

// Replaces the tables that an item use looks up with small ones of its own, then delivers use and
// appearance messages and checks windows, slots and movers. The full UI is not created here as a
// rule; only the test that needs message boxes asks for it.
class PlaySceneItemUseMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        for (const uint16_t popup : {uint16_t{52046}, uint16_t{18068}})
            uiText.popups[popup] = Testing::PopUpRow(popup, 1, popup, 0, {1});
        uiText.texts[700] = u"Sunken Hall";
        uiText.texts[701] = u"Bring a torch.";
        uiText.Load();
        // ReplaceTable() exchanges a whole table, so the new rows are added to the ones for the
        // fixture's weapon. Starting from empty rows would take that weapon out of the tables.
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        for (const tb_Item& row :
             {UseItemRow(kUseTonic, 111, 3), UseItemRow(kUseTonicTwin, 111, 3), UseItemRow(kUseElixir, 111, 4),
              UseItemRow(kUseBox, 160), UseItemRow(kUseScroll, 161), UseItemRow(kUseKey, 162, 0, kUseMaze),
              UseItemRow(kUseKeyWithoutMaze, 162, 0, 30099)})
            rows.items.push_back(row);
        for (const tb_Item_Classify& row :
             {UseClassify(111, 11, 11), UseClassify(160, 60, 0), UseClassify(161, 61, 81), UseClassify(162, 62, 85)})
            rows.classifications.push_back(row);
        tb_item_script script{};
        script.id = 1;
        script.itemName = u"Reed Box";
        characterTables->ReplaceTable("tb_item_script", std::vector<tb_item_script>{script});
        characterTables->ReplaceTable("tb_Item", rows.items);
        characterTables->ReplaceTable("tb_Item_Classify", rows.classifications);
        tb_Maze_Info maze{};
        maze.id = kUseMaze;
        // The maze refers to its name and description by the text ids entered above, 700 and 701.
        maze.nameTextId = 700;
        maze.textId28 = 701;
        characterTables->ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{maze});
        tb_ResVFX effect{};
        effect.id = kUseEffect;
        // Given without an extension. Effects() reports the same path with .xml added, and that is
        // the form the tests compare with.
        effect.fileName = u"FXs/Common/FX_Item_Use";
        effect.animationName = u"0";
        effect.boneName = u"0";
        characterTables->ReplaceTable("tb_ResVFX", std::vector<tb_ResVFX>{effect});
        // The icon clip of the in-game panel's movie, on which the slots draw their cool-downs.
        VScaleformManager& movies = VScaleformManager::GlobalManager();
        // The script has to be registered under the same path before LoadMovie() asks for it. If
        // the movie or its IconManager is missing, the assertion ends SetUp() and the test body
        // does not run.
        movies.RegisterMovieScript(GetMovieFolder() + "IconClip.gfx", Testing::SampleMovie("GameContainer"));
        VScaleformMovieInstance* movie = movies.LoadMovie(GetMovieFolder() + "IconClip.gfx");
        VScaleformValue iconClip;
        ASSERT_TRUE(movie && movie->GetVariable("IconManager", iconClip));
        panel->StoreDictionaryValue("IconManager", iconClip);
        // Gives the clock a known time before a cool-down starts.
        Vision::GetTimer()->SetTime(100.0f);
    }
    void TearDown() override
    {
        // Only a test that called CreateMessageBox() has created the whole UI, so only then is
        // there one to take down.
        if (withMessageBox) UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // The message box comes with the whole UI, whose own in-game panel has no icon clip for the cool-downs.
    void CreateMessageBox()
    {
        UIManager::GetInstance().CreateUI();
        withMessageBox = true;
    }
    bool withMessageBox = false;
    Testing::UITextRows uiText;
    static InventoryDialog_cl& Inventory() { return *FindDialog<InventoryDialog_cl>(); }
    static RewardPopupDialog_cl& Rewards() { return *FindDialog<RewardPopupDialog_cl>(); }
    // Returns -1 for a slot that does not exist. That fails both kinds of check used below,
    // greater than 0 for a cooling slot and equal to 0 for an idle one, so a wrong slot number
    // cannot pass as idle.
    static float RemainingAt(int32_t kind, int32_t slot)
    {
        const VUserInterfaceItem* cell = Inventory().GetSlot(kind, slot);
        return cell ? cell->GetRemainingCoolTime() : -1.0f;
    }
    // The players of this fixture are made without their class files, so they get the effect holder here.
    static void ShowsParticles(CMoverEx& mover)
    {
        // Adds the holder only when the mover has none, so calling this twice for one mover does
        // not give it a second.
        if (!mover.GetComponentOfType<VCharacterParticleComponent>())
            mover.AddComponent(new VCharacterParticleComponent(""));
    }
    // Lists the effect files on the mover. A mover without the holder yields an empty list, so a
    // test that expects an effect must call ShowsParticles() before the message.
    static std::vector<std::string> Effects(const CMoverEx& mover)
    {
        std::vector<std::string> files;
        if (const auto* component = mover.GetComponentOfType<VCharacterParticleComponent>())
            for (const auto& [handle, particle] : component->GetExtraParticles())
                files.push_back(particle.effectFile);
        return files;
    }
    // Creates a second player beside the local one. The messages name a player by object id, so
    // the id is set to kUseWren, the number the tests then send.
    CPlayer& Wren()
    {
        CPlayer* other =
            CObjectMng::GetInstance()->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kUseWren, false, 0).GetPtr();
        other->SetID(kUseWren);
        return *other;
    }
};

TEST_F(PlaySceneItemUseMessagesTest, TheUseKindChoosesTheAnswer)
{
    struct Case
    {
        const char* what;
        int32_t itemId;
        int32_t expectedBox; // 0: no pop-up
        // -1 means that the reward window has shown nothing since its last reset.
        int32_t expectedRewardKind;
    };
    const Case cases[] = {
        {"use kind 81 says the item is used", kUseScroll, 52046, -1},
        {"use kind 85 names the maze the key opens", kUseKey, 18068, -1},
        {"a key whose maze is not in the tables shows nothing", kUseKeyWithoutMaze, 0, -1},
        {"an item without a row shows nothing", 99, 0, -1},
        {"any other kind shows the rewards in mode 5", kUseBox, 0, 5},
    };
    CreateMessageBox();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The box and the reward window are cleared before each case, because either could
        // otherwise still show the result of the case before.
        GetMessageBox()->RemoveCurrentMessageBox();
        Rewards().ResetReward();
        // Every case sends the same reward, two reeds. Where no reward window is expected, the
        // reason is therefore the item and its use kind and not an empty list.
        Payload(8, 17, UseResult(c.itemId, {{kUseReeds, 2}})).Deliver();
        EXPECT_EQ(c.expectedBox == 0 ? 0 : GetMessageBox()->GetCurrentBoxId(), c.expectedBox);
        EXPECT_EQ(Rewards().GetShownKind(), c.expectedRewardKind);
    }
}

TEST_F(PlaySceneItemUseMessagesTest, APackageFillsTheRewardWindowAndAddsUpRepeatsOfOneItem)
{
    // The reeds come as 2 and 3 and end as one entry of 5. The herb counts once with 1; if its -2
    // were added up as well, the sum would be wrong. The last argument, 46, is the other reward
    // and becomes an entry of kind 2 with count 1.
    STItemUseResultInfo result =
        UseResult(kUseBox, {{kUseReeds, 2}, {kUseHerb, 1}, {kUseReeds, 3}, {0, 5}, {kUseHerb, 0}, {kUseHerb, -2}}, 46);
    result.exp = 120;
    result.gold = 3000;
    result.bp = 7;
    result.ether = 9;
    // Only the second title is set. One id other than 0 is enough for a pair, which is then {0,
    // 12}.
    result.secondTitleId = 12;
    Payload(8, 17, result).Deliver();
    EXPECT_EQ(Rewards().GetTitle(), u"[Reed Box]");
    EXPECT_EQ(Rewards().GetGoods(), (RewardPopupDialog_cl::Goods{120, 3000, 7, 9}));
    EXPECT_EQ(Rewards().GetTitlePairs(), (std::vector<RewardPopupDialog_cl::RewardTitlePair>{{0, 12}}));
    EXPECT_EQ(Rewards().GetEntries(), (std::vector<RewardEntry>{{1, kUseReeds, 5}, {1, kUseHerb, 1}, {2, 46, 1}}))
        << "the same item once with both counts; id 0 and counts of 0 or less skipped; the other reward last";
    EXPECT_EQ(Rewards().GetShownKind(), RewardPopupDialog_cl::kItemUseReward);

    Rewards().ResetReward();
    Payload(8, 17, UseResult(kUseBox)).Deliver();
    EXPECT_TRUE(Rewards().GetEntries().empty()) << "no other reward with id 0";
    EXPECT_TRUE(Rewards().GetTitlePairs().empty()) << "no title pair when both ids are 0";
}

TEST_F(PlaySceneItemUseMessagesTest, TheLocalPlayersUseStartsTheGroupsCoolDownOnEveryUsableItemOfTheGroup)
{
    // Four items in two tabs: three belong to group 3 and are expected to cool, and the elixir in
    // slot 4 belongs to group 4 and is the counter-example.
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 3, UseItem(kUseTonic, 31)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 60, UseItem(kUseTonicTwin, 32)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 4, UseItem(kUseElixir, 33)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(13, 0, UseItem(kUseTonicTwin, 34)));
    ShowsParticles(*player);
    // The use names the tonic, and its row supplies group 3 and 30000 ms. The cool-down then goes
    // to the items of that group, so the twins start to cool although they were not used.
    Payload(8, 19, STItemUseBroadcastInfo{player->GetObjectId(), kUseTonic, 3}).Deliver();
    EXPECT_GT(RemainingAt(2, 3), 0.0f);
    EXPECT_GT(RemainingAt(2, 60), 0.0f) << "a slot on another page cools too (it is only not drawn)";
    EXPECT_GT(RemainingAt(13, 0), 0.0f) << "the cash tab's items of the group";
    EXPECT_EQ(RemainingAt(2, 4), 0.0f) << "another group";
    EXPECT_FLOAT_EQ(CMySkillList::GetInstance().GetItemCoolTimeTotal(3), 30000.0f);
    EXPECT_EQ(Effects(*player), std::vector<std::string>{"FXs/Common/FX_Item_Use.xml"});
}

TEST_F(PlaySceneItemUseMessagesTest, TheLocalPlayersUseStartsTheCoolDownOnTheItemQuickSlotsThatHoldTheItem)
{
    VScaleformMovieInstance* barMovie = ShowQuickSlotBar();
    ASSERT_NE(barMovie, nullptr);
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 3, UseItem(kUseTonic, 31)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 5, UseItem(kUseTonicTwin, 32)));
    // An entry is a server id and an item id, and entry 0 is quick slot 41, so the four entries
    // are slots 41 to 44. The third has server id 0 and counts as empty although it names an item.
    CMySkillList::GetInstance().m_aQuickItem = {{{31, kUseTonic}, {32, kUseTonicTwin}, {0, kUseElixir}, {31, kUseTonic}}};
    // Drops the calls made while the bar was being shown, so that only those caused by the use are
    // compared.
    barMovie->ClearCallLog();
    Payload(8, 19, STItemUseBroadcastInfo{player->GetObjectId(), kUseTonic, 3}).Deliver();
    // The rings the bar starts: every quick slot of the item (41 and 44), not another item of the group (42), not
    // an empty one (43), and nothing outside the item quick slots (40).
    std::vector<ScaleformInvocation> rings;
    for (const ScaleformInvocation& call : barMovie->InvocationsOn(QuickSlotDialog_cl::kRootClipName))
        if (call.function == "HotKeyCoolStart") rings.push_back(call);
    // The arguments start with the quick slot and the whole cool-down in milliseconds. The
    // comparison covers the order as well: 41 comes before 44.
    EXPECT_EQ(rings, (std::vector<ScaleformInvocation>{{"HotKeyCoolStart", {41, 30000, 0}},
                                                        {"HotKeyCoolStart", {44, 30000, 0}}}));
}

TEST_F(PlaySceneItemUseMessagesTest, AnotherPlayersUseShowsTheEffectButStartsNoCoolDown)
{
    // The local player holds the very item that the other player uses. It would start to cool if
    // the message were taken for the player's own.
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 3, UseItem(kUseTonic, 31)));
    CPlayer& wren = Wren();
    ShowsParticles(wren);
    Payload(8, 19, STItemUseBroadcastInfo{static_cast<int32_t>(kUseWren), kUseTonic, 3}).Deliver();
    EXPECT_EQ(Effects(wren), std::vector<std::string>{"FXs/Common/FX_Item_Use.xml"});
    EXPECT_EQ(RemainingAt(2, 3), 0.0f);
    Payload(8, 19, STItemUseBroadcastInfo{static_cast<int32_t>(kUseWren), kUseElixir, 3}).Deliver();
    // The one effect is the tonic's from the first message; the elixir has added nothing to it.
    EXPECT_EQ(Effects(wren).size(), 1u) << "an item without a use effect shows none";
}

TEST_F(PlaySceneItemUseMessagesTest, TheLocalPlayersAppearanceMarksOnlyTheKindsThatChanged)
{
    struct Case
    {
        const char* what;
        // In the stored and the sent values 0 stands for the character's own look. In
        // expectedChanges 0 means that the kind did not change, and any other number is the value
        // now worn.
        std::array<int16_t, 4> stored;
        std::array<int16_t, 4> sent;
        std::array<int16_t, 4> expectedChanges;
    };
    const Case cases[] = {
        {"only the hair colour", {0, 0, 0, 0}, {0, 7, 0, 0}, {0, 7, 0, 0}},
        {"a stored value back to the own one", {5, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {"the own value sent as stored changes nothing", {0, 0, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}},
        {"every kind", {0, 0, 0, 0}, {5, 6, 7, 8}, {5, 6, 7, 8}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The own look is {1, 2, 3, 4}, and the stored values lie over it. In the second case 5 is
        // replaced by 0, so the own value 1 is worn again and reported as the change. In the third
        // case 1 and 2 are sent where the own 1 and 2 were already worn, so nothing is marked.
        player->Customize().SetAppearance({1, 2, 3, 4}, c.stored);
        Payload(8, 82, STAppearanceEquipInfo{player->GetObjectId(), c.sent}).Deliver();
        // The values are kept just as they were sent, even when they equal the own look and no
        // change is marked.
        EXPECT_EQ(player->Customize().GetAppearanceOverride(), c.sent);
        EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetSelectedFashion(), c.expectedChanges);
        EXPECT_EQ(FindDialog<CashShopUI_cl>()->Catalogue().FindFitting(player->GetClassId()), nullptr)
            << "the closed cash shop's fitting model is not dressed";
    }
}

TEST_F(PlaySceneItemUseMessagesTest, AnotherPlayersAppearanceChangesOnlyThatPlayer)
{
    CPlayer& wren = Wren();
    // Puts a recognisable choice into the equipment window first. An empty one could not show
    // whether the other player's message had touched it.
    FindDialog<EquipmentDialog_cl>()->OnAppearanceEquip({9, 9, 9, 9});
    Payload(8, 82, STAppearanceEquipInfo{static_cast<int32_t>(kUseWren), {3, 0, 4, 0}}).Deliver();
    EXPECT_EQ(wren.Customize().GetAppearanceOverride(), (std::array<int16_t, 4>{3, 0, 4, 0}));
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetSelectedFashion(), (std::array<int16_t, 4>{9, 9, 9, 9}));
    Payload(8, 82, STAppearanceEquipInfo{999, {3, 0, 4, 0}}).Deliver();
    EXPECT_EQ(player->Customize().GetAppearanceOverride(), (std::array<int16_t, 4>{})) << "a player not in sight changes nothing";
}
} // namespace

// The skill-initialise pop-up over the shipped "cashskillinitializepopup" movie: the paid item opens it from the
// inventory with the item marked in use; it lists the learned lines with their states (a line with a sub-skill and
// its sub-skill line, a first-level prerequisite, a class skill), and its confirm button asks the server once for
// the chosen free line with the item's place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The item row 700900 names classify row 7090, and both are built in PopupResetRows. The bag slot
// and server id are what PutResetItem puts in the inventory and what the sent request and the
// wrong-place test are checked against.
constexpr int32_t kPopupResetItem = 700900;
constexpr uint32_t kPopupResetClassify = 7090;
constexpr int32_t kPopupResetBagSlot = 4;
constexpr int64_t kPopupResetServerId = 8801;
// Lines: the slash (divide 101, level 3) whose prerequisite is the guard (divide 102, level 1); the kick
// (divide 103) with a chosen sub-skill of branch 501; the roar (divide 104), one of the class's own skills.
constexpr int32_t kPopupSlash3 = 1003;
constexpr int32_t kPopupGuard1 = 1101;
constexpr int32_t kPopupKick2 = 1202;
constexpr int32_t kPopupRoar1 = 1301;
// This is the id of a divergence row, not of a skill. It is unsigned like the row's id, so it is
// cast where a skill slot or a list entry keeps it as a signed number.
constexpr uint32_t kPopupKickBranchLevel2 = 5012;

// The skill id doubles as the script id, so each line finds its name in the PopupScript row of the
// same number; ids must therefore fit in 16 bits. The prerequisite is a divide, not a skill id:
// the slash passes 102, the divide of the guard.
tb_Skill PopupLineRow(int32_t id, uint32_t divide, uint8_t level, uint8_t cost, uint32_t prerequisite = 0)
{
    tb_Skill row{};
    row.id = static_cast<uint32_t>(id);
    row.scriptId = static_cast<uint16_t>(id);
    row.skillGroup = divide;
    row.rank = level;
    row.pointCost = cost;
    row.prerequisiteGroup = prerequisite;
    return row;
}

// The last numbers of the skill rows are the costs 2, 1, 3 and 0, which come back as the last
// value of each expected entry. The roar's cost of 0 covers the line whose cost text stays empty.
Testing::CharacterTableRows PopupResetRows()
{
    Testing::CharacterTableRows rows;
    rows.skills = {PopupLineRow(kPopupSlash3, 101, 3, 2, 102), PopupLineRow(kPopupGuard1, 102, 1, 1), PopupLineRow(kPopupKick2, 103, 2, 3),
                   PopupLineRow(kPopupRoar1, 104, 1, 0)};
    // The sub-skill gets a list line of its own. Its targetId 501 is expected under key 10501, its
    // variant 2 as the level, and its cost 5 apart from the kick's cost of 3.
    tb_Divergence branch{};
    branch.id = kPopupKickBranchLevel2;
    branch.targetId = 501;
    branch.variantNumber = 2;
    branch.pointCost = 5;
    branch.scriptId = 5012;
    rows.divergences = {branch};
    rows.classifications.resize(1);
    rows.classifications[0].id = kPopupResetClassify;
    rows.classifications[0].useKind = 63;
    rows.classifications[0].f13 = 0x07; // usable in districts and mazes, standing
    rows.items.resize(1);
    rows.items[0].id = static_cast<uint32_t>(kPopupResetItem);
    rows.items[0].Item_Classify = kPopupResetClassify;
    return rows;
}

// The icon is given without an extension; the movie is expected to receive "Icon.png".
tb_Skill_Script PopupScript(int32_t id, const char16_t* name)
{
    tb_Skill_Script row{};
    row.id = static_cast<uint16_t>(id);
    row.name = name;
    row.icon = u"Icon";
    return row;
}

// Each test starts with a player who has learned four lines, one of them with a sub-skill, and
// with a connected peer. The tests then put the item in the bag and drive the pop-up through the
// calls its movie would make.
class SkillResetDialogTest : public Testing::DialogFixture<SkillResetDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The first four rows carry the skill ids, and the fifth carries the script id 5012 of the
        // divergence row, so the sub-skill line is named "Sweep" and not after the kick.
        tables.ReplaceTable<tb_Skill_Script>("tb_Skill_Script", {PopupScript(kPopupSlash3, u"Slash"), PopupScript(kPopupGuard1, u"Guard"),
                                                                 PopupScript(kPopupKick2, u"Kick"), PopupScript(kPopupRoar1, u"Roar"),
                                                                 PopupScript(5012, u"Sweep")});
        tb_Character_Info info{};
        // The row is keyed by the class id times the step, so it must be computed from this
        // player's class. Having the roar among its class skills is what turns that line into
        // kStateClassSkill.
        info.id = static_cast<uint16_t>(player.GetClassId() * tb_Character_Info::kClassRowStep);
        info.classSkillIds[3] = kPopupRoar1;
        tables.ReplaceTable<tb_Character_Info>("tb_Character_Info", {info});
        // These formats are nested in the list: a free line at level 3 takes "to Lv2" from 45204
        // and puts it into 45202, giving "free to Lv2". They must be filled in before
        // uiText.Load().
        uiStrings[45201] = u"{0} Lv{1}";
        uiStrings[45202] = u"free {0}";
        uiStrings[45203] = u"fixed";
        uiStrings[45204] = u"to Lv{0}";
        uiStrings[45205] = u"forget";
        uiStrings[45214] = u"{0}SP";
        uiText.Load();
        CMySkillList& skills = CMySkillList::GetInstance();
        // The skill list is a singleton that outlives the test, so it is emptied before the four
        // entries are written and again in TearDown.
        skills.Reset();
        SetEntry(0, kPopupSlash3, 3, 0);
        SetEntry(1, kPopupGuard1, 1, 0);
        // The divergence id in this slot is what makes the kick a line with a sub-skill: the kick
        // becomes fixed and the sub-skill appears as the free line.
        SetEntry(2, kPopupKick2, 2, static_cast<int32_t>(kPopupKickBranchLevel2));
        SetEntry(3, kPopupRoar1, 1, 0);
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        CMySkillList::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Writes the slot's fields directly, without any learning step. The entry number returns as
    // the second value of the expected list entries, 0 for the slash up to 3 for the roar.
    static void SetEntry(int32_t entry, int32_t skillId, uint8_t level, int32_t divergence)
    {
        SkillTreeSlot& slot = CMySkillList::GetInstance().m_aSkillTreeSlot[static_cast<size_t>(entry)];
        slot.m_nSkillId = skillId;
        slot.m_nLevel = level;
        slot.m_nDivergenceId = divergence;
    }
    // Returns the inventory even when it is null, so a caller that goes on to use it has to check
    // it first.
    InventoryDialog_cl* PutResetItem(int32_t itemId)
    {
        auto* inventory = panel->Find<InventoryDialog_cl>();
        STItemInfo item = STItemInfo::Zeroed();
        item.itemId = itemId;
        item.serverId = kPopupResetServerId;
        item.count = 1;
        if (inventory) inventory->SetItem(kPopupResetBagSlot, item);
        return inventory;
    }
    // The pop-up as a double click on the item opens it.
    SkillResetDialog_cl* UseResetItem()
    {
        Container()->CallExternal("onDoubleClick", {InventoryDialog_cl::kDialogType, kPopupResetBagSlot});
        PumpAndUpdate();
        PumpAndUpdate();
        return Dialog();
    }
    // Clicks inside the pop-up go to the movie of its own root clip, while the double click on the
    // item goes to the container. Dialog() must not be null here.
    VScaleformMovieInstance* PopupMovie() const
    {
        return Dialog()->GetMovieValue(SkillResetDialog_cl::kRootClip).GetMovie();
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{PopupResetRows()};
    // Members are built in this order: the tables first, then the object manager, then the player
    // made inside it. The reference must stay below objects, and it is not to be used after
    // TearDown has destroyed the player.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(SkillResetDialogTest, TheListShowsEachLearnedLineWithItsStateAndASubSkillLineOfItsOwn)
{
    InventoryDialog_cl* inventory = PutResetItem(kPopupResetItem);
    ASSERT_NE(inventory, nullptr);
    SkillResetDialog_cl* popup = UseResetItem();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(kPopupResetBagSlot)->GetInUseMark(), 1);
    using Entry = SkillResetDialog_cl::SkillResetEntry;
    // The values are skill id, entry number, state, divide, divergence id, level and cost. The
    // guard is fixed because the slash needs it and it is at level 1. The sub-skill keeps the
    // kick's divide 103, and its entry number 10002 lies 10000 above the kick's 2.
    const std::map<int32_t, Entry> expected = {
        {101, {kPopupSlash3, 0, SkillResetDialog_cl::kStateFree, 101, 0, 3, 2}},
        {102, {kPopupGuard1, 1, SkillResetDialog_cl::kStateFixed, 102, 0, 1, 1}},
        {103, {kPopupKick2, 2, SkillResetDialog_cl::kStateFixed, 103, 0, 2, 3}},
        {104, {kPopupRoar1, 3, SkillResetDialog_cl::kStateClassSkill, 104, 0, 1, 0}},
        {10501, {5012, 10002, SkillResetDialog_cl::kStateFree, 103, static_cast<int32_t>(kPopupKickBranchLevel2), 2, 5}},
    };
    EXPECT_EQ(popup->GetEntries(), expected);
    std::vector<std::vector<std::string>> lines;
    for (const auto& call : PopupMovie()->InvocationsOn(SkillResetDialog_cl::kRootClip))
        if (call.function == "SetList") lines.push_back(ArgumentTexts(call.args));
    // All SetList calls since the start are counted, so five also shows that the list was filled
    // only once. They come in ascending key order, which puts the roar at index 3.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"Slash Lv3", "free to Lv2", "2SP", "Icon.png", "101"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"Guard Lv1", "fixed", "1SP", "Icon.png", "102"}));
    // A class skill shares the "fixed" text with the guard although its state differs, and a cost
    // of 0 gives an empty text instead of "0SP".
    EXPECT_EQ(lines[3], (std::vector<std::string>{"Roar Lv1", "fixed", "", "Icon.png", "104"}));

    // Toggling an open dialog closes it, which must take the in-use mark back from 1 to 0.
    panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(kPopupResetBagSlot)->GetInUseMark(), 0) << "closing frees the item";
}

TEST_F(SkillResetDialogTest, ConfirmSendsTheChosenFreeLineWithTheItemOnceUntilTheServerAnswers)
{
    PutResetItem(kPopupResetItem);
    SkillResetDialog_cl* popup = UseResetItem();
    ASSERT_TRUE(popup && popup->IsOpen());
    PopupMovie()->CallExternal("onClickCashSkillInitializeConfirmBtn", {});
    // A fixed line can be chosen; it is the confirm button that turns it down. That is why the
    // selected key is 102 below and still nothing is sent.
    PopupMovie()->CallExternal("onClickCashSkillInitializeList", {102});
    PopupMovie()->CallExternal("onClickCashSkillInitializeConfirmBtn", {});
    PopupMovie()->CallExternal("onClickCashSkillInitializeList", {"text"});
    EXPECT_EQ(popup->GetSelectedKey(), 102) << "a text leaves the choice";
    EXPECT_TRUE(Sent().empty()) << "nothing chosen, then a fixed line";

    // Numbers from the movie may carry a fraction. 10501.7 is cut to key 10501, the sub-skill
    // line, as the sent fields show.
    PopupMovie()->CallExternal("onClickCashSkillInitializeList", {10501.7});
    PopupMovie()->CallExternal("onClickCashSkillInitializeConfirmBtn", {});
    PopupMovie()->CallExternal("onClickCashSkillInitializeConfirmBtn", {});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the item is spent once";
    EXPECT_EQ(sent[0].Main(), 6);
    EXPECT_EQ(sent[0].Sub(), 122);
    // The request names the line by the kick's divide 103 and the divergence id 5012, not by the
    // list key 10501. The item follows as container and slot, so the order and widths of these
    // fields matter.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields()
                                    .U32(103)
                                    .U32(kPopupKickBranchLevel2)
                                    .U8(InventoryDialog_cl::kBagContainer)
                                    .U16(kPopupResetBagSlot)
                                    .Data());
    EXPECT_TRUE(popup->IsOpen()) << "the pop-up waits for the answer";
    // The event name has to be spelled exactly as the movie sends it. Cancel still closes the
    // pop-up while the answer is outstanding.
    PopupMovie()->CallExternal("onClickCashSkillInitializeCancleBtn", {});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(SkillResetDialogTest, AnItemWithoutItsRowClosesThePopupAtOnceAndMarksNothing)
{
    auto* inventory = PutResetItem(kPopupResetItem);
    SkillResetDialog_cl* popup = Dialog();
    ASSERT_NE(popup, nullptr);
    // The server id is that of the real item in slot 4, but slot 5 is empty. Only the place is
    // wrong, so the test shows that the item is not looked up elsewhere by its server id.
    popup->SetItem(InventoryDialog_cl::kBagContainer, kPopupResetBagSlot + 1, kPopupResetServerId);
    panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(popup->IsOpen()) << "no item at that place";
    EXPECT_FALSE(popup->HoldsItem());
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(kPopupResetBagSlot)->GetInUseMark(), 0);
}
} // namespace

// Another character's information window over the shipped "characterinfo" movie: a profile that arrives before
// the movie has loaded is written once it is there; the status sections compare the shown with the reference
// stats; the equipment view maps its slots to movie indexes and back, refuses what lies outside, and leaves out a
// worn item whose slot number the view does not have.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kOtherCharacterSword = 910001;
constexpr int32_t kFirstBrooch = 920001;
constexpr uint32_t kBroochFamily = 2;
// Family 2, group 4 (position 9 of gear slot 4), grades 3, 2 and 1.
constexpr uint16_t kBroochSet = 24321;
constexpr uint16_t kBroochSetText = 9600;

Testing::CharacterTableRows SheetRows()
{
    Testing::CharacterTableRows rows;
    tb_Item sword{};
    sword.id = kOtherCharacterSword;
    sword.Item_Classify = 1;
    rows.items.push_back(sword);
    rows.classifications.push_back(Testing::ItemClassifyRow(1, 1));
    tb_Option_String power{};
    power.id = 10;
    power.textId = 9510;
    rows.optionStrings.push_back(power);
    tb_Option_String speed = power;
    speed.id = 20;
    speed.textId = 9520;
    rows.optionStrings.push_back(speed);
    for (uint8_t grade = 3; grade >= 1; --grade)
    {
        tb_Item brooch{};
        brooch.id = static_cast<uint32_t>(kFirstBrooch + 3 - grade);
        brooch.grade = grade;
        brooch.linkedKind = 6;
        brooch.linkedValue = kBroochFamily;
        rows.items.push_back(brooch);
    }
    return rows;
}

// A worn item of the kind and slot with brooch positions 9 to 11 open and holding the three brooches of one set.
void WearBroochedItem(STOtherCharInfo& profile, uint8_t containerKind, int16_t slot, int64_t serial,
                      const std::string& open = "000000000111000")
{
    STItemSlotItemInfo worn{.containerKind = containerKind, .slot = slot};
    worn.item.itemId = kOtherCharacterSword;
    worn.item.serverId = serial;
    worn.item.broochSockets = open;
    profile.equipment.items.push_back(worn);
    STBroochInfo brooches{.itemServerId = serial};
    for (int32_t k = 0; k < 3; ++k)
        brooches.broochIds[static_cast<size_t>(9 + k)] = kFirstBrooch + k;
    profile.brooches.push_back(brooches);
}

STOtherCharInfo Profile()
{
    STOtherCharInfo profile;
    profile.level = 42;
    profile.name = u"Wren";
    profile.classId = 2;
    profile.promotionLevel = 1;
    profile.notice = u"Hello";
    profile.memo = u"Memo";
    // Stat 10 in both lists and higher than its reference; stat 20 only shown.
    profile.shownStats = {{.value = 120.0f, .index = 10}, {.value = 7.0f, .index = 20}};
    profile.referenceStats = {{.value = 100.0f, .index = 10}};
    STItemSlotItemInfo weapon{.containerKind = 1, .slot = 2};
    weapon.item.itemId = kOtherCharacterSword;
    weapon.item.serverId = 5001;
    STItemSlotItemInfo beyond = weapon;
    beyond.slot = 20; // the weapons hold slots 0 to 19
    STItemSlotItemInfo negative = weapon;
    negative.containerKind = 0;
    negative.slot = -3;
    profile.equipment.items = {weapon, beyond, negative};
    return profile;
}

class AnotherInfoDialogTest : public Testing::DialogFixture<AnotherInfoDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[9510] = u"Power";
        uiStrings[9520] = u"Speed";
        uiStrings[kBroochSetText] = u"Amber set";
        uiText.Load();
    }
    VScaleformMovieInstance* SheetMovie() const
    {
        const AnotherInfoDialog_cl* dialog = Dialog();
        return dialog->GetMovieValue(dialog->GetRootClipName()).GetMovie();
    }
    std::vector<std::vector<std::string>> SheetCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        if (!SheetMovie()) return calls;
        for (const auto& call : SheetMovie()->InvocationsOn("AnotherInfoDialog"))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }

    // The sheet filled with the profile once its movie is there.
    void Fill(const STOtherCharInfo& profile)
    {
        AnotherInfoDialog_cl* sheet = Dialog();
        if (!SheetMovie())
        {
            panel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
            PumpAndUpdate();
            PumpAndUpdate();
        }
        sheet->SetTargetFromRecord(profile);
        sheet->SetCharacterInfo(profile);
    }
    std::vector<std::string> BroochSlotOf(int32_t movieIndex) const
    {
        for (const auto& call : SheetCalls("SetBroochSlot"))
            if (call.at(0) == std::to_string(movieIndex)) return call;
        return {};
    }
    std::vector<std::string> SetEffectTextOf(int32_t movieIndex) const
    {
        for (const auto& call : SheetCalls("SetBroochSetEffectText"))
            if (call.at(0) == std::to_string(movieIndex)) return call;
        return {};
    }

    const Testing::CharacterTables tables{SheetRows()};
};

TEST_F(AnotherInfoDialogTest, AReplyBeforeTheMovieLoadedOpensTheWindowAndFillsItOnceTheMovieIsThere)
{
    AnotherInfoDialog_cl* sheet = Dialog();
    ASSERT_NE(sheet, nullptr);
    // What the reply's handler does: open the window, then give it the profile while its movie still loads.
    panel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
    sheet->SetTargetFromRecord(Profile());
    sheet->SetProfileGameProgressIcon({});
    sheet->SetCharacterInfo(Profile());
    EXPECT_TRUE(sheet->IsTargetValid()) << "kept for the movie";
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_NE(SheetMovie(), nullptr);
    EXPECT_EQ(SheetCalls("SetMyCharacter"),
              (std::vector<std::vector<std::string>>{{"Wren", "8", "42", "", ""}}));
    EXPECT_EQ(SheetCalls("AddStatus"), (std::vector<std::vector<std::string>>{{"0", "Power", "120", "1"}}))
        << "stat 20 has no reference";
    EXPECT_EQ(SheetCalls("SetProfileNoticeText"), (std::vector<std::vector<std::string>>{{"Hello"}}));
    EXPECT_FALSE(sheet->IsTargetValid()) << "a completed fill";
    // The weapon of slot 2 shows at movie index 6; the slots beyond the view are left out.
    const VUserInterfaceItem* weapon = sheet->GetSlot(AnotherInfoDialog_cl::kAbilityArray, 2);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->IsEmpty());
    EXPECT_EQ(weapon->GetItem().serverId, 5001);
    for (int32_t slot = 0; slot < AnotherInfoDialog_cl::kAbilitySlots; ++slot)
        if (slot != 2)
        {
            EXPECT_TRUE(sheet->GetSlot(AnotherInfoDialog_cl::kAbilityArray, slot)->IsEmpty()) << slot;
        }
}

TEST_F(AnotherInfoDialogTest, TheViewMapsItsSlotsToMovieIndexesAndBackAndRefusesTheRest)
{
    struct Case
    {
        int32_t array;
        int32_t slot;
        int32_t movieIndex;
    };
    for (const Case& c : {Case{0, 2, 6}, Case{0, 6, 2}, Case{0, 5, 9}, Case{0, 0, 0}, Case{0, 15, 15},
                          Case{2, 0, 20}, Case{2, 12, 32}, Case{3, 0, 33}, Case{3, 12, 45}})
    {
        SCOPED_TRACE(std::to_string(c.array) + ":" + std::to_string(c.slot));
        EXPECT_EQ(AnotherInfoDialog_cl::MovieIndexOf(c.array, c.slot), c.movieIndex);
        int32_t array = -1;
        int32_t slot = -1;
        ASSERT_TRUE(AnotherInfoDialog_cl::SlotOfMovieIndex(c.movieIndex, array, slot));
        EXPECT_EQ(array, c.array);
        EXPECT_EQ(slot, c.slot);
    }
    int32_t array = 0;
    int32_t slot = 0;
    EXPECT_FALSE(AnotherInfoDialog_cl::SlotOfMovieIndex(46, array, slot));
    EXPECT_FALSE(AnotherInfoDialog_cl::SlotOfMovieIndex(-1, array, slot));
    EXPECT_EQ(AnotherInfoDialog_cl::MovieIndexOf(2, 13), -1);
    EXPECT_EQ(AnotherInfoDialog_cl::MovieIndexOf(1, 0), -1) << "array 1 is not used";
    AnotherInfoDialog_cl* sheet = Dialog();
    sheet->SetRuntimeFlags(0);
    EXPECT_FALSE(sheet->ShowSlotToolTip(46));
    EXPECT_EQ(sheet->GetRuntimeFlags(), AnotherInfoDialog_cl::kRuntimePointerOver) << "only the pointer-over bit";
}

TEST_F(AnotherInfoDialogTest, ABroochSetShowsItsGradeIconFamiliesAndTextAndOnlyAGearSetTurnsOnTheSetButton)
{
    Tb_Broach_Set set{};
    set.id = kBroochSet;
    set.name = u"Amber";
    set.effectTextId = kBroochSetText;
    tables.ReplaceTable("Tb_Broach_Set", std::vector<Tb_Broach_Set>{set});
    struct Case
    {
        const char* name;
        int32_t containerKind;
        int32_t movieIndex;
        std::string open;
        std::vector<std::string> slot;
        std::string text;
        std::string button;
    };
    const std::vector<Case> cases{
        {"gear slot 4", 0, 24, "000000000111000", {"24", "3", "2", "1", "2", "Amber.png", "2", "2", "2"}, "Amber set",
         "true"},
        {"costume slot 4", 3, 37, "000000000111000", {"37", "3", "2", "1", "2", "Amber.png", "2", "2", "2"},
         "Amber set", "false"},
        // A closed first position shows state 0 although the record holds a brooch there; its set grade is -1.
        {"gear, first position closed", 0, 24, "000000000011000",
         {"24", "0", "2", "1", "-1", "Amber.png", "2", "2", "2"}, "Amber set", "true"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STOtherCharInfo profile = Profile();
        WearBroochedItem(profile, c.containerKind, 4, 7001, c.open);
        Fill(profile);
        EXPECT_EQ(BroochSlotOf(c.movieIndex), c.slot);
        EXPECT_EQ(SetEffectTextOf(c.movieIndex), (std::vector<std::string>{std::to_string(c.movieIndex), c.text}));
        ASSERT_FALSE(SheetCalls("SetVisibleSetEffectBtn").empty());
        EXPECT_EQ(SheetCalls("SetVisibleSetEffectBtn").back(), std::vector<std::string>{c.button});
        SheetMovie()->ClearCallLog();
    }
}

TEST_F(AnotherInfoDialogTest, BroochesOfNoSetShowTheirFamiliesWithoutSetGradeIconOrText)
{
    STOtherCharInfo profile = Profile();
    WearBroochedItem(profile, 0, 4, 7001); // no set row for the code
    Fill(profile);
    EXPECT_EQ(BroochSlotOf(24), (std::vector<std::string>{"24", "3", "2", "1", "0", "", "2", "2", "2"}));
    EXPECT_EQ(SetEffectTextOf(24), (std::vector<std::string>{"24", ""}));
    EXPECT_EQ(SheetCalls("SetVisibleSetEffectBtn").back(), std::vector<std::string>{"false"});
}

TEST_F(AnotherInfoDialogTest, TheTooltipCountsSetMembersAmongTheGearWeaponsAndCostumes)
{
    STOtherCharInfo profile = Profile();
    WearBroochedItem(profile, 0, 4, 7001);
    WearBroochedItem(profile, 3, 2, 7002);
    Fill(profile);
    std::vector<int64_t> serials;
    for (const VUserInterfaceItem* cell : Dialog()->GetWornItems())
        if (!cell->IsEmpty()) serials.push_back(cell->GetItem().serverId);
    EXPECT_EQ(serials, (std::vector<int64_t>{7001, 5001, 7002})) << "gear, then weapons, then costumes";
}

} // namespace

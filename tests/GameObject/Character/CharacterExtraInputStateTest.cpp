// A character's extra input on its own: a block's lists counted, the entries a press picks by rank with and
// without wrapping, the window's opening, restart and end, the presses an action allows, and on a character the
// animations of the block and the presses that need its action.
#include "GameClient/GameObject/Character/CharacterExtraInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct ExtraInputEntry
{
    const char* name;
    int32_t rank;
};

// A block whose first list holds the first entries and whose second list the others; an empty list ends with its
// first entry.
void FillExtraList(SubordinationComboTrigger& block, size_t first, const std::vector<ExtraInputEntry>& list)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        auto& combo = block.m_aCombo[first + i];
        // strncpy writes no terminator when a name fills its limit, so the last byte is left out
        // of the copy and has to be zero in the block already.
        std::strncpy(combo.szAction.sz, list[i].name, sizeof combo.szAction.sz - 1);
        combo.nValue = list[i].rank;
    }
}

// The two lists share one array, the second starting at kListLength; byte 1 marks a one-way block.
SubordinationComboTrigger ExtraInputBlock(const std::vector<ExtraInputEntry>& listA,
                                          const std::vector<ExtraInputEntry>& listB, bool oneWay)
{
    SubordinationComboTrigger block;
    FillExtraList(block, 0, listA);
    FillExtraList(block, CharacterExtraInput::kListLength, listB);
    block.m_aByte[1] = oneWay ? 1 : 0;
    return block;
}
} // namespace

TEST(CharacterExtraInputStateTest, ABlockOpensTheInputOnlyWithAnEntryInEitherList)
{
    const SubordinationComboTrigger empty = ExtraInputBlock({}, {}, false);
    // The input keeps a pointer to the block and not a copy, as GetBlock shows below, so a block
    // has to outlive its use there.
    const SubordinationComboTrigger second = ExtraInputBlock({}, {{"Kick01", 0}, {"Kick02", 0}}, false);
    CMoverEx owner;
    CharacterExtraInput input(owner);
    input.SetExtraInputData(&empty);
    EXPECT_FALSE(input.IsOpen());
    EXPECT_EQ(input.GetBlock(), nullptr) << "a block without entries is not kept";
    EXPECT_EQ(input.GetListCount(true), 0);

    input.SetExtraInputData(&second);
    EXPECT_TRUE(input.IsOpen());
    EXPECT_EQ(input.GetBlock(), &second);
    EXPECT_EQ(input.GetListCount(true), 0);
    EXPECT_EQ(input.GetListCount(false), 2);
    EXPECT_FALSE(input.HasPlayedFromList());

    input.ForgetBlock();
    EXPECT_EQ(input.GetBlock(), nullptr);
}

// An entry is reachable when its rank is not above the action's. A pick returns the place in the
// whole block, so the second list's first entry is 10, and -1 means that nothing can be picked.
TEST(CharacterExtraInputStateTest, APressPicksTheNextEntryTheActionsRankReaches)
{
    const SubordinationComboTrigger wrapping =
        ExtraInputBlock({{"Cut01", 0}, {"Cut02", 5}, {"Cut03", 1}}, {{"Kick01", 0}}, false);
    const SubordinationComboTrigger oneWay = ExtraInputBlock({{"Cut01", 0}, {"Cut02", 0}}, {{"Kick01", 0}}, true);
    struct Press
    {
        bool listA;
        bool advance;
        int32_t expected;
    };
    struct Case
    {
        const char* name;
        const SubordinationComboTrigger* block;
        int32_t rank;
        std::vector<Press> presses;
    };
    // In the first case rank 1 reaches the entries of rank 0 and 1 but not 5: picks go to 0, then
    // past 1 to 2, then around to 0. Without advancing, the second press of the next case stays at
    // 0. The one-way block gives -1 after its last entry instead of going around.
    const Case kCases[] = {
        {"a rank skips an entry, the list wraps", &wrapping, 1, {{true, true, 0}, {true, true, 2}, {true, true, 0}}},
        {"without advancing the first reachable entry", &wrapping, 1, {{true, true, 0}, {true, false, 0}}},
        {"the second list's entries follow the first's", &wrapping, 1, {{false, true, 10}, {true, true, 0}}},
        {"a one-way list does not wrap", &oneWay, 0, {{true, true, 0}, {true, true, 1}, {true, true, -1}}},
        {"a one-way list waits while the other has played", &oneWay, 0, {{false, true, 10}, {true, true, -1}}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs its own input, because the place reached in a list carries over from
        // press to press.
        CMoverEx owner;
        CharacterExtraInput input(owner);
        input.SetExtraInputData(c.block);
        for (const Press& press : c.presses)
            EXPECT_EQ(input.PickEntry(press.listA, press.advance, c.rank), press.expected);
    }
}

TEST(CharacterExtraInputStateTest, NothingToPickStartsBothListsAgain)
{
    // Rank 0 reaches only Cut01; Cut02 and Kick01 ask for 9. The failed pick from the second list
    // also resets what the first has played.
    const SubordinationComboTrigger block = ExtraInputBlock({{"Cut01", 0}, {"Cut02", 9}}, {{"Kick01", 9}}, false);
    CMoverEx owner;
    CharacterExtraInput input(owner);
    input.SetExtraInputData(&block);
    ASSERT_EQ(input.PickEntry(true, true, 0), 0);
    EXPECT_TRUE(input.HasPlayedFromList());
    EXPECT_EQ(input.PickEntry(false, true, 0), -1) << "no entry of the second list reaches rank 0";
    EXPECT_FALSE(input.HasPlayedFromList());
}

TEST(CharacterExtraInputStateTest, TheWindowEndsWhenDueAndThePressesRunOut)
{
    const SubordinationComboTrigger block = ExtraInputBlock({{"Cut01", 0}}, {}, false);
    CMoverEx owner;
    CharacterExtraInput input(owner);
    input.SetExtraInputData(&block);
    // Length 0.5, at most 2 presses, opened at 10: the end is 10.5, and the window is due at that
    // very time, not only after it.
    input.OpenWindow(0.5f, 2, 10.0f);
    EXPECT_EQ(input.GetEndTime(), 10.5f);
    EXPECT_FALSE(input.IsWindowDue(10.4f));
    EXPECT_TRUE(input.IsWindowDue(10.5f));

    // StartPress records the animation and sets the end to 0, which means that no end is running;
    // the press itself is counted only by CountPress.
    input.StartPress(31);
    EXPECT_EQ(input.GetEndTime(), 0.0f) << "the window waits for the press's animation";
    EXPECT_FALSE(input.IsWindowDue(99.0f));
    input.CountPress();
    // The restart adds the stored length to the new time, 20 plus 0.5.
    input.RestartWindow(20.0f);
    EXPECT_EQ(input.GetEndTime(), 20.5f);
    EXPECT_FALSE(input.IsSpent());
    input.StartPress(32);
    input.CountPress();
    EXPECT_TRUE(input.IsSpent());
    EXPECT_EQ(input.GetAnimation(), 32);

    // The window length and the animation survive Finish, while the press count and its limit are
    // reset; Cancel, tested further down, clears the length and the animation too.
    input.Finish();
    EXPECT_FALSE(input.IsOpen());
    EXPECT_EQ(input.GetPressCount(), 0);
    EXPECT_EQ(input.GetMaxPresses(), -1);
    EXPECT_EQ(input.GetWindow(), 0.5f) << "a window that ran its course keeps its length";
    EXPECT_EQ(input.GetAnimation(), 32);
}

TEST(CharacterExtraInputStateTest, AnyNumberOfPressesWithoutALimitAndAWindowWithoutLengthHasNoEnd)
{
    CMoverEx owner;
    CharacterExtraInput input(owner);
    // A limit of 0 means no limit, and a length of 0 leaves the end at 0, for no end, instead of
    // 10, which would be due at once.
    input.OpenWindow(0.0f, 0, 10.0f);
    EXPECT_EQ(input.GetEndTime(), 0.0f);
    for (int i = 0; i < 5; ++i)
        input.CountPress();
    EXPECT_FALSE(input.IsSpent());
}

TEST(CharacterExtraInputStateTest, ACancelOrACloseLeavesNoWindowOrAnimation)
{
    const SubordinationComboTrigger block = ExtraInputBlock({{"Cut01", 0}}, {}, false);
    CMoverEx owner;
    CharacterExtraInput input(owner);
    input.SetExtraInputData(&block);
    input.OpenWindow(0.5f, 3, 10.0f);
    input.StartPress(31);
    input.CountPress();
    // The given time becomes the end itself, with no length added, and the length is dropped;
    // Cancel below leaves an end of 0 instead.
    input.CloseWindow(12.0f);
    EXPECT_TRUE(input.IsOpen()) << "closing the window leaves the input open";
    EXPECT_EQ(input.GetEndTime(), 12.0f);
    EXPECT_EQ(input.GetWindow(), 0.0f);
    EXPECT_EQ(input.GetAnimation(), -1);
    EXPECT_EQ(input.GetPressCount(), 0);

    input.OpenWindow(0.5f, 3, 10.0f);
    input.StartPress(31);
    input.Cancel();
    EXPECT_FALSE(input.IsOpen());
    EXPECT_EQ(input.GetWindow(), 0.0f);
    EXPECT_EQ(input.GetEndTime(), 0.0f);
    EXPECT_EQ(input.GetAnimation(), -1);
    EXPECT_EQ(input.GetBlock(), &block) << "the block stays until the next action forgets it";
}

TEST(CharacterExtraInputStateTest, TheCharactersAnimationIsOneOfTheBlockWhenEitherListNamesIt)
{
    CMoverEx mover;
    const int32_t linkA = mover.RegisterAnimInfo(70, 0, "Link_A1", 0);
    const int32_t linkB = mover.RegisterAnimInfo(71, 0, "Link_B1", 0);
    const int32_t other = mover.RegisterAnimInfo(72, 0, "Other", 0);
    const SubordinationComboTrigger block =
        ExtraInputBlock({{"Link_A1", 0}, {"0", 0}}, {{"Link_B1", 0}, {"0", 0}}, false);
    CharacterExtraInput input(mover);
    // The current animation is one the block names, so the false result comes from the missing
    // block alone.
    mover.SetCurrentAnimKey(linkB);
    EXPECT_FALSE(input.IsExtraInputAnimation()) << "without a block";
    input.SetExtraInputData(&block);
    for (const auto& [key, held] : {std::pair{linkA, true}, std::pair{linkB, true}, std::pair{other, false}})
    {
        SCOPED_TRACE(key);
        mover.SetCurrentAnimKey(key);
        EXPECT_EQ(input.IsExtraInputAnimation(), held);
    }
    // Both calls are refused while the character has no action, and neither may count as a press.
    EXPECT_FALSE(input.PlayExtraInput(true, true)) << "no press without the character's action";
    EXPECT_FALSE(input.PlayExtraInputAnimation(linkA));
    EXPECT_EQ(input.GetPressCount(), 0);
}

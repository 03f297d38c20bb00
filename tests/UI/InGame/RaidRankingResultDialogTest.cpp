// The raid ranking result: its opening takes the seven static texts once and draws one line per stored ranker in
// the message's order, a score above 32 bits in full; the close key closes an open dialog and passes on while it is
// closed; the world's teardown and the next scene's loading close it and empty its list.
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr const char* kResultRoot = RaidRankingResultDialog_cl::kRootClip;

const std::vector<District6RankerInfo> kResultRankers = {District6RankerInfo{u"Ria", 1, 5000000000, {3, 9, 4}},
                                                         District6RankerInfo{u"Ash", 2, 700, {2, 9, 6}},
                                                         District6RankerInfo{u"Wren", 3, 0, {1, 9, 8}}};

class RaidRankingResultDialogTest : public Testing::DialogFixture<RaidRankingResultDialog_cl>
{
protected:
    RaidRankingResultDialogTest()
    {
        uiStrings[28275] = u"Result";
        uiStrings[55078] = u"Raid ranking";
    }
    // The list the world mode's message stores, then the opening that draws it.
    RaidRankingResultDialog_cl* OpenWith(const std::vector<District6RankerInfo>& list)
    {
        Dialog()->SetRankingList(list);
        return Open();
    }
};

TEST_F(RaidRankingResultDialogTest, TheOpeningDrawsEveryRankerInOrderWithTheScoreInFull)
{
    RaidRankingResultDialog_cl* dialog = OpenWith(kResultRankers);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(Calls(kResultRoot, "SetText"),
              (std::vector<std::vector<std::string>>{{"Result", "", "", "", "", "", "Raid ranking"}}))
        << "a missing text is empty";
    const std::vector<std::vector<std::string>> lines = Calls(kResultRoot, "SetDisctict6Ranking");
    ASSERT_GE(lines.size(), 3u);
    const std::vector<std::vector<std::string>> last(lines.end() - 3, lines.end());
    EXPECT_EQ(last,
              (std::vector<std::vector<std::string>>{
                  {"0", "3", "4", "Ria", "5000000000"}, {"1", "2", "6", "Ash", "700"}, {"2", "1", "8", "Wren", "0"}}));
}

TEST_F(RaidRankingResultDialogTest, TheCloseKeyClosesAnOpenDialogAndPassesOnWhileItIsClosed)
{
    RaidRankingResultDialog_cl* dialog = OpenWith(kResultRankers);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->OnEscapeEvent());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(dialog->GetRankingList().empty());
    EXPECT_FALSE(dialog->OnEscapeEvent());
}

TEST_F(RaidRankingResultDialogTest, LeavingTheWorldClosesTheDialogAndEmptiesItsList)
{
    for (VisCallback_cl* leaving : {&Vision::Callbacks.OnWorldDeInit, &Vision::Callbacks.OnBeforeSceneLoaded})
    {
        RaidRankingResultDialog_cl* dialog = OpenWith(kResultRankers);
        ASSERT_TRUE(dialog->IsOpen());
        leaving->TriggerCallbacks();
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_TRUE(dialog->GetRankingList().empty());
    }
    // The load ends, so that what waits for it (the local player's messages) does not wait in later tests.
    Vision::Callbacks.OnAfterSceneLoaded.TriggerCallbacks();
}

TEST_F(RaidRankingResultDialogTest, AListStoredWhileOpenIsDrawnAtTheNextOpening)
{
    RaidRankingResultDialog_cl* dialog = OpenWith(kResultRankers);
    const size_t drawn = Calls(kResultRoot, "SetDisctict6Ranking").size();
    dialog->SetRankingList({District6RankerInfo{u"Kai", 1, 42, {5, 0, 7}}});
    EXPECT_EQ(Calls(kResultRoot, "SetDisctict6Ranking").size(), drawn) << "stored, not drawn";
    panel->Toggle(RaidRankingResultDialog_cl::kDialogType, nullptr);
    dialog->SetRankingList({District6RankerInfo{u"Kai", 1, 42, {5, 0, 7}}});
    panel->Toggle(RaidRankingResultDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(Calls(kResultRoot, "SetDisctict6Ranking").back(), (std::vector<std::string>{"0", "5", "7", "Kai", "42"}));
}
} // namespace

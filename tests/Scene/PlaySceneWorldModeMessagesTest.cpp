// The world-mode messages in the play scene: the mode's state and result reach the world mode manager, and the
// raid ranking result becomes its chat lines (heading, then one line per rank with the grouped score) and the
// result dialog, opened with the list; an empty list opens it without chat lines, another current panel does
// nothing.
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;

class PlaySceneWorldModeMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The texts are loaded and the panel made current before any message is delivered. Line
    // counting starts from the chat's length at the end of this set-up, so lines already there are
    // never taken for new ones.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // In the rank texts {0} takes the name in square brackets and {1} the grouped score: rank
        // 1 with 1234567 becomes "1st [Ria] 1,234,567". Rank 1 uses 55066 and rank 2 uses 55067.
        uiText.texts = {{55078, u"Raid ranking"}, {55066, u"1st {0} {1}"}, {55067, u"2nd {0} {1}"}};
        uiText.Load();
        SetCurrentPanel(panel.GetPtr());
        chat = FindDialog<ChattingDialog_cl>();
        dialog = FindDialog<RaidRankingResultDialog_cl>();
        ASSERT_NE(chat, nullptr);
        ASSERT_NE(dialog, nullptr);
        linesBefore = chat->GetLines().size();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, so the dialog may still be null
        // here.
        if (dialog && dialog->IsOpen()) dialog->Close();
        PlaySceneFixture::TearDown();
    }
    // The dialog's movie loads on demand: its opening is asked and follows once the movie has loaded.
    bool OpeningAsked() const { return (dialog->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved) != 0; }
    // Returns copies of the texts added since SetUp, oldest first; empty if nothing was added.
    std::vector<std::u16string> NewLines() const
    {
        std::vector<std::u16string> texts;
        for (size_t i = linesBefore; i < chat->GetLines().size(); ++i)
            texts.push_back(chat->GetLines()[i].text);
        return texts;
    }

    Testing::UITextRows uiText;
    ChattingDialog_cl* chat = nullptr;
    RaidRankingResultDialog_cl* dialog = nullptr;
    size_t linesBefore = 0;
};

TEST_F(PlaySceneWorldModeMessagesTest, TheStateAndTheResultReachTheWorldModeManager)
{
    CWorldModeManager& modes = CWorldModeManager::GetInstance();
    Payload(48, 1, WorldModeStateInfo{0x147, 5, 1700000600, 2, u"Ria"}).Deliver();
    // The pending value tells which message came last: the result delivered below replaces
    // kStatePending with kResultPending.
    EXPECT_EQ(modes.GetPending(), CWorldModeManager::kStatePending);
    EXPECT_EQ(modes.GetModeState(), (WorldModeStateInfo{0x147, 5, 1700000600, 2, u"Ria"}));
    Payload(48, 3, WorldModeResultInfo{0x147, 6, u"Ash", 7, 1}).Deliver();
    EXPECT_EQ(modes.GetPending(), CWorldModeManager::kResultPending);
    EXPECT_EQ(modes.GetModeResult(), (WorldModeResultInfo{0x147, 6, u"Ash", 7, 1}));
    // Delivery only stores the result and marks it pending; applying it is a separate step.
    EXPECT_FALSE(modes.IsApplied());
    // The manager is a singleton that outlives this test, so the test does not end with its
    // messages still pending.
    modes.Init();
    modes.Release();
}

TEST_F(PlaySceneWorldModeMessagesTest, TheRankingGoesToTheChatAndOpensTheDialogWithTheList)
{
    // The second score, 5000000000, does not fit in 32 bits, so a narrowing anywhere between the
    // message and the chat line would show in the expected text.
    const RaidRankerList list{{District6RankerInfo{u"Ria", 1, 1234567, {3, 0, 9}},
                               District6RankerInfo{u"Ash", 2, 5000000000, {4, 0, 8}}}};
    Payload(48, 4, list).Deliver();
    EXPECT_EQ(NewLines(), (std::vector<std::u16string>{u"Raid ranking", u"1st [Ria] 1,234,567",
                                                      u"2nd [Ash] 5,000,000,000"}));
    // Starts at linesBefore so that the heading is checked along with both rank lines, but no
    // older line is.
    for (size_t i = linesBefore; i < chat->GetLines().size(); ++i)
    {
        EXPECT_EQ(chat->GetLines()[i].channelType, 7);
        EXPECT_EQ(chat->GetLines()[i].category, 4);
    }
    EXPECT_TRUE(OpeningAsked());
    EXPECT_EQ(dialog->GetRankingList(), list.rankers);
}

TEST_F(PlaySceneWorldModeMessagesTest, AnEmptyListOpensTheDialogWithoutChatLines)
{
    Payload(48, 4, RaidRankerList{}).Deliver();
    EXPECT_TRUE(NewLines().empty());
    EXPECT_TRUE(OpeningAsked());
    // The list is empty before the message too, so it is the asked opening that shows the message
    // was handled.
    EXPECT_TRUE(dialog->GetRankingList().empty());
}

TEST_F(PlaySceneWorldModeMessagesTest, WhileAnotherPanelIsCurrentTheRankingDoesNothing)
{
    SetCurrentPanel(nullptr);
    // The list has one entry on purpose: with an empty one, the checks for no chat lines and no
    // stored list would pass even if the message were handled.
    Payload(48, 4, RaidRankerList{{District6RankerInfo{u"Ria", 1, 10, {}}}}).Deliver();
    EXPECT_TRUE(NewLines().empty());
    EXPECT_FALSE(OpeningAsked());
    EXPECT_TRUE(dialog->GetRankingList().empty());
}

TEST_F(PlaySceneWorldModeMessagesTest, ClosingTheDialogEmptiesItsListAndTheCloseKeyPassesOnWhileItIsClosed)
{
    Payload(48, 4, RaidRankerList{{District6RankerInfo{u"Ria", 1, 10, {}}}}).Deliver();
    // Opened directly, because delivery only asks for the opening. The list must survive this
    // call: its one entry is still there afterwards.
    dialog->Open(nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetRankingList().size(), 1u);
    dialog->Close();
    EXPECT_TRUE(dialog->GetRankingList().empty());
    // False means the closed dialog did not consume the key, which leaves it to others.
    EXPECT_FALSE(dialog->OnEscapeEvent());
}
} // namespace

// The battle arena's result over its shipped movie: the player's own rank (0 without an entry), the hot-time
// mark and the table in the order of the result list; Escape stops at the dialog, and closing it leaves the
// arena maze with the timed pop-up of the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace BattleArenaResultDialogTests
{
// Feeds an operation result to the battle operation manager, opens the dialog and reads back what
// it sent to its movie, or to the server through a connected peer. The result has to be received
// before Open(), because the dialog's calls are compared right after it opens. The manager is
// shared by the whole program, so TearDown resets it to keep one test's result out of the next.
constexpr const char* kRoot = BattleArenaResultDialog_cl::kRootClip;
constexpr int32_t kMe = 42;

// Derives points and reward count from the rank so that a row can be recognised by its numbers:
// rank 2 gives 200 points and 20 rewards. Of the bytes, the first marks a player who left, the
// second is shown as the level (60) and the third as the character (3).
OperationResultInfo Entry(int32_t memberId, uint16_t rank, const std::u16string& name, bool left)
{
    OperationResultInfo entry;
    entry.memberId = memberId;
    entry.value16 = rank;
    entry.name = name;
    entry.value32 = 100 * rank;
    entry.rewardItemId = 7001;
    entry.rewardCount = 10 * rank;
    entry.bytes = {static_cast<uint8_t>(left ? 1 : 0), 60, 3, 0};
    return entry;
}

class BattleArenaResultDialogTest : public Testing::DialogFixture<BattleArenaResultDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[60525] = u"Result";
        uiStrings[49222] = u"Close";
        uiStrings[1] = u"OK";
        // The pop-up of the way out needs a row of its own with a duration, here 5 seconds; the
        // closing test looks for its id in the message box.
        tb_UI_PopUp leaving = Testing::PopUpRow(BattleArenaResultDialog_cl::kLeavingPopup, 1, 1, 1, {1});
        leaving.durationSeconds = 5;
        popups[BattleArenaResultDialog_cl::kLeavingPopup] = leaving;
        uiText.Load();
        // Without the connected peer Sent() would have nothing to read from.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The test's own state goes first, the fixture's last, since the objects were made on top
        // of what the fixture set up.
        CBattleOperationManager::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub);
    }
    // The rank objects of the last "SetRankInfo", each as its members in order.
    std::vector<std::string> Ranks() const
    {
        std::vector<std::string> rows;
        const auto calls = Container()->InvocationsOn(kRoot);
        // Walks the log backwards and stops at the first match, so only the latest list is read.
        // Without such a call the result is empty.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        {
            if (call->function != "SetRankInfo") continue;
            for (uint32_t i = 0; i < call->args[0].GetArraySize(); ++i)
            {
                VScaleformValue rank;
                call->args[0].GetElement(i, rank);
                std::string row;
                for (const char* member : {"nRank", "nCharacter", "nLevel", "sNick", "nPoint", "nReward", "bLeave"})
                {
                    VScaleformValue value;
                    rank.GetMember(member, value);
                    // Joins the members with single blanks, none before the first, so a rank reads
                    // like "2 3 60 Wren 200 20 false".
                    row += (row.empty() ? "" : " ") + ArgumentTexts({value})[0];
                }
                rows.push_back(row);
            }
            break;
        }
        return rows;
    }

    CObjectMng objects;
    // Declared after objects because members are initialised in declaration order and the player
    // is made in that manager.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kMe, "Rowan");
};

TEST_F(BattleArenaResultDialogTest, TheDialogShowsTheOwnRankTheHotTimeAndTheListInItsOrder)
{
    // The own entry stands second in the list but has rank 1, so the expected "1" can only come
    // from finding the member id, not from the position. The closing 1 is the hot-time mark.
    CBattleOperationManager::GetInstance().ReceiveOperationResult(
        {Entry(51, 2, u"Wren", false), Entry(kMe, 1, u"Rowan", false), Entry(53, 3, u"<i>Ash</i>", true)}, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kRoot, "SetMyRank"), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(Calls(kRoot, "SetHottime"), (std::vector<std::vector<std::string>>{{"true"}}));
    EXPECT_EQ(Ranks(), (std::vector<std::string>{"2 3 60 Wren 200 20 false", "1 3 60 Rowan 100 10 false",
                                                 "3 3 60 <i>Ash</i> 300 30 true"}))
        << "unsorted, the names as they are";
    const std::vector<std::string> texts = LastCall("SetText");
    // Stops the test before front() and back() could touch an empty list.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts.front(), "Result");
    EXPECT_EQ(texts.back(), "Close");
}

TEST_F(BattleArenaResultDialogTest, APlayerWithoutAnEntrySeesRankZero)
{
    // No entry carries member id 42, which gives rank 0, and a hot-time value of 0 reaches the
    // movie as "false".
    CBattleOperationManager::GetInstance().ReceiveOperationResult({Entry(51, 1, u"Wren", false)}, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kRoot, "SetMyRank"), (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_EQ(Calls(kRoot, "SetHottime"), (std::vector<std::vector<std::string>>{{"false"}}));
}

TEST_F(BattleArenaResultDialogTest, EscapeStopsAtTheDialogAndClosingItLeavesTheMaze)
{
    ASSERT_NE(Open(), nullptr);
    // The key counts as handled although the dialog stays open, so nothing behind the dialog gets
    // it.
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_TRUE(Dialog()->IsOpen()) << "Escape closes no dialog";
    EXPECT_TRUE(Sent(17, 35).empty());
    // Toggling the open dialog closes it, and this is what sends the request; the check before it
    // shows that Escape had sent none.
    panel->Toggle(BattleArenaResultDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(Dialog()->IsOpen());
    const auto sent = Sent(17, 35);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    // The reader moves on with each read, so these two fields are read just to reach the ones
    // behind them. No result was received in this test, which is why the three values that follow
    // are 0.
    fields.U32();
    fields.U64();
    for (int value = 0; value < 3; ++value)
        EXPECT_EQ(fields.U32(), 0u) << "the record's value " << value;
    EXPECT_EQ(fields.U8(), 0u) << "not the tower's way out";
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), BattleArenaResultDialog_cl::kLeavingPopup);
}
} // namespace BattleArenaResultDialogTests

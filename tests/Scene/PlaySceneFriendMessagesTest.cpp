// The server's friend messages in the play scene: the lists go to the community manager, waiting requests are
// declined at once while the player takes no friend requests, invitations are answered or asked, and friends
// confirmed, removed, blocked and unblocked are announced as system lines of the chat window.
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/System/CommunityServices.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/AddBlockDialog_cl.h"
#include "GameClient/UI/Community/AddFriendDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;
// The ids are signed as in the records, while PeerReader hands back unsigned words, so a sent id
// is cast before it is compared.
constexpr int32_t kAsh = 31;
constexpr int32_t kWren = 32;
constexpr int32_t kCai = 33;

// Fills in only the id, the name and the state; a test that needs another field, such as
// requestDeadline, sets it on the returned record. State 2 is a request still waiting for an
// answer, state 1 a confirmed friend.
STFriendInfo FriendRecord(int32_t id, const std::u16string& name, uint8_t state)
{
    STFriendInfo record;
    record.characterId = id;
    record.name = name;
    record.relationState = state;
    return record;
}

// Each test delivers a server message as main number, sub number and record, then looks at three
// places: the community manager's lists, the answers that reached the peer, and the chat lines or
// message boxes. The managers are singletons and keep their state from one test to the next, so
// TearDown has to undo what a test changed in them.
class PlaySceneFriendMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        InstallCommunityServices();
        // The {0} in a row is replaced by the player's name: row 2125 with Ash becomes "Ash is now
        // your friend." Row 55103 has no placeholder, so its line reads the same whoever the
        // message names.
        uiText.texts = {{2125, u"{0} is now your friend."},
                        {2127, u"{0} is no longer your friend."},
                        {2128, u"{0} is blocked."},
                        {2129, u"{0} is no longer blocked."},
                        {55103, u"That player takes no friends."},
                        {55107, u"{0} declined your invitation."}};
        uiText.popups = {
            {511, Testing::PopUpRow(511, 1)},     {2124, Testing::PopUpRow(2124, 2)},
            {55104, Testing::PopUpRow(55104, 1)}, {2130, Testing::PopUpRow(2130, 2)},
            {55105, Testing::PopUpRow(55105, 1)}};
        uiText.Load();
        AcceptRequests(true);
    }
    // The services are replaced by an empty set because tests install lambdas that capture their
    // local variables by reference. Those locals are gone once the test body returns, and a later
    // call through the old set would touch dead memory. Requests are switched on again and the
    // lists emptied so that the next test starts from the same state.
    void TearDown() override
    {
        AcceptRequests(true);
        CCommunityManager::GetInstance().Clear();
        CCommunityManager::GetInstance().SetServices({});
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Writes straight to the shared game option. The scene follows the value that holds when a
    // message arrives, so a test can switch it between two deliveries.
    static void AcceptRequests(bool on)
    {
        COptionManager::GetInstance().GetGameOption().m_byFriendRequestRecv = on ? 1 : 0;
    }
    // Successive calls do not repeat messages: once an answer has been returned, the next call no
    // longer contains it. A test that both counts and reads the answers therefore keeps the result
    // in a variable.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Copies the texts in the order the chat window holds them. Without a chat window the result
    // is empty, so back() may be used only where a line is known to have been posted.
    static std::vector<std::u16string> Lines()
    {
        std::vector<std::u16string> lines;
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const auto& line : chat->GetLines())
                lines.push_back(line.text);
        return lines;
    }
    // Matches on the two message numbers alone, because the list may hold other traffic as well.
    // What a message carries is checked separately through its Reader().
    static size_t Count(const std::vector<Testing::PeerMessage>& sent, uint8_t main, uint8_t sub)
    {
        return static_cast<size_t>(std::count_if(sent.begin(), sent.end(),
                                                 [&](const Testing::PeerMessage& m)
                                                 { return m.Main() == main && m.Sub() == sub; }));
    }
    // The player's own id in the unsigned form in which it opens each friend answer.
    uint32_t Me() const { return static_cast<uint32_t>(player->GetObjectId()); }

    CCommunityManager& community = CCommunityManager::GetInstance();
    Testing::UITextRows uiText;
};

// Four entries arrive: Ash and Cai waiting, Wren confirmed and the player's own. With requests
// off, the two waiting ones are answered with 25/19 and no alarm is raised; the own entry is
// dropped, which leaves three.
TEST_F(PlaySceneFriendMessagesTest, AFriendListWithTwoRequestsWhileRequestsAreOffDeclinesBothWithoutAnAlarm)
{
    int32_t alarms = 0;
    CCommunityManager::Services services;
    services.raiseRequestAlarm = [&alarms](int32_t) { ++alarms; };
    community.SetServices(services);
    AcceptRequests(false);
    STFriendList list;
    list.friends = {FriendRecord(kAsh, u"Ash", 2), FriendRecord(kWren, u"Wren", 1), FriendRecord(kCai, u"Cai", 2),
                    FriendRecord(static_cast<int32_t>(Me()), u"Me", 1)};
    Payload(25, 1, list).Deliver();
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Count(sent, 25, 19), 2u);
    // An answer holds the own id first and the requester's id second. The order of the two answers
    // is left open, so either requester is accepted in each.
    for (const Testing::PeerMessage& message : sent)
    {
        if (message.Main() != 25 || message.Sub() != 19) continue;
        Testing::PeerReader reader = message.Reader();
        EXPECT_EQ(reader.U32(), Me());
        const uint32_t requester = reader.U32();
        EXPECT_TRUE(requester == kAsh || requester == kCai) << requester;
    }
    EXPECT_EQ(alarms, 0);
    EXPECT_EQ(community.GetFriendList().size(), 3u) << "the own entry is skipped";
    EXPECT_TRUE(community.IsFriendListLoaded());

    // The same list once more with requests on: the waiting entries are now left for the player to
    // decide, so nothing is sent. The alarm is raised for the list as a whole, not for each entry,
    // which takes the counter from 0 to 1 and not to 2.
    AcceptRequests(true);
    Payload(25, 1, list).Deliver();
    EXPECT_EQ(Count(Sent(), 25, 19), 0u);
    EXPECT_EQ(alarms, 1) << "the alarm counts the two waiting requests once";
}

TEST_F(PlaySceneFriendMessagesTest, AnInvitationWhileRequestsAreOffIsDeclinedAtOnceWithoutABox)
{
    // The invitation carries just a name, but the answer must carry an id. The entry added here is
    // what links "Ash" to 31, so it has to be in the list before the message arrives.
    community.AddFriend(CommunityFriendInfo{.characterId = kAsh, .name = u"Ash", .relationState = 2});
    AcceptRequests(false);
    Payload(25, 18, STNameInfo{u"Ash"}).Deliver();
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Count(sent, 25, 19), 1u);
    Testing::PeerReader reader = sent.front().Reader();
    EXPECT_EQ(reader.U32(), Me());
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kAsh));
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsOpen(2124));
}

// Box 511 is held open to stand in the way of the first invitation, which then opens nothing.
// After 511 is removed the invitation is delivered again, and this time box 2124 comes up; no
// answer leaves until the player has chosen.
TEST_F(PlaySceneFriendMessagesTest, AnInvitationAsksThePlayerUnlessAListedBoxIsOpenAndTheAnswerGoesToTheServer)
{
    community.AddFriend(CommunityFriendInfo{.characterId = kAsh, .name = u"Ash", .relationState = 2});
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    box->OpenPopup(511, 511, [](int32_t) { return true; });
    Payload(25, 18, STNameInfo{u"Ash"}).Deliver();
    EXPECT_FALSE(box->IsOpen(2124)) << "another listed box is up";
    box->RemoveMessageBox(511);

    Payload(25, 18, STNameInfo{u"Ash"}).Deliver();
    ASSERT_TRUE(box->IsOpen(2124));
    EXPECT_EQ(Count(Sent(), 25, 19), 0u) << "the player is asked first";
    box->AnswerCurrent(true);
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Count(sent, 25, 19), 1u);
    Testing::PeerReader reader = sent.front().Reader();
    // Reads past the own id to reach the requester's.
    reader.U32();
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kAsh));
}

TEST_F(PlaySceneFriendMessagesTest, TheFriendNoticesGoToTheChatWindowOnlyWhenTheirCasesAsk)
{
    community.AddFriend(CommunityFriendInfo{.characterId = kAsh, .name = u"Ash", .relationState = 2});
    community.AddFriend(CommunityFriendInfo{.characterId = kWren, .name = u"Wren", .relationState = 1});
    // Message 25/49 posts a line only when it changes a waiting entry into a friend. Ash goes from
    // 2 to 1 and is announced; the repeat finds Ash already at 1, and Wren was at 1 from the
    // start, so both stay silent.
    Payload(25, 49, FriendRecord(kAsh, u"Ash", 1)).Deliver();
    Payload(25, 49, FriendRecord(kAsh, u"Ash", 1)).Deliver();
    Payload(25, 49, FriendRecord(kWren, u"Wren", 1)).Deliver();
    EXPECT_EQ(Lines(), std::vector<std::u16string>{u"Ash is now your friend."}) << "state 2 to 1 only, once";
    EXPECT_EQ(community.FindFriend(kAsh)->relationState, 1);

    // The second field of 25/21 decides about the notice and not about the removal: with 0 Wren
    // disappears without a line, with 1 Ash's removal is announced.
    Payload(25, 21, STIntByteResult{kWren, 0}).Deliver();
    EXPECT_EQ(community.FindFriend(kWren), nullptr);
    EXPECT_EQ(Lines().size(), 1u) << "the notice flag 0 removes silently";
    Payload(25, 21, STIntByteResult{kAsh, 1}).Deliver();
    EXPECT_EQ(Lines().back(), u"Ash is no longer your friend.");

    // The number in 25/19 is the id of the text row to post, filled in with the name that comes
    // with it.
    Payload(25, 19, STNameResult{55107, u"Cai"}).Deliver();
    EXPECT_EQ(Lines().back(), u"Cai declined your invitation.");
    Payload(25, 19, STNameResult{55103, u"Cai"}).Deliver();
    EXPECT_EQ(Lines().back(), u"That player takes no friends.");
    // The number of lines is compared here, because back() would still show the previous line and
    // could not tell that nothing was added.
    const size_t before = Lines().size();
    Payload(25, 19, STNameResult{0, u"Cai"}).Deliver();
    EXPECT_EQ(Lines().size(), before) << "an answer of 0 posts nothing";

    // Unlike 25/49, message 25/20 announces a friend who had no entry before: Cai was not in the
    // list until now.
    Payload(25, 20, FriendRecord(kCai, u"Cai", 1)).Deliver();
    EXPECT_EQ(Lines().back(), u"Cai is now your friend.");
    Payload(25, 33, STBlockInfo{kCai, u"Cai", 3}).Deliver();
    EXPECT_EQ(Lines().back(), u"Cai is blocked.");
    EXPECT_EQ(community.FindFriend(kCai), nullptr) << "blocking ends the friendship";
    ASSERT_NE(community.FindBlock(kCai), nullptr);
    // The record type is the one used for 25/19, but its number is now the player's id and not a
    // text row. The block entry is found by that id and removed.
    Payload(25, 34, STNameResult{kCai, u"Cai"}).Deliver();
    EXPECT_EQ(Lines().back(), u"Cai is no longer blocked.");
    EXPECT_EQ(community.FindBlock(kCai), nullptr);
}

TEST_F(PlaySceneFriendMessagesTest, AnEmptySearchOpensItsBoxAndTheRecruitMessagesReachTheCommunityDialog)
{
    Payload(25, 51, STFriendFindInfo{}).Deliver();
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpen(55104));
    STFriendFindInfo found;
    // Wren is sent first on purpose: if the results kept the server's order, the front entry would
    // be Wren and not the two-letter "Al".
    found.found = {STFriendFindEntry{kWren, u"Wren"}, STFriendFindEntry{kAsh, u"Al"}};
    Payload(25, 51, found).Deliver();
    ASSERT_EQ(community.GetFindResults().size(), 2u);
    EXPECT_EQ(community.GetFindResults().front().name, u"Al") << "the shorter name first";

    CommunityDialog_cl* dialog = FindDialog<CommunityDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    // Messages 66 and 67 have no payload, since the number itself means on or off; 68 carries the
    // new value in its byte.
    Payload(25, 66).Deliver();
    EXPECT_EQ(dialog->GetRecruitCondition(), 1);
    Payload(25, 67).Deliver();
    EXPECT_EQ(dialog->GetRecruitCondition(), 0);
    Payload(25, 68, STByteInfo{1}).Deliver();
    EXPECT_EQ(dialog->GetRecruitCondition(), 1);
    // The count so far is remembered because the window may have been redrawn before; only the one
    // redraw caused by the recruit list matters.
    const int32_t redraws = dialog->GetRefreshCount();
    STRecruitList recruits;
    // Class 3 ends up in list 2, while class 9 belongs to no list and its entry is dropped without
    // disturbing the one after it.
    recruits.recruits = {STRecruitInfo{.name = u"Odd", .characterId = 40, .classId = 9},
                         STRecruitInfo{.name = u"Mage", .characterId = 41, .classId = 3}};
    Payload(25, 65, recruits).Deliver();
    EXPECT_EQ(dialog->GetRefreshCount(), redraws + 1);
    EXPECT_EQ(community.FindRecruit(40), nullptr) << "a class without a list is skipped";
    EXPECT_EQ(community.GetRecruitList(2).size(), 1u);
}
} // namespace

namespace
{
// The clock is a local variable read through the service. At 0 it counts as not yet known and
// nothing expires; at 1001 Ash's deadline of 1000 has passed while Cai's of 5000 has not. Ash
// stays in state 2 after the refusal, so the state alone cannot be what stops a second one.
TEST_F(PlaySceneFriendMessagesTest, ARequestPastItsDeadlineIsDeclinedOnceAndNotOnTheFollowingFrames)
{
    int64_t now = 0;
    CCommunityManager::Services services;
    services.serverTime = [&now] { return now; };
    community.SetServices(services);
    STFriendInfo waiting = FriendRecord(kAsh, u"Ash", 2);
    waiting.requestDeadline = 1000;
    STFriendInfo later = FriendRecord(kCai, u"Cai", 2);
    later.requestDeadline = 5000;
    community.AddFriend(waiting);
    community.AddFriend(later);
    community.Update();
    EXPECT_EQ(Count(Sent(), 25, 19), 0u) << "no server clock yet";
    now = 1001;
    community.Update();
    community.Update();
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(Count(sent, 25, 19), 1u);
    Testing::PeerReader reader = sent.front().Reader();
    reader.U32();
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kAsh));
    community.Update();
    EXPECT_EQ(Count(Sent(), 25, 19), 0u);
    EXPECT_EQ(community.FindFriend(kAsh)->relationState, 2) << "the entry waits for the server's answer";
}

// The lists are emptied through the windows' ClearAll, which acts only after the window has been
// opened. The mark on Wren shows whether the lists were touched, and it is set again before the
// second window is tried on its own.
TEST_F(PlaySceneFriendMessagesTest, TheCommunityWindowsEmptyTheListsForTheNextCharacterOnceTheyHaveBeenOpen)
{
    CommunityDialog_cl* dialog = FindDialog<CommunityDialog_cl>();
    AddFriendDialog_cl* search = FindDialog<AddFriendDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(search, nullptr);
    community.SetFriend(kWren, true);
    dialog->ClearAll();
    search->ClearAll();
    EXPECT_TRUE(community.IsFriend(kWren)) << "never opened: the windows leave the lists alone";
    dialog->Open(nullptr);
    // Taken after Open, so that a redraw made by opening is not counted as one made by ClearAll.
    const int32_t redraws = dialog->GetRefreshCount();
    dialog->ClearAll();
    EXPECT_FALSE(community.IsFriend(kWren));
    EXPECT_EQ(dialog->GetRefreshCount(), redraws + 1);
    community.SetFriend(kWren, true);
    search->Open(nullptr);
    search->ClearAll();
    EXPECT_FALSE(community.IsFriend(kWren));
}

// Four names take four paths: the own name sends nothing, the already blocked Cai brings up a
// refusal, the waiting Wren a question, and the confirmed friend Ash is blocked without one.
TEST_F(PlaySceneFriendMessagesTest, BlockingAWaitingRequestAsksFirstAndABlockedNameIsRefused)
{
    AddBlockDialog_cl* dialog = FindDialog<AddBlockDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    community.AddFriend(CommunityFriendInfo{.characterId = kWren, .name = u"Wren",
                                            .relationState = CommunityFriendInfo::kPendingRequest});
    community.AddFriend(CommunityFriendInfo{.characterId = kAsh, .name = u"Ash",
                                            .relationState = CommunityFriendInfo::kFriend});
    community.AddBlock(STBlockInfo{77, u"Cai", 1});
    GetMessageBox()->RemoveCurrentMessageBox();
    dialog->RequestBlock(OS::Utf8ToUtf16(player->GetName()));
    dialog->RequestBlock(u"Cai");
    EXPECT_TRUE(GetMessageBox()->IsOpen(AddBlockDialog_cl::kAlreadyBlockedPopup));
    // The refusal is closed first, so that the question about Wren does not meet a box that is
    // still open.
    GetMessageBox()->RemoveCurrentMessageBox();
    dialog->RequestBlock(u"Wren");
    EXPECT_TRUE(GetMessageBox()->IsOpen(AddBlockDialog_cl::kBlockFriendPopup));
    EXPECT_EQ(CountRequests(25, 33), 0u) << "nothing before the answer; the own name and Cai send nothing";
    GetMessageBox()->AnswerCurrent(true);
    dialog->RequestBlock(u"Ash");
    std::vector<std::u16string> blocked;
    // The comma runs CountRequests first and throws its number away; the loop then goes over what
    // ReceivedOf returns. The names are expected in sending order, Wren after the confirmed
    // question and then Ash.
    for (const auto& message : (CountRequests(25, 33), Peer().ReceivedOf(25, 33)))
        blocked.push_back(message.Reader().WStr());
    EXPECT_EQ(blocked, (std::vector<std::u16string>{u"Wren", u"Ash"})) << "a friend in state 1 is blocked at once";
}
} // namespace

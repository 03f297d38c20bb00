// The community and the mail box on the online maze road: the server sends the friend and block lists, a friend
// request that becomes a friendship with the friend coming online, an invitation the player accepts in its box
// (the answer goes to the server), then every other friend message and the whole mail round: lists, new mail,
// reading, taking, saving, sending back, a sent mail with money only, deletions and a receive-all step. The
// console command Community prints what the client keeps. Last the player removes a friend by chat command,
// confirming it in its box, and writes a mail from the mail box's write button.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kRoadFriendAsh = 31;
constexpr int32_t kRoadFriendWren = 32;
constexpr int32_t kRoadBlockedCai = 33;
constexpr int32_t kRoadInviterRia = 34;
// The sample's district 2, "Test District".
constexpr int16_t kFriendsDistrict = 2;

STFriendInfo RoadFriend(int32_t id, const std::u16string& name, uint8_t state, uint8_t online)
{
    STFriendInfo record;
    record.characterId = id;
    record.name = name;
    record.relationState = state;
    record.online = online;
    record.mapId = kFriendsDistrict;
    return record;
}

STMailInfo RoadMail(int64_t id, const std::u16string& name, int64_t money)
{
    STMailInfo mail;
    mail.mailId = id;
    mail.name = name;
    mail.title = u"Hello";
    mail.money = money;
    for (STItemInfo& slot : mail.attachments)
        slot.broochSockets = STItemInfo{}.broochSockets;
    return mail;
}

STAccountMailInfo RoadAccountMail(int64_t id)
{
    STAccountMailInfo mail;
    mail.mailId = id;
    mail.name = u"Keeper";
    mail.title = u"A gift";
    for (STItemInfo& slot : mail.attachments)
        slot.broochSockets = STItemInfo{}.broochSockets;
    return mail;
}

void SendFriendListsAndInvitation(Testing::ProtocolPeer& to)
{
    to.Send(25, 1,
            Testing::PeerRecord(
                STFriendList{{RoadFriend(kRoadFriendAsh, u"Ash", 1, 1), RoadFriend(kRoadFriendWren, u"Wren", 2, 0)}}));
    to.Send(25, 2, Testing::PeerRecord(STBlockList{{STBlockInfo{kRoadBlockedCai, u"Cai", 1}}}));
    // Wren's request is accepted elsewhere: she is a friend now, and online.
    to.Send(25, 49, Testing::PeerRecord(RoadFriend(kRoadFriendWren, u"Wren", 1, 1)));
    to.Send(25, 20, Testing::PeerRecord(RoadFriend(kRoadInviterRia, u"Ria", 2, 1)));
    to.Send(25, 18, Testing::PeerRecord(STNameInfo{u"Ria"}));
}

void SendOtherFriendAndMailMessages(Testing::ProtocolPeer& to)
{
    to.Send(25, 19, Testing::PeerRecord(STNameResult{55107, u"Sol"}));
    to.Send(25, 17, Testing::PeerRecord(STNameResult{0, u"Sol"}));
    to.Send(25, 21, Testing::PeerRecord(STIntByteResult{kRoadFriendAsh, 1}));
    to.Send(25, 33, Testing::PeerRecord(STBlockInfo{kRoadInviterRia, u"Ria", 2}));
    to.Send(25, 34, Testing::PeerRecord(STNameResult{kRoadBlockedCai, u"Cai"}));
    to.Send(25, 50, Testing::PeerRecord(STFriendDetailInfo{}));
    to.Send(25, 51, Testing::PeerRecord(STFriendFindInfo{{STFriendFindEntry{.characterId = 40, .name = u"Tam"}}, 0}));
    to.Send(25, 65,
            Testing::PeerRecord(STRecruitList{{STRecruitInfo{.name = u"Bo", .characterId = 41, .classId = 1}}}));
    to.Send(25, 66, Testing::PeerRecord(STNameResult{}));
    to.Send(25, 67, Testing::PeerRecord(STNameResult{}));
    to.Send(25, 68, Testing::PeerRecord(STByteInfo{1}));
    to.Send(25, 81, Testing::PeerRecord(STRecommendList{0, {STRecommendInfo{.name = u"Kit", .characterId = 42}}}));

    // Money for the postage of the mail the player writes.
    to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{5000, 0, 0}));
    to.Send(32, 16, Testing::PeerRecord(STMailCounts{2, 1}));
    to.Send(32, 2, Testing::PeerRecord(STMailList{{RoadMail(501, u"Wren", 100), RoadMail(502, u"Ash", 0)}, 1}));
    to.Send(32, 1, Testing::PeerRecord(STMailList{{RoadMail(701, u"Wren", 0)}, 1}));
    to.Send(32, 19, Testing::PeerRecord(STMailList{{}, 1}));
    to.Send(32, 20, Testing::PeerRecord(STAccountMailPage{{{RoadAccountMail(601)}}, 1}));
    to.Send(32, 9, Testing::PeerRecord(STMailArrival{3, RoadMail(503, u"Cai", 0)}));
    to.Send(32, 21, Testing::PeerRecord(STAccountMailArrival{2, RoadAccountMail(602)}));
    to.Send(32, 4, Testing::PeerRecord(STMailReadState{501, 2, 9, 2}));
    to.Send(32, 22, Testing::PeerRecord(STMailReadState{601, 1, 9, 1}));
    to.Send(32, 5, Testing::PeerRecord(STMailReceiptState{502, 2, 9}));
    to.Send(32, 23, Testing::PeerRecord(STMailReceiptState{602, 2, 9}));
    to.Send(32, 18, Testing::PeerRecord(STMailIdInfo{502}));
    to.Send(32, 7, Testing::PeerRecord(STMailRemoval{502, 1}));
    to.Send(32, 8, Testing::PeerRecord(STMailSendBack{0, 503}));
    to.Send(32, 3, Testing::PeerRecord(STMailSendResult{0, RoadMail(702, u"Wren", 500)}));
    to.Send(32, 6, Testing::PeerRecord(STMailIdInfo{701}));
    to.Send(32, 24, Testing::PeerRecord(STMailRemoval{602, 0}));
    to.Send(32, 25, Testing::PeerRecord(STMailDeleteAllInfo{3, {601}}));
    to.Send(32, 32, Testing::PeerRecord(STMailReceiptAllInfo{501, 2, 9, 0, 0, 0}));
}

class CommunityMailRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(CommunityMailRoadTest, AFriendComesOnlineAnInvitationIsAcceptedAndTheMailBoxFollowsTheServer)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendFriendListsAndInvitation(to); });
    peer.OnMessage(25, 19,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) { SendOtherFriendAndMailMessages(to); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/community.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    for (const char* handled : {"receive_eSUB_CMD_FRIEND_LOAD",
                                "receive_eSUB_CMD_FRIEND_LOAD_BLOCKLIST",
                                "receive_eSUB_CMD_FRIEND_INVITE",
                                "receive_eSUB_CMD_FRIEND_INVITE_REQ",
                                "receive_eSUB_CMD_FRIEND_INVITE_ACCEPT",
                                "receive_eSUB_CMD_FRIEND_ADD",
                                "receive_eSUB_CMD_FRIEND_DELETE",
                                "receive_eSUB_CMD_FRIEND_BLOCK_ADD",
                                "receive_eSUB_CMD_FRIEND_BLOCK_DEL",
                                "receive_eSUB_CMD_FRIEND_UPDATE_INFO",
                                "receive_eSUB_CMD_FRIEND_INFO",
                                "receive_eSUB_CMD_FRIEND_FIND",
                                "receive_eSUB_CMD_FRIEND_RECRUIT_LIST",
                                "receive_eSUB_CMD_FRIEND_RECRUIT_ADD",
                                "receive_eSUB_CMD_FRIEND_RECRUIT_DEL",
                                "receive_eSUB_CMD_FRIEND_RECRUIT_INFO",
                                "receive_eSUB_CMD_FRIEND_RECOMMAND_LIST",
                                "receive_eSUB_CMD_POST_INFO",
                                "receive_eSUB_CMD_POST_RECV_LIST",
                                "receive_eSUB_CMD_POST_SEND_LIST",
                                "receive_eSUB_CMD_POST_SAVE_LIST",
                                "receive_eSUB_CMD_POST_ACCOUNT_LIST",
                                "receive_eSUB_CMD_POST_RECV",
                                "eSUB_CMD_POST_ACCOUNT_RECV",
                                "receive_eSUB_CMD_POST_READ",
                                "receive_eSUB_CMD_POST_ACCOUNT_READ",
                                "receive_eSUB_CMD_POST_RECEIPT",
                                "receive_eSUB_CMD_POST_ACCOUNT_RECEIPT",
                                "receive_eSUB_CMD_POST_SAVE",
                                "receive_eSUB_CMD_POST_RECV_DEL",
                                "receive_eSUB_CMD_POST_SENDBACK",
                                "receive_eSUB_CMD_POST_SEND",
                                "receive_eSUB_CMD_POST_SEND_DEL",
                                "receive_eSUB_CMD_POST_ACCOUNT_DEL",
                                "receive_eSUB_CMD_POST_DELETE_ALL",
                                "receive_eSUB_CMD_POST_RECEIPT_ALL"})
        EXPECT_NE(text.find(handled), std::string::npos) << handled;

    // The invitation's box: the player's yes goes to the server for Ria.
    const std::vector<Testing::PeerMessage> answers = peer.ReceivedOf(25, 19);
    ASSERT_EQ(answers.size(), 1u);
    STInviteAcceptRequest answer;
    ASSERT_TRUE(Testing::ReadPeerRecord(answers.front(), answer));
    EXPECT_EQ(answer.valueB, kRoadInviterRia);

    // Wren came online in the test district; Ash was removed; Ria was blocked and Cai unblocked.
    const std::string friends = Testing::LineStartingWith(text, "Community>> friends");
    EXPECT_NE(friends.find("Wren(32) state 1 online [Test District|]"), std::string::npos) << friends;
    EXPECT_EQ(friends.find("Ash("), std::string::npos) << friends;
    EXPECT_EQ(friends.find("Ria("), std::string::npos) << friends;
    const std::string blocks = Testing::LineStartingWith(text, "Community>> blocks");
    EXPECT_NE(blocks.find("Ria(34) 2;"), std::string::npos) << blocks;
    EXPECT_EQ(blocks.find("Cai("), std::string::npos) << blocks;
    // The notices of the chat window; the money-only mail counts as one with attachments.
    for (const char* line :
         {"[chat] Wren is now your friend.", "[chat] Sol declined your invitation.",
          "[chat] Ash is no longer your friend.", "[chat] Ria is blocked.", "[chat] Cai is no longer blocked.",
          "[chat] The mail from Cai went back.", "[chat] Your mail to Wren and its attachments are on their way.",
          "[chat] 1 mails were deleted."})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The mail box: 501 read and taken stays; 502 saved then deleted; 503 sent back; 701 deleted; 702 sent; the
    // account mails deleted.
    const std::string mail = Testing::LineStartingWith(text, "Community>> mail");
    EXPECT_NE(mail.find("unread(0, 0)"), std::string::npos) << "the counters the receive-all step sent last: " << mail;
    EXPECT_NE(mail.find("list0 loaded(501)"), std::string::npos) << mail;
    EXPECT_NE(mail.find("list1 loaded(702)"), std::string::npos) << mail;
    EXPECT_NE(mail.find("list2 loaded()"), std::string::npos) << mail;
    EXPECT_NE(mail.find("list3 loaded()"), std::string::npos) << mail;

    // The chat command's removal, once confirmed in box 2126, asks the server for Wren.
    const std::vector<Testing::PeerMessage> removals = peer.ReceivedOf(25, 21);
    ASSERT_EQ(removals.size(), 1u);
    Testing::PeerReader removal = removals.front().Reader();
    EXPECT_EQ(removal.U32(), static_cast<uint32_t>(kRoadFriendWren));
    EXPECT_EQ(removal.U8(), 0u);
    // The written mail: no post-box NPC, the default title, the body; the window gives the write button back.
    const std::vector<Testing::PeerMessage> sent = peer.ReceivedOf(32, 3);
    ASSERT_EQ(sent.size(), 1u);
    int32_t postBox = -1;
    STMailSendRequest written;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent.front(), postBox, written));
    EXPECT_EQ(postBox, 0);
    EXPECT_EQ(written.recipient, u"Ash");
    EXPECT_EQ(written.title, u"(no title)");
    EXPECT_EQ(written.body, u"See you at the pier");
    EXPECT_EQ(written.money, 0);
    const std::vector<std::string> buttons = Testing::PrintedCalls(text, "GameContainer", "SetWriteBtnEnable");
    EXPECT_EQ(buttons, (std::vector<std::string>{"SetWriteBtnEnable(false)", "SetWriteBtnEnable(true)"}));
}
} // namespace

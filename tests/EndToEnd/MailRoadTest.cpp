// The mail box on the online maze road: opened from the quick menu it asks the server for the received list, shows
// it and offers both refresh buttons; a system mail shows its table row's texts; the mail opened in the reading
// window, its potion in the first slot, is marked read and its attachments are taken, the reply opens the writing
// window to its sender, and the mail is saved and the system mail deleted after their confirmations; a written
// mail with a forbidden word is refused, the clean one goes to the server with its receiver, title and body.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int64_t kRoadMailId = 801;
constexpr int32_t kRoadMailPotion = 620000011;
constexpr int64_t kRoadNoticeId = 802;

STMailInfo MailWithMoney()
{
    STMailInfo mail;
    mail.mailId = kRoadMailId;
    mail.name = u"Ash";
    mail.title = u"Coins";
    mail.body = u"For the pier";
    mail.money = 300;
    mail.receiveTime = 1'700'000'000;
    for (STItemInfo& slot : mail.attachments)
        slot.broochSockets = STItemInfo{}.broochSockets;
    mail.attachments[0].itemId = kRoadMailPotion;
    mail.attachments[0].serverId = 9001;
    mail.attachments[0].count = 2;
    return mail;
}

// The table's winnings notice (system mail row 12, type 12): the sender, title and text come from the row.
STMailInfo WinningsNotice()
{
    STMailInfo mail;
    mail.mailId = kRoadNoticeId;
    mail.name = u"server";
    mail.title = u"-";
    mail.body = u"-";
    mail.receiveTime = 1'600'000'000;
    mail.mailState = 1; // read already: opening it asks nothing
    mail.senderKind = 1;
    mail.senderIconId = 12;
    mail.mailValue64C = 5'000'000'000;
    for (STItemInfo& slot : mail.attachments)
        slot.broochSockets = STItemInfo{}.broochSockets;
    return mail;
}

int64_t MailIdOf(const Testing::PeerMessage& message)
{
    Testing::PeerReader reader = message.Reader();
    reader.U32();
    return static_cast<int64_t>(reader.U64());
}

class MailRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(MailRoadTest, TheBoxShowsItsListAMailIsReadTakenAndSavedAndAWrittenMailGoesToTheServer)
{
    peer.OnMessage(32, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{5000, 0, 0}));
                       to.Send(32, 2, Testing::PeerRecord(STMailList{{MailWithMoney(), WinningsNotice()}, 1}));
                   });
    peer.OnMessage(32, 4, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(32, 4, Testing::PeerRecord(STMailReadState{kRoadMailId, 1, 0, 0})); });
    peer.OnMessage(32, 5, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(32, 5, Testing::PeerRecord(STMailReceiptState{kRoadMailId, 3, 0})); });
    peer.OnMessage(32, 18, [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(32, 18, Testing::PeerRecord(STMailIdInfo{MailIdOf(message)})); });
    peer.OnMessage(32, 7, [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(32, 7, Testing::PeerRecord(STMailRemoval{MailIdOf(message), 0})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mail.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_EQ(peer.ReceivedOf(32, 2).size(), 1u) << "the box asks for the received list when it opens";
    EXPECT_NE(text.find("receive_eSUB_CMD_POST_RECV_LIST"), std::string::npos);
    const std::vector<std::string> refresh = Testing::PrintedCalls(text, "GameContainer", "SetMailRefreshEnabled");
    EXPECT_EQ(refresh, (std::vector<std::string>{"SetMailRefreshEnabled(0, true)", "SetMailRefreshEnabled(3, true)"}));

    // The list reaches the movie, newest first: Ash's mail unread with its money and potion, then read, then
    // emptied of what it carried, then saved; below it the winnings notice under its table row's sender, title
    // and icon, until it is deleted.
    const std::vector<std::string> listed = Testing::PrintedCalls(text, "GameContainer", "AddMailInfoData");
    const std::string row = "AddMailInfoData(u\"801\", u\"Icon/Mail/SendImage_System.png\", ";
    const std::string notice = "AddMailInfoData(u\"802\", u\"Icon/Mail/MarshPost.png\", u\"\", "
                               "u\"Icon/Mail/CheckMail.png\", u\"\", u\"Marsh Post\", u\"\", u\"Your winnings\", 0, "
                               "false, false)";
    EXPECT_EQ(listed, (std::vector<std::string>{
                          row + "u\"Icon_Tonic.png\", u\"Icon/Mail/Mail.png\", u\"\", u\"Ash\", u\"\", u\"Coins\", 0, true, true)",
                          notice,
                          row + "u\"Icon_Tonic.png\", u\"Icon/Mail/CheckMail.png\", u\"\", u\"Ash\", u\"\", u\"Coins\", 0, true, true)",
                          notice,
                          row + "u\"\", u\"Icon/Mail/CheckMail.png\", u\"\", u\"Ash\", u\"\", u\"Coins\", 0, false, false)",
                          notice, notice, notice}))
        << "saved, Ash's mail leaves the received list (the box and the answer's handler both redraw it); "
           "deleted, the notice leaves it too";
    // The notice opened in the reading window tells its value in full.
    const std::vector<std::string> contents = Testing::PrintedCalls(text, "GameContainer", "SetMailContent");
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.front(), "SetMailContent(u\"You won 5000000000 coins.\")");
    // Opening the unread mail asks once to mark it read; taking its attachments asks for them, by its id.
    const auto read = peer.ReceivedOf(32, 4);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(MailIdOf(read.front()), kRoadMailId);
    const auto taken = peer.ReceivedOf(32, 5);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(MailIdOf(taken.front()), kRoadMailId);
    // The reading window shows the notice with nothing to take, Ash's money until it is taken, and then that
    // nothing is left to take, also when Ash's mail and the notice are opened again to be saved and deleted.
    EXPECT_EQ(Testing::PrintedCalls(text, "GameContainer", "SetAcceptAttatchItem"),
              (std::vector<std::string>{"SetAcceptAttatchItem(true)", "SetAcceptAttatchItem(false)",
                                        "SetAcceptAttatchItem(false)", "SetAcceptAttatchItem(true)",
                                        "SetAcceptAttatchItem(true)", "SetAcceptAttatchItem(true)"}));
    const std::vector<std::string> money = Testing::PrintedCalls(text, "GameContainer", "SetSendMoney");
    ASSERT_GE(money.size(), 4u);
    EXPECT_EQ(money[0], "SetSendMoney(u\"0\")");
    EXPECT_EQ(money[1], "SetSendMoney(u\"300\")");
    EXPECT_EQ(money[3], "SetSendMoney(u\"0\")");
    // The potion sits in the window's first attachment slot until it is taken.
    std::vector<std::string> slots;
    for (const std::string& call : Testing::PrintedCalls(text, "GameContainer", "UpdateSlotInfo"))
        if (call.starts_with("UpdateSlotInfo({nType: 30, ")) slots.push_back(call);
    ASSERT_EQ(slots.size(), 5u) << "shown unread and read, then hidden when taken and on both later openings";
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_NE(slots[i].find(i < 2 ? "nIndex: 0, bShow: true, strUrl: \"Icon_Tonic.png\", nCount: 2"
                                      : "nIndex: 0, bShow: false"),
                  std::string::npos)
            << i;
    // Saving and deleting go after their confirmation, each with its mail's id; the deletion from the received
    // list.
    const auto saved = peer.ReceivedOf(32, 18);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(MailIdOf(saved.front()), kRoadMailId);
    const auto deleted = peer.ReceivedOf(32, 7);
    ASSERT_EQ(deleted.size(), 1u);
    Testing::PeerReader removal = deleted.front().Reader();
    removal.U32();
    EXPECT_EQ(static_cast<int64_t>(removal.U64()), kRoadNoticeId);
    EXPECT_EQ(removal.U8(), 0) << "from the received list";
    // The reply writes to Ash under the title marked once as a reply.
    const std::vector<std::string> titles = Testing::PrintedCalls(text, "GameContainer", "SetMailTitle");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "SetMailTitle(u\"Re: Coins\")"), titles.end());
    // The save and delete confirmations, then the title with a forbidden word refused with the box; only the
    // clean mail goes.
    EXPECT_EQ(Testing::PrintedCalls(text, "GameContainer", "OpenMessageBox"),
              (std::vector<std::string>{
                  "OpenMessageBox(u\"\", u\"Keep this mail in the saved box?\", 2268, u\"Yes\", u\"No\", u\"\", 2268)",
                  "OpenMessageBox(u\"\", u\"Delete this mail?\", 2261, u\"Yes\", u\"No\", u\"\", 2261)",
                  "OpenMessageBox(u\"Name\", u\"That name cannot be used.\", -1, u\"OK\", u\"\", u\"\", -1)"}));
    const auto sent = peer.ReceivedOf(32, 3);
    ASSERT_EQ(sent.size(), 1u);
    int32_t owner = 0;
    STMailSendRequest written;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent.front(), owner, written));
    EXPECT_EQ(written.recipient, u"Wren");
    EXPECT_EQ(written.title, u"Hello");
    EXPECT_EQ(written.body, u"See you at the pier");
}
} // namespace

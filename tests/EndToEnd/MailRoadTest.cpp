// The mail box on the online maze road: opened from the quick menu it asks the server for the received list and
// offers both refresh buttons; the written mail goes to the server with its receiver, title and body.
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
constexpr int64_t kRoadMailId = 801;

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

TEST_F(MailRoadTest, TheBoxAsksForItsListAndAWrittenMailGoesToTheServer)
{
    peer.OnMessage(32, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{5000, 0, 0}));
                       to.Send(32, 2, Testing::PeerRecord(STMailList{{MailWithMoney()}, 1}));
                   });
    peer.OnMessage(32, 4, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(32, 4, Testing::PeerRecord(STMailReadState{kRoadMailId, 1, 0, 0})); });
    peer.OnMessage(32, 5, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(32, 5, Testing::PeerRecord(STMailReceiptState{kRoadMailId, 3, 0})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/mail.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_EQ(peer.ReceivedOf(32, 2).size(), 1u) << "the box asks for the received list when it opens";
    EXPECT_NE(text.find("receive_eSUB_CMD_POST_RECV_LIST"), std::string::npos);
    const std::vector<std::string> refresh = Testing::PrintedCalls(text, "GameContainer", "SetMailRefreshEnabled");
    EXPECT_EQ(refresh, (std::vector<std::string>{"SetMailRefreshEnabled(0, true)", "SetMailRefreshEnabled(3, true)"}));
    const auto sent = peer.ReceivedOf(32, 3);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader written = sent.front().Reader();
    written.U32();
    EXPECT_EQ(written.WStr(), u"Wren");
    EXPECT_EQ(written.WStr(), u"Hello");
    EXPECT_EQ(written.WStr(), u"See you at the pier");
}
} // namespace

// The item information window and the trade-password gate on the online maze road: the server puts a letter into
// the bag and gives money; the player reads the letter by a double click, then writes a mail with money, which
// waits behind the gate: the player registers a password (four equal digits and a confirmation that differs are
// refused), the client sends it, and the server's word lets the mail go. No digit of the password reaches the log.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The sample's harbour letter (tb_item_information row 78001).
constexpr int32_t kHarbourLetter = 78001;

class TradePasswordRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(TradePasswordRoadTest, ALetterIsReadAndAMailWithMoneyGoesOnceARegisteredPasswordHasPassed)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo letter;
                       letter.itemId = kHarbourLetter;
                       letter.serverId = 9700;
                       letter.count = 1;
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, letter}}, 0}));
                       to.Send(8, 32, Testing::PeerRecord(STMoneyUpdateInfo{5000, 0, 0}));
                   });
    // The server takes the new password and opens the gate.
    peer.OnMessage(3, 24, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(3, 24, Testing::PeerRecord(STIntByteResult{0, 2})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/trade-password.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);

    const std::vector<Testing::PeerMessage> passwords = peer.ReceivedOf(3, 24);
    ASSERT_EQ(passwords.size(), 1u) << "only the matching confirmation is sent";
    Testing::PeerReader reader = passwords.front().Reader();
    EXPECT_EQ(reader.U8(), 1u) << "a new password";
    EXPECT_EQ(reader.Str(), "1234");
    const std::vector<Testing::PeerMessage> mails = peer.ReceivedOf(32, 3);
    ASSERT_EQ(mails.size(), 1u) << "the mail went once the gate had passed";

    const std::string text = Testing::Console(result);
    for (const char* shown : {"Harbour Letter", "letter_harbour.png", "Meet me at the pier at dawn."})
        EXPECT_NE(text.find(shown), std::string::npos) << "the letter's window shows " << shown;
    for (const char* secret : {"1234", "1243", "7777"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " reached the log";
}
} // namespace

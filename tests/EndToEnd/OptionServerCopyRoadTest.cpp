// The account's options stored by the server, in the shipped program against the protocol peer: the copy that
// comes with the character list sets the client's options when it is of this client's version; an older copy, or
// an empty one (an account whose options were never stored), is answered with the client's own block (main 2,
// sub 50), so that the options follow the player to the next machine.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
std::array<uint8_t, 64> OptionText(const std::string& text)
{
    std::array<uint8_t, 64> block{};
    std::copy(text.begin(), text.end(), block.begin());
    return block;
}

TEST(OptionServerCopyRoadTest, AnOlderOrEmptyCopyIsAnsweredWithTheClientsOwnOptions)
{
    const std::string items(27, '1');
    const struct
    {
        const char* name;
        std::string text;
        bool answered;
    } cases[] = {
        {"an older copy", "4" + items, true},
        {"an empty copy", "", true},
        {"this client's copy", "5" + items, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
        Testing::LoginRoad::Server server;
        Testing::ProtocolPeer peer;
        server.optionText = OptionText(c.text);
        server.Serve(peer);
        Testing::SampleClient client;
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 1));
        const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-server-copy.txt"));
        const Testing::ConsoleOnFailure console{result};
        Testing::ExpectExit(result, 0);

        const std::vector<Testing::PeerMessage> answers = peer.ReceivedOf(2, 50);
        ASSERT_EQ(answers.size(), c.answered ? 1u : 0u);
        if (!c.answered) continue;
        const std::vector<uint8_t> block = answers[0].Fields();
        ASSERT_EQ(block.size(), 64u);
        const std::string digits(block.begin(), block.begin() + 28);
        EXPECT_EQ(digits.substr(0, 2), "51") << "this client's version, the camera mode always 1: " << digits;
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
        EXPECT_TRUE(std::all_of(block.begin() + 28, block.end(), [](uint8_t b) { return b == 0; }));
    }
}
} // namespace

// The item-side records of the online maze road beyond the records road: the server loads the character's titles,
// has it wear one, and then clears them (main 3, sub 39); it switches the exchange on while the player plays; and it
// answers brooch removals by their result kinds. The console command ItemRecords prints what is left.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kSampleTitle = 7001;

class ItemRecordsRoadTest : public Testing::OnlineMazeRoad
{
};

// Where each part stands in the console, each searched after the one before; npos from the first one missing.
std::vector<size_t> PlacesInOrder(const std::string& console, const std::vector<std::string>& parts)
{
    std::vector<size_t> places;
    size_t from = 0;
    for (const std::string& part : parts)
    {
        from = from == std::string::npos ? from : console.find(part, from);
        places.push_back(from);
    }
    return places;
}

TEST_F(ItemRecordsRoadTest, TheServerClearsTheTitlesTheCharacterOwnedAndWoreAndItWearsNoneAfterwards)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {kSampleTitle}, {}}));
                       to.Send(3, 37, Testing::PeerRecord(STTitleUpdateInfo{{kSampleTitle, 0, 0, 0}, 1}));
                       to.Send(3, 39);
                       // The player script prints the records once the use counts have come.
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/records.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::vector<std::string> parts = {"CTitleList>> 1 titles of class 1, 1 owned, 0 open",
                                            "receive_eSUB_CMD_CHARACTER_UPDATE_TITLE",
                                            "receive_eSUB_CMD_CHARACTER_CLEAR_TITLE",
                                            "ItemRecords>> titles(0, 0) owned(0) open(0)"};
    const std::vector<size_t> places = PlacesInOrder(Testing::Console(result), parts);
    for (size_t k = 0; k < parts.size(); ++k)
        EXPECT_NE(places[k], std::string::npos) << "missing, or out of order: " << parts[k];
}
// The exchange's lists are asked for with the character's id once the server switches the exchange on.
TEST_F(ItemRecordsRoadTest, TheExchangeSwitchedOnWhileThePlayerPlaysAsksForTheInterestListAndTheOwnRegistrations)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       std::array<uint8_t, CServerOptionManager::kOptionCount> switches{};
                       switches[CServerOptionManager::kExchangeOption] = 1;
                       to.Send(1, 7, Testing::PeerRecord(STServerOptionInfo{switches}));
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/records.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    for (const uint8_t sub : {uint8_t{3}, uint8_t{8}})
    {
        SCOPED_TRACE(static_cast<int32_t>(sub));
        const auto requests = peer.ReceivedOf(43, sub);
        ASSERT_EQ(requests.size(), 1u) << "none at the start, while the exchange was off; one once it is on";
        EXPECT_EQ(requests.front().Reader().U32(), Testing::LoginRoad::kCharacterId);
    }
}
// A removal refused for 3 more hours opens its pop-up with the hours; a result kind without a pop-up opens none.
TEST_F(ItemRecordsRoadTest, ABroochRemovalOpensThePopUpOfItsResultKindWithItsValue)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(24, 40, Testing::PeerRecord(STTwoIntInfo{1, 3}));
                       to.Send(24, 40, Testing::PeerRecord(STTwoIntInfo{5, 0}));
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/brooch-removal.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string box = "[player] waited GameContainer: OpenMessageBox(";
    const size_t opened = text.find(box);
    const std::string call = Testing::LineStartingWith(text, box, opened);
    ASSERT_FALSE(call.empty());
    EXPECT_NE(call.find("u\"The brooch stays set for 3 more hours.\""), std::string::npos) << call;
    EXPECT_NE(call.find("18205"), std::string::npos) << call;
    EXPECT_EQ(text.find(box, opened + 1), std::string::npos) << "result kind 5 opens nothing";
}
} // namespace

// An awaiter's character sheet and a summoned helper's place on the online road, in the open field of the sample:
// the server's sheet of a player waiting for a party opens the character information window, and the server's
// place for a summoned helper moves it there with its arrival effect, while the same message about a plain
// monster moves nothing.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
constexpr int16_t kPlacedHelperField = 10066;
constexpr uint32_t kUnplacedCrab = 9101;
constexpr int32_t kUnplacedCrabRow = 101;
constexpr uint32_t kPlacedHelper = 9170;
// The sample's monster row of kind 10, a summoned helper.
constexpr int32_t kPlacedHelperRow = 170;

STMonsterInOutInfo PlacedFieldMonster(uint32_t id, int32_t row, float x)
{
    return Testing::RoadMonster(id, row, x, 20.0f);
}

Testing::PeerFields ServerHelperPlace(uint32_t id, float x, float y)
{
    Testing::PeerFields place;
    place.U32(id).F32(x).F32(y).F32(3.0f);
    return place;
}

// The printed screen after the n-th (from 1) monster list.
std::string PrintedMonsterListAfter(const std::string& printed, int occurrence)
{
    const std::string marker = "StartMonsterList(";
    size_t at = std::string::npos;
    for (int i = 0; i < occurrence; ++i)
    {
        at = printed.find(marker, at == std::string::npos ? 0 : at + marker.size());
        if (at == std::string::npos) return {};
    }
    return printed.substr(at, printed.find("EndMonsterList", at) - at);
}

class AwaiterHelperRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        Serve(kPlacedHelperField);
    }
};

TEST_F(AwaiterHelperRoadTest, TheAwaitersSheetOpensAndOnlyTheSummonedHelperTakesTheServersPlace)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 21,
                               Testing::PeerRecord(STMonsterInOutList{{PlacedFieldMonster(kUnplacedCrab, kUnplacedCrabRow, 70.0f),
                                                                       PlacedFieldMonster(kPlacedHelper, kPlacedHelperRow, 80.0f)}}));
                       std::this_thread::sleep_for(std::chrono::milliseconds(2000));
                       STOtherCharInfo awaiter;
                       awaiter.level = 80;
                       awaiter.name = u"Fen";
                       Testing::PeerFields sheet = Testing::PeerRecord(awaiter);
                       sheet.U32(5).U32(9);
                       to.Send(18, 68, sheet);
                       to.Send(39, 19, ServerHelperPlace(kPlacedHelper, 120.0f, 40.0f));
                       to.Send(39, 19, ServerHelperPlace(kUnplacedCrab, 130.0f, 50.0f));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/awaiter-helper.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    EXPECT_TRUE(Contains(result, "characterinfo")) << "Fen's sheet opens the window, which loads its movie";
    EXPECT_FALSE(Contains(result, "Could not load movie: ..\\Assets\\GUI\\characterinfo.gfx"));
    const std::string before = PrintedMonsterListAfter(result.standardOutput, 1);
    EXPECT_NE(before.find("Monster(9170): Pos(80.000000 20.000000"), std::string::npos) << before;
    EXPECT_NE(before.find("Monster(9101): Pos(70.000000 20.000000"), std::string::npos) << before;
    const std::string after = PrintedMonsterListAfter(result.standardOutput, 2);
    EXPECT_NE(after.find("Monster(9170): Pos(120.000000 40.000000"), std::string::npos)
        << "the helper stands where the server placed it: " << after;
    EXPECT_NE(after.find("Monster(9101): Pos(70.000000 20.000000"), std::string::npos)
        << "a plain monster is not a helper and stays: " << after;
}
} // namespace

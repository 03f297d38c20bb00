// The defensive-weapon gauge on the online maze road: the server seats the player on a defensive weapon it shows,
// and later lets it off; the gauge shows the weapon's HP while the player rides and hides when it leaves.
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
// The sample's defensive weapon.
constexpr int32_t kWeaponRow = 180;
constexpr uint32_t kWeapon = 9501;
// Counted from the boarding, so the gauge has a few heartbeats of riding in which to show before
// the leave message goes out.
constexpr int kHeartbeatsBeforeLeaving = 4;

// Counts matches that do not overlap, because each search resumes behind the last match. The part
// must not be empty: the position would then never advance.
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class DefensiveWeaponRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(DefensiveWeaponRoadTest, TheRiddenWeaponsGaugeShowsItsHpUntilThePlayerLeavesTheWeapon)
{
    // One record serves both messages; only the sub number tells boarding (66) from leaving (68).
    const STWeaponRideInfo ride{Testing::LoginRoad::kCharacterId, kWeapon};
    // Shared by both handlers, which each hold a copy of the pointer. -1 means the player has not
    // boarded yet.
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(17, 34,
                   [ride, heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       // The weapon is sent first, so that the ride message names an id the client
                       // has already been shown.
                       to.Send(4, 21, Testing::PeerRecord(STMonsterInOutList{
                                          {Testing::RoadMonster(kWeapon, kWeaponRow, 40.0f, -80.0f)}}));
                       to.Send(23, 66, Testing::PeerRecord(ride));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [ride, heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            // Before boarding the first test stops at -1 and leaves the counter alone. From 0 on,
            // heartbeats 1 to 3 return, the 4th sends the leave message, and the 5th and later
            // return again, so one boarding gives one leave.
            if (*heartbeats < 0 || ++*heartbeats != kHeartbeatsBeforeLeaving) return;
            to.Send(23, 68, Testing::PeerRecord(ride));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/defensive-weapon.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    const std::string console = Testing::Console(result);
    const size_t boarded = console.find("OnRideDefensiveWeapon>> board weapon(" + std::to_string(kWeapon) + ")");
    const size_t left = console.find("OnRideDefensiveWeapon>> leave weapon(" + std::to_string(kWeapon) + ")");
    ASSERT_NE(boarded, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    EXPECT_LT(boarded, left);
    EXPECT_NE(console.find("[player] waited GameContainer: HudOn()"), std::string::npos) << "the gauge's movie is on";
    EXPECT_NE(console.find("[player] GameContainer: SetGauge(false, "), std::string::npos)
        << "the HP read at boarding";
    // The gauge's own "SetVisible" has one argument; after leaving, one more of them says false.
    const std::string hidden = "[player] GameContainer: SetVisible(false)";
    // Splits the console at the last printout of these calls. The part from there must hold more
    // hides than everything before it: with one hide earlier, two are needed, so an old hide alone
    // does not pass.
    const size_t secondPrint = console.rfind("[player] calls GameContainer SetVisible");
    ASSERT_NE(secondPrint, std::string::npos);
    EXPECT_GT(Occurrences(console.substr(secondPrint), hidden), Occurrences(console.substr(0, secondPrint), hidden))
        << "the gauge hides when the player leaves the weapon";
}
} // namespace

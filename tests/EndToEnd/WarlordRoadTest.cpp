// The warlord fight on the online road into the warlord's keep (maze 10070, of kind 4): once the keep has loaded
// the server starts the fight and, three heartbeats later, reports the warlord won (main 17, sub 81, kinds 41
// and 43). The defensive-weapon HUD fills the panel's empty slot with the warlord gauge, loads its movie on
// demand and shows the gauge full with its label; the won fight shows its end notice and hides the gauge.
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
constexpr int16_t kWarlordKeep = 10070;
constexpr int kHeartbeatsBeforeTheEnd = 3;

class WarlordRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kWarlordKeep);
    }
};

TEST_F(WarlordRoadTest, TheWarlordFightShowsItsGaugeFullAndTheWonFightHidesItBehindItsEndNotice)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(17, 34,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(17, 81, Testing::PeerRecord(STMazeModeNotice{41, 0, 0.0f}));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0 || ++*heartbeats != kHeartbeatsBeforeTheEnd) return;
            to.Send(17, 81, Testing::PeerRecord(STMazeModeNotice{43, 1, 0.0f}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/warlord.txt"));
    const Testing::ConsoleOnFailure onFailure{result};
    Testing::ExpectExit(result, 0);
    const std::string console = Testing::Console(result);
    const std::string label = "[player] GameContainer: SetWarlordDCText(u\"Warlord's guard\")";
    const std::string full = "[player] GameContainer: SetWarlordDCBar(100)";
    const std::string shown = "[player] GameContainer: SetWarlordDCVisible(true)";
    const std::string hidden = "[player] GameContainer: SetWarlordDCVisible(false)";
    const std::string notice = "[player] GameContainer: SetWarlordEndNotics(u\"The warlord has fallen!\", 1)";
    for (const std::string& line : {label, full, shown, hidden, notice})
        EXPECT_NE(console.find(line), std::string::npos) << "missing: " << line;
    EXPECT_LT(console.find(label), console.find(full)) << "the label, then the full bar, then the gauge shows";
    EXPECT_LT(console.find(full), console.find(shown));
    EXPECT_LT(console.find(shown), console.find(hidden)) << "the won fight hides the gauge";
}
} // namespace

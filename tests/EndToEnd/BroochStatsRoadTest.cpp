// The brooch stats on the online maze road of the shipped program: a brooch in a worn item adds its option to the
// local player's option totals, which the status window's sub-status rows list in the option's section.
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The worn weapon's server id and the sample's Marsh Brooch, whose one listed option gives 7 of option 401.
constexpr int64_t kBroochedWeapon = 9700;
constexpr int32_t kMarshBrooch = 8100031;

class BroochStatsRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(BroochStatsRoadTest, ABroochInTheWornWeaponShowsItsOptionInTheStatusWindow)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo weapon;
                       weapon.itemId = Testing::kSampleWarriorWeapon;
                       weapon.serverId = kBroochedWeapon;
                       weapon.count = 1;
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{1, 0, weapon}}, 0}));
                       STBroochInfo brooches;
                       brooches.itemServerId = kBroochedWeapon;
                       brooches.broochIds[0] = kMarshBrooch;
                       to.Send(24, 32, Testing::PeerRecord(brooches));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/brooch-stats.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::vector<std::string> rows = Testing::PrintedCalls(Testing::Console(result), "GameContainer", "SetSubStatus");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "SetSubStatus(false, u\"Marsh Grace +7\", u\"\", false)"), rows.end())
        << "the brooch's option in the first section, a whole number";
}
} // namespace

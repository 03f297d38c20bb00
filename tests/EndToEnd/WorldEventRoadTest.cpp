// The world event on the online maze road: the server describes the event and reports a registration of the
// character's; the registration's box names the event's item and the amount registered. Reward reports and
// today's reward follow, some for another event. Values for the game script arrive too: each reaches the main
// script's hook as a string, in the order sent, and is never run.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t kSampleEvent = 5;

class WorldEventRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(WorldEventRoadTest, ARegistrationOpensItsBoxWithTheEventsItemAndTheAmount)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWorldEventInfo info;
                       info.eventId = kSampleEvent;
                       info.values = {100, 3};
                       info.rewards = {{31, 0, 0}};
                       to.Send(42, 34, Testing::PeerRecord(info));
                       to.Send(42, 35, Testing::PeerRecord(STWorldEventRegisterInfo{kSampleEvent, 120, 23, 20, 0}));
                       to.Send(42, 36, Testing::PeerRecord(STWorldEventRewardInfo{kSampleEvent + 1, 1, 31}));
                       to.Send(42, 36, Testing::PeerRecord(STWorldEventRewardInfo{kSampleEvent, 1, 31}));
                       to.Send(42, 36, Testing::PeerRecord(STWorldEventRewardInfo{kSampleEvent, 4, 40}));
                       to.Send(42, 37, Testing::PeerRecord(STIntResult{kSampleEvent + 1}));
                       to.Send(42, 37, Testing::PeerRecord(STIntResult{kSampleEvent}));
                       const STLuaValueList values{{STLuaValue{"event=5"}, STLuaValue{"os.exit(3)"}}};
                       to.Send(42, 16, Testing::PeerRecord(values));
                       to.Send(8, 73, Testing::PeerRecord(STItemSerialValueInfo{{{34, 3, 0}}}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/world-event.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    for (const char* handled :
         {"receive_eSUB_CMD_EVENT_WORLD_EVENT_INFO", "receive_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER",
          "receive_eSUB_CMD_EVENT_LUA_VALUES"})
        EXPECT_NE(text.find(handled), std::string::npos) << handled;
    const size_t firstValue = text.find("[script] OnLuaValue string event=5\n");
    ASSERT_NE(firstValue, std::string::npos);
    EXPECT_NE(text.find("[script] OnLuaValue string os.exit(3)\n", firstValue), std::string::npos) << "in order, not run";
    const std::string call = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    ASSERT_FALSE(call.empty());
    EXPECT_NE(call.find("u\"You registered 20 of Reed Potion for the world event.\""), std::string::npos) << call;
    EXPECT_NE(call.find("60630"), std::string::npos) << call;
    // The reports for another event change nothing; the listed reward and a new one are received, and so is
    // today's reward.
    EXPECT_NE(text.find("WorldEventState>> event(5) world(120) mine(23) last(20) daily(2) rewards(31:1:2 40:4:2)"),
              std::string::npos);
}
} // namespace

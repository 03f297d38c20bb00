// The boosters and the attendance event on the online road: the booster icons come with their largest time unit,
// a counting booster runs out and loses its icon, a removal and the clear take the rest, and the play-time reward
// is told in the chat. The attendance notice opens the attendance dialog, which asks for the first reached day's
// reward not yet received; the server's reply makes it ask for the next, whose two items the bag with one free
// slot cannot take: pop-up 702.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/AttendanceRoadRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <cstddef>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;

constexpr int16_t kBoosterDistrict = 2;
// Boosters of the sample tables: 61 always counts; 62 counts only under mode 1.
constexpr uint16_t kExperienceBooster = 61;
constexpr uint16_t kMarketBooster = 62;
constexpr int32_t kAttendanceMonth = 202612;
// Heartbeats (one a second) after the district loaded before the server removes the boosters: the market booster
// has run out by then.
constexpr int kHeartbeatsBeforeRemoval = 5;
// The bag's slots and the item that fills all but the last; each day's reward gives it (the third day two of it).
constexpr int16_t kBagSlots = 120;
constexpr int32_t kRewardSword = 111000002;
constexpr uint8_t kBagKind = 2;

STAttendanceInfo Attendance(uint8_t currentDay, const char (&days)[4])
{
    STAttendanceInfo record;
    record.currentDay = currentDay;
    for (size_t day = 0; day < 3; ++day)
        record.dayFlags[day] = static_cast<uint8_t>(days[day]);
    record.monthKey = kAttendanceMonth;
    return record;
}

// The bag full but its last slot.
STItemListInfo BagWithOneFreeSlot()
{
    STItemListInfo list;
    for (int16_t slot = 0; slot < kBagSlots - 1; ++slot)
    {
        STItemInfo item;
        item.itemId = kRewardSword;
        item.serverId = 9500 + slot;
        item.count = 1;
        list.items.push_back(STItemSlotItemInfo{kBagKind, slot, item});
    }
    return list;
}

class BoosterAttendanceRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kBoosterDistrict); }
};

TEST_F(BoosterAttendanceRoadTest, TheServersBoostersAndAttendanceShowInTheHudAndTheChat)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 3, Testing::PeerRecord(STServerTimeInfo{1797000000}));
                       to.Send(41, 1,
                               Testing::PeerRecord(STBoosterList{0, {{kExperienceBooster, 3700}, {kMarketBooster, 59}}}));
                       to.Send(41, 2, Testing::PeerRecord(STBoosterInfo{1, kMarketBooster, 2}));
                       to.Send(8, 1, Testing::PeerRecord(BagWithOneFreeSlot()));
                       to.Send(42, 1,
                               Testing::PeerRecord(Testing::STAttendanceLoadMessage{Attendance(3, "100"), {0, 600}}));
                       to.Send(42, 3, Testing::PeerRecord(Attendance(3, "100")));
                       to.Send(42, 4, Testing::PeerFields());
                       to.Send(42, 5, Testing::PeerRecord(STByteIntResult{1, 3600}));
                       *heartbeats = 0;
                   });
    // The reward of the day asked for is given: the next reply names it received.
    peer.OnMessage(42, 2,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(42, 2, Testing::PeerRecord(Attendance(3, "110"))); });
    peer.EchoHeartbeats(
        [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0 || ++*heartbeats != kHeartbeatsBeforeRemoval) return;
            to.Send(41, 3, Testing::PeerRecord(STShortInfo{static_cast<int16_t>(kExperienceBooster)}));
            to.Send(41, 4, Testing::PeerFields());
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/boosters.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    for (const char* shown :
         {"AddSpecialbuff(\"Icon/Booster/Exp.png\", 61)", "AddSpecialbuff(\"Icon/Booster/Market.png\", 62)",
          "SetSpecialbuffText(61, u\"1 h\")", "SetSpecialbuffText(62, u\"59 s\")", "SetSpecialbuffText(62, u\"2 s\")",
          "SetSpecialbuffText(62, u\"1 s\")",
          "eSUB_CMD_BOOSTER_LIST_LOAD 0", "eSUB_CMD_BOOSTER_ADD 1", "eSUB_CMD_BOOSTER_REMOVE",
          "receive_eSUB_CMD_EVENT_ATTENDANCE_LOAD", "receive_eSUB_CMD_EVENT_ATTENDANCE_NOTICE",
          "receive_eSUB_CMD_EVENT_ATTENDANCE_REWARD", "receive_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME",
          "[chat] Your play-time reward has arrived."})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    const auto count = [&text](const std::string& call)
    {
        size_t n = 0;
        for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1))
            ++n;
        return n;
    };
    // Each icon is deleted once before it is added; the second time is its end.
    EXPECT_EQ(count("DeleteSpecialbuff(62)"), 2u) << "the market booster ran out";
    EXPECT_EQ(count("DeleteSpecialbuff(61)"), 2u) << "the experience booster was removed";
    EXPECT_EQ(text.find("SetSpecialbuffText(61, u\"59 min\")"), std::string::npos)
        << "an hour and more shows its hours";

    // The dialog opened on day 3 and asked once, for the second day; the third day's two swords found no room.
    EXPECT_NE(text.find("[player] GameContainer: SetToDay(3, 3)"), std::string::npos);
    const std::vector<Testing::PeerMessage> requests = peer.ReceivedOf(42, 2);
    ASSERT_EQ(requests.size(), 1u) << "one request per reply, and none for a day that does not fit";
    EXPECT_EQ(requests[0].Reader().U8(), 1);
    const std::string box = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    EXPECT_NE(box.find("The share-point reward cannot be given now."), std::string::npos) << "pop-up 702: " << box;
}
} // namespace

// A social item on the online road: the server places the character's bench in the district and seats her on it,
// and the social-item window opens with the bench's icon, kind and time left; another player, Wren, sits down
// beside her and gets up again, and the window counts her in and out; when the bench is taken away the window
// closes. Then Wren's own bench comes and ends, the server's gesture slots reach the quick bar and Wren's sheet opens.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
using namespace Testing::LoginRoad;
constexpr int16_t kBenchDistrict = 2;
constexpr int32_t kBenchObject = 9001;
constexpr int32_t kBenchItem = 700000001;
constexpr int16_t kBenchKind = 1;
// Two and a half hours left.
constexpr int64_t kBenchTimeMs = (2 * 3600 + 30 * 60) * int64_t{1000};
// Heartbeats (one a second) after the district loaded: Wren is made by the first, sits down, gets up, the bench goes.
constexpr int kWrenSitsDown = 2;
constexpr int kWrenGetsUp = 4;
constexpr int kBenchGoes = 6;
// Then Wren places her own bench, sits on it and the bench ends; the gesture slots and her sheet follow.
constexpr int kWrensBench = 7;
constexpr int kSlotsAndSheet = 8;
constexpr int32_t kWrensBenchObject = 9002;

STSocialItemInfo RoadBench(std::initializer_list<int32_t> users)
{
    STSocialItemInfo bench;
    bench.value1 = kBenchObject;
    bench.value2 = static_cast<int32_t>(kCharacterId);
    bench.value3 = kBenchItem;
    bench.value4 = kBenchKind;
    bench.value5 = kBenchTimeMs;
    bench.values = users;
    return bench;
}

STSocialItemUseInfo RoadSitDown(uint32_t user, std::initializer_list<int32_t> users)
{
    STSocialItemUseInfo use;
    use.userId = static_cast<int32_t>(user);
    use.item = RoadBench(users);
    use.direction = 90.0f;
    return use;
}

class SocialItemRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kBenchDistrict); }
};

TEST_F(SocialItemRoadTest, ThePlacedBenchShowsInItsWindowAndCountsAnotherPlayerInAndOut)
{
    const auto own = static_cast<int32_t>(kCharacterId);
    const auto wren = static_cast<int32_t>(kOtherPlayerId);
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    peer.OnMessage(4, 6,
                   [heartbeats, own](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       to.Send(45, 1, Testing::PeerRecord(RoadBench({})));
                       STSocialItemPlaceList placed;
                       STSocialItemPlaceInfo place;
                       static_cast<STSocialItemInfo&>(place) = RoadBench({});
                       placed.items.push_back(place);
                       to.Send(45, 6, Testing::PeerRecord(placed));
                       to.Send(45, 2, Testing::PeerRecord(RoadSitDown(kCharacterId, {own})));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats, own, wren](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0) return;
            const int beat = ++*heartbeats;
            if (beat == kWrenSitsDown) to.Send(45, 2, Testing::PeerRecord(RoadSitDown(kOtherPlayerId, {own, wren})));
            if (beat == kWrenGetsUp) to.Send(45, 3, Testing::PeerRecord(STSocialItemStopInfo{wren, RoadBench({own})}));
            if (beat == kBenchGoes) to.Send(45, 7, Testing::PeerRecord(RoadBench({own})));
            if (beat == kWrensBench)
            {
                STSocialItemPlaceInfo place;
                static_cast<STSocialItemInfo&>(place) = RoadBench({wren});
                place.value1 = kWrensBenchObject;
                place.value2 = wren;
                to.Send(45, 5, Testing::PeerRecord(place));
                STSocialItemInfo ended = place;
                to.Send(45, 4, Testing::PeerRecord(ended));
            }
            if (beat == kSlotsAndSheet)
            {
                to.Send(35, 2, Testing::PeerRecord(STGestureSlotInfo{{0x10000 | 11, 12, 0, 0, 0, 0}}));
                STOtherCharInfoReply sheet;
                sheet.detail.name = kOtherPlayerName;
                to.Send(3, 117, Testing::PeerRecord(sheet));
            }
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/socialitem.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    Testing::ExpectLog(result,
                       {{"receive_eSUB_CMD_SOCIAL_ITEM_START"},
                        {"receive_eSUB_CMD_SOCIAL_ITEM_INFOS"},
                        {"[player] waited GameContainer: InitSocialItem(u\"Icon_Social_Bench.png\", "
                         "u\"Icon/Item/System/slot_mask_2.png\", u\"Marsh Bench\", u\"Time left\", 2, 30, true, 0, 4)",
                         "the bench the character sits on, with two and a half hours left and its owner on it"},
                        {"[player] waited GameContainer: UpdateSocialUserNum(true, 1, 4)", "Wren sits down"},
                        {"[player] waited GameContainer: UpdateSocialUserNum(true, 0, 4)", "Wren gets up"},
                        {"receive_eSUB_CMD_SOCIAL_ITEM_OUT"},
                        {"SocialItemUseDialog>> close(9001)", "the bench's going closes the window"},
                        {"receive_eSUB_CMD_SOCIAL_ITEM_IN"},
                        {"receive_eSUB_CMD_SOCIAL_ITEM_END"}});
    // The first gesture place (index 31) holds the low half of the first value: the sample's cheer (11).
    Testing::ExpectLog(result, {{"[player] waited GameContainer: HotKeyInit(31, u\"Gesture_Cheer\")",
                                 "the quick bar draws the server's gesture slots, the low half of each value"},
                                {"characterinfo", "Wren's sheet is opened and loads its movie"}});
    EXPECT_FALSE(Contains(result, "Could not load movie: ..\\Assets\\GUI\\characterinfo.gfx"));
}
} // namespace

// The server's corrections of what the player sees, on the online road: the channel menu lists the server's
// channels, an NPC and a monster in sight on arrival are made, the maze entry counts started anew are told, the
// gesture slots and the community profile are shown, another player turns invisible, a monster the server kills
// dies with the stand death, a refused way back to the lobby is told by the system menu's timed pop-up, an
// echelon experience gain shows in the chat, and a channel move is named in the chat.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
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

constexpr int16_t kSyncDistrict = 2;
// A marsh creature of the sample tables, near the player.
constexpr uint32_t kSyncedCrab = 9201;
constexpr int32_t kSyncedCrabRow = 101;
// A second crab, in sight on arrival, and the script road's guide (NPC row 1).
constexpr uint32_t kArrivedCrab = 9202;
constexpr uint32_t kSyncedGuide = 9301;
constexpr int32_t kSyncedGuideRow = 1;
// The maze entry counts' kind that tells the player they were started anew (pop-up 18082).
constexpr uint8_t kCountsStartedAnew = 2;
// A basic motion: the death falls as the stand death (motion 12).
constexpr uint16_t kBasicMotion = 3;
constexpr int64_t kSyncChannelFiveKey = (int64_t{kSyncDistrict} << 32) | (int64_t{5} << 24);
// Heartbeats (one a second) after the district loaded before the corrections: Wren is made by then.
constexpr int kHeartbeatsBeforeSync = 3;
// The channel move comes once the player has seen the corrections (it takes the old channel's players away).
constexpr int kHeartbeatsBeforeSyncChannelMove = 6;

// The object manager makes the NPC or monster of the table row that follows the level.
STNpcInOutInfo SyncedNpcRecord(uint32_t id, int32_t row, float x)
{
    STNpcInOutInfo npc;
    npc.objectId = id;
    npc.place = {x, 20.0f, 3.0f, 0.0f};
    npc.values = {0, 0, 0};
    npc.byteValue = 1;
    npc.value = row;
    return npc;
}

STNpcInOutInfo SyncedNpc()
{
    return SyncedNpcRecord(kSyncedGuide, kSyncedGuideRow, 20.0f);
}

STMonsterInOutInfo SyncedCrab(uint32_t id, float x)
{
    STMonsterInOutInfo monster;
    monster.npc = SyncedNpcRecord(id, kSyncedCrabRow, x);
    monster.values = {-1, 0, 0};
    return monster;
}

class MoverSyncRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kSyncDistrict);
    }
};

TEST_F(MoverSyncRoadTest, TheServersCorrectionsReachTheMenuThePlayersAndTheMonsters)
{
    auto heartbeats = std::make_shared<std::atomic<int>>(-1);
    const uint16_t port = peer.Port();
    peer.OnMessage(4, 6,
                   [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       if (*heartbeats >= 0) return; // the report after the channel move
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       to.Send(4, 21, Testing::PeerRecord(STMonsterInOutList{{SyncedCrab(kSyncedCrab, 30.0f)}}));
                       STChannelListInfo channels;
                       channels.value = 1;
                       channels.channels = {{1, 0}, {5, 2}};
                       to.Send(241, 1, Testing::PeerRecord(channels));
                       to.Send(4, 34, Testing::PeerRecord(STNpcOtherInfoList{{SyncedNpc()}}));
                       to.Send(4, 35, Testing::PeerRecord(STMonsterOtherInfoList{{SyncedCrab(kArrivedCrab, 40.0f)}}));
                       STMazeLimitCountInfo counts;
                       counts.limitValue = static_cast<int32_t>(kCharacterId);
                       counts.limitFlag = kCountsStartedAnew;
                       counts.mazes = {{10001, {1, 0}}};
                       to.Send(4, 69, Testing::PeerRecord(counts));
                       to.Send(35, 3, Testing::PeerRecord(STGestureSlotInfo{{0x10000 | 13, 14, 0, 0, 0, 0}}));
                       to.Send(3, 119, Testing::PeerRecord(STCharCommunityInfo{2, u"Out fishing", u"Back at dusk"}));
                       *heartbeats = 0;
                   });
    peer.EchoHeartbeats(
        [heartbeats, port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            if (*heartbeats < 0) return;
            const int beat = ++*heartbeats;
            if (beat == kHeartbeatsBeforeSyncChannelMove)
            {
                STWorldEnterInfo enter;
                enter.head.worldKey = kSyncChannelFiveKey;
                enter.head.serverAddress = "127.0.0.1";
                enter.head.serverPort = port;
                to.Send(241, 2, Testing::PeerRecord(enter));
            }
            if (beat != kHeartbeatsBeforeSync) return;
            to.Send(23, 50, Testing::PeerRecord(STInvisibleInfo{kOtherPlayerId, 1, 0, 0, 60000}));
            to.Send(23, 17, Testing::PeerRecord(STMonsterDieInfo{kSyncedCrab, kBasicMotion, 0}));
            STGoBackLobbyInfo lobby;
            lobby.text = "127.0.0.1";
            lobby.value3 = static_cast<int16_t>(port);
            lobby.value4 = 1;
            lobby.value5 = 0;
            to.Send(3, 96, Testing::PeerRecord(lobby));
            to.Send(3, 82, Testing::PeerRecord(STEchelonExperienceInfo{2, 4000, 100, 20, 1}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/moversync.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("GameContainer: SetChanelMenu([array])"), std::string::npos)
        << "the minimap's channel menu is filled from the server's list";
    EXPECT_NE(text.find("GameContainer: SetChanelSelect(1)"), std::string::npos)
        << "channel 5, the second of the list, is marked after the move";
    EXPECT_NE(text.find("RealDie>>> ID : 9201 / Anim : 12"), std::string::npos)
        << "the crab dies with the stand death in place of the basic motion";
    const size_t died = text.find("RealDie>>> ID : 9201");
    ASSERT_NE(died, std::string::npos);
    const size_t wren = text.find("OtherPlayers>> id(77) name(Wren)", died);
    ASSERT_NE(wren, std::string::npos);
    EXPECT_NE(text.substr(wren, text.find('\n', wren) - wren).find("invisible(1)"), std::string::npos)
        << "Wren turned invisible";
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY : Result(0)"));
    EXPECT_NE(text.find("OpenMessageBox("), std::string::npos) << "the refusal opens the system menu's pop-up";
    EXPECT_NE(text.find("The way back to the lobby is closed for now."), std::string::npos);
    EXPECT_NE(text.find("[chat] Moved to channel 5."), std::string::npos) << "the move is named after the fade";
    EXPECT_NE(text.find("[chat] 80 (+20)"), std::string::npos) << "the echelon experience's gain, its bonus apart";
    EXPECT_NE(text.find("NpcState>> id(9301) table(1)"), std::string::npos) << "the guide in sight on arrival is made";
    EXPECT_NE(text.find("SetLocationPos>> (Mudcrab) (40.00,"), std::string::npos)
        << "the crab in sight on arrival is made at once";
    EXPECT_NE(text.find("The maze entry counts start anew."), std::string::npos)
        << "the counts' kind 2 tells the player with pop-up 18082";
    // The gesture places hold the low 16 bits of each id: the sample's wave (13) on the first place (index 31).
    EXPECT_NE(text.find("HotKeyInit(31, u\"Gesture_Wave\")"), std::string::npos) << "the server's gesture slots fill the bar";
    EXPECT_NE(text.find("SetProfileNoticeText(u\"Out fishing\")"), std::string::npos)
        << "the community profile reaches the status window";
    EXPECT_NE(text.find("SetProfileMemoText(u\"Back at dusk\")"), std::string::npos);
    // The minimap draws the portal, the guide and the crab with pooled clips of its layers: the crab, a monster
    // that is no enemy, with the NPC icon, both in the NPC icon's default frame; the first clip went back to the
    // pool with the crab that died.
    EXPECT_NE(text.find("MapIcons>> minimap clips party() portal(potal_icon0:5) npc(NPC_icon1:19,NPC_icon2:19) "),
              std::string::npos);
    // The district's map data: its minimap picture and the district's name in the frame.
    EXPECT_NE(text.find("MapIcons>> minimap picture(SampleWorld_mini.png) name(Test District)"), std::string::npos)
        << text.substr(text.find("MapIcons>> minimap picture"), 120);
}
} // namespace

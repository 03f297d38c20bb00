// The server's buffs and hit points on the online road: a buff for a player not made yet is held once she is made,
// the player's own buff shows its icon and its HP the own frame and the HUD's HP gauge, and a replaced buff and a stat correction reach
// the other player.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <regex>
#include <string>

namespace
{
using namespace Testing::LoginRoad;

constexpr int16_t kBuffDistrict = 2;
// Buff 514 of the sample tables: six seconds with its icon; 500 a passive buff that lasts until it is cleared.
constexpr uint16_t kIconBuff = 514;
constexpr uint16_t kPassiveBuff = 500;
constexpr int32_t kOwnHp = 1234;
constexpr int32_t kOwnMaxHp = 2000;
constexpr int16_t kStunMotion = 22;
constexpr uint8_t kGuardType = 3;
// The stat that holds the current HP.
constexpr uint16_t kHpStat = 1;
constexpr uint16_t kMaxHpStat = 10;
// Heartbeats (one a second) after the district loaded before the server corrects Wren: she is made by then.
constexpr int kHeartbeatsBeforeCorrection = 3;

class BuffRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(kBuffDistrict);
    }

    // The district's messages: Wren and her buff, the own buff and HP (after the own maximum HP when asked), and
    // a few heartbeats later Wren's replaced buff and corrected stats.
    void ServeBuffs(bool ownMaxHpFirst)
    {
        auto heartbeats = std::make_shared<std::atomic<int>>(-1);
        peer.OnMessage(4, 6,
                       [heartbeats, ownMaxHpFirst](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                       {
                           to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                           to.Send(6, 20, Testing::PeerRecord(STBuffSetInfo{kOtherPlayerId, kIconBuff, 6.0f, 1, 0, 1}));
                           to.Send(6, 20, Testing::PeerRecord(STBuffSetInfo{kCharacterId, kIconBuff, 6.0f, 1, 0, 1}));
                           if (ownMaxHpFirst)
                               to.Send(23, 18, Testing::PeerRecord(STMoverStatListInfo{
                                                   kCharacterId, {{static_cast<float>(kOwnMaxHp), kMaxHpStat}}}));
                           to.Send(6, 23, Testing::PeerRecord(STHpUpdateInfo{kCharacterId, 0, -34, kOwnHp, 0}));
                           *heartbeats = 0;
                       });
        peer.EchoHeartbeats(
            [heartbeats](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
            {
                if (*heartbeats < 0 || ++*heartbeats != kHeartbeatsBeforeCorrection) return;
                to.Send(6, 22,
                        Testing::PeerRecord(STBuffChangeInfo{kOtherPlayerId, kIconBuff, kPassiveBuff, 0.0f, 1, 0}));
                to.Send(23, 18,
                        Testing::PeerRecord(STMoverStatListInfo{kOtherPlayerId, {{9.0f, 77}, {650.0f, kHpStat}}}));
                to.Send(23, 51, Testing::PeerRecord(STSetMotionInfo{kOtherPlayerId, kStunMotion, 0}));
                to.Send(23, 52, Testing::PeerRecord(STDefenseTypeInfo{kOtherPlayerId, kGuardType, 2.0f}));
                to.Send(23, 83, Testing::PeerRecord(STSuperArmorInfo{kOtherPlayerId, 40.0f, 100.0f}));
            });
    }
};

TEST_F(BuffRoadTest, TheServersBuffsAndHitPointsReachThePlayersTheClientShows)
{
    ServeBuffs(true);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/buffs.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const size_t made = text.find("CreatePlayer>> 77(Wren)");
    const size_t first = text.find("OtherPlayers>> id(77) name(Wren) class(1) level(7) hp(500/800)");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(made, first);
    EXPECT_NE(text.find("items(3) buffs(514)", first), std::string::npos)
        << "the buff given before she was made is hers once she is made";
    EXPECT_NE(text.find("[player] GameContainer: BuffCoolStart(514, 6000, "), std::string::npos)
        << "the own frame shows the player's buff with its six seconds";
    EXPECT_NE(text.find("[player] GameContainer: SetHp(1234, 2000)"), std::string::npos)
        << "the own frame shows the HP the server set";
    // The HUD's gauge "UserHP" takes the HP as a whole percentage of the maximum: 1234 of 2000 is 61.7, truncated.
    EXPECT_NE(text.find("[player] GameContainer: SetHp(61)"), std::string::npos)
        << "the HUD's HP gauge shows the HP the server set in percent";
    const size_t skipped = text.find("Wrong Stat index >> 77 : 9.00");
    ASSERT_NE(skipped, std::string::npos);
    EXPECT_NE(text.find("OtherPlayers>> id(77) name(Wren) class(1) level(7) hp(650/800) pose(1) motion(22)", skipped),
              std::string::npos)
        << "the stat correction raised her HP (the index past the stats was skipped) and she is stunned";
    EXPECT_NE(text.find("buffs(500) defence(3) armour(40/100)", skipped), std::string::npos)
        << "the replacement took the old buff's place, and her defence type and super armour are the server's";
}

// Before the server sends a stat list the own character counts its HP against the 3000 it starts with: the HUD's
// gauge shows 1234 of 3000 as 41, where it showed 0 against a maximum of 0.
TEST_F(BuffRoadTest, TheOwnHitPointsShowAgainstTheStartingMaximumBeforeAStatList)
{
    ServeBuffs(false);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/buffs.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("[player] GameContainer: SetHp(1234, 3000)"), std::string::npos)
        << "the own frame shows the HP against the starting maximum";
    EXPECT_NE(text.find("[player] GameContainer: SetHp(41)"), std::string::npos)
        << "the HUD's HP gauge shows 1234 of 3000 in percent";
}
} // namespace

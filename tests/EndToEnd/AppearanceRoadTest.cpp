// Players, NPCs and monsters coming into and leaving sight on the online road, in the open field of the sample
// (maze 10066, of kind 11), which keeps every player once seen: a player who leaves sight is only hidden and
// shows again without being made anew, an id list whose count byte is 200 is read as empty, the field's own
// player list adds and removes players, and NPCs and monsters come and go.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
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
using namespace Testing::LoginRoad;
using Testing::LineStartingWith;

constexpr int16_t kAppearanceField = 10066;
constexpr uint32_t kPasserAsh = 78;
constexpr uint32_t kPasserSky = 79;
constexpr uint32_t kPassingGuide = 9001;
constexpr int32_t kPassingGuideRow = 1;
constexpr uint32_t kPassingCrab = 9101;
constexpr int32_t kPassingCrabRow = 101;

STCharInfoEx AppearancePasser(uint32_t id, const char16_t* name, float x)
{
    STCharInfoEx record = OtherPlayer();
    record.charId = id;
    record.base.name = name;
    record.position.position = {x, 10.0f, 3.0f};
    return record;
}

STNpcInOutInfo AppearanceNpc(uint32_t id, int32_t row, float x)
{
    STNpcInOutInfo npc;
    npc.objectId = id;
    npc.place = {x, 20.0f, 3.0f, 0.0f};
    // Stat 1, the waypoint and the sector; the table row follows the level.
    npc.values = {0, 0, 0};
    npc.byteValue = 1;
    npc.value = row;
    return npc;
}

STMonsterInOutInfo AppearanceMonster(uint32_t id, int32_t row, float x)
{
    STMonsterInOutInfo monster;
    monster.npc = AppearanceNpc(id, row, x);
    monster.values = {-1, 0, 0};
    return monster;
}

void AppearancePause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The text after the n-th occurrence (from 1) of a marker; empty when there are fewer.
std::string TextAfter(const std::string& text, const std::string& marker, int occurrence)
{
    size_t at = 0;
    for (int i = 0; i < occurrence; ++i)
    {
        at = text.find(marker, i == 0 ? 0 : at + marker.size());
        if (at == std::string::npos) return {};
    }
    return text.substr(at + marker.size());
}

size_t OccurrencesOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class AppearanceRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = Testing::kSampleWarriorWeapon;
        Serve(kAppearanceField);
    }
};

TEST_F(AppearanceRoadTest, PlayersNpcsAndMonstersComeIntoAndLeaveSightAndTheOpenFieldKeepsItsPlayers)
{
    // Once the field has loaded (main 17, sub 34) the server tells the date and its version, and the others come.
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            to.Send(4, 3, Testing::PeerFields().U64(1767225600));
            to.Send(4, 4, Testing::PeerRecord(STFourIntInfo{{812, 3, 2, 1}}));
            to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
            AppearancePause(1500);
            // A count byte of 200 is a negative count: no id is read, Wren stays.
            Testing::PeerFields empty;
            empty.U8(200);
            for (int i = 0; i < 200; ++i)
                empty.U32(kOtherPlayerId);
            to.Send(4, 18, empty);
            to.Send(4, 18, Testing::PeerRecord(STObjectOutList{{kOtherPlayerId}}));
            AppearancePause(1000);
            to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
            AppearancePause(1000);
            to.Send(4, 81, Testing::PeerRecord(STOtherPcInfoList{{AppearancePasser(kPasserAsh, u"Ash", 40.0f)}}));
            to.Send(4, 33, Testing::PeerRecord(STOtherPcInfoList{{AppearancePasser(kPasserSky, u"Sky", 50.0f)}}));
            to.Send(4, 19,
                    Testing::PeerRecord(STNpcInInfoList{{AppearanceNpc(kPassingGuide, kPassingGuideRow, 30.0f)}}));
            to.Send(4, 21,
                    Testing::PeerRecord(STMonsterInOutList{{AppearanceMonster(kPassingCrab, kPassingCrabRow, 70.0f)}}));
            // Players are made one after another within the visibility limit, NPCs every half second.
            AppearancePause(4000);
            to.Send(4, 3, Testing::PeerFields().U64(1767225660));
            AppearancePause(1000);
            to.Send(4, 82, Testing::PeerRecord(STIntResult{static_cast<int32_t>(kPasserAsh)}));
            to.Send(4, 36, Testing::PeerRecord(STObjectOtherOutList{{kPasserSky}}));
            to.Send(4, 20, Testing::PeerRecord(STObjectOutList{{kPassingGuide}}));
            to.Send(4, 22, Testing::PeerRecord(STObjectOutList{{kPassingCrab}}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/appearance.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string& log = result.standardError;
    const std::string& printed = result.standardOutput;
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_WORLD_VERSION"));
    EXPECT_EQ(OccurrencesOf(log, "CreatePlayer>> 77(Wren)"), 1u) << "Wren is made once and only hidden in between";

    // The object list after each step: Wren in view, hidden after she left, shown again when she came back.
    const std::string wren = "OtherPlayers>> id(77) name(Wren)";
    EXPECT_NE(LineStartingWith(log, wren).find("out of sight(0)"), std::string::npos) << "in view";
    EXPECT_NE(LineStartingWith(TextAfter(log, wren, 1), wren).find("out of sight(1)"), std::string::npos) << "hidden";
    EXPECT_NE(LineStartingWith(TextAfter(log, wren, 2), wren).find("out of sight(0)"), std::string::npos)
        << "shown again";

    // Ash, Sky, the guide and the crab are in the list...
    const std::string arrived = TextAfter(log, "receive_eSUB_CMD_OTHER_PC_INFOS", 1);
    EXPECT_NE(arrived.find("OtherPlayers>> id(78) name(Ash)"), std::string::npos);
    EXPECT_NE(arrived.find("OtherPlayers>> id(79) name(Sky)"), std::string::npos);
    EXPECT_NE(arrived.find("NpcState>> id(9001) table(1)"), std::string::npos);
    const std::string listed = TextAfter(printed, "screen 10 200 StartGameObjectList", 1);
    EXPECT_NE(LineStartingWith(listed, "screen 10 220 PlayerCount: ").find("PlayerCount: 3"), std::string::npos)
        << "Wren, Ash and Sky beside the local player";
    // ...and after they left: Ash is gone, Sky only hidden, the guide and the crab are gone.
    const std::string left = TextAfter(log, "receive_eSUB_CMD_OUT_INFO_MONSTER( 9101 )", 1);
    EXPECT_EQ(left.find("OtherPlayers>> id(78) name(Ash)"), std::string::npos);
    EXPECT_NE(LineStartingWith(left, "OtherPlayers>> id(79) name(Sky)").find("out of sight(1)"), std::string::npos);
    EXPECT_EQ(left.find("NpcState>> id(9001)"), std::string::npos);
    const std::string relisted = TextAfter(printed, "screen 10 200 StartGameObjectList", 2);
    EXPECT_NE(LineStartingWith(relisted, "screen 10 220 PlayerCount: ").find("PlayerCount: 2"), std::string::npos)
        << "Wren and the hidden Sky";
    // The test field's own creatures come and go by its scene script; the crab is told by its id.
    EXPECT_NE(listed.find("Monster(9101): Pos("), std::string::npos) << "the crab came";
    EXPECT_EQ(relisted.find("Monster(9101): Pos("), std::string::npos) << "and went";
}
} // namespace

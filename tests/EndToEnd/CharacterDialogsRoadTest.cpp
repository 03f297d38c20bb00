// The character dialogs on the online maze road: the game progress window lists the server's achievements,
// claims a reward and shows the completion alarm of the next one, claims a share point's reward and shows the
// share point's reward pop-up, which Enter confirms; the status window refuses a profile notice with a forbidden
// word while it saves the memo and sends both; the title window wears the character's title; and the player asks
// the party board for a waiting player's information, whose reply fills its window.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/OS/TextConvert.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;

constexpr int32_t kRoadTitle = 7001;
constexpr int32_t kRoadDistrictShare = 2;
constexpr int32_t kRoadMazeShare = 11;
constexpr uint8_t kShareGiven = 0;

class CharacterDialogsRoadTest : public Testing::OnlineMazeRoad
{
protected:
    std::mutex lock;
    std::vector<std::string> requests;
    void Keep(std::string request)
    {
        const std::lock_guard<std::mutex> held(lock);
        requests.push_back(std::move(request));
    }
};

TEST_F(CharacterDialogsRoadTest, TheAchievementStatusTitleAndOtherCharacterWindowsAnswerThePlayerAndTheServer)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STAchieveSelectInfo select;
                       select.values = {{501, 50}, {601, 2}};
                       to.Send(3, 112, Testing::PeerRecord(select));
                       to.Send(3, 35, Testing::PeerRecord(STTitleListInfo{0, {kRoadTitle}, {}}));
                       // The test maze's share point at 15 points: its first step (10) may be claimed.
                       const STSharePointUpdate update{
                           {kRoadDistrictShare, 0, 0},
                           {{Testing::kSampleTestMaze, kRoadMazeShare, kRoadDistrictShare, 0, 15}, 0}};
                       to.Send(3, 88, Testing::PeerRecord(update));
                   });
    peer.OnMessage(3, 116,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       const uint32_t achievement = fields.U32();
                       Keep("reward " + std::to_string(achievement));
                       to.Send(3, 116, Testing::PeerFields().U32(achievement));
                   });
    peer.OnMessage(3, 99,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       const int32_t kind = static_cast<int32_t>(fields.U32());
                       const int32_t sharePoint = static_cast<int32_t>(fields.U32());
                       Keep("share " + std::to_string(kind) + " " + std::to_string(sharePoint));
                       to.Send(3, 99, Testing::PeerRecord(STSharePointInfo{sharePoint, static_cast<uint8_t>(kind),
                                                                             kShareGiven, {}}));
                   });
    peer.OnMessage(3, 119,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STCharCommunityInfo profile;
                       Testing::ReadPeerRecord(message, profile);
                       const int kind = profile.kind;
                       const std::string notice = OS::Utf16ToUtf8(profile.text1);
                       const std::string memo = OS::Utf16ToUtf8(profile.text2);
                       Keep("profile " + std::to_string(kind) + "|" + notice + "|" + memo);
                       // Meanwhile the other category's first achievement reaches its target, with the game
                       // progress window closed: the completion alarm.
                       STAchieveUpdateInfo update;
                       update.entries = {{.achieveId = 601, .value = 5}};
                       to.Send(3, 113, Testing::PeerRecord(update));
                   });
    peer.OnMessage(3, 37,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       std::string titles = "titles";
                       STTitleUpdateInfo worn{{}, 1};
                       for (int32_t& value : worn.values)
                       {
                           value = static_cast<int32_t>(fields.U32());
                           titles += " " + std::to_string(value);
                       }
                       Keep(titles);
                       to.Send(3, 37, Testing::PeerRecord(worn));
                   });
    // The party board's waiting player Wren: her sheet, asked for from the board, comes without her name and
    // class, which the board primes.
    peer.OnMessage(18, 66,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STPartyAwaiterList waiting;
                       STPartyAwaiterInfo wren{.charId = static_cast<int32_t>(kOtherPlayerId), .name = u"Wren"};
                       wren.value1 = 42;
                       wren.value2 = 2;              // class
                       wren.values[0] = 600;         // seconds of her registration left
                       waiting.awaiters = {wren};
                       to.Send(18, 66, Testing::PeerRecord(waiting));
                   });
    peer.OnMessage(18, 68,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       const uint32_t asked = fields.U32();
                       const int from = fields.U8();
                       Keep("sheet " + std::to_string(asked) + " " + std::to_string(from));
                       STOtherCharInfo wren;
                       wren.level = 42;
                       wren.notice = u"Hello from Wren";
                       wren.shownStats = {{.value = 120.0f, .index = 10}};
                       wren.referenceStats = {{.value = 100.0f, .index = 10}};
                       STItemSlotItemInfo weapon{.containerKind = 1, .slot = 2};
                       weapon.item.itemId = Testing::kSampleWarriorWeapon;
                       weapon.item.serverId = 7001;
                       STItemSlotItemInfo beyond = weapon;
                       beyond.slot = 99;
                       wren.equipment.items = {weapon, beyond};
                       Testing::PeerFields reply = Testing::PeerRecord(wren);
                       to.Send(18, 68, reply.U32(kRoadTitle).U32(0));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/character-dialogs.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The list shows the server's achievements: the chain's steps 501 and 502 reached, 601 in progress.
    EXPECT_NE(text.find("[player] member GameContainer AchievementList.m_recvAchievementSubList"), std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: SelectedDeleteList(502)"), std::string::npos);
    // The maze's share point after its first step's reward: half way to its second step, nothing to claim yet;
    // then its reward pop-up.
    EXPECT_NE(text.find("[player] waited GameContainer: SelectedChangeList(u\"Reed Marsh Trials\", u\"\", 2, 50.0"),
              std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: SetRewardPopupVisible(true)"), std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: DispatchRewardOkEvent()"), std::string::npos) << "Enter";
    // The status window's sub-status page, drawn on its opening.
    EXPECT_NE(text.find("[player] GameContainer: SetSubStatus("), std::string::npos);
    // The notice with the forbidden word stays the old (empty) one, the memo is saved, both are sent with the kind
    // of a character just entered (0).
    EXPECT_NE(text.find("[player] waited GameContainer: OpenMessageBox"), std::string::npos);
    // 601 completed while the game progress window was closed.
    EXPECT_NE(text.find("[player] waited GameContainer: SetAchievementAlamOpen("), std::string::npos);
    // The worn title on the status window's card, and Wren's sheet with the name and class the board primed and
    // the title of the server's answer.
    EXPECT_NE(text.find("SetMyCharacter(u\"Rowan\", 1, 1, u\"Marsh Walker\", u\"\")"), std::string::npos);
    EXPECT_NE(text.find("SetMyCharacter(u\"Wren\", 2, 42, u\"Marsh Walker\", u\"\")"), std::string::npos);
    EXPECT_NE(text.find("SetProfileNoticeText(u\"Hello from Wren\")"), std::string::npos);
    EXPECT_NE(text.find("AnotherInfoDialog_cl::PlaceEquipment>> Wrong slot 99 of kind 1"), std::string::npos);
    const std::lock_guard<std::mutex> held(lock);
    EXPECT_EQ(requests, (std::vector<std::string>{"reward 502", "share 1 11", "profile 0||trade on sunday",
                                                  "titles 7001 0 7001 0", "sheet 77 2"}));
}
} // namespace

// The character dialogs on the online maze road: the game progress window lists the server's achievements and
// claims a reward, the status window refuses a profile notice with a forbidden word while it saves the memo and
// sends both, the title window applies a title, and another player's information fills its window.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "Platform/OS/TextConvert.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace
{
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
                   });
    peer.OnMessage(3, 116,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       const uint32_t achievement = fields.U32();
                       Keep("reward " + std::to_string(achievement));
                       to.Send(3, 116, Testing::PeerFields().U32(achievement));
                   });
    peer.OnMessage(3, 119,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer&)
                   {
                       Testing::PeerReader fields = message.Reader();
                       const int kind = fields.U8();
                       const std::string notice = OS::Utf16ToUtf8(fields.WStr());
                       const std::string memo = OS::Utf16ToUtf8(fields.WStr());
                       Keep("profile " + std::to_string(kind) + "|" + notice + "|" + memo);
                   });
    peer.OnMessage(3, 37,
                   [this](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       Testing::PeerReader fields = message.Reader();
                       std::string titles = "titles";
                       for (int i = 0; i < 4; ++i)
                           titles += " " + std::to_string(static_cast<int32_t>(fields.U32()));
                       Keep(titles);
                       to.Send(3, 37, Testing::PeerFields().U32(0).U32(0).U32(0).U32(0).U8(1));
                       STOtherCharInfoReply other;
                       other.kind = 1;
                       other.detail.level = 42;
                       other.detail.name = u"Wren";
                       other.detail.classId = 2;
                       other.detail.notice = u"Hello from Wren";
                       other.detail.shownStats = {{.value = 120.0f, .index = 10}};
                       other.detail.referenceStats = {{.value = 100.0f, .index = 10}};
                       STItemSlotItemInfo weapon{.containerKind = 1, .slot = 2};
                       weapon.item.itemId = Testing::kSampleWarriorWeapon;
                       weapon.item.serverId = 7001;
                       STItemSlotItemInfo beyond = weapon;
                       beyond.slot = 99;
                       other.detail.equipment.items = {weapon, beyond};
                       to.Send(3, 117, Testing::PeerRecord(other));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/character-dialogs.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    // The list shows the server's achievements: the chain's steps 501 and 502 reached, 601 in progress.
    EXPECT_NE(text.find("[player] member GameContainer AchievementList.m_recvAchievementSubList"), std::string::npos);
    EXPECT_NE(text.find("[player] waited GameContainer: SelectedDeleteList(502)"), std::string::npos);
    // The notice with the forbidden word stays the old (empty) one, the memo is saved, both are sent with the kind
    // of a character just entered (0).
    EXPECT_NE(text.find("[player] waited GameContainer: OpenMessageBox"), std::string::npos);
    bool sheetShown = false;
    for (size_t at = text.find("SetMyCharacter("); at != std::string::npos; at = text.find("SetMyCharacter(", at + 1))
        sheetShown = sheetShown || text.substr(at, text.find('\n', at) - at).find("Wren") != std::string::npos;
    EXPECT_TRUE(sheetShown) << "the other character's sheet";
    EXPECT_NE(text.find("AnotherInfoDialog_cl::PlaceEquipment>> Wrong slot 99 of kind 1"), std::string::npos);
    const std::lock_guard<std::mutex> held(lock);
    EXPECT_EQ(requests, (std::vector<std::string>{"reward 502", "profile 0||trade on sunday", "titles 0 0 0 0"}));
}
} // namespace

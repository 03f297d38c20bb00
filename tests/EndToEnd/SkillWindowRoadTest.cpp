// The skill window on the online road into the test maze: opened by its key, it learns the slash through its
// confirmation box and the server's answer, edits two deck keys, and, through the skill-initialise item's pop-up,
// initialises the slash's line; closing it sends the changed keys, compacted, and the deck bonuses.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The Warrior's slash (tree entry 0, line 101) and guard (entry 1) of the sample tables, and the sample's
// skill-initialise item.
constexpr int32_t kWindowRoadSlash1 = 1001;
constexpr int32_t kWindowRoadGuard = 1101;
constexpr int32_t kWindowRoadResetItem = 63001;
constexpr int64_t kWindowRoadResetServerId = 9500;

using SkillWindowRoadTest = Testing::OnlineMazeRoad;

// The peer plays the server: each handler is registered before Play, because Play runs the whole
// client script and the requests it provokes must find their answers ready. The checks afterwards
// read what the peer collected, so they compare exact request bytes as well as the client's log.
TEST_F(SkillWindowRoadTest, TheSkillWindowLearnsEditsTheDecksInitialisesALineAndSendsTheChangedKeysOnClosing)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo item;
                       item.itemId = kWindowRoadResetItem;
                       item.serverId = kWindowRoadResetServerId;
                       item.count = 1;
                       // The item goes to container kind 2, slot 0; the initialise request checked
                       // below must name this same place, so the two change together.
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, item}}, 0}));
                       STSkillDialogInfo tree;
                       // Ten points in all with four of them free, the order that RoadSkillTree of
                       // the skill tree test uses.
                       tree.windowValues = {10, 4, 3};
                       tree.learnedSkills = {{kWindowRoadGuard, 0}};
                       // Key 1 starts with the guard so that the script has something to clear;
                       // the closing message then has to carry it as four zeros.
                       tree.slots = {{1, {kWindowRoadGuard, 0, 0, 0}}};
                       to.Send(6, 112, Testing::PeerRecord(tree));
                   });
    // The slash is granted only in answer to the client's request, so its level 1 in the log also
    // shows that the request went out.
    peer.OnMessage(6, 113,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(6, 113, Testing::PeerRecord(STSkillLearnResultInfo{kWindowRoadSlash1, 0, 0, 1}));
                   });
    peer.OnMessage(6, 122,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       // The last value is the free points left after the initialisation, here 5.
                       to.Send(6, 122, Testing::PeerRecord(STSkillResetOneInfo{kWindowRoadSlash1, 0, 0, 0, 5}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skill-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_NE(Testing::Console(result).find("[player] waited GameContainer: SetSocialNumber(0)"), std::string::npos)
        << "the social tab";

    const auto learn = peer.ReceivedOf(6, 113);
    // A fatal check, since the next line indexes the first element and an empty list must end the
    // test here.
    ASSERT_EQ(learn.size(), 1u) << "one confirmed learning request";
    EXPECT_EQ(learn[0].Fields(), Testing::PeerFields().U32(kWindowRoadSlash1).U32(0).Data());
    Testing::ExpectLog(result, {{"waited GameContainer: SetMainSkillCount(0, 1, 3)", "the slash at level 1"},
                                {"[player] GameContainer: SetList(u\"Slash Lv1\"", "the pop-up lists the lines"}});
    const auto reset = peer.ReceivedOf(6, 122);
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].Fields(), Testing::PeerFields().U32(101).U32(0).U8(2).U16(0).Data())
        << "the slash's line with the item's place";
    const auto keys = peer.ReceivedOf(6, 117);
    ASSERT_EQ(keys.size(), 1u);
    // A count byte, then for each key its 16-bit index and four 32-bit skill ids: 1 + 2 * (2 + 16)
    // = 37 bytes.
    EXPECT_EQ(keys[0].Fields(), Testing::PeerFields()
                                    .U8(2)
                                    .U16(0)
                                    .U32(kWindowRoadSlash1)
                                    .U32(0)
                                    .U32(0)
                                    .U32(0)
                                    .U16(1)
                                    .U32(0)
                                    .U32(0)
                                    .U32(0)
                                    .U32(0)
                                    .Data())
        << "key 0 from the preset line, key 1 cleared";
    const auto bonuses = peer.ReceivedOf(6, 121);
    ASSERT_EQ(bonuses.size(), 1u);
    // Four 16-bit values, sent even where one is 0.
    EXPECT_EQ(bonuses[0].Fields(), Testing::PeerFields().U16(1).U16(11).U16(21).U16(0).Data());
}
} // namespace

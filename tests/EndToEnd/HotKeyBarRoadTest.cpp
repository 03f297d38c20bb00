// The hot-key bar on the online road into the test maze: the player drags the slash from the skill window onto a
// key and the quick tonic from the bag onto an item place, drags the heron card from the record-card tab,
// uses the slash and the tonic by their keys (the server's answers start the rings), presses the bar's deck button
// and throws the card off the bar. The peer checks each list the bar sends and answers with it; the road
// asserts what the bar's movie is told.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The sample's slash (tree entry 0, a 5 s cool-down), its quick tonic (30 s of group 3) and heron card.
constexpr int32_t kBarRoadSlash = 1001;
constexpr int32_t kBarRoadTonic = 610000021;
constexpr int64_t kBarRoadTonicServerId = 9601;
constexpr int32_t kBarRoadCard = 650001;
constexpr int32_t kBarRoadRowan = 42;

using HotKeyBarRoadTest = Testing::OnlineMazeRoad;

bool Has(const std::vector<std::string>& calls, const std::string& call)
{
    for (const std::string& made : calls)
        if (made == call) return true;
    return false;
}

TEST_F(HotKeyBarRoadTest, TheBarTakesDraggedSkillsItemsAndCardsUsesThemByTheirKeysAndThrowsACardOff)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo tonic;
                       tonic.itemId = kBarRoadTonic;
                       tonic.serverId = kBarRoadTonicServerId;
                       tonic.count = 3;
                       to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, tonic}}, 0}));
                       STSkillDialogInfo tree;
                       tree.windowValues = {10, 4, 3};
                       tree.learnedSkills = {{kBarRoadSlash, 0}};
                       to.Send(6, 112, Testing::PeerRecord(tree));
                       to.Send(8, 87, Testing::PeerRecord(STIntPairListInfo{{{kBarRoadCard, 0}}}));
                   });
    // The server takes every list the bar sends as it stands and answers with it.
    peer.OnMessage(8, 39,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(8, 39, Testing::PeerFields().Raw(message.Fields())); });
    peer.OnMessage(8, 40,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   { to.Send(8, 40, Testing::PeerFields().Raw(message.Fields())); });
    peer.OnMessage(6, 8, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(6, 9, Testing::PeerFields().U16(0).U32(0)); });
    peer.OnMessage(8, 17,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(8, 19, Testing::PeerRecord(STItemUseBroadcastInfo{kBarRoadRowan, kBarRoadTonic, 0})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hotkey-bar.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const auto calls = [&text](const char* function) { return Testing::PrintedCalls(text, "GameContainer", function); };

    const auto cards = peer.ReceivedOf(8, 39);
    ASSERT_EQ(cards.size(), 2u) << "the card registered, then thrown off";
    EXPECT_EQ(cards[0].Fields(), Testing::PeerFields().U32(kBarRoadCard).U32(0).U32(0).U32(0).U32(0).Data())
        << "the first free card place";
    EXPECT_EQ(cards[1].Fields(), Testing::PeerFields().U32(0).U32(0).U32(0).U32(0).U32(0).Data());
    const auto items = peer.ReceivedOf(8, 40);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Fields(), Testing::PeerFields().U32(kBarRoadTonic).U32(0).U32(0).U32(0).Data());
    const auto uses = peer.ReceivedOf(6, 8);
    ASSERT_FALSE(uses.empty());
    EXPECT_EQ(static_cast<int32_t>(uses.front().Reader().U32()), kBarRoadSlash) << "key 3 uses the dragged slash";
    ASSERT_EQ(peer.ReceivedOf(8, 17).size(), 1u) << "key Q uses the tonic";
    const auto keys = peer.ReceivedOf(6, 117);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Fields(),
              Testing::PeerFields().U8(1).U16(2).U32(kBarRoadSlash).U32(0).U32(0).U32(0).Data())
        << "closing the window sends the key the drop changed";

    const auto inits = calls("HotKeyInit");
    EXPECT_TRUE(Has(inits, "HotKeyInit(2, u\"Icon_Slash.png\")")) << "the dropped slash on key 3";
    EXPECT_TRUE(Has(inits, "HotKeyInit(26, u\"card_heron.png\")")) << "the registered card";
    EXPECT_TRUE(Has(inits, "HotKeyInit(41, u\"Icon_Tonic.png\")")) << "the dropped tonic";
    std::string lastCardPlace;
    for (const std::string& init : inits)
        if (init.rfind("HotKeyInit(26, ", 0) == 0) lastCardPlace = init;
    EXPECT_EQ(lastCardPlace, "HotKeyInit(26, u\"\")") << "the thrown-off card's place is empty";
    EXPECT_TRUE(Has(calls("HotKeySetCount"), "HotKeySetCount(41, 3)"));
    // The test maze asks for level 1: its item keys stay usable (state 0), none is locked (state 3).
    EXPECT_TRUE(Has(calls("SetHotKeyState"), "SetHotKeyState(41, 0)"));
    EXPECT_FALSE(Has(calls("SetHotKeyState"), "SetHotKeyState(41, 3)"));
    EXPECT_TRUE(Has(calls("SetMountVisible"), "SetMountVisible(0, 1, true)")) << "the card tab marks the card";
    const auto rings = calls("HotKeyCoolStart");
    EXPECT_TRUE(Has(rings, "HotKeyCoolStart(2, 5000, 0)")) << "the slash's ring from the server's answer";
    EXPECT_TRUE(Has(rings, "HotKeyCoolStart(41, 30000, 0)")) << "the tonic's ring";
    EXPECT_TRUE(calls("DecChangeOnOff").empty()) << "the deck button turns no mode on";
    EXPECT_TRUE(calls("RightMenuOpen").empty()) << "no card menu inside the test maze";
    // In the maze the card drag lights the skill window's five card places and its drop darkens them again.
    const auto places = calls("SetCardDisabled");
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), "SetCardDisabled(26, true)") << "dark when the tab opened";
    const auto lit = std::find(places.begin(), places.end(), "SetCardDisabled(26, false)");
    ASSERT_NE(lit, places.end()) << "lit for the drag";
    EXPECT_NE(std::find(lit, places.end(), "SetCardDisabled(26, true)"), places.end()) << "dark after the drop";
}
} // namespace

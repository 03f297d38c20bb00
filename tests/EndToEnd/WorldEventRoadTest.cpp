// The world event on the online maze road: the server describes the event and reports a registration of the
// character's; the registration's box names the event's item and the amount registered. Reward reports and
// today's reward follow, some for another event. Values for the game script arrive too: each reaches the main
// script's hook as a string, in the order sent, and is never run. The world-event window opens from the quick
// menu's button, asks for the enabled event and draws the server's description; its register, reward and daily
// buttons ask the server, and the replies redraw the progress, the tiers' states and today's reward.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kSampleEvent = 5;
// The enabled event of the sample tables and its tier of five Reed Potions at 30 % of the world's goal.
constexpr int32_t kWindowEvent = 88;
constexpr int32_t kWindowPotionTier = 88003;
constexpr int32_t kWindowEventItem = 610000001;
constexpr uint8_t kWindowBagKind = 2;

// The printed calls of a function, oldest first, without the "[player] GameContainer: " prefix.
std::vector<std::string> PrintedCalls(const std::string& text, const std::string& function)
{
    std::vector<std::string> calls;
    const std::string movie = "[player] GameContainer: ";
    const size_t listed = text.find("[player] calls GameContainer " + function + " ");
    if (listed == std::string::npos) return calls;
    for (size_t at = text.find(movie + function + "(", listed); at != std::string::npos;
         at = text.find(movie + function + "(", at + 1))
        calls.push_back(text.substr(at + movie.size(), text.find('\n', at) - at - movie.size()));
    return calls;
}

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

TEST_F(WorldEventRoadTest, TheQuickMenusButtonOpensTheWindowWhoseButtonsAskTheServerAndWhoseRepliesRedrawIt)
{
    // The character carries two Reed Potions, the item the event takes.
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            STItemInfo potions;
            potions.itemId = kWindowEventItem;
            potions.serverId = 8800;
            potions.count = 2;
            to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{kWindowBagKind, 0, potions}}}));
        });
    // The window asks for the event when it opens: a quarter of the world's goal, 7 of the character's own, today's
    // reward ready.
    peer.OnMessage(42, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STWorldEventInfo info;
                       info.eventId = kWindowEvent;
                       info.values = {250, 7};
                       info.state = 1;
                       to.Send(42, 34, Testing::PeerRecord(info));
                   });
    peer.OnMessage(42, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to) {
                       to.Send(42, 35, Testing::PeerRecord(STWorldEventRegisterInfo{kWindowEvent, 320, 12, 5, 1}));
                   });
    peer.OnMessage(
        42, 36,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            // A reward of another event changes nothing, yet the window draws its tiers again.
            to.Send(42, 36, Testing::PeerRecord(STWorldEventRewardInfo{kWindowEvent + 1, 0, kWindowPotionTier}));
            to.Send(42, 36, Testing::PeerRecord(STWorldEventRewardInfo{kWindowEvent, 0, kWindowPotionTier}));
        });
    peer.OnMessage(42, 37,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   { to.Send(42, 37, Testing::PeerRecord(STIntResult{kWindowEvent})); });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/world-event-window.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const std::vector<std::string> loads = PrintedCalls(text, "UILoad");
    ASSERT_FALSE(loads.empty()) << "the script printed the movie's loads";
    EXPECT_EQ(loads.back(), "UILoad(\".gfx\", \"event\")") << "loaded when it first opens";
    const std::vector<Testing::PeerMessage> asked = peer.ReceivedOf(42, 34);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().Reader().U32(), static_cast<uint32_t>(kWindowEvent)) << "the first enabled event";
    // The quick menu's button stays hidden: the configuration's world-event switch is off.
    size_t buttonChecks = 0;
    for (const std::string& call : PrintedCalls(text, "SetOutMenuVisible"))
        if (call.rfind("SetOutMenuVisible(94", 0) == 0)
        {
            EXPECT_EQ(call, "SetOutMenuVisible(94, false)");
            ++buttonChecks;
        }
    EXPECT_EQ(buttonChecks, 3u) << "hidden when play starts, checked by the click and by the event's description";

    const std::vector<std::string> texts = PrintedCalls(text, "SetWorldEventText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "SetWorldEventText(u\"Period\", u\"\", u\"\", u\"\", u\"\", u\"\", u\"\", u\"\", "
                            "u\"\", u\"World Event\", u\"\", u\"\")");
    EXPECT_EQ(PrintedCalls(text, "SetEventInfo"),
              (std::vector<std::string>{"SetEventInfo(u\"The Reed Harvest\", u\"2030-01-01~2030-12-31\", u\"\", "
                                        "u\"Bring reed potions to the marsh.\", u\"\")"}));
    EXPECT_EQ(
        PrintedCalls(text, "SetRegisterItemInfo"),
        (std::vector<std::string>{"SetRegisterItemInfo(u\"Icon_Reed_Potion.png\", 2, u\"Reed Potion\", 610000001)"}));
    // 250 of 1000 is 25 %; the registration makes it 320, 32 %.
    EXPECT_EQ(PrintedCalls(text, "SetWorldProgress"),
              (std::vector<std::string>{"SetWorldProgress(25)", "SetWorldProgress(32)"}));
    EXPECT_EQ(PrintedCalls(text, "SetMyAmountNum"),
              (std::vector<std::string>{"SetMyAmountNum(7)", "SetMyAmountNum(12)"}));
    // At 25 % the booster at 10 % is spent by the one at 20 %, which can be taken; the potions at 30 % wait. At 32 %
    // the potions can be taken and spend both boosters; a reward reply of another event redraws them as they are,
    // the current event's marks the potions received.
    EXPECT_EQ(
        PrintedCalls(text, "ChangeWorldRewardState"),
        (std::vector<std::string>{
            "ChangeWorldRewardState(88001, 2, u\"Boost spent\")",
            "ChangeWorldRewardState(88002, 1, u\"Take the boost\")", "ChangeWorldRewardState(88003, 0, u\"Not yet\")",
            "ChangeWorldRewardState(88001, 2, u\"Boost spent\")", "ChangeWorldRewardState(88002, 2, u\"Boost spent\")",
            "ChangeWorldRewardState(88003, 1, u\"Not yet\")", "ChangeWorldRewardState(88001, 2, u\"Boost spent\")",
            "ChangeWorldRewardState(88002, 2, u\"Boost spent\")", "ChangeWorldRewardState(88003, 1, u\"Not yet\")",
            "ChangeWorldRewardState(88001, 2, u\"Boost spent\")", "ChangeWorldRewardState(88002, 2, u\"Boost spent\")",
            "ChangeWorldRewardState(88003, 2, u\"Received\")"}));
    EXPECT_EQ(
        PrintedCalls(text, "ChangeAmountRewardState"),
        (std::vector<std::string>{
            "ChangeAmountRewardState(88011, 1, u\"Not yet\")", "ChangeAmountRewardState(88012, 0, u\"Not yet\")",
            "ChangeAmountRewardState(88011, 1, u\"Not yet\")", "ChangeAmountRewardState(88012, 0, u\"Not yet\")",
            "ChangeAmountRewardState(88011, 1, u\"Not yet\")", "ChangeAmountRewardState(88012, 0, u\"Not yet\")",
            "ChangeAmountRewardState(88011, 1, u\"Not yet\")", "ChangeAmountRewardState(88012, 0, u\"Not yet\")"}));
    // Today's reward is ready until the server says it was received.
    EXPECT_EQ(
        PrintedCalls(text, "SetDailyRewardInfo"),
        (std::vector<std::string>{
            "SetDailyRewardInfo(u\"Icon_Reed_Potion.png\", 2, u\"Reed Potion\", 3, 610000001, true, u\"Not yet\")",
            "SetDailyRewardInfo(u\"Icon_Reed_Potion.png\", 2, u\"Reed Potion\", 3, 610000001, true, u\"Not yet\")",
            "SetDailyRewardInfo(u\"Icon_Reed_Potion.png\", 2, u\"Reed Potion\", 3, 610000001, false, "
            "u\"Received\")"}));
    // The bag holds Reed Potions: the register button is enabled by the description and by the registration.
    EXPECT_EQ(PrintedCalls(text, "SetEnabledWorldEventRegisterBtn"),
              (std::vector<std::string>(2, "SetEnabledWorldEventRegisterBtn(true)")));

    // Each button asked the server for the current event.
    const std::vector<Testing::PeerMessage> registered = peer.ReceivedOf(42, 35);
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].Reader().U32(), static_cast<uint32_t>(kWindowEvent));
    const std::vector<Testing::PeerMessage> rewards = peer.ReceivedOf(42, 36);
    ASSERT_EQ(rewards.size(), 1u);
    Testing::PeerReader reward = rewards[0].Reader();
    EXPECT_EQ(reward.U32(), static_cast<uint32_t>(kWindowEvent));
    EXPECT_EQ(reward.U8(), 0) << "a tier of the world's list";
    EXPECT_EQ(reward.U32(), static_cast<uint32_t>(kWindowPotionTier));
    const std::vector<Testing::PeerMessage> daily = peer.ReceivedOf(42, 37);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].Reader().U32(), static_cast<uint32_t>(kWindowEvent));
    const std::string box = Testing::LineStartingWith(text, "[player] waited GameContainer: OpenMessageBox(");
    EXPECT_NE(box.find("u\"You registered 5 of Reed Potion for the world event.\""), std::string::npos) << box;
}
} // namespace

// The world event window: the state texts of the tiers by state and reward kind (a missing text shows its id), the
// period text cut to its dates, the tiers' states (a reached booster below the highest reached tier is spent, items
// stay takeable, the manager's word overrides either way), the opening request for the first enabled event only,
// the requests of its buttons, and the hover of an item or a booster; ids of 2^31 and above from the movie.
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr const char* kEventRoot = WorldEventDialog_cl::kRootClip;
// The first enabled row in the table of SetUp, and so the event the dialog is expected to ask for.
constexpr uint32_t kDialogEvent = 7;
using EventCalls = std::vector<std::vector<std::string>>;

tb_world_event EventRow(uint32_t id, uint8_t enabled)
{
    tb_world_event row;
    row.id = id;
    row.enabled = enabled;
    // Start and end with their times of day, the form that PeriodText cuts down to the dates.
    row.texts[0] = u"2026-03-01 10:00:00";
    row.texts[1] = u"2026-03-31 22:00:00";
    // World thresholds are percentages of this goal: an amount of 50 is 25 %, which reaches tiers
    // at 10 and 20 but not at 30.
    row.worldGoal = 200;
    return row;
}

// The threshold is a percentage of the world goal in the world list, but a plain amount in the
// amount list.
tb_world_event_reward Tier(uint32_t id, uint8_t listKind, uint16_t threshold, uint8_t style)
{
    tb_world_event_reward row;
    row.id = id;
    row.listKind = listKind;
    row.threshold = threshold;
    row.rewardStyle = style;
    return row;
}

constexpr uint8_t kBooster = tb_world_event_reward::kBoosterReward;
constexpr uint8_t kItem = 1;
constexpr uint8_t kWorld = tb_world_event_reward::kWorldList;
constexpr uint8_t kAmount = tb_world_event_reward::kAmountList;

// Runs the whole in-game panel and takes the dialog from it. The tiers are computed from the
// tables and the event manager, so several tests work without opening the window.
class WorldEventDialogTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The movie is registered before the panel is activated, so that it can be found when the
        // window needs it.
        movies.RegisterMovieScript("event.gfx", Testing::SampleMovie("event"));
        // Event 6 is not enabled; 7 is the first enabled one, 8 the next. Event 7's booster tiers stand at 10, 20 and
        // 30 % with item tiers in the same places; its amount tiers at 5 and 9; a tier of event 8 and one of an
        // unknown list kind do not belong to its lists.
        tables.ReplaceTable("tb_world_event",
                            std::vector<tb_world_event>{EventRow(6, 0), EventRow(kDialogEvent, 1), EventRow(8, 1)});
        // The tiers that do not belong have the threshold 0, which any amount reaches. If one got
        // into a list, the list of states would be longer than the tests expect.
        tables.ReplaceTable("tb_world_event_reward",
                            std::vector<tb_world_event_reward>{
                                Tier(7001, kWorld, 10, kBooster), Tier(7002, kWorld, 20, kBooster),
                                Tier(7003, kWorld, 30, kBooster), Tier(7004, kAmount, 5, kItem),
                                Tier(7005, kAmount, 9, kItem), Tier(7006, 2, 0, kItem), Tier(8001, kWorld, 0, kItem)});
        // Gives the five state texts different endings: 60620 becomes "state 0" and 60624 "state
        // 4".
        for (uint16_t id = 60620; id <= 60624; ++id)
            uiStrings[id] = u"state " + std::u16string(1, static_cast<char16_t>(u'0' + id - 60620));
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        Activate();
        PumpAndUpdate();
        // Looked up after activation and the first update, since the dialog belongs to the panel.
        dialog = panel->Find<WorldEventDialog_cl>();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The manager is shared by the whole program, so the event and reward states of this test
        // would otherwise reach the next one.
        events.Reset();
        InGamePanelFixture::TearDown();
    }
    // The current event with the world's and the character's amounts and the manager's reward states.
    void Describe(int32_t worldAmount, int32_t myAmount, std::vector<STWorldEventReward> rewards = {}) const
    {
        STWorldEventInfo info;
        info.eventId = static_cast<int32_t>(kDialogEvent);
        // The world's amount comes first and the character's second; the two lists are measured
        // against different ones.
        info.values = {worldAmount, myAmount};
        info.state = 1;
        info.rewards = std::move(rewards);
        events.SetEventInfo(info);
    }
    // Reduces the built tiers to their states in list order, which is what the tests compare.
    static std::vector<int32_t> States(uint8_t listKind)
    {
        std::vector<int32_t> states;
        for (const WorldEventDialog_cl::Tier& tier : WorldEventDialog_cl::BuildTiers(listKind))
            states.push_back(tier.state);
        return states;
    }
    void OpenWindow()
    {
        panel->Toggle(WorldEventDialog_cl::kDialogType, nullptr);
        // The window's movie is not expected at once: the root clip is checked after two rounds of
        // messages and updates.
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(dialog->HasFlashRoot());
        // An ASSERT in a helper leaves the helper and not the test that called it.
        ASSERT_TRUE(dialog->IsOpen());
    }
    EventCalls CallsOf(const std::string& function) const
    {
        EventCalls calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(kEventRoot))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // Plays the part of the movie by calling the game's callback by name.
    void MovieCalls(const char* callback, std::vector<ScaleformScriptArg> args = {}) const
    {
        Container()->CallExternal(callback, args);
    }
    std::vector<Testing::PeerMessage> Sent(uint8_t sub)
    {
        std::vector<Testing::PeerMessage> sent;
        // Takes what the peer received up to a marker, so another call returns just what came
        // after it. Messages with other numbers are dropped here and cannot be asked for later.
        for (Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer()))
            if (message.Main() == 42 && message.Sub() == sub) sent.push_back(std::move(message));
        return sent;
    }

    const Testing::CharacterTables tables{{}};
    CWorldEventManager& events = CWorldEventManager::GetInstance();
    WorldEventDialog_cl* dialog = nullptr;
};

TEST(WorldEventDialogTextTest, TheStateTextFollowsTheStateAndTheRewardKind)
{
    struct Case
    {
        int32_t state;
        bool booster;
        uint16_t text;
    };
    // An item has the same text in states 0 and 1, while a booster has a different one for each
    // state, and its ids do not rise with the state: 60623, 60622, 60624. States outside 0 to 2
    // give the id 0.
    const Case cases[] = {{0, false, 60620}, {1, false, 60620}, {2, false, 60621}, {0, true, 60623},
                          {1, true, 60622},  {2, true, 60624},  {3, false, 0},     {-1, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WorldEventDialog_cl::GetRewardStateTextId(c.state, c.booster), c.text) << c.state << c.booster;
}

TEST(WorldEventDialogTextTest, ThePeriodKeepsEachDateWithoutItsTimeOfDay)
{
    // The last nine characters are dropped, which is the space and the eight of "10:00:00": 19
    // less 9 leaves the 10 of the date.
    EXPECT_EQ(WorldEventDialog_cl::PeriodText(u"2026-03-01 10:00:00", u"2026-03-31 22:00:00"), u"2026-03-01~2026-03-31")
        << "19 characters keep their first 10";
    // With nine characters or fewer nothing is left of either side, so the separator stands alone;
    // taking nine from a shorter length must not wrap around.
    EXPECT_EQ(WorldEventDialog_cl::PeriodText(u"123456789", u"12345"), u"~") << "nine characters or fewer go whole";
}

TEST_F(WorldEventDialogTest, AMissingStateTextShowsItsIdMarkedTemporary)
{
    // Removing the string takes effect with the load that follows. The booster text below has
    // another id and is not touched.
    uiStrings.erase(60621);
    uiText.Load();
    EXPECT_EQ(WorldEventDialog_cl::RewardStateText(2, false), u"60621 임시");
    EXPECT_EQ(WorldEventDialog_cl::RewardStateText(2, true), u"state 4");
}

TEST_F(WorldEventDialogTest, AtAQuarterReachedBoostersBelowTheHighestAreSpentAndItemsStayTakeable)
{
    Describe(50, 7); // 25 % of 200
    // 25 % reaches the tiers at 10 and 20. The highest reached booster can be taken (1), the one
    // below it is spent (2), and 30 is not reached (0).
    EXPECT_EQ(States(kWorld), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(States(kAmount), (std::vector<int32_t>{1, 0})) << "7 reaches 5, not 9";
    // The same thresholds with item rewards: the tier at 10 now stays takeable, so the rule of the
    // highest tier is seen to depend on the reward kind.
    tables.ReplaceTable("tb_world_event_reward",
                        std::vector<tb_world_event_reward>{Tier(7001, kWorld, 10, kItem), Tier(7002, kWorld, 20, kItem),
                                                           Tier(7003, kWorld, 30, kItem)});
    EXPECT_EQ(States(kWorld), (std::vector<int32_t>{1, 1, 0}));
}

TEST_F(WorldEventDialogTest, TheManagersRewardStateOverridesTheComputedOneEitherWay)
{
    // An entry holds the tier's id first and its state last. 7002 goes from 1 to 2, 7003 from 0 to
    // 1 although 30 % is not reached, and 7004 from 1 down to 0. Tiers 7001 and 7005 have no entry
    // and keep the computed 2 and 0.
    Describe(50, 7, {{7002, 0, 2}, {7003, 0, 1}, {7004, 0, 0}});
    EXPECT_EQ(States(kWorld), (std::vector<int32_t>{2, 2, 1}));
    EXPECT_EQ(States(kAmount), (std::vector<int32_t>{0, 0}));
}

TEST_F(WorldEventDialogTest, OpeningAsksForTheFirstEnabledEventAndNothingWithoutOne)
{
    OpenWindow();
    std::vector<Testing::PeerMessage> asked = Sent(34);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Reader().U32(), kDialogEvent);

    // The window has to be closed first, because it is the opening that sends the request.
    panel->Toggle(WorldEventDialog_cl::kDialogType, nullptr);
    tables.ReplaceTable("tb_world_event", std::vector<tb_world_event>{EventRow(6, 0)});
    uiText.Load();
    panel->Toggle(WorldEventDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    // The first request was already taken by the earlier call, so an empty result means that the
    // second opening sent none.
    EXPECT_TRUE(Sent(34).empty());
}

TEST_F(WorldEventDialogTest, TheButtonsAskTheServerForTheCurrentEvent)
{
    OpenWindow();
    // Given after the opening, so that event 7 is the current one when the buttons are pressed.
    Describe(50, 7);
    MovieCalls("onClickWorldReward", {ScaleformScriptArg(7002.0)});
    MovieCalls("onClickAmountReward", {ScaleformScriptArg(7004.0)});
    MovieCalls("onClickWorldEventRegister");
    MovieCalls("onClickDailyReward");
    const std::vector<Testing::PeerMessage> sent =
        Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer());
    std::vector<std::vector<uint32_t>> requests;
    for (const Testing::PeerMessage& message : sent)
    {
        if (message.Main() != 42) continue;
        Testing::PeerReader reader = message.Reader();
        // The fields have to be read in the order they were sent. A braced list is evaluated from
        // left to right, which the arguments of an ordinary function call are not. The opening
        // request, 34, is left out because another test covers it.
        if (message.Sub() == 36)
            requests.push_back({36, reader.U32(), reader.U8(), reader.U32()});
        else if (message.Sub() != 34)
            requests.push_back({message.Sub(), reader.U32()});
    }
    // The order of the requests is compared too, so it has to follow the four clicks above.
    EXPECT_EQ(requests,
              (std::vector<std::vector<uint32_t>>{
                  {36, kDialogEvent, 0, 7002}, {36, kDialogEvent, 1, 7004}, {35, kDialogEvent}, {37, kDialogEvent}}))
        << "event, kind (0 world, 1 amount), tier";
}

TEST_F(WorldEventDialogTest, AnItemsHoverMarksTheTooltipOpenAndLeavingItClosesIt)
{
    tb_Item potion{};
    potion.id = 610000001;
    tables.ReplaceTable("tb_Item", std::vector<tb_Item>{potion});
    uiText.Load();
    OpenWindow();
    ASSERT_NE(dialog->GetToolTip(), nullptr) << "the panel's tooltip, taken with the root clip";
    MovieCalls("onOverEventItem", {ScaleformScriptArg(61.0)});
    EXPECT_EQ(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u) << "61 is a booster";
    // The id has an item row this time, so it is the second argument alone that keeps the tooltip
    // closed.
    MovieCalls("onOverWorldRewardItem", {ScaleformScriptArg(610000001.0), ScaleformScriptArg(true)});
    EXPECT_EQ(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u) << "named a booster";
    MovieCalls("onOverEventItem", {ScaleformScriptArg(610000001.0)});
    EXPECT_NE(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    // Clears the flag, so that the next hover is judged on its own.
    MovieCalls("onOutEventItem");
    EXPECT_EQ(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    MovieCalls("onOverWorldRewardItem", {ScaleformScriptArg(610000001.0), ScaleformScriptArg(false)});
    EXPECT_NE(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
}

TEST_F(WorldEventDialogTest, MovieIdsOfTwoToTheThirtyFirstAndAboveKeepTheirLowThirtyTwoBits)
{
    // Larger than a signed 32-bit number can hold, so a lookup through a signed id would miss this
    // item.
    constexpr uint32_t kHighItem = 3000000001u;
    tb_Item item{};
    item.id = kHighItem;
    tables.ReplaceTable("tb_Item", std::vector<tb_Item>{item});
    uiText.Load();
    OpenWindow();
    Describe(50, 7);
    struct Case
    {
        double clicked;
        uint32_t sent;
    };
    // The cases are 2^31 + 5, 2^32 - 1 and 2^32 + 7; the last keeps its low 32 bits and becomes 7.
    // A double holds all three exactly, but converting one that is out of range straight to a
    // 32-bit integer is undefined in C++, so the conversion has to pass through a wider type.
    for (const Case& c : {Case{2147483653.0, 2147483653u}, Case{4294967295.0, 4294967295u}, Case{4294967303.0, 7u}})
    {
        MovieCalls("onClickWorldReward", {ScaleformScriptArg(c.clicked)});
        const std::vector<Testing::PeerMessage> rewards = Sent(36);
        // Asserted before front() is used, which needs a message to be there.
        ASSERT_EQ(rewards.size(), 1u) << c.clicked;
        Testing::PeerReader reader = rewards.front().Reader();
        EXPECT_EQ(reader.U32(), kDialogEvent);
        EXPECT_EQ(reader.U8(), 0u);
        EXPECT_EQ(reader.U32(), c.sent) << c.clicked;
    }
    MovieCalls("onOverEventItem", {ScaleformScriptArg(static_cast<double>(kHighItem))});
    EXPECT_NE(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u) << "the item's tooltip";
    MovieCalls("onOutEventItem");
    MovieCalls("onOverWorldRewardItem", {ScaleformScriptArg(static_cast<double>(kHighItem)), ScaleformScriptArg(false)});
    EXPECT_NE(dialog->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u) << "the reward item's tooltip";
}
} // namespace

// The weekly missions window over the shipped "weeklymission" movie: the week's tabs visible and enabled by the
// counts the manager gives, nothing but the group without the server time, the missions of a day with their
// rewards cut at the first missing one and the missions the table or the manager do not know left out, the reward
// requests with the day shown, the content switch and the escape key, the chosen tab from the first one on, and
// the period's end in the local time of a pinned zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint8_t kWeeklyWindowGroup = 3;
constexpr uint16_t kWeeklyWindowDay = 301;
// Its second reward is the item without a row, which cuts the rewards after the first.
constexpr uint16_t kWeeklyWindowCutMission = 3101;
constexpr uint16_t kWeeklyWindowTakenMission = 3102;
// Stands in the day's list and in the manager's entries, but has no row in the mission table.
constexpr uint16_t kWeeklyWindowUnknownMission = 3999;
// The opposite case: it has a row and a place in the day, but the manager holds no entry for it.
constexpr uint16_t kWeeklyWindowUnlistedMission = 3103;
constexpr uint32_t kWeeklyWindowSword = 72001;
constexpr uint32_t kWeeklyWindowRing = 72003;
// No item row is made for this id in WeeklyWindowRows.
constexpr uint32_t kWeeklyWindowMissing = 72009;

// Builds a mission whose three items are followed by the counts 1, 2 and 3 in the same order, so a
// count that slips to another slot shows up in the test. The last value is the id of the "Reach
// {0}" text.
tb_Week_Mission WeeklyWindowMission(uint16_t id, std::array<uint32_t, 3> items)
{
    tb_Week_Mission row;
    row.id = id;
    row.groupId = kWeeklyWindowGroup;
    // The target: it fills {0} to give "Reach 10" and is sent as the targetValue "10".
    row.f3 = 10;
    row.f6_13 = {items[0], items[1], items[2], 1, 2, 3, 0, 41400};
    return row;
}

Testing::CharacterTableRows WeeklyWindowRows()
{
    Testing::CharacterTableRows rows;
    for (const uint32_t id : {kWeeklyWindowSword, kWeeklyWindowRing})
    {
        tb_Item item;
        item.id = id;
        item.Item_Script_ID = id;
        item.maxStack = 1;
        rows.items.push_back(item);
        tb_item_script script;
        script.id = id;
        // The name goes in without an extension; the movie is expected to get "icon72001.png".
        script.iconName = u"icon" + OS::Utf8ToUtf16(std::to_string(id));
        rows.itemScripts.push_back(script);
    }
    return rows;
}

// Drives the dialog directly with table rows, a manager state and a connected peer. The manager
// and the UI environment outlive a test, so what is set on them here has to be undone in TearDown.
class WeeklyMissionDialogTest : public Testing::DialogFixture<WeeklyMissionDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tb_Week_Group group;
        group.id = kWeeklyWindowGroup;
        group.dayCount = 4;
        // The week's own reward: the ring, two of them by the next field, which come back as
        // "icon72003.png" and "2" in SetWeeklyMissionRewardItem.
        group.f10 = kWeeklyWindowRing;
        group.f11 = 2;
        // Text id of the week's title, "Marsh Week".
        group.f13 = 41500;
        group.f15 = u"banner_week";
        tables.ReplaceTable<tb_Week_Group>("tb_Week_Group", {group});
        tables.ReplaceTable<tb_Week_Mission>(
            "tb_Week_Mission", {WeeklyWindowMission(kWeeklyWindowCutMission, {kWeeklyWindowSword, kWeeklyWindowMissing, kWeeklyWindowRing}),
                                WeeklyWindowMission(kWeeklyWindowTakenMission, {kWeeklyWindowSword, kWeeklyWindowRing, kWeeklyWindowRing}),
                                WeeklyWindowMission(kWeeklyWindowUnlistedMission, {kWeeklyWindowSword, kWeeklyWindowSword, kWeeklyWindowSword})});
        day.id = kWeeklyWindowDay;
        day.groupId = kWeeklyWindowGroup;
        // The mission without a row stands between two good ones, so the test also shows that
        // leaving one out does not end the list.
        day.f3_14 = {kWeeklyWindowCutMission, kWeeklyWindowUnknownMission, kWeeklyWindowTakenMission, kWeeklyWindowUnlistedMission};
        uiStrings[41400] = u"Reach {0}";
        uiStrings[41500] = u"Marsh Week";
        uiStrings[41000] = u"Day {0}";
        // Loaded after the strings are filled in; a test that adds another string has to load
        // again.
        uiText.Load();
        CWeeklyMissionManager::WeekGroupState state;
        state.values = {kWeeklyWindowGroup, 0, 0};
        // The second number of an entry is the progress shown: 4 for mission 3101 and 10 for 3102.
        // The entry for 3999 makes sure that it is the missing row, not missing progress, that
        // keeps it out of the list.
        state.groups[kWeeklyWindowDay].entries = {STWeeklyMissionEntry{kWeeklyWindowCutMission, 4, 0, 0},
                                          STWeeklyMissionEntry{kWeeklyWindowTakenMission, 10, 2, 0},
                                          STWeeklyMissionEntry{kWeeklyWindowUnknownMission, 1, 0, 0}};
        // The window opens as the player opens it, whatever notice an earlier test left the manager.
        weekly.ClearDialogNotice();
        weekly.ReceiveWeeklyMissionList(state);
        weekly.OpenWeeklyMissionDialog(kWeeklyWindowGroup);
        // The reward requests are read back from this peer, so the connection has to stand before
        // a button is pressed.
        ASSERT_TRUE(ConnectPeer());
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // Once the movie is there the manager opens the window through the program's view, which the test has not.
        EXPECT_FALSE(dialog->IsOpen());
        // Opened by hand, as a player would do it; the escape test depends on this way of opening.
        panel->Toggle(WeeklyMissionDialog_cl::kDialogType, nullptr);
        ASSERT_TRUE(dialog->HasMovieValue(WeeklyMissionDialog_cl::kRootClip));
    }
    void TearDown() override
    {
        // The tests replace this hook on the shared environment. It is set back to "unknown" so
        // that the next test's SetUp sends no tabs or period.
        GetUIEnvironment().isServerTimeKnown = [] { return false; };
        weekly.Reset();
        DialogFixture::TearDown();
    }
    std::vector<std::vector<std::string>> Of(const std::string& function) const
    {
        return Calls(WeeklyMissionDialog_cl::kRootClip, function);
    }
    // The members of the missions the last mission list held.
    std::vector<std::vector<std::string>> ListedMissions(const std::vector<std::string>& members) const
    {
        // Gives one row per mission, holding the texts of the asked members in the order they were
        // asked for.
        std::vector<std::vector<std::string>> missions;
        const auto invocations = Container()->InvocationsOn(WeeklyMissionDialog_cl::kRootClip);
        // Searched from the newest call backwards, since the movie keeps the calls of earlier
        // lists as well.
        for (auto it = invocations.rbegin(); it != invocations.rend(); ++it)
        {
            // The missions are the second argument, so a call without exactly two arguments is
            // passed over before that argument is read.
            if (it->function != "SetMissionList" || it->args.size() != 2) continue;
            for (uint32_t i = 0; i < it->args[1].GetArraySize(); ++i)
            {
                VScaleformValue mission;
                it->args[1].GetElement(i, mission);
                std::vector<VScaleformValue> values;
                for (const std::string& member : members)
                {
                    VScaleformValue value;
                    mission.GetMember(member, value);
                    values.push_back(value);
                }
                missions.push_back(ArgumentTexts(values));
            }
            // The newest matching list ends the search, even when it holds no mission.
            break;
        }
        return missions;
    }

    const Testing::CharacterTables tables{WeeklyWindowRows()};
    CWeeklyMissionManager& weekly = CWeeklyMissionManager::GetInstance();
    Testing::LogCapture& log = CaptureLog();
    WeeklyMissionDialog_cl* dialog = nullptr;
    // Filled in SetUp and passed to SetMissionList by the tests themselves; it is not put into a
    // table.
    tb_Week_Day day;
};

TEST_F(WeeklyMissionDialogTest, AFourDayGroupOnItsSecondDayShowsFourTabsAndEnablesTwo)
{
    // With the time unknown SetWeekInfo would keep the group and send nothing, as the next test
    // shows.
    GetUIEnvironment().isServerTimeKnown = [] { return true; };
    // Four days, the second one current, reward state 1 and no end time.
    dialog->SetWeekInfo(kWeeklyWindowGroup, 4, 2, 1, 0);
    std::vector<std::string> visible;
    for (const auto& call : Of("SetVisibleTab"))
        visible.push_back(call[1]);
    std::vector<std::string> enabled;
    for (const auto& call : Of("SetEnableTab"))
        enabled.push_back(call[1]);
    // Seven calls go out whatever the number of days: the first four tabs are visible and the
    // other three are switched off explicitly. The full comparison also proves that opening the
    // window in SetUp sent no tab calls.
    EXPECT_EQ(visible, (std::vector<std::string>{"true", "true", "true", "true", "false", "false", "false"}));
    EXPECT_EQ(enabled, (std::vector<std::string>{"true", "true", "false", "false", "false", "false", "false"}));
    // The state is the fourth argument of SetWeekInfo, passed on unchanged.
    EXPECT_EQ(Of("SetRewardState").back(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Of("SetWeeklyMissionRewardItem").back()[0], "icon72003.png");
    EXPECT_EQ(Of("SetWeeklyMissionRewardItem").back()[2], "2");
    const std::vector<std::string> texts = Of("SetText").back();
    // One SetText call carries all the texts: the title at index 0, a day label at 7 and the
    // period's end at 11. The size is asserted first because the indexing below is unchecked.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "Marsh Week");
    // The label of day 7 is filled in although the group has four days and its tab is hidden.
    EXPECT_EQ(texts[7], "Day 7");
    EXPECT_EQ(Of("SetBannerImage").back(), (std::vector<std::string>{"banner_week"}));
}

TEST_F(WeeklyMissionDialogTest, WithoutTheServerTimeOnlyTheGroupIsKept)
{
    // Compared by count and not with zero, so texts already sent while the window opened do not
    // matter.
    const size_t texts = Of("SetText").size();
    // A group other than the one from SetUp, so that the kept id is seen to change.
    dialog->SetWeekInfo(kWeeklyWindowGroup + 1, 4, 2, 1, 0);
    EXPECT_EQ(dialog->GetWeekGroupId(), kWeeklyWindowGroup + 1);
    EXPECT_EQ(Of("SetText").size(), texts);
    EXPECT_TRUE(Of("SetVisibleTab").empty());
}

TEST_F(WeeklyMissionDialogTest, TheDayListsKnownMissionsAndBlanksTheRewardsFromTheFirstMissingOne)
{
    // The day index comes out as the selected tab.
    dialog->SetMissionList(1, day);
    EXPECT_EQ(Of("SetSelectTab").back(), (std::vector<std::string>{"1"}));
    // Progress comes from the manager and the target from the row: 4 of 10 is not complete, 10 of
    // 10 is.
    EXPECT_EQ(ListedMissions({"id", "txt0", "txt1", "label0", "label1", "currentValue", "targetValue", "bComplete"}),
              (std::vector<std::vector<std::string>>{
                  {"3101", "---", "Reach 10", "REWARD", "PENDING", "4", "10", "false"},
                  {"3102", "---", "Reach 10", "REWARD", "PENDING", "10", "10", "true"}}))
        << "3999 has no row and 3103 no progress";
    // Mission 3101 lists 72001, 72009 and 72003. The first has its row and is shown; 72009 has
    // none, so slots 1 and 2 both get an empty path and the count 0. Mission 3102 has all its
    // items and shows the counts 1, 2 and 3.
    EXPECT_EQ(ListedMissions({"iconpath0", "iconnum0", "iconpath1", "iconnum1", "iconpath2", "iconnum2"}),
              (std::vector<std::vector<std::string>>{{"icon72001.png", "1", "", "0", "", "0"},
                                                     {"icon72001.png", "1", "icon72003.png", "2", "icon72003.png", "3"}}))
        << "the third reward of 3101 exists but follows a missing one";
}

TEST_F(WeeklyMissionDialogTest, AMissionRewardAsksForTheDayShownAndTheWeekRewardForTheGroup)
{
    // The mission request carries the id of the day listed last, so a day has to be listed before
    // the click.
    dialog->SetMissionList(0, day);
    dialog->SetWeekInfo(kWeeklyWindowGroup, 4, 2, 1, 0);
    // Numbers from the movie arrive as doubles and have to be turned back into ids.
    Container()->CallExternal("onClickMissionReward", {ScaleformScriptArg(static_cast<double>(kWeeklyWindowCutMission))});
    // There is no mission row 77, so this click must leave no message among those collected below.
    Container()->CallExternal("onClickMissionReward", {ScaleformScriptArg(77.0)});
    Container()->CallExternal("onClickWeeklyMissionReward", {});
    std::vector<std::vector<uint32_t>> requests;
    for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, Peer()))
    {
        // The connection may carry other messages; the mission requests are those with the main
        // number 50.
        if (message.Main() != 50) continue;
        Testing::PeerReader reader = message.Reader();
        if (message.Sub() == 3)
        {
            // The fields are read in the order they were written: the day as 16 bits, then the
            // mission as 32 bits.
            const uint32_t dayId = reader.U16();
            requests.push_back({3, dayId, reader.U32()});
        }
        else
        {
            // Other messages of this group are read as one byte, which suits the week reward with
            // its group id. Their sub number is kept, so an unexpected request would show in the
            // comparison.
            requests.push_back({message.Sub(), reader.U8()});
        }
    }
    EXPECT_EQ(requests, (std::vector<std::vector<uint32_t>>{{3, kWeeklyWindowDay, kWeeklyWindowCutMission}, {4, kWeeklyWindowGroup}}))
        << "a mission without its row asks nothing";
}

TEST_F(WeeklyMissionDialogTest, OnlyContentEightSwitchesTheWindowAndEscapeClosesItOnlyWhenItOpenedByItself)
{
    ASSERT_TRUE(dialog->IsOpen());
    // False means that the key was not used up by this window, which stays open.
    EXPECT_FALSE(dialog->OnEscapeEvent()) << "opened by the player";
    // A wrong index is logged and changes nothing: the window stays open.
    dialog->SetEnableContents(7, false);
    EXPECT_TRUE(log.Contains("WeeklyMissionDialog_cl::SetEnableContents invalid index(7)"));
    EXPECT_TRUE(dialog->IsOpen());
    // Switching the content off closes an open window as well as disabling it.
    dialog->SetEnableContents(WeeklyMissionDialog_cl::kContentIndex, false);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->GetEnable());
    dialog->SetEnableContents(WeeklyMissionDialog_cl::kContentIndex, true);
    EXPECT_TRUE(dialog->GetEnable());
}

TEST_F(WeeklyMissionDialogTest, TheChosenTabStartsAtTheFirstAndFollowsTheMovie)
{
    EXPECT_EQ(dialog->GetSelectedTab(), 0);
    Container()->CallExternal("onChangeWeeklyMissionTab", {ScaleformScriptArg(2.0)});
    EXPECT_EQ(dialog->GetSelectedTab(), 2);
}

// The process's time zone for one test, given back afterwards.
class PinnedZone
{
public:
    PinnedZone()
    {
        // The text is copied because the pointer from getenv may no longer be valid once setenv
        // has changed the variable.
        if (const char* zone = std::getenv("TZ")) m_saved = zone;
    }
    ~PinnedZone()
    {
        // A TZ that was not set is removed again, since an empty TZ is not the same as none.
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library read TZ again, so that later conversions use the zone given back.
        tzset();
    }
    // Const because it changes the environment of the process and no member.
    void Set(const char* zone) const
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    // Empty when TZ was not set at the start.
    std::optional<std::string> m_saved;
};

TEST_F(WeeklyMissionDialogTest, ThePeriodEndsAtTheLocalDateAndTimeOfTheZone)
{
    // Year, month, day and time of day, in that order.
    uiStrings[41322] = u"{0}.{1}.{2} {3}";
    uiText.Load();
    GetUIEnvironment().isServerTimeKnown = [] { return true; };
    // 2030-03-17 17:05:00 UTC.
    constexpr int64_t kWeekEnd = 1899997500;
    struct Case
    {
        const char* zone;
        const char* period;
    };
    // Restores the zone in its destructor, so it is given back even when an ASSERT leaves the test
    // early.
    const PinnedZone zone;
    // In these POSIX zone strings the sign counts westwards: "KST-9" is nine hours ahead of UTC,
    // so 17:05 becomes 02:05 on the 18th, and "<-05>5" is five hours behind, so 12:05 on the 17th.
    // The month is not padded with a zero, but the hour is.
    for (const Case& c : {Case{"UTC0", "2030.3.17 17:05"}, Case{"KST-9", "2030.3.18 02:05"}, Case{"<-05>5", "2030.3.17 12:05"}})
    {
        zone.Set(c.zone);
        dialog->SetWeekInfo(kWeeklyWindowGroup, 4, 2, 1, kWeekEnd);
        // Each pass adds another SetText call, so the last one belongs to this zone.
        const std::vector<std::string> texts = Of("SetText").back();
        ASSERT_EQ(texts.size(), 12u) << c.zone;
        EXPECT_EQ(texts[11], c.period) << c.zone;
    }
}
} // namespace

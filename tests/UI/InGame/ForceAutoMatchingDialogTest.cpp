// The force's automatic-matching window over its shipped movie: a player still queued leaves the matching when
// the window closes, a window the server has closed sends nothing more, and the cancel button leaves at once
// outside a party or force and asks first inside one; an entry fills the first slots in order and removing one
// moves the later players up; the countdown text, the player number, the rematch information and the panel's
// tooltip that the window takes.
#include <gtest/gtest.h>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace ForceAutoMatchingDialogTests
{
// The fixture opens the window over its movie with a peer socket connected and leaves it in the
// waiting mode, so a test starts as a queued player. Tests call the window directly or go through
// the panel, and read the outcome back from three places: the calls and text fields of the movie,
// the window's own getters, and the packets that reached the peer.
class ForceAutoMatchingDialogTest : public Testing::DialogFixture<ForceAutoMatchingDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // These texts have to be set before uiText.Load() further down. 90 is the question of
        // pop-up 60294, 91 and 92 are its two buttons.
        uiStrings[90] = u"Leave?";
        uiStrings[91] = u"Yes";
        uiStrings[92] = u"No";
        uiStrings[60282] = u"{0}/{1} players";
        uiStrings[60293] = u"Rematch {0} of {1}";
        popups[60294] = Testing::PopUpRow(60294, 2, 90, 90, {91, 92});
        uiText.Load();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the peer
        // and the window without testing them again.
        ASSERT_TRUE(ConnectPeer());
        window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpen());
        // The mode decides what closing does: from kWaiting an exit packet goes out, from kClosed
        // none does.
        window->SetMode(ForceAutoMatchingDialog_cl::kWaiting);
    }
    void TearDown() override
    {
        // CParty is a singleton. The member that the cancel test adds would otherwise still be
        // there in the next test and make its cancel button ask first.
        CParty::GetInstance().DeleteParty();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Counts the exit packets (46/49) that arrived since the previous call, not since the start of
    // the test. The cancel test depends on this: its four calls give 1, 0, 0 and 1.
    size_t ExitsSent()
    {
        size_t exits = 0;
        for (const auto& message : Testing::SentBeforeMarker(socket, Peer()))
            exits += message.Main() == 46 && message.Sub() == 49 ? 1 : 0;
        return exits;
    }
    void Toggle() const { panel->Toggle(ForceAutoMatchingDialog_cl::kDialogType, nullptr); }

    CObjectMng objects;
    // Declared after objects because members are constructed in that order and MakeLocalPlayer
    // needs the manager to exist.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    ForceAutoMatchingDialog_cl* window = nullptr;
};

TEST_F(ForceAutoMatchingDialogTest, ClosingWhileQueuedLeavesTheMatchingAndAWindowTheServerClosedSendsNothing)
{
    // Disabled on purpose, so that the later check shows the closing enabled the button and not
    // that it had been enabled throughout.
    window->SetCancelEnabled(false);
    Toggle();
    ASSERT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 1u) << "the player closed the window while still queued";
    EXPECT_TRUE(window->IsCancelEnabled()) << "a closed window's cancel button is enabled again";
    EXPECT_EQ(window->GetMode(), ForceAutoMatchingDialog_cl::kClosed);
    ASSERT_NE(Open(), nullptr);
    // Closing left the window in kClosed, so the waiting mode is set again. Without it the second
    // closing would send nothing for the wrong reason.
    window->SetMode(ForceAutoMatchingDialog_cl::kWaiting);
    // The server's exit, a formed force or a missed confirmation mark the window closed before they close it.
    window->SetMode(ForceAutoMatchingDialog_cl::kClosed);
    Toggle();
    ASSERT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 0u) << "the queue has already ended";
}

TEST_F(ForceAutoMatchingDialogTest, TheCancelLeavesAtOnceAloneAndAsksFirstInAParty)
{
    // The player has neither a party nor a force here, so the packet goes out without a box.
    window->OnClickCancel();
    EXPECT_EQ(ExitsSent(), 1u);
    EXPECT_TRUE(window->IsOpen()) << "the server's answer closes the window";
    // One other member in CParty is enough to turn the same click into a question.
    SPartyInfo member;
    member.entry = SPartyInfo::kMessageEntry;
    member.memberId = 9;
    CParty::GetInstance().AddMember(member);
    window->OnClickCancel();
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 60294);
    EXPECT_EQ(ExitsSent(), 0u) << "nothing before the answer";
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_EQ(ExitsSent(), 0u) << "the second button keeps the player queued";
    // The first answer used up the box, so a new click has to open it again before it can be
    // confirmed.
    window->OnClickCancel();
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(ExitsSent(), 1u);
}
// Builds a matching record from character ids, filling the member slots in list order. Id 1
// becomes level 11 and name "P1". The name is a single character added to '0', so keep the ids to
// one digit, and the list no longer than the members array.
STForceMatchingInfo Entry(std::initializer_list<uint32_t> ids, int32_t seconds)
{
    STForceMatchingInfo info;
    size_t slot = 0;
    for (const uint32_t id : ids)
    {
        STPartyMemberInfo& member = info.members[slot++];
        member.charId = id;
        member.level = static_cast<uint8_t>(id + 10);
        // Class and variant together select the portrait: 2 + 6 x 1 = 8, the second argument in
        // the expected SetPlayer calls.
        member.classId = 2;
        member.value1 = 1;
        member.name = u"P" + std::u16string(1, static_cast<char16_t>(u'0' + id));
    }
    // value2 carries the remaining seconds; 90 is shown as "01: 30 ".
    info.value2 = seconds;
    return info;
}

TEST_F(ForceAutoMatchingDialogTest, AnEntryFillsTheFirstSlotsAndRemovingTheMiddleOneShiftsTheRest)
{
    // Six ids with 3 given twice: five players are expected, and the count in the text is 5, not
    // 6.
    window->SetMatchingInfo(Entry({1, 2, 3, 4, 5, 3}, 90));
    EXPECT_EQ(Calls(ForceAutoMatchingDialog_cl::kRootClip, "SetPlayer"),
              (std::vector<std::vector<std::string>>{{"0", "8", "11", "P1"}, {"1", "8", "12", "P2"},
                                                     {"2", "8", "13", "P3"}, {"3", "8", "14", "P4"},
                                                     {"4", "8", "15", "P5"}}))
        << "portrait class 2 + 6 x variant 1; the duplicate 3 is shown once";
    // The texts are written by Update. A step of zero draws them without taking time off the
    // countdown.
    window->Update(0.0f);
    VScaleformValue text;
    const VScaleformValue root = window->GetMovieValue(ForceAutoMatchingDialog_cl::kRootClip);
    ASSERT_TRUE(root.GetMember("txtPlayerNum.text", text));
    EXPECT_EQ(text.GetStringW(), u"5/8 players");
    ASSERT_TRUE(root.GetMember("txtRemainTime.text", text));
    EXPECT_EQ(text.GetStringW(), u"01: 30 ");
    // Recorded calls pile up, so this mark limits the next comparisons to what the removal causes.
    const size_t before = CallCount(ForceAutoMatchingDialog_cl::kRootClip);
    // The argument is a character id, not a slot. P3 stands in slot 2, so P4 moves from slot 3 to
    // 2 and P5 from 4 to 3, while slot 2 and the free slots 4 to 7 are emptied. Read as a slot, 3
    // would have removed P4.
    window->SetPlayerEmpty(3);
    EXPECT_EQ(Calls(ForceAutoMatchingDialog_cl::kRootClip, "SetPlayer", before),
              (std::vector<std::vector<std::string>>{{"2", "8", "14", "P4"}, {"3", "8", "15", "P5"}}));
    EXPECT_EQ(Calls(ForceAutoMatchingDialog_cl::kRootClip, "SetPlayerEmpty", before),
              (std::vector<std::vector<std::string>>{{"2"}, {"4"}, {"5"}, {"6"}, {"7"}}));
    window->Update(0.0f);
    ASSERT_TRUE(root.GetMember("txtPlayerNum.text", text));
    EXPECT_EQ(text.GetStringW(), u"4/8 players");
}

TEST_F(ForceAutoMatchingDialogTest, TheCountdownShowsTruncatedSecondsAndStopsAtZero)
{
    // From 2 seconds the steps leave 1.5, then 1.1, then less than zero, which is held at 0. The
    // fraction is cut off, not rounded, so 1.5 still shows 1.
    window->SetRemainTime(2);
    window->Update(0.0f);
    const VScaleformValue root = window->GetMovieValue(ForceAutoMatchingDialog_cl::kRootClip);
    VScaleformValue text;
    struct Step
    {
        float dt;
        const char16_t* shown;
    };
    for (const Step step : {Step{0.5f, u"00: 01 "}, Step{0.4f, u"00: 01 "}, Step{1.5f, u"00: 00 "},
                            Step{1.0f, u"00: 00 "}})
    {
        window->Update(step.dt);
        ASSERT_TRUE(root.GetMember("txtRemainTime.text", text));
        EXPECT_EQ(text.GetStringW(), step.shown);
    }
    // Checks the stored value too: a negative rest could hide behind the text "00: 00 ".
    EXPECT_EQ(window->GetRemainTime(), 0.0f);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped rather than added
    // to the minutes as 62.
    EXPECT_EQ(ForceAutoMatchingDialog_cl::RemainTimeText(3725.0f), u"02: 05 ") << "hours are left out";
}

TEST_F(ForceAutoMatchingDialogTest, TheRematchInformationShowsOnlyCountsOneToThree)
{
    struct Case
    {
        int32_t count;
        std::vector<std::string> shown;
    };
    // 0 and 4 lie just outside the shown range and hide the information with an empty text; 1 and
    // 3 are its two ends.
    for (const Case& c : {Case{0, {"false", ""}}, Case{1, {"true", "Rematch 1 of 3"}},
                          Case{3, {"true", "Rematch 3 of 3"}}, Case{4, {"false", ""}}})
    {
        SCOPED_TRACE(c.count);
        window->SetRematchInfo(c.count);
        EXPECT_EQ(Calls(ForceAutoMatchingDialog_cl::kRootClip, "SetRematchInfo").back(), c.shown);
    }
    // The enabled state is read from the button in the movie, which shows that the setter reaches
    // the clip and not just the window's own flag.
    window->SetCancelEnabled(false);
    VScaleformValue enabled;
    ASSERT_TRUE(window->GetMovieValue(ForceAutoMatchingDialog_cl::kRootClip).GetMember("btnCancel.enabled", enabled));
    EXPECT_FALSE(enabled.GetBool());
}

TEST_F(ForceAutoMatchingDialogTest, TheFirstOpeningAfterTheLoadTakesThePanelsTooltip)
{
    // Compared by address: the window has to hold the panel's own tooltip object, not another one
    // of the same type.
    const ToolTip_cl* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(window->GetToolTip(), tooltip);
}
} // namespace ForceAutoMatchingDialogTests

// The league window as a member sees it: the member list in its order with each row's texts and whether the
// player may manage it, the main page with the buttons of the player's authorities and the league's figures, the
// master pop-up's position names and authority table, and the applicant list's class names.
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/UI/InGame/LeagueWindowFixture.h"

#include <gtest/gtest.h>

namespace
{
// Checks what the league window hands to its movie, which boxes it opens and which packets it
// sends, for players of different grades and rights. A test sets `me`, calls Join, takes a call
// count for a clip, then calls a refresh method or plays a movie callback and compares the calls
// made since. Join gives grade 4 the kicking right and names id 5 as master, and tests that need
// other rights edit the league record afterwards. Callbacks depend on earlier ones: the menu and
// the position sub-window act on the member whose row was clicked last.
constexpr int64_t kLeagueWindowNow = Testing::LeagueWindowFixture::kNow;
constexpr uint32_t kLeagueWindowMaster = Testing::LeagueWindowFixture::kMaster;
constexpr int16_t kLeagueWindowDistrict = Testing::LeagueWindowFixture::kDistrict;
// A call count belongs to one clip. The count passed to Calls has to be taken from the same clip,
// or the comparison starts at the wrong place.
constexpr const char* kWindowRoot = LeagueInfoDialog_cl::kRootClip;
constexpr const char* kMasterPopup = LeagueInfoDialog_cl::kMasterPopupClip;
constexpr const char* kApplicantRoot = LeagueApplicantDialog_cl::kRootClip;

// Adds nothing to the set-up of the base fixture, so the player starts outside a league until a
// test calls Join.
class LeagueWindowTest : public Testing::LeagueWindowFixture
{
protected:
    static STLeagueMemberInfo WindowMember(uint32_t id, const char16_t* name, uint8_t grade, uint8_t online = 1,
                                           int64_t logout = 0)
    {
        return Member(id, name, grade, online, logout);
    }
};

TEST_F(LeagueWindowTest, TheMemberListShowsTheMasterFirstThenThePositionsFromTheHighestInIdOrder)
{
    // Set before Join, which copies nothing from the test but this member and the list passed to
    // it.
    me = WindowMember(myId, u"Tester", 4);
    // The members are given out of order on purpose. The list sorts by grade from the top and by
    // id within a grade: Bo (10) comes before Al (30), and Cai (15) and Eir (16) before Dag (25),
    // although the first two are offline.
    Join({WindowMember(30, u"Al", 7), WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade),
          WindowMember(10, u"Bo", 7), WindowMember(25, u"Dag", 0),
          WindowMember(15, u"Cai", 0, 0, kLeagueWindowNow - 2 * 3600), WindowMember(16, u"Eir", 0, 0, 0)});
    const size_t before = CallCount(kWindowRoot);
    window->RefreshStaffList();
    // The object manager gives the player's id, so the expected text is built from it.
    const std::string myIdText = std::to_string(myId);
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffListClear", before).size(), 1u);
    // The last field tells whether the player may manage the row, here the three at grade 0. Cai
    // left 7,200 seconds ago and reads "2 h ago". Eir is offline with a logout time of 0 and gets
    // an empty text instead of a time since the epoch.
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffList", before),
              (LeagueArgs{{"Ava", "30", "", "Master", "Reedford", "Online", "true", "5", "false"},
                          {"Bo", "30", "", "Vice", "Reedford", "Online", "true", "10", "false"},
                          {"Al", "30", "", "Vice", "Reedford", "Online", "true", "30", "false"},
                          {"Tester", "30", "", "Officer", "Reedford", "Online", "true", myIdText, "false"},
                          {"Cai", "30", "", "Member", "Reedford", "2 h ago", "false", "15", "true"},
                          {"Eir", "30", "", "Member", "Reedford", "", "false", "16", "true"},
                          {"Dag", "30", "", "Member", "Reedford", "Online", "true", "25", "true"}}))
        << "the own row, the master's and the higher positions are not the player's to manage";
}

TEST_F(LeagueWindowTest, WithoutTheRightsToManageNoRowIsManageableAndWithoutTheOwnRecordThereAreNoRows)
{
    me = WindowMember(myId, u"Tester", 5);
    Join({WindowMember(25, u"Dag", 0)});
    size_t before = CallCount(kWindowRoot);
    window->RefreshStaffList();
    // The last row is Dag's at grade 0, below the player. Position alone would allow managing him,
    // so the false comes from the missing right.
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffList", before).back().back(), "false") << "grade 5 holds no right";
    // Without the own record there are no rights to judge the rows by. The list is still cleared,
    // so no old rows stay on show.
    leagues.RemoveMember(myId);
    before = CallCount(kWindowRoot);
    window->RefreshStaffList();
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffListClear", before).size(), 1u);
    EXPECT_TRUE(Calls(kWindowRoot, "SetStaffList", before).empty());
    leagues.ResetLeagueInfo();
    before = CallCount(kWindowRoot);
    window->RefreshStaffList();
    EXPECT_EQ(CallCount(kWindowRoot), before) << "outside a league nothing is drawn";
}

TEST_F(LeagueWindowTest, TheMainPageShowsTheButtonsOfThePlayersAuthoritiesAndTheLeaguesFigures)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade), WindowMember(30, u"Al", 7),
          WindowMember(10, u"Bo", 7)});
    const size_t before = CallCount(kWindowRoot);
    window->RefreshLeagueHeader();
    EXPECT_EQ(Calls(kWindowRoot, "SetVisibleLeagueLeavingBtn", before), (LeagueArgs{{"true"}}));
    EXPECT_EQ(Calls(kWindowRoot, "SetVisibleApplicantAndSetupAuthBtn", before), (LeagueArgs{{"false", "false"}}));
    EXPECT_EQ(Calls(kWindowRoot, "SetNoticeEditButtonEnable", before), (LeagueArgs{{"false"}}));
    // 1,500 * 100 / 4,000 is 37.5, and the fraction is dropped.
    EXPECT_EQ(Calls(kWindowRoot, "SetName", before), (LeagueArgs{{"Reedfolk", "37"}}))
        << "1,500 of the 4,000 the level asks";
    // Built with the window's own formatter, so this test checks that the funds arrive and not how
    // they are written.
    const std::string funds = OS::Utf16ToUtf8(FormatUnitText(1, 12345));
    // "Bo,Al" are the two members at grade 7 in id order. "4/30" is the three others and the
    // player, out of the 30 the level's row allows.
    EXPECT_EQ(Calls(kWindowRoot, "SetProperties", before), (LeagueArgs{{"3", funds, "Ava", "Bo,Al", "4/30"}}));
}

// The experience is the server's 64-bit figure: a share that 32 bits cannot hold is held at their limit, and one
// they can hold is kept whole.
TEST_F(LeagueWindowTest, AnExperienceFarBeyondItsLevelIsHeldAtTheLimitOfThePercent)
{
    const struct
    {
        // The first case is 85,899,344,000 * 100 / 4,000 = 2,147,483,600, just below the 32-bit
        // limit of 2,147,483,647. For the other two even the product with 100 is beyond 64 bits,
        // so multiplying first without a guard would overflow.
        int64_t experience;
        int32_t percent;
    } cases[] = {
        {85'899'344'000, 2'147'483'600},
        {INT64_MAX, INT32_MAX},
        {-INT64_MAX, INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(3, c.experience), c.percent) << c.experience;
}

TEST_F(LeagueWindowTest, TheExperiencePercentIsWholeAndFullAtTheHighestLevel)
{
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(3, 1500), 37);
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(3, 4000), 100);
    // Level 10 has no row in the table either. It counts as the highest level and is full whatever
    // the experience, while level 4 below gives 0.
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(10, 5), 100);
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(4, 1500), 0) << "a level without a row";
    // District 3 leads to text 3001 through its row. An id without a row gives an empty name.
    EXPECT_EQ(GetLocationName(kLeagueWindowDistrict), u"Reedford");
    EXPECT_EQ(GetLocationName(99), u"");
}

TEST_F(LeagueWindowTest, ThePositionNamesAndTheAuthorityTableGoToTheMasterPopup)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({});
    const size_t before = CallCount(kMasterPopup);
    // Both refreshes are called directly. The pop-up itself is never opened in this test.
    window->RefreshPositionNames();
    window->RefreshPermissions();
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupTitleName", before),
              (LeagueArgs{{"Warden", "", "Scout", "Scout", "Scout"}}));
    // The edit copies run from the highest position down, the reverse of the league's own array:
    // "Warden" is position 3, the empty name position 2 and "Scout" position 1.
    EXPECT_EQ(window->GetPositionNameEdits(), (std::array<std::u16string, 3>{u"Warden", u"", u"Scout"}));
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupPermissionDropdownMenu", before).size(), 1u);
    // The table starts at position 7, so the check boxes and the withdrawal value below are those
    // of that position.
    EXPECT_EQ(window->GetEditPosition(), 7);
    // 0x011 is two bits, 0x001 and 0x010. They show as the first two check boxes.
    EXPECT_EQ(window->GetEditRights(7), 0x011u);
    EXPECT_EQ(window->GetEditRights(4), LeagueInfoDialog_cl::kKickAuthority);
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterCheckBtn", before),
              (LeagueArgs{{"true", "true", "false", "false", "false", "false"}}))
        << "position 7 holds the notice and applicant rights";
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterWithdrawal", before), (LeagueArgs{{"250"}}));
}

TEST_F(LeagueWindowTest, TheMasterPopupOpensOnlyForTheHolderOfThePositionAuthority)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({});
    size_t before = CallCount(kMasterPopup);
    window->OpenMasterPopup();
    EXPECT_EQ(CallCount(kMasterPopup), before) << "grade 4 holds only the kicking right";
    EXPECT_FALSE(window->IsMasterPopupOpen());
    STLeagueInfo& league = leagues.EditMyLeague();
    // Added with an or, so the kicking right from Join stays. The cast is needed because the
    // league record keeps the rights as signed numbers.
    league.authGrade[4] |= static_cast<int32_t>(LeagueInfoDialog_cl::kPositionAuthority);
    window->OpenMasterPopup();
    EXPECT_TRUE(window->IsMasterPopupOpen());
    // The refused attempt made no calls on this clip, so the first count still serves.
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupTitleName", before).size(), 1u);
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterWithdrawal", before), (LeagueArgs{{"250"}}));
    EXPECT_EQ(Calls(kMasterPopup, "SetPublicToggleSetting", before), (LeagueArgs{{"true"}}));
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupVisible", before), (LeagueArgs{{"true"}}));
}

TEST_F(LeagueWindowTest, AnApplicantRowNamesTheClass)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({});
    // Applied three hours ago: 21 hours left.
    STLeagueApplicantInfo ranger{
        .leagueId = 31, .charId = 40, .name = u"Fen", .value1 = 12, .value2 = kLeagueWindowNow - 3 * 3600, .value3 = 2};
    // Class 5 has no row in the class table, while class 2 finds the fixture's "Ranger". The row
    // is still listed, with an empty class name.
    STLeagueApplicantInfo unknown{
        .leagueId = 31, .charId = 41, .name = u"Gil", .value1 = 9, .value2 = kLeagueWindowNow - 3 * 3600, .value3 = 5};
    leagues.AddApplicant(&ranger);
    leagues.AddApplicant(&unknown);
    auto* applicants = panel->Find<LeagueApplicantDialog_cl>();
    ASSERT_NE(applicants, nullptr);
    // The applicant list has a movie of its own, which the fixture does not load. It is loaded
    // before the count so that its start-up calls stay out of the comparison.
    ASSERT_TRUE(panel->UILoad(LeagueApplicantDialog_cl::kDialogType));
    PumpAndUpdate();
    const size_t before = CallCount(kApplicantRoot);
    applicants->RefreshList();
    EXPECT_EQ(Calls(kApplicantRoot, "SetList", before),
              (LeagueArgs{{"Fen", "12", "Ranger", "21 h left", "40"}, {"Gil", "9", "", "21 h left", "41"}}))
        << "a class without its row has no name";
}

TEST_F(LeagueWindowTest, HowLongAgoIsWholeDaysElseHoursElseMinutesOfTheServerClock)
{
    // The limits of the units: 86,400 seconds is one day, and 86,399 is still 23 whole hours. 30
    // seconds would be 0 minutes and is raised to 1, and so is a time 10 seconds in the future.
    // Two days and five hours gives 2, with the hours dropped.
    const struct
    {
        int64_t secondsAgo;
        const char16_t* text;
        int32_t number;
    } cases[] = {{86'400, u"1 d ago", 1}, {86'399, u"23 h ago", 23}, {3'599, u"59 min ago", 59},
                 {30, u"1 min ago", 1},   {-10, u"1 min ago", 1},    {2 * 86'400 + 5 * 3'600, u"2 d ago", 2}};
    for (const auto& c : cases)
    {
        // Filled beforehand to show that the function replaces the text and does not append to it.
        std::u16string text = u"stale";
        EXPECT_EQ(LeagueInfoDialog_cl::FormatElapsedTime(kLeagueWindowNow - c.secondsAgo, text), c.number)
            << c.secondsAgo;
        EXPECT_EQ(text, c.text) << c.secondsAgo;
    }
    // A server time of 0 means the clock has not come in yet. The result is then 0 and the old
    // text is emptied, not left standing.
    leagues.SetServices({.serverTime = [] { return int64_t{0}; }});
    std::u16string text = u"stale";
    EXPECT_EQ(LeagueInfoDialog_cl::FormatElapsedTime(kLeagueWindowNow - 60, text), 0);
    EXPECT_EQ(text, u"") << "the clock is not known yet";
}

TEST_F(LeagueWindowTest, TheCaptionsGoInWhenTheMovieHasLoaded)
{
    // No count is needed: the fixture loaded the movie in its set-up, and exactly one call shows
    // that the captions are not sent twice.
    EXPECT_EQ(Calls(kWindowRoot, "SetText").size(), 1u);
    // An assertion and not an expectation, because the next line reads entry 10.
    ASSERT_EQ(Calls(kWindowRoot, "SetText").front().size(), 13u);
    EXPECT_EQ(Calls(kWindowRoot, "SetText").front()[10], "Bonus 0") << "outside a league the tooltip names 0";
    EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleText"),
              (LeagueArgs{{"Position", "", "Vice", "Veteran", "Officer", "Position", "", ""}}));
    EXPECT_EQ(Calls(kWindowRoot, "SetButtonText").front().size(), 11u);
    EXPECT_EQ(Calls(kWindowRoot, "SetBoardText").front().size(), 11u);
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupPermissionText").front().size(), 9u);
}

TEST_F(LeagueWindowTest, OutsideALeagueOpeningOnlyResetsTheBoardInput)
{
    // Join is not called here, so the player is in no league when the window opens.
    const size_t before = CallCount(kWindowRoot);
    panel->Toggle(LeagueInfoDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(Calls(kWindowRoot, "ResetLeagueBoardInputTextAndButton", before).size(), 1u);
    EXPECT_TRUE(Calls(kWindowRoot, "SetStaffListClear", before).empty());
    EXPECT_TRUE(Calls(kWindowRoot, "SetName", before).empty());
}

TEST_F(LeagueWindowTest, AMemberConfirmsTheWithdrawalAndTheMasterGetsNoBox)
{
    Popup(21030, u"Leave the league?");
    // Popup only notes the text. It reaches the window after this load.
    uiText.Load();
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade)});
    size_t boxes = BoxCount();
    // Opens the box only. The request waits for button 0, and button 1 drops it, so the test has
    // to click again to get a second box.
    Click("onClickLeagueWindowLeavingBtn");
    ASSERT_EQ(Boxes(boxes), (LeagueArgs{{"21030", "Leave the league?"}}));
    EXPECT_TRUE(Sent().empty()) << "nothing goes out before the confirmation";
    Answer(21030, 1);
    EXPECT_TRUE(Sent().empty()) << "the second button keeps the player in";
    Click("onClickLeagueWindowLeavingBtn");
    Answer(21030, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 9);
    EXPECT_EQ(sent[0].Reader().U32(), myId);

    // What counts is the master id in the league record. The player's grade is still 4.
    leagues.EditMyLeague().masterId = static_cast<int32_t>(myId);
    boxes = BoxCount();
    Click("onClickLeagueWindowLeavingBtn");
    EXPECT_EQ(BoxCount(), boxes) << "the master cannot leave";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LeagueWindowTest, TheMemberMenuOffersTheEntriesOfThePlayersRightsAndNeverForTheMaster)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade), WindowMember(25, u"Dag", 0)});
    const char* iconManager = InGamePanel_cl::kIconManagerClip;
    size_t before = CallCount(iconManager);
    Click("onClickLeagueStaffList", {static_cast<int32_t>(kLeagueWindowMaster)});
    EXPECT_EQ(CallCount(iconManager), before) << "the master's row opens nothing";
    Click("onClickLeagueStaffList", {25});
    EXPECT_EQ(Calls(iconManager, "RightMenuType", before), (LeagueArgs{{"4"}}));
    // The last two fields switch the entries: "Position" is off and "Kick" is on.
    EXPECT_EQ(Calls(iconManager, "RightMenuOpen", before),
              (LeagueArgs{{"Position", "Kick", "0", "1", "false", "true"}}))
        << "grade 4 holds the kicking right only";
    // The kick and position entries of the menu act on this id.
    EXPECT_EQ(window->GetMenuMemberId(), 25u);

    me = WindowMember(myId, u"Tester", 5);
    // Hands over the record again under the same id, which puts the player at grade 5 without a
    // new Join.
    leagues.SetMembers(&me);
    before = CallCount(iconManager);
    Click("onClickLeagueStaffList", {25});
    EXPECT_EQ(CallCount(iconManager), before) << "grade 5 holds neither right";
}

TEST_F(LeagueWindowTest, AKickOfAHolderOfTheKickingRightOrOfAHigherPositionIsTheMastersAlone)
{
    Popup(21032, u"Kick {0}?");
    Popup(21034, u"You may not kick this member.", 1);
    uiText.Load();
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade), WindowMember(25, u"Dag", 4),
          WindowMember(26, u"Eir", 0), WindowMember(27, u"Fen", 7)});
    // Grade 4 holds the kicking right, so Dag at 4 is refused to a player of the same grade. Eir
    // at 0 may be kicked. For the master neither the right nor the position of the target matters.
    const struct
    {
        uint32_t target;
        bool master;
        LeagueArgs box;
    } cases[] = {{25, false, {{"21034", "You may not kick this member."}}},
                 {26, false, {{"21032", "Kick Eir?"}}},
                 // Fen at 7 lacks the kicking right but stands above the player: refused.
                 {27, false, {{"21034", "You may not kick this member."}}},
                 {25, true, {{"21032", "Kick Dag?"}}},
                 {27, true, {{"21032", "Kick Fen?"}}}};
    for (const auto& c : cases)
    {
        // Set in both directions for each case, so that no case inherits the master from the one
        // before.
        leagues.EditMyLeague().masterId = static_cast<int32_t>(c.master ? myId : kLeagueWindowMaster);
        // Chooses the member. The menu click that follows carries the entry and the menu type but
        // no id.
        Click("onClickLeagueStaffList", {static_cast<int32_t>(c.target)});
        const size_t boxes = BoxCount();
        Click("onRightMenuClick", {LeagueInfoDialog_cl::kMenuKick, LeagueInfoDialog_cl::kLeagueMenuType});
        EXPECT_EQ(Boxes(boxes), c.box) << c.target << (c.master ? " by the master" : "");
        // The refusal is answered as well, to show that closing it sends no kick.
        Answer(std::stoi(c.box[0][0]), 0);
        const auto sent = Sent();
        if (c.box[0][0] == "21034")
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 15);
        EXPECT_EQ(sent[0].Reader().U32(), c.target);
    }
}

TEST_F(LeagueWindowTest, TheSetupSubWindowShowsTheMembersPositionAndTheRadiosAboveWhichThePlayerStands)
{
    me = WindowMember(myId, u"Tester", 5);
    Join({WindowMember(26, u"Eir", 4)});
    // Comes after Join, which writes a fresh league record and would take the right away again.
    GiveRights(5, LeagueInfoDialog_cl::kPositionAuthority);
    const size_t before = CallCount(kWindowRoot);
    Click("onClickLeagueStaffList", {26});
    Click("onRightMenuClick", {LeagueInfoDialog_cl::kMenuSetPosition, LeagueInfoDialog_cl::kLeagueMenuType});
    EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleList", before), (LeagueArgs{{"Warden", "", "Scout"}}));
    // Radios count from the top position down, and there is none for position 6: radio 0 is
    // position 7, radio 1 is position 5, radio 2 is position 4, and radio 5 is position 1.
    EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleRadioSelected", before), (LeagueArgs{{"2"}})) << "position 4";
    // The first two flags are positions 7 and 5, which a grade-5 player may not give. The next
    // four are positions 4 to 1. The seventh depends on the member holding a position that can be
    // taken away.
    EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleListEnable", before),
              (LeagueArgs{{"false", "false", "true", "true", "true", "true", "true"}}))
        << "a grade-5 player gives positions below 5; the member holds a position";
    EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleVisible", before), (LeagueArgs{{"true"}}));
    EXPECT_TRUE(window->IsSetupPostOpen());
    Click("onLeagueSetupPostClose");
    EXPECT_FALSE(window->IsSetupPostOpen());
}

// The gamepad takes the setup sub-window and the master menu as panels of their own, the master menu before the
// setup sub-window under it.
TEST_F(LeagueWindowTest, TheGamePadFindsTheSetupSubWindowAndTheMasterMenuWhileTheyShow)
{
    me = WindowMember(myId, u"Tester", 5);
    Join({WindowMember(26, u"Eir", 4)});
    GiveRights(5, LeagueInfoDialog_cl::kPositionAuthority);
    PlayScene scene;
    // Only the result matters: it tells whether the named panel is found as showing. The
    // coordinates are thrown away.
    const auto shown = [&scene](const char* panelName)
    {
        int32_t x = 0;
        int32_t y = 0;
        return scene.GetGamePadPanelOrigin(panelName, x, y);
    };
    EXPECT_FALSE(shown("LeagueSetupPost"));
    EXPECT_FALSE(shown("LeagueMasterMenu"));
    Click("onClickLeagueStaffList", {26});
    Click("onRightMenuClick", {LeagueInfoDialog_cl::kMenuSetPosition, LeagueInfoDialog_cl::kLeagueMenuType});
    ASSERT_TRUE(window->IsSetupPostOpen());
    EXPECT_TRUE(shown("LeagueSetupPost"));
    EXPECT_FALSE(shown("LeagueMasterMenu"));
    // Opens because of the position right given above. The setup sub-window stays open underneath,
    // so both are open when the scene is asked.
    window->OpenMasterPopup();
    ASSERT_TRUE(window->IsMasterPopupOpen());
    EXPECT_TRUE(shown("LeagueMasterMenu"));
    EXPECT_FALSE(shown("LeagueSetupPost")) << "the master menu shows over it";
    // Hides the pop-up first. The sub-window would be found again here, so it is closed by its own
    // callback before the last two checks.
    window->ShowMasterPopup(false);
    Click("onLeagueSetupPostClose");
    EXPECT_FALSE(shown("LeagueSetupPost"));
    EXPECT_FALSE(shown("LeagueMasterMenu"));
}

TEST_F(LeagueWindowTest, ApplyingAPositionSendsItOnlyWhileItIsFreeOrNamedAndNew)
{
    Popup(21040, u"That position is full.", 1);
    Popup(21014, u"Dismiss {0}?");
    uiText.Load();
    // Both the grade and the master id are set, so no case is refused for lack of rights and the
    // limits of the positions alone decide.
    me = WindowMember(myId, u"Tester", CLeagueManager::kMasterGrade);
    // The places taken at the start: one at position 7, two at 5 and one at 4. None of the cases
    // changes them, since sending a request does not move the member.
    Join({WindowMember(20, u"Al", 7), WindowMember(21, u"Bo", 5), WindowMember(22, u"Cai", 5),
          WindowMember(26, u"Eir", 0), WindowMember(27, u"Fen", 4)});
    leagues.EditMyLeague().masterId = static_cast<int32_t>(myId);
    const struct
    {
        uint32_t target;
        // 0 gives the chosen position, and 1 dismisses the member from the present one.
        int32_t button;
        int32_t radio;
        int32_t sentPosition; // -1: nothing goes out
        const char* box;
    } cases[] = {{26, 0, 0, -1, "21040"},  // one member holds 7 already
                 {26, 0, 1, 5, nullptr},   // two hold 5, three may
                 {26, 0, 4, -1, nullptr},  // position 2 has no name
                 {26, 0, 5, 1, nullptr},   // position 1 is named
                 {27, 0, 2, -1, nullptr},  // Fen holds 4 already
                 {26, 0, -1, -1, nullptr}, // no radio chosen
                 {26, 1, 0, -1, nullptr},  // an ordinary member has nothing to lose
                 {27, 1, 0, 0, "21014"}};
    for (const auto& c : cases)
    {
        // The way into the sub-window is repeated for each case, because applying closes it even
        // when the position is refused.
        Click("onClickLeagueStaffList", {static_cast<int32_t>(c.target)});
        Click("onRightMenuClick", {LeagueInfoDialog_cl::kMenuSetPosition, LeagueInfoDialog_cl::kLeagueMenuType});
        // Replaces the radio that opening the sub-window chose from the member's present position.
        Click("onChangeLeagueWindowGetTitleRadioBtn", {c.radio});
        const size_t boxes = BoxCount();
        const size_t before = CallCount(kWindowRoot);
        Click("onClickLeagueWindowGetTitleBtn", {c.button});
        EXPECT_EQ(Calls(kWindowRoot, "SetGetTitleVisible", before), (LeagueArgs{{"false"}})) << c.radio;
        EXPECT_FALSE(window->IsSetupPostOpen());
        const LeagueArgs shown = Boxes(boxes);
        EXPECT_EQ(shown.empty() ? std::string() : shown[0][0], c.box ? c.box : "") << c.target << "/" << c.radio;
        // The dismissal is the one case that asks first, so its packet needs this answer. Giving a
        // position sends at once.
        if (c.box && std::string(c.box) == "21014") Answer(21014, 0);
        const auto sent = Sent();
        if (c.sentPosition < 0)
        {
            EXPECT_TRUE(sent.empty()) << c.target << "/" << c.radio;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.target << "/" << c.radio;
        EXPECT_EQ(sent[0].Sub(), 57);
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(fields.U32(), c.target);
        EXPECT_EQ(fields.U8(), c.sentPosition);
        // A dismissal travels as position 0 with this flag at 1, and giving a position carries 0
        // here.
        EXPECT_EQ(fields.U8(), c.button == 1 ? 1 : 0) << "the dismissal flag";
    }
}

TEST_F(LeagueWindowTest, TheApplicantButtonOpensTheClosedListForTheHolderOfItsRightAndClosingTheWindowClosesIt)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade)});
    panel->Toggle(LeagueInfoDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_TRUE(window->IsOpen());
    auto* applicants = panel->Find<LeagueApplicantDialog_cl>();
    ASSERT_NE(applicants, nullptr);
    // Stands for an application not yet looked at. The refused click below must leave it set, or
    // the player would lose the sign without having seen the list.
    leagues.SetNewApplicant(true);
    Click("onClickLeagueWindowApplistBtn");
    PumpAndUpdate();
    EXPECT_FALSE(applicants->IsOpen()) << "grade 4 holds no applicant right";
    EXPECT_TRUE(leagues.HasNewApplicant());

    GiveRights(4, LeagueInfoDialog_cl::kApplicantAuthority);
    size_t before = CallCount(kWindowRoot);
    Click("onClickLeagueWindowApplistBtn");
    // The list's movie is not loaded before this click, so the opening is given two rounds.
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_TRUE(applicants->IsOpen());
    EXPECT_FALSE(leagues.HasNewApplicant());
    EXPECT_EQ(Calls(kWindowRoot, "SetNewImageVisible", before), (LeagueArgs{{"false"}}));
    before = CallCount(kWindowRoot);
    // The button opens and does not toggle. A second click neither closes the list nor touches the
    // sign for new applicants.
    Click("onClickLeagueWindowApplistBtn");
    EXPECT_TRUE(applicants->IsOpen()) << "an open list is left as it is";
    EXPECT_TRUE(Calls(kWindowRoot, "SetNewImageVisible", before).empty());

    before = CallCount(kMasterPopup);
    panel->Toggle(LeagueInfoDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(applicants->IsOpen()) << "the window closes the list it opened";
    // The master pop-up is hidden on closing although it was not opened in this test, so the
    // window does this without asking whether it shows.
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupVisible", before), (LeagueArgs{{"false"}}));
}
} // namespace

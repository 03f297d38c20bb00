// The league window as a member sees it: the member list in its order with each row's texts and whether the
// player may manage it, the main page with the buttons of the player's authorities and the league's figures, the
// master pop-up's position names and authority table, and the applicant list's class names.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using LeagueArgs = std::vector<std::vector<std::string>>;
constexpr int64_t kLeagueWindowNow = 1'700'000'000;
constexpr int16_t kLeagueWindowDistrict = 3;
constexpr uint32_t kLeagueWindowMaster = 5;
constexpr const char* kWindowRoot = LeagueInfoDialog_cl::kRootClip;
constexpr const char* kMasterPopup = LeagueInfoDialog_cl::kMasterPopupClip;
constexpr const char* kApplicantRoot = LeagueApplicantDialog_cl::kRootClip;

STLeagueMemberInfo WindowMember(uint32_t id, const char16_t* name, uint8_t grade, uint8_t online = 1,
                                int64_t logout = 0)
{
    STLeagueMemberInfo member;
    member.charId = id;
    member.name = name;
    member.value1 = grade;
    member.value5 = online;
    member.value6 = kLeagueWindowDistrict;
    member.value9 = 30;
    member.value13 = logout;
    return member;
}

class LeagueWindowTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char* movie : {"leaguewindow", "leaguesupport"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Testing::WriteEmptyTables(root);
        tb_district district{};
        district.id = kLeagueWindowDistrict;
        district.nameTextId = 3001;
        Testing::WriteTable<tb_district>(root, "tb_district", {district});
        Testing::WriteTable<tb_League_Info>(root, "tb_League_Info",
                                            {{.id = 1, .level = 3, .experienceNeeded = 4000, .maxMembers = 30}});
        tb_Character_Info ranger{};
        ranger.id = 2000;
        ranger.nameTextId = 3002;
        Testing::WriteTable<tb_Character_Info>(root, "tb_Character_Info", {ranger});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiStrings = {{2501, u"Online"},     {28105, u"{0} h ago"}, {3001, u"Reedford"}, {3002, u"Ranger"},
                     {28194, u"{0} h left"}, {28175, u"Master"},    {28155, u"Vice"},    {28157, u"Officer"},
                     {28156, u"Veteran"},   {28190, u"Member"},    {49970, u"{0}/{1}"}};
        uiText.Load();
        Activate();
        PumpAndUpdate();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        ASSERT_NE(objects.GetMyPlayer(), nullptr);
        myId = objects.GetMyPlayerID();
        window = panel->Find<LeagueInfoDialog_cl>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(panel->UILoad(LeagueInfoDialog_cl::kDialogType));
        PumpAndUpdate();
        ASSERT_TRUE(window->HasFlashRoot());
        leagues.SetServices({.serverTime = [] { return kLeagueWindowNow; }});
    }
    void TearDown() override
    {
        leagues.ResetLeagueInfo();
        leagues.SetServices({});
        InGamePanelFixture::TearDown();
    }

    // The player (grade 4, with the kicking right) in a league of level 3 whose master is Ava.
    void Join(std::vector<STLeagueMemberInfo> others)
    {
        STLeagueInfo info;
        info.leagueId = 31;
        info.name = u"Reedfolk";
        info.flag2 = 3;
        info.value3 = static_cast<int16_t>(others.size() + 1);
        info.value4 = 1500;
        info.amount = 12345;
        info.masterId = static_cast<int32_t>(kLeagueWindowMaster);
        info.masterName = u"Ava";
        info.authGrade[4] = static_cast<int32_t>(LeagueInfoDialog_cl::kKickAuthority);
        info.authGrade[7] = 0x011;
        info.authRights[7] = 250;
        info.positionNames = {u"Scout", u"", u"Warden"};
        leagues.SetMyLeagueInfo(&info);
        leagues.SetMembers(&me);
        for (const STLeagueMemberInfo& member : others)
            leagues.SetMembers(&member);
    }

    Testing::TempDir root;
    CObjectMng objects;
    uint32_t myId = 0;
    STLeagueMemberInfo me;
    LeagueInfoDialog_cl* window = nullptr;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
};

TEST_F(LeagueWindowTest, TheMemberListShowsTheMasterFirstThenThePositionsFromTheHighestInIdOrder)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({WindowMember(30, u"Al", 7), WindowMember(kLeagueWindowMaster, u"Ava", CLeagueManager::kMasterGrade),
          WindowMember(10, u"Bo", 7), WindowMember(25, u"Dag", 0),
          WindowMember(15, u"Cai", 0, 0, kLeagueWindowNow - 2 * 3600), WindowMember(16, u"Eir", 0, 0, 0)});
    const size_t before = CallCount(kWindowRoot);
    window->RefreshStaffList();
    const std::string myIdText = std::to_string(myId);
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffListClear", before).size(), 1u);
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
    EXPECT_EQ(Calls(kWindowRoot, "SetStaffList", before).back().back(), "false") << "grade 5 holds no right";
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
    EXPECT_EQ(Calls(kWindowRoot, "SetName", before), (LeagueArgs{{"Reedfolk", "37"}}))
        << "1,500 of the 4,000 the level asks";
    const std::string funds = OS::Utf16ToUtf8(FormatUnitText(1, 12345));
    EXPECT_EQ(Calls(kWindowRoot, "SetProperties", before), (LeagueArgs{{"3", funds, "Ava", "Bo,Al", "4/30"}}));
}

TEST_F(LeagueWindowTest, TheExperiencePercentIsWholeAndFullAtTheHighestLevel)
{
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(3, 1500), 37);
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(3, 4000), 100);
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(10, 5), 100);
    EXPECT_EQ(LeagueInfoDialog_cl::GetExpPercent(4, 1500), 0) << "a level without a row";
    EXPECT_EQ(LeagueInfoDialog_cl::GetLocationName(kLeagueWindowDistrict), u"Reedford");
    EXPECT_EQ(LeagueInfoDialog_cl::GetLocationName(99), u"");
}

TEST_F(LeagueWindowTest, ThePositionNamesAndTheAuthorityTableGoToTheMasterPopup)
{
    me = WindowMember(myId, u"Tester", 4);
    Join({});
    const size_t before = CallCount(kMasterPopup);
    window->RefreshPositionNames();
    window->RefreshPermissions();
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupTitleName", before),
              (LeagueArgs{{"Warden", "", "Scout", "Scout", "Scout"}}));
    EXPECT_EQ(window->GetPositionNameEdits(), (std::array<std::u16string, 3>{u"Warden", u"", u"Scout"}));
    EXPECT_EQ(Calls(kMasterPopup, "SetLeagueMasterPopupPermissionDropdownMenu", before).size(), 1u);
    EXPECT_EQ(window->GetEditPosition(), 7);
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
    league.authGrade[4] |= static_cast<int32_t>(LeagueInfoDialog_cl::kPositionAuthority);
    window->OpenMasterPopup();
    EXPECT_TRUE(window->IsMasterPopupOpen());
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
    STLeagueApplicantInfo ranger{.leagueId = 31, .charId = 40, .name = u"Fen", .value1 = 12,
                                 .value2 = kLeagueWindowNow - 3 * 3600, .value3 = 2};
    STLeagueApplicantInfo unknown{.leagueId = 31, .charId = 41, .name = u"Gil", .value1 = 9,
                                  .value2 = kLeagueWindowNow - 3 * 3600, .value3 = 5};
    leagues.AddApplicant(&ranger);
    leagues.AddApplicant(&unknown);
    auto* applicants = panel->Find<LeagueApplicantDialog_cl>();
    ASSERT_NE(applicants, nullptr);
    ASSERT_TRUE(panel->UILoad(LeagueApplicantDialog_cl::kDialogType));
    PumpAndUpdate();
    const size_t before = CallCount(kApplicantRoot);
    applicants->RefreshList();
    EXPECT_EQ(Calls(kApplicantRoot, "SetList", before),
              (LeagueArgs{{"Fen", "12", "Ranger", "21 h left", "40"}, {"Gil", "9", "", "21 h left", "41"}}))
        << "a class without its row has no name";
}
} // namespace

#pragma once
// The league window over its shipped movie on the in-game panel, with the local player "Tester" in a league of
// level 3 whose master is Ava (id 5): the league table's level 3 (4,000 experience, 30 members), a district and a
// class row, the texts the window shows, the server clock at a fixed second, a forbidden word ("grime") for the
// chat window's filter, and the client socket on a protocol peer so that a test sees what the window sends.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing
{
class LeagueWindowFixture : public InGamePanelFixture
{
public:
    using LeagueArgs = std::vector<std::vector<std::string>>;
    static constexpr int64_t kNow = 1'700'000'000;
    static constexpr int16_t kDistrict = 3;
    static constexpr uint32_t kMaster = 5;
    static constexpr int32_t kLeagueId = 31;

protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char* movie : {"leaguewindow", "leaguesupport"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", SampleMovie(movie));
        WriteEmptyTables(root);
        tb_district district{};
        district.id = kDistrict;
        district.nameTextId = 3001;
        WriteTable<tb_district>(root, "tb_district", {district});
        WriteTable<tb_League_Info>(root, "tb_League_Info",
                                   {{.id = 1, .level = 3, .experienceNeeded = 4000, .maxMembers = 30}});
        tb_Character_Info ranger{};
        ranger.id = 2000;
        ranger.nameTextId = 3002;
        WriteTable<tb_Character_Info>(root, "tb_Character_Info", {ranger});
        tb_ChattingFilter filter{};
        filter.id = 1;
        filter.word = u"grime";
        WriteTable<tb_ChattingFilter>(root, "tb_ChattingFilter", {filter});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
        uiStrings = {{2501, u"Online"},       {28105, u"{0} h ago"},  {3001, u"Reedford"},
                     {3002, u"Ranger"},       {28194, u"{0} h left"}, {28175, u"Master"},
                     {28155, u"Vice"},        {28157, u"Officer"},    {28156, u"Veteran"},
                     {28190, u"Member"},      {49970, u"{0}/{1}"},    {28104, u"{0} d ago"},
                     {28106, u"{0} min ago"}, {49600, u"Notice"},     {49620, u"That word may not be used."},
                     {28222, u"Bonus {0}"},   {28151, u"Position"},   {28152, u"Kick"}};
        uiText.Load();
        Activate();
        PumpAndUpdate();
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->BuildSlangList();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        ASSERT_NE(objects.GetMyPlayer(), nullptr);
        myId = objects.GetMyPlayerID();
        window = panel->Find<LeagueInfoDialog_cl>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(panel->UILoad(LeagueInfoDialog_cl::kDialogType));
        PumpAndUpdate();
        ASSERT_TRUE(window->HasFlashRoot());
        leagues.SetServices({.serverTime = [] { return kNow; }});
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        leagues.ResetLeagueInfo();
        leagues.SetBoardCoolDown(0);
        leagues.ClearBoard();
        leagues.SetServices({});
        InGamePanelFixture::TearDown();
    }

    static STLeagueMemberInfo Member(uint32_t id, const char16_t* name, uint8_t grade, uint8_t online = 1,
                                     int64_t logout = 0)
    {
        STLeagueMemberInfo member;
        member.charId = id;
        member.name = name;
        member.value1 = grade;
        member.value5 = online;
        member.value6 = kDistrict;
        member.value9 = 30;
        member.value13 = logout;
        return member;
    }

    // The player (`me`, grade 4 with the kicking right) in a league of level 3 whose master is Ava; position 7
    // holds the notice and applicant rights and a withdrawal value of 250; positions 1 and 3 are named.
    void Join(std::vector<STLeagueMemberInfo> others)
    {
        STLeagueInfo info;
        info.leagueId = kLeagueId;
        info.name = u"Reedfolk";
        info.flag2 = 3;
        info.value3 = static_cast<int16_t>(others.size() + 1);
        info.value4 = 1500;
        info.amount = 12345;
        info.masterId = static_cast<int32_t>(kMaster);
        info.masterName = u"Ava";
        info.authGrade[4] = static_cast<int32_t>(LeagueInfoDialog_cl::kKickAuthority);
        info.authGrade[7] = 0x011;
        info.authRights[7] = 250;
        info.positionNames = {u"Scout", u"", u"Warden"};
        info.notice = u"Gather at dawn";
        leagues.SetMyLeagueInfo(&info);
        leagues.SetMembers(&me);
        for (const STLeagueMemberInfo& member : others)
            leagues.SetMembers(&member);
    }
    void GiveRights(int32_t grade, uint32_t rights)
    {
        leagues.EditMyLeague().authGrade[static_cast<size_t>(grade)] |= static_cast<int32_t>(rights);
    }

    // A pop-up whose text is its own UI text, so that a box shows its arguments.
    void Popup(uint16_t id, const char16_t* text, uint8_t buttons = 2)
    {
        popups[id] = PopUpRow(id, buttons, id);
        uiStrings[id] = text;
    }
    // The box ids and texts of the message boxes opened from the call with this many before.
    LeagueArgs Boxes(size_t from = 0) const
    {
        LeagueArgs boxes;
        const auto calls = Calls("OpenMessageBox");
        for (size_t i = from; i < calls.size(); ++i)
            boxes.push_back({calls[i][2], calls[i][1]});
        return boxes;
    }
    size_t BoxCount() const { return Calls("OpenMessageBox").size(); }
    void Answer(int32_t box, int32_t button)
    {
        ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {box, button}));
    }
    // A movie callback of the league window, as the movie makes it.
    void Click(const char* callback, const std::vector<ScaleformScriptArg>& args = {})
    {
        ASSERT_TRUE(Container()->CallExternal(callback, args)) << callback;
    }
    std::vector<PeerMessage> Sent() { return SentBeforeMarker(socket, Peer()); }

    TempDir root;
    CObjectMng objects;
    uint32_t myId = 0;
    STLeagueMemberInfo me;
    LeagueInfoDialog_cl* window = nullptr;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
};
} // namespace Testing

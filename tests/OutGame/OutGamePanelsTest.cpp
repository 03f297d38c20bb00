// The out-game panels of the login road over scripted movies: the server list's preselection and queue box,
// the loading screen's first update, the credits and scene-change overlays, and the login panel's held login.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/UI/OutGame/CreditPanel_cl.h"
#include "GameClient/UI/OutGame/LoadingPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "GameClient/UI/OutGame/OutGameSceneChangePanel_cl.h"
#include "GameClient/UI/OutGame/ServerSelectPanel_cl.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Support/CharacterTables.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/UITestFixture.h"

#include <algorithm>
#include <cstring>

namespace
{
// Each test drives a panel as the game would, moves the timer by hand, and reads the result from
// the calls the scripted movie recorded.
class OutGamePanelsTest : public Testing::UITestFixture
{
protected:
    // The general is installed before the base fixture starts and removed after it has torn down,
    // so the same instance is current for the whole life of the UI.
    void SetUp() override
    {
        GeneralTesting::UseInstance(&general);
        Testing::UITestFixture::SetUp();
        // A fixed start time: the queue and login tests set later times relative to 100.
        Vision::GetTimer()->SetTime(100.0f);
        general.m_iNetworkMode = 1;
        general.m_iTestClient = 0;
        // 18754 is the popup expected for a closed server and 10000 the one for a server that is
        // not listed; 10000 also serves as the foreign box over the queue.
        for (uint16_t id : {18754, 10000, 49003})
            popups[id] = Testing::PopUpRow(id, 1, id, 0, {1, 0, 0});
        // The queue text: server S2 with place 6 gives "S2 #6", and the panel puts its dots after
        // it.
        uiStrings[18758] = u"{0} #{1}";
        // The status text of state 1. State 3 is deliberately left without a row, which the row
        // test relies on.
        uiStrings[5324] = u"Free";
        uiStrings[5323] = u"Busy";
        // Must follow the assignments above; a test that adds a string later has to load again.
        uiText.Load();
    }
    void TearDown() override
    {
        Testing::UITestFixture::TearDown();
        // The tip manager is a singleton, so tips built by one test would still be there for the
        // next one.
        CLoadingTipManager::GetInstance().Release();
        GeneralTesting::UseInstance(nullptr);
    }

    // Registers the movie of one of the program's panels as the sample root ships it and makes the panel current.
    template <class Panel> Panel* Open(const char* className, const char* movie)
    {
        // The movie has to be registered under its path before the panel becomes current. A
        // missing panel is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value; callers assert on the returned pointer themselves.
        Testing::RegisterSampleMovie(GetMovieFolder() + movie + ".gfx", movie);
        auto* panel = dynamic_cast<Panel*>(FindPanel(className));
        EXPECT_NE(panel, nullptr);
        if (panel) SetCurrentPanel(panel);
        return panel;
    }

    // Picks the calls of one function on the panel's root clip, in the order they were made. The
    // result holds copies, so it stays usable after the call log is cleared.
    std::vector<ScaleformInvocation> Calls(const QuillmarshPanelBase_cl& panel, const std::string& function) const
    {
        std::vector<ScaleformInvocation> found;
        for (const ScaleformInvocation& call : MovieOf(panel)->InvocationsOn(panel.GetRootClipName()))
            if (call.function == function) found.push_back(call);
        return found;
    }

    // The name follows from the number, so server 2 shows up as "S2" in the queue text.
    static ServerListEntry Server(uint16_t number, int32_t state, uint8_t flag = 0)
    {
        ServerListEntry entry;
        entry.serverNumber = number;
        entry.name = "S" + std::to_string(number);
        entry.state = state;
        entry.flag = flag;
        return entry;
    }

    // Has to stand before the general: members are built in declaration order and the general
    // takes this path. Destruction runs the other way round, so the directory outlives it.
    Testing::TempDir root;
    CGeneral general{root.Path()};
};

// Walks the list in order with one candidate in hand. A closed entry (state 0) takes the place of
// an open one, an open entry takes the place of a closed one, and a busier entry does not displace
// a lighter one. The saved server overrides this only if some entry carries a flag.
TEST_F(OutGamePanelsTest, TheServerListPreselectsByLoadAndTheSavedServer)
{
    struct Case
    {
        const char* name;
        std::vector<ServerListEntry> servers;
        // 65535 matches none of the listed servers, which keeps the saved-server rule out of a
        // case.
        uint32_t saved;
        // The number passed to the movie's SelectServer; an empty list still makes the call, with
        // 0.
        int32_t selected;
    };
    // In the fourth case server 2 (state 0) replaces server 1, then server 3 wins with state 4
    // although server 1 had state 1: the comparison is with the current candidate, not with the
    // lightest entry seen.
    const Case cases[] = {
        {"an empty list", {}, 65535, 0},
        {"the first entry stays ahead of a busier one", {Server(1, 1), Server(2, 2)}, 65535, 1},
        {"a closed entry replaces a lighter one", {Server(1, 1), Server(2, 0)}, 65535, 2},
        {"after a closed entry any open one takes over", {Server(1, 1), Server(2, 0), Server(3, 4)}, 65535, 3},
        {"the saved server counts once an entry is flagged", {Server(1, 1), Server(2, 2, 1)}, 2, 2},
        {"the saved server needs a flagged entry", {Server(1, 1), Server(2, 2)}, 2, 1},
    };
    auto* panel = Open<ServerSelectPanel_cl>("ServerSelectPanel_cl", "severSelectScene");
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        general.m_uiSelectServer = c.saved;
        // The panel is shared by all cases, so the entries of the previous case must go first.
        panel->ClearServerList();
        for (const ServerListEntry& entry : c.servers)
            panel->AddServerEntry(entry);
        // Only the calls made by the refresh should count below.
        MovieOf(*panel)->ClearCallLog();
        panel->RefreshServerList();
        const auto selected = Calls(*panel, "SelectServer");
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0].args[0].GetInt(), c.selected);
        EXPECT_EQ(Calls(*panel, "AddSeverList").size(), c.servers.size());
    }
}

// The load bar is 25 per state step: state 1 gives 25 and state 3 gives 75. An unknown state gives
// 0 but still gets its row.
TEST_F(OutGamePanelsTest, ServerRowsCarryTheirLoadAndColouredStatus)
{
    auto* panel = Open<ServerSelectPanel_cl>("ServerSelectPanel_cl", "severSelectScene");
    ASSERT_NE(panel, nullptr);
    panel->AddServerEntry(Server(4, 1));
    panel->AddServerEntry(Server(5, 3)); // no text row: no status
    panel->AddServerEntry(Server(6, 9)); // unknown state
    MovieOf(*panel)->ClearCallLog();
    panel->RefreshServerList();
    const auto rows = Calls(*panel, "AddSeverList");
    ASSERT_EQ(rows.size(), 3u);
    // In a row's arguments, 1 is the load, 2 the status text with its colour markup, and 4 the
    // server number.
    EXPECT_EQ(rows[0].args[1].GetInt(), 25);
    EXPECT_EQ(rows[0].args[2].GetStringW(), u"<font color='#FFFFFF'>Free</font>");
    EXPECT_EQ(rows[1].args[1].GetInt(), 75);
    EXPECT_EQ(rows[1].args[2].GetStringW(), u"");
    EXPECT_EQ(rows[2].args[1].GetInt(), 0);
    EXPECT_EQ(rows[2].args[4].GetInt(), 6);
}

// A positive place opens or updates the queue box, and 0 ends the queue.
TEST_F(OutGamePanelsTest, TheQueueBoxCountsItsDotsAndClosesOnlyItself)
{
    auto* panel = Open<ServerSelectPanel_cl>("ServerSelectPanel_cl", "severSelectScene");
    ASSERT_NE(panel, nullptr);
    panel->AddServerEntry(Server(2, 2));
    // The choice supplies the server name for the queue text, so it comes before the wait is
    // shown.
    panel->SelectServer(2);
    panel->ShowEntryWait(7);
    ASSERT_TRUE(panel->IsQueueBoxShown());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), ServerSelectPanel_cl::kQueueBoxId);
    // 0.9 seconds after the box opened, one update adds exactly one dot.
    Vision::GetTimer()->SetTime(100.9f);
    panel->OnPanelUpdate();
    EXPECT_EQ(panel->GetQueueDotCount(), 1);
    panel->ShowEntryWait(6); // the same box: the dots stay and the text is replaced at once
    EXPECT_EQ(panel->GetQueueDotCount(), 1);
    const auto updates = Calls(*panel, "UpdateMessageBox");
    ASSERT_FALSE(updates.empty());
    // Name, new place and the one dot kept from before.
    EXPECT_EQ(updates.back().args[1].GetStringW(), u"S2 #6.");

    // Another box opened over the queue: the queue's end removes only its own.
    GetMessageBox()->OpenPopup(10000, 10000, [](int32_t) { return true; });
    MovieOf(*panel)->ClearCallLog();
    panel->ShowEntryWait(0);
    EXPECT_FALSE(panel->IsQueueBoxShown());
    // The other box is still the current one after the queue has ended.
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 10000);
    for (const ScaleformInvocation& call : Calls(*panel, "RemoveMessageBox"))
        EXPECT_EQ(call.args[0].GetInt(), ServerSelectPanel_cl::kQueueBoxId);
}

// Server 2 is listed but closed, server 9 is not in the list; each leads to its own popup, and
// neither attempt asks for a connection.
TEST_F(OutGamePanelsTest, ClosedAndMissingServersOpenTheirPopupsAndAnsweringReenablesTheChoice)
{
    auto* panel = Open<ServerSelectPanel_cl>("ServerSelectPanel_cl", "severSelectScene");
    ASSERT_NE(panel, nullptr);
    panel->AddServerEntry(Server(2, 0));
    for (const auto& [number, popup] : {std::pair{2, 18754}, std::pair{9, 10000}})
    {
        panel->SelectServer(number);
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), popup);
        // Cleared after the popup opened, so the single enabling call must come from the answer.
        MovieOf(*panel)->ClearCallLog();
        // Plays the movie's part: it reports the box id and the button that was clicked.
        MovieOf(*panel)->CallExternal("onMessageBoxClick", {popup, 0});
        const auto enabled = Calls(*panel, "SetServerSelectButtonEnabled");
        ASSERT_EQ(enabled.size(), 1u);
        EXPECT_TRUE(enabled[0].args[0].GetBool());
    }
    EXPECT_FALSE(panel->IsConnectRequested());
}

// The first update opens the screen and sets the progress; later updates must not repeat that.
// With no tip available the image call is left out, but the screen still opens.
TEST_F(OutGamePanelsTest, TheLoadingScreenShowsItselfOnceEvenWithoutATip)
{
    auto* panel =
        Open<LoadingPanel_cl>("LoadingPanel_cl", "LoadingContainer");
    ASSERT_NE(panel, nullptr);
    MovieOf(*panel)->ClearCallLog();
    for (int i = 0; i < 3; ++i)
        panel->OnPanelUpdate();
    EXPECT_EQ(Calls(*panel, "Open").size(), 1u);
    EXPECT_EQ(Calls(*panel, "SetProgess").size(), 1u);
    EXPECT_TRUE(Calls(*panel, "SetImg").empty());

    // The next loading picks a tip of the current key and starts unfinished.
    const Testing::CharacterTables tables{{}};
    tables.ReplaceTable("tb_Loading", std::vector<tb_Loading>{{1, 1, 0, 0, 1}});
    tables.ReplaceTable("tb_Loading_String", std::vector<tb_Loading_String>{{1, 1, 9100}});
    tb_Loading_Img image{};
    image.id = 1;
    image.imageGroup = 1;
    image.imageName = u"loading_01";
    tables.ReplaceTable("tb_Loading_Img", std::vector<tb_Loading_Img>{image});
    uiStrings[9100] = u"Rest at inns";
    // The new string needs a fresh load, and the tip manager is built after tables and texts are
    // in place.
    uiText.Load();
    CLoadingTipManager::GetInstance().Build();
    MovieOf(*panel)->CallExternal("onLoadingFinish");
    EXPECT_TRUE(panel->IsLoadingFinished());
    // Making the panel current again begins a new loading, which clears the finished flag set by
    // the movie's report.
    SetCurrentPanel(panel);
    EXPECT_FALSE(panel->IsLoadingFinished());
    panel->OnPanelUpdate();
    // The log was not cleared since the first loading, so this is the only image call of both
    // loadings.
    EXPECT_EQ(Calls(*panel, "SetImg").size(), 1u);
    EXPECT_EQ(panel->GetTipText(), u"Rest at inns");
}

// The participants reach the movie as an array of objects. The entry made from 2 and 1 must arrive
// with character number 8, not with either raw value.
TEST_F(OutGamePanelsTest, TheBattleScreenNumbersEachParticipantsCharacter)
{
    auto* panel =
        Open<LoadingPanel_cl>("LoadingPanel_cl", "LoadingContainer");
    ASSERT_NE(panel, nullptr);
    // Mode and battle data are set before the first update, because that update sends Open with
    // the battle flag.
    panel->SetMode(LoadingPanel_cl::kBattleMode);
    panel->SetBattleInfo(3, u"Arena", {LoadingUserEntry{2, 1, u"Noa"}});
    panel->OnPanelUpdate();
    const auto users = Calls(*panel, "SetUserInfo");
    ASSERT_EQ(users.size(), 1u);
    VScaleformValue entry;
    ASSERT_TRUE(users[0].args[0].GetElement(0, entry));
    VScaleformValue character;
    VScaleformValue name;
    ASSERT_TRUE(entry.GetMember("nCharacter", character));
    ASSERT_TRUE(entry.GetMember("sUserName", name));
    EXPECT_EQ(character.GetInt(), 8);
    EXPECT_EQ(name.GetStringW(), u"Noa");
    EXPECT_TRUE(Calls(*panel, "Open")[0].args[0].GetBool());
}

// The movie is loaded by the first request to show it. Hiding before that must not load it, and
// later requests reuse the same instance.
TEST_F(OutGamePanelsTest, CreditsLoadOnceAndHideOnlyWhenShown)
{
    Testing::RegisterSampleMovie(GetMovieFolder() + "credit.gfx", "credit");
    auto* credits = FindPanel<CreditPanel_cl>();
    ASSERT_NE(credits, nullptr);
    ui.ShowCredit(false);
    EXPECT_EQ(MovieOf(*credits), nullptr);
    ui.ShowCredit(true);
    ASSERT_NE(MovieOf(*credits), nullptr);
    const VScaleformMovieInstance* movie = MovieOf(*credits);
    EXPECT_EQ(movie->GetDepth(), CreditPanel_cl::kLayer);
    ui.ShowCredit(false);
    ui.ShowCredit(true);
    EXPECT_EQ(MovieOf(*credits), movie);
    // Show, hide, show: the very first hide had no movie to call.
    EXPECT_EQ(Calls(*credits, "ShowCredit").size(), 3u);
    EXPECT_TRUE(ui.IsCreditShown());
}

TEST_F(OutGamePanelsTest, SceneChangeFlagsFollowOnlyTheMoviesReports)
{
    EXPECT_FALSE(ui.IsSceneChangeStartFinished()); // movie not loaded yet
    // The shipped fade with effects that take their time: each end comes when the test reports it.
    ScaleformMovieScript fade = Testing::SampleMovie("outgamescenechange");
    // Emptied before the script is registered; otherwise the sample would report the end of the
    // effect by itself and the flags could not be seen waiting.
    fade.Define("OutGameSceneChangePanel", "SetSceneChange").externalCalls.clear();
    movies.RegisterMovieScript(GetMovieFolder() + "outgamescenechange.gfx", fade);
    auto* panel = FindPanel<OutGameSceneChangePanel_cl>();
    ASSERT_NE(panel, nullptr);
    ui.StartSceneChangeEffect();
    ASSERT_NE(MovieOf(*panel), nullptr);
    // The overlay lets input pass by, unlike a panel that is to be clicked.
    EXPECT_FALSE(MovieOf(*panel)->GetHandleInput());
    EXPECT_FALSE(ui.IsSceneChangeStartFinished());
    MovieOf(*panel)->CallExternal("onFinishedStartEffect");
    EXPECT_TRUE(ui.IsSceneChangeStartFinished());
    ui.EndSceneChangeEffect();
    EXPECT_TRUE(ui.IsSceneChangeStartFinished()); // only the end flag is cleared
    EXPECT_FALSE(ui.IsSceneChangeEndFinished());
    const auto effects = Calls(*panel, "SetSceneChange");
    ASSERT_EQ(effects.size(), 2u);
    // The argument tells the movie which effect to play: 0 for the start, 1 for the end.
    EXPECT_EQ(effects[0].args[0].GetInt(), 0);
    EXPECT_EQ(effects[1].args[0].GetInt(), 1);
}

TEST_F(OutGamePanelsTest, ALoginWaitsForTheConnectionAndATooLongAccountIsRefused)
{
    Testing::LogCapture log;
    auto* panel = Open<LoginPanel_cl>("LoginPanel_cl", "loginScene");
    ASSERT_NE(panel, nullptr);
    // A known old value shows that a refused login leaves the account name untouched.
    std::strcpy(general.m_szAccountID, "keep");
    // As many letters as the buffer has bytes, here 41, which leaves no room for the terminating
    // zero; 40 is the longest name that fits.
    panel->EnterLogin(std::string(sizeof(general.m_szAccountID), 'a').c_str(), "secret");
    EXPECT_FALSE(panel->HasPendingLogin());
    EXPECT_STREQ(general.m_szAccountID, "keep");
    EXPECT_TRUE(log.Contains("LoginPanel_cl::EnterLogin>> Account name too long(41)"));

    // No connection yet: the login is held, not sent, and dropped when the button comes back.
    panel->EnterLogin("player", "secret");
    EXPECT_TRUE(panel->HasPendingLogin());
    EXPECT_STREQ(general.m_szAccountID, "player");
    // Just past the delay, so the next update gives the button back.
    Vision::GetTimer()->SetTime(100.0f + LoginPanel_cl::kLoginButtonDelay + 0.1f);
    panel->OnPanelUpdate();
    EXPECT_FALSE(panel->HasPendingLogin());
    const auto enabled = Calls(*panel, "SetLoginButtonEnabled");
    // The accepted attempt disables the button and the delay enables it again; the refused one
    // made no such call.
    ASSERT_EQ(enabled.size(), 2u);
    EXPECT_FALSE(enabled[0].args[0].GetBool());
    EXPECT_TRUE(enabled[1].args[0].GetBool());
}

} // namespace

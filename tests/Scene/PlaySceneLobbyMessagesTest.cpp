// The return to the lobby from the play scene: the server's answer names where to connect and which login step
// to reach; the client connects only to a configured server, goes to the loading scene after its delay, and an
// inactive scene or a refusal changes nothing.
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/Scene/VPanelStep.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Testing::Payload;

constexpr uint16_t kLobbyBoosterId = 3;

class PlaySceneLobbyMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterDistrict(2);
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        ServerPeerCheck::GetInstance().AddConfiguredHost("127.0.0.1");
        scenes.Init();
        purposeBefore = socket.GetConnectPurpose();
    }
    // The socket is put back first, while the peer's port can still be connected to; the rest is
    // undone in the reverse order of SetUp.
    void TearDown() override
    {
        // The shared socket goes back to a purpose without a request of its own.
        if (socket.GetConnectPurpose() != purposeBefore)
            socket.ConnectGame("127.0.0.1", Peer().Port(), 0, purposeBefore, false);
        scenes.Deinit();
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        PlaySceneFixture::TearDown();
    }
    // Builds the (3, 96) answer. Mode 0 leads to the server list and 1 to the character list;
    // result 1 grants the return and 0 refuses it.
    STGoBackLobbyInfo Lobby(const std::string& host, uint8_t mode, uint8_t result) const
    {
        STGoBackLobbyInfo lobby;
        lobby.text = host;
        // A port above 32767 does not fit the signed cast and wraps with its bits unchanged: 50000
        // becomes -15536, and the same bits read as uint16_t give 50000 again.
        lobby.value3 = static_cast<int16_t>(Peer().Port());
        lobby.value4 = mode;
        lobby.value5 = result;
        return lobby;
    }
    // Null when the scene is absent or not a LoginScene, so tests assert it before they use the
    // pointer.
    LoginScene* Login() const { return dynamic_cast<LoginScene*>(scenes.GetScene("LoginScene")); }
    // A pending change is required as well as the matching key, so a key kept from an earlier
    // change does not count.
    bool LoadingIsPending() const
    {
        const SceneInterface* loading = scenes.GetScene("LoadingScene");
        return loading && scenes.IsChangePending() && scenes.GetPendingKey() == loading->GetKey();
    }

    SceneManager& scenes = SceneManager::GetInstance();
    int32_t purposeBefore = 0;
};

TEST_F(PlaySceneLobbyMessagesTest, EachModeConnectsForItsLoginStepAndReachesTheLoadingScene)
{
    struct Case
    {
        const char* name;
        uint8_t mode;
        int32_t purpose;
        bool flag;
        int32_t step;
        int32_t argument;
    };
    const Case cases[] = {
        {"back to the server list", 0, CQMSocket::kPurposeServerList, false, VPanelStep_ServerSelect, 1},
        {"back to the character list", 1, CQMSocket::kPurposeEnterServer, true, VPanelStep_CharacterSelect, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(scene.ActivateScene(), 0);
        ASSERT_NE(Login(), nullptr);
        // Both cases share one login scene, so the mark is lowered first; otherwise the second
        // case would pass on what the first left.
        Login()->SetBackFromGame(false);
        ASSERT_NE(FindDialog<MailMainDialog_cl>(), nullptr);
        FindDialog<MailMainDialog_cl>()->SetMailCounts(3, 1);
        Payload(3, 96, Lobby("127.0.0.1", c.mode, 1)).Deliver();
        EXPECT_EQ(socket.GetConnectPurpose(), c.purpose);
        EXPECT_EQ(socket.GetConnectFlag(), c.flag);
        EXPECT_EQ(socket.GetChannel(), 0);
        EXPECT_EQ(Login()->GetRequestedStep(), c.step);
        EXPECT_TRUE(Login()->IsBackFromGame());
        EXPECT_TRUE(LoadingIsPending());
        EXPECT_EQ(scenes.GetPendingArgument(), c.argument);
        EXPECT_FLOAT_EQ(scenes.GetChangeDelay(), 0.7f);
        EXPECT_EQ(WorldResourceHandler::GetInstance().m_targetWorldIndex, 1102);
        EXPECT_EQ(WorldResourceHandler::GetInstance().m_targetWorldKind, 0);
        EXPECT_EQ(FindDialog<MailMainDialog_cl>()->GetReceivedUnread(), 0) << "the mail of the world is forgotten";
        scene.DeactivateScene();
        // Moves the test clock on, so that a reply window opened in this case does not reach into
        // the next one.
        OS::Testing::AdvanceTickCount(10000);
    }
}

TEST_F(PlaySceneLobbyMessagesTest, AnInactiveSceneARefusalOrAnUnknownPeerChangeNothing)
{
    struct Case
    {
        const char* name;
        bool active;
        std::string host;
        uint8_t result;
        bool backFromGame;
    };
    // Each case departs from a granted answer in one point. The malformed host begins with the
    // configured address, so it is turned away only if the whole text is compared. The inactive
    // case runs first, before a scene has been activated in this test.
    const Case cases[] = {
        {"an inactive scene", false, "127.0.0.1", 1, false},
        {"a refusal", true, "127.0.0.1", 0, false},
        {"a server outside the configuration", true, "10.1.2.3", 1, false},
        {"a malformed server", true, "127.0.0.1;rm", 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.active)
        {
            ASSERT_EQ(scene.ActivateScene(), 0);
        }
        ASSERT_NE(Login(), nullptr);
        Login()->SetBackFromGame(false);
        // The key is read before the answer and compared after it, which works whether or not a
        // change was already pending.
        const int32_t pendingKey = scenes.GetPendingKey();
        Payload(3, 96, Lobby(c.host, 1, c.result)).Deliver();
        EXPECT_EQ(socket.GetConnectPurpose(), purposeBefore) << "no connection is asked for";
        EXPECT_EQ(scenes.GetPendingKey(), pendingKey) << "no scene change";
        EXPECT_EQ(Login()->IsBackFromGame(), c.backFromGame);
        if (c.active) scene.DeactivateScene();
        OS::Testing::AdvanceTickCount(10000);
    }
}
TEST_F(PlaySceneLobbyMessagesTest, TheReturnToTheLobbyForgetsTheCharactersQuestsAndARefusalKeepsThem)
{
    struct Case
    {
        const char* name;
        uint8_t result;
        size_t completedAfter;
    };
    const Case cases[] = {{"a refusal", 0, 1}, {"the return", 1, 0}};
    CQuestMgr& quests = CQuestMgr::GetInstance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(scene.ActivateScene(), 0);
        // Starts each case from no quests, so marking one episode makes exactly one: it remains
        // after the refusal and is gone after the return.
        quests.ClearQuestData();
        quests.MarkEpisodeCompleted(9001);
        Payload(3, 96, Lobby("127.0.0.1", 1, c.result)).Deliver();
        EXPECT_EQ(quests.GetCompletedEpisodes().size(), c.completedAfter);
        scene.DeactivateScene();
        OS::Testing::AdvanceTickCount(10000);
    }
    quests.ClearQuestData();
}

TEST_F(PlaySceneLobbyMessagesTest, TheWayBackClearsTheQuestsAndTheBoostersOfTheWorld)
{
    constexpr uint32_t kCompletedEpisode = 9001;
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Quest and booster are added after the activation, so nothing but the lobby answer is left to
    // clear them.
    CQuestMgr::GetInstance().MarkEpisodeCompleted(kCompletedEpisode);
    const BoosterInfo booster{kLobbyBoosterId, 150};
    CBoosterEffectManager::GetInstance().AddBooster(&booster, 0);
    Payload(3, 96, Lobby("127.0.0.1", 1, 1)).Deliver();
    EXPECT_TRUE(CQuestMgr::GetInstance().GetCompletedEpisodes().empty());
    EXPECT_EQ(CBoosterEffectManager::GetInstance().FindBooster(kLobbyBoosterId), nullptr);
    scene.DeactivateScene();
    OS::Testing::AdvanceTickCount(10000);
}

// The maze clear records the scene owns go with the way back; a refusal keeps them.
TEST_F(PlaySceneLobbyMessagesTest, TheWayBackReleasesTheScenesMazeClearRecords)
{
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.AddMazeClearInfo(PlayScene::STMazeClearInfo{});
    // The refusal comes first because the granted answer empties the list, after which keeping it
    // could no longer be shown.
    Payload(3, 96, Lobby("127.0.0.1", 1, 0)).Deliver();
    EXPECT_EQ(scene.GetMazeClearInfos().size(), 1u) << "refused: the world stays";
    Payload(3, 96, Lobby("127.0.0.1", 1, 1)).Deliver();
    EXPECT_TRUE(scene.GetMazeClearInfos().empty());
    scene.DeactivateScene();
    OS::Testing::AdvanceTickCount(10000);
}

TEST_F(PlaySceneLobbyMessagesTest, ARefusalShowsTheSystemMenusTimedPopUpAndKeepsTheWorld)
{
    constexpr uint16_t kRefusedPopup = 49004;
    // The pop-up texts and row are loaded and the message box is created before the answer
    // arrives, since the refusal is shown from them at once.
    Testing::UITextRows uiText;
    uiText.texts = {{100, u"System"}, {101, u"You stay in the world"}};
    uiText.popups[kRefusedPopup] = Testing::PopUpRow(kRefusedPopup, 1, 101, 100, {100});
    uiText.popups[kRefusedPopup].durationSeconds = 5;
    uiText.Load();
    UIManager::GetInstance().CreateMessageBox();
    ASSERT_NE(FindDialog<SystemMenuDialog_cl>(), nullptr);
    ASSERT_EQ(scene.ActivateScene(), 0);
    const BoosterInfo booster{kLobbyBoosterId, 150};
    CBoosterEffectManager::GetInstance().AddBooster(&booster, 0);
    Payload(3, 96, Lobby("127.0.0.1", 1, 0)).Deliver();
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    // The system menu counts the refusal's box down itself, from the row's seconds.
    const SystemMenuDialog_cl* menu = FindDialog<SystemMenuDialog_cl>();
    EXPECT_EQ(box->GetCurrentBoxId(), kRefusedPopup) << "the refusal is told with the row's countdown";
    EXPECT_EQ(menu->GetPopupId(), kRefusedPopup);
    // No frame has run since the answer, so the countdown still stands at the row's full 5
    // seconds.
    EXPECT_EQ(menu->GetTimerShown(), 5);
    EXPECT_TRUE(SystemMenuDialog_cl::IsCountdownActive());
    // The countdown is reached through static methods, so it is shared by the class and would stay
    // active for later tests if it were not ended here.
    SystemMenuDialog_cl::EndCountdown();
    EXPECT_NE(CBoosterEffectManager::GetInstance().FindBooster(kLobbyBoosterId), nullptr) << "nothing else changes";
    CBoosterEffectManager::GetInstance().Clear();
    box->RemoveMessageBox(kRefusedPopup);
    UIManager::GetInstance().Deinit();
    CBoosterEffectManager::GetInstance().Clear();
    scene.DeactivateScene();
    OS::Testing::AdvanceTickCount(10000);
}

// A login after the world left without the lobby's answer (a lost connection) starts with no mail of the last
// character either.
TEST_F(PlaySceneLobbyMessagesTest, TheLoginSceneForgetsTheLastCharactersMail)
{
    MailMainDialog_cl* mail = FindDialog<MailMainDialog_cl>();
    ASSERT_NE(mail, nullptr);
    mail->SetMailCounts(3, 1);
    mail->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {MailEntry{}}, 1);
    ASSERT_NE(Login(), nullptr);
    // The login scene is activated directly, with no (3, 96) answer, so the clearing of counts,
    // list and completeness has to come from its own activation.
    ASSERT_EQ(Login()->ActivateScene(), 0);
    EXPECT_EQ(mail->GetReceivedUnread(), 0);
    EXPECT_FALSE(mail->IsListComplete(MailMainDialog_cl::kReceivedTab));
    EXPECT_TRUE(mail->GetList(MailMainDialog_cl::kReceivedTab)->empty());
    Login()->DeactivateScene();
}
} // namespace

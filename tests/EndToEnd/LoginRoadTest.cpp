// The first road of the game, end to end: the client starts as the program does (start-up to the frame
// loop, headless) over a temporary data root with the sample tables, talks to a game server on loopback
// (the protocol peer) and shows its screens in the sample data root's movies. A test plays the player through the
// movies' own calls and the server through the peer.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/System/ProcessSpine.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const char* kMovieFolder = "..\\Assets\\GUI\\";
constexpr int32_t kConfirmNameBox = 1131;

// The sample data root's movie descriptions lie in the asset folder beside it, which the data directories
// reach as "..\Assets".
std::string SampleAssetFolder()
{
    return (std::filesystem::path(QM_SAMPLE_DATA_ROOT).parent_path() / "Assets").string();
}

class LoginRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UIRuntime::Testing::Reset();
        Vision::Testing::ResetInput();
        root.Write("General.ini", "[System Info]\nFile Version=24\nFile Archive=0\n[Network Info]\nMODE=1\nAUTO=0\n"
                                  "IP=127.0.0.1\nPORT=" +
                                      std::to_string(peer.Port()) + "\n[Test Info]\nNormalLogShowLv=2\n");
        root.Write("UserData/readme.txt", "");
        ASSERT_EQ(::chdir(root.Path().c_str()), 0);
        CGeneral::SetOptionLink(&COptionManager::GetInstance());
        general = std::make_unique<CGeneral>(root.Path());
        general->m_byMultiExecuteClient = 1;
        GeneralTesting::UseInstance(general.get());
        general->SetLanguage("English"); // the language the command line chooses, so the tables are found
        CopySampleTables();
        const char* argv[] = {"QMClient", "--language", "English"};
        OS::SetCommandLine(3, argv);
        OS::Testing::SetMessageBoxEcho(false);
        server.Serve(peer);
        OS::Testing::SetTickCount(100000);
        ASSERT_TRUE(StartUp());
        Vision::File.AddDataDirectory(SampleAssetFolder());
        ASSERT_TRUE(peer.WaitForConnection());
    }

    void TearDown() override
    {
        // A failed road is read best from the client's own log.
        if (HasFailure())
            for (const std::string& line : log.Lines())
                std::printf("client: %s\n", line.c_str());
        ShutDown();
        GeneralTesting::UseInstance(nullptr);
        CGeneral::SetOptionLink(nullptr);
        OS::Testing::UseSystemClocks();
    }

    // The sample data root's tables: the Warrior with its creation and customising rows, the texts and pop-ups.
    void CopySampleTables()
    {
        std::filesystem::copy(QM_SAMPLE_DATA_ROOT "/Table", root.File("Table"),
                              std::filesystem::copy_options::recursive);
    }

    // Runs frames with 20 ms of engine time each until the condition holds (or two seconds of real time).
    bool RunUntil(const std::function<bool()>& done, int frames = 2000)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (done()) return true;
            OS::Testing::AdvanceTickCount(20);
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Runs frames until the server has received a request of (main, sub); the first one.
    std::optional<Testing::PeerMessage> Request(uint8_t main, uint8_t sub)
    {
        if (!RunUntil([&] { return !peer.ReceivedOf(main, sub).empty(); })) return std::nullopt;
        return peer.ReceivedOf(main, sub).front();
    }

    void RunFrames(int count)
    {
        RunUntil([] { return false; }, count);
    }

    LoginScene& Scene() const
    {
        return *static_cast<LoginScene*>(SceneManager::GetInstance().GetScene(LoginScene::kName));
    }

    VScaleformMovieInstance* Movie(const char* file) const
    {
        return VScaleformManager::GlobalManager().GetMovieInstanceByFileName(std::string(kMovieFolder) + file + ".gfx");
    }

    bool PanelIsCurrent(const char* className) const { return IsRegisteredPanelCurrent(className); }

    // The boxes a movie was asked to open, by box id.
    std::vector<int32_t> OpenedBoxes(const char* file, const char* root) const
    {
        std::vector<int32_t> boxes;
        if (const VScaleformMovieInstance* movie = Movie(file))
            for (const ScaleformInvocation& call : movie->InvocationsOn(root))
                if (call.function == "OpenMessageBox") boxes.push_back(call.args[2].GetInt());
        return boxes;
    }

    // Plays the intro away and waits for the login screen.
    void ReachLoginPanel()
    {
        ASSERT_TRUE(RunUntil([this] { return SceneManager::GetInstance().IsCurrentScene(LoginScene::kName); }));
        ASSERT_TRUE(RunUntil([this] { return Scene().GetIntroPhase() == LoginScene::kIntroFirstLogo; }));
        Vision::Testing::PressKey(VGLK::kEscape);
        RunFrames(2);
        Vision::Testing::ReleaseKey(VGLK::kEscape);
        RunFrames(2);
        Vision::Testing::PressKey(VGLK::kEscape);
        ASSERT_TRUE(RunUntil([this] { return PanelIsCurrent("LoginPanel_cl"); }));
        Vision::Testing::ReleaseKey(VGLK::kEscape);
        ASSERT_TRUE(
            RunUntil([this] { return Scene().GetCurrentStep() == VPanelStep_Login && Scene().GetSceneFlags() == 0; }));
    }

    void TypeLogin(const char* account, const char* password)
    {
        VScaleformMovieInstance* movie = Movie("loginScene");
        ASSERT_NE(movie, nullptr);
        movie->CallExternal("enterlogin", {account, password});
    }

    void ReachServerList()
    {
        ReachLoginPanel();
        TypeLogin("player", "secret");
        ASSERT_TRUE(RunUntil([this] { return PanelIsCurrent("ServerSelectPanel_cl"); }));
        ASSERT_TRUE(RunUntil([this] { return Scene().GetSceneFlags() == 0; }));
    }

    // Waits until the step is set up, its panel current and the scene-change effect over.
    bool ReachStep(int32_t step, const char* panel)
    {
        return RunUntil(
            [&] { return Scene().GetCurrentStep() == step && PanelIsCurrent(panel) && Scene().GetSceneFlags() == 0; });
    }

    // From the character list: a new character in slot 0 leads to the class selection; the first class's
    // information scene runs its camera, "next" leads to the customising screen, whose start button asks to
    // confirm the name and then sends the creation request.
    void CreateCharacter(const std::u16string& name)
    {
        Movie("characterSelectScene")->CallExternal("onClickNewCharacterBtn", {0});
        ASSERT_TRUE(ReachStep(VPanelStep_ClassSelect, "CharacterCreatePanel_cl"));
        Movie("classSelectScene")->CallExternal("onClickClassSelectedButton", {0});
        ASSERT_TRUE(RunUntil(
            []
            {
                const auto* create = FindPanel<CharacterCreatePanel_cl>();
                return create && create->GetSceneType() == CharacterCreatePanel_cl::kSceneClassConfirm;
            }));
        Movie("classSelectScene")->CallExternal("onClickClassInfoSceneNextButton");
        ASSERT_TRUE(ReachStep(VPanelStep_Custormizing, "CharacterCustormizingPanel_cl"));
        RunFrames(300); // the customising camera lands
        Movie("customizingScene")->CallExternal("onClickCustomizingStartBtn", {OS::Utf16ToUtf8(name)});
        ASSERT_TRUE(RunUntil(
            [this]
            {
                const auto boxes = OpenedBoxes("customizingScene", "CharacterCustormizingPanel");
                return std::find(boxes.begin(), boxes.end(), kConfirmNameBox) != boxes.end();
            }));
        Movie("customizingScene")->CallExternal("onMessageBoxClick", {kConfirmNameBox, 0});
    }

    void ClickServer(int32_t number)
    {
        VScaleformMovieInstance* movie = Movie("severSelectScene");
        ASSERT_NE(movie, nullptr);
        movie->CallExternal("onClickServerSelectBtn", {number});
    }

    Testing::LogCapture log;
    Testing::ProtocolPeer peer;
    Testing::TempDir root;
    std::unique_ptr<CGeneral> general;
    Testing::LoginRoad::Server server;
};

TEST_F(LoginRoadTest, LogsInChoosesAServerCreatesAndSelectsACharacterAndEntersTheLoadingScene)
{
    ASSERT_NO_FATAL_FAILURE(ReachLoginPanel());
    TypeLogin("player", "secret");
    const auto login = Request(2, 1);
    ASSERT_TRUE(login);
    std::vector<uint8_t> expected;
    for (const auto& part : {Testing::LoginRoad::WideField(u"player"), Testing::LoginRoad::WideField(u"secret")})
        expected.insert(expected.end(), part.begin(), part.end());
    const std::vector<uint8_t> fields = login->Fields();
    ASSERT_GE(fields.size(), expected.size() + 4);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), fields.begin()));
    Testing::PeerReader reader = login->Reader();
    reader.WStr();
    reader.WStr();
    reader.WStr(); // the adapter's hardware address
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(Testing::LoginRoad::kLoginBuildNumber));
    EXPECT_EQ(reader.Remaining(), 0u);

    // The login result asks for the server list with the account key; the list shows the server list.
    const auto listRequest = Request(2, 3);
    ASSERT_TRUE(listRequest);
    EXPECT_EQ(listRequest->Fields(), Testing::PeerFields().U32(Testing::LoginRoad::kAccountKey).Data());
    ASSERT_TRUE(RunUntil([this] { return PanelIsCurrent("ServerSelectPanel_cl"); }));
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_ServerSelect);
    const auto shown = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel");
    const auto selected =
        std::find_if(shown.begin(), shown.end(), [](const auto& c) { return c.function == "SelectServer"; });
    ASSERT_NE(selected, shown.end());
    EXPECT_EQ(selected->args[0].GetInt(), Testing::LoginRoad::kServerNumber); // the open server, not the closed one

    // Choosing the server: the connect request, the entry on the reconnected socket, the queue, the list.
    ClickServer(Testing::LoginRoad::kServerNumber);
    const auto connect = Request(2, 5);
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->Fields(), Testing::PeerFields().U16(Testing::LoginRoad::kServerNumber).Data());
    ASSERT_TRUE(RunUntil([this] { return !peer.ReceivedOf(2, 19).empty(); }));
    Testing::PeerReader entry = peer.ReceivedOf(2, 19).front().Reader();
    EXPECT_EQ(entry.U32(), Testing::LoginRoad::kAccountKey);
    EXPECT_EQ(entry.U16(), Testing::LoginRoad::kServerNumber);
    ASSERT_TRUE(RunUntil([this] { return !peer.ReceivedOf(3, 17).empty(); }));
    // The character list request carries the login result's 64-bit key.
    EXPECT_EQ(peer.ReceivedOf(3, 17).front().Fields(), Testing::PeerFields().U64(Testing::LoginRoad::kLoginKey).Data());
    const auto boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), 18758), boxes.end()) << "the queue box was shown";

    // The character list moves to the character select step through the scene-change effect.
    ASSERT_TRUE(RunUntil([this] { return Scene().GetCurrentStep() == VPanelStep_CharacterSelect; }));
    ASSERT_TRUE(RunUntil([this] { return Scene().GetSceneFlags() == 0; }));
    EXPECT_EQ(CGeneral::GetInstance()->m_uiSelectServer, Testing::LoginRoad::kServerNumber);

    // Creating a character: the character select screen's new-character button, then the creation request.
    CreateCharacter(u"Rowan");
    const auto create = Request(3, 1);
    ASSERT_TRUE(create);
    STCharInfo creation;
    creation.charId = 0; // not the record's default, so that only the message's own field passes
    ASSERT_TRUE(Testing::ReadPeerRecord(*create, creation));
    EXPECT_EQ(creation.charId, 0xFFFFFFFFu); // no character id yet
    EXPECT_EQ(creation.base.name, u"Rowan");
    EXPECT_EQ(creation.base.classId, Testing::LoginRoad::kClass);
    const std::vector<uint8_t> created = create->Fields();
    // The record ends with the slot counted from 1, then the creation cloth.
    EXPECT_EQ(std::vector<uint8_t>(created.end() - 5, created.end()), (std::vector<uint8_t>{1, 0x59, 0x02, 0, 0}));

    // The new list brings the character select screen back; its start button selects the character.
    ASSERT_TRUE(RunUntil([this] { return PanelIsCurrent("CharacterSelectPanel_cl") && Scene().GetSceneFlags() == 0; }));
    Movie("characterSelectScene")->CallExternal("onClickCharacterSelectStartBtn", {0});
    const auto select = Request(3, 19);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->Fields(),
              Testing::PeerFields().U32(Testing::LoginRoad::kCharacterId).U32(0).U8(1).U32(0).U32(0).Data());

    // The select reply names the game server: the client connects there and enters it as a first entry.
    const auto enter = Request(3, 33);
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->Fields(), Testing::PeerFields()
                                   .U32(Testing::LoginRoad::kEnterServerKey)
                                   .U32(Testing::LoginRoad::kCharacterId)
                                   .U64(Testing::LoginRoad::kWorldKey)
                                   .U8(1)
                                   .U64(Testing::LoginRoad::kLoginKey)
                                   .Data());
    // The entry result and the load synchronisation ask for the own character; its information hands over.
    const auto info = Request(3, 49);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Fields(), Testing::PeerFields().U32(Testing::LoginRoad::kCharacterId).U8(0).Data());
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetInstance().IsCurrentScene("LoadingScene"); }));
    EXPECT_EQ(CPacketParser::GetInstance().GetMyCharInfo().base.name, u"Rowan");
    // The character information made the local player where the server placed it, followed by the camera.
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetObjectId(), static_cast<int32_t>(Testing::LoginRoad::kCharacterId));
    EXPECT_EQ(player->GetNameW(), Testing::LoginRoad::kCharacterName);
    EXPECT_EQ(player->GetPosition(), hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(player->InputLock().IsInputEnabled()) << "input waits for the play scene";
    const CPlayer* character = CObjectMng::GetInstance()->GetPlayer(player->GetObjectId());
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetPosition(), hkvVec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(CLogicCamera_cl::GetMainCamera(), nullptr);
    const auto* lookAt =
        CLogicCamera_cl::GetMainCamera()->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    EXPECT_EQ(lookAt->GetFollowTarget(), character);
    EXPECT_EQ(Scene().GetCharacterLoadDeadline(), 0.0f);
    // The loading screen shows itself in its first frame.
    ASSERT_TRUE(RunUntil(
        [this]
        {
            const VScaleformMovieInstance* movie = Movie("LoadingContainer");
            if (!movie) return false;
            const auto calls = movie->InvocationsOn("LoadingPanel");
            return std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.function == "Open"; });
        }));
}

TEST_F(LoginRoadTest, ANameAlreadyTakenShowsItsPopupAndTheCreationScreenStays)
{
    server.nameTaken = true;
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    ClickServer(Testing::LoginRoad::kServerNumber);
    ASSERT_TRUE(ReachStep(VPanelStep_CharacterSelect, "CharacterSelectPanel_cl"));
    CreateCharacter(u"Rowan");
    ASSERT_TRUE(Request(3, 1));
    ASSERT_TRUE(RunUntil(
        [this]
        {
            const auto boxes = OpenedBoxes("customizingScene", "CharacterCustormizingPanel");
            return std::find(boxes.begin(), boxes.end(), 55201) != boxes.end();
        }));
    RunFrames(5);
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_Custormizing);
    EXPECT_TRUE(peer.ReceivedOf(3, 19).empty());
}

TEST_F(LoginRoadTest, ServerNoticesOnTheServerListShowTheirBoxes)
{
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    auto lastBoxText = [this]
    {
        const auto calls = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel");
        const auto box =
            std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.function == "OpenMessageBox"; });
        return box == calls.rend() ? std::u16string() : box->args[1].GetStringW();
    };

    // A deletion that waits 59 seconds shows at least one minute.
    peer.Send(3, 3, Testing::PeerRecord(STCharacterDeleteWaitInfo{59}));
    ASSERT_TRUE(RunUntil([&] { return lastBoxText() == u"0 h 1 min"; }));
    Movie("severSelectScene")->CallExternal("onMessageBoxClick", {10002, 0});

    // A shut-down notice without a text of its code shows the fallback text, once.
    CGeneral::GetInstance()->SetShutDownMessage(12, u"");
    RunFrames(3);
    EXPECT_EQ(lastBoxText(), u"Disconnected");
    EXPECT_FALSE(CGeneral::GetInstance()->HasShutDownMessage());
    const size_t boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel").size();
    RunFrames(3);
    EXPECT_EQ(OpenedBoxes("severSelectScene", "ServerSelectPanel").size(), boxes);
}

TEST_F(LoginRoadTest, AKickOutForAnUnknownReasonNamesItAndItsOkQuits)
{
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    peer.Send(3, 4, Testing::PeerRecord(STKickOutInfo{.reason = 7}));
    ASSERT_TRUE(RunUntil(
        [this]
        {
            const auto boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel");
            return std::find(boxes.begin(), boxes.end(), 1) != boxes.end();
        }));
    const auto calls = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel");
    const auto box =
        std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.function == "OpenMessageBox"; });
    ASSERT_NE(box, calls.rend());
    EXPECT_EQ(box->args[1].GetStringW(), u"Disconnected-[7]");
    Movie("severSelectScene")->CallExternal("onMessageBoxClick", {1, 0});
    bool running = true;
    for (int i = 0; i < 50 && running; ++i)
    {
        OS::Testing::AdvanceTickCount(20);
        running = RunFrame();
    }
    EXPECT_FALSE(running);
}

TEST_F(LoginRoadTest, ACharacterInASlotOutsideTheFiveIsRefused)
{
    STCharInfo stray = Testing::LoginRoad::CreatedCharacter();
    stray.lastFlag = 6;
    server.characters.push_back(stray);
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    ClickServer(Testing::LoginRoad::kServerNumber);
    ASSERT_TRUE(ReachStep(VPanelStep_CharacterSelect, "CharacterSelectPanel_cl"));
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_CHARACTER_LIST_RES>> Wrong slot(6)"));
}

TEST_F(LoginRoadTest, AGameServerOutsideTheConfiguredOnesIsNotConnectedTo)
{
    server.characters.push_back(Testing::LoginRoad::CreatedCharacter());
    server.gameServerAddress = "10.9.8.7";
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    ClickServer(Testing::LoginRoad::kServerNumber);
    ASSERT_TRUE(RunUntil([this] { return PanelIsCurrent("CharacterSelectPanel_cl") && Scene().GetSceneFlags() == 0; }));
    Movie("characterSelectScene")->CallExternal("onClickCharacterSelectStartBtn", {0});
    ASSERT_TRUE(Request(3, 19));
    const std::string refusal = "receive_eSUB_CMD_SELECT_CHARACTER_RES>> refused peer(10.9.8.7:" +
                                std::to_string(peer.Port()) + "): host not configured";
    ASSERT_TRUE(RunUntil([&] { return log.Contains(refusal); }));
    EXPECT_FALSE(SceneManager::GetInstance().IsCurrentScene("LoadingScene"));
    EXPECT_TRUE(SceneManager::GetInstance().IsCurrentScene("LoginScene")) << "the character list stays";
}

TEST_F(LoginRoadTest, AWrongPasswordShowsItsPopupAndLeavesTheLoginScreenReady)
{
    server.loginResult = 1;
    ASSERT_NO_FATAL_FAILURE(ReachLoginPanel());
    TypeLogin("player", "wrong");
    ASSERT_TRUE(Request(2, 1));
    ASSERT_TRUE(RunUntil(
        [this]
        {
            const auto boxes = OpenedBoxes("loginScene", "LoginPanel");
            return std::find(boxes.begin(), boxes.end(), 50105) != boxes.end();
        }));
    Movie("loginScene")->CallExternal("onMessageBoxClick", {50105, 0});
    RunFrames(3);
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_Login);
    EXPECT_TRUE(PanelIsCurrent("LoginPanel_cl"));
    const auto calls = Movie("loginScene")->InvocationsOn("LoginPanel");
    ASSERT_FALSE(calls.empty());
    const auto last =
        std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.function == "SetLoginButtonEnabled"; });
    ASSERT_NE(last, calls.rend());
    EXPECT_TRUE(last->args[0].GetBool());
    EXPECT_TRUE(peer.ReceivedOf(2, 3).empty());
    EXPECT_TRUE(peer.IsConnected());
}

TEST_F(LoginRoadTest, AClosedServerShowsItsPopupAndARefusedEntryReenablesTheChoice)
{
    server.serverState = 0;
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    ClickServer(Testing::LoginRoad::kServerNumber);
    RunFrames(2);
    auto boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), 18754), boxes.end());
    ClickServer(42); // not in the list
    RunFrames(2);
    boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), 10000), boxes.end());
    RunFrames(5);
    EXPECT_TRUE(peer.ReceivedOf(2, 5).empty()) << "nothing is sent for a closed or missing server";
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_ServerSelect);
}

TEST_F(LoginRoadTest, AFullServerRefusesTheEntryAndTheServerListStays)
{
    server.enterServerResult = 1;
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    const std::size_t callsBeforeTheClick = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel").size();
    ClickServer(Testing::LoginRoad::kServerNumber);
    ASSERT_TRUE(RunUntil([this] { return !peer.ReceivedOf(2, 19).empty(); }));
    // The refusal reaches the client some frames after the request, however busy the machine is: wait for the
    // choice to come back rather than for a fixed number of frames.
    const auto choiceReenabled = [&]
    {
        const auto calls = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel");
        const auto last = std::find_if(calls.rbegin(), calls.rend() - static_cast<std::ptrdiff_t>(callsBeforeTheClick),
                                       [](const auto& c) { return c.function == "SetServerSelectButtonEnabled"; });
        return last != calls.rend() - static_cast<std::ptrdiff_t>(callsBeforeTheClick) && last->args[0].GetBool();
    };
    ASSERT_TRUE(RunUntil(choiceReenabled));
    RunFrames(20);
    EXPECT_TRUE(peer.ReceivedOf(3, 17).empty());
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_ServerSelect);
}

TEST_F(LoginRoadTest, ADisconnectShowsTheErrorBoxAndItsOkQuits)
{
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    peer.DropConnection();
    ASSERT_TRUE(RunUntil(
        [this]
        {
            const auto boxes = OpenedBoxes("severSelectScene", "ServerSelectPanel");
            return !boxes.empty();
        }));
    const auto calls = Movie("severSelectScene")->InvocationsOn("ServerSelectPanel");
    const auto box =
        std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.function == "OpenMessageBox"; });
    ASSERT_NE(box, calls.rend());
    EXPECT_EQ(box->args[0].GetStringW(), u"Error");
    EXPECT_EQ(Scene().GetCurrentStep(), VPanelStep_ServerSelect);
    Movie("severSelectScene")->CallExternal("onMessageBoxClick", {box->args[2].GetInt(), 0});
    bool running = true;
    for (int i = 0; i < 50 && running; ++i)
    {
        OS::Testing::AdvanceTickCount(20);
        running = RunFrame();
    }
    EXPECT_FALSE(running);
}
} // namespace

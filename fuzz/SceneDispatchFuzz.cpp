// The login and play scenes' handling of a received message: the client starts as the program does (offline,
// headless) over a temporary copy of the sample data root and reaches the login scene; each input is then one
// message for one scene. The first byte picks the scene (bit 0: the play scene), then come the main and sub
// command bytes and the fields. The scene gets the message as the socket hands it (an error reply as such), and
// frames run after it: each must come within a second of the program's clock, or the message has stalled the
// frame loop (and with it the window's close).
#include "fuzz/FuzzHome.h"
#include "fuzz/FuzzTarget.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/ProcessSpine.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Testing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
// The client after start-up, in the login scene. The fuzzing has no last call after which the client could shut
// down before the static objects end (the engine's, the scenes' and those the frames made lazily), so the process
// ends at exit without ending them. The program's own shutdown and end, leaks included, are what the road and
// spine tests check.
class StartedClient
{
public:
    StartedClient()
    {
        const Testing::TempDir& root = Fuzz::Home();
        root.Write("General.ini", "[System Info]\nFile Version=24\nFile Archive=0\n[Network Info]\nMODE=0\n");
        root.Write("UserData/readme.txt", "");
        std::filesystem::copy(QM_SAMPLE_DATA_ROOT "/Table", root.File("Table"),
                              std::filesystem::copy_options::recursive);
        CGeneral::SetOptionLink(&COptionManager::GetInstance());
        m_general = std::make_unique<CGeneral>(root.Path());
        m_general->m_byMultiExecuteClient = 1;
        GeneralTesting::UseInstance(m_general.get());
        m_general->SetLanguage("English");
        const char* argv[] = {"QMClient", "--language", "English"};
        OS::SetCommandLine(3, argv);
        OS::Testing::SetTickCount(100000);
        if (!StartUp())
            Fuzz::Fail("the client did not start");
        Vision::File.AddDataDirectory(
            (std::filesystem::path(QM_SAMPLE_DATA_ROOT).parent_path() / "Assets").string());
        SceneManager& scenes = SceneManager::GetInstance();
        for (int i = 0; i < 2000 && !scenes.IsCurrentScene(LoginScene::kName); ++i)
            Frame();
        m_login = dynamic_cast<LoginScene*>(scenes.GetScene(LoginScene::kName));
        m_play = dynamic_cast<PlayScene*>(scenes.GetScene(PlayScene::kName));
        if (!scenes.IsCurrentScene(LoginScene::kName) || !m_login || !m_play)
            Fuzz::Fail("the client did not reach the login scene");
    }

    static void Frame()
    {
        OS::Testing::AdvanceTickCount(20);
        RunFrame();
    }

    // Frames after an input, each 20 ms after the last. A turn before its frame is due asks to sleep, and the
    // held clock moves by what it asked, as the real sleep would; a frame not run within the bound fails. A
    // client asked to quit runs no more frames, as the program would end.
    static void FramesWithinBound()
    {
        for (int frame = 0; frame < kFramesAfterInput; ++frame)
        {
            const uint64_t before = FrameCount();
            OS::Testing::AdvanceTickCount(20);
            uint64_t waitedMilliseconds = 20;
            while (RunFrame() && FrameCount() == before)
            {
                const uint64_t slept = OS::Testing::TakeSleptMicroseconds();
                const uint64_t step = std::max<uint64_t>(1, (slept + 999) / 1000);
                waitedMilliseconds += step;
                if (waitedMilliseconds > kFrameBoundMilliseconds)
                    Fuzz::Fail("a frame took longer than a second");
                OS::Testing::AdvanceTickCount(step);
            }
            OS::Testing::TakeSleptMicroseconds();
        }
    }

    RemoteSnapshotObserver& Scene(bool play) const
    {
        return play ? static_cast<RemoteSnapshotObserver&>(*m_play) : static_cast<RemoteSnapshotObserver&>(*m_login);
    }

private:
    static constexpr int kFramesAfterInput = 3;
    static constexpr uint64_t kFrameBoundMilliseconds = 1000;

    static uint64_t FrameCount() { return g_Process.application ? g_Process.application->GetFrameCount() : 0; }

    std::unique_ptr<CGeneral> m_general;
    LoginScene* m_login = nullptr;
    PlayScene* m_play = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static StartedClient client;
    static const bool shutDownAtExit = std::atexit(
                                           []
                                           {
                                               std::fflush(nullptr);
                                               // The home folder's own end is skipped with the rest.
                                               std::error_code error;
                                               std::filesystem::remove_all(Fuzz::Home().Path(), error);
                                               std::_Exit(0);
                                           }) == 0;
    (void)shutDownAtExit;
    if (size < 3 || size - 1 > XPacket::kMaxEncodedPayload)
        return 0;
    const bool play = (data[0] & 1) != 0;
    // The payload (main, sub, fields) in a block of its own size, behind the header the socket would have read.
    const size_t length = size - 1;
    const auto payload = std::make_unique<uint8_t[]>(length);
    std::copy(data + 1, data + size, payload.get());
    const uint16_t total = static_cast<uint16_t>(XPacket::kHeaderSize + length);
    const std::array<uint8_t, XPacket::kHeaderSize> header = {XPacket::kClientKeyIndex, 0,
                                                              static_cast<uint8_t>(total & 0xFF),
                                                              static_cast<uint8_t>(total >> 8), 1};
    const auto packet = std::make_unique<XPacket>();
    packet->InitFromReceived(header.data(), payload.get(), length);
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    hub.SetCurrentPacket(packet.get());
    RemoteSnapshotObserver& scene = client.Scene(play);
    if (packet->IsErrorReply())
        scene.OnPacketError(hub, 0);
    else
        scene.OnPacket(hub, packet->GetMainCmd(), RemoteSnapshotCommand{packet->GetSubCmd(), 0, 0});
    hub.SetCurrentPacket(nullptr);
    StartedClient::FramesWithinBound();
    OS::Testing::TakeShownMessages();
    return 0;
}

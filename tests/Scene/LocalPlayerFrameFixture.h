#pragma once
// The local player in a loaded maze or district, its socket connected to the protocol peer, driven frame by
// frame: the test holds the engine timer and presses the direction keys through the keyboard buffer.
#include "tests/Scene/SceneTestFixture.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/Testing.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"

#include <cstddef>

namespace Testing
{
class LocalPlayerFrameTest : public SceneTestFixture
{
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
        VisCollisionToolkit_cl::GetInstance().AddSurface(Floor(0.0f));
        CKeyboardBuffer::CreateInstance();
        // The follow camera looks along +y.
        CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
        camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT)->m_vViewDir =
            hkvVec3(0.0f, 1.0f, 0.0f);
        Vision::GetTimer()->SetTime(10.0f);
        OS::Testing::SetTickCount(100000);
        // A standing player rolls for an idle motion, which ends its standing reports; the sequence starts as the
        // program starts it, whatever ran before.
        OS::SeedRand(1);
    }
    void TearDown() override
    {
        CLogicCamera_cl::RemoveMainCamera();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        CKeyboardBuffer::DestroyInstance();
        Vision::GetTimer()->SetTimeDifference(0.0f);
        CPacketParser::GetInstance().SetInMaze(0);
        SceneTestFixture::TearDown();
    }

    // Turns the player at once (its wanted yaw too, which it would otherwise turn back to).
    void Turn(float yaw)
    {
        LocalPlayer().SetOrientationYaw(yaw);
        LocalPlayer().Turn().SetDestYaw(yaw);
    }

    void EnterMaze(uint16_t id = 20001)
    {
        mazes[id] = MazeRow(id, 2, u"Cave");
        mazes[id].layerCode = 2;
        WriteWorldTables();
        root.Write("World/Scenes/Cave.vscene", "scene");
        ASSERT_TRUE(GameWorldManager::GetInstance().ChangeMaze(id));
        WorldResourceHandler::GetInstance().Update();
        ASSERT_EQ(GameWorldManager::GetInstance().GetLoadState(), GameWorldManager::kSceneLoaded);
        // The server's maze-enter reply.
        CPacketParser::GetInstance().SetInMaze(1);
        Ready();
    }
    void EnterDistrict(int16_t id = 2)
    {
        AddDistrict(id, u"Town");
        ASSERT_TRUE(GameWorldManager::GetInstance().ChangeWorld(id));
        WorldResourceHandler::GetInstance().Update();
        ASSERT_EQ(GameWorldManager::GetInstance().GetLoadState(), GameWorldManager::kSceneLoaded);
        Ready();
    }
    // Standing in the world with its reports allowed and nothing reported yet.
    void Ready()
    {
        general.m_iUserLock = 0; // the loading screen's lock, which the loading scene lifts
        CMyPlayer& player = LocalPlayer();
        player.MoveReport().SetAllowed(true);
        player.MoveReport().ResetMoveReport();
        player.MoveReport().SetTimer(0.0f);
    }

    static int32_t KeyCode(int32_t action) { return COptionManager::GetInstance().GetKeyOption().GetKeyCode(action); }
    void Press(int32_t action) { CKeyboardBuffer::Get()->PushKey(KeyCode(action), 0); }
    void Release(int32_t action) { CKeyboardBuffer::Get()->PushKey(KeyCode(action), 1); }

    // One engine frame of the local player.
    void Frame(float dt = kFrame)
    {
        IVTimer* timer = Vision::GetTimer();
        timer->SetTimeDifference(dt);
        timer->SetTime(timer->GetTime() + dt);
        OS::Testing::AdvanceTickCount(static_cast<uint64_t>(dt * 1000.0f));
        LocalPlayer().PreThinkFunction();
        LocalPlayer().ThinkFunction();
    }
    void Frames(float seconds, float dt = kFrame)
    {
        for (float t = 0.0f; t + dt * 0.5f < seconds; t += dt)
            Frame(dt);
    }

    // What the peer has of the pair once everything sent before has arrived (a marker request goes last).
    std::vector<PeerMessage> Received(uint8_t main, uint8_t sub)
    {
        EXPECT_TRUE(socket.send_eSUB_CMD_MOVE_SUB80(++m_marker));
        const auto arrived = [&]
        {
            for (const PeerMessage& message : Peer().ReceivedOf(5, 80))
                if (message.Reader().U32() == m_marker) return true;
            return false;
        };
        EXPECT_TRUE(Testing::PumpSocket(socket, arrived));
        return Peer().ReceivedOf(main, sub);
    }

    uint32_t m_marker = 0;
};
} // namespace Testing

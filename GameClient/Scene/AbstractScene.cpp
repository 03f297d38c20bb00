/*
 * Gives scenes their shared behaviour: attachment to the remote snapshot from construction to
 * destruction, activation, and a user lock while the console is visible. Packets that reach
 * OnPacket clear the pending reply for their command pair.
 */
#include "GameClient/Scene/AbstractScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/ProcessMemory.h"

AbstractScene::AbstractScene(const char* name, int32_t key) : SceneInterface(name, key)
{
    RemoteSnapshot::GetInstance().Attach(this);
}

AbstractScene::~AbstractScene()
{
    RemoteSnapshot::GetInstance().Detach(this);
}

int32_t AbstractScene::ActivateScene()
{
    SetActive(true);
    return 0;
}

int32_t AbstractScene::DeactivateScene()
{
    m_inputMap.reset();
    // The hook runs while the scene is still marked active, but its input map is already gone.
    OnDeactivateScene();
    SetActive(false);
    return 0;
}

void AbstractScene::SetInputMap(std::unique_ptr<VInputMap> map)
{
    m_inputMap = std::move(map);
}

double AbstractScene::WorkingSetMB()
{
    return static_cast<double>(OS::GetWorkingSetBytes()) / (1024.0 * 1024.0);
}

void AbstractScene::DoUpdateScene(float)
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    const bool consoleVisible = environment.isConsoleVisible();
    // m_sceneFlags remembers that this scene set the lock, so m_iUserLock is written only when the
    // console appears or disappears, not on each update.
    if (consoleVisible && (m_sceneFlags & kFlagConsoleLock) == 0)
    {
        CGeneral::GetInstance()->m_iUserLock = 1;
        m_sceneFlags |= kFlagConsoleLock;
    }
    else if (!consoleVisible && (m_sceneFlags & kFlagConsoleLock) != 0)
    {
        CGeneral::GetInstance()->m_iUserLock = 0;
        m_sceneFlags &= ~kFlagConsoleLock;
    }
}

bool AbstractScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t, const RemoteSnapshotCommand&)
{
    // A snapshot may have no packet; the result is true either way.
    if (XPacket* packet = snapshot.GetPacket())
        CPacketParser::GetInstance().GetSocket().ClearPendingReply(packet->GetMainCmd(), packet->GetSubCmd());
    return true;
}

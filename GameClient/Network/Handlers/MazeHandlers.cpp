// The play scene's handlers of the maze messages (main 17) whose bodies are written.
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

// The unity contest's points: the world manager keeps them and the panel shows them.
void PlayScene::receive_eSUB_CMD_MAZE_UNITY_POINT(XPacket& packet)
{
    int32_t first = 0;
    int32_t second = 0;
    packet.Read(first);
    packet.Read(second);
    if (packet.HasError()) return;
    GameWorldManager::GetInstance().SetUnityPoints(first, second);
    if (m_inGamePanel) m_inGamePanel->SetUpdateUnityPoint(first, second);
}

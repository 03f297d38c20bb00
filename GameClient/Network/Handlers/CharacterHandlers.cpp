// The play scene's handlers of the character messages (main 3) whose bodies are written.
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kWaitMessageTitle = 49629;
constexpr uint16_t kWaitMessageText = 49628;
} // namespace

// The server plays a cut-scene for the party: the others wait under the panel's wait message until it ends.
void PlayScene::receive_eSUB_CMD_CHARACTER_PLAY_CUTSCENE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_PLAY_CUTSCENE");
    uint8_t playing = 0;
    packet.Read(playing);
    if (packet.HasError() || !m_inGamePanel) return;
    if (playing != 0)
        m_inGamePanel->StartWaitMessage(GetUIString(kWaitMessageTitle), GetUIString(kWaitMessageText));
    else
        m_inGamePanel->EndWaitMessage();
}

// The play scene's gesture messages: another character's gesture (an emote) is shown where the server puts it.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr float kGestureDirectionLimit = 360.0f;
} // namespace

void PlayScene::receive_eSUB_CMD_GESTURE_SHOW(XPacket& packet)
{
    STGestureShow gesture;
    if (!ReadRecord(packet, gesture)) return;
    if (gesture.direction < -kGestureDirectionLimit || gesture.direction > kGestureDirectionLimit)
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_GESTURE_SHOW : (%.2f,%.2f) %.1f", gesture.position[0],
                                          gesture.position[1], gesture.direction);
        return;
    }
    ShowGesture(gesture);
}

void PlayScene::ShowGesture(const STGestureShow& gesture)
{
    const auto playerId = static_cast<uint32_t>(gesture.characterId);
    if (CCommunityManager::GetInstance().IsBlocked(playerId)) return;
    const auto gestureId = static_cast<uint16_t>(gesture.gestureId & 0xFFFF);
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->FindGesture(gestureId)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (!player) return;
    if (!player->IsLocalPlayer())
    {
        player->SetYaw(gesture.direction);
        player->SetPosition(hkvVec3(gesture.position[0], gesture.position[1], gesture.position[2]));
    }
    player->StopMoving();
    player->PlayGesture(gestureId);
}

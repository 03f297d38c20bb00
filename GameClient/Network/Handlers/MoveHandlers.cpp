// Movement messages of the play scene: the server's sweep of a character along in front of another (its follow
// target) and the end of it.
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
CMoverEx* FindCharacter(uint32_t objectId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(objectId)) : nullptr;
}
} // namespace

// Leader id, follower id, the direction and the distance at which the follower is held; a missing leader ends it.
void PlayScene::receive_eSUB_CMD_MOVE_ATTACED_BT(XPacket& packet)
{
    const auto leaderId = static_cast<uint32_t>(packet.ReadInt());
    const auto followerId = static_cast<uint32_t>(packet.ReadInt());
    hkvVec3 direction;
    direction.x = packet.ReadFloat();
    direction.y = packet.ReadFloat();
    direction.z = packet.ReadFloat();
    const float distance = packet.ReadFloat();
    if (packet.HasError()) return;
    CMoverEx* follower = FindCharacter(followerId);
    if (!follower)
    {
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_ATTACED_BT>> no follower (%u)", followerId);
        return;
    }
    CMoverEx* leader = FindCharacter(leaderId);
    follower->SetFollowTarget(leader, direction, distance);
    if (leader) follower->MoveingValueClear();
}

void PlayScene::receive_eSUB_CMD_MOVE_ATTACED_END_BT(XPacket& packet)
{
    const auto followerId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    if (CMoverEx* follower = FindCharacter(followerId)) follower->SetFollowTarget(nullptr, hkvVec3(), 0.0f);
}

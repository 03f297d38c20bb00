// Movement messages of the play scene: the server's sweep of a character along in front of another (its follow
// target) and the end of it; players boarding and leaving a public transport.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string_view>

namespace
{
CMoverEx* MoverOfId(uint32_t objectId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(objectId)) : nullptr;
}

constexpr float kTransportFadeSeconds = 1.0f;
constexpr int32_t kRideVisibility = 2;
// A line whose path is this text has no route to fly in on: the player boards without a fade.
constexpr char16_t kNoRoutePath[] = u"0";

const VColorRef& TransportFadeColor()
{
    static const VColorRef black(0, 0, 0, 255);
    return black;
}
} // namespace

// Leader id, follower id, the direction and the distance at which the follower is held; a missing leader ends it.
void PlayScene::receive_eSUB_CMD_MOVE_ATTACED_BT(XPacket& packet)
{
    STAttachedMoveInfo attached;
    if (!ReadRecord(packet, attached)) return;
    if (CMoverEx* follower = MoverOfId(attached.followerId))
    {
        CMoverEx* leader = MoverOfId(attached.leaderId);
        const hkvVec3 direction(attached.offset[0], attached.offset[1], attached.offset[2]);
        follower->ActionArea().SetFollowTarget(leader, direction, attached.distance);
        if (leader) follower->MoveingValueClear();
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_ATTACED_BT");
}

void PlayScene::receive_eSUB_CMD_MOVE_ATTACED_END_BT(XPacket& packet)
{
    STMoverIdInfo follower;
    if (!ReadRecord(packet, follower)) return;
    if (CMoverEx* mover = MoverOfId(follower.moverId)) mover->ActionArea().SetFollowTarget(nullptr, hkvVec3(), 0.0f);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_ATTACED_END_BT");
}

// A player boards a public transport. The local player boards behind a black fade unless the line has no route;
// a player still waiting to be made boards once it exists. The ride does not use the value that the server keeps
// with the ride request.
void PlayScene::receive_eSUB_CMD_MOVE_TRANSPORT_TAKE(XPacket& packet)
{
    STTransportInfo ride;
    if (!ReadRecord(packet, ride)) return;
    const uint32_t playerId = ride.moverId;
    const auto transportId = static_cast<uint16_t>(ride.transportInfoId);
    const float rideValue = ride.transportFloat;
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (!player)
    {
        if (objects && objects->IsPendingPlayer(playerId)) objects->AddTransportBoarding(playerId, transportId, rideValue);
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_TRANSPORT_TAKE : %d", transportId);
        return;
    }
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Transport_Info* row = tables ? tables->FindTransportInfo(transportId) : nullptr;
    if (!row) return;
    if (player->IsLocalPlayer() && std::u16string_view(row->pathName) != kNoRoutePath)
    {
        DoScreenFadeInOut(ScreenFadeRequest{kTransportFadeSeconds, ScreenFadeRequest::kHalfFade,
                                            &TransportFadeColor(), false, MakeTakeTransportJob(transportId, rideValue)});
        SaveVisibilityForRide();
    }
    else
        player->TakeTransport(transportId, rideValue);
    // The regional movement window offers rides: once on board it has nothing more to offer.
    constexpr int32_t kRegionalMovement = RegionalMovementDialog_cl::kDialogType;
    if (const QuillmarshUIBase_cl* window = m_inGamePanel ? m_inGamePanel->GetDialog(kRegionalMovement) : nullptr;
        player->IsLocalPlayer() && window && window->GetVisible())
        m_inGamePanel->Toggle(kRegionalMovement, nullptr);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_TRANSPORT_TAKE : %d", transportId);
}

// While the ride lasts the terrain and object visibility options are level 2; leaving gives the saved ones back.
void PlayScene::SaveVisibilityForRide()
{
    COptionManager& options = COptionManager::GetInstance();
    // A second boarding before leaving keeps what the first one saved, not the ride's own level.
    if (!m_rideVisibilitySaved)
    {
        m_savedTerrainVisibility = static_cast<uint8_t>(options.GetTerrainVisibility());
        m_savedObjectVisibility = static_cast<uint8_t>(options.GetObjectVisibility());
        m_rideVisibilitySaved = true;
    }
    options.SetTerrainVisibility(kRideVisibility, true);
    options.SetObjectVisibility(kRideVisibility, true);
}

void PlayScene::RestoreVisibilityAfterRide()
{
    if (!m_rideVisibilitySaved) return;
    m_rideVisibilitySaved = false;
    COptionManager& options = COptionManager::GetInstance();
    options.SetTerrainVisibility(m_savedTerrainVisibility, true);
    options.SetObjectVisibility(m_savedObjectVisibility, true);
}

// Only the local player is let off by this message, behind a black fade; others leave their ride at its end.
void PlayScene::receive_eSUB_CMD_MOVE_TRANSPORT_OFF(XPacket& packet)
{
    STMoverIdInfo player;
    if (!ReadRecord(packet, player)) return;
    if (CMyPlayer* me = MyPlayer(); me && static_cast<uint32_t>(me->GetObjectId()) == player.moverId)
    {
        DoScreenFadeInOut(ScreenFadeRequest{kTransportFadeSeconds, ScreenFadeRequest::kHalfFade,
                                            &TransportFadeColor(), false, MakeLeaveTransportJob()});
        RestoreVisibilityAfterRide();
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_TRANSPORT_OFF");
}

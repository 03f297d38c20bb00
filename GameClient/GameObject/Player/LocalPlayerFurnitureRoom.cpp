// The pick-up key's actions on the personal room's furniture, for the local player passed in: sitting down on the
// nearby piece at a seat drawn at random, the search for that piece and its marker plate.
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/OS/Random.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr const char* kFurnitureSound = "/PC/MyRoom/Interaction";
constexpr char16_t kNoSeat[] = u"0";
constexpr int32_t kPlateFurniture = 2;
constexpr float kFurniturePlateHeightLimit = 200.0f;
constexpr float kFurnitureReach = 80.0f;

// The seats of a piece: its animation entries other than "0".
int32_t CountSeats(const tb_Myroom_Furniture& row)
{
    int32_t seats = 0;
    for (const WText<2047>& loop : row.loopAnimations)
        if (std::u16string_view(loop.c_str()) != kNoSeat) ++seats;
    return seats;
}
} // namespace

// The play scene's room placement layer; null outside the play scene or without a room.
CBatchLayer* LocalPlayerFurniture::GetRoomBatchLayer()
{
    const PlayScene* scene = PlayScene::FindCurrent();
    return scene ? scene->GetPlacementLayer() : nullptr;
}

// The placed piece nearest the player within the reach (measured to its box); null outside a room, while the
// room is edited or while the player uses furniture.
const CBatchObject* LocalPlayerFurniture::FindNearestFurniture(float reach) const
{
    const CBatchLayer* layer = GetRoomBatchLayer();
    if (!layer || CMyRoomMgr::GetInstance().IsEditing() ||
        m_owner.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
        return nullptr;
    return layer->FindNearestFurniture(m_owner.GetPosition(), reach);
}

// Half the diagonal of the piece's box above it, at most 200; false when the room has no such piece.
bool LocalPlayerFurniture::FurnitureMarkerPoint(int64_t key, hkvVec3& point)
{
    const CBatchLayer* layer = key != LocalPlayerFurniture::kNoFurniture ? GetRoomBatchLayer() : nullptr;
    const CBatchObject* object = layer ? layer->GetBatchObject(key) : nullptr;
    if (!object) return false;
    const float lift = std::min(0.5f * object->GetLargestDiagonal(), kFurniturePlateHeightLimit);
    point = object->GetPosition() + hkvVec3(0.0f, 0.0f, lift);
    return true;
}

// The plate of the nearest piece of furniture, only when no door, no flowerpot and no new plate came up in
// this search; true when a new plate went up.
bool LocalPlayerFurniture::SetFurnitureMarker(HeadUpDisplay_cl& hud, bool roomPlaceOrChanged)
{
    const CBatchObject* nearest = roomPlaceOrChanged ? nullptr : FindNearestFurniture(kFurnitureReach);
    if (!nearest)
    {
        ClearFurnitureMarker(hud);
        return false;
    }
    if (nearest->m_serial == GetNearbyKey()) return false;
    ClearFurnitureMarker(hud);
    SetNearby(nearest->m_serial);
    hkvVec3 point;
    FurnitureMarkerPoint(GetNearbyKey(), point);
    m_owner.MarkerPlates().PutMarkerPlate(hud, kPlateFurniture, point, GetNearbyKey());
    return true;
}

void LocalPlayerFurniture::ClearFurnitureMarker(HeadUpDisplay_cl& hud)
{
    if (HasNearby()) m_owner.MarkerPlates().RemoveMarkerPlate(hud, GetNearbyKey());
    ClearNearby();
}

bool LocalPlayerFurniture::UseNearbyFurniture()
{
    if (IsUsePending() || CMyRoomMgr::GetInstance().IsEditing()) return false;
    const CBatchLayer* layer = HasNearby() ? GetRoomBatchLayer() : nullptr;
    const CBatchObject* object = layer ? layer->GetBatchObject(GetNearbyKey()) : nullptr;
    if (!object || !object->m_furniture) return false;
    const int32_t seats = CountSeats(*object->m_furniture);
    if (seats < 1) return false;
    const uint8_t seat = static_cast<uint8_t>(OS::Rand() % seats);
    const hkvVec3 position = object->GetPosition();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_ITEM_USE(
        m_owner.GetObjectId(), GetNearbyKey(), m_owner.GetPosition(), m_owner.Turn().GetDestYaw(), position,
        object->GetOrientation().x, seat);
    MarkUseSent();
    m_owner.MoveReport().SetAllowed(false);
    GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, kFurnitureSound, m_owner.GetPosition());
    return true;
}

void LocalPlayerFurniture::RequestReleaseUsedFurniture()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(
        m_owner.GetObjectId(), static_cast<int64_t>(m_owner.FurnitureUse().GetUsedRoomItemId()));
    m_owner.ResetLoopMotionState();
}

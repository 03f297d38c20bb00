// The pick-up key's actions on the personal room: opening or closing the nearby door and sitting down on the
// nearby piece of furniture at a seat drawn at random.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/MotionType.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/OS/Random.h"

#include <string_view>

namespace
{
constexpr const char* kFurnitureSound = "/PC/MyRoom/Interaction";
constexpr char16_t kNoSeat[] = u"0";

const CBatchObject* FindPlacedObject(int64_t key)
{
    const PlayScene* scene = PlayScene::FindCurrent();
    const CBatchLayer* layer = scene ? scene->GetPlacementLayer() : nullptr;
    // A negative key stands for no object and is never looked up.
    return layer && key >= 0 ? layer->GetBatchObject(key) : nullptr;
}

// The seats of a piece: its animation entries other than "0".
int32_t CountSeats(const tb_Myroom_Furniture& row)
{
    int32_t seats = 0;
    // The view makes the comparison go by text instead of by pointer. Entries "a", "0", "b" count
    // as 2 seats.
    for (const WText<2047>& loop : row.loopAnimations)
        if (std::u16string_view(loop.c_str()) != kNoSeat) ++seats;
    return seats;
}
} // namespace

bool CMyPlayer::ToggleNearbyDoor()
{
    const CMyRoomMgr::DoorRecord* door = m_nearbyDoor >= 0 ? CMyRoomMgr::GetInstance().FindDoor(m_nearbyDoor) : nullptr;
    // A door still moving refuses the key, so no new request goes out until its remaining move has
    // run down.
    if (!door || door->remainingMove > 0.0f) return false;
    // Only the wanted state is sent: 1 for a door in state 0, otherwise 0. The local record is not
    // changed here.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_DOOR_STATE(
        GetObjectId(), static_cast<uint8_t>(m_nearbyDoor), door->state == 0 ? 1 : 0);
    m_positionSync = 0;
    return true;
}

// Returns false without sending anything while an earlier use is pending, while the room is being
// edited, or when the piece has no furniture row or no seat.
bool CMyPlayer::UseNearbyFurniture()
{
    if (m_furnitureUsePending || CMyRoomMgr::GetInstance().IsEditing()) return false;
    const CBatchObject* object = FindPlacedObject(m_nearbyFurnitureKey);
    if (!object || !object->m_furniture) return false;
    const int32_t seats = CountSeats(*object->m_furniture);
    // Also guards the remainder below, which would otherwise divide by zero.
    if (seats < 1) return false;
    m_furnitureUsed = 1;
    // The draw lies between 0 and seats - 1: with 3 seats, a random value of 7 gives seat 1.
    const uint8_t seat = static_cast<uint8_t>(OS::Rand() % seats);
    const hkvVec3 position = object->GetPosition();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_ITEM_USE(
        GetObjectId(), m_nearbyFurnitureKey, GetPosition(), GetYaw(), position, object->GetOrientation().x, seat);
    // Stays set after the return, so pressing the key again sends no second request until the flag
    // is cleared.
    m_furnitureUsePending = 1;
    m_positionSync = 0;
    GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, kFurnitureSound, GetPosition());
    return true;
}

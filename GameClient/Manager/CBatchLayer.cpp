#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <cmath>

namespace
{
// Furniture categories that stand on the room grid: floor and wall pieces and their kinds without a grid
// footprint of their own.
bool IsGridCategory(uint32_t category)
{
    return category == 1 || category == 2 || category == 8 || category == 9;
}
} // namespace

CBatchLayer::CBatchLayer(InGamePanel_cl* panel) : m_panel(panel) {}

CBatchLayer::~CBatchLayer() = default;

void CBatchLayer::PlaceItem(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_Myroom_Furniture* furniture = item ? tables->GetMyroomFurniture(item->furnitureId) : nullptr;
    if (!furniture) return;
    std::unique_ptr<CBatchObject>& slot = m_placedObjects[serial];
    if (!slot) slot = std::make_unique<CBatchObject>();
    CBatchObject& object = *slot;
    // Another item under the same serial shows its own model.
    if (object.m_itemId != itemId && object.HasVisual()) object.Release();
    object.m_serial = serial;
    object.m_itemId = itemId;
    object.m_cellId = cellId;
    object.m_rotation = rotation;
    object.m_furniture = furniture;
    if (!IsGridCategory(furniture->category) || object.HasVisual()) return;
    object.Create(static_cast<int32_t>(furniture->visualKind), OS::Utf16ToUtf8(furniture->modelName).c_str());
}

CBatchObject* CBatchLayer::GetBatchObject(int64_t serial) const
{
    const auto found = m_placedObjects.find(serial);
    return found == m_placedObjects.end() ? nullptr : found->second.get();
}

const CBatchObject* CBatchLayer::FindNearestFurniture(const hkvVec3& point, float reach) const
{
    const CBatchObject* nearest = nullptr;
    float best = reach;
    for (const auto& [serial, object] : m_placedObjects)
    {
        if (!object->m_furniture || !object->HasVisual()) continue;
        const hkvVec3 at = object->GetPosition();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) continue;
        const float distance = (point - at).getLength() - 0.5f * object->GetLargestEdge();
        if (distance >= best) continue;
        best = distance;
        nearest = object.get();
    }
    return nearest;
}

void CBatchLayer::ClearPlacedObjects()
{
    m_placedObjects.clear();
}

bool CBatchLayer::IsCameraFadeObject(const VisBaseEntity_cl* entity) const
{
    for (const auto& [serial, object] : m_placedObjects)
        if (object->m_furniture && object->OwnsEntity(entity)) return object->m_furniture->cameraFade != 0;
    return false;
}

void CBatchLayer::RemovePlacedObject(int64_t serial)
{
    m_placedObjects.erase(serial);
}

// No piece has been moved while the grid's editing is not there, so the list is empty.
void CBatchLayer::SendEditEnd()
{
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EDIT_END(STMyRoomItemList{});
}

void CBatchLayer::SetDoorState(int32_t door, bool open)
{
    if (door < 0 || door >= kDoorCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "CBatchLayer::SetDoorState invalid door %d", door);
        return;
    }
    m_openDoors[static_cast<size_t>(door)] = open;
}

bool CBatchLayer::IsDoorOpen(int32_t door) const
{
    return door >= 0 && door < kDoorCount && m_openDoors[static_cast<size_t>(door)];
}

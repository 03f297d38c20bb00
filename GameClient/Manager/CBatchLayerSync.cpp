// The room's two views of its goods: the saved one the server holds and the placed one shown in the room. Local
// moves change only the placed view until the end of the edit reports them; the edit end's reply makes the
// saved view the placed one.
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

#include <algorithm>

const tb_Myroom_Furniture* CBatchLayer::FurnitureOfItem(uint32_t itemId) const
{
    // The tables are looked up on each call and may not exist yet; that case, like an unknown item
    // id, gives null, which SetPlacement and ApplyItemAdd take as "change nothing".
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    return item ? tables->GetMyroomFurniture(item->furnitureId) : nullptr;
}

void CBatchLayer::AddPickEntity(const CBatchObject& object)
{
    VisBaseEntity_cl* entity = object.GetMainEntity();
    // Keeps an entity from being listed twice when the same piece is added again; a piece without
    // an entity adds nothing.
    if (entity && std::find(m_pickEntities.begin(), m_pickEntities.end(), entity) == m_pickEntities.end())
        m_pickEntities.push_back(entity);
}

void CBatchLayer::RemovePickEntity(const CBatchObject& object)
{
    std::erase(m_pickEntities, object.GetMainEntity());
}

void CBatchLayer::SetPlacement(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation)
{
    const tb_Myroom_Furniture* furniture = FurnitureOfItem(itemId);
    // Must come before the map access below: operator[] inserts an empty slot for a new serial,
    // and FindSavedObject would then find a serial without an object.
    if (!furniture) return;
    std::unique_ptr<CBatchObject>& slot = m_savedObjects[serial];
    if (!slot) slot = std::make_unique<CBatchObject>();
    slot->m_serial = serial;
    slot->m_itemId = itemId;
    slot->m_cellId = cellId;
    slot->m_rotation = rotation;
    slot->m_width = static_cast<int32_t>(furniture->footprintWidth);
    slot->m_depth = static_cast<int32_t>(furniture->footprintDepth);
    slot->m_furniture = furniture;
    PlaceItem(serial, itemId, cellId, rotation);
}

void CBatchLayer::ApplyItemAdd(const STMyRoomItemInfo& record)
{
    const uint32_t itemId = static_cast<uint32_t>(record.placeValue);
    const uint32_t cellId = static_cast<uint32_t>(record.placeValue2);
    const int32_t rotation = record.placeFlag;
    const tb_Myroom_Furniture* furniture = FurnitureOfItem(itemId);
    if (!furniture) return;
    CBatchObject* object = GetBatchObject(record.objectKey);
    if (object)
    {
        // Runs while the object still holds its old cell, rotation and footprint; the call at the
        // end passes the serial once the new values are in. Overwriting the fields first would
        // lose the old place.
        PositionObject(object, kNoOwner);
        // Compared before the fields are overwritten. A piece at cell 12, rotation 0 that gets
        // cell 12, rotation 1 is marked; a repeat of the same place leaves the mark as it was.
        if (object->m_cellId != cellId || object->m_rotation != rotation) object->m_moved = 1;
        object->m_serial = record.objectKey;
        object->m_itemId = itemId;
        object->m_cellId = cellId;
        object->m_rotation = rotation;
        object->m_width = static_cast<int32_t>(furniture->footprintWidth);
        object->m_depth = static_cast<int32_t>(furniture->footprintDepth);
        object->m_furniture = furniture;
        if (!object->HasVisual()) LayOutNewModel(*object);
    }
    else
    {
        PlaceItem(record.objectKey, itemId, cellId, rotation);
        // Looked up again because PlaceItem may have placed nothing; then there is nothing to pick
        // or show.
        object = GetBatchObject(record.objectKey);
        if (!object) return;
        AddPickEntity(*object);
    }
    object->SetVisible(true);
    PositionObject(object, object->m_serial);
}

void CBatchLayer::RemoveItem(int64_t serial)
{
    const auto found = m_placedObjects.find(serial);
    if (found == m_placedObjects.end()) return;
    CBatchObject& object = *found->second;
    // The order matters: the cells, the pick list and the selection are dealt with while the
    // object still exists, since the erase destroys it and would leave those pointers dangling.
    // The saved record stays until CommitPlacement.
    PositionObject(&object, kNoOwner);
    if (object.HasVisual()) RemovePickEntity(object);
    if (m_selectedObject == &object) m_selectedObject = nullptr;
    m_placedObjects.erase(found);
}

void CBatchLayer::CommitPlacement()
{
    for (const auto& [serial, object] : m_placedObjects)
        SetPlacement(serial, object->m_itemId, object->m_cellId, object->m_rotation);
    // Drops saved pieces that are no longer placed: with 1 and 2 saved and 2 and 3 placed, the
    // loop above adds 3 and this removes 1.
    std::erase_if(m_savedObjects, [this](const auto& entry) { return !m_placedObjects.contains(entry.first); });
}

void CBatchLayer::SendEditEnd()
{
    STMyRoomItemList moved;
    for (const auto& [serial, object] : m_placedObjects)
    {
        const CBatchObject* saved = FindSavedObject(serial);
        // A saved piece is compared by place, so one moved away and back is not reported although
        // its m_moved is 1. A piece with no saved record has nothing to compare with and goes by
        // m_moved.
        const bool changed = saved ? saved->m_cellId != object->m_cellId || saved->m_rotation != object->m_rotation
                                   : object->m_moved != 0;
        if (!changed) continue;
        moved.items.push_back({serial, static_cast<int32_t>(object->m_itemId), static_cast<uint8_t>(object->m_rotation),
                               static_cast<int32_t>(object->m_cellId)});
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EDIT_END(moved);
}

CBatchObject* CBatchLayer::FindSavedObject(int64_t serial) const
{
    // The map keeps ownership; the pointer is good until CommitPlacement drops the serial or
    // ClearSavedObjects runs.
    const auto found = m_savedObjects.find(serial);
    return found == m_savedObjects.end() ? nullptr : found->second.get();
}

void CBatchLayer::ClearSavedObjects()
{
    m_savedObjects.clear();
}

std::vector<int64_t> CBatchLayer::GetPlacedSerials(bool saved) const
{
    // A copy of the keys, so a caller can remove pieces while walking the result.
    std::vector<int64_t> serials;
    for (const auto& [serial, object] : saved ? m_savedObjects : m_placedObjects)
        serials.push_back(serial);
    return serials;
}

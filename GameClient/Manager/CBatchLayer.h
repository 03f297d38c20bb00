#pragma once
// The furnishing layer of a personal room, so far in its least form: the objects placed in the room, kept by
// their server serial in serial order, and what the follow camera asks of them. The play scene creates it for
// the room and deletes it when the scene ends.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <map>
#include <memory>

class CBatchObject;
class InGamePanel_cl;
class VisBaseEntity_cl;

class CBatchLayer
{
public:
    explicit CBatchLayer(InGamePanel_cl* panel);
    ~CBatchLayer();
    CBatchLayer(const CBatchLayer&) = delete;
    CBatchLayer& operator=(const CBatchLayer&) = delete;

    // Shows a placed item: the object of the serial takes the item and its furniture row (a new one is added),
    // and a piece that stands on the room grid gets its model when it has none. An item without its item or
    // furniture row places nothing.
    void PlaceItem(int64_t serial, uint32_t itemId, uint32_t cellId, int32_t rotation);
    // The placed object of the serial; null when none.
    CBatchObject* GetBatchObject(int64_t serial) const;
    size_t GetPlacedObjectCount() const { return m_placedObjects.size(); }
    // The placed piece with a model and a furniture row nearest the point, measured to its box (the distance less
    // half its longest edge), when that is below the reach; pieces at no finite place are passed over; null when
    // none.
    const CBatchObject* FindNearestFurniture(const hkvVec3& point, float reach) const;
    // Deletes every placed object with its model.
    void ClearPlacedObjects();

    // Whether the entity belongs to a placed piece whose furniture row asks the camera to fade it: the first
    // placed object (in serial order) that owns the entity and has a furniture row decides; false when none.
    bool IsCameraFadeObject(const VisBaseEntity_cl* entity) const;

private:
    InGamePanel_cl* m_panel = nullptr;
    std::map<int64_t, std::unique_ptr<CBatchObject>> m_placedObjects;
};

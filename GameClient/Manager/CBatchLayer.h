#pragma once
// The furnishing layer of a personal room, so far in its least form: the objects placed in the room, kept by
// their server serial in serial order, and what the follow camera asks of them. The play scene creates it for
// the room and deletes it when the scene ends.
#include "Platform/Engine/hkvVec3.h"

#include <array>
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

    // ---- what the room messages ask of the layer ----
    // The piece of the serial leaves the room with its model; nothing for an unknown serial.
    void RemovePlacedObject(int64_t serial);
    // Furnishing: the edit flag the edit-start reply sets and the edit-end reply clears.
    void SetEditEnabled(bool on) { m_editEnabled = on; }
    bool IsEditEnabled() const { return m_editEnabled; }
    // Where the room camera of furnishing looks from and at, the room's centre and the camera's value, as the
    // room set-up stores them.
    struct EditCamera
    {
        hkvVec3 eye;
        hkvVec3 lookAt;
        hkvVec3 centre;
        float value = 0.0f;
    };
    void SetEditCamera(const EditCamera& camera) { m_editCamera = camera; }
    const EditCamera& GetEditCamera() const { return m_editCamera; }
    // The end of furnishing goes to the server with the pieces that moved.
    void SendEditEnd();
    // Doors 0 to 9 of the room: open or closed; another number is refused.
    static constexpr int32_t kDoorCount = 10;
    void SetDoorState(int32_t door, bool open);
    bool IsDoorOpen(int32_t door) const;

private:
    InGamePanel_cl* m_panel = nullptr;
    std::map<int64_t, std::unique_ptr<CBatchObject>> m_placedObjects;
    bool m_editEnabled = false;
    EditCamera m_editCamera;
    std::array<bool, kDoorCount> m_openDoors{};
};

#pragma once
// What the marker search found near the local player and the pick-up key acts on: the NPC, the interactive
// object ahead and the social item here (object ids, 0 for none), and in the personal room the door and the
// flowerpot (indexes, -1 for none); with the flowerpot being watered. The player searches and puts up the
// plates; the pick-up key acts here, on its player.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class CDropObject;
class CInteractiveObject;
class IFlowerpotWindow;
class CMyPlayer;
class CNpc;
class CSocialItemObject;

class LocalPlayerNearby
{
public:
    explicit LocalPlayerNearby(CMyPlayer& owner) : m_owner(owner) {}

    static constexpr int8_t kNoDoor = -1;
    static constexpr int32_t kNoPollen = -1;
    static constexpr float kDropSearchRange = 10000.0f;
    static constexpr float kNpcTalkRange = 300.0f;

    // What the pick-up key acted on.
    enum class PickupResult : uint8_t
    {
        kNothing,
        kDrop,
        kNpc,
        kPollen,
        kInteractiveObject,
        kDoor,
        kFurniture,
        kSocialItem
    };
    // The window the flowerpot key opens on the room's own pot and that walking away closes; start-up hands it in.
    static void SetFlowerpotWindow(IFlowerpotWindow* window);

    PickupResult ActionPickup(CDropObject* drop);
    CNpc* FindNearestNpcMarker(float maxDistance) const;
    CInteractiveObject* FindInteractionAhead() const;
    CSocialItemObject* FindInteractionHere() const;
    bool TalkToNearestNpc() const;
    bool ToggleNearbyDoor();
    bool UseNearbyPollen();
    bool UseNearbyInteractiveObject();
    bool UseNearbySocialItem() const;
    // The room's door and flowerpot near a point and the points their plates stand at.
    static int32_t GetRoomDoorAt(const hkvVec3& position);
    static int32_t GetRoomPollenAt(const hkvVec3& position);
    static bool RoomDoorMarkerPoint(int32_t door, hkvVec3& point);
    static bool RoomPollenMarkerPoint(int32_t pollen, hkvVec3& point);

    uint32_t GetNpcId() const { return m_npcId; }
    void SetNpcId(uint32_t id) { m_npcId = id; }
    uint32_t GetInteractiveId() const { return m_interactiveId; }
    void SetInteractiveId(uint32_t id) { m_interactiveId = id; }
    uint32_t GetSocialItemId() const { return m_socialItemId; }
    void SetSocialItemId(uint32_t id) { m_socialItemId = id; }
    int8_t GetDoor() const { return m_door; }
    void SetDoor(int8_t door) { m_door = door; }
    bool HasDoor() const { return m_door != kNoDoor; }
    // The flowerpot index of the personal room, counted from 0.
    int32_t GetPollen() const { return m_pollen; }
    void SetPollen(int32_t pollen) { m_pollen = pollen; }
    bool HasPollen() const { return m_pollen != kNoPollen; }
    // Neither the door nor the flowerpot of the room.
    void ClearRoomPlaces();
    // Nothing near at all.
    void Clear();

    // The flowerpot being watered plus 1; 0 while none.
    int32_t GetPollenHelpItem() const { return m_pollenHelpItem; }
    void SetPollenHelpItem(int32_t item) { m_pollenHelpItem = item; }
    void SetPollenHelpAction(int32_t item, int32_t start);
    static void ReportReadyPollens();
    // The pre-think's cultivation check: the open cultivation window closes once the player stands farther than
    // kCultivationRange from the flowerpot it shows (while the room knows that pot).
    void CloseFarCultivation() const;
    static constexpr float kCultivationRange = 200.0f;
    // No part of the program sets the cool-down: watering is never refused by it.
    float GetPollenHelpCoolTime() const { return m_fPollenHelpCoolTime; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint32_t m_npcId = 0;
    uint32_t m_interactiveId = 0;
    uint32_t m_socialItemId = 0;
    int8_t m_door = kNoDoor;
    int32_t m_pollen = kNoPollen;
    int32_t m_pollenHelpItem = 0;
    float m_fPollenHelpCoolTime = 0.0f;
};

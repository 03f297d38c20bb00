#pragma once
// Where a character last stood safely, where the server wants it, and whether a loaded zone holds it. While
// no loaded zone holds the character, the snapshot freezes it in the air; once one holds the wanted position
// it drops the character onto the floor there and releases it. Every character has one, its own; the
// manager lists the live snapshots so that zone loads and unloads reach them.
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/VisGroundProbeMemo.h"

#include <cstdint>
#include <vector>

class CMover;
class hkvAlignedBBox;

// The zone's box widened by the margin in x and y (not in z), bounds included.
bool ZoneBoxContains(const hkvAlignedBBox& box, float margin, const hkvVec3& point);

class VLocationSnapshot_cl
{
public:
    enum LocationState : int32_t
    {
        LOCATION_ZONE_MISSING = 1,
        LOCATION_NEED_PLACE = 2,
        LOCATION_PLACED = 4,
        // Every check is off; only other parts of the character set and clear it.
        LOCATION_LOCKED = 8,
    };
    // A fall of this much below the safe position makes the snapshot look for ground.
    static constexpr float kFallCheckDepth = 100.0f;

    explicit VLocationSnapshot_cl(CMover& owner);
    virtual ~VLocationSnapshot_cl();
    VLocationSnapshot_cl(const VLocationSnapshot_cl&) = delete;
    VLocationSnapshot_cl& operator=(const VLocationSnapshot_cl&) = delete;

    // The per-frame check, from the owner's pre-think.
    bool Update();
    // While the owner stands on a floor close under it, its position is the safe one.
    void UpdateSafePosition();
    // Tries to place the owner in a loaded zone now; true when it was placed.
    bool CheckZoneLoaded();
    void SetLocationPos(const hkvVec3& position);
    // True while the current wait runs; the first call without a wait starts one of no length.
    bool CheckWaitTime();
    // Drops the owner onto the floor near the position; a failed drop leaves it where it was.
    bool TryPlaceAt(const hkvVec3& position);
    bool IsInLoadedZone(const hkvVec3& position) const;
    void MarkZoneUnloaded();
    // The pending location is dropped and the owner counts as placed where it is (a remote fall takes it over).
    void ClearLocation();

    virtual void StartWaitTimer() {}
    virtual bool OnPlaced();
    virtual void OnZoneMissing();

    int32_t GetLocationState() const { return m_iState; }
    bool HasLocationState(int32_t bits) const { return (m_iState & bits) != 0; }
    void SetLocationState(int32_t bits) { m_iState |= bits; }
    void ClearLocationState(int32_t bits) { m_iState &= ~bits; }
    const hkvVec3& GetSafePos() const { return m_vSafePos; }
    const hkvVec3& GetPendingPos() const { return m_vPendingPos; }
    bool HasPendingPos() const { return m_bPendingPos; }
    // The zone the owner was last placed in (its index in the world's zone list); -1 for none.
    int32_t GetPlacedZone() const { return m_iZone; }
    void StartWait(uint32_t milliseconds);
    // Entering the standing motion ends the wait.
    void ResetWait() { m_dwWaitStart = 0; }
    uint32_t GetWaitStart() const { return m_dwWaitStart; }
    uint32_t GetWaitTime() const { return m_dwWaitTime; }

protected:
    // Whether the owner is the local player, for whom the world streams the zone at the wanted position.
    virtual bool IsSnapshotOfLocalPlayer() const { return false; }
    CMover& GetOwner() const { return m_owner; }

    uint32_t m_dwWaitStart = 0;
    uint32_t m_dwWaitTime = 0;
    int32_t m_iState = LOCATION_ZONE_MISSING;
    hkvVec3 m_vSafePos;

private:
    friend class VLocationSnapshotManager_cl;

    hkvVec3 ChooseWantedPosition() const;
    bool MarkPlaced();
    bool RunFallCheck();

    CMover& m_owner;
    // The floor found below the last place that was not safe: a character standing off the floor asks it again
    // only when it moved or the ground changed.
    VisGroundProbeMemo m_safeProbe;
    int32_t m_iZone = -1;
    bool m_bPendingPos = false;
    hkvVec3 m_vPendingPos;
};

// The live snapshots in registration order (not owned). The world's de-initialisation empties the list.
class VLocationSnapshotManager_cl : public IVisCallbackHandler_cl
{
public:
    static VLocationSnapshotManager_cl& GetInstance();

    void Register(VLocationSnapshot_cl* snapshot);
    void Unregister(VLocationSnapshot_cl* snapshot);
    // A zone of the world's zone list finished loading (true) or was unloaded (false).
    void OnZoneStateChanged(int32_t zoneIndex, bool loaded);
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    const std::vector<VLocationSnapshot_cl*>& GetSnapshots() const { return m_snapshots; }

private:
    std::vector<VLocationSnapshot_cl*> m_snapshots;
};

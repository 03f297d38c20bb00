#pragma once
// The drops of the world by their serial: those still in their creation directing and those that have landed.
// Ten times a second it moves landed drops to the ground, removes drops whose pick-up has finished, asks for
// the currencies and automatic items the local player walks close to, and keeps one HUD plate over the
// nearest other drop within reach. It has no instance of its own: it is the member of the process-wide
// contents snapshot.
#include "Platform/Engine/hkvVec3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CDropObject;
class IContentsUiHost;
struct DropGroup;

class DropObjectHandler
{
public:
    static constexpr float kTickInterval = 0.1f;
    // A plate shows over an ordinary drop closer than this; an automatic item is asked for within it.
    static constexpr float kPlateRange = 200.0f;
    // Refused automatic pick-ups warn in the chat at most this often (seconds), whatever the currency.
    static constexpr float kWarningInterval = 3.0f;
    // The last warning's time before any: a warning in the first seconds of the clock is not held back.
    static constexpr float kNoWarningYet = -kWarningInterval;
    // The money counter never reaches this: a pick-up that would is refused, by the tick and the request alike.
    // Soul points and ether may reach it; the tick refuses only what would go past it.
    static constexpr int64_t kHeldAmountCap = 99'999'999'999'999;
    static bool ReachesCap(int64_t held, int32_t count) { return held + static_cast<int64_t>(count) >= kHeldAmountCap; }
    static bool PassesCap(int64_t held, int32_t count) { return held + static_cast<int64_t>(count) > kHeldAmountCap; }
    // Posts the refusal's chat line unless one was posted less than 3 s ago (by any currency, tick or request).
    void WarnThrottled(IContentsUiHost& host, uint16_t textId);

    // Starts and ends with no drops; the start also with no warning posted and no send lock.
    void Init();
    void DeInit();

    // One drop per block, made from its first record and filed as pending; a block of which nothing is made
    // is skipped. The boss flag gives ether drops their big effects.
    void CreateDrops(std::vector<std::unique_ptr<DropGroup>> blocks, bool boss);
    // The drop of the block's record at the index, keeping the block; filed as pending. Null when the record
    // is empty or its item cannot be made.
    CDropObject* CreateDropFromRecord(std::unique_ptr<DropGroup> block, int32_t index, bool boss = false);
    // Starts the creation directing of every pending drop with the serial (not without a local player).
    void StartCreation(uint64_t serial);
    void QueueRemoval(uint64_t serial);
    // Releases and destroys the ground drop with the serial; false when no ground drop has it.
    bool RemoveDrop(uint64_t serial);
    // Every ground and then every pending drop of the owner is released and destroyed.
    void RemoveDropsOfOwner(uint32_t ownerId);
    // Forgets every drop and destroys every drop object.
    void ClearAllDrops();
    // Forgets every drop, leaving the objects to the object manager that is clearing them. A shown plate stays
    // until the next tick, which finds no drop under it and removes it.
    void Clear();

    size_t GetDropCount() const { return m_ground.size(); }
    // The ground drop at the index; null past the end or when its object is gone.
    CDropObject* GetDropAt(size_t index) const;
    // Whether a pending or ground drop's landing position lies closer than the radius to the point.
    bool IsDropNear(const hkvVec3& point, float radius) const;
    // The nearest landed drop within the range that is neither an automatic item nor being picked up; null when
    // there is none.
    CDropObject* FindNearestDrop(const hkvVec3& point, float range) const;
    // Shows or hides every pending and then every ground drop, one log line each (a cut-scene hides them while
    // it plays).
    void SetDropObjectsVisible(bool visible);
    // Whether the automatic pick-up may ask for the drop at that distance: within the currency's radius (200
    // for other items) and, for a currency, without passing the cap of the held amount.
    bool CheckAutoPickup(const CDropObject* drop, float distance);
    // The per-frame step: the tick above, at most every 0.1 s and not while the send lock holds.
    void UpdateDrops(float dt);

    size_t GetFallingCount() const { return m_pending.size(); }
    size_t GetLandedCount() const { return m_ground.size(); }
    // The tick stands still until this engine time (a pick-up request sets it 1 s ahead, its reply clears it).
    void SetSendLockEnd(float time) { m_sendLockEnd = time; }
    float GetSendLockEnd() const { return m_sendLockEnd; }
    // The game-object id of the drop whose plate the HUD shows; -1 when none.
    int32_t GetPlateDropId() const { return m_plateDropId; }
    // The ground drop the shown plate is over; null when no plate shows or its drop is gone.
    CDropObject* GetPlateDrop() const;
    // The ether picked up since the ether notice last closed; adding gives the new total.
    int32_t AddEther(int32_t count) { return m_etherTotal += count; }
    int32_t GetEtherTotal() const { return m_etherTotal; }
    void ResetEtherTotal() { m_etherTotal = 0; }

private:
    void MoveLandedDrops();
    void RemoveFinishedDrops();
    // Asks for the automatic drops in reach and answers the nearest other drop within the plate range.
    CDropObject* PickUpNearbyDrops(const hkvVec3& playerPosition);
    void UpdatePlate(IContentsUiHost& host, const CDropObject* candidate);
    void Release(uint64_t serial);

    std::vector<uint64_t> m_pending;
    std::vector<uint64_t> m_ground;
    std::vector<uint64_t> m_removals;
    int32_t m_plateDropId = -1;
    // The plate keeps its first key while it moves to a nearer drop, so the drop under it is kept apart.
    uint64_t m_plateSerial = 0;
    float m_warningTime = kNoWarningYet;
    float m_tickAccumulator = 0.0f;
    float m_sendLockEnd = 0.0f;
    int32_t m_etherTotal = 0;
};

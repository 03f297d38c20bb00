#pragma once
// World contents: the server's drop announcements become drop objects with a creation delay, a scatter and a
// free landing spot; jackpots get their effect, sound and notice; a boss's drops wait for its death directing;
// a granted pick-up shows what was picked up and a refused one releases the drop. It also carries the portal
// directing.
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"

#include <cstdint>
#include <functional>

class IContentsUiHost;
#include <vector>

class ContentsSnapshot
{
public:
    virtual ~ContentsSnapshot() = default;

    static ContentsSnapshot& GetInstance();

    void Init();
    void DeInit();

    // The pick-up refusal that makes the drop disappear; any other refusal leaves it requestable again.
    static constexpr uint32_t kPickupGoneResult = 52501;
    // A landing spot keeps this far from every other drop.
    static constexpr float kLandingSpacing = 70.0f;

    // One drop object per announced item, currencies and automatic items scattered up to 30 units, each
    // appearing a little after the one before, on a free landing spot near where it fell.
    void SpawnDrops(const STDropListInfo& record);
    // A boss's drops wait until its death directing lets them fall, in the order they came.
    void HoldBossDrops(const STDropListInfo& record);
    void ReleaseBossDrops();
    bool AreBossDropsHeld() const { return m_bossDropsHeld; }
    // Up to 32 spots around the origin (15 at 180, then 17 at 300 units), on the navigation mesh, out of portal
    // boxes and 70 units from other drops; else the origin on the ground, else the origin as it came.
    hkvVec3 FindLandingPosition(const hkvVec3& origin);
    // A point inside a portal box leaves it through the box's third face plane, 10 to 30 units beyond; false
    // when no portal box holds it.
    bool PushOutOfEventBoxes(hkvVec3& point) const;
    // The server refused the pick-up: the drop may be asked for again, or disappears for result 52501.
    void OnPickupFailed(uint64_t dropSerial, uint32_t result);
    // The drop was given to the local player: what was picked up shows in the chat and the HUD, its pick-up
    // directing starts and it is queued for removal.
    void ShowPickupPop(uint64_t dropSerial);

    DropObjectHandler& GetDropObjectHandler() { return m_dropObjectHandler; }
    // The dialogs and the HUD the drops show themselves in; without it the drops show nothing there (one log
    // line).
    void SetUiHost(IContentsUiHost* host) { m_uiHost = host; }
    IContentsUiHost* GetUiHost() const;

    // ---- portal directing ----
    // A warp through a portal that calls the scene script waits behind the cut-scene the script names for the
    // portal ("OnPortalDirecting"); a second directing replaces the first. When the script names no cut-scene,
    // or the one it names does not play, the warp runs at once.
    void StartPortalDirecting(int32_t portalId, std::function<void()> warp);
    // A cut-scene ended: in the play scene the warp runs behind a half white fade of 0.5 s; elsewhere it is
    // dropped (one log line). Either way the directing is over.
    void EndPortalDirecting();
    void ResetPortalDirecting();
    // Forgets a waiting warp that can no longer run (one log line naming the reason); nothing when none waits.
    void DropPortalDirecting(const char* reason);
    bool IsPortalDirecting() const { return m_portalId >= 0; }
    int32_t GetPortalDirectingId() const { return m_portalId; }

private:
    // The next direction of the landing search, drawn from the current fan of 16 (a new fan when it is empty).
    float TakeDropAngle();

    DropObjectHandler m_dropObjectHandler;
    IContentsUiHost* m_uiHost = nullptr;
    std::vector<STDropListInfo> m_heldBossDrops;
    bool m_bossDropsHeld = false;
    std::vector<float> m_dropAngles;
    int32_t m_portalId = -1;
    std::function<void()> m_warpCallback;
};

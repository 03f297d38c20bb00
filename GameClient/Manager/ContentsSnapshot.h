#pragma once
// World contents: drops, pick-up pop-ups and portal directing, driven by engine callbacks.
// Start-up and shutdown already call it; its features grow with their subsystem. What is built of the drops:
// spawning the drops of an announcement and the pick-up that the server (or the local simulation) granted.
#include "GameClient/Manager/DropObjectHandler.h"

#include <cstdint>
#include <functional>

struct STDropListInfo;

class ContentsSnapshot
{
public:
    virtual ~ContentsSnapshot() = default;

    static ContentsSnapshot& GetInstance();

    void Init();
    void DeInit();

    // One drop object per announced item, spread a little around its position, landing on the ground, each
    // appearing a little after the one before.
    void SpawnDrops(const STDropListInfo& record);
    // The drop was given to the local player: its pick-up directing starts and it is queued for removal.
    void ShowPickupPop(uint64_t dropSerial);

    DropObjectHandler& GetDropObjectHandler() { return m_dropObjectHandler; }

    // ---- portal directing ----
    // A warp through a portal that calls the scene script waits behind the cut-scene the script names for the
    // portal ("OnPortalDirecting"); a second directing replaces the first.
    void StartPortalDirecting(int32_t portalId, std::function<void()> warp);
    // A cut-scene ended: in the play scene the warp runs behind a half white fade of 0.5 s; elsewhere it is
    // dropped. Either way the directing is over.
    void EndPortalDirecting();
    void ResetPortalDirecting();
    bool IsPortalDirecting() const { return m_portalId >= 0; }
    int32_t GetPortalDirectingId() const { return m_portalId; }

private:
    DropObjectHandler m_dropObjectHandler;
    int32_t m_portalId = -1;
    std::function<void()> m_warpCallback;
};

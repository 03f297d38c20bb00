#pragma once
// World contents: drops, pick-up pop-ups and portal directing, driven by engine callbacks.
// Start-up and shutdown already call it; its features grow with their subsystem. What is built of the drops:
// spawning the drops of an announcement and the pick-up that the server (or the local simulation) granted.
#include "GameClient/Manager/DropObjectHandler.h"

#include <cstdint>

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

private:
    DropObjectHandler m_dropObjectHandler;
};

#pragma once
// The sectors of the current maze: the scene's sector boxes in the order of the sorted box list, the one the
// local player stands in (the first listed wins where boxes overlap), the sector's title shown once a visit a
// second after entering, the sectors the server reports cleared and those that hold a boss. Every change is
// announced on the sector-event callback (entered, left, cleared). Start-up creates the one instance and shutdown
// deletes it; in districts its list stays empty.
#include <cstdint>
#include <vector>

#include "GameClient/GameObject/IBossSectorHost.h"
#include "GameClient/UI/Map/IMiniMapSectorHost.h"
#include "Platform/Engine/VisCallback.h"

class hkvVec3;
class VSectorBox;

class SectorHandler : public IVisCallbackHandler_cl, public IBossSectorHost, public IMiniMapSectorHost
{
public:
    struct SectorEntry
    {
        int32_t id = 0;
        VSectorBox* box = nullptr; // the scene's, not owned
        bool boss = false;
        bool cleared = false;
        bool titlePending = false;
        float clearedTime = 0.0f;
        float enteredTime = 0.0f; // 0 while the player is outside
        float timeInside = 0.0f;  // the length of the last visit
        float titleCountdown = 0.0f;
    };

    ~SectorHandler() override;

    // In a maze: reads the scene's sector boxes and follows the local player each frame; elsewhere nothing.
    void InitSectors();
    // Forgets the sectors and stops following the player.
    void DeInitSectors();
    // Shutdown's release of the handler.
    void DeInit();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // The frame's step: which sector holds the local player, its title, and the entered and left events.
    void Update();

    int32_t GetCurrentSectorID() const override;
    bool GetCurrentSectorFlag() const;
    bool IsCurrentSectorCleared() const;
    int32_t GetCurrentSectorPortalID() const override;
    bool IsInCurrentSector(const hkvVec3& position) const override;
    // The sector-event callback (GameCallbacks::OnSectorEvent), and the box its left events carry.
    VisCallback_cl& GetSectorEventCallback() override;
    VEventBox* GetLeftSectorBox(const IVisCallbackDataObject_cl& data) const override;
    // Bumped where the sectors are read or forgotten and where the player walks into another one (or out of all).
    uint32_t GetSectorChanges() const override { return s_changes; }
    // Marks the first sector of the current layer that holds the position as a boss sector.
    void CheckBossSector(const hkvVec3& position);
    // A boss created by the object manager: its sector is marked, and standing in a boss sector starts the boss
    // music.
    void OnBossCreated(const hkvVec3& position) override;
    // The server reports a sector cleared.
    void OnSectorEvent(int32_t sectorId);
    // The first sector, in list order, whose box holds the position; null when none does.
    SectorEntry* FindSectorAt(const hkvVec3& position);

    bool IsInitialised() const { return m_initialised; }
    const std::vector<SectorEntry>& GetSectors() const { return m_sectors; }

private:
    static constexpr float kTitleDelay = 1.0f;
    static constexpr float kTitleHold = 2.0f;

    // A sector of the current layer: on the base layer, or generated for this layer under its own id.
    bool IsSectorOfCurrentLayer(const SectorEntry& entry) const;
    void UpdateStay(SectorEntry& sector, float now, float frameTime);
    void Leave(SectorEntry& sector, float now);
    void ForgetSectors();
    static void Raise(const SectorEntry& sector, int32_t status);

    bool m_initialised = false;
    std::vector<SectorEntry> m_sectors;
    // Indices into the list; -1 for none.
    int32_t m_previous = -1;
    int32_t m_current = -1;
    // One count for every handler, so that a handler made in another's place cannot repeat an earlier value.
    static inline uint32_t s_changes = 0;
};

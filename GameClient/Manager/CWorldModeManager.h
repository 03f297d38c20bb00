#pragma once
// World modes: the server's timed district events (main 48). The last state or result message is applied on the
// next frame with an in-game panel: raid notices, the information movie, the minimap's district alarm, the
// display screens' video, and inside the special maze a schedule of up to three prefabs placed one after another
// on the server clock. The minimap asks it for the remaining time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class IWorldModeView;
class VisTypedEngineObject_cl;
struct VPrefabInstanceInfo;
struct tb_Mode_District6;
struct tb_Mode_Resources;

// One prefab of a schedule: its name, its start and end in server seconds (end 0 and `noEnd` for none) and
// whether its end has been handled.
struct WorldModeResourceSlot
{
    std::u16string prefabName;
    bool noEnd = false;
    bool expired = false;
    int64_t startTime = 0;
    int64_t endTime = 0;
    hkvVec3 position;
};

class CWorldModeManager
{
public:
    static constexpr int32_t kNothingPending = 0;
    static constexpr int32_t kStatePending = 1;
    static constexpr int32_t kResultPending = 2;
    static constexpr int32_t kNoSlot = -1;
    static constexpr int32_t kSlotCount = 3;
    // The maze whose world-mode prefabs are placed: kind 11, id 30031.
    static constexpr uint8_t kSpecialMazeKind = 11;
    static constexpr int32_t kSpecialMazeId = 30031;
    // The display-screen event's kinds.
    static constexpr int32_t kStopVideo = 0;
    static constexpr int32_t kPlayVideo = 1;
    // The minimap's status texts.
    static constexpr uint16_t kOtherStateText = 37025;
    static constexpr uint16_t kResultNoticeText = 37007;
    static constexpr uint16_t kNoResultNoticeText = 37026;

    CWorldModeManager();
    virtual ~CWorldModeManager();

    static CWorldModeManager& GetInstance();

    // Start-up hands in the program's answers; until then nothing is shown and the clock reads 0.
    void SetView(IWorldModeView* view);

    void Init();
    void Release();
    void SetModeState(const WorldModeStateInfo* state);
    void SetModeResult(const WorldModeResultInfo* result);
    // Once a frame from the play scene: applies a new message, else steps the prefab schedule.
    void Update();
    // 0 when a prefab schedule was made, else -1.
    int32_t ShowModeNotice(const tb_Mode_District6* row, bool named, const std::u16string& name, bool useResources);
    int32_t ScheduleResources(const tb_Mode_Resources* row);
    void InstantiateSlot(int32_t index);
    // Disposes the objects of the placed prefab; no slot is current or waiting to be placed afterwards.
    void DestroyInstance();
    // Without text for kind 1 nothing is raised.
    void RaiseDistrictEvent(int32_t kind, const char16_t* text);
    int32_t GetRemainingMinutes() const;
    bool IsModeRunning() const;
    uint16_t GetStatusTextId() const;

    const WorldModeStateInfo& GetModeState() const { return m_modeState; }
    const WorldModeResultInfo& GetModeResult() const { return m_modeResult; }
    int32_t GetPending() const { return m_pending; }
    bool IsApplied() const { return m_applied; }
    const WorldModeResourceSlot& GetSlot(int32_t index) const { return m_slots[static_cast<size_t>(index)]; }
    int32_t GetCurrentSlot() const { return m_currentSlot; }
    bool IsSwitchPending() const { return m_switchPending; }
    // The objects the last placement created; none without a record.
    const VPrefabInstanceInfo* GetInstanceRecord() const { return m_instance.get(); }

private:
    IWorldModeView& View() const;
    bool IsSpecialMaze() const;
    void StepSchedule();
    int32_t ApplyModeState();
    int32_t ApplyModeResult();
    void DisposeInstanceObjects();

    WorldModeStateInfo m_modeState;
    WorldModeResultInfo m_modeResult;
    int32_t m_pending = kNothingPending;
    bool m_applied = false;
    std::array<WorldModeResourceSlot, kSlotCount> m_slots{};
    int32_t m_currentSlot = kNoSlot;
    bool m_switchPending = false;
    std::unique_ptr<VPrefabInstanceInfo> m_instance;
    // A reference of every object the record lists, so that none it names is gone before the record disposes it,
    // whoever else removes it first.
    std::vector<VSmartPtr<VisTypedEngineObject_cl>> m_heldObjects;
    IWorldModeView* m_view = nullptr;
};

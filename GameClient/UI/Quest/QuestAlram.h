#pragma once
// One entry of the quest tracker: an episode, the condition it shows, and the route of warps (portals and event
// boxes) that leads the player from area to area to the condition's target. Inside a maze a warp through the
// current step's portal moves the entry on to the next step, whose portal (or, on the last step, the target
// event box) the entry then points at.
#include <cstddef>
#include <cstdint>
#include <vector>

class VEventBox;

// A warp of the route: its kind (0 a portal warp, 1 an event-box warp) and the id of the event box to pass.
struct QuestNaviWarp
{
    static constexpr uint8_t kPortal = 0;
    static constexpr uint8_t kEventBox = 1;
    uint8_t kind = kPortal;
    int32_t portalId = 0;
};

// A step of the route: the warp to take from the step's area; the last step, in the destination, has none.
struct QuestNaviStep
{
    bool hasWarp = false;
    QuestNaviWarp warp;
};

class QuestAlram
{
public:
    QuestAlram(uint32_t episodeId, int32_t conditionId) : m_episodeId(episodeId), m_conditionId(conditionId) {}

    // A warp through the portal of that id, of either kind; false when the entry did not move on.
    bool OnWarp(int32_t portalId);
    void ClearNavigation();

    // The route the navigator found, from its first step.
    void SetPath(std::vector<QuestNaviStep> path);
    uint32_t GetEpisodeId() const { return m_episodeId; }
    int32_t GetConditionId() const { return m_conditionId; }
    void SetConditionId(int32_t conditionId) { m_conditionId = conditionId; }
    size_t GetStepIndex() const { return m_stepIndex; }
    const std::vector<QuestNaviStep>& GetPath() const { return m_path; }
    VEventBox* GetTarget() const { return m_target; }
    // The event box the last step leads to (the condition's target).
    void SetFinalTargetBoxId(int32_t boxId) { m_finalTargetBoxId = boxId; }

private:
    void AimAtCurrentStep();

    uint32_t m_episodeId;
    int32_t m_conditionId;
    std::vector<QuestNaviStep> m_path;
    size_t m_stepIndex = 0;
    VEventBox* m_target = nullptr;
    int32_t m_finalTargetBoxId = 0;
};

#pragma once
// One entry of the quest tracker: an episode, the condition it shows (or its completion text), and the route of
// warps (portals and event boxes) that leads the player from area to area to the condition's target, with the
// arrow, the distance and the "in the area" mark it shows for it. Inside a maze a warp through the current step's
// portal moves the entry on to the next step, whose portal (or, on the last step, the target event box) the entry
// then points at. The entry draws on the tracker's clip, which it keeps a reference to.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GameClient/Manager/QuestNavigator.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class QuestNavigator;
class VEventBox;
struct EpisodeInfo;
struct QuestInfo;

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
    NaviLocation area;
};

class QuestAlram
{
public:
    // The arrow types the movie is told: the arrow points at the target, the target's area is reached, no route.
    static constexpr int32_t kArrowToTarget = 1;
    static constexpr int32_t kArrowArrived = 2;
    static constexpr int32_t kArrowNoRoute = 3;
    // Navigation kinds of an episode's completion target or a condition.
    static constexpr uint32_t kNaviEventBox = 0;
    static constexpr uint32_t kNaviDistrict = 1;
    static constexpr uint32_t kNaviMazeGroup = 2;
    static constexpr uint32_t kNaviMazeSector = 3;
    static constexpr uint32_t kNaviNowhere = 4;
    // Close to the target the arrow gives way; the distance is redrawn per metre, the angle per 5 degrees.
    static constexpr float kNearMetres = 10.0f;
    static constexpr float kDistanceStep = 1.0f;
    static constexpr float kAngleStep = 5.0f;

    QuestAlram(uint32_t episodeId, int32_t conditionId, VScaleformValue movieClip = {},
               QuestNavigator* navigator = nullptr);
    virtual ~QuestAlram() = default;

    // Shows the condition (none: the completion text); a completed condition gives way to the next one that may
    // run. With rebuild, a switch or the completion text the route is found again from the player's place.
    void SetConditionInfo(const QuestInfo* condition, bool completionText, bool rebuild);
    void RebuildNavigation(const NaviLocation& playerPlace);
    // The per-update pass: the distance to the target, the arrow type close to it, the arrow's angle.
    void UpdateNavigation(const hkvVec3& playerPosition, float cameraYaw, const hkvVec3& cameraPosition);
    // A warp through the portal of that id, of either kind / of a portal / of an event box (with a target);
    // false when the entry did not move on.
    bool OnWarp(int32_t portalId);
    bool OnMazePortalWarp(int32_t portalId);
    bool OnEventBoxWarp(int32_t boxId);
    void ClearNavigation();

    // The route the navigator found, from its first step.
    void SetPath(std::vector<QuestNaviStep> path);
    uint32_t GetEpisodeId() const { return m_episodeId; }
    int32_t GetConditionId() const { return m_conditionId; }
    void SetConditionId(int32_t conditionId) { m_conditionId = conditionId; }
    size_t GetStepIndex() const { return m_stepIndex; }
    const std::vector<QuestNaviStep>& GetPath() const { return m_path; }
    VEventBox* GetTarget() const { return m_target; }
    int32_t GetArrowType() const { return m_arrowType; }

private:
    enum class WarpKind
    {
        kAny,
        kPortal,
        kEventBox
    };
    bool Advance(int32_t portalId, WarpKind kind);
    void AimAtCurrentStep();
    void RefreshArrowType();
    void SetArrowType(bool episodeTarget, int32_t type);
    void SetExcutableAlram() const;
    const EpisodeInfo* Episode() const;
    const QuestInfo* Condition() const;
    // The event box the last step leads to: the completion target's in status 7, else the shown condition's (0
    // while the quest manager does not know it).
    int32_t FinalTargetBoxId() const;
    // The navigation kind of the shown target: the episode's completion target in status 7, else the condition's.
    uint32_t NaviKind() const;
    bool Invoke(const char* function, const VScaleformValueArg& args) const;

    uint32_t m_episodeId;
    int32_t m_conditionId;
    VScaleformValue m_movieClip;
    QuestNavigator* m_navigator;
    std::vector<QuestNaviStep> m_path;
    size_t m_stepIndex = 0;
    VEventBox* m_target = nullptr;
    int32_t m_arrowType = 0;
    float m_lastAngle = -1.0f;
    float m_lastDistance = -1.0f;
};

#pragma once
// The compass of the head-up display: a needle that points from the camera towards the portal the player should
// take next (the portal of the main quest's route, a portal the server enabled, or the gate of a cleared maze
// sector). The play scene steps it every frame; it hides near its target, a while after the target was set and
// during cut-scenes.
#include <cstdint>

#include "GameClient/Manager/QuestNavigator.h"

class ICompassHost;
class VEventBox;

class CGameNavigatorManager
{
public:
    // Engine time between two evaluated updates.
    static constexpr float kUpdateInterval = 0.2f;
    // Metres from the target within which the compass hides.
    static constexpr float kArrivalDistance = 5.0f;
    static constexpr float kUnitsToMetres = 0.01f;
    // Seconds after the target was set after which the compass hides where the target times out.
    static constexpr float kTargetTimeOut = 15.0f;
    // The needle moves once the new direction differs by this many degrees.
    static constexpr float kRotationStep = 2.0f;
    static constexpr float kGatePositionTolerance = 0.00001f;
    // The maze kind whose sectors' portals guide the compass: a portal of another sector is not aimed at, and a
    // warp within the maze forgets the target.
    static constexpr uint8_t kSectorMazeKind = 12;

    virtual ~CGameNavigatorManager() = default;

    static CGameNavigatorManager& GetInstance();

    void SetHost(ICompassHost* host) { m_host = host; }

    // Start-up: the compass hidden without a target, and the warp graph built.
    void Reset();
    // Shutdown: the same, without the warp graph.
    void Clear();
    // In a maze: the compass aims at the event box of the id (none for 0).
    void SetTargetPortal(int32_t eventBoxId);
    // In a maze: a portal target lets its effect go and the compass forgets it.
    void ClearTarget();
    void OnSceneActivated();
    void Update();
    // The portal of the main quest's route, or null.
    VEventBox* FindQuestTarget() const;
    void SetShown(bool shown);
    void SetRotation(float degrees);

    bool IsShown() const { return m_shown; }
    float GetRotation() const { return m_rotation; }
    bool IsRefreshRequested() const { return m_refreshRequested; }
    // The event box the compass points to, looked up again in the loaded scene; null without one.
    VEventBox* GetTarget() const;
    const QuestNavigator& GetNavigator() const { return m_navigator; }

private:
    static bool IsPortalBox(const VEventBox& box);
    void ClearState();
    void DropTarget() { m_targetId = kNoTarget; }
    // Whether the compass shows with the target (or the gate of a cleared sector) where the player is.
    bool IsTargetVisible(const VEventBox* target, uint8_t mazeKind) const;

    static constexpr int32_t kNoTarget = 0;

    ICompassHost* m_host = nullptr;
    bool m_shown = false;
    float m_rotation = 0.0f;
    bool m_refreshRequested = false;
    int32_t m_targetId = kNoTarget;
    QuestNavigator m_navigator;
    float m_targetTime = 0.0f;
    float m_lastUpdateTime = 0.0f;
};

#pragma once
// The game plug-in's interaction box: the event box (type 12) of a world object the player can use. It names
// its interaction table row, may carry a mesh and a pick area of its own, and keeps the rendering set-up the
// game hands it, its shown flag, its own box state and how many runs it has left.
#include <cstdint>
#include <string>

#include "Platform/GamePlugin/VEventBox.h"

class VInterActionBox : public VEventBox
{
    V_DECLARE_DYNAMIC(VInterActionBox)

public:
    // Box state 2: the box is used up or switched off by the server.
    static constexpr uint32_t kBoxStateClosed = 2;
    // Event state 2: the box's event is over; its object is neither updated nor picked.
    static constexpr uint32_t kEventStateFinished = 2;

    VInterActionBox() { m_type = kInteraction; }

    uint32_t GetInteractionID() const { return m_interactionId; }
    bool IsBoxState(uint32_t bits) const { return (m_boxState & bits) != 0; }
    // Runs left before the box closes; only counted when its row limits the runs.
    int32_t GetRemainingRuns() const { return m_remainingRuns; }
    float GetMaxActiveRange() const { return m_maxActiveRange; }
    const std::string& GetMeshFile() const { return m_meshFile; }
    bool HasCustomTraceBox() const { return m_customTraceBox.isValid(); }
    const hkvAlignedBBox& GetCustomTraceBox() const { return m_customTraceBox; }

    void Show(bool show) { m_shown = show; }
    bool IsShown() const { return m_shown; }
    // Beyond this distance from the camera the plug-in does not draw the box (0: the engine's own distance).
    void SetFarClipDistance(float distance) { m_farClip = distance; }
    float GetFarClipDistance() const { return m_farClip; }

    // The rendering the game sets up from the box's row; the plug-in draws it, the values are kept as given.
    void InitRenderingObject(int32_t renderingType, const char* model, bool flag, int32_t renderingFlag,
                             int32_t reserved, float range, int32_t runLimit, float seconds);

    // The runs the server counts for the box; the runs left follow from the limit the box was set up with.
    void SetCurrentRunCount(int32_t count);
    int32_t GetCurrentRunCount() const { return m_currentRunCount; }
    // The box's action (its animation and sound in the scene); the plug-in plays it.
    void StartAction() { ++m_actionStarts; }
    int32_t GetActionStarts() const { return m_actionStarts; }
    // The box's collision body takes part in the physics only while active.
    void ActivateRigidBody(bool active) { m_rigidBodyActive = active; }
    bool IsRigidBodyActive() const { return m_rigidBodyActive; }

    // The effect shown while the box can be used; the plug-in draws it.
    void InitEnableEffect(const char* effect, float value, const hkvVec3& first, const hkvVec3& second);
    const std::string& GetEnableEffect() const { return m_enableEffect; }

    uint32_t m_interactionId = 0;
    uint32_t m_boxState = 0;
    int32_t m_remainingRuns = 0;
    float m_maxActiveRange = 0.0f;
    std::string m_meshFile;
    hkvAlignedBBox m_customTraceBox;
    bool m_shown = true;
    float m_farClip = 0.0f;
    int32_t m_renderingType = 0;
    std::string m_renderingModel;
    int32_t m_renderingFlag = 0;
    int32_t m_runLimit = 0;
    float m_runSeconds = 0.0f;
    int32_t m_currentRunCount = 0;
    int32_t m_actionStarts = 0;
    bool m_rigidBodyActive = true;
    std::string m_enableEffect;
    float m_enableEffectValue = 0.0f;
    hkvVec3 m_enableEffectVectors[2];
};

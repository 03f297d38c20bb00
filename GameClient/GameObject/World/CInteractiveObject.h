#pragma once
// The animated world object of an interaction box: the box (a game plug-in event box) is the logical
// trigger, this mover shows the box's model and plays the motions its tb_Interaction_Object row names. It
// keeps its state, plays the interaction motions the server asks for and offers its pick area to the mouse.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/GameObject/Character/CMoverEx.h"

struct tb_Interaction_Object;
class VInterActionBox;

class CInteractiveObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CInteractiveObject)

public:
    enum State : int32_t
    {
        kHidden = 0,
        kSetUp = 1,
        kIdle = 2,
        kComingNear = 3,
        kNear = 4,
        kGoingAway = 5,
        kInteracting = 6,
        kDisabled = 7,
        kRunHideShow = 8
    };
    // Interaction kinds of the row.
    static constexpr uint8_t kKindSightChecked = 1;
    static constexpr uint8_t kKindRunnable = 2;
    // Motions of the row, M1 to M8.
    enum Motion : int32_t
    {
        kMotionAppear = 0,
        kMotionIdleAway,
        kMotionComeNear,
        kMotionIdleNear,
        kMotionGoAway,
        kMotionStart,
        kMotionLoop,
        kMotionRun,
        kMotionCount
    };

    CInteractiveObject();

    // Binds the object to its box: the box's row, its place and facing (yaw - 90), its mesh (the box's own, else
    // the row's model) and its pick area; the object stays hidden until it is shown.
    void SetupFromBox(VInterActionBox* box);
    // The box, looked up by its id in the loaded scene's boxes each time: null once the scene has let it go.
    VInterActionBox* GetBox() const;
    // The box is the object's event object.
    VInterActionBox* GetEventObject() const { return GetBox(); }
    const tb_Interaction_Object* GetInteractionRecord() const { return m_pRecord; }
    // Values of the row; 0 without one.
    uint8_t GetInteractionKind() const;
    uint32_t GetInteractionTimeMs() const;
    uint8_t GetInteractionMotion() const;
    uint32_t GetInteractionRange() const;
    int16_t GetRunLimit() const;
    uint32_t GetRequiredEpisode() const;

    int32_t GetState() const { return m_state; }
    // One step of the object's motions by the local player's distance and sight, then its pick area.
    void UpdateInteraction();
    // The same step for the object's box, just found by its id.
    void UpdateInteraction(const VInterActionBox& box);
    // The pick area follows the object: the box's own when the row asks for it, else the mesh's bounds.
    void UpdateTraceBox(const VInterActionBox& box);
    float GetDistance() const { return m_distance; }
    // Within the row's range (its edge included) and in the local player's sight.
    bool IsPlayerNear() const;
    // The server's interaction steps.
    void StartInteraction();
    void EndInteraction();
    void Disable() { m_state = kDisabled; }
    bool RunInteraction(bool run);

    // Showing a hidden object puts it near the player in its idle motion; hiding it hides its box too (unless
    // its flag word leaves the box alone).
    void SetVisiblePlayer(int32_t show) override;

    // The line from the local player's head to 30 units above the object is free.
    bool IsVisibleFromMyPlayer() const;

    const std::string& GetCurrentMotion() const { return m_currentMotion; }
    bool IsMotionLooping() const { return m_looping != 0; }

private:
    // A motion of the row counts as set when its name is longer than one character.
    const std::string& GetMotionName(int32_t motion) const;
    // The row's motion names, converted once where the row is set, since the step asks for one every frame.
    void ReadMotionNames();
    void PlayMotion(const std::string& name, bool looping);
    // A one-shot motion still playing: the step waits for its end.
    bool IsWaitingForOneShot() const;
    // The idle motion near the player, the one away from it when the row has none.
    const std::string& IdleNearMotion() const;
    void StepState();
    void StepRunHideShow();

    int32_t m_state = kHidden;
    static constexpr int32_t kNoBox = -1;
    int32_t m_boxId = kNoBox;
    const tb_Interaction_Object* m_pRecord = nullptr;
    std::array<std::string, kMotionCount> m_motionNames;
    float m_distance = 0.0f;
    int32_t m_showFlag = 0;
    std::string m_currentMotion;
    uint8_t m_looping = 0;
};

#pragma once
// What the start of the running skill kept: where the player stood, how far the camera followed, whether the
// charge gauge of the running skill was shown (once per charge), and for an aimed skill the aim mode with the
// pointer speed and the camera orientation it replaced, handed back when the aim ends. The player starts the
// skills, shows the gauge and moves the camera and the pointer.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class CMyPlayer;

class LocalPlayerSkillStart
{
public:
    explicit LocalPlayerSkillStart(CMyPlayer& owner) : m_owner(owner) {}

    // A skill starts where the player stands, with the camera following this far behind; its gauge is not shown.
    void Start(const hkvVec3& position, float cameraDistance);
    // Where the player stood when its last skill started.
    const hkvVec3& GetPosition() const { return m_position; }
    // How far the camera followed the player when the running skill started.
    float GetCameraDistance() const { return m_cameraDistance; }
    void MarkChargeGaugeShown() { m_chargeGaugeShown = 1; }
    bool IsChargeGaugeShown() const { return m_chargeGaugeShown != 0; }

    // The aim begins with the pointer speed it replaces; the camera's orientation is kept when there is a camera.
    void StartAim(int32_t mouseSpeed);
    void SetSavedCameraOrientation(const hkvVec3& orientation) { m_savedCameraOrientation = orientation; }
    bool IsAiming() const { return m_aimMode != 0; }
    void EndAim() { m_aimMode = 0; }
    int32_t GetSavedMouseSpeed() const { return m_savedMouseSpeed; }
    const hkvVec3& GetSavedCameraOrientation() const { return m_savedCameraOrientation; }

    // The skill keys: the quick slot's skill, the break skill, and the navigation to the next skill.
    void ActionSkill(int32_t slot);
    void ActionBreakSkill();
    static int32_t GetBreakSkillId();
    int32_t StartSkill(int32_t skillId, uint8_t replaced, int32_t slot);
    static bool IsSkillKind18(int32_t slot);
    bool IsChargingSkill() const;
    float GetSkillAnimLength(int32_t skillId);
    float GetSkillActionDuration(int32_t skillId);
    void NavigateSkill(int32_t slot, int32_t usedSkillId);
    void UpdateSkillNaviTime(float dt);
    // The skill list ended the navigation: its time is over too.
    void ClearNaviSkill() { m_skillNaviTime = 0.0f; }
    float GetSkillNaviTime() const { return m_skillNaviTime; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    hkvVec3 m_position;
    float m_cameraDistance = 0.0f;
    uint8_t m_chargeGaugeShown = 0;
    uint8_t m_aimMode = 0;
    int32_t m_savedMouseSpeed = 0;
    hkvVec3 m_savedCameraOrientation;
    float m_skillNaviTime = 0.0f;
};

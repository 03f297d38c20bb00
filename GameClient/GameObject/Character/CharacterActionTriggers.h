#pragma once
// What the triggers of a character's action keep from frame to frame: the hold of a camera-lock trigger until its
// end time in the animation, the window of a link-skill trigger and whether a hit of the character has landed in
// it, and the sight trigger, which fires once the target stands in its distance band outside its front angle. The
// triggers are the loaded action data's own, which outlives the action. The character owns one.
#include <cstdint>

class CMover;
class CMoverEx;
class CheckAttackSkillTrigger;
class LinkSkillTrigger;
struct tagACTION_BUFFER;

class CharacterActionTriggers
{
public:
    explicit CharacterActionTriggers(CMoverEx& owner) : m_owner(owner) {}

    // ---- the hold ----
    bool IsHolding() const { return m_holding; }
    float GetHoldEnd() const { return m_holdEnd; }
    // Held until the animation has passed the end time (seconds into the animation; a negative time holds until
    // the hold is released).
    void Hold(float endTime);
    // The hold goes once the animation's time is past its end.
    void UpdateTriggerHold(float animationTime);
    void ReleaseHold();

    // ---- the link-skill window ----
    // A trigger whose first value is 0 counts as hit at once.
    void OpenLinkSkillWindow(const LinkSkillTrigger& trigger);
    const LinkSkillTrigger* GetLinkSkillTrigger() const { return m_linkSkillTrigger; }
    float GetLinkSkillWindow() const { return m_linkSkillWindow; }
    bool HasLinkSkillHit() const { return m_linkSkillHit; }
    // A hit of the character lands; it counts while the window is open.
    void LandLinkSkillHit();

    // ---- the sight trigger ----
    // Armed for the trigger's time, not fired yet.
    void ArmSightTrigger(const CheckAttackSkillTrigger& trigger);
    const CheckAttackSkillTrigger* GetSightTrigger() const { return m_sightTrigger; }
    float GetSightTriggerTime() const { return m_sightTriggerTime; }
    bool IsSightTriggered() const { return m_sightTriggered; }
    // Whether an armed trigger waits to fire, so that a target is worth looking at.
    bool IsWatching() const { return m_sightTriggerTime > 0.0f && m_sightTrigger && !m_sightTriggered; }
    // The target seen at the distance and the yaw difference (degrees) from the character's facing: inside the
    // trigger's distance band it fires when its angle is 0 or 180, or when the target stands outside the angle.
    void SeeTarget(int32_t distance, float yawDifference);
    // The character sees the target where it stands, while an armed trigger waits to fire.
    void CheckSightTrigger(const CMover& self, const CMover& target);

    // ---- the delayed actions the triggers bring ----
    int32_t ProcessTriggerAction(tagACTION_BUFFER& entry);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    bool m_holding = false;
    float m_holdEnd = 0.0f;
    const LinkSkillTrigger* m_linkSkillTrigger = nullptr;
    float m_linkSkillWindow = 0.0f;
    bool m_linkSkillHit = false;
    const CheckAttackSkillTrigger* m_sightTrigger = nullptr;
    float m_sightTriggerTime = 0.0f;
    bool m_sightTriggered = false;
};

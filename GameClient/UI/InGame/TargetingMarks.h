#pragma once
// The in-game panel's marks over characters: the player's targeting mark and the monster auto-target marker, at
// screen points converted to the movie's design stage. They are functions of the panel's movie; one lives in the
// panel, which finds it for the characters (InGamePanel_cl::Targeting).
#include <cstdint>

class InGamePanel_cl;

class TargetingMarks
{
public:
    explicit TargetingMarks(const InGamePanel_cl& panel) : m_panel(panel) {}
    TargetingMarks(const TargetingMarks&) = delete;
    TargetingMarks& operator=(const TargetingMarks&) = delete;

    // The targeting marks of an object leave the panel movie ("RemoveTargeting", "RemoveMonsterAutoTargeting").
    void RemoveTargeting(uint32_t objectId) const;
    void RemoveMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const;
    // The player's targeting mark over an object at its screen point ("SetAddTargeting").
    void SetAddTargeting(uint32_t objectId, int32_t x, int32_t y) const;
    // The targeting mark of an object moved to its new screen point ("SetPosTargeting").
    void SetPosTargeting(uint32_t objectId, int32_t x, int32_t y) const;
    // The auto-target marker over an object at its screen point, on the movie's stage ("SetMonsterAutoTargeting").
    void SetMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const;
    // The auto-target marker of an object moved to its new screen point ("SetMonsterAutoTargetingPosition").
    void SetMonsterAutoTargetingPosition(uint32_t objectId, int32_t x, int32_t y) const;

private:
    const InGamePanel_cl& m_panel;
};

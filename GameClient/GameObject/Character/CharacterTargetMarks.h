#pragma once
// The marks shown over a character and the charge targets it goes through: the player's targeting mark, the
// auto-target marker, the mark of a target a marking skill of the local player picked, and the ids of the targets
// the server gives a charging character, taken one by one. The character owns one; the marks are shown and removed
// on the in-game panel for that character, and the character makes each target taken its own.
#include <cstdint>
#include <list>
#include <vector>

class CMover;
class CMoverEx;

class CharacterTargetMarks
{
public:
    explicit CharacterTargetMarks(CMoverEx& owner) : m_owner(owner) {}

    // ---- the marks ----
    // The targeting mark's value as set (non-zero: shown); false when it already had the value.
    int32_t GetTargetingMark() const { return m_targetingMark; }
    bool ChangeTargetingMark(int32_t on);
    int32_t GetAutoTargetMarker() const { return m_autoTargetMarker; }
    bool ChangeAutoTargetMarker(int32_t on);
    // Whether the targeting mark or the auto-target marker is shown, so that it follows the character on screen.
    bool HasScreenMark() const { return m_targetingMark != 0 || m_autoTargetMarker != 0; }
    bool HasMultiTargetMark() const { return m_multiTargetMark != 0; }
    void SetMultiTargetMarker(bool on) { m_multiTargetMark = on ? 1 : 0; }
    static bool ProjectMarkerPoint(const CMover& mover, int32_t& x, int32_t& y);
    void SetTargetingMark(const CMover& mover, int32_t on);
    void SetAutoTargetMarker(const CMover& mover, int32_t on);
    void UpdateHudMarkers(const CMover& mover) const;

    // ---- the charge targets, in the order the server gave them ----
    void AddChargeTargets(const std::vector<uint32_t>& ids);
    bool HasChargeTargets() const { return !m_chargeTargets.empty(); }
    // The server's charge targets came: without any the action goes on to its hold stage, with some the charge is
    // held; either way the motion clears.
    void OnChargeTargets();
    const std::list<uint32_t>& GetChargeTargets() const { return m_chargeTargets; }
    // Takes the first target out; false when none is left.
    bool TakeChargeTarget(uint32_t& id);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    int32_t m_targetingMark = 0;
    uint8_t m_multiTargetMark = 0;
    int32_t m_autoTargetMarker = 0;
    std::list<uint32_t> m_chargeTargets;
};

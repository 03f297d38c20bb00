#pragma once
// How a character holds itself and its weapon: the battle stance (the weapon drawn), which every animation look-up
// takes; the gaze, in which it moves while facing its target; the look mode, which says where it looks at its
// target; and the weapon set it fights with (-1 for none; players have 0 or 1). The character owns one and plays
// the stance changes.
#include <cstdint>

class CharacterStance
{
public:
    // The stances an animation is registered under.
    static constexpr int32_t kNormalStance = 0;
    static constexpr int32_t kBattleStance = 1;
    // The look mode that aims at a share of the target's height instead of at the character's own height.
    static constexpr int32_t kLookModeAimHeight = 2;
    static constexpr int32_t kNoWeaponSet = -1;

    uint8_t GetBattlePose() const { return m_battlePose; }
    void SetBattlePose(uint8_t pose) { m_battlePose = pose; }

    int32_t GetGazeMode() const { return m_gazeMode; }
    void SetGazeMode(int32_t gaze) { m_gazeMode = gaze; }

    // 1 plays the look-head animation while the character stands in its battle stance.
    int32_t GetLookMode() const { return m_lookMode; }
    void SetLookMode(int32_t mode) { m_lookMode = mode; }
    bool AimsAtTargetHeight() const;

    int32_t GetWeaponSetIndex() const { return m_weaponSetIndex; }
    void SetWeaponSetIndex(int32_t index) { m_weaponSetIndex = index; }

private:
    uint8_t m_battlePose = 0;
    int32_t m_gazeMode = 0;
    int32_t m_lookMode = 0;
    int32_t m_weaponSetIndex = kNoWeaponSet;
};

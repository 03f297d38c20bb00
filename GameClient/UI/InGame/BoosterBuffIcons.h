#pragma once
// The buff icons of the boosters on the game container's buff area ("BoosterEffectBuff"), each with its
// remaining time. They are functions of the in-game panel's movie; one lives in the panel, which finds it for the
// booster manager (InGamePanel_cl::BoosterBuffs).
#include <cstdint>

class InGamePanel_cl;
struct BoosterInfo;

class BoosterBuffIcons
{
public:
    static constexpr const char* kClip = "BoosterEffectBuff";

    explicit BoosterBuffIcons(const InGamePanel_cl& panel) : m_panel(panel) {}
    BoosterBuffIcons(const BoosterBuffIcons&) = delete;
    BoosterBuffIcons& operator=(const BoosterBuffIcons&) = delete;

    // The booster's icon, replacing one it had, then its time text; nothing for no booster or one without its
    // rows. Without the buff area only the time is counted.
    void AddSpecialbuff(BoosterInfo* booster) const;
    // The booster's remaining time as shown; the number the text shows is stored in the booster's shown value.
    void SetSpecialbuffText(BoosterInfo& booster) const;
    void DeleteSpecialbuff(uint16_t boosterId) const;
    // Whether the container's buff area has arrived.
    bool HasClip() const;

private:
    const InGamePanel_cl& m_panel;
};

#pragma once
// Dialog type 4 of the in-game panel (movie "hotkey"): the quick-slot bar. What is built of it yet is its 24
// skill slots: a skill placed on a slot is drawn in the icon manager, and a skill dragged from one slot to
// another trades places with what was there.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"

class QuickSlotDialog_cl : public QuillmarshDialogBase_cl
{
public:
    static constexpr int32_t kDialogType = 4;
    static constexpr int32_t kSkillSlotCount = 24;

    const char* GetClassName() const override { return "QuickSlotDialog_cl"; }
    // Shows or hides the bar's hot-key toggle.
    void SetHotKeyUseToggle(bool use) { InvokeRoot("SetHotKeyToggleUI", VScaleformValueArg{use}); }

    // Puts a skill on a slot (0 empties it) and draws the slot; false outside the bar.
    bool SetSkill(int32_t index, uint32_t skillId);
    // 0 for an empty slot or outside the bar.
    uint32_t GetSkillId(int32_t index) const;
    // The skill slot, or null when it holds no skill.
    VUserInterfaceSlot* GetSkillSlot(int32_t index) override;
    void OnDropSkill(VUserInterfaceSlot* skill, int32_t targetSlot) override;

private:
    int32_t IndexOf(const VUserInterfaceSlot* slot) const;

    std::array<VUserInterfaceSkill, kSkillSlotCount> m_skills{};
    std::array<uint32_t, kSkillSlotCount> m_skillIds{};
};

#pragma once
// A skill quick slot: the skill's table rows and its icon cell.
#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"
#include "Platform/Engine/VString.h"

struct tb_Skill;
struct tb_Skill_Script;

class VUserInterfaceSkill : public VUserInterfaceSlot
{
public:
    // The rows of the skill (null when missing); the slot is then neither empty nor shown.
    void Init(int32_t slotGroup, int32_t slotIndex, uint32_t skillId);
    void UpdateSlotInfo(bool show, int32_t variant) override;
    // "<icon>.png", empty without a skill script row.
    VString GetIconPath() const;

    const tb_Skill* GetSkillRow() const { return m_skillRow; }
    const tb_Skill_Script* GetSkillScriptRow() const { return m_scriptRow; }

private:
    const tb_Skill* m_skillRow = nullptr;
    const tb_Skill_Script* m_scriptRow = nullptr;
};

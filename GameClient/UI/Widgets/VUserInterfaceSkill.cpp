/*
 * Fetches a skill's table rows once and draws its icon through the base slot's icon cell.
 */
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/WinFormat.h"

void VUserInterfaceSkill::Init(int32_t slotGroup, int32_t slotIndex, uint32_t skillId)
{
    m_slotGroup = slotGroup;
    m_slotIndex = slotIndex;
    m_extraPosition = slotIndex;
    GameTableManager& tables = *GameTableManager::GetInstance();
    m_skillRow = tables.FindSkill(skillId);
    m_scriptRow = m_skillRow ? tables.FindSkillScript(m_skillRow->scriptId) : nullptr;
    // Clears the shown bit too, so a slot given another skill needs UpdateSlotInfo before it
    // counts as shown again.
    m_slotFlags = 0;
}

void VUserInterfaceSkill::UpdateSlotInfo(bool show, int32_t)
{
    // Without a script row the cell is still inserted, with an empty icon name.
    ShowIconCell(show, m_scriptRow ? &m_scriptRow->icon : nullptr);
}

VString VUserInterfaceSkill::GetIconPath() const
{
    if (!m_scriptRow) return VString();
    return VString(OS::Format("%s.png", WideToStdString(m_scriptRow->icon.c_str()).c_str()).c_str());
}

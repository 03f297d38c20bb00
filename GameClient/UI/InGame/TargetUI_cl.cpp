#include "GameClient/UI/InGame/TargetUI_cl.h"

#include "GameClient/Table/TableRecords.h"

#include <algorithm>

namespace
{
std::vector<TargetUI_cl::BuffIcon>::iterator FindIcon(std::vector<TargetUI_cl::BuffIcon>& icons, uint16_t buffId)
{
    return std::find_if(icons.begin(), icons.end(), [&](const TargetUI_cl::BuffIcon& icon) { return icon.buffId == buffId; });
}
} // namespace

void TargetUI_cl::AddTargetBuff(uint32_t objectId, const tb_Buff& row, int32_t monsterType)
{
    std::vector<BuffIcon>& icons = m_buffIcons[objectId];
    if (FindIcon(icons, row.id) == icons.end()) icons.push_back({row.id, 1, 0.0f, monsterType});
}

void TargetUI_cl::UpdateTargetBuffTime(uint32_t objectId, const tb_Buff& row, uint8_t stackCount, float remainTime,
                                       int32_t monsterType)
{
    std::vector<BuffIcon>& icons = m_buffIcons[objectId];
    auto icon = FindIcon(icons, row.id);
    if (icon == icons.end()) icon = icons.insert(icons.end(), BuffIcon{row.id});
    *icon = {row.id, stackCount, remainTime, monsterType};
}

void TargetUI_cl::RemoveTargetBuff(uint32_t objectId, const tb_Buff& row, int32_t)
{
    const auto found = m_buffIcons.find(objectId);
    if (found == m_buffIcons.end()) return;
    const auto icon = FindIcon(found->second, row.id);
    if (icon != found->second.end()) found->second.erase(icon);
    if (found->second.empty()) m_buffIcons.erase(found);
}

std::vector<TargetUI_cl::BuffIcon> TargetUI_cl::GetTargetBuffs(uint32_t objectId) const
{
    const auto found = m_buffIcons.find(objectId);
    return found == m_buffIcons.end() ? std::vector<BuffIcon>{} : found->second;
}

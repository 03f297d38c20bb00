// The small services the local player offers the scripts: skill learning, the tutorial's list of allowed
// actions and portal warps.
#include "GameClient/GameObject/Player/LocalPlayerScriptServices.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillIdText.h"
#include "GameClient/Action/SkillTreeSlot.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <optional>

// ---- skills ----

// The skill-learning request for a skill id given as decimal text; false, with nothing sent, for any other
// text.
bool LocalPlayerScriptServices::LearnSkill(const char* skillText)
{
    const std::optional<int32_t> skillId = ParseDecimalSkillId(skillText);
    if (!skillId)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::LearnSkill>> not a skill id (%s)", skillText ? skillText : "");
        return false;
    }
    return CPacketParser::GetInstance().GetSocket().SendSkillDialogData(*skillId);
}

// Whether the skill of the decimal text stands among the learned entries of the skill list.
bool LocalPlayerScriptServices::IsLearn(const char* skillText)
{
    const std::optional<int32_t> skillId = ParseDecimalSkillId(skillText);
    return skillId && IsSkillLearned(*skillId);
}

bool LocalPlayerScriptServices::IsSkillLearned(int32_t skillId)
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    for (int32_t slot = 0; slot < CMySkillList::kTreeSlotCount; ++slot)
    {
        const SkillTreeSlot* entry = skills.GetTreeSlot(slot);
        if (entry && entry->m_nLevel > 0 && entry->m_nSkillId == skillId) return true;
    }
    return false;
}

// ---- the tutorial's allowed actions ----

// The tutorial maze allows only the actions of its list; everywhere else every action.
void LocalPlayerScriptServices::ResetTutorialActionList()
{
    m_tutorialActions.clear();
}

void LocalPlayerScriptServices::AddTutorialActionSkill(uint8_t actionCode)
{
    m_tutorialActions.push_back(actionCode);
}

bool LocalPlayerScriptServices::IsTutorialActionAllowed(uint8_t actionCode) const
{
    if (!GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kTutorialMazeType)) return true;
    return std::find(m_tutorialActions.begin(), m_tutorialActions.end(), actionCode) != m_tutorialActions.end();
}

// ---- warps ----

// The world warp request to a portal of the current map.
bool LocalPlayerScriptServices::WarpToPortal(int32_t portalId)
{
    return CPacketParser::GetInstance().GetSocket().SendWorldWarpReq(GameWorldManager::s_currentWorldId, portalId, 0);
}

/*
 * Finds a skill's texts in two steps: the skill's row gives a script id, and the script row of
 * that id holds the name and icons. The four public functions share FindScript and differ only in
 * the column and string type they return.
 */
#include "GameClient/Action/SkillTexts.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"

namespace
{
const tb_Skill_Script* FindScript(uint32_t skillId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* skill = tables->FindSkill(skillId);
    return skill ? tables->FindSkillScript(skill->scriptId) : nullptr;
}
} // namespace

std::u16string GetSkillNameText(uint32_t skillId)
{
    const tb_Skill_Script* script = FindScript(skillId);
    return script ? std::u16string(script->name) : std::u16string();
}

std::string GetSkillIconFile(uint32_t skillId)
{
    const tb_Skill_Script* script = FindScript(skillId);
    return script ? WideToStdString(script->icon.c_str()) + ".png" : std::string();
}

std::string GetSkillIconFile2(uint32_t skillId)
{
    const tb_Skill_Script* script = FindScript(skillId);
    return script ? WideToStdString(script->icon2.c_str()) + ".png" : std::string();
}

std::u16string GetSkillIconFileW(uint32_t skillId)
{
    const tb_Skill_Script* script = FindScript(skillId);
    // The ending is added only when a row was found, so a row with an empty icon text still gives
    // ".png".
    return script ? std::u16string(script->icon) + u".png" : std::u16string();
}

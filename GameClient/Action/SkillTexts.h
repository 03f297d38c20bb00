#pragma once
// A skill's name and icon file names, from its tb_Skill row and that row's tb_Skill_Script row; empty results
// when either row is missing.
#include <cstdint>
#include <string>

std::u16string GetSkillNameText(uint32_t skillId);
// The icon text as a multi-byte string with ".png" appended.
std::string GetSkillIconFile(uint32_t skillId);
// The same for the second icon text.
std::string GetSkillIconFile2(uint32_t skillId);
std::u16string GetSkillIconFileW(uint32_t skillId);

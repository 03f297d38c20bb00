#pragma once
// The fields of the character tables that creation reads, named once: the table records keep their fields
// by place in the file, and these views give the places their meaning.
#include <cstdint>
#include <string>

struct tb_Character_Info;
struct tb_Monster;

struct MonsterRowFields
{
    std::string resourceName;
    uint32_t scriptId = 0;
    uint32_t partsId = 0;
    uint8_t grade = 0;
    uint8_t kind = 0;
    uint8_t displayFlags = 0;
    uint8_t weightRank = 0;
    uint16_t boundRadius = 0;
    uint16_t boundHeight = 0;
    float boundThird = 0.0f;
    std::string aiScriptName;
    uint32_t rimLightId = 0;
    bool operator==(const MonsterRowFields&) const = default;
};
MonsterRowFields MonsterFieldsOf(const tb_Monster& row);

struct CharacterRowFields
{
    std::string resourceName;
    uint8_t nation = 0;
    uint16_t boundRadius = 0;
    uint16_t boundHeight = 0;
    // The default part's tb_Character_Parts id, and the one to use when it has no row.
    uint16_t defaultPartId = 0;
    uint16_t secondPartId = 0;
    bool operator==(const CharacterRowFields&) const = default;
};
CharacterRowFields CharacterFieldsOf(const tb_Character_Info& row);

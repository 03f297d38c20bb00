#include "GameClient/GameObject/MonsterRowFields.h"

#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/UIText.h"

MonsterRowFields MonsterFieldsOf(const tb_Monster& row)
{
    MonsterRowFields fields;
    fields.resourceName = WideToStdString(row.actionDataName.c_str());
    fields.scriptId = row.nameScriptId;
    fields.partsId = row.defaultPartIds[0];
    fields.grade = row.f18_21[1];
    fields.kind = row.f18_21[2];
    fields.displayFlags = row.flags;
    fields.weightRank = row.f32_37[0];
    fields.boundRadius = row.f38_41[0];
    fields.boundHeight = row.f38_41[1];
    fields.boundThird = row.f97;
    fields.aiScriptName = WideToStdString(row.aiScriptName.c_str());
    fields.rimLightId = row.rimLightId;
    return fields;
}

CharacterRowFields CharacterFieldsOf(const tb_Character_Info& row)
{
    CharacterRowFields fields;
    fields.resourceName = WideToStdString(row.texts[0].c_str());
    fields.nation = row.f31;
    fields.boundRadius = row.f18_19[0];
    fields.boundHeight = row.f18_19[1];
    fields.defaultPartId = static_cast<uint16_t>(row.defaultParts[0]);
    fields.secondPartId = static_cast<uint16_t>(row.partsId);
    return fields;
}

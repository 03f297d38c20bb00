/*
 * Turns one positional table record at a time into a struct of named values. Each function reads
 * its row without changing it and keeps no state between calls, so they can run in any order.
 * Texts are converted to std::string and the rest is copied by value, so a result stays usable
 * after its row is gone. A wrong index here still compiles where the types agree, so check each
 * one against the record's layout.
 */
#include "GameClient/GameObject/MonsterRowFields.h"

#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/UIText.h"

// Fills the base configuration first, then the three phases, whose values lie spread over several
// small arrays of the row.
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
    fields.noCameraFade = row.f109;
    fields.reactionClass = row.f18_21[3];
    fields.monsterType = row.f23_25[0];
    fields.buffImmunity = row.f23_25[1];
    fields.mapRegistration = row.f23_25[0];
    fields.tableDefenseType = row.f32_37[1];
    fields.lookAtMode = row.f32_37[3];
    fields.outlineAllowed = row.f32_37[4];
    fields.collisionClass = row.f102_103[0];
    fields.applyRotation = row.f102_103[1];
    // Only the low byte is kept: 258 becomes 2 and -1 becomes 255.
    fields.movementType = static_cast<uint8_t>(row.f54 & 0xFF);
    fields.stanceLetter = row.f53;
    fields.phaseA = row.f48_49[0];
    fields.standAnimationSet = row.f45_46[0];
    // The two texts of f51_52 are read in reverse: element 1 is the phase name here, element 0 the
    // death motion name below.
    fields.phaseName = WideToStdString(row.f51_52[1].c_str());
    fields.dieType = row.f48_49[1];
    fields.breakApartPartsId = row.f50;
    fields.deathMotionName = WideToStdString(row.f51_52[0].c_str());
    fields.value28 = row.f28_30[0];
    fields.ownerDamage = row.f28_30[1];
    fields.headHeight = row.overheadHeight;
    fields.hitVfxId = row.f106;
    fields.linkEffectScale = row.f107;
    fields.linkEffectOffsetZ = row.f108;
    fields.value112 = row.f111_112[1];
    // Slot k keeps the row's k-th id, zeros included, so the positions in skillIds match those in
    // the row.
    for (size_t k = 0; k < MonsterRowFields::kSkillCount; ++k) fields.skillIds[k] = row.f85_96[k];
    // The movement values of the phases are not in one array of the row: the first is f58, the
    // other two are f83_84. Gathering them lets the loop use one index for everything.
    const int16_t phaseMoves[MonsterRowFields::kPhaseCount] = {row.f58, row.f83_84[0], row.f83_84[1]};
    // Phase k takes element k of each group; k = 1 reads phaseAiScripts[1], f77_79[1] and, through
    // phaseMoves, f83_84[0]. Slots are filled without asking whether the monster uses the phase.
    for (size_t k = 0; k < MonsterRowFields::kPhaseCount; ++k)
    {
        MonsterPhaseFields& phase = fields.phases[k];
        phase.aiScriptName = WideToStdString(row.phaseAiScripts[k].c_str());
        phase.movementType = static_cast<uint8_t>(phaseMoves[k] & 0xFF);
        phase.stanceLetter = row.f55_57[k];
        phase.phaseA = row.f62_64[k];
        phase.name = WideToStdString(row.f65_67[k].c_str());
        phase.partsId = row.f68_70[k];
        phase.nextPhase = row.f77_79[k];
        phase.transitionKind = row.f71_73[k];
        phase.transitionValue = static_cast<int32_t>(row.f74_76[k]);
        phase.transitionAnimation = WideToStdString(row.f80_82[k].c_str());
    }
    return fields;
}

// The index in defaultParts is not the part number: entries 4 and 5 hold the alternatives, so base
// part 4 (basePartIds[3]) comes from defaultParts[6].
CharacterRowFields CharacterFieldsOf(const tb_Character_Info& row)
{
    CharacterRowFields fields;
    fields.resourceName = WideToStdString(row.texts[0].c_str());
    fields.cutsceneModel = WideToStdString(row.texts[1].c_str());
    fields.nation = row.f31;
    fields.boundRadius = row.f18_19[0];
    fields.boundHeight = row.f18_19[1];
    // Narrowed to 16 bits, so the id has to be at most 65535; the same entry goes into basePartIds
    // at 32 bits.
    fields.defaultPartId = static_cast<uint16_t>(row.defaultParts[0]);
    fields.secondPartId = static_cast<uint16_t>(row.partsId);
    // Fields 9, 10, 11, 15, 16 and 12 are base parts 1 to 6; fields 13 and 14 the alternatives of 3 and 6.
    fields.basePartIds = {row.defaultParts[0], row.defaultParts[1], row.defaultParts[2],
                          row.defaultParts[6], row.defaultParts[7], row.defaultParts[3]};
    fields.alternativeBodyPartId = row.defaultParts[4];
    fields.alternativeLowerPartId = row.defaultParts[5];
    fields.defaultHitEffectId = row.f35;
    fields.linkEffectScale = row.f36;
    fields.linkEffectOffsetZ = row.f37;
    fields.baseSpeed = row.f38_43[0];
    fields.walkSpeed = row.f38_43[1];
    fields.jumpSpeed = row.f38_43[2];
    fields.battleWalkSpeed = row.f38_43[3];
    fields.battleJumpSpeed = row.f38_43[4];
    fields.dashSpeed = row.f38_43[5];
    fields.mazeBattleSpeedFactor = row.f44;
    fields.overheadHeight = row.f56_58[1];
    fields.footstepSoundRow = row.f32_34[0];
    fields.footstepEffectRow = row.f32_34[1];
    return fields;
}

// Passes on the first value of f5_7 with no range check, so a caller has to cope with kinds it
// does not know.
uint8_t EpisodeKindOf(const tb_Quest_Episode& row)
{
    return row.f5_7[0];
}

#pragma once
// The fields of the character tables that creation reads, named once: the table records keep their fields
// by place in the file, and these views give the places their meaning.
#include <array>
#include <cstdint>
#include <string>

struct tb_Character_Info;
struct tb_Monster;
struct tb_Quest_Episode;

// One of the three phases a monster can go through after its base configuration.
struct MonsterPhaseFields
{
    std::string aiScriptName;
    uint8_t movementType = 0;
    uint8_t stanceLetter = 0;
    uint8_t phaseA = 0;
    std::string name;
    // The parts row whose body and action data the phase loads; 0 none.
    uint32_t partsId = 0;
    // The phase after this one; 0 none.
    uint8_t nextPhase = 0;
    // The transition into this phase: its kind, value (milliseconds for kinds 3 and 5) and animation.
    uint8_t transitionKind = 0;
    int32_t transitionValue = 0;
    std::string transitionAnimation;
    bool operator==(const MonsterPhaseFields&) const = default;
};

struct MonsterRowFields
{
    static constexpr size_t kSkillCount = 10;
    static constexpr size_t kPhaseCount = 3;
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
    // 1: the monster never turns see-through when it stands between the camera and the local player.
    uint8_t noCameraFade = 0;
    uint8_t reactionClass = 0;
    // The monster's type (3 and 4 refuse buffs meant for players) and its immunity to every buff (1).
    uint8_t monsterType = 0;
    uint8_t buffImmunity = 0;
    // 0: in a maze of kind 0 the minimap shows the monster; the last of the five bytes from the grade on.
    uint8_t mapRegistration = 0;
    // The row's own defence type (2 super armour), its look-at mode and 0 for no outline ever.
    uint8_t tableDefenseType = 0;
    uint8_t lookAtMode = 0;
    uint8_t outlineAllowed = 0;
    // The collision class (1, 2, 3 pick layers 21, 24, 25) and 1 for a controller that applies rotation.
    uint8_t collisionClass = 0;
    uint8_t applyRotation = 0;
    uint8_t movementType = 0;
    uint8_t stanceLetter = 0;
    uint8_t phaseA = 0;
    uint8_t standAnimationSet = 0;
    std::string phaseName;
    // The death: die type, the parts row of the broken body and the death motion name ("0" a numbered one).
    uint8_t dieType = 0;
    uint32_t breakApartPartsId = 0;
    std::string deathMotionName;
    uint8_t value28 = 0;
    // 1: damage this monster deals counts as its owner's.
    uint8_t ownerDamage = 0;
    uint16_t headHeight = 0;
    uint16_t hitVfxId = 0;
    float linkEffectScale = 0.0f;
    int16_t linkEffectOffsetZ = 0;
    uint16_t value112 = 0;
    std::array<uint32_t, kSkillCount> skillIds{};
    std::array<MonsterPhaseFields, kPhaseCount> phases{};
    bool operator==(const MonsterRowFields&) const = default;
};
MonsterRowFields MonsterFieldsOf(const tb_Monster& row);

struct CharacterRowFields
{
    std::string resourceName;
    // The model the class's cut-scene double shows (without ".model").
    std::string cutsceneModel;
    uint8_t nation = 0;
    uint16_t boundRadius = 0;
    uint16_t boundHeight = 0;
    // The default part's tb_Character_Parts id, and the one to use when it has no row.
    uint16_t defaultPartId = 0;
    uint16_t secondPartId = 0;
    // The class's base parts 1 to 6, and the alternatives of parts 3 and 6 worn under underwear by adults.
    std::array<uint32_t, 6> basePartIds{};
    uint32_t alternativeBodyPartId = 0;
    uint32_t alternativeLowerPartId = 0;
    uint16_t defaultHitEffectId = 0;
    float linkEffectScale = 0.0f;
    int16_t linkEffectOffsetZ = 0;
    // Move speeds: base, walk and jump out of battle, walk and jump in battle, dash.
    uint16_t baseSpeed = 0;
    uint16_t walkSpeed = 0;
    uint16_t jumpSpeed = 0;
    uint16_t battleWalkSpeed = 0;
    uint16_t battleJumpSpeed = 0;
    uint16_t dashSpeed = 0;
    float mazeBattleSpeedFactor = 0.0f;
    uint16_t overheadHeight = 0;
    // The tb_SFX_GroundMaterial and tb_VFX_GroundMaterial rows of the class's footsteps.
    uint32_t footstepSoundRow = 0;
    uint32_t footstepEffectRow = 0;
    bool operator==(const CharacterRowFields&) const = default;
};
CharacterRowFields CharacterFieldsOf(const tb_Character_Info& row);

// The kind of a quest episode (0 main, 1 sub, 2 repeat, 3 hidden), which picks the look of its NPC's icon.
uint8_t EpisodeKindOf(const tb_Quest_Episode& row);

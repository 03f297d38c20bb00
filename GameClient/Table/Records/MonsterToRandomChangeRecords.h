#pragma once
// Table records: monsters, my-room, NPCs, operations, options, pollen, presets and quests.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstdint>

struct tb_Monster
{
    uint32_t id = 0;
    WText<2047> actionDataName;
    uint32_t nameScriptId = 0;
    uint32_t f4 = 0;
    WText<2047> f5;
    // The monster's icon name in the lists that show it (the tower's monster list): the row's first wide text
    // after its name.
    const TableText& IconName() const { return f5; }
    std::array<uint32_t, 3> defaultPartIds{};
    uint8_t nation = 0;
    // The monster groups it belongs to; 0 none. A quest may ask the player to hunt a whole group.
    std::array<uint32_t, 5> groupIds{};
    std::array<uint32_t, 3> f15_17{};
    uint8_t level = 0;
    // 4: a boss.
    uint8_t grade = 0;
    uint8_t kind = 0;
    // 4 and 5 suppress the battle-start effect; only 0 can be damaged as a monster.
    uint8_t reactionClass = 0;
    uint8_t flags = 0;
    // 3 and 4 refuse buffs meant for players; 0 also lets a maze of kind 0 show the monster on the minimap.
    uint8_t monsterType = 0;
    // 1: immune to every buff.
    uint8_t buffImmunity = 0;
    uint8_t f25 = 0;
    std::array<WText<2047>, 2> f26_27{};
    uint8_t f28 = 0;
    // 1: damage this monster deals counts as its owner's.
    uint8_t ownerDamage = 0;
    uint8_t f30 = 0;
    uint32_t f31 = 0;
    uint8_t weightRank = 0;
    // The mover's table defence type (2 super armour).
    uint8_t defenseType = 0;
    uint8_t f34 = 0;
    uint8_t lookAtMode = 0;
    // 0: never draw an outline.
    uint8_t outlineAllowed = 0;
    uint8_t f37 = 0;
    uint16_t boundRadius = 0;
    uint16_t boundHeight = 0;
    std::array<uint16_t, 2> f40_41{};
    uint8_t f42 = 0;
    uint32_t f43 = 0;
    uint16_t weaponId = 0;
    uint8_t standAnimationSet = 0;
    uint8_t targetable = 0;
    WText<2047> aiScriptName;
    // The base value of the mover's phase byte A.
    uint8_t phaseA = 0;
    uint8_t dieType = 0;
    uint32_t breakApartPartsId = 0;
    // "0": a numbered death motion.
    WText<2047> deathMotionName;
    WText<2047> phaseName;
    uint8_t stanceLetter = 0;
    // The low byte is the movement type.
    int16_t movementType = 0;
    // The three phases a monster can go through after its base configuration, one entry per phase in phase order.
    std::array<uint8_t, 3> phaseStanceLetters{};
    int16_t firstPhaseMovementType = 0;
    std::array<WText<2047>, 3> phaseAiScripts{};
    std::array<uint8_t, 3> phaseAValues{};
    std::array<WText<2047>, 3> phaseNames{};
    // The parts row whose body and action data the phase loads; 0 none.
    std::array<uint32_t, 3> phasePartsIds{};
    std::array<uint8_t, 3> phaseTransitionKinds{};
    // Milliseconds for transition kinds 3 and 5.
    std::array<uint32_t, 3> phaseTransitionValues{};
    // The phase after each phase; 0 none.
    std::array<uint8_t, 3> nextPhases{};
    std::array<WText<2047>, 3> phaseTransitionAnimations{};
    std::array<int16_t, 2> laterPhaseMovementTypes{};
    std::array<uint32_t, 10> skillIds{};
    std::array<uint32_t, 2> f95_96{};
    // All three axes; also the third value of the physics bound.
    float scale = 0.0f;
    uint32_t rimLightId = 0;
    uint8_t f99 = 0;
    uint16_t f100 = 0;
    uint16_t bodyHeight = 0;
    // 1, 2 and 3 pick collision layers 21, 24 and 25.
    uint8_t collisionClass = 0;
    // 1: the physics controller applies rotation.
    uint8_t applyRotation = 0;
    WText<2047> f104;
    uint16_t overheadHeight = 0;
    uint16_t hitVfxId = 0;
    float linkEffectScale = 0.0f;
    int16_t linkEffectOffsetZ = 0;
    // 1: the monster never turns see-through when it stands between the camera and the local player.
    uint8_t noCameraFade = 0;
    uint32_t f110 = 0;
    std::array<uint16_t, 2> f111_112{};
    uint8_t f113 = 0;
    std::array<int32_t, 34> f114_147{};
    std::array<WText<2047>, 4> f148_151{};
    uint32_t f152 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.actionDataName, r.nameScriptId, r.f4, r.f5, r.defaultPartIds, r.nation, r.groupIds, r.f15_17,
           r.level, r.grade,
           r.kind, r.reactionClass, r.flags, r.monsterType, r.buffImmunity, r.f25, r.f26_27, r.f28, r.ownerDamage,
           r.f30, r.f31, r.weightRank, r.defenseType, r.f34, r.lookAtMode, r.outlineAllowed, r.f37, r.boundRadius,
           r.boundHeight, r.f40_41, r.f42, r.f43, r.weaponId, r.standAnimationSet, r.targetable, r.aiScriptName,
           r.phaseA, r.dieType, r.breakApartPartsId, r.deathMotionName, r.phaseName, r.stanceLetter, r.movementType,
           r.phaseStanceLetters, r.firstPhaseMovementType, r.phaseAiScripts, r.phaseAValues, r.phaseNames,
           r.phasePartsIds, r.phaseTransitionKinds, r.phaseTransitionValues, r.nextPhases, r.phaseTransitionAnimations,
           r.laterPhaseMovementTypes, r.skillIds, r.f95_96, r.scale, r.rimLightId, r.f99, r.f100, r.bodyHeight,
           r.collisionClass, r.applyRotation, r.f104, r.overheadHeight, r.hitVfxId, r.linkEffectScale,
           r.linkEffectOffsetZ, r.noCameraFade, r.f110, r.f111_112, r.f113, r.f114_147, r.f148_151, r.f152);
    };
    bool operator==(const tb_Monster&) const = default;
};

struct tb_Monster_Broken_Parts
{
    uint32_t id = 0;
    WText<2047> modelPath;
    WText<2047> animationPath;
    std::array<uint32_t, 2> f4_5{};
    // The tb_Monster id the monster becomes, and its break motion, when one part breaks while the other is intact.
    uint32_t onePartMonsterId = 0;
    WText<2047> onePartMotion;
    uint32_t f8 = 0;
    // The same two when the other part is already broken.
    uint32_t bothPartsMonsterId = 0;
    WText<2047> bothPartsMotion;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.modelPath, r.animationPath, r.f4_5, r.onePartMonsterId, r.onePartMotion, r.f8, r.bothPartsMonsterId,
           r.bothPartsMotion);
    };
    bool operator==(const tb_Monster_Broken_Parts&) const = default;
};

struct tb_Monster_Parts
{
    uint32_t id = 0;
    WText<2047> modelPath;
    WText<2047> animationPath;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.modelPath, r.animationPath); };
    bool operator==(const tb_Monster_Parts&) const = default;
};

struct tb_Monster_RimLight
{
    uint32_t id = 0;
    std::array<uint8_t, 3> color{};
    uint8_t f5 = 0;
    float parameter = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.color, r.f5, r.parameter); };
    bool operator==(const tb_Monster_RimLight&) const = default;
};

struct tb_Monster_script
{
    uint32_t id = 0;
    WText<2047> name;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.name); };
    bool operator==(const tb_Monster_script&) const = default;
};

struct tb_Monster_Weapon
{
    uint16_t id = 0;
    std::array<WText<2047>, 5> f2_6{};
    std::array<uint32_t, 6> f7_12{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_6, r.f7_12); };
    bool operator==(const tb_Monster_Weapon&) const = default;
};

struct tb_Myroom_Furniture
{
    uint32_t id = 0;
    uint32_t visualKind = 0;
    WText<2047> modelName;
    // 1: a player using the piece has its equipment changes held back until it leaves it.
    uint32_t hideEquipment = 0;
    uint32_t category = 0;
    // Non-zero: the follow camera fades the placed piece instead of passing over it.
    uint32_t cameraFade = 0;
    // The footprint in cells.
    uint32_t footprintWidth = 0;
    uint32_t footprintDepth = 0;
    // The top area of a supporting piece, in cells.
    uint32_t topAreaX = 0;
    uint32_t topAreaY = 0;
    uint32_t topAreaWidth = 0;
    uint32_t topAreaDepth = 0;
    uint32_t f13 = 0;
    // World units.
    uint32_t topHeight = 0;
    // 1 stands on supporting furniture, 2 supports furniture.
    uint32_t supportType = 0;
    uint32_t previewFarDistance = 0;
    uint32_t previewNearDistance = 0;
    uint32_t f18 = 0;
    WText<2047> useSound;
    std::array<uint32_t, 2> f20_21{};
    WText<2047> loopSound;
    std::array<uint32_t, 2> f23_24{};
    WText<2047> releaseSound;
    std::array<uint32_t, 2> f26_27{};
    WText<2047> f28;
    uint32_t f29 = 0;
    std::array<WText<2047>, 2> f30_31{};
    std::array<uint32_t, 3> f32_34{};
    WText<2047> doorOpenSound;
    WText<2047> f36;
    WText<2047> doorCloseSound;
    uint32_t f38 = 0;
    // Bits 8, 4, 2 and 1.
    uint32_t edgeFlags = 0;
    // "0": a box.
    WText<2047> collisionMesh;
    // What the look-at camera adds to its height while the piece is used.
    uint32_t cameraValue = 0;
    WText<2047> doorBlockerName;
    WText<2047> closedAnimation;
    WText<2047> openingAnimation;
    WText<2047> openAnimation;
    WText<2047> closingAnimation;
    // Per seat variant (0 the default): the loop animation ("0": the variant has no names of its own), the idle
    // animation and the attach-bone suffix.
    std::array<WText<2047>, 4> loopAnimations{};
    std::array<WText<2047>, 4> idleAnimations{};
    std::array<WText<2047>, 4> boneSuffixes{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.visualKind, r.modelName, r.hideEquipment, r.category, r.cameraFade, r.footprintWidth,
           r.footprintDepth, r.topAreaX, r.topAreaY, r.topAreaWidth, r.topAreaDepth, r.f13, r.topHeight, r.supportType,
           r.previewFarDistance, r.previewNearDistance, r.f18, r.useSound, r.f20_21, r.loopSound, r.f23_24,
           r.releaseSound, r.f26_27, r.f28, r.f29, r.f30_31, r.f32_34, r.doorOpenSound, r.f36, r.doorCloseSound, r.f38,
           r.edgeFlags, r.collisionMesh, r.cameraValue, r.doorBlockerName, r.closedAnimation, r.openingAnimation,
           r.openAnimation, r.closingAnimation, r.loopAnimations, r.idleAnimations, r.boneSuffixes);
    };
    bool operator==(const tb_Myroom_Furniture&) const = default;
};

// A room type: its placement grid, the parts cut out of it, the default interior items and the event box that
// places it.
struct tb_Myroom_Greed
{
    static constexpr size_t kCutOutCount = 4;
    struct CutOut
    {
        int32_t startCell;
        int32_t face;
        int32_t columns;
        int32_t rows;
    };

    uint32_t id = 0;
    uint32_t gridWidth = 0;
    uint32_t gridDepth = 0;
    uint32_t gridHeight = 0;
    // Per cut-out: start cell, face, columns, rows.
    std::array<uint32_t, 4 * kCutOutCount> cutOuts{};
    uint32_t defaultWallpaper = 0;
    uint32_t defaultFloor = 0;
    uint32_t defaultTerraceDoor = 0;
    uint32_t defaultWindow = 0;
    uint32_t defaultFrontDoor = 0;
    uint32_t defaultCeiling = 0;
    uint32_t eventBoxId = 0;
    // The room's grid reads its cut-outs as signed cells and counts.
    CutOut GetCutOut(size_t index) const
    {
        const size_t at = 4 * index;
        return {static_cast<int32_t>(cutOuts[at]), static_cast<int32_t>(cutOuts[at + 1]),
                static_cast<int32_t>(cutOuts[at + 2]), static_cast<int32_t>(cutOuts[at + 3])};
    }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.gridWidth, r.gridDepth, r.gridHeight, r.cutOuts, r.defaultWallpaper, r.defaultFloor,
           r.defaultTerraceDoor, r.defaultWindow, r.defaultFrontDoor, r.defaultCeiling, r.eventBoxId);
    };
    bool operator==(const tb_Myroom_Greed&) const = default;
};

struct tb_Myroom_Info
{
    uint32_t id = 0;
    std::array<uint32_t, 2> f2_3{};
    uint32_t requiredLevel = 0;
    uint32_t price = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.requiredLevel, r.price); };
    bool operator==(const tb_Myroom_Info&) const = default;
};

struct tb_NameFilter
{
    uint32_t id = 0;
    // 1: the word must be the whole name; anything else: the word anywhere in it.
    uint8_t matchType = 0;
    WText<2047> word;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.matchType, r.word); };
    bool operator==(const tb_NameFilter&) const = default;
};

struct tb_Navigation_Warpmap
{
    uint32_t id = 0;
    // The event box of the source place that performs the warp.
    uint16_t portalId = 0;
    uint8_t f3 = 0;
    uint16_t sourceDistrict = 0;
    uint16_t sourceMazeGroup = 0;
    uint32_t sourceMazeId = 0;
    uint16_t sourceSector = 0;
    uint16_t destDistrict = 0;
    uint16_t destMazeGroup = 0;
    uint32_t destMazeId = 0;
    uint16_t destSector = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.portalId, r.f3, r.sourceDistrict, r.sourceMazeGroup, r.sourceMazeId, r.sourceSector, r.destDistrict,
           r.destMazeGroup, r.destMazeId, r.destSector);
    };
    bool operator==(const tb_Navigation_Warpmap&) const = default;
};

struct tb_Notice
{
    uint32_t id = 0;
    int8_t kind = 0;
    uint32_t f3 = 0;
    WText<2047> imageName;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.kind, r.f3, r.imageName); };
    bool operator==(const tb_Notice&) const = default;
};

struct tb_NPC
{
    uint32_t id = 0;
    // The NPC whose credit this NPC's services count towards.
    uint16_t creditKey = 0;
    uint8_t nation = 0;
    WText<2047> actionDataName;
    uint32_t nameScriptId = 0;
    // The tb_NPC_Script row of the line over the name on the NPC's plate.
    uint32_t titleScriptId = 0;
    uint32_t partsId = 0;
    // The tb_NPC_Parts rows of base parts 4 and 5 (0: none).
    std::array<uint32_t, 2> extraPartsIds{};
    uint8_t f10 = 0;
    uint32_t f11 = 0;
    std::array<uint8_t, 2> f12_13{};
    uint32_t f14 = 0;
    uint8_t f15 = 0;
    uint32_t f16 = 0;
    uint8_t f17 = 0;
    uint32_t f18 = 0;
    std::array<uint16_t, 3> f19_21{};
    std::array<uint8_t, 2> f22_23{};
    // The tb_Reinforce_Exchange groups the NPC's exchange dialog offers.
    std::array<uint8_t, 3> exchangeGroups{};
    // With the last two exchange-group bytes, the kinds of the NPC's three service slots; the three 16-bit values
    // after them are the slots' values (`ServiceKind`, `ServiceValue`).
    uint8_t f27 = 0;
    std::array<uint16_t, 3> serviceValues{};
    WText<2047> f31;
    uint8_t f32 = 0;
    std::array<uint32_t, 2> f33_34{};
    WText<2047> f35;
    std::array<uint16_t, 13> f36_48{};
    std::array<uint16_t, 2> boundSizes{};
    uint16_t f51 = 0;
    std::array<WText<2047>, 5> f52_56{};
    static constexpr size_t kServiceSlots = 3;
    static constexpr uint8_t kTravelService = 8;
    // The map-icon type of a district travel NPC.
    static constexpr uint8_t kDistrictTravelIcon = 19;
    // The NPC's icon on the maps, 1 to 20.
    uint8_t MapIconType() const { return f10; }
    // The NPC function a service slot offers (12 a repair, 6 a production, 8 a travel) and its value; 0 past the
    // third slot. The three kind bytes lie side by side just before the three values, so they are the last three
    // of the six bytes there, two of them shared with the exchange groups: the table gives both meanings to them.
    uint8_t ServiceKind(size_t slot) const
    {
        const uint8_t kinds[kServiceSlots] = {exchangeGroups[1], exchangeGroups[2], f27};
        return slot < kServiceSlots ? kinds[slot] : 0;
    }
    uint16_t ServiceValue(size_t slot) const { return slot < kServiceSlots ? serviceValues[slot] : 0; }
    // The NPC talk's fields: the NPC turns to the player (1), his greeting speech, its sound event and his
    // portrait movie ("0" for none).
    bool FacesPlayer() const { return f32 == 1; }
    uint32_t GreetingSpeechId() const { return f33_34[0]; }
    const WText<2047>& GreetingSound() const { return f35; }
    const WText<2047>& PortraitMovie() const { return f52_56[0]; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.creditKey, r.nation, r.actionDataName, r.nameScriptId, r.titleScriptId, r.partsId, r.extraPartsIds,
           r.f10, r.f11, r.f12_13, r.f14, r.f15, r.f16, r.f17, r.f18, r.f19_21, r.f22_23, r.exchangeGroups, r.f27,
           r.serviceValues, r.f31, r.f32, r.f33_34, r.f35, r.f36_48, r.boundSizes, r.f51, r.f52_56);
    };
    bool operator==(const tb_NPC&) const = default;
};

// The same fields as tb_Monster_Parts.
struct tb_NPC_Parts : tb_Monster_Parts
{
};

// The same fields as tb_Monster_script.
struct tb_NPC_Script : tb_Monster_script
{
};

struct tb_Operation_Info
{
    uint32_t id = 0;
    std::array<uint16_t, 2> textIds{};
    std::array<uint8_t, 2> f4_5{};
    std::array<int32_t, 3> f6_8{};
    std::array<uint16_t, 2> f9_10{};
    std::array<int32_t, 6> f11_16{};
    WText<2047> f17;
    std::array<int32_t, 16> f18_33{};
    std::array<uint16_t, 3> f34_36{};
    // The reward groups of the operation's ranking rewards (tb_Rank_Reward): the first for a ranking whose season
    // byte is set, the second for one whose byte is 0.
    std::array<uint32_t, 2> rewardGroups{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.textIds, r.f4_5, r.f6_8, r.f9_10, r.f11_16, r.f17, r.f18_33, r.f34_36, r.rewardGroups); };
    bool operator==(const tb_Operation_Info&) const = default;
};

struct tb_Option_String
{
    uint16_t id = 0;
    uint8_t f2 = 0;
    uint16_t f3 = 0;
    uint16_t textId = 0;
    std::array<uint8_t, 2> f5_6{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.textId, r.f5_6); };
    bool operator==(const tb_Option_String&) const = default;
};

struct tb_PartyRevise
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    uint8_t f3 = 0;
    uint32_t f4 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4); };
    bool operator==(const tb_PartyRevise&) const = default;
};

struct tb_Pollen
{
    uint32_t id = 0;
    uint32_t nameTextId = 0;
    WText<2047> f3;
    uint32_t requiredItemId = 0;
    std::array<uint32_t, 2> f5_6{};
    WText<2047> f7;
    uint32_t f8 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.nameTextId, r.f3, r.requiredItemId, r.f5_6, r.f7, r.f8); };
    bool operator==(const tb_Pollen&) const = default;
};

struct tb_PreSet
{
    uint16_t id = 0;
    // The class's tb_Character_Info preset group.
    uint16_t classGroup = 0;
    // The line the skill window offers it on, from 0.
    uint8_t line = 0;
    std::array<uint32_t, 4> skillIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.classGroup, r.line, r.skillIds); };
    bool operator==(const tb_PreSet&) const = default;
};

struct tb_Quest_Chapter
{
    uint32_t id = 0;
    uint32_t questScriptId = 0;
    uint32_t seasonId = 0;
    // 0: no entry.
    std::array<uint32_t, 15> episodeIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.questScriptId, r.seasonId, r.episodeIds); };
    bool operator==(const tb_Quest_Chapter&) const = default;
};

struct tb_Quest_Condition
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint32_t titleTextId = 0;
    // 0 talk to an NPC, 3 hunt, 5 a further NPC kind.
    uint8_t questKind = 0;
    // 0: none.
    uint32_t prerequisiteQuestId = 0;
    uint32_t f6 = 0;
    // 0 for the NPC kinds; for hunting 1 one monster, 8 a monster group.
    uint8_t targetKind = 0;
    uint32_t targetId = 0;
    uint32_t f9 = 0;
    // Where the quest leads the quest tracker and the compass: 0 an event box, 1 a district, 2 a maze group,
    // 3 a (maze, sector) pair of the group, 4 nowhere.
    uint32_t naviKind = 0;
    // Low 16 bits: the district id.
    uint32_t naviDistrict = 0;
    uint32_t naviMazeGroup = 0;
    // 0: none; each maze id pairs with the sector of the same place.
    std::array<uint32_t, 12> naviMazeIds{};
    std::array<uint32_t, 12> naviSectors{};
    uint32_t naviEventBoxId = 0;
    // 0: any progress completes the quest.
    uint8_t goalCount = 0;
    std::array<uint32_t, 2> firstNoticeItemIds{};
    std::array<uint8_t, 2> f41_42{};
    std::array<uint32_t, 2> secondNoticeItemIds{};
    std::array<uint8_t, 2> f45_46{};
    std::array<uint32_t, 3> f47_49{};
    WText<2047> f50;
    // The NPC talk's fields: the quest that must be complete first is prerequisiteQuestId; a talk (kind 0) is
    // offered only while the target kind is 0, at the NPC of the target; its speech; the linked quest; the two
    // items the talk gives and the two it takes.
    uint32_t LinkedQuestId() const { return f6; }
    uint32_t TalkSpeechId() const { return f9; }
    // The place the quest journal names for the quest: a district (low 16 bits) and a maze area.
    uint32_t AreaDistrict() const { return f47_49[0]; }
    uint32_t AreaMazeArea() const { return f47_49[1]; }
    const std::array<uint32_t, 2>& GivenItemIds() const { return firstNoticeItemIds; }
    const std::array<uint32_t, 2>& TakenItemIds() const { return secondNoticeItemIds; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.titleTextId, r.questKind, r.prerequisiteQuestId, r.f6, r.targetKind, r.targetId, r.f9,
           r.naviKind, r.naviDistrict, r.naviMazeGroup, r.naviMazeIds, r.naviSectors, r.naviEventBoxId,
           r.goalCount, r.firstNoticeItemIds, r.f41_42, r.secondNoticeItemIds, r.f45_46, r.f47_49, r.f50);
    };
    bool operator==(const tb_Quest_Condition&) const = default;
};

struct tb_Quest_Episode
{
    uint32_t id = 0;
    // The episode's place in the server's completion bitmap.
    uint32_t completeBitIndex = 0;
    uint32_t questScriptId = 0;
    uint32_t chapterId = 0;
    // 0 main, 1 sub, 2 repeatable, 3 hidden; further values are further types.
    uint8_t episodeType = 0;
    // 1: its follow-ups become available when it completes.
    uint8_t followUpMode = 0;
    uint8_t maxRepeatCount = 0;
    // 0: none.
    std::array<uint32_t, 10> prerequisiteEpisodeIds{};
    std::array<uint32_t, 10> followUpEpisodeIds{};
    uint32_t f28 = 0;
    uint8_t requiredLevel = 0;
    uint8_t classId = 0;
    uint8_t autoFollowUp = 0;
    // 7: the follow-ups are accepted at once.
    uint8_t autoFollowUpKind = 0;
    uint32_t f33 = 0;
    // 0: the episode is given by the giver NPC.
    uint8_t giverFlag = 0;
    uint32_t giverNpcId = 0;
    uint8_t f36 = 0;
    // 0: the episode is reported to the reporter NPC.
    uint8_t reporterFlag = 0;
    uint32_t reporterNpcId = 0;
    uint8_t f39 = 0;
    std::array<uint32_t, 11> f40_50{};
    uint8_t f51 = 0;
    std::array<uint32_t, 6> f52_57{};
    std::array<uint8_t, 2> f58_59{};
    std::array<uint32_t, 2> f60_61{};
    // The items announced when the episode completes.
    std::array<uint32_t, 5> completionItemIds{};
    std::array<uint32_t, 5> f67_71{};
    WText<2047> f72;
    uint8_t f73 = 0;
    std::array<uint32_t, 7> f74_80{};
    uint8_t f81 = 0;
    std::array<uint32_t, 10> f82_91{};
    uint8_t rewardChoiceFlag = 0;
    std::array<uint32_t, 5> rewardChoiceIds{};
    std::array<uint32_t, 10> f98_107{};
    uint8_t f108 = 0;
    // tb_Quest_Condition ids; 0: none.
    std::array<uint32_t, 10> questIds{};
    static constexpr size_t kRewardSlots = 5;
    static constexpr size_t kAcceptItemSlots = 2;
    // The NPC talk's fields: the speeches of accepting, of the episode in progress, after completing, of
    // completing and after accepting; the items given on accepting (kind 1 an item); the reward amounts
    // (experience, gold and two more), the two title rewards, the basic and the choice rewards (mode 1 item
    // ids, 2 tb_Quest_Reward ids; five ids and five counts each) and the support companion (a tb_Helper id).
    uint32_t AcceptSpeechId() const { return f40_50[0]; }
    uint32_t ProgressSpeechId() const { return f40_50[1]; }
    uint32_t EpisodeDoneSpeechId() const { return f40_50[2]; }
    uint32_t CompletionSpeechId() const { return f40_50[3]; }
    uint32_t AcceptedSpeechId() const { return f40_50[4]; }
    uint8_t AcceptItemKind(size_t slot) const { return slot < kAcceptItemSlots ? f58_59[slot] : 0; }
    uint32_t AcceptItemId(size_t slot) const { return slot < kAcceptItemSlots ? f60_61[slot] : 0; }
    uint32_t RewardExp() const { return f74_80[0]; }
    uint32_t RewardGold() const { return f74_80[1]; }
    uint32_t RewardValue3() const { return f74_80[2]; }
    uint32_t RewardValue4() const { return f74_80[3]; }
    uint32_t TitleRewardId(size_t slot) const { return slot < 2 ? f74_80[4 + slot] : 0; }
    uint8_t BasicRewardMode() const { return f81; }
    uint32_t BasicRewardId(size_t slot) const { return slot < kRewardSlots ? f82_91[slot] : 0; }
    uint32_t BasicRewardCount(size_t slot) const { return slot < kRewardSlots ? f82_91[kRewardSlots + slot] : 0; }
    uint8_t ChoiceRewardMode() const { return rewardChoiceFlag; }
    uint32_t ChoiceRewardId(size_t slot) const { return slot < kRewardSlots ? rewardChoiceIds[slot] : 0; }
    uint32_t ChoiceRewardCount(size_t slot) const { return slot < kRewardSlots ? f98_107[slot] : 0; }
    uint32_t HelperRewardId() const { return f98_107[kRewardSlots]; }
    // The quest journal's and the tracker's fields: the give-up lock (1 forbids giving up) and the completion
    // target (navigation kind, district, maze group, maze id, sector, event box) with the maze area it names.
    static constexpr uint8_t kGiveUpLocked = 1;
    uint8_t GiveUpLock() const { return f73; }
    uint8_t CompletionNaviKind() const { return f51; }
    uint32_t CompletionDistrict() const { return f52_57[0]; }
    uint32_t CompletionMazeGroup() const { return f52_57[1]; }
    uint32_t CompletionMazeId() const { return f52_57[2]; }
    uint32_t CompletionSector() const { return f52_57[3]; }
    uint32_t CompletionEventBoxId() const { return f52_57[4]; }
    uint32_t CompletionMazeArea() const { return f52_57[5]; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.completeBitIndex, r.questScriptId, r.chapterId, r.episodeType, r.followUpMode, r.maxRepeatCount,
           r.prerequisiteEpisodeIds, r.followUpEpisodeIds, r.f28, r.requiredLevel, r.classId, r.autoFollowUp,
           r.autoFollowUpKind, r.f33, r.giverFlag, r.giverNpcId, r.f36, r.reporterFlag, r.reporterNpcId, r.f39,
           r.f40_50, r.f51, r.f52_57, r.f58_59, r.f60_61, r.completionItemIds, r.f67_71, r.f72, r.f73, r.f74_80, r.f81,
           r.f82_91, r.rewardChoiceFlag, r.rewardChoiceIds, r.f98_107, r.f108, r.questIds);
    };
    bool operator==(const tb_Quest_Episode&) const = default;
};

struct tb_Quest_Reward
{
    uint16_t id = 0;
    std::array<uint32_t, 6> classItemIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.classItemIds); };
    bool operator==(const tb_Quest_Reward&) const = default;
};

struct tb_Quest_Script
{
    uint32_t id = 0;
    WText<2047> title;
    std::array<WText<2047>, 4> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.title, r.texts); };
    bool operator==(const tb_Quest_Script&) const = default;
};

struct tb_Quest_Season
{
    uint32_t id = 0;
    uint32_t questScriptId = 0;
    // 0: no entry.
    std::array<uint32_t, 9> chapterIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.questScriptId, r.chapterIds); };
    bool operator==(const tb_Quest_Season&) const = default;
};

struct tb_Random_Change
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint32_t f3 = 0;
    std::array<uint8_t, 5> f4_8{};
    // The most options that may be pinned, the material item and the material needed for 0 to 4 pins.
    uint8_t MaxPins() const { return f2; }
    uint32_t MaterialItemId() const { return f3; }
    uint8_t NeededCount(size_t pins) const { return pins < f4_8.size() ? f4_8[pins] : 0; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_8); };
    bool operator==(const tb_Random_Change&) const = default;
};

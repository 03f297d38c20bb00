#pragma once
// Table records: random tables, ranks, reinforcement, effects, shops, skills, social items, sockets, soul-metry and
// speech. Each record holds its file's fields in file order, with the width and signedness the file gives them; field
// 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from 1 (`f7` is
// field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct tb_Random_Get
{
    uint16_t id = 0;
    std::array<uint32_t, 30> f2_31{};
    std::array<uint8_t, 30> f32_61{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_31, r.f32_61); };
    bool operator==(const tb_Random_Get&) const = default;
};

struct tb_Random_Get_Group
{
    uint16_t id = 0;
    uint32_t f2 = 0;
    // How the gacha result presents the prizes: 0 plain, 1 record cards, 2 brooches, 3 normal.
    uint8_t gachaKind = 0;
    // 1: the group can be used only until the end of its end date.
    uint8_t periodFlag = 0;
    uint16_t f5 = 0;
    std::array<uint8_t, 2> f6_7{};
    uint16_t endYear = 0;
    uint8_t endMonth = 0;
    uint8_t endDay = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.gachaKind, r.periodFlag, r.f5, r.f6_7, r.endYear, r.endMonth, r.endDay); };
    bool operator==(const tb_Random_Get_Group&) const = default;
};

struct tb_Random_Option
{
    uint32_t id = 0;
    std::array<uint8_t, 3> f2_4{};
    std::array<uint16_t, 25> f5_29{};
    std::array<int32_t, 50> f30_79{};
    uint32_t f80 = 0;
    // The tb_Random_Change row of an option change of the item.
    uint32_t RandomChangeId() const { return f80; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_4, r.f5_29, r.f30_79, r.f80); };
    bool operator==(const tb_Random_Option&) const = default;
};

struct tb_Rank_Change
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    std::array<int16_t, 2> f3_4{};
    uint32_t MaterialItemId() const { return f2; }
    int16_t MoneyFactor() const { return f3_4[0]; }
    int16_t EtherFactor() const { return f3_4[1]; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_4); };
    bool operator==(const tb_Rank_Change&) const = default;
};

struct tb_Rank_Reward
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    uint32_t f3 = 0;
    std::array<uint16_t, 3> f4_6{};
    std::array<uint32_t, 2> f7_8{};
    std::array<uint16_t, 2> f9_10{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_6, r.f7_8, r.f9_10); };
    bool operator==(const tb_Rank_Reward&) const = default;
};

struct tb_Reinforce
{
    uint32_t id = 0;
    std::array<uint16_t, 3> f2_4{};
    std::array<uint32_t, 40> f5_44{};
    std::array<uint16_t, 10> f45_54{};
    std::array<uint32_t, 10> f55_64{};
    std::array<uint16_t, 10> f65_74{};
    std::array<float, 10> f75_84{};
    // Per current upgrade level 0 to 9: costs, the two materials and the stat percentage.
    static constexpr int32_t kLevels = 10;
    int16_t MaxLevel() const { return static_cast<int16_t>(f2_4[0]); }
    // 0: no limit.
    int16_t UpCountLimit() const { return static_cast<int16_t>(f2_4[1]); }
    int32_t EtherCost(int32_t level) const { return Level(f5_44, 0, level); }
    int32_t GoldCost(int32_t level) const { return Level(f5_44, 10, level); }
    int32_t SoulPointCost(int32_t level) const { return Level(f5_44, 20, level); }
    int32_t FirstMaterialId(int32_t level) const { return Level(f5_44, 30, level); }
    int32_t FirstMaterialCount(int32_t level) const { return Level(f45_54, 0, level); }
    int32_t SecondMaterialId(int32_t level) const { return Level(f55_64, 0, level); }
    int32_t SecondMaterialCount(int32_t level) const { return Level(f65_74, 0, level); }
    float StatPercent(int32_t level) const { return level >= 0 && level < kLevels ? f75_84[level] : 0.0f; }
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2_4, r.f5_44, r.f45_54, r.f55_64, r.f65_74, r.f75_84); };
    bool operator==(const tb_Reinforce&) const = default;

private:
    template <class Array> static int32_t Level(const Array& values, int32_t first, int32_t level)
    {
        return level >= 0 && level < kLevels ? static_cast<int32_t>(values[first + level]) : 0;
    }
};

struct tb_Reinforce_Exchange
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint32_t f3 = 0;
    uint8_t f4 = 0;
    uint32_t f5 = 0;
    uint8_t f6 = 0;
    uint8_t Group() const { return f2; }
    uint32_t GiveItemId() const { return f3; }
    uint8_t GiveCount() const { return f4; }
    uint32_t GetItemId() const { return f5; }
    uint8_t GetUnit() const { return f6; }
    // The exchange rule every trade list shares. A row that gives nothing or takes nothing cannot be traded: its
    // rate would divide by 0.
    bool IsTradable() const { return GiveCount() != 0 && GetUnit() != 0; }
    // The most get items `owned` give items buy, at the rate in single precision, truncated; 0 below one unit.
    int32_t MaxGetCount(int32_t owned) const
    {
        if (!IsTradable() || owned < GiveCount()) return 0;
        return static_cast<int32_t>(static_cast<float>(owned) *
                                    (static_cast<float>(GetUnit()) / static_cast<float>(GiveCount())));
    }
    // The give items `count` get items cost: the whole units it holds.
    int32_t GiveAmount(int32_t count) const { return IsTradable() ? GiveCount() * (count / GetUnit()) : 0; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4, r.f5, r.f6); };
    bool operator==(const tb_Reinforce_Exchange&) const = default;
};

struct tb_Reinforce_Option
{
    uint32_t id = 0;
    std::array<uint8_t, 11> f2_12{};
    std::array<uint16_t, 5> f13_17{};
    std::array<uint32_t, 5> f18_22{};
    static constexpr size_t kEntries = 5;
    uint8_t EntryLevel(size_t index) const { return index < kEntries ? f2_12[1 + index] : 0; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_12, r.f13_17, r.f18_22); };
    bool operator==(const tb_Reinforce_Option&) const = default;
};

struct tb_ResVFX
{
    uint16_t id = 0;
    WText<2047> fileName;
    // 0 a particle effect, otherwise a model.
    uint8_t modelFlag = 0;
    // Models only.
    WText<2047> animationName;
    uint8_t f5 = 0;
    // One character or less: none.
    WText<2047> boneName;
    uint8_t attachFlag = 0;
    uint8_t rotationUpdate = 0;
    std::array<int16_t, 3> offset{};
    // 1: the effect persists and its handle is kept.
    uint8_t loopFlag = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.fileName, r.modelFlag, r.animationName, r.f5, r.boneName, r.attachFlag, r.rotationUpdate, r.offset,
           r.loopFlag);
    };
    bool operator==(const tb_ResVFX&) const = default;
};

struct tb_RoomRank_Reward
{
    uint16_t id = 0;
    std::array<uint16_t, 2> f2_3{};
    std::array<uint32_t, 2> f4_5{};
    std::array<uint8_t, 2> f6_7{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.f4_5, r.f6_7); };
    bool operator==(const tb_RoomRank_Reward&) const = default;
};

struct tb_SFX_BattleMaterial
{
    uint8_t id = 0;
    WText<2047> soundEvent;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.soundEvent); };
    bool operator==(const tb_SFX_BattleMaterial&) const = default;
};

struct tb_SFX_GroundMaterial
{
    uint8_t id = 0;
    WText<2047> soundEvent;
    float f3 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.soundEvent, r.f3); };
    bool operator==(const tb_SFX_GroundMaterial&) const = default;
};

struct tb_Shop
{
    uint32_t id = 0;
    uint32_t shopId = 0;
    uint16_t f3 = 0;
    uint16_t tabStringId = 0;
    uint16_t subTabStringId = 0;
    uint8_t listed = 0;
    uint32_t itemId = 0;
    uint8_t f8 = 0;
    uint8_t creditGrade = 0;
    uint8_t purchaseLimitKind = 0;
    uint8_t purchaseLimitCount = 0;
    uint8_t f12 = 0;
    uint8_t currencyKind = 0;
    uint16_t quantity = 0;
    uint32_t price = 0;
    std::array<uint32_t, 4> f16_19{};
    std::array<uint8_t, 2> f20_21{};
    uint32_t f22 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.shopId, r.f3, r.tabStringId, r.subTabStringId, r.listed, r.itemId, r.f8, r.creditGrade,
           r.purchaseLimitKind, r.purchaseLimitCount, r.f12, r.currencyKind, r.quantity, r.price, r.f16_19, r.f20_21,
           r.f22);
    };
    bool operator==(const tb_Shop&) const = default;
};

struct tb_Shop_String
{
    uint32_t id = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.text); };
    bool operator==(const tb_Shop_String&) const = default;
};

struct tb_Skill
{
    uint32_t id = 0;
    uint16_t scriptId = 0;
    uint32_t skillGroup = 0;
    uint32_t cost = 0;
    uint8_t rank = 0;
    // The class that may use the skill; 0 every class.
    uint8_t classId = 0;
    // The resource the skill costs: 1, 2, 3 or 4 (stats 1, 2, 3 and 16); 0 none.
    uint8_t costType = 0;
    uint8_t requiredLevel = 0;
    uint8_t reqAdvance = 0;
    uint8_t reqSpentPoint = 0;
    uint8_t maxRank = 0;
    uint8_t pointCost = 0;
    uint32_t prerequisiteGroup = 0;
    uint32_t nextRankSkillId = 0;
    uint32_t firstVariantId = 0;
    uint32_t secondVariantId = 0;
    uint32_t alternativeSkillId = 0;
    // 1: stays on its quick slot (never dragged); 4 and 5: the special slots; 9: kept in the kind-9 list.
    uint8_t slotKind = 0;
    uint8_t breakEffect = 0;
    // Non-zero: the passive type; 13 a passive whose buff grants stat values.
    uint8_t skillKind = 0;
    // 1: the skill hits with hit kind 2, else hit kind 1.
    uint8_t hitKindFlag = 0;
    uint16_t buffId = 0;
    // What a hit of the skill takes off a super-armour gauge.
    float superArmorValue = 0.0f;
    // The damage an action of kind 6 or 7 takes before it breaks.
    float breakThreshold = 0.0f;
    std::array<float, 3> f25_27{};
    // The step of a combo (from 1; 0: none) whose triggers apply.
    uint8_t stepNumber = 0;
    // The length of a chain's start vector.
    uint16_t chainRange = 0;
    // 1: a monster's use asks the target's hit permission with kind 2, else 1.
    uint8_t attackKind = 0;
    // Above 1: the legs run on while the upper body acts; the local player also compares it as the skill category (1
    // the normal attacks).
    uint8_t upperBodyClass = 0;
    // 3: a record-card action; 8: an action whose hold time does not run down.
    uint8_t actionKind = 0;
    uint32_t replaceSkillId = 0;
    uint8_t jumpFlag = 0;
    // 1: the character passes through others during the action.
    uint8_t collisionOff = 0;
    uint8_t actionType = 0;
    uint8_t crossHairKind = 0;
    uint8_t chargeStepCount = 0;
    std::array<uint32_t, 4> chargeStepTimes{};
    uint32_t gaugeThreshold = 0;
    uint32_t chargeDistanceMin = 0;
    uint32_t chargeDistanceMax = 0;
    // When the skill may start: 1 during an attack, 2 from standing or moving, 3 always.
    uint8_t usableState = 0;
    // The action's distance limits; 0: none.
    uint16_t minRange = 0;
    uint16_t maxRange = 0;
    // The facing tolerance in degrees (0 or 180 and above: any).
    uint8_t actionAngle = 0;
    // 1: a monster turns at once.
    uint8_t turnKind = 0;
    // 1: the action plays no landing; a monster also hands it to the hit permission as the hit check value.
    uint8_t noLanding = 0;
    // 1: each stage animation has four move-direction variants.
    uint8_t directionFlag = 0;
    // 1: the action holds the character while it moves by skill.
    uint8_t holdByMovement = 0;
    uint32_t linkSkillValue = 0;
    uint8_t linkChance = 0;
    uint32_t coolTimeMs = 0;
    uint32_t cooldownId = 0;
    // How many targets one judgment of the skill keeps at most (the nearest).
    uint8_t maxTarget = 0;
    uint16_t globalCoolTimeMs = 0;
    WText<2047> f60;
    uint16_t f61 = 0;
    // Milliseconds a hold stage lasts.
    uint32_t holdTime = 0;
    uint8_t judgmentTargetMode = 0;
    std::array<WText<2047>, 4> animationNames{};
    uint8_t mouseImageCrossHair = 0;
    uint32_t extraDurationMs = 0;
    uint16_t f70 = 0;
    // 1 together with skill kind 0: the skill belongs to the alternative quick-slot rows.
    uint8_t altRowSkill = 0;
    // 2: the skill judges from the player's skill start position.
    uint8_t startPosMode = 0;
    uint16_t f73 = 0;
    WText<2047> directingVideo;
    WText<2047> cameraDirectingFile;
    WText<2047> f76;
    uint8_t prefabWorldMode = 0;
    WText<2047> f78;
    WText<2047> prefabName;
    uint8_t actionFlags = 0;
    uint8_t facingModeAlt = 0;
    // 1: the skill always aims with the camera.
    uint8_t aimFlag = 0;
    uint8_t directingValue = 0;
    uint8_t facingMode = 0;
    // 1: the skill changes with the stance, and its key shows the stance mark; the skill's projectiles carry it as
    // their value.
    uint8_t attitudeFlag = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.scriptId, r.skillGroup, r.cost, r.rank, r.classId, r.costType, r.requiredLevel, r.reqAdvance,
           r.reqSpentPoint, r.maxRank, r.pointCost, r.prerequisiteGroup, r.nextRankSkillId, r.firstVariantId,
           r.secondVariantId, r.alternativeSkillId, r.slotKind, r.breakEffect, r.skillKind, r.hitKindFlag, r.buffId,
           r.superArmorValue, r.breakThreshold, r.f25_27, r.stepNumber, r.chainRange, r.attackKind, r.upperBodyClass,
           r.actionKind, r.replaceSkillId, r.jumpFlag, r.collisionOff, r.actionType, r.crossHairKind, r.chargeStepCount,
           r.chargeStepTimes, r.gaugeThreshold, r.chargeDistanceMin, r.chargeDistanceMax, r.usableState, r.minRange,
           r.maxRange, r.actionAngle, r.turnKind, r.noLanding, r.directionFlag, r.holdByMovement, r.linkSkillValue,
           r.linkChance, r.coolTimeMs, r.cooldownId, r.maxTarget, r.globalCoolTimeMs, r.f60, r.f61, r.holdTime,
           r.judgmentTargetMode, r.animationNames, r.mouseImageCrossHair, r.extraDurationMs, r.f70, r.altRowSkill,
           r.startPosMode, r.f73, r.directingVideo, r.cameraDirectingFile, r.f76, r.prefabWorldMode, r.f78,
           r.prefabName, r.actionFlags, r.facingModeAlt, r.aimFlag, r.directingValue, r.facingMode, r.attitudeFlag);
    };
    bool operator==(const tb_Skill&) const = default;
};

struct tb_Skill_Action
{
    uint16_t id = 0;
    std::array<uint32_t, 9> f2_10{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_10); };
    bool operator==(const tb_Skill_Action&) const = default;
};

struct tb_Skill_Divide
{
    uint32_t id = 0;
    uint32_t firstSkillId = 0;
    uint8_t classId = 0;
    uint8_t slotIndex = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.firstSkillId, r.classId, r.slotIndex); };
    bool operator==(const tb_Skill_Divide&) const = default;
};

struct tb_Skill_Option
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    std::array<int16_t, 2> f3_4{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_4); };
    bool operator==(const tb_Skill_Option&) const = default;
};

struct tb_Skill_Script
{
    uint16_t id = 0;
    WText<2047> name;
    WText<2047> description;
    WText<2047> f4;
    WText<2047> icon;
    std::array<uint32_t, 2> f6_7{};
    WText<2047> icon2;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.name, r.description, r.f4, r.icon, r.f6_7, r.icon2); };
    bool operator==(const tb_Skill_Script&) const = default;
};

struct tb_Social_Item
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    std::array<uint32_t, 3> size{};
    uint8_t maxUsers = 0;
    uint32_t f7 = 0;
    std::array<uint16_t, 2> f8_9{};
    WText<255> actionDataFile;
    WText<255> modelName;
    WText<255> startEffect;
    int16_t startEffectOffset = 0;
    WText<255> startSoundEvent;
    WText<255> endEffect;
    int16_t endEffectOffset = 0;
    WText<255> endSoundEvent;
    // The footprint's size (half of it is its half width) and how far in front of the player the item is put.
    uint32_t Size() const { return size[0]; }
    uint32_t PlacementDistance() const { return size[1]; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.size, r.maxUsers, r.f7, r.f8_9, r.actionDataFile, r.modelName, r.startEffect,
           r.startEffectOffset, r.startSoundEvent, r.endEffect, r.endEffectOffset, r.endSoundEvent);
    };
    bool operator==(const tb_Social_Item&) const = default;
};

// The gesture a player of a class plays as it starts using a social item of a kind.
struct tb_Social_Motion
{
    uint16_t id = 0;
    uint16_t socialItemId = 0;
    uint8_t classId = 0;
    uint16_t gestureId = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.socialItemId, r.classId, r.gestureId); };
    bool operator==(const tb_Social_Motion&) const = default;
};

struct tb_Socket
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    // The number of socket slots of the items that name the row (the second byte of the row).
    uint8_t slotCount = 0;
    uint8_t f4 = 0;
    std::array<uint32_t, 2> f5_6{};
    uint16_t f7 = 0;
    std::array<uint32_t, 2> f8_9{};
    uint16_t f10 = 0;
    uint32_t f11 = 0;
    // What opening a locked socket and taking a stone out of a socket cost: a material item and its count.
    uint32_t activateMaterialId = 0;
    uint16_t activateMaterialCount = 0;
    uint32_t detachMaterialId = 0;
    uint16_t detachMaterialCount = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.slotCount, r.f4, r.f5_6, r.f7, r.f8_9, r.f10, r.f11, r.activateMaterialId,
           r.activateMaterialCount, r.detachMaterialId, r.detachMaterialCount);
    };
    bool operator==(const tb_Socket&) const = default;
};

struct tb_Soul_Guage
{
    uint8_t id = 0;
    uint16_t f2 = 0;
    uint8_t f3 = 0;
    uint32_t f4 = 0;
    std::array<uint8_t, 2> f5_6{};
    std::array<uint16_t, 2> f7_8{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4, r.f5_6, r.f7_8); };
    bool operator==(const tb_Soul_Guage&) const = default;
};

struct tb_soul_metry
{
    uint16_t id = 0;
    uint16_t nameTextId = 0; // a tb_soul_metry_string id
    uint16_t f3 = 0;
    // The collection's bit in the server's completion bitmap.
    uint16_t completeBit = 0;
    std::array<uint16_t, 5> f5_9{};
    // tb_Interaction_Object ids; 0 for no part.
    std::array<uint32_t, 5> partIds{};
    std::array<uint16_t, 5> f15_19{};
    std::array<WText<2047>, 5> f20_24{};
    std::array<uint16_t, 5> f25_29{};
    std::array<uint8_t, 2> f30_31{};
    std::array<uint32_t, 2> f32_33{};
    std::array<uint8_t, 2> f34_35{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.nameTextId, r.f3, r.completeBit, r.f5_9, r.partIds, r.f15_19, r.f20_24, r.f25_29, r.f30_31,
           r.f32_33, r.f34_35);
    };
    bool operator==(const tb_soul_metry&) const = default;
};

struct tb_soul_metry_string
{
    uint16_t id = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.text); };
    bool operator==(const tb_soul_metry_string&) const = default;
};

struct tb_SoulStone_LevelUp
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    std::array<uint8_t, 2> f3_4{};
    uint16_t f5 = 0;
    uint32_t f6 = 0;
    uint16_t f7 = 0;
    std::array<uint32_t, 12> f8_19{};
    static constexpr size_t kMaterials = 5;
    // The two bytes the upgrade tab shows (equal ones mean the stone goes no further), the stone of the next
    // level, the five materials {item id, count} and the money cost.
    uint8_t FirstDisplay() const { return f3_4[0]; }
    uint8_t SecondDisplay() const { return f3_4[1]; }
    uint32_t NextStoneId() const { return f6; }
    uint32_t MaterialId(size_t i) const { return f8_19[1 + i]; }
    int32_t MaterialCount(size_t i) const { return static_cast<int32_t>(f8_19[1 + kMaterials + i]); }
    uint32_t Cost() const { return f8_19[11]; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_4, r.f5, r.f6, r.f7, r.f8_19); };
    bool operator==(const tb_SoulStone_LevelUp&) const = default;
};

struct tb_SpecialMaze_Open
{
    uint16_t id = 0;
    std::array<uint16_t, 10> f2_11{};
    std::array<uint8_t, 10> f12_21{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_11, r.f12_21); };
    bool operator==(const tb_SpecialMaze_Open&) const = default;
};

struct tb_Speech
{
    uint32_t id = 0;
    std::array<uint8_t, 3> f2_4{};
    std::array<uint32_t, 3> f5_7{};
    WText<2047> f8;
    std::array<uint8_t, 3> f9_11{};
    std::array<uint32_t, 3> f12_14{};
    WText<2047> f15;
    // The NPC talk's fields: the fade (1 out, 2 in), the next speech (0 ends the chain), the NPC's portrait
    // argument, the speaker (a tb_NPC id), the class speech (0 for a plain one), the text and the cut-scene.
    uint8_t FadeKind() const { return f2_4[1]; }
    uint32_t NextSpeechId() const { return f5_7[1]; }
    uint8_t PortraitArgument() const { return f9_11[2]; }
    uint32_t SpeakerNpcId() const { return f12_14[0]; }
    uint32_t ClassSpeechId() const { return f12_14[1]; }
    uint32_t TextId() const { return f12_14[2]; }
    const WText<2047>& CutSceneName() const { return f15; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_4, r.f5_7, r.f8, r.f9_11, r.f12_14, r.f15); };
    bool operator==(const tb_Speech&) const = default;
};

struct tb_Speech_String
{
    uint32_t id = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.text); };
    bool operator==(const tb_Speech_String&) const = default;
};

struct tb_Speech_tag
{
    uint8_t id = 0;
    WText<2047> f2;
    uint8_t f3 = 0;
    std::array<uint32_t, 6> f4_9{};
    // The tag text, its kind (0 a class text, 1 none, 3 the player's name) and the class texts (tb_Speech_String).
    const WText<2047>& Tag() const { return f2; }
    uint8_t Kind() const { return f3; }
    uint32_t ClassTextId(size_t classIndex) const { return classIndex < f4_9.size() ? f4_9[classIndex] : 0; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_9); };
    bool operator==(const tb_Speech_tag&) const = default;
};

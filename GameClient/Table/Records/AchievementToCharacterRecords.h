#pragma once
// Table records: achievements, boosters, brooches, buffs, the cash shop and the character tables.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct tb_Achievement
{
    uint32_t id = 0;
    uint8_t category = 0;
    // A chain's steps share the group; their ids are group x 100 + the step number (from 1).
    uint16_t group = 0;
    uint8_t stepCount = 0;
    uint16_t rewardBit = 0;
    WText<2047> iconName; // without its ".png"
    uint16_t f7 = 0;
    uint32_t nextId = 0; // the chain's next step, 0 for none
    uint32_t scriptId = 0; // tb_Achievement_Script: name and description
    uint32_t targetValue = 0;
    uint32_t gold = 0;
    uint32_t secondAmount = 0;
    uint32_t bp = 0;
    // Each a tb_Title_Reward id (a title per class) or directly a tb_Title_String id.
    uint32_t titleA = 0;
    uint32_t titleB = 0;
    // Kind 2: the reward id is a tb_Quest_Reward id (an item per class); otherwise the item id.
    std::array<uint8_t, 2> rewardKinds{};
    std::array<uint32_t, 2> rewardIds{};
    std::array<uint8_t, 2> rewardCounts{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.category, r.group, r.stepCount, r.rewardBit, r.iconName, r.f7, r.nextId, r.scriptId, r.targetValue,
           r.gold, r.secondAmount, r.bp, r.titleA, r.titleB, r.rewardKinds, r.rewardIds, r.rewardCounts);
    };
    bool operator==(const tb_Achievement&) const = default;
};

struct tb_Achievement_begin
{
    uint16_t id = 0;
    uint32_t achievementId = 0;
    uint8_t minimumLevel = 0; // the achievement opens from this level
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.achievementId, r.minimumLevel); };
    bool operator==(const tb_Achievement_begin&) const = default;
};

struct tb_Achievement_Emblem
{
    uint16_t id = 0;
    uint8_t f2 = 0;
    std::array<uint16_t, 5> gradeThresholds{};
    std::array<WText<2047>, 5> gradeIcons{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.gradeThresholds, r.gradeIcons); };
    bool operator==(const tb_Achievement_Emblem&) const = default;
};

struct tb_Achievement_Script
{
    uint32_t id = 0;
    std::array<WText<2047>, 2> texts{}; // the name, the description
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Achievement_Script&) const = default;
};

struct tb_Akashic_Disassemble
{
    uint32_t id = 0;
    uint16_t f2 = 0;
    uint32_t itemId = 0;
    uint8_t f4 = 0;
    uint32_t f5 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.itemId, r.f4, r.f5); };
    bool operator==(const tb_Akashic_Disassemble&) const = default;
};

struct tb_Akashic_Make
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    std::array<uint32_t, 2> f3_4{};
    uint8_t f5 = 0;
    std::array<uint32_t, 2> f6_7{};
    // A recipe: the item put in (its slot goes with the request), the item the player must hold, the number of
    // material cards (0 for none) and the gold it takes.
    uint32_t BaseItemId() const { return f3_4[0]; }
    uint32_t RequiredItemId() const { return f3_4[1]; }
    uint8_t MaterialCardCount() const { return f5; }
    uint32_t GoldCost() const { return f6_7[0]; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_4, r.f5, r.f6_7); };
    bool operator==(const tb_Akashic_Make&) const = default;
};

struct tb_Akashic_Parts
{
    uint16_t id = 0;
    std::array<WText<2047>, 2> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Akashic_Parts&) const = default;
};

struct tb_Akashic_Records
{
    uint32_t id = 0;
    uint16_t nameTextId = 0;
    uint32_t f3 = 0;
    std::array<uint16_t, 2> f4_5{};
    std::array<uint8_t, 5> f6_10{};
    std::array<WText<2047>, 3> f11_13{};
    std::array<uint16_t, 3> f14_16{};
    WText<2047> f17;
    uint16_t f18 = 0;
    uint8_t f19 = 0;
    uint32_t skillId = 0;
    uint8_t f21 = 0;
    uint16_t f22 = 0;
    uint32_t coolTimeMs = 0;
    uint32_t coolTimeKey = 0;
    uint32_t f25 = 0;
    uint8_t f26 = 0;
    uint16_t sharedCoolTimeMs = 0;
    uint8_t f28 = 0;
    std::array<uint32_t, 3> f29_31{};
    uint8_t f32 = 0;
    std::array<uint32_t, 4> f33_36{};
    // 1 to 3 skill cards, whose effect is a tb_Skill id; 4 to 6 buff cards, whose effect is a tb_Buff id; no other
    // kind is shown.
    uint8_t Kind() const { return f6_10[0]; }
    uint16_t ListTextId() const { return f4_5[0]; }
    const WText<2047>& LargeImage() const { return f11_13[2]; }
    // The EXP the card gives when fed to another, and the EXP at which it is full.
    uint32_t MaterialExp() const { return f29_31[1]; }
    uint32_t MaxExp() const { return f29_31[2]; }
    // The card's look as the result screens show it: a cash card, its rank and rarity, hidden, its image.
    bool IsCashCard() const { return f6_10[1] == 1; }
    uint8_t Rank() const { return f6_10[2]; }
    uint8_t Rarity() const { return f6_10[3]; }
    bool IsHidden() const { return f6_10[4] == 1; }
    const WText<2047>& CardImage() const { return f11_13[0]; }
    // 0x01 refused as a making material, 0x02 locked (never released), 0x04 refused as a synthesis material.
    uint8_t CardFlags() const { return f21; }
    static constexpr uint8_t kNoMakingMaterial = 0x01;
    static constexpr uint8_t kLockedCard = 0x02;
    static constexpr uint8_t kNoSynthesisMaterial = 0x04;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.nameTextId, r.f3, r.f4_5, r.f6_10, r.f11_13, r.f14_16, r.f17, r.f18, r.f19, r.skillId, r.f21, r.f22,
           r.coolTimeMs, r.coolTimeKey, r.f25, r.f26, r.sharedCoolTimeMs, r.f28, r.f29_31, r.f32, r.f33_36);
    };
    bool operator==(const tb_Akashic_Records&) const = default;
};

struct tb_Appearance
{
    uint32_t id = 0;
    std::array<uint8_t, 2> f2_3{};
    uint16_t partsId = 0;
    uint16_t colorId = 0;
    WText<2047> f6;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.partsId, r.colorId, r.f6); };
    bool operator==(const tb_Appearance&) const = default;
};

struct tb_Aura
{
    uint16_t id = 0;
    // 1: the owner itself; other values select the characters around it.
    uint8_t targetMode = 0;
    uint32_t range = 0;
    uint8_t f4 = 0;
    uint32_t timeMs = 0;
    uint32_t durationMs = 0;
    uint16_t buffId = 0;
    uint16_t startEffect = 0;
    uint16_t endEffect = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.targetMode, r.range, r.f4, r.timeMs, r.durationMs, r.buffId, r.startEffect, r.endEffect); };
    bool operator==(const tb_Aura&) const = default;
};

// One bank expansion step: for each of the first two bank tabs the character level it needs and its cost (kind
// 1 money, 2 cash, 3 the item whose id is the cost value).
struct tb_Bank_Slot_Extend
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    uint8_t minLevelOption0 = 0;
    uint8_t costKindOption0 = 0;
    int32_t costValueOption0 = 0;
    uint8_t f6 = 0;
    uint16_t f7 = 0;
    uint8_t minLevelOption1 = 0;
    uint8_t costKindOption1 = 0;
    int32_t costValueOption1 = 0;
    uint8_t f11 = 0;
    uint16_t f12 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.minLevelOption0, r.costKindOption0, r.costValueOption0, r.f6, r.f7, r.minLevelOption1,
           r.costKindOption1, r.costValueOption1, r.f11, r.f12);
    };
    bool operator==(const tb_Bank_Slot_Extend&) const = default;
};

struct tb_Battle_Arena_Info
{
    uint16_t id = 0;
    uint32_t f2 = 0;
    uint8_t f3 = 0;
    uint32_t operationInfoId = 0;
    uint16_t f5 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.operationInfoId, r.f5); };
    bool operator==(const tb_Battle_Arena_Info&) const = default;
};

struct tb_Booster
{
    uint16_t id = 0;
    uint16_t group = 0;
    std::array<uint8_t, 8> effectTypes{};
    std::array<uint8_t, 8> f11_18{};
    std::array<float, 8> effectValues{};
    std::array<uint16_t, 8> f27_34{};
    uint16_t scriptId = 0;
    uint8_t countRule = 0;
    uint32_t f37 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.group, r.effectTypes, r.f11_18, r.effectValues, r.f27_34, r.scriptId, r.countRule, r.f37); };
    bool operator==(const tb_Booster&) const = default;
};

struct tb_Booster_Script
{
    uint16_t id = 0;
    std::array<WText<2047>, 3> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Booster_Script&) const = default;
};

struct Tb_Broach_Set
{
    uint16_t id = 0;
    // The set's icon, without its ".png".
    WText<255> name;
    // The UI text of the set's effect.
    uint16_t effectTextId = 0;
    uint16_t buffId = 0;
    uint16_t f5 = 0;
    WText<2047> text;
    // The set's name (a UI text) and its icon, without its ".png", as the brooch window shows them.
    uint16_t NameTextId() const { return f5; }
    const WText<2047>& IconName() const { return text; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.name, r.effectTextId, r.buffId, r.f5, r.text); };
    bool operator==(const Tb_Broach_Set&) const = default;
};

struct TB_BroachData
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2); };
    bool operator==(const TB_BroachData&) const = default;
};

struct tb_Buff
{
    uint16_t id = 0;
    uint8_t targetRestriction = 0;
    // 1: refused while the character is immune.
    uint8_t buffKind = 0;
    // 0 a buff, 1 a debuff, other values without an icon; the local resistance roll reads it as the stat kind that
    // resists the buff (0 none).
    uint8_t displayKind = 0;
    uint16_t effectType = 0;
    uint16_t groupId = 0;
    // The chance in ten-thousandths that the local resistance roll resists the buff (0 always applies).
    int32_t resistChance = 0;
    uint8_t level = 0;
    uint32_t durationMs = 0;
    uint32_t tickIntervalMs = 0;
    uint32_t f11 = 0;
    uint8_t stackMode = 0;
    uint8_t maxStack = 0;
    uint8_t clearMask = 0;
    // "0": none.
    WText<2047> startAnimation;
    uint16_t f16 = 0;
    uint32_t endSkillId = 0;
    uint16_t fullStackBuffId = 0;
    uint16_t f19 = 0;
    uint8_t statKind1 = 0;
    int32_t statValue1 = 0;
    uint8_t statKind2 = 0;
    int32_t statValue2 = 0;
    uint8_t statKind3 = 0;
    int32_t statValue3 = 0;
    // Three pairs of a start and an end effect (tb_ResVFX ids, 0 none).
    std::array<uint16_t, 6> effectPairs{};
    // "0": none.
    WText<2047> soundName;
    uint16_t scriptId = 0;
    uint32_t f34 = 0;
    uint8_t popupFlag = 0;
    uint8_t iconShown = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.targetRestriction, r.buffKind, r.displayKind, r.effectType, r.groupId, r.resistChance, r.level,
           r.durationMs, r.tickIntervalMs, r.f11, r.stackMode, r.maxStack, r.clearMask, r.startAnimation, r.f16,
           r.endSkillId, r.fullStackBuffId, r.f19, r.statKind1, r.statValue1, r.statKind2, r.statValue2, r.statKind3,
           r.statValue3, r.effectPairs, r.soundName, r.scriptId, r.f34, r.popupFlag, r.iconShown);
    };
    bool operator==(const tb_Buff&) const = default;
};

struct tb_Buff_Script
{
    uint16_t id = 0;
    WText<2047> name;
    WText<2047> description;
    WText<2047> iconName;
    WText<2047> f5;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.name, r.description, r.iconName, r.f5); };
    bool operator==(const tb_Buff_Script&) const = default;
};

struct tb_CashBilling_Info
{
    static constexpr size_t kOptions = 5;
    uint16_t id = 0;
    std::array<uint32_t, 20> optionRuns{};
    // Option p (0 to 4) of the four runs of five: the item it delivers (0: no such option), its amount, its list
    // price and its price.
    int32_t OptionItemId(size_t p) const { return static_cast<int32_t>(optionRuns[p]); }
    int32_t OptionAmount(size_t p) const { return static_cast<int32_t>(optionRuns[kOptions + p]); }
    int32_t OptionListPrice(size_t p) const { return static_cast<int32_t>(optionRuns[2 * kOptions + p]); }
    int32_t OptionPrice(size_t p) const { return static_cast<int32_t>(optionRuns[3 * kOptions + p]); }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.optionRuns); };
    bool operator==(const tb_CashBilling_Info&) const = default;
};

struct tb_CashShop
{
    uint32_t id = 0;
    std::array<uint16_t, 2> f2_3{};
    uint8_t f4 = 0;
    uint32_t itemId = 0;
    std::array<uint8_t, 3> f6_8{};
    uint32_t f9 = 0;
    uint8_t limitedPeriod = 0;
    WText<2047> saleStart;
    WText<2047> saleEnd;
    uint8_t f13 = 0;
    uint16_t f14 = 0;
    uint8_t f15 = 0;
    uint16_t billingInfoId = 0;
    uint8_t f17 = 0;
    int32_t MainCategory() const { return static_cast<int16_t>(f2_3[0]); }
    int32_t SubCategory() const { return static_cast<int16_t>(f2_3[1]); }
    bool OnSale() const { return f4 == 1; }
    // 1 counts the product's amount in days; any other value in the second unit.
    uint8_t AmountUnit() const { return f6_8[1]; }
    bool Giftable() const { return f6_8[2] == 1; }
    uint32_t SortOrder() const { return f9; }
    uint8_t BuyLimitKind() const { return f13; }
    int32_t BuyLimitCount() const { return static_cast<int16_t>(f14); }
    uint8_t PaymentKind() const { return f17; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2_3, r.f4, r.itemId, r.f6_8, r.f9, r.limitedPeriod, r.saleStart, r.saleEnd, r.f13, r.f14, r.f15,
           r.billingInfoId, r.f17);
    };
    bool operator==(const tb_CashShop&) const = default;
};

struct tb_change_tab
{
    uint16_t id = 0;
    uint16_t shopStringId = 0;
    uint16_t f3 = 0;
    uint16_t TabIndex() const { return f3; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.shopStringId, r.f3); };
    bool operator==(const tb_change_tab&) const = default;
};

struct tb_Character_Info
{
    // A class's rows are numbered from the class number times this step.
    static constexpr int32_t kClassRowStep = 1000;
    // The character classes are numbered from the first to the last.
    static constexpr uint8_t kFirstClass = 1;
    static constexpr uint8_t kLastClass = 6;

    uint16_t id = 0;
    WText<2047> resourceName;
    // The model the class's cut-scene double shows (without ".model").
    WText<2047> cutsceneModel;
    std::array<WText<2047>, 5> f4_8{};
    std::array<uint32_t, 9> defaultParts{};
    uint16_t boundRadius = 0;
    uint16_t boundHeight = 0;
    uint32_t f20 = 0;
    std::array<uint32_t, 4> createClothIds{};
    uint32_t partsId = 0;
    std::array<int16_t, 5> f26_30{};
    uint8_t nation = 0;
    // The tb_SFX_GroundMaterial and tb_VFX_GroundMaterial rows of the class's footsteps.
    uint32_t footstepSoundRow = 0;
    uint32_t footstepEffectRow = 0;
    uint32_t f34 = 0;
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
    uint8_t f45 = 0;
    std::array<uint16_t, 9> cameraSettings{};
    int16_t cameraSettingSigned = 0;
    uint16_t f56 = 0;
    uint16_t overheadHeight = 0;
    uint16_t f58 = 0;
    // The class's own skills, fixed against the paid skill initialise.
    std::array<uint32_t, 20> classSkillIds{};
    // The tb_PreSet group of the class's preset lines.
    uint16_t presetGroup = 0;
    // The start time that a record card gives its record-card triggers in the class's actions.
    float recordCardTriggerTime = 0;
    uint32_t nameTextId = 0;
    uint32_t f82 = 0;
    // The effect (tb_ResVFX) a combo grade plays on the class's characters; 0 for the common one.
    uint16_t comboEffectId = 0;
    uint8_t classOpen = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.resourceName, r.cutsceneModel, r.f4_8, r.defaultParts, r.boundRadius, r.boundHeight, r.f20,
           r.createClothIds, r.partsId, r.f26_30, r.nation, r.footstepSoundRow, r.footstepEffectRow, r.f34,
           r.defaultHitEffectId, r.linkEffectScale, r.linkEffectOffsetZ, r.baseSpeed, r.walkSpeed, r.jumpSpeed,
           r.battleWalkSpeed, r.battleJumpSpeed, r.dashSpeed, r.mazeBattleSpeedFactor, r.f45, r.cameraSettings,
           r.cameraSettingSigned, r.f56, r.overheadHeight, r.f58, r.classSkillIds, r.presetGroup, r.recordCardTriggerTime, r.nameTextId, r.f82, r.comboEffectId,
           r.classOpen);
    };
    bool operator==(const tb_Character_Info&) const = default;

    // The class's default part of base part 1 to 6 (default parts 1, 2, 3, 7, 8 and 4), and the alternatives of
    // parts 3 and 6 that adults wear under underwear (default parts 5 and 6); 0 for a base part out of range.
    uint32_t BasePartId(int32_t basePart) const
    {
        constexpr std::array<size_t, 6> kPlaces = {0, 1, 2, 6, 7, 3};
        return basePart >= 1 && basePart <= 6 ? defaultParts[kPlaces[static_cast<size_t>(basePart - 1)]] : 0;
    }
    uint32_t AlternativeBodyPartId() const { return defaultParts[4]; }
    uint32_t AlternativeLowerPartId() const { return defaultParts[5]; }
    // The weapon the class's models hold when nothing better is known.
    uint32_t DefaultWeaponItemId() const { return f20; }
};

struct tb_Character_Parts
{
    uint16_t id = 0;
    uint16_t nameTextId = 0;
    uint8_t f3 = 0;
    WText<2047> modelFile;
    WText<2047> secondModelFile;
    WText<2047> animationFile;
    WText<2047> textureName;
    WText<2047> f8;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.nameTextId, r.f3, r.modelFile, r.secondModelFile, r.animationFile, r.textureName, r.f8); };
    bool operator==(const tb_Character_Parts&) const = default;
};

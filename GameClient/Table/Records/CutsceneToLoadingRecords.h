#pragma once
// Table records: cut-scene texts, daily missions, districts, drops, echelons, gestures, help, companions, the infinite
// tower, interactions, leagues and loading screens. Each record holds its file's fields in file order, with the width
// and signedness the file gives them; field 1, `id`, is the key. Fields without a fixed meaning are named by their
// place in the file, counted from 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct tb_Cutscene_String
{
    uint32_t id = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.text); };
    bool operator==(const tb_Cutscene_String&) const = default;
};

struct tb_Daily_Mission
{
    static constexpr uint8_t kTimed = 2;
    static constexpr uint8_t kEvent = 3;
    uint32_t id = 0;
    uint8_t kind = 0; // 2 timed, 3 event, other values ordinary
    uint32_t questScriptId = 0;
    uint32_t districtId = 0;
    std::array<uint8_t, 2> f5_6{};
    uint32_t f7 = 0;
    uint8_t f8 = 0;
    std::array<uint32_t, 2> f9_10{};
    uint8_t f11 = 0;
    std::array<uint32_t, 2> f12_13{};
    std::array<uint8_t, 2> f14_15{};
    std::array<WText<2047>, 2> f16_17{};
    std::array<uint32_t, 4> rewardItemIds{};
    std::array<uint8_t, 4> f22_25{};
    static constexpr size_t kRewardSlots = 4;
    // The progress that completes the mission, and the count of each reward item.
    uint8_t GoalCount() const { return f8; }
    uint8_t RewardCount(size_t slot) const { return slot < kRewardSlots ? f22_25[slot] : 0; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.kind, r.questScriptId, r.districtId, r.f5_6, r.f7, r.f8, r.f9_10, r.f11, r.f12_13, r.f14_15, r.f16_17,
           r.rewardItemIds, r.f22_25);
    };
    bool operator==(const tb_Daily_Mission&) const = default;
};

struct tb_DailyMaze_Portal
{
    uint16_t id = 0;
    uint8_t f2 = 0;
    std::array<uint16_t, 46> f3_48{};
    // One day of the portal: its element (99 the day every element is open), the element's name, the base maze
    // and the mazes of the three difficulties.
    struct DayEntry
    {
        uint16_t elementKey = 0;
        uint16_t elementNameTextId = 0;
        uint16_t baseMazeId = 0;
        std::array<uint16_t, 3> mazeIds{};
        bool operator==(const DayEntry&) const = default;
    };
    // Monday to Saturday, then Sunday.
    static constexpr size_t kDays = 7;
    uint8_t PortalType() const { return f2; }
    uint16_t NameTextId() const { return f3_48[0]; }
    DayEntry Day(size_t index) const
    {
        if (index >= kDays) return {};
        const size_t at = 1 + index * 6;
        return {f3_48[at], f3_48[at + 1], f3_48[at + 2], {f3_48[at + 3], f3_48[at + 4], f3_48[at + 5]}};
    }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_48); };
    bool operator==(const tb_DailyMaze_Portal&) const = default;
};

struct tb_Deck_Bonus
{
    uint16_t id = 0;
    // The extra deck the bonus belongs to: 0 the second, 1 the third, 2 the fourth.
    uint8_t tier = 0;
    uint8_t f3 = 0;
    // A tb_UI_String text whose "{0}" takes the value in percent.
    uint16_t textId = 0;
    uint8_t minLevel = 0;
    float value = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.tier, r.f3, r.textId, r.minLevel, r.value); };
    bool operator==(const tb_Deck_Bonus&) const = default;
};

struct tb_Def_Attack
{
    uint16_t id = 0;
    std::array<uint32_t, 16> values{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.values); };
    bool operator==(const tb_Def_Attack&) const = default;
};

struct tb_Defensive_Weapon
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    std::array<int16_t, 5> f3_7{};
    uint8_t f8 = 0;
    WText<2047> f9;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_7, r.f8, r.f9); };
    bool operator==(const tb_Defensive_Weapon&) const = default;
};

struct tb_Disassemble
{
    uint32_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_Disassemble&) const = default;
};

struct tb_district
{
    int16_t id = 0;
    uint16_t nameTextId = 0;
    std::array<uint16_t, 2> f3_4{};
    WText<2047> sceneName;
    WText<2047> batchName;
    uint16_t f7 = 0;
    std::array<uint32_t, 2> f8_9{};
    WText<2047> musicName;
    // The district's own intro camera; empty for none.
    WText<2047> introCamera;
    std::array<uint8_t, 2> f12_13{};
    WText<2047> mapName;
    // 1: the world leaves the packet parser's world flag clear.
    uint8_t worldFlag = 0;
    uint8_t forceDisabled = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.nameTextId, r.f3_4, r.sceneName, r.batchName, r.f7, r.f8_9, r.musicName, r.introCamera, r.f12_13,
           r.mapName, r.worldFlag, r.forceDisabled);
    };
    bool operator==(const tb_district&) const = default;
};

struct tb_District_Transport
{
    uint16_t id = 0;
    uint16_t districtId = 0;
    // Slot i leads to the district-transport row destinationKeys[i] by the transport transportIds[i].
    std::array<uint16_t, 5> transportIds{};
    std::array<uint8_t, 5> destinationKeys{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.districtId, r.transportIds, r.destinationKeys); };
    bool operator==(const tb_District_Transport&) const = default;
};

struct tb_Divergence
{
    uint32_t id = 0;
    // The branch the row belongs to: the id of the branch's first row, as a tb_Skill row names it.
    uint32_t targetId = 0;
    uint32_t f3 = 0;
    // The level of the sub-skill the row stands for, and its branch's highest.
    uint8_t variantNumber = 0;
    uint8_t maxLevel = 0;
    // The row of the next level; 0 at the last.
    uint32_t nextLevelId = 0;
    uint8_t reqLevel = 0;
    uint8_t pointCost = 0;
    uint8_t reqPromotion = 0;
    uint16_t scriptId = 0;
    // 0 lets a divergence of kind 0 or 1 change the damage of its character's hits by damageValue.
    uint8_t damageEnable = 0;
    WText<2047> f12;
    uint8_t kind = 0;
    uint32_t value = 0;
    float damageValue = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.targetId, r.f3, r.variantNumber, r.maxLevel, r.nextLevelId, r.reqLevel, r.pointCost, r.reqPromotion,
           r.scriptId, r.damageEnable, r.f12, r.kind, r.value, r.damageValue);
    };
    bool operator==(const tb_Divergence&) const = default;
};

struct Tb_Drop_Symbol
{
    uint16_t id = 0;
    WText<2047> modelName;
    WText<2047> animationName;
    WText<2047> f4;
    WText<2047> loopEffect;
    WText<2047> gainEffect;
    std::array<WText<2047>, 5> f7_11{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.modelName, r.animationName, r.f4, r.loopEffect, r.gainEffect, r.f7_11); };
    bool operator==(const Tb_Drop_Symbol&) const = default;
};

struct tb_DS_Point
{
    uint16_t id = 0;
    uint16_t seasonTextId = 0;
    uint16_t nameTextId = 0;
    std::array<uint8_t, 6> f4_9{};
    std::array<uint16_t, 5> stepTotals{};
    // Per step: kind 1 an item id, 2 a tb_Quest_Reward id (an item per class), any other no item.
    std::array<uint8_t, 5> rewardKinds{};
    std::array<uint32_t, 5> rewardIds{};
    std::array<uint8_t, 5> rewardCounts{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.seasonTextId, r.nameTextId, r.f4_9, r.stepTotals, r.rewardKinds, r.rewardIds, r.rewardCounts); };
    bool operator==(const tb_DS_Point&) const = default;
};

struct tb_Echelon
{
    uint8_t id = 0;
    std::array<uint16_t, 2> f2_3{};
    WText<2047> iconName;
    WText<2047> f5;
    uint32_t f6 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.iconName, r.f5, r.f6); };
    bool operator==(const tb_Echelon&) const = default;
};

struct tb_Event_Condition
{
    uint32_t id = 0;
    // A tb_Quest_Script id.
    uint16_t textId = 0;
    // 4: the text shows the goal number; 5: the text is shown unchanged.
    uint8_t valueKind = 0;
    // 1 to 10.
    uint8_t conditionKind = 0;
    // A monster id for kind 1, an item id for kind 10.
    uint32_t targetId = 0;
    uint32_t goal = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.textId, r.valueKind, r.conditionKind, r.targetId, r.goal); };
    bool operator==(const tb_Event_Condition&) const = default;
};

struct tb_Faction
{
    uint32_t id = 0;
    std::array<uint8_t, 3> f2_4{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_4); };
    bool operator==(const tb_Faction&) const = default;
};

struct tb_Fragment_Exchange
{
    uint32_t id = 0;
    std::array<uint32_t, 21> f2_22{};
    static constexpr size_t kMaterials = 6;
    // The item an exchange gives, and its six alternative materials, each {item id, count, money cost}.
    uint32_t ResultItemId() const { return f2_22[0]; }
    uint32_t MaterialId(size_t i) const { return f2_22[3 + i]; }
    int32_t MaterialCount(size_t i) const { return static_cast<int32_t>(f2_22[3 + kMaterials + i]); }
    int32_t MaterialCost(size_t i) const { return static_cast<int32_t>(f2_22[3 + 2 * kMaterials + i]); }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_22); };
    bool operator==(const tb_Fragment_Exchange&) const = default;
};

struct tb_Fragment_Extraction
{
    uint32_t id = 0;
    std::array<uint32_t, 5> f2_6{};
    std::array<uint16_t, 5> f7_11{};
    std::array<uint32_t, 16> f12_27{};
    uint8_t f28 = 0;
    uint32_t f29 = 0;
    uint8_t f30 = 0;
    uint32_t f31 = 0;
    static constexpr size_t kResults = 5;
    // What breaking the stone gives: five results {item id, quantity}, the fragment item, a display byte and the
    // money cost.
    uint32_t ResultId(size_t i) const { return f2_6[i]; }
    int32_t ResultQuantity(size_t i) const { return f7_11[i]; }
    uint32_t FragmentId() const { return f29; }
    uint8_t Display() const { return f30; }
    uint32_t Cost() const { return f31; }
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2_6, r.f7_11, r.f12_27, r.f28, r.f29, r.f30, r.f31); };
    bool operator==(const tb_Fragment_Extraction&) const = default;
};

struct tb_FX_BattleMaterial_Link
{
    uint8_t id = 0;
    WText<2047> f2;
    uint8_t vfxId = 0;
    uint8_t sfxId = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.vfxId, r.sfxId); };
    bool operator==(const tb_FX_BattleMaterial_Link&) const = default;
};

struct tb_Gesture
{
    uint16_t id = 0;
    // The class whose social tab lists the gesture.
    uint8_t classId = 0;
    // 1: the gesture must have been unlocked.
    uint8_t needsUnlock = 0;
    uint8_t f4 = 0;
    uint32_t coolTimeMs = 0;
    uint16_t nameTextId = 0;
    // The chat command that plays the gesture.
    uint32_t chatCommandId = 0;
    WText<2047> iconName;
    // 1: only without the battle pose; 2: only with it.
    uint8_t poseRule = 0;
    std::array<uint32_t, 3> f10_12{};
    uint32_t playMode = 0;
    std::array<WText<2047>, 3> animationNames{};
    uint32_t f17 = 0;
    uint16_t sharedCoolTimeMs = 0;
    // 1: the set-skill refresh ends the gesture.
    uint16_t endsWithSetSkills = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.classId, r.needsUnlock, r.f4, r.coolTimeMs, r.nameTextId, r.chatCommandId, r.iconName, r.poseRule, r.f10_12, r.playMode,
           r.animationNames, r.f17, r.sharedCoolTimeMs, r.endsWithSetSkills);
    };
    bool operator==(const tb_Gesture&) const = default;
};

struct tb_Help
{
    uint32_t id = 0;
    uint16_t titleTextId = 0;
    uint16_t categoryTextId = 0;
    // 1: an alarm topic, waiting in its alarm slot (0 to 21) until the game raises that slot.
    uint32_t kind = 0;
    uint32_t alarmSlot = 0;
    WText<2047> description;
    // The in-game dialog type + 1 whose help page this topic is; 0 for none.
    uint32_t dialog = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.titleTextId, r.categoryTextId, r.kind, r.alarmSlot, r.description, r.dialog); };
    bool operator==(const tb_Help&) const = default;
};

struct tb_Help_PopUp
{
    uint32_t id = 0;
    std::array<uint32_t, 3> f2_4{};
    std::array<WText<2047>, 2> f5_6{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_4, r.f5_6); };
    bool operator==(const tb_Help_PopUp&) const = default;
};

struct tb_Helper
{
    uint32_t id = 0;
    // The companion kind: the party frame's class, and the class an orb's restriction names.
    uint8_t kind = 0;
    uint16_t textId = 0;
    // The helper's icon in lists and on the hot-key bar, and its portrait.
    WText<2047> listIcon;
    WText<2047> portrait;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.kind, r.textId, r.listIcon, r.portrait); };
    bool operator==(const tb_Helper&) const = default;
};

struct tb_Helper_Reward
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    uint16_t f3 = 0;
    std::array<uint32_t, 3> f4_6{};
    std::array<uint8_t, 3> f7_9{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_6, r.f7_9); };
    bool operator==(const tb_Helper_Reward&) const = default;
};

struct tb_Hidden_Event
{
    uint16_t id = 0;
    std::array<uint32_t, 5> f2_6{};
    std::array<uint16_t, 5> f7_11{};
    uint32_t f12 = 0;
    uint8_t f13 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_6, r.f7_11, r.f12, r.f13); };
    bool operator==(const tb_Hidden_Event&) const = default;
};

// The hit kinds in the order of tb_HitVFX's effects and sounds.
enum HitVFXKind : size_t
{
    kHitFailed = 0,
    kHitCritical = 1,
    kHitInvincible = 2,
    kHitSuperArmor = 3,
    kHitGuard = 4,
    kHitSuperArmorBreak = 5,
    kHitGuardBreak = 6,
};

struct tb_HitVFX
{
    uint16_t id = 0;
    // tb_ResVFX ids, one per hit kind in the order of HitVFXKind.
    std::array<uint16_t, 7> effectIds{};
    std::array<WText<2047>, 7> soundNames{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.effectIds, r.soundNames); };
    bool operator==(const tb_HitVFX&) const = default;
};

struct tb_Infinite_Tower
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    WText<2047> f3;
    int16_t f4 = 0;
    std::array<uint16_t, 5> f5_9{};
    std::array<uint32_t, 5> f10_14{};
    std::array<uint8_t, 5> f15_19{};
    std::array<uint32_t, 5> f20_24{};
    std::array<uint16_t, 5> f25_29{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.f3, r.f4, r.f5_9, r.f10_14, r.f15_19, r.f20_24, r.f25_29); };
    bool operator==(const tb_Infinite_Tower&) const = default;
};

struct tb_Infinite_Tower_Monster
{
    uint32_t id = 0;
    std::array<uint32_t, 10> f2_11{};
    std::array<uint16_t, 10> f12_21{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_11, r.f12_21); };
    bool operator==(const tb_Infinite_Tower_Monster&) const = default;
};

struct tb_Interaction_Item
{
    uint32_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_Interaction_Item&) const = default;
};

struct tb_Interaction_Object
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    WText<2047> f3;
    uint8_t f4 = 0;
    uint32_t f5 = 0;
    uint8_t f6 = 0;
    // How the box is drawn; 1 also has the object use the box's own trace box.
    uint8_t renderingType = 0;
    uint8_t hasModel = 0;
    WText<2047> modelName;
    uint8_t renderingFlag = 0;
    // Set: the object is never enabled.
    uint8_t noEnable = 0;
    uint8_t f12 = 0;
    uint32_t f13 = 0;
    // The episode that enables the object; 0 for none.
    uint32_t enablingEpisode = 0;
    // The class number × 1000 of the one class that has the object; 0 for every class.
    uint32_t classRestriction = 0;
    std::array<uint32_t, 2> f16_17{};
    // The episode a pick needs; 0 for none.
    uint32_t requiredEpisode = 0;
    uint32_t f19 = 0;
    int16_t f20 = 0;
    // Above 0: the interaction runs that many times.
    int16_t runLimit = 0;
    uint32_t timeMs = 0;
    // In world units; also the range within which a collection part is in focus.
    uint32_t range = 0;
    uint8_t f24 = 0;
    std::array<uint32_t, 5> f25_29{};
    uint8_t f30 = 0;
    WText<2047> f31;
    // M1 to M8: appear, idle away, come near, idle near, go away, start, loop, run.
    std::array<WText<2047>, 8> motionNames{};
    WText<2047> enableEffect;
    float enableEffectValue = 0;
    // Two vectors of three values each that the enable effect is given.
    std::array<int16_t, 6> enableEffectVectors{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.f3, r.f4, r.f5, r.f6, r.renderingType, r.hasModel, r.modelName, r.renderingFlag, r.noEnable,
           r.f12, r.f13, r.enablingEpisode, r.classRestriction, r.f16_17, r.requiredEpisode, r.f19, r.f20, r.runLimit,
           r.timeMs, r.range, r.f24, r.f25_29, r.f30, r.f31, r.motionNames, r.enableEffect, r.enableEffectValue,
           r.enableEffectVectors);
    };
    // The scene script's function that runs with the interaction (its position among the columns is a guess).
    const WText<2047>& FunctionName() const { return f3; }
    bool operator==(const tb_Interaction_Object&) const = default;
};

struct tb_Inven_Slot_Extend
{
    uint8_t id = 0;
    std::array<uint8_t, 3> f2_4{};
    uint32_t f5 = 0;
    uint8_t f6 = 0;
    uint16_t f7 = 0;
    std::array<uint8_t, 2> f8_9{};
    uint32_t f10 = 0;
    uint8_t f11 = 0;
    uint16_t f12 = 0;
    std::array<uint8_t, 2> f13_14{};
    uint32_t f15 = 0;
    uint8_t f16 = 0;
    uint16_t f17 = 0;
    // The cube inventory's line: the level it needs, what pays for it (1 gold, 2 cash, 3 an item) and the amount or
    // the item id.
    uint8_t cubeLevel = 0;
    uint8_t cubeCostType = 0;
    uint32_t cubeCost = 0;
    uint8_t f21 = 0;
    uint16_t f22 = 0;
    // One expansion step of a container: the level it needs, what pays for it (1 gold, 2 cash, 3 an item) and
    // the amount or the item id. The groups of the row are the inventory's three tabs, then the cube.
    struct Step
    {
        uint8_t level = 0;
        uint8_t costKind = 0;
        uint32_t cost = 0;
    };
    static constexpr int32_t kCubeGroup = 3;
    Step StepOf(int32_t group) const
    {
        switch (group)
        {
        case 0: return {f2_4[1], f2_4[2], f5};
        case 1: return {f8_9[0], f8_9[1], f10};
        case 2: return {f13_14[0], f13_14[1], f15};
        case kCubeGroup: return {cubeLevel, cubeCostType, cubeCost};
        default: return {};
        }
    }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2_4, r.f5, r.f6, r.f7, r.f8_9, r.f10, r.f11, r.f12, r.f13_14, r.f15, r.f16, r.f17, r.cubeLevel,
           r.cubeCostType, r.cubeCost, r.f21, r.f22);
    };
    bool operator==(const tb_Inven_Slot_Extend&) const = default;
};

struct tb_League_Info
{
    uint32_t id = 0;
    uint32_t level = 0;
    // The experience the level asks before the next.
    uint32_t experienceNeeded = 0;
    uint32_t maxMembers = 0;
    uint32_t inventorySlotCount = 0;
    // The skill points granted on reaching the level.
    uint32_t skillPoints = 0;
    // The value the league experience tooltip names.
    uint32_t experienceTooltipValue = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.level, r.experienceNeeded, r.maxMembers, r.inventorySlotCount, r.skillPoints,
           r.experienceTooltipValue);
    };
    bool operator==(const tb_League_Info&) const = default;
};

struct tb_League_Mark
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    WText<2047> name;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.name); };
    bool operator==(const tb_League_Mark&) const = default;
};

struct tb_League_Skill
{
    uint32_t id = 0;
    std::array<uint32_t, 8> f2_9{};
    uint32_t effectValue = 0;
    std::array<uint32_t, 3> f11_13{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_9, r.effectValue, r.f11_13); };
    bool operator==(const tb_League_Skill&) const = default;
};

struct tb_LeagueSkill_Script
{
    uint16_t id = 0;
    std::array<WText<2047>, 5> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_LeagueSkill_Script&) const = default;
};

struct tb_Levelup_Point
{
    uint8_t id = 0;
    int32_t pointsNeeded = 0;
    uint8_t f3 = 0;
    uint16_t f4 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.pointsNeeded, r.f3, r.f4); };
    bool operator==(const tb_Levelup_Point&) const = default;
};

struct tb_Loading
{
    uint16_t id = 0;
    uint16_t tipGroup = 0;
    uint8_t f3 = 0;
    uint16_t screenKey = 0;
    uint16_t imageGroup = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.tipGroup, r.f3, r.screenKey, r.imageGroup); };
    bool operator==(const tb_Loading&) const = default;
};

struct tb_Loading_Img
{
    uint16_t id = 0;
    uint16_t imageGroup = 0;
    WText<2047> imageName;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.imageGroup, r.imageName); };
    bool operator==(const tb_Loading_Img&) const = default;
};

struct tb_Loading_String
{
    uint16_t id = 0;
    uint16_t tipGroup = 0;
    uint16_t tipTextId = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.tipGroup, r.tipTextId); };
    bool operator==(const tb_Loading_String&) const = default;
};

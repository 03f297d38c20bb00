#pragma once
// Table records: the item record and its classification, model, text, set, package, repair and title tables.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct tb_Item
{
    uint32_t id = 0;
    uint32_t Item_Classify = 0;
    uint8_t weaponKind = 0; // 2 and 4 two-handed, 3 a left-hand weapon

    uint8_t grade = 0;
    uint16_t repairId = 0;
    uint32_t salePrice = 0;
    uint32_t f7 = 0;
    uint32_t secondSalePrice = 0;
    uint32_t f9 = 0;
    uint16_t maxStack = 0;
    uint8_t f11 = 0;
    uint32_t Item_Model_ID = 0;
    uint32_t subModelId = 0;
    uint32_t Item_Script_ID = 0;
    uint16_t requiredLevel = 0;
    uint8_t classId = 0;
    std::array<uint8_t, 3> f17_19{};
    uint32_t costumeSetId = 0;
    WText<2047> slotCoverMask;
    uint8_t maxDurability = 0;
    // 2, 3, 5 and 7 keep the player from discarding the item.
    uint8_t discardKind = 0;
    std::array<uint32_t, 6> mainStats{};
    std::array<uint8_t, 5> optionFlags{};
    std::array<uint16_t, 5> optionKinds{};
    std::array<int32_t, 5> optionValues{};
    uint32_t randomOptionId = 0;
    uint32_t socketId = 0;
    uint32_t setItemId = 0;
    uint16_t reinforceId = 0;
    std::array<uint32_t, 3> f49_51{};
    uint16_t f52 = 0;
    uint32_t furnitureId = 0;
    uint8_t coolTimeGroup = 0;
    uint32_t coolTimeMs = 0;
    // 2: a buff item that may be used whatever the gauges show (and in a maze that bans buffs).
    uint8_t gaugeCheckExemption = 0;
    uint16_t linkedKind = 0;
    uint32_t linkedValue = 0;
    uint16_t useEffectId = 0; // the effect a mover shows when it uses the item; 0 for none
    // The FP an FP item adds.
    uint8_t fpAmount = 0;
    // An item of limited time of use: its period kind is above 0 and its period value gives the time (4 with a
    // value above 0 keeps the item off the sale and brooch lists).
    uint8_t periodKind = 0;
    uint32_t periodValue = 0;
    uint8_t rollup = 0;
    uint32_t Alter = 0; // also: not 0 for a head item the previews show without hair (1: worn in the world too)
    std::array<uint8_t, 2> f65_66{};
    // 1: the item becomes sealed to its wearer when it is put on; 2: it is bound to the account.
    uint8_t SealKind() const { return f11; }
    bool HasPeriod() const { return periodKind != 0 && periodValue > 0; }
    // What the effect value names: 11 a maze and 12 a district for a travel item; a buff id for a buff item.
    uint16_t EffectKind() const { return linkedKind; }
    // The columns the enhancement windows read, by their meaning.
    uint32_t ReinforceOptionId() const { return f49_51[0]; }
    uint32_t EvolutionId() const { return f49_51[2]; }
    // The item level, a factor of the rank-change costs.
    uint16_t ItemLevel() const { return f52; }
    uint8_t UnsealMax() const { return f65_66[0]; }
    uint8_t RestoreMax() const { return f65_66[1]; }
    // The attack and the defence range; a maximum of 0 means the item has none.
    int32_t AttackMin() const { return static_cast<int32_t>(mainStats[0]); }
    int32_t AttackMax() const { return static_cast<int32_t>(mainStats[1]); }
    int32_t DefenceMin() const { return static_cast<int32_t>(mainStats[3]); }
    int32_t DefenceMax() const { return static_cast<int32_t>(mainStats[4]); }
    int32_t EffectValue() const { return static_cast<int32_t>(linkedValue); }
    // The look an appearance item gives (the value its classification's kind gives meaning), the id the owned
    // appearances hold.
    int32_t LookId() const { return static_cast<int32_t>(linkedValue); }
    // A brooch: its type byte (6), its series (the brooch set it belongs to), the same columns the set code reads.
    uint16_t BroochType() const { return linkedKind; }
    int32_t BroochSeries() const { return static_cast<int32_t>(linkedValue); }
    // 1 for a cash item (a brooch composition tool of the cash shop composes the higher grades).
    uint8_t CashFlag() const { return f17_19[1]; }
    // The tb_Costume_Socket row that unlocking the item's brooch sockets costs.
    uint32_t CostumeSocketId() const { return f49_51[1]; }
    // The slots of the worn groups the item covers: character n is '1' when the item covers slot n.
    const WText<2047>& PartText() const { return slotCoverMask; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.Item_Classify, r.weaponKind, r.grade, r.repairId, r.salePrice, r.f7, r.secondSalePrice, r.f9,
           r.maxStack, r.f11, r.Item_Model_ID, r.subModelId, r.Item_Script_ID, r.requiredLevel, r.classId, r.f17_19,
           r.costumeSetId, r.slotCoverMask, r.maxDurability, r.discardKind, r.mainStats, r.optionFlags, r.optionKinds,
           r.optionValues, r.randomOptionId, r.socketId, r.setItemId, r.reinforceId, r.f49_51, r.f52, r.furnitureId,
           r.coolTimeGroup, r.coolTimeMs, r.gaugeCheckExemption, r.linkedKind, r.linkedValue, r.useEffectId, r.fpAmount,
           r.periodKind, r.periodValue, r.rollup, r.Alter, r.f65_66);
    };
    bool operator==(const tb_Item&) const = default;
};

struct tb_Item_Classify
{
    uint32_t id = 0;
    uint8_t itemType = 0; // the item kind: 1 weapon, 2 second weapon, 11 to 20 equipment slots 0 to 9
    uint16_t typeNameTextId = 0;
    uint8_t kind = 0;
    uint16_t kindNameTextId = 0;
    uint8_t f6 = 0;
    uint16_t f7 = 0;
    uint8_t f8 = 0;
    uint16_t f9 = 0;
    // 1: the item is picked up without the player's key.
    uint8_t autoPickup = 0;
    uint8_t inventoryKind = 0;
    uint8_t SlotType = 0;
    uint8_t f13 = 0;
    // Bit 0x10 exempts the item from the inventory-room test.
    uint8_t flags = 0;
    uint8_t useKind = 0;
    std::array<uint16_t, 2> f16_17{};
    uint16_t dropSymbolBase = 0;
    // The item sounds by name: put into a bag, put on, taken off, and a fourth.
    std::array<WText<2047>, 4> soundNames{};
    int16_t f23 = 0;
    // Where and when the item may be used: bit 0 in a district, bit 1 in a maze, bit 2 while the player is
    // neither dead nor down, bit 3 while it is.
    uint8_t UsablePlaceMask() const { return f13; }
    // The help topic of the item; 0 or less for none.
    int16_t HelpId() const { return f23; }
    // The appearance slot (1 to 4) of an appearance item, and its appearance group (1 to 4).
    uint8_t AppearanceSlot() const { return kind; }
    uint8_t AppearanceGroup() const { return f6; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.itemType, r.typeNameTextId, r.kind, r.kindNameTextId, r.f6, r.f7, r.f8, r.f9, r.autoPickup,
           r.inventoryKind, r.SlotType, r.f13, r.flags, r.useKind, r.f16_17, r.dropSymbolBase, r.soundNames, r.f23);
    };
    bool operator==(const tb_Item_Classify&) const = default;
};

// The box that a character of each class (1 to 6) opens instead of a class box.
struct tb_Item_Classreward_Link
{
    uint16_t id = 0;
    std::array<uint32_t, 6> classBoxIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.classBoxIds); };
    bool operator==(const tb_Item_Classreward_Link&) const = default;
};

struct tb_Item_CostumeSet
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    uint8_t f3 = 0;
    std::array<uint32_t, 6> f4_9{};
    uint8_t step1Count = 0;
    uint32_t step1EffectId = 0;
    uint8_t step2Count = 0;
    uint32_t step2EffectId = 0;
    uint8_t step3Count = 0;
    uint32_t step3EffectId = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.f3, r.f4_9, r.step1Count, r.step1EffectId, r.step2Count, r.step2EffectId, r.step3Count,
           r.step3EffectId);
    };
    bool operator==(const tb_Item_CostumeSet&) const = default;
};

struct tb_Item_Evolution
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint16_t f3 = 0;
    std::array<uint32_t, 11> f4_14{};
    std::array<uint16_t, 6> f15_20{};
    static constexpr size_t kCandidates = 6;
    uint8_t CandidateCount() const { return f2; }
    uint32_t MaterialItemId() const { return f4_14[0]; }
    int32_t MaterialCount() const { return static_cast<int32_t>(f4_14[1]); }
    int32_t EtherCost() const { return static_cast<int32_t>(f4_14[2]); }
    int32_t GoldCost() const { return static_cast<int32_t>(f4_14[3]); }
    int32_t SoulPointCost() const { return static_cast<int32_t>(f4_14[4]); }
    // The result candidates; the first one is the result shown.
    uint32_t Candidate(size_t index) const { return index < kCandidates ? f4_14[5 + index] : 0; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_14, r.f15_20); };
    bool operator==(const tb_Item_Evolution&) const = default;
};

struct tb_item_extraction
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    // The money taking the brooch out of its socket costs.
    uint32_t Price() const { return f2; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2); };
    bool operator==(const tb_item_extraction&) const = default;
};

struct tb_item_information
{
    uint32_t id = 0;
    // The picture file without its extension (".png"), and the UI text the window shows under it.
    WText<2047> pictureName;
    uint16_t textId = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.pictureName, r.textId); };
    bool operator==(const tb_item_information&) const = default;
};

struct tb_item_model
{
    uint32_t id = 0;
    WText<2047> modelName;
    WText<2047> secondModelName;
    WText<2047> animationName;
    int16_t accActive = 0; // 1: an accessory that plays "ACC_Active" and attaches to a bone
    uint16_t effectId = 0; // the tb_ResVFX row of the item's effect; 0 for none
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.modelName, r.secondModelName, r.animationName, r.accActive, r.effectId); };
    bool operator==(const tb_item_model&) const = default;
};

// What a package box gives: three currencies and up to 15 items with their counts (an id of 0 is none).
struct tb_Item_Package
{
    uint32_t id = 0;
    int32_t gold = 0;
    int32_t bp = 0;
    int32_t ether = 0;
    std::array<int32_t, 15> itemIds{};
    std::array<int32_t, 15> itemCounts{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.gold, r.bp, r.ether, r.itemIds, r.itemCounts); };
    bool operator==(const tb_Item_Package&) const = default;
};

// What a random box may give: how many entries one box gives, three currencies and up to 15 items with their
// counts; the 16-bit columns and the last one are the server's.
struct tb_Item_RandomBox
{
    uint32_t id = 0;
    uint8_t picksPerBox = 0;
    int32_t gold = 0;
    int32_t bp = 0;
    std::array<uint16_t, 18> f5_22{};
    int32_t ether = 0;
    std::array<int32_t, 15> itemIds{};
    std::array<int32_t, 15> itemCounts{};
    uint32_t f54 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.picksPerBox, r.gold, r.bp, r.f5_22, r.ether, r.itemIds, r.itemCounts, r.f54); };
    bool operator==(const tb_Item_RandomBox&) const = default;
};

struct tb_Item_Repair
{
    uint32_t id = 0;
    std::array<float, 19> factors{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.factors); };
    bool operator==(const tb_Item_Repair&) const = default;
};

struct tb_item_script
{
    uint32_t id = 0;
    WText<2047> iconName;
    std::array<WText<2047>, 5> texts{};
    std::array<uint8_t, 5> f8_12{};
    WText<2047> itemName;
    WText<2047> description;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.iconName, r.texts, r.f8_12, r.itemName, r.description); };
    bool operator==(const tb_item_script&) const = default;
};

struct tb_Item_SetItem
{
    static constexpr size_t kSteps = 5;
    static constexpr size_t kEffectGroups = 4;
    uint32_t id = 0;
    uint16_t nameTextId = 0;
    uint8_t memberCount = 0;
    std::array<uint32_t, 6> memberItemIds{};
    // The members a bonus step needs (0: no such step).
    std::array<uint8_t, kSteps> requiredCounts{};
    // Four effect groups of one entry per step: a kind byte (0 a stat option), an option id and a value.
    std::array<uint8_t, kSteps> effectKinds1{};
    std::array<uint16_t, kSteps> optionIds1{};
    std::array<float, kSteps> values1{};
    std::array<uint8_t, kSteps> effectKinds2{};
    std::array<uint16_t, kSteps> optionIds2{};
    std::array<float, kSteps> values2{};
    std::array<uint8_t, kSteps> effectKinds3{};
    std::array<uint16_t, kSteps> optionIds3{};
    std::array<float, kSteps> values3{};
    std::array<uint8_t, kSteps> effectKinds4{};
    std::array<uint16_t, kSteps> optionIds4{};
    std::array<float, kSteps> values4{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.nameTextId, r.memberCount, r.memberItemIds, r.requiredCounts, r.effectKinds1, r.optionIds1,
           r.values1, r.effectKinds2, r.optionIds2, r.values2, r.effectKinds3, r.optionIds3, r.values3, r.effectKinds4,
           r.optionIds4, r.values4);
    };
    bool operator==(const tb_Item_SetItem&) const = default;

    struct Effect
    {
        uint8_t kind;
        uint16_t optionId;
        float value;
    };
    // Effect group `group` (0 to 3) of bonus step `step` (0 to 4).
    Effect EffectOf(size_t group, size_t step) const
    {
        switch (group)
        {
        case 0:
            return {effectKinds1[step], optionIds1[step], values1[step]};
        case 1:
            return {effectKinds2[step], optionIds2[step], values2[step]};
        case 2:
            return {effectKinds3[step], optionIds3[step], values3[step]};
        default:
            return {effectKinds4[step], optionIds4[step], values4[step]};
        }
    }
};

struct tb_Item_SubModel
{
    uint32_t id = 0;
    std::array<uint32_t, 5> partItemIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.partItemIds); };
    bool operator==(const tb_Item_SubModel&) const = default;
};

struct tb_item_Title_Value
{
    uint32_t id = 0;
    uint16_t nameTextId = 0;
    std::array<uint8_t, 3> f3_5{};
    std::array<uint32_t, 3> statKinds{};
    std::array<int16_t, 3> statValues{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.nameTextId, r.f3_5, r.statKinds, r.statValues); };
    bool operator==(const tb_item_Title_Value&) const = default;
};

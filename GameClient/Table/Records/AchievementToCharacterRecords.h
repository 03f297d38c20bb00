#pragma once
// Table records: achievements, boosters, brooches, buffs, the cash shop and the character tables.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstdint>

struct tb_Achievement
{
    uint32_t id = 0;
    uint8_t category = 0;
    uint16_t f3 = 0;
    uint8_t f4 = 0;
    uint16_t f5 = 0;
    WText<2047> f6;
    uint16_t f7 = 0;
    std::array<uint32_t, 8> f8_15{};
    std::array<uint8_t, 2> rewardKinds{};
    std::array<uint32_t, 2> rewardIds{};
    std::array<uint8_t, 2> f20_21{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.category, r.f3, r.f4, r.f5, r.f6, r.f7, r.f8_15, r.rewardKinds, r.rewardIds, r.f20_21); };
    bool operator==(const tb_Achievement&) const = default;
};

struct tb_Achievement_begin
{
    uint16_t id = 0;
    uint32_t f2 = 0;
    uint8_t f3 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3); };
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
    std::array<WText<2047>, 2> texts{};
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
    std::array<uint32_t, 3> f23_25{};
    uint8_t f26 = 0;
    uint16_t f27 = 0;
    uint8_t f28 = 0;
    std::array<uint32_t, 3> f29_31{};
    uint8_t f32 = 0;
    std::array<uint32_t, 4> f33_36{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.nameTextId, r.f3, r.f4_5, r.f6_10, r.f11_13, r.f14_16, r.f17, r.f18, r.f19, r.skillId, r.f21, r.f22,
           r.f23_25, r.f26, r.f27, r.f28, r.f29_31, r.f32, r.f33_36);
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
    uint8_t f2 = 0;
    uint32_t f3 = 0;
    uint8_t f4 = 0;
    uint32_t timeMs = 0;
    uint32_t durationMs = 0;
    std::array<uint16_t, 3> f7_9{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.f3, r.f4, r.timeMs, r.durationMs, r.f7_9); };
    bool operator==(const tb_Aura&) const = default;
};

struct tb_Bank_Slot_Extend
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    uint8_t minLevelOption0 = 0;
    uint8_t f4 = 0;
    uint32_t f5 = 0;
    uint8_t f6 = 0;
    uint16_t f7 = 0;
    uint8_t minLevelOption1 = 0;
    uint8_t f9 = 0;
    uint32_t f10 = 0;
    uint8_t f11 = 0;
    uint16_t f12 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.minLevelOption0, r.f4, r.f5, r.f6, r.f7, r.minLevelOption1, r.f9, r.f10, r.f11, r.f12); };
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
    uint16_t f2 = 0;
    std::array<uint8_t, 8> effectTypes{};
    std::array<uint8_t, 8> f11_18{};
    std::array<float, 8> effectValues{};
    std::array<uint16_t, 8> f27_34{};
    uint16_t scriptId = 0;
    uint8_t f36 = 0;
    uint32_t f37 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.effectTypes, r.f11_18, r.effectValues, r.f27_34, r.scriptId, r.f36, r.f37); };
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
    WText<255> name;
    uint16_t f3 = 0;
    uint16_t buffId = 0;
    uint16_t f5 = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.name, r.f3, r.buffId, r.f5, r.text); };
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
    std::array<uint8_t, 3> f2_4{};
    std::array<uint16_t, 2> f5_6{};
    int32_t f7 = 0;
    uint8_t f8 = 0;
    uint32_t durationMs = 0;
    std::array<uint32_t, 2> f10_11{};
    uint8_t stackMode = 0;
    uint8_t maxStack = 0;
    uint8_t f14 = 0;
    WText<2047> f15;
    uint16_t f16 = 0;
    uint32_t f17 = 0;
    std::array<uint16_t, 2> f18_19{};
    uint8_t statKind1 = 0;
    int32_t statValue1 = 0;
    uint8_t statKind2 = 0;
    int32_t statValue2 = 0;
    uint8_t statKind3 = 0;
    int32_t statValue3 = 0;
    std::array<uint16_t, 6> f26_31{};
    WText<2047> f32;
    uint16_t scriptId = 0;
    uint32_t f34 = 0;
    std::array<uint8_t, 2> f35_36{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2_4, r.f5_6, r.f7, r.f8, r.durationMs, r.f10_11, r.stackMode, r.maxStack, r.f14, r.f15, r.f16,
           r.f17, r.f18_19, r.statKind1, r.statValue1, r.statKind2, r.statValue2, r.statKind3, r.statValue3, r.f26_31,
           r.f32, r.scriptId, r.f34, r.f35_36);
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
    uint16_t id = 0;
    std::array<uint32_t, 20> optionRuns{};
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
    std::array<WText<2047>, 7> texts{};
    std::array<uint32_t, 9> defaultParts{};
    std::array<uint16_t, 2> f18_19{};
    uint32_t f20 = 0;
    std::array<uint32_t, 4> createClothIds{};
    uint32_t partsId = 0;
    std::array<int16_t, 5> f26_30{};
    uint8_t f31 = 0;
    std::array<uint32_t, 3> f32_34{};
    uint16_t f35 = 0;
    float f36 = 0;
    int16_t f37 = 0;
    std::array<uint16_t, 6> f38_43{};
    float f44 = 0;
    uint8_t f45 = 0;
    std::array<uint16_t, 9> cameraSettings{};
    int16_t cameraSettingSigned = 0;
    std::array<uint16_t, 3> f56_58{};
    std::array<uint32_t, 20> f59_78{};
    uint16_t f79 = 0;
    float f80 = 0;
    uint32_t nameTextId = 0;
    uint32_t f82 = 0;
    uint16_t f83 = 0;
    uint8_t classOpen = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.texts, r.defaultParts, r.f18_19, r.f20, r.createClothIds, r.partsId, r.f26_30, r.f31, r.f32_34,
           r.f35, r.f36, r.f37, r.f38_43, r.f44, r.f45, r.cameraSettings, r.cameraSettingSigned, r.f56_58, r.f59_78,
           r.f79, r.f80, r.nameTextId, r.f82, r.f83, r.classOpen);
    };
    bool operator==(const tb_Character_Info&) const = default;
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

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
    std::array<uint32_t, 3> defaultPartIds{};
    uint8_t f9 = 0;
    std::array<uint32_t, 8> f10_17{};
    std::array<uint8_t, 4> f18_21{};
    uint8_t flags = 0;
    std::array<uint8_t, 3> f23_25{};
    std::array<WText<2047>, 2> f26_27{};
    std::array<uint8_t, 3> f28_30{};
    uint32_t f31 = 0;
    std::array<uint8_t, 6> f32_37{};
    std::array<uint16_t, 4> f38_41{};
    uint8_t f42 = 0;
    uint32_t f43 = 0;
    uint16_t weaponId = 0;
    std::array<uint8_t, 2> f45_46{};
    WText<2047> aiScriptName;
    std::array<uint8_t, 2> f48_49{};
    uint32_t f50 = 0;
    std::array<WText<2047>, 2> f51_52{};
    uint8_t f53 = 0;
    int16_t f54 = 0;
    std::array<uint8_t, 3> f55_57{};
    int16_t f58 = 0;
    std::array<WText<2047>, 3> phaseAiScripts{};
    std::array<uint8_t, 3> f62_64{};
    std::array<WText<2047>, 3> f65_67{};
    std::array<uint32_t, 3> f68_70{};
    std::array<uint8_t, 3> f71_73{};
    std::array<uint32_t, 3> f74_76{};
    std::array<uint8_t, 3> f77_79{};
    std::array<WText<2047>, 3> f80_82{};
    std::array<int16_t, 2> f83_84{};
    std::array<uint32_t, 12> f85_96{};
    float f97 = 0;
    uint32_t rimLightId = 0;
    uint8_t f99 = 0;
    std::array<uint16_t, 2> f100_101{};
    std::array<uint8_t, 2> f102_103{};
    WText<2047> f104;
    uint16_t overheadHeight = 0;
    uint16_t f106 = 0;
    float f107 = 0;
    int16_t f108 = 0;
    uint8_t f109 = 0;
    uint32_t f110 = 0;
    std::array<uint16_t, 2> f111_112{};
    uint8_t f113 = 0;
    std::array<int32_t, 34> f114_147{};
    std::array<WText<2047>, 4> f148_151{};
    uint32_t f152 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.actionDataName, r.nameScriptId, r.f4, r.f5, r.defaultPartIds, r.f9, r.f10_17, r.f18_21, r.flags,
           r.f23_25, r.f26_27, r.f28_30, r.f31, r.f32_37, r.f38_41, r.f42, r.f43, r.weaponId, r.f45_46, r.aiScriptName,
           r.f48_49, r.f50, r.f51_52, r.f53, r.f54, r.f55_57, r.f58, r.phaseAiScripts, r.f62_64, r.f65_67, r.f68_70,
           r.f71_73, r.f74_76, r.f77_79, r.f80_82, r.f83_84, r.f85_96, r.f97, r.rimLightId, r.f99, r.f100_101,
           r.f102_103, r.f104, r.overheadHeight, r.f106, r.f107, r.f108, r.f109, r.f110, r.f111_112, r.f113, r.f114_147,
           r.f148_151, r.f152);
    };
    bool operator==(const tb_Monster&) const = default;
};

struct tb_Monster_Broken_Parts
{
    uint32_t id = 0;
    WText<2047> modelPath;
    WText<2047> animationPath;
    std::array<uint32_t, 3> f4_6{};
    WText<2047> f7;
    std::array<uint32_t, 2> f8_9{};
    WText<2047> f10;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.modelPath, r.animationPath, r.f4_6, r.f7, r.f8_9, r.f10); };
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
    std::array<uint32_t, 12> f7_18{};
    WText<2047> f19;
    std::array<uint32_t, 2> f20_21{};
    WText<2047> f22;
    std::array<uint32_t, 2> f23_24{};
    WText<2047> f25;
    std::array<uint32_t, 2> f26_27{};
    WText<2047> f28;
    uint32_t f29 = 0;
    std::array<WText<2047>, 2> f30_31{};
    std::array<uint32_t, 3> f32_34{};
    std::array<WText<2047>, 3> f35_37{};
    std::array<uint32_t, 2> f38_39{};
    WText<2047> f40;
    uint32_t f41 = 0;
    std::array<WText<2047>, 17> f42_58{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.visualKind, r.modelName, r.hideEquipment, r.category, r.cameraFade, r.f7_18, r.f19, r.f20_21, r.f22,
           r.f23_24, r.f25, r.f26_27, r.f28, r.f29, r.f30_31, r.f32_34, r.f35_37, r.f38_39, r.f40, r.f41, r.f42_58);
    };
    bool operator==(const tb_Myroom_Furniture&) const = default;
};

struct tb_Myroom_Greed
{
    uint32_t id = 0;
    std::array<uint32_t, 25> f2_26{};
    uint32_t eventBoxId = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_26, r.eventBoxId); };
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
    uint8_t f2 = 0;
    WText<2047> word;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.word); };
    bool operator==(const tb_NameFilter&) const = default;
};

struct tb_Navigation_Warpmap
{
    uint32_t id = 0;
    uint16_t f2 = 0;
    uint8_t f3 = 0;
    std::array<uint16_t, 2> f4_5{};
    uint32_t f6 = 0;
    std::array<uint16_t, 3> f7_9{};
    uint32_t f10 = 0;
    uint16_t f11 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_5, r.f6, r.f7_9, r.f10, r.f11); };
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
    uint16_t f2 = 0;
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
    std::array<uint8_t, 6> f22_27{};
    std::array<uint16_t, 3> f28_30{};
    WText<2047> f31;
    uint8_t f32 = 0;
    std::array<uint32_t, 2> f33_34{};
    WText<2047> f35;
    std::array<uint16_t, 13> f36_48{};
    std::array<uint16_t, 2> boundSizes{};
    uint16_t f51 = 0;
    std::array<WText<2047>, 5> f52_56{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.nation, r.actionDataName, r.nameScriptId, r.titleScriptId, r.partsId, r.extraPartsIds, r.f10, r.f11, r.f12_13,
           r.f14, r.f15, r.f16, r.f17, r.f18, r.f19_21, r.f22_27, r.f28_30, r.f31, r.f32, r.f33_34, r.f35, r.f36_48,
           r.boundSizes, r.f51, r.f52_56);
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
    std::array<uint32_t, 2> f37_38{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.textIds, r.f4_5, r.f6_8, r.f9_10, r.f11_16, r.f17, r.f18_33, r.f34_36, r.f37_38); };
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
    uint16_t f2 = 0;
    uint8_t f3 = 0;
    std::array<uint32_t, 4> f4_7{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_7); };
    bool operator==(const tb_PreSet&) const = default;
};

struct tb_Quest_Chapter
{
    uint32_t id = 0;
    uint32_t questScriptId = 0;
    uint32_t seasonId = 0;
    std::array<uint32_t, 15> f4_18{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.questScriptId, r.seasonId, r.f4_18); };
    bool operator==(const tb_Quest_Chapter&) const = default;
};

struct tb_Quest_Condition
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint32_t f3 = 0;
    uint8_t f4 = 0;
    std::array<uint32_t, 2> f5_6{};
    uint8_t f7 = 0;
    std::array<uint32_t, 30> f8_37{};
    uint8_t f38 = 0;
    std::array<uint32_t, 2> f39_40{};
    std::array<uint8_t, 2> f41_42{};
    std::array<uint32_t, 2> f43_44{};
    std::array<uint8_t, 2> f45_46{};
    std::array<uint32_t, 3> f47_49{};
    WText<2047> f50;
    static constexpr auto Fields = [](auto& r, auto& io) {
        io(r.id, r.f2, r.f3, r.f4, r.f5_6, r.f7, r.f8_37, r.f38, r.f39_40, r.f41_42, r.f43_44, r.f45_46, r.f47_49,
           r.f50);
    };
    bool operator==(const tb_Quest_Condition&) const = default;
};

struct tb_Quest_Episode
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    uint32_t questScriptId = 0;
    uint32_t chapterId = 0;
    std::array<uint8_t, 3> f5_7{};
    std::array<uint32_t, 21> f8_28{};
    uint8_t requiredLevel = 0;
    uint8_t classId = 0;
    std::array<uint8_t, 2> f31_32{};
    uint32_t f33 = 0;
    uint8_t f34 = 0;
    uint32_t f35 = 0;
    std::array<uint8_t, 2> f36_37{};
    uint32_t f38 = 0;
    uint8_t f39 = 0;
    std::array<uint32_t, 11> f40_50{};
    uint8_t f51 = 0;
    std::array<uint32_t, 6> f52_57{};
    std::array<uint8_t, 2> f58_59{};
    std::array<uint32_t, 12> f60_71{};
    WText<2047> f72;
    uint8_t f73 = 0;
    std::array<uint32_t, 7> f74_80{};
    uint8_t f81 = 0;
    std::array<uint32_t, 10> f82_91{};
    uint8_t f92 = 0;
    std::array<uint32_t, 15> f93_107{};
    uint8_t f108 = 0;
    std::array<uint32_t, 10> f109_118{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.questScriptId, r.chapterId, r.f5_7, r.f8_28, r.requiredLevel, r.classId, r.f31_32, r.f33,
           r.f34, r.f35, r.f36_37, r.f38, r.f39, r.f40_50, r.f51, r.f52_57, r.f58_59, r.f60_71, r.f72, r.f73, r.f74_80,
           r.f81, r.f82_91, r.f92, r.f93_107, r.f108, r.f109_118);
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
    std::array<uint32_t, 9> f3_11{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.questScriptId, r.f3_11); };
    bool operator==(const tb_Quest_Season&) const = default;
};

struct tb_Random_Change
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint32_t f3 = 0;
    std::array<uint8_t, 5> f4_8{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4_8); };
    bool operator==(const tb_Random_Change&) const = default;
};

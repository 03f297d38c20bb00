/*
 * Describes table rows as plain aggregates that one generic reader can fill and compare without
 * code per table. A record's Fields lambda hands its members to a single io call, and the order of
 * those arguments, with the member types, is the layout of the row. Members and Fields have to
 * change together: ReadRecordAllocator leaves a new record's memory unset for the read to fill, so
 * a member missing from Fields would hold leftover bytes whatever its default says. The three
 * records without members of their own take both Fields and comparison from the record they derive
 * from.
 */
#pragma once
// Table records: chat commands and filters, attendance, cinema texts, class, colour and creation tables, cultivation,
// customer grades and the customisation tables. Each record holds its file's fields in file order, with the width and
// signedness the file gives them; field 1, `id`, is the key. Fields without a fixed meaning are named by their place in
// the file, counted from 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstdint>

// A run takes one place for each element: id is field 1, f2 field 2 and the five texts fields 3 to
// 7, which is why the next member is f8. Resizing a run shifts the place of everything behind it.
struct tb_ChattingCommand
{
    uint32_t id = 0;
    int8_t f2 = 0;
    std::array<WText<2047>, 5> texts{};
    uint32_t f8 = 0;
    // The row comes in as auto&, so the same lambda accepts a record being filled, a const one
    // being walked through and a derived one. The compiler does not check the order: swapping two
    // arguments of one type still builds and exchanges their columns.
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.texts, r.f8); };
    bool operator==(const tb_ChattingCommand&) const = default;
};

// Also the base of tb_Class_form, so a member added or widened here changes how both tables are
// read.
struct tb_ChattingFilter
{
    uint32_t id = 0;
    WText<2047> word;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.word); };
    bool operator==(const tb_ChattingFilter&) const = default;
};

struct tb_Check_Access_Reward
{
    uint32_t id = 0;
    std::array<uint32_t, 3> playTimeThresholds{};
    std::array<uint32_t, 3> f5_7{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.playTimeThresholds, r.f5_7); };
    bool operator==(const tb_Check_Access_Reward&) const = default;
};

struct tb_Check_Attendance_Info
{
    uint32_t id = 0;
    uint32_t f2 = 0;
    uint32_t attendanceDays = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.attendanceDays); };
    bool operator==(const tb_Check_Attendance_Info&) const = default;
};

struct tb_Check_Attendance_Reward
{
    // Sizes both item runs, so raising it by one adds two fields to the row; with five the row
    // ends at field 14. Being static, it is neither stored in a record nor handed to io.
    static constexpr size_t kItemCount = 5;
    // Month key 3 and day 14 make 314. The day has two decimal digits, so it must stay below 100
    // or it would run into the next month key's ids.
    uint32_t id = 0; // month key * 100 + day number
    uint32_t f2 = 0;
    std::array<uint32_t, 2> shownValues{}; // shown with the day's reward
    std::array<uint32_t, kItemCount> itemIds{}; // 0: none
    // The counts form a run of their own behind all five ids instead of alternating with them:
    // itemIds[1] is field 6 and itemCounts[1] is field 11.
    std::array<uint32_t, kItemCount> itemCounts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.shownValues, r.itemIds, r.itemCounts); };
    bool operator==(const tb_Check_Attendance_Reward&) const = default;
};

struct tb_Cinema_String
{
    uint16_t id = 0;
    std::array<WText<2047>, 8> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Cinema_String&) const = default;
};

// The same fields as tb_ChattingFilter.
struct tb_Class_form : tb_ChattingFilter
{
};

// Six runs of six follow the id, which makes 37 fields, and six is also the number of classes from
// kFirstClass to kLastClass in tb_Character_Info. The runs differ in element width, so their order
// cannot be changed without misreading the rest of the row.
struct tb_Class_Speech
{
    uint32_t id = 0;
    std::array<uint32_t, 6> perClass2{};
    std::array<uint8_t, 6> f8_13{};
    std::array<uint8_t, 6> classFormIds{};
    std::array<uint32_t, 6> perClass20{};
    std::array<uint8_t, 6> f26_31{};
    std::array<uint32_t, 6> perClass32{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.perClass2, r.f8_13, r.classFormIds, r.perClass20, r.f26_31, r.perClass32); };
    bool operator==(const tb_Class_Speech&) const = default;
};

struct tb_ClassBattle_Role
{
    uint16_t id = 0;
    std::array<WText<2047>, 2> f2_3{};
    std::array<uint8_t, 4> f4_7{};
    std::array<uint16_t, 3> f8_10{};
    uint8_t f11 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.f4_7, r.f8_10, r.f11); };
    bool operator==(const tb_ClassBattle_Role&) const = default;
};

struct tb_ClassSelect_Info
{
    uint8_t id = 0;
    std::array<WText<2047>, 2> f2_3{};
    std::array<uint32_t, 13> f4_16{};
    uint16_t nameTextId = 0;
    uint16_t f18 = 0;
    // Signed, unlike the row's other numbers: as uint32_t a stored -1 would come out as
    // 4294967295.
    int32_t f19 = 0;
    uint16_t f20 = 0;
    std::array<WText<2047>, 3> movieNames{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2_3, r.f4_16, r.nameTextId, r.f18, r.f19, r.f20, r.movieNames); };
    bool operator==(const tb_ClassSelect_Info&) const = default;
};

struct tb_Color
{
    uint32_t id = 0;
    std::array<uint8_t, 10> components{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.components); };
    bool operator==(const tb_Color&) const = default;
};

struct tb_Combo_Buff
{
    uint16_t id = 0;
    std::array<uint8_t, 2> f2_3{};
    uint16_t f4 = 0;
    uint8_t f5 = 0;
    std::array<uint16_t, 16> f6_21{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.f4, r.f5, r.f6_21); };
    bool operator==(const tb_Combo_Buff&) const = default;
};

struct tb_ControlKeyInfo
{
    uint16_t id = 0;
    std::array<uint16_t, 6> entryValues{};
    // Lies behind the whole value run: entry 2 has its value in field 4 and its label in field 10.
    std::array<uint16_t, 6> entryLabelTextIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.entryValues, r.entryLabelTextIds); };
    bool operator==(const tb_ControlKeyInfo&) const = default;
};

struct tb_Costume_Socket
{
    uint32_t id = 0;
    std::array<uint8_t, 11> f2_12{};
    uint32_t f13 = 0;
    uint16_t f14 = 0;
    // What unlocking a brooch socket costs: a material item and the count needed.
    uint32_t MaterialId() const { return f13; }
    uint16_t MaterialCount() const { return f14; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_12, r.f13, r.f14); };
    bool operator==(const tb_Costume_Socket&) const = default;
};

struct tb_Create_Cloth
{
    uint16_t id = 0;
    std::array<uint32_t, 5> itemIds{};
    WText<2047> f7;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.itemIds, r.f7); };
    bool operator==(const tb_Create_Cloth&) const = default;
};

struct tb_CreateOption
{
    uint16_t id = 0;
    // The status window's sub-status section that lists the option (1 to 3), and 1 when its values show as
    // integers.
    uint8_t section = 0;
    uint8_t integerDisplay = 0;
    std::array<uint8_t, 3> f4_6{};
    // f7 and f14 are signed while f12 between them is not, so the three cannot share one type.
    int32_t f7 = 0;
    std::array<uint8_t, 4> f8_11{};
    uint32_t f12 = 0;
    uint8_t f13 = 0;
    int32_t f14 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.section, r.integerDisplay, r.f4_6, r.f7, r.f8_11, r.f12, r.f13, r.f14); };
    bool operator==(const tb_CreateOption&) const = default;
};

struct tb_Credit_Raise
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    std::array<uint8_t, 3> f3_5{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_5); };
    bool operator==(const tb_Credit_Raise&) const = default;
};

struct tb_Cultivation
{
    uint32_t id = 0;
    uint32_t secondItemId = 0;
    std::array<uint32_t, 8> f3_10{};
    std::array<WText<2047>, 5> f11_15{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.secondItemId, r.f3_10, r.f11_15); };
    bool operator==(const tb_Cultivation&) const = default;
};

struct tb_Customer_Benefit
{
    uint32_t id = 0;
    uint16_t textId = 0;
    uint8_t kind = 0;
    uint16_t value = 0;
    uint16_t f5 = 0;
    std::array<uint32_t, 4> f6_9{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.textId, r.kind, r.value, r.f5, r.f6_9); };
    bool operator==(const tb_Customer_Benefit&) const = default;
};

struct tb_Customer_Grade
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    uint8_t f3 = 0;
    // Sixteen bits wide, so RequiredPoints() can ask for at most 65535.
    uint16_t f4 = 0;
    uint8_t f5 = 0;
    uint32_t f6 = 0;
    uint8_t f7 = 0;
    std::array<uint32_t, 6> benefitIds{};
    // The points the grade needs and the package item it gives.
    uint16_t RequiredPoints() const { return f4; }
    uint32_t RewardPackageId() const { return f6; }
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.f3, r.f4, r.f5, r.f6, r.f7, r.benefitIds); };
    bool operator==(const tb_Customer_Grade&) const = default;
};

// The row is stored by column: entry i is spread over values[i], names[i] and values2[i], so entry
// 3 comes from fields 5, 15 and 25. tb_Customize_Skin derives from this record and follows any
// change made here.
struct tb_Customize_Eyes
{
    uint8_t id = 0;
    std::array<uint32_t, 10> values{};
    std::array<WText<2047>, 10> names{};
    std::array<uint32_t, 10> values2{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.values, r.names, r.values2); };
    bool operator==(const tb_Customize_Eyes&) const = default;
};

// Here the names come after three number runs, in fields 32 to 41, where tb_Customize_Eyes has
// them after one. The two layouts are therefore not interchangeable, although their members look
// alike.
struct tb_Customize_Hair
{
    uint8_t id = 0;
    std::array<uint32_t, 10> values{};
    std::array<uint32_t, 10> values2{};
    std::array<uint32_t, 10> values3{};
    std::array<WText<2047>, 10> names{};
    std::array<uint32_t, 10> values4{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.values, r.values2, r.values3, r.names, r.values4); };
    bool operator==(const tb_Customize_Hair&) const = default;
};

// hairId, skinId, eyesId and viewCostumeId are one byte wide, as are the keys of the hair, skin,
// eyes and costume records. Widening one of those keys means widening the matching member here,
// and both only along with the files.
struct tb_Customize_Info
{
    uint8_t id = 0;
    uint8_t hairId = 0;
    uint8_t skinId = 0;
    uint8_t eyesId = 0;
    uint8_t viewCostumeId = 0;
    std::array<uint8_t, 7> f6_12{};
    std::array<WText<2047>, 5> f13_17{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.hairId, r.skinId, r.eyesId, r.viewCostumeId, r.f6_12, r.f13_17); };
    bool operator==(const tb_Customize_Info&) const = default;
};

// The same fields as tb_Customize_Eyes.
struct tb_Customize_Skin : tb_Customize_Eyes
{
};

// Text ids come first, in fields 2 to 6, and the five texts follow in fields 7 to 11.
// tb_Customize_View_Sound inherits this layout, so both files must keep it.
struct tb_Customize_View_Ani
{
    uint8_t id = 0;
    std::array<uint16_t, 5> nameTextIds{};
    std::array<WText<2047>, 5> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.nameTextIds, r.texts); };
    bool operator==(const tb_Customize_View_Ani&) const = default;
};

struct tb_Customize_View_Costume
{
    uint8_t id = 0;
    std::array<uint32_t, 12> f2_13{};
    WText<2047> f14;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_13, r.f14); };
    bool operator==(const tb_Customize_View_Costume&) const = default;
};

// The same fields as tb_Customize_View_Ani.
struct tb_Customize_View_Sound : tb_Customize_View_Ani
{
};

struct tb_Customize_View_Weapon
{
    // A one-byte key leaves room for 256 distinct rows, ids 0 to 255.
    uint8_t id = 0;
    std::array<uint32_t, 5> itemIds{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.itemIds); };
    bool operator==(const tb_Customize_View_Weapon&) const = default;
};

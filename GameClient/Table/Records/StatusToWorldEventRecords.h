#pragma once
// Table records: status, talks, times, titles, transport, the interface texts and pop-ups, weeks and world events.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstdint>

struct tb_Status
{
    uint16_t id = 0;
    std::array<float, 35> f2_36{};
    std::array<uint8_t, 12> f37_48{};
    std::array<float, 9> f49_57{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_36, r.f37_48, r.f49_57); };
    bool operator==(const tb_Status&) const = default;
};

struct tb_SubWeapon
{
    uint32_t id = 0;
    WText<2047> f2;
    uint32_t modelId = 0; // the tb_item_model row of the promotion weapon
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.modelId); };
    bool operator==(const tb_SubWeapon&) const = default;
};

struct tb_SystemMail
{
    uint8_t id = 0;
    std::array<uint16_t, 2> f2_3{};
    std::array<WText<2047>, 4> f4_7{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.f4_7); };
    bool operator==(const tb_SystemMail&) const = default;
};

struct tb_Talk
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint16_t f3 = 0;
    uint32_t f4 = 0;
    uint8_t f5 = 0;
    uint32_t f6 = 0;
    uint8_t f7 = 0;
    std::array<uint32_t, 32> f8_39{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3, r.f4, r.f5, r.f6, r.f7, r.f8_39); };
    bool operator==(const tb_Talk&) const = default;
};

struct tb_Talk_List
{
    uint16_t id = 0;
    std::array<uint16_t, 25> f2_26{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_26); };
    bool operator==(const tb_Talk_List&) const = default;
};

struct tb_Talk_String
{
    uint16_t id = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.text); };
    bool operator==(const tb_Talk_String&) const = default;
};

struct tb_Time
{
    int32_t id = 0;
    WText<2047> name;
    float seconds = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.name, r.seconds); };
    bool operator==(const tb_Time&) const = default;
};

struct tb_Title_Info
{
    uint32_t id = 0;
    uint32_t titleStringId = 0;
    std::array<uint8_t, 2> f3_4{};
    uint16_t f5 = 0;
    uint8_t f6 = 0;
    uint32_t f7 = 0;
    std::array<uint8_t, 6> f8_13{};
    std::array<uint16_t, 5> f14_18{};
    std::array<float, 5> f19_23{};
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.titleStringId, r.f3_4, r.f5, r.f6, r.f7, r.f8_13, r.f14_18, r.f19_23); };
    bool operator==(const tb_Title_Info&) const = default;
};

struct tb_Title_Reward
{
    uint32_t id = 0;
    std::array<uint32_t, 6> classTitleIds{}; // a tb_Title_String id per class 1 to 6
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.classTitleIds); };
    bool operator==(const tb_Title_Reward&) const = default;
};

struct tb_Title_String
{
    uint32_t id = 0;
    std::array<WText<2047>, 3> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Title_String&) const = default;
};

struct tb_Tooltip_String
{
    uint32_t id = 0;
    std::array<WText<2047>, 2> texts{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.texts); };
    bool operator==(const tb_Tooltip_String&) const = default;
};

struct tb_Transport_Info
{
    uint16_t id = 0;
    // 0: a ride taken at its NPC; other kinds move to a district (2: also offered by teleport items).
    uint8_t kind = 0;
    uint8_t f3 = 0;
    uint16_t destinationDistrictId = 0;
    uint8_t f5 = 0;
    uint32_t fare = 0;
    // 0: no level, episode or achievement asked.
    uint8_t requiredLevel = 0;
    uint32_t requiredEpisodeId = 0;
    uint32_t requiredAchievementId = 0;
    // The ride's path in the path file of the same name; "0": the ride has no path (and boarding no fade).
    WText<2047> pathName;
    // 1: the path is played from its end.
    uint8_t reverse = 0;
    uint32_t vehicleMonsterId = 0;
    // The riding camera.
    uint8_t cameraReversed = 0;
    int16_t cameraHeight = 0;
    int16_t cameraDistance = 0;
    int16_t cameraSideOffset = 0;
    int16_t cameraInitialPitch = 0;
    int16_t cameraPitchBoundA = 0;
    int16_t cameraPitchBoundB = 0;
    uint8_t cameraMouseSpeed = 0;
    // The common-position event box the ride ends at.
    int16_t destinationBoxId = 0;
    int16_t playTime = 0;
    WText<2047> vehicleAnimation;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.kind, r.f3, r.destinationDistrictId, r.f5, r.fare, r.requiredLevel, r.requiredEpisodeId,
           r.requiredAchievementId, r.pathName, r.reverse, r.vehicleMonsterId, r.cameraReversed,
           r.cameraHeight, r.cameraDistance, r.cameraSideOffset, r.cameraInitialPitch, r.cameraPitchBoundA,
           r.cameraPitchBoundB, r.cameraMouseSpeed, r.destinationBoxId, r.playTime, r.vehicleAnimation);
    };
    bool operator==(const tb_Transport_Info&) const = default;
};

// Where a transport NPC stands in a zone that no spawn box of the loaded world places it in.
struct tb_Transport_NPC_Pos
{
    uint16_t id = 0;
    // The world resource handler's zone kind (0 district, 1 maze) and the zone's world id.
    uint8_t zoneKind = 0;
    uint16_t zoneId = 0;
    uint32_t npcId = 0;
    std::array<uint32_t, 3> position{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.zoneKind, r.zoneId, r.npcId, r.position); };
    bool operator==(const tb_Transport_NPC_Pos&) const = default;
};

struct tb_UI_Img
{
    uint16_t id = 0;
    WText<2047> imageName;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.imageName); };
    bool operator==(const tb_UI_Img&) const = default;
};

struct tb_UI_PopUp
{
    uint16_t id = 0;
    uint8_t buttonCount = 0;
    std::array<uint16_t, 3> buttonTextIds{};
    uint8_t timeFormat = 0;
    uint8_t durationSeconds = 0;
    uint8_t f8 = 0;
    uint8_t timeId = 0;
    uint16_t messageTextId = 0;
    uint16_t titleTextId = 0;
    uint8_t f12 = 0;
    std::array<uint16_t, 10> f13_22{};
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.buttonCount, r.buttonTextIds, r.timeFormat, r.durationSeconds, r.f8, r.timeId, r.messageTextId,
           r.titleTextId, r.f12, r.f13_22);
    };
    bool operator==(const tb_UI_PopUp&) const = default;
};

struct tb_UI_String
{
    uint16_t id = 0;
    uint8_t f2 = 0;
    WText<2047> text;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.text); };
    bool operator==(const tb_UI_String&) const = default;
};

struct tb_Unity_Event
{
    uint16_t id = 0;
    std::array<uint16_t, 16> f2_17{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_17); };
    bool operator==(const tb_Unity_Event&) const = default;
};

struct tb_VFX_BattleMaterial
{
    uint8_t id = 0;
    WText<2047> f2;
    std::array<WText<2047>, 7> effectFiles{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.effectFiles); };
    bool operator==(const tb_VFX_BattleMaterial&) const = default;
};

struct tb_VFX_GroundMaterial
{
    uint8_t id = 0;
    std::array<WText<2047>, 9> effectFiles{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.effectFiles); };
    bool operator==(const tb_VFX_GroundMaterial&) const = default;
};

struct tb_Warlord_GUI
{
    uint16_t id = 0;
    uint16_t f2 = 0;
    uint32_t f3 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3); };
    bool operator==(const tb_Warlord_GUI&) const = default;
};

struct tb_Week_Day
{
    uint16_t id = 0;
    uint8_t groupId = 0; // its tb_Week_Group
    std::array<uint16_t, 12> f3_14{};
    // The day's eleven missions (0: none) and the UI text of its title.
    static constexpr size_t kMissionSlots = 11;
    uint16_t MissionId(size_t slot) const { return slot < kMissionSlots ? f3_14[slot] : 0; }
    uint16_t TitleTextId() const { return f3_14[kMissionSlots]; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.groupId, r.f3_14); };
    bool operator==(const tb_Week_Day&) const = default;
};

struct tb_Week_Group
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    uint16_t f3 = 0;
    std::array<uint8_t, 2> f4_5{};
    uint16_t f6 = 0;
    std::array<uint8_t, 2> f7_8{};
    uint8_t dayCount = 0;
    uint32_t f10 = 0;
    uint16_t f11 = 0;
    uint32_t alarmTextId = 0; // the UI text of the minimap's alarm
    uint32_t f13 = 0;
    WText<2047> name;
    WText<2047> f15;
    // The week reward (item and count), the UI text of the title and the banner image.
    uint32_t WeekRewardItemId() const { return f10; }
    uint16_t WeekRewardCount() const { return f11; }
    uint16_t TitleTextId() const { return static_cast<uint16_t>(f13); }
    const WText<2047>& BannerImage() const { return f15; }
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.f2, r.f3, r.f4_5, r.f6, r.f7_8, r.dayCount, r.f10, r.f11, r.alarmTextId, r.f13, r.name, r.f15); };
    bool operator==(const tb_Week_Group&) const = default;
};

struct tb_Week_Mission
{
    uint16_t id = 0;
    uint8_t groupId = 0; // its tb_Week_Group
    uint8_t f3 = 0;
    uint16_t f4 = 0;
    uint8_t f5 = 0;
    std::array<uint32_t, 8> f6_13{};
    // The progress that completes the mission, its three rewards (items and counts) and the UI texts of its name
    // and of its text, whose one placeholder takes the goal.
    static constexpr size_t kRewardSlots = 3;
    uint8_t GoalCount() const { return f3; }
    uint32_t RewardItemId(size_t slot) const { return slot < kRewardSlots ? f6_13[slot] : 0; }
    uint32_t RewardCount(size_t slot) const { return slot < kRewardSlots ? f6_13[kRewardSlots + slot] : 0; }
    uint16_t NameTextId() const { return static_cast<uint16_t>(f6_13[6]); }
    uint16_t TextId() const { return static_cast<uint16_t>(f6_13[7]); }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.groupId, r.f3, r.f4, r.f5, r.f6_13); };
    bool operator==(const tb_Week_Mission&) const = default;
};

struct tb_world_event
{
    uint32_t id = 0;
    uint8_t enabled = 0;
    // The start and the end of the event's period, "%d-%d-%d %d:%d:%d" in local time.
    std::array<WText<511>, 2> texts{};
    std::array<uint32_t, 2> textIds{};
    // The item the players register; the world amount that makes 100 percent.
    uint32_t registerItemId = 0;
    uint32_t worldGoal = 0;
    uint32_t dailyRewardItemId = 0;
    uint16_t dailyRewardCount = 0;
    uint32_t f11 = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.enabled, r.texts, r.textIds, r.registerItemId, r.worldGoal, r.dailyRewardItemId,
           r.dailyRewardCount, r.f11);
    };
    bool operator==(const tb_world_event&) const = default;
};

// A reward tier of a world event: the rows of event e have ids whose thousands are e.
struct tb_world_event_reward
{
    static constexpr uint8_t kWorldList = 0;
    static constexpr uint8_t kAmountList = 1;
    static constexpr uint8_t kBoosterReward = 0;
    static constexpr uint32_t kIdsPerEvent = 1000;

    uint32_t id = 0;
    uint8_t listKind = 0;
    // A world percent for the world list, the character's own amount for the amount list.
    uint16_t threshold = 0;
    uint16_t f4 = 0;
    // kBoosterReward: the reward id is a booster's; anything else: an item's.
    uint8_t rewardStyle = 0;
    uint32_t rewardId = 0;
    uint16_t quantity = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.listKind, r.threshold, r.f4, r.rewardStyle, r.rewardId, r.quantity); };
    bool operator==(const tb_world_event_reward&) const = default;
};

#pragma once
// Table records: production, mazes, maze rewards, alarms and modes.
// Each record holds its file's fields in file order, with the width and signedness the file gives them;
// field 1, `id`, is the key. Fields without a fixed meaning are named by their place in the file, counted from
// 1 (`f7` is field 7, `f8_15` the run of fields 8 to 15).
#include "GameClient/Table/WText.h"

#include <array>
#include <cstdint>

struct tb_Make
{
    uint32_t id = 0;
    // Equal to the service value of an NPC's production service: the NPCs that offer the recipe.
    uint32_t productionGroup = 0;
    // The tab, and the tb_Shop_String id of its name.
    uint32_t tabId = 0;
    // The item category of the item menu, and the tb_Shop_String id of its name.
    uint32_t categoryId = 0;
    uint32_t productItemId = 0;
    // Two more items whose classes decide whether the recipe offers its category (0: none).
    std::array<uint32_t, 2> extraItemIds{};
    // Material 0 is the default material, placed in the dialog's own slot.
    std::array<uint32_t, 4> materialItemIds{};
    std::array<uint16_t, 4> materialCounts{};
    uint16_t fateCost = 0;
    uint32_t goldCost = 0;
    // The last key of the list's order, higher first.
    uint16_t sortPriority = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.productionGroup, r.tabId, r.categoryId, r.productItemId, r.extraItemIds, r.materialItemIds,
           r.materialCounts, r.fateCost, r.goldCost, r.sortPriority);
    };
    bool operator==(const tb_Make&) const = default;
};

struct tb_Maze_Info
{
    uint16_t id = 0;
    uint8_t kind = 0;
    uint16_t f3 = 0;
    // The maze's element (0: none) and the level a player needs to enter it. These two bytes are also given as
    // the maze's graphic flag and its hot-key lock in the list of columns the play scene reads, which fixes no
    // places; the maze entrance's list of the row in row order does, with widths that match the table's layout
    // at every column it names. So the bytes are the element and the level. The graphics step tests the element
    // as its flag (a maze with an element keeps its own look, which the flag's "clear" allows); a hot-key lock
    // has no column of its own, so no maze row locks the item keys (a lock read from the level would lock them in
    // every maze of level 1).
    uint8_t elementKey = 0;
    uint8_t requiredLevel = 0;
    uint8_t layerCode = 0;
    uint16_t linkValue = 0;
    uint16_t f8 = 0;
    std::array<uint8_t, 3> f9_11{};
    uint32_t entryItemId = 0;
    std::array<uint8_t, 2> f13_14{};
    // 0 normal, 1 hard, 2 maniac.
    uint8_t difficulty = 0;
    std::array<uint8_t, 2> f16_17{};
    uint32_t f18 = 0;
    uint16_t f19 = 0;
    uint16_t openGroupId = 0;
    WText<2047> batchName;
    WText<2047> sceneName;
    WText<2047> scriptPath;
    WText<2047> musicName;
    WText<2047> bossMusicName;
    WText<2047> f26;
    uint16_t nameTextId = 0;
    uint16_t textId28 = 0;
    // Revivals allowed in the maze; 0 for no limit.
    uint8_t revivalLimit = 0;
    uint16_t textId30 = 0;
    // The picture the maze entrance lists the maze with, then the map data the minimap loads in it.
    WText<2047> listImageName;
    WText<2047> mapName;
    uint16_t f33 = 0;
    uint16_t portalId = 0;
    std::array<uint32_t, 7> f35_41{};
    // 1: the maze's kind decides what the local player's death opens; otherwise the revival dialog does.
    uint8_t revivalKind = 0;
    // 0 normal, 1 no revival, 2 a battle operation.
    uint8_t revivalRule = 0;
    // The sound event the casual raid entrance plays when it opens on the maze.
    WText<2047> entranceSoundName;
    // 1: no quick items may be used in the maze, and the packet parser leaves its world flag clear.
    uint8_t noItemUse = 0;
    // The entries a player has in the maze (0: no limit) and the further entries an extra-entry benefit adds.
    uint8_t EntryLimit() const { return f9_11[0]; }
    uint8_t ExtraEntryLimit() const { return f9_11[1]; }
    // The level the entry votes show: the byte after the difficulty.
    uint8_t VoteLevel() const { return f16_17[0]; }
    // The clear group whose records say whether the maze was cleared before, the maze a first clear opens next
    // (0 for none), and whether a first clear announces its open group's mazes in one notice.
    uint16_t ClearGroup() const { return f3; }
    uint16_t NextMazeId() const { return f19; }
    bool AnnouncesOpenGroupTogether() const { return f16_17[1] != 0; }
    // Non-zero: no support companion may be summoned in the maze. The byte's place in the row is the fourteenth
    // column, which nothing else reads.
    bool ForbidsHelpers() const { return f13_14[1] != 0; }
    // What the maze entrances read of the row: 1 and 2 party entries, 5 force matching.
    uint8_t EntryMode() const { return layerCode; }
    uint16_t RequiredFp() const { return linkValue; }
    // A value the casual raid entrance hands its movie unchanged.
    uint16_t EntranceMovieValue() const { return f8; }
    uint32_t TicketItemId() const { return entryItemId; }
    // The entrance's extra information line (0: none); the same byte as the helper ban.
    uint8_t ExtraInfoValue() const { return f13_14[1]; }
    uint32_t PrerequisiteMazeId() const { return f18; }
    uint16_t ListNameTextId() const { return textId28; }
    uint16_t SecondLabelTextId() const { return textId30; }
    const TableText& ListImageName() const { return listImageName; }
    const TableText& EntranceSoundName() const { return entranceSoundName; }
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.kind, r.f3, r.elementKey, r.requiredLevel, r.layerCode, r.linkValue, r.f8, r.f9_11, r.entryItemId,
           r.f13_14, r.difficulty, r.f16_17, r.f18, r.f19, r.openGroupId, r.batchName, r.sceneName, r.scriptPath,
           r.musicName, r.bossMusicName, r.f26, r.nameTextId, r.textId28, r.revivalLimit, r.textId30, r.listImageName,
           r.mapName, r.f33, r.portalId, r.f35_41, r.revivalKind, r.revivalRule, r.entranceSoundName, r.noItemUse);
    };
    bool operator==(const tb_Maze_Info&) const = default;
};

struct tb_Maze_Open_Group
{
    static constexpr size_t kMazeCount = 10;
    uint16_t id = 0;
    std::array<uint16_t, 11> f2_12{};
    // Ten maze ids (0 for none), then the UI text of the notice that announces them together.
    uint16_t MazeId(size_t index) const { return index < kMazeCount ? f2_12[index] : 0; }
    uint16_t NoticeTextId() const { return f2_12[kMazeCount]; }
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_12); };
    bool operator==(const tb_Maze_Open_Group&) const = default;
};

struct tb_Maze_OpenControl
{
    uint32_t id = 0;
    uint8_t f2 = 0;
    uint16_t openTime = 0;
    uint16_t lengthMinutes = 0;
    uint16_t f5 = 0;
    WText<2047> f6;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.openTime, r.lengthMinutes, r.f5, r.f6); };
    bool operator==(const tb_Maze_OpenControl&) const = default;
};

struct tb_Maze_Portal
{
    uint16_t id = 0;
    uint8_t kind = 0;
    std::array<uint16_t, 2> f3_4{};
    uint16_t nameTextId = 0;
    uint16_t nameTextIdAlt = 0;
    std::array<uint16_t, 21> f7_27{};
    static constexpr size_t kDifficulties = 3;
    static constexpr size_t kSlots = 4;
    // The list's maze of a slot at a difficulty (0 none); the three lists of four follow the two names.
    uint16_t MazeId(size_t difficulty, size_t slot) const
    {
        return difficulty < kDifficulties && slot < kSlots ? f7_27[difficulty * kSlots + slot] : 0;
    }
    // The district the portal stands in (its map number).
    uint16_t DistrictId() const { return f3_4[0]; }
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.kind, r.f3_4, r.nameTextId, r.nameTextIdAlt, r.f7_27); };
    bool operator==(const tb_Maze_Portal&) const = default;
};

struct tb_MazeReward_Difficulty
{
    uint8_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_Difficulty&) const = default;
};

struct tb_MazeReward_GoldDirect
{
    uint32_t id = 0;
    std::array<uint32_t, 3> f2_4{};
    std::array<WText<2047>, 4> f5_8{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_4, r.f5_8); };
    bool operator==(const tb_MazeReward_GoldDirect&) const = default;
};

struct tb_MazeReward_Level
{
    uint8_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_Level&) const = default;
};

struct tb_MazeReward_Normal
{
    uint16_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_Normal&) const = default;
};

struct tb_MazeReward_PartyValue
{
    uint8_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_PartyValue&) const = default;
};

struct tb_MazeReward_Rank
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2); };
    bool operator==(const tb_MazeReward_Rank&) const = default;
};

struct tb_MazeReward_SoulVaper
{
    uint16_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_SoulVaper&) const = default;
};

struct tb_MazeReward_Time
{
    uint16_t id = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
    bool operator==(const tb_MazeReward_Time&) const = default;
};

struct tb_MessageNotifyer
{
    uint32_t id = 0;
    std::array<int8_t, 2> f2_3{};
    uint16_t f4 = 0;
    std::array<uint16_t, 2> textIds{};
    std::array<uint32_t, 2> f7_8{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2_3, r.f4, r.textIds, r.f7_8); };
    bool operator==(const tb_MessageNotifyer&) const = default;
};

// A world mode: its notices (text ids with their display seconds) for the start (state 0), the second notice
// (state 4), the named notice and the result notice; the movies of the start and the named notice, the display
// screens' video ("0" = none); the prefab schedules of the mode (resourcesId) and of its notices (noticeResourcesId)
// with the filter of the latter (0 always, 1 named notices only, 2 unnamed only).
struct tb_Mode_District6
{
    uint8_t id = 0;
    uint16_t f2 = 0;
    uint32_t startTextId = 0;
    uint16_t startSeconds = 0;
    uint32_t secondTextId = 0;
    uint16_t secondSeconds = 0;
    uint32_t namedTextId = 0;
    uint16_t namedSeconds = 0;
    uint32_t resultTextId = 0;
    uint16_t resultSeconds = 0;
    uint16_t f11 = 0;
    uint8_t resultNotice = 0;
    WText<2047> startMovie;
    WText<2047> namedMovie;
    WText<2047> screenVideo;
    uint16_t f16 = 0;
    uint16_t resourcesId = 0;
    uint16_t resourceFilter = 0;
    uint16_t noticeResourcesId = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    {
        io(r.id, r.f2, r.startTextId, r.startSeconds, r.secondTextId, r.secondSeconds, r.namedTextId, r.namedSeconds,
           r.resultTextId, r.resultSeconds, r.f11, r.resultNotice, r.startMovie, r.namedMovie, r.screenVideo, r.f16,
           r.resourcesId, r.resourceFilter, r.noticeResourcesId);
    };
    bool operator==(const tb_Mode_District6&) const = default;
};

struct tb_Mode_Operation
{
    uint8_t id = 0;
    uint32_t f2 = 0;
    std::array<uint16_t, 3> f3_5{};
    std::array<uint32_t, 10> f6_15{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.f3_5, r.f6_15); };
    bool operator==(const tb_Mode_Operation&) const = default;
};

// A world mode's prefab schedule: up to three prefabs ("0" = none) placed one after another, each for its
// seconds (0 = no end), all at the one position.
struct tb_Mode_Resources
{
    uint8_t id = 0;
    uint8_t f2 = 0;
    std::array<WText<2047>, 3> prefabNames{};
    std::array<uint16_t, 3> durations{};
    std::array<float, 3> position{};
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.f2, r.prefabNames, r.durations, r.position); };
    bool operator==(const tb_Mode_Resources&) const = default;
};

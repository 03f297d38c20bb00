#pragma once
// The records of the NPC talk: one function button of the NPC, and one reward shown for the selected episode.
#include <cstdint>

struct tb_Helper;
struct tb_Item;

// A function button: the tb_NPC function type, the in-game dialog it opens, the slot's parameter (or the league
// mode) and the caption's UI string.
struct NPCFunctionEntry
{
    uint16_t type = 0;
    int32_t target = 0;
    uint16_t parameter = 0;
    uint16_t caption = 0;
    bool operator==(const NPCFunctionEntry&) const = default;
};

// A shown reward: an item or a support companion with its count, and the reward slot of the episode row it came
// from (a slot whose row is missing is left out of the list, so the list position is not the slot).
struct QuestRewardEntry
{
    static constexpr int32_t kItem = 0;
    static constexpr int32_t kHelper = 1;

    int32_t kind = kItem;
    const tb_Item* item = nullptr;
    const tb_Helper* helper = nullptr;
    int32_t count = 0;
    int32_t sourceSlot = -1;
};

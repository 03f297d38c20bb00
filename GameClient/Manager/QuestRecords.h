#pragma once
// The quest manager's records: one entry per known episode with its quests, and the hidden quest of a maze.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct tb_Quest_Condition;
struct tb_Quest_Episode;
struct tb_Event_Condition;
struct EpisodeInfo;

struct QuestInfo
{
    static constexpr int32_t kInProgress = 4;
    static constexpr int32_t kComplete = 7;
    // A state the queries also take as complete.
    static constexpr int32_t kCompleteToo = 1;

    int32_t id = 0;
    int32_t count = 0;
    int32_t state = kInProgress;
    const tb_Quest_Condition* record = nullptr;
    EpisodeInfo* episode = nullptr;

    bool IsComplete() const { return state == kComplete; }
    // False with the text untouched without a record; false with an empty text when its title row is missing.
    bool GetTitleText(std::u16string& text) const;
};

struct EpisodeInfo
{
    static constexpr size_t kMaxQuests = 10;

    int32_t id = 0;
    const tb_Quest_Episode* record = nullptr;
    std::array<std::unique_ptr<QuestInfo>, kMaxQuests> quests{};
    int32_t questCount = 0;
    int32_t repeatCount = 0;
    uint8_t hasRewardChoice = 0;
    uint8_t tracked = 0;
    int32_t status = 0;
};

struct HiddenQuestInfo
{
    int32_t eventConditionId = 0;
    const tb_Event_Condition* record = nullptr;
    std::u16string text;
    int32_t value = 0;
};

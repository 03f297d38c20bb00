// The status window's sub-status page: the ability values collected from what the local player wears, the stats
// the main page leaves out, the rate of stat 24, and the special options of the equipment, each value in its own
// sentence; sent row by row, the last row marked.
#include "GameClient/UI/Character/StatusDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <array>
#include <cstdio>

namespace
{
constexpr uint8_t kPercentSubStat = 1;
// Ability codes and stat ids share the option string table, with abilities shifted up: ability 113
// reads row 313, while stat 63 reads row 63.
constexpr int32_t kAbilityOptionOffset = 200;
constexpr int32_t kRateStat = 24;
constexpr int32_t kLevelRateStep = 50;
constexpr int32_t kSoulCostAbility = 114;
// Values are cut off after two decimals, so a float product landing just below 5 would show as
// 4.99; this small addition lifts it to 5.00.
constexpr float kSoulCostNudge = 0.001f;
constexpr uint16_t kRateText = 26205;

// One block of the page. The arrays have a fixed size and are padded with 0, which the loops skip;
// the last field is matched against the section of the special options.
struct SubSection
{
    uint16_t heading;
    std::array<int32_t, 6> abilities;
    std::array<int32_t, 7> stats;
    bool withRate;
    uint8_t section;
};
// Section 3 lists no stats (0 ends a list).
constexpr std::array<SubSection, 3> kSubSections{{
    {49631, {113, 103, 104, 107, 108, 101}, {63, 64, 65, 66, 67, 68, 75}, false, 1},
    {49632, {109, 110, 102, 0, 0, 0}, {69, 70, 71, 72, 73, 74, 76}, true, 2},
    {49633, {100, 121, 114, 115, 116, 117}, {0, 0, 0, 0, 0, 0, 0}, false, 3},
}};

// Two decimals, always shown, cut off after the second.
std::u16string SubStatusNumberText(float value)
{
    return FormatUINumber(value, 2, true, false);
}

std::u16string SubStatusValueText(const tb_Option_String& row, float value)
{
    return SubStatusNumberText(value) + (row.f5_6[0] == kPercentSubStat ? u"%" : u"");
}

std::u16string SpecialOptionValueText(const tb_CreateOption& option, float value)
{
    // The cast drops the fraction, so 3.9 shows as 3 for an integer option and as 3.90 for the
    // others.
    return option.integerDisplay == 1 ? DecimalText(static_cast<int32_t>(value)) : SubStatusNumberText(value);
}

// V / (level x 50 + V) in percent with two decimals; 0 when both are 0.
std::u16string SubStatusRateText(float rateStat, int32_t level)
{
    // At level 50 a stat of 500 gives 500 / (2500 + 500), shown as 16.67%. Unlike the other values
    // on the page, this one is rounded by the format and not cut off.
    const float denominator = static_cast<float>(level * kLevelRateStep) + rateStat;
    const float rate = denominator != 0.0f ? rateStat / denominator * 100.0f : 0.0f;
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f%%", static_cast<double>(rate));
    return OS::Utf8ToUtf16(text);
}
} // namespace

void StatusDialog_cl::SetSubStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::SetSubStatus");
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || GetMovieValue(kRootClip).IsUndefined()) return;
    // Two players are in play: abilities, rate and special options come from the local player, the
    // listed stats from the shown one. Without a shown player only the stat rows drop out.
    const CPlayer* shown = GetShownPlayer();
    CMoverEx::OptionTotals totals{};
    CMoverEx::OptionValueMap special;
    // One call fills both containers: totals is indexed by ability code, special maps an option id
    // to its separate values.
    me->CalcEquipOptionTotals(totals, special);
    GameTableManager* tables = GameTableManager::GetInstance();
    // The columns are heading flag, name, value and last flag.
    const auto row = [this](bool heading, const std::u16string& name, const std::u16string& value, bool last)
    { InvokeRoot("SetSubStatus", VScaleformValueArg{VScaleformValue(heading), name, value, VScaleformValue(last)}); };
    for (const SubSection& section : kSubSections)
    {
        row(true, GetUIString(section.heading), u"", false);
        if (section.withRate)
            row(false, GetUIString(kRateText), SubStatusRateText(me->Stats().Get(kRateStat), me->GetLevel()), false);
        for (const int32_t code : section.abilities)
        {
            const tb_Option_String* option =
                code != 0 ? tables->FindOptionString(static_cast<uint16_t>(code + kAbilityOptionOffset)) : nullptr;
            // Covers the padding zeros as well as codes without a table row; neither sends a row.
            if (!option) continue;
            float value = totals[static_cast<size_t>(code)];
            // The player's own soul cost rate is a fraction and is turned into percent before it
            // is added: 0.05 adds 5.
            if (code == kSoulCostAbility) value += me->GetSoulCostDownRate() * 100.0f + kSoulCostNudge;
            row(false, GetUIString(option->textId), SubStatusValueText(*option, value), false);
        }
        for (const int32_t statId : section.stats)
        {
            const tb_Option_String* option =
                statId != 0 && shown ? tables->FindOptionString(static_cast<uint16_t>(statId)) : nullptr;
            if (!option) continue;
            row(false, GetUIString(option->textId), SubStatusValueText(*option, NudgeStat(CurrentStatValue(*shown, statId))),
                false);
        }
        // The whole map is walked for each section and filtered by the option's section. Values of
        // one option are not summed: two values give two rows with the same sentence.
        for (const auto& [optionId, values] : special)
        {
            const tb_CreateOption* create = tables->FindCreateOption(optionId);
            if (!create || create->section != section.section) continue;
            const tb_Option_String* option = tables->FindOptionString(optionId);
            const std::u16string sentence = option ? GetUIString(option->textId) : std::u16string{};
            for (const float value : values)
                row(false, FormatText(std::u16string_view(sentence), {SpecialOptionValueText(*create, value)}), u"", false);
        }
    }
    // The end mark travels on an empty row of its own, so it arrives no matter which rows above
    // were skipped.
    row(false, u"", u"", true);
}

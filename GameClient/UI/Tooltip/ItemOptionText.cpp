/*
 * Turns option ids and values into the lines that tooltips show. An id is first mapped to a key of
 * the option string table; the row found gives the name text and a kind byte that marks percent
 * options and hidden ones. The name is then either followed by a signed number or used as a format
 * that takes the value, with 1000 as the border between the two forms. The formatters differ in
 * which number picks the form and in how they show 0. Nothing is kept between calls.
 */
#include "GameClient/UI/Tooltip/ItemOptionText.h"

#include <cstdint>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/WinFormat.h"

namespace ItemOptionText
{
namespace
{
constexpr int32_t kFirstTextOption = 1000;
constexpr int32_t kStatOptionOffset = 200;
constexpr uint8_t kPercentKind = 1;
constexpr uint8_t kHiddenKind = 4;
constexpr uint16_t kSkillLevelTextBase = 18599;
constexpr uint16_t kClassNameTextBase = 24899;

// A negative number brings its own minus sign from %d, so only the other formats write a plus: 5
// percent gives "+5%", -5 gives "-5%" and 0 gives "+0%".
std::u16string SignedLine(const std::u16string& name, int32_t value, bool percent)
{
    const char16_t* format = percent ? (value < 0 ? u"%s %d%%" : u"%s +%d%%") : (value < 0 ? u"%s %d" : u"%s +%d");
    return BoundedText(OS::FormatWide(format, name.c_str(), value), kOptionLineLength);
}

std::u16string NamedValue(const std::u16string& name, int64_t value)
{
    return BoundedText(FormatText(name, {DecimalText(value)}), kOptionLineLength);
}

// Ids below 1000 are moved up by 200: 85 reads row 285 and 800 reads row 1000, so ids 800 to 999
// share rows with 1000 to 1199.
int32_t OptionKey(int32_t optionId)
{
    return optionId < kFirstTextOption ? optionId + kStatOptionOffset : optionId;
}

// An option line whose form is chosen by `form`: the "{0}" form from 1000, else the name alone for 0 and the
// signed value otherwise.
std::u16string OptionLine(int32_t optionId, int32_t value, int32_t form)
{
    bool percent = false;
    const std::u16string name = OptionName(optionId, &percent);
    if (name.empty()) return {};
    if (form >= kFirstTextOption) return NamedValue(name, value);
    if (value == 0) return BoundedText(name, kOptionLineLength);
    return SignedLine(name, value, percent);
}
} // namespace

const tb_Option_String* FindOptionString(int32_t optionId)
{
    const int32_t key = OptionKey(optionId);
    const tb_Option_String* row =
        GameTableManager::GetInstance()->FindOptionString(static_cast<uint16_t>(key & 0xFFFF));
    // A hidden row is treated like a missing one, so OptionName returns no text and the Format
    // functions return an empty line.
    return row && row->f5_6[0] != kHiddenKind ? row : nullptr;
}

std::u16string OptionName(int32_t optionId, bool* percent)
{
    const tb_Option_String* row = FindOptionString(optionId);
    // The flag is written even when no row is found, so a caller never reads an old value.
    if (percent) *percent = row && row->f5_6[0] == kPercentKind;
    return row ? GetUIString(row->textId) : std::u16string();
}

std::u16string FormatOptionLine(int32_t optionId, int32_t value)
{
    return OptionLine(optionId, value, optionId);
}

std::u16string FormatKeyedOptionLine(int32_t optionId, int32_t value)
{
    // Only the form differs from FormatOptionLine: id 850 has key 1050 and takes the "{0}" form
    // here, but a signed number there.
    return OptionLine(optionId, value, OptionKey(optionId));
}

std::u16string FormatStoneStatLine(int32_t optionId, int32_t value)
{
    bool percent = false;
    const std::u16string name = OptionName(optionId, &percent);
    if (name.empty()) return {};
    if (optionId < kFirstTextOption) return SignedLine(name, value, percent);
    return NamedValue(name, value);
}

std::u16string FormatGemOptionPart(int32_t optionId, int32_t value)
{
    if (optionId >= kFirstTextOption && value == 0) return BoundedText(OptionName(optionId), kOptionLineLength);
    return FormatStoneStatLine(optionId, value);
}

void AppendStatLine(int32_t optionId, float value, std::u16string& text)
{
    if (optionId == 0) return;
    bool percent = false;
    const std::u16string name = OptionName(optionId, &percent);
    std::u16string line;
    if (name.empty())
    {
        // An option without a name still gets a visible line holding its id, where the Format
        // functions would give an empty one.
        line = OS::FormatWide(u"%s : %d", u"NoString", optionId);
    }
    else if (optionId < kFirstTextOption)
    {
        const std::u16string number = CGeneral::GetInstance()->FormatNumber(value, 2, true, false);
        line = OS::FormatWide(percent ? u"%s +%s%%" : u"%s +%s", name.c_str(), number.c_str());
    }
    else
    {
        // The value's fraction is dropped before it goes into the text, so 12.9 is shown as 12.
        line = FormatText(name, {DecimalText(TruncateToInt32(value))});
    }
    if (!text.empty()) text += u"\n";
    text += BoundedText(std::move(line), kStatLineLength);
}

void AppendSkillOptionLine(int32_t skillOptionId, int32_t value, uint8_t classId, std::u16string& text, bool gold)
{
    const tb_Skill_Option* row = GameTableManager::GetInstance()->FindSkillOption(static_cast<uint32_t>(skillOptionId));
    // The second entry is an offset into the level texts, and zero or less means there is no level
    // to name.
    if (!row || row->f3_4[1] <= 0) return;
    const std::u16string name = GetUIString(static_cast<uint16_t>(row->f3_4[0]));
    // Text ids count up from a base: a level entry of 1 takes text 18600, and class 1 takes text
    // 24900 below.
    const std::u16string level =
        FormatUIString(static_cast<uint16_t>(kSkillLevelTextBase + row->f3_4[1]), {DecimalText(value)});
    const std::u16string className = GetUIString(static_cast<uint16_t>(kClassNameTextBase + classId));
    std::u16string line = name + u" " + level + u" (" + className + u")";
    if (gold) line = u"<font color = '#E0B94F'>" + line + u"</font>";
    if (!text.empty()) text += u"\n";
    text += BoundedText(std::move(line), kStatLineLength);
}

std::u16string DifferenceMarkup(int64_t difference)
{
    if (difference > 0) return u"<font color='#00AFFF'>(+" + DecimalText(difference) + u")<font color='#FFFFFF'>";
    if (difference < 0) return u"<font color='#FF0000'>(" + DecimalText(difference) + u")<font color='#FFFFFF'>";
    return {};
}

int32_t TruncateToInt32(double value)
{
    // Only a NaN differs from itself. It has to be caught here because it would pass both range
    // tests and reach the cast, which is undefined for it.
    if (value != value) return 0;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(value);
}

// The title bonus of a rolled value: the first title entry of the percent or the flat kind decides.
int32_t TitleBonus(int32_t value, int32_t titleId, uint32_t percentKind, uint32_t flatKind, TitlePercent order)
{
    if (titleId == 0) return 0;
    const tb_item_Title_Value* title =
        GameTableManager::GetInstance()->FindItemTitleValue(static_cast<uint32_t>(titleId));
    if (!title) return 0;
    for (size_t i = 0; i < title->statKinds.size(); ++i)
    {
        const uint32_t kind = title->statKinds[i];
        const int16_t entry = title->statValues[i];
        // A flat entry is returned as it stands and ignores the value. It is tested before the
        // percent kind, so it wins if a caller passes the same kind for both.
        if (kind == flatKind) return entry;
        if (kind != percentKind) continue;
        if (order == TitlePercent::RateInDouble) return TruncateToInt32(static_cast<double>(value) * (entry * 0.01));
        const float product = static_cast<float>(value) * static_cast<float>(entry);
        return TruncateToInt32(product * 0.01f);
    }
    return 0;
}
} // namespace ItemOptionText

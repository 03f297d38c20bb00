#pragma once
// The texts of item options: the option's string row and name, the option line the item tooltips show, the
// stat and skill-option lines of sets and upgrades, and the comparison mark-up of two values.
#include <cstddef>
#include <cstdint>
#include <string>

struct tb_Option_String;

namespace ItemOptionText
{
constexpr size_t kOptionLineLength = 127;
constexpr size_t kStatLineLength = 1023;

// The row of id + 200 below 1000, else of the id's low 16 bits; null when missing or hidden.
const tb_Option_String* FindOptionString(int32_t optionId);
// The option's name text; empty when the option has no row or the row no text.
std::u16string OptionName(int32_t optionId, bool* percent = nullptr);
// An option line: "+n" / "-n" with "%" for percent options and the name alone for 0 below 1000; from 1000 the
// name with "{0}" = the value. Empty when the option has no name.
std::u16string FormatOptionLine(int32_t optionId, int32_t value);
// As an option line, the form chosen by the row's key instead of the id: ids from 800 look up rows from 1000
// and take the "{0}" form.
std::u16string FormatKeyedOptionLine(int32_t optionId, int32_t value);
// A stat line of a stone: the signed value below 1000, 0 included; from 1000 the name with "{0}" = the value, 0
// included.
std::u16string FormatStoneStatLine(int32_t optionId, int32_t value);
// A part of a gem's option text: as a stone's stat line, except that 0 from 1000 shows the name alone.
std::u16string FormatGemOptionPart(int32_t optionId, int32_t value);
// Appends one stat line (after "\n" when the text is not empty); nothing for option 0.
void AppendStatLine(int32_t optionId, float value, std::u16string& text);
// Appends one skill-option line; nothing when the skill option has no row or no level.
void AppendSkillOptionLine(int32_t skillOptionId, int32_t value, uint8_t classId, std::u16string& text, bool gold);
// "<font color='#00AFFF'>(+d)<font color='#FFFFFF'>", the red form with the minus sign, or empty for 0.
std::u16string DifferenceMarkup(int64_t difference);
// Truncates toward zero; values outside the 32-bit range (products of table values) are held at its ends and
// a value that is not a number gives 0, instead of converting out of range.
int32_t TruncateToInt32(double value);
// How a percentage title entry is taken of a value, truncated: the tooltip scales the value by the entry's rate in
// double precision (value × (entry × 0.01): ten percent of 120 is 12, where single precision gives 11); the upgrade
// and rank windows take the product first in single precision (value × entry × 0.01: 116 percent of 25 is 29,
// where the double rate 1.1599... gives 28).
enum class TitlePercent
{
    RateInDouble,
    ProductInSingle,
};
// The title bonus of a stat value: the first entry of the title value row of the percent or the flat kind decides;
// 0 without a title or a row.
int32_t TitleBonus(int32_t value, int32_t titleId, uint32_t percentKind, uint32_t flatKind, TitlePercent order);
} // namespace ItemOptionText

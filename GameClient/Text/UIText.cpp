/*
 * Finds texts in the tables, fills their placeholders and converts text between UTF-16, UTF-8 and
 * a multibyte code page. A look-up goes from an id straight to a tb_UI_String row, or first
 * through a skill, buff, title or class row; where a string is returned, a missing row gives an
 * empty one. The wide Format functions fill {0}, {1} and so on through ReplaceAll. The code-page
 * conversions share one global setting, read at each call, so SetTextCodePage has to run before
 * them. Name filtering compares upper-cased copies of the name and the filter words.
 */
#include "GameClient/Text/UIText.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <vector>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Engine/VString.h"

namespace
{
// The system's multibyte code page; start-up hands in the configuration's.
uint32_t g_textCodePage = kDefaultTextCodePage;
} // namespace

// Plain assignment without a lock: it affects the conversions that start after it, and texts
// already converted keep their bytes.
void SetTextCodePage(uint32_t codePage)
{
    g_textCodePage = codePage;
}

namespace
{
constexpr uint16_t kIndexedTextBase = 5329;
constexpr uint8_t kWholeNameMatch = 1;

std::u16string Placeholder(int32_t index)
{
    return u"{" + OS::Utf8ToUtf16(std::to_string(index)) + u"}";
}

std::string NarrowPlaceholder(int32_t index)
{
    return "{" + std::to_string(index) + "}";
}

// Each argument replaces every occurrence of its placeholder, so "{0}/{1} {0}" with "3" and "5"
// becomes "3/5 3". The first absent argument ends the filling, and the placeholders from its index
// on stay in the text as they are.
std::u16string FillPlaceholders(std::u16string text, std::initializer_list<UITextArg> args)
{
    int32_t index = 0;
    for (const UITextArg& arg : args)
    {
        if (!arg.IsPresent()) break;
        text = ReplaceAll(std::move(text), Placeholder(index++), arg.Text());
    }
    return text;
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Copies as much of `text` as fits before the terminator, never splitting a surrogate pair.
size_t CopyWide(char16_t* buffer, size_t capacity, std::u16string_view text)
{
    // The capacity must be at least 1, or the subtraction wraps; the callers test for it. With
    // capacity 4 and the units a, b, high half, low half, the count starts at 3, the third unit is
    // a high half, and only "ab" is copied.
    size_t count = std::min(text.size(), capacity - 1);
    if (count > 0 && count < text.size() && IsHighSurrogate(text[count - 1])) --count;
    text.copy(buffer, count);
    buffer[count] = u'\0';
    return count;
}

// The first characters of `text` whose code-page form fits in `room` bytes, never splitting a character.
std::string FitCodePage(uint32_t codePage, std::u16string_view text, size_t room)
{
    std::string whole;
    // The size in bytes is known only after converting, as one unit may take several bytes. The
    // whole text is tried first, so a text that fits costs a single conversion; otherwise the cut
    // is searched by halves.
    OS::Utf16ToCodePage(codePage, text, whole);
    if (whole.size() <= room) return whole;
    size_t low = 0;
    size_t high = text.size();
    std::string best;
    // The first `low` units are known to fit and `best` holds their converted form; no prefix
    // longer than `high` is still considered.
    while (low < high)
    {
        // Rounded up so that the range shrinks on every pass: with low 4 and high 5 the middle is
        // 5, where rounding down would give 4 again and make no progress.
        size_t middle = (low + high + 1) / 2;
        if (middle < text.size() && IsHighSurrogate(text[middle - 1])) --middle;
        if (middle <= low) break;
        std::string part;
        OS::Utf16ToCodePage(codePage, text.substr(0, middle), part);
        if (part.size() <= room)
        {
            low = middle;
            best = std::move(part);
        }
        else
        {
            high = middle - 1;
        }
    }
    return best;
}

// Made once, on the first call, and kept for the life of the process. Naming a UTF-8 locale keeps
// upper-casing independent of the process's global locale. It is null when the system has neither
// locale, and ToUpperText then changes only a to z.
locale_t CaseLocale()
{
    static const locale_t locale = []
    {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!made) made = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
        return made;
    }();
    return locale;
}
} // namespace

std::u16string GetUIString(uint16_t id)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(id);
    return row ? std::u16string(row->text) : std::u16string();
}

std::u16string FormatUIString(uint16_t id, std::initializer_list<UITextArg> args)
{
    return FillPlaceholders(GetUIString(id), args);
}

std::u16string FormatText(const char16_t* text, std::initializer_list<UITextArg> args)
{
    return text ? FormatText(std::u16string_view(text), args) : std::u16string();
}

std::u16string FormatText(std::u16string_view text, std::initializer_list<UITextArg> args)
{
    return text.empty() ? std::u16string() : FillPlaceholders(std::u16string(text), args);
}

// Fills the first `given` of `total` placeholders and renumbers the rest from 0, so that a later
// format call can fill them. With total 3, given 1 and the argument "A", "{0} {1} {2}" becomes "A
// {0} {1}".
std::u16string FormatTextPartial(std::u16string_view text, int32_t total, int32_t given,
                                 std::initializer_list<UITextArg> args)
{
    if (text.empty()) return {};
    std::u16string result(text);
    const UITextArg* arg = args.begin();
    // The order must be ascending: {1} may become {0} only once the old {0} is filled, and {2} may
    // become {1} only once the old {1} is gone. Otherwise two placeholders would merge into one.
    for (int32_t i = 0; i < total; ++i)
    {
        if (i < given)
        {
            // Too few arguments stop the work here, and the later placeholders then keep their old
            // numbers.
            if (arg == args.end() || !arg->IsPresent()) break;
            result = ReplaceAll(std::move(result), Placeholder(i), arg->Text());
            ++arg;
        }
        else
        {
            result = ReplaceAll(std::move(result), Placeholder(i), Placeholder(i - given));
        }
    }
    return result;
}

std::u16string FormatUIStringNumber(uint16_t id, int64_t number)
{
    const std::u16string digits = OS::Utf8ToUtf16(std::to_string(number));
    return FormatUIString(id, {digits});
}

std::u16string FormatUIStringText(uint16_t id, const char16_t* text)
{
    // A null text gives an empty result, not the UI text with its placeholder left open.
    return text ? FormatUIString(id, {text}) : std::u16string();
}

std::string FormatUIStringMultiByte(uint16_t id, std::initializer_list<const char*> args)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(id);
    if (!row) return {};
    // Only the UI text is converted, and cut to the conversion buffer. The arguments go in
    // afterwards as the bytes they are, so they must already be in the text code page, and they
    // may make the result longer than that buffer.
    std::string text = WideToStdString(row->text.c_str());
    int32_t index = 0;
    for (const char* arg : args)
    {
        if (!arg) break;
        const std::string pattern = NarrowPlaceholder(index++);
        const std::string replacement = arg;
        for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
            text.replace(at, pattern.size(), replacement);
    }
    return text;
}

std::u16string FormatUnitText(int32_t kind, int64_t number)
{
    // Indexed by kind, and the ids do not rise with it: kind 3 takes text 396 and kind 4 text 395.
    // A kind outside 1 to 6 looks up text 0.
    static constexpr uint16_t kUnitTextIds[] = {0, 391, 394, 396, 395, 392, 397};
    const uint16_t id = (kind >= 1 && kind <= 6) ? kUnitTextIds[kind] : 0;
    return FormatUIStringNumber(id, number);
}

std::u16string GetTitleValueText(int32_t titleId)
{
    if (titleId == 0) return {};
    const tb_item_Title_Value* row = GameTableManager::GetInstance()->FindItemTitleValue(static_cast<uint32_t>(titleId));
    return row ? GetUIString(row->nameTextId) : std::u16string();
}

namespace
{
constexpr int32_t kFirstBuffKind = 4;

// The script row of a skill (through its tb_Skill row) or of a buff (through its tb_Buff row). A buff id beyond
// the buff table's 16-bit key names no buff rather than another one.
template <class Text> std::u16string SkillOrBuffText(int32_t kind, uint32_t id, Text text)
{
    // Kinds below 4 are skills and all others buffs. `text` picks the field from either script
    // type, which is why the callers pass generic lambdas; the pointer it returns is copied into a
    // string here, so the result does not depend on the table row.
    GameTableManager& tables = *GameTableManager::GetInstance();
    if (kind < kFirstBuffKind)
    {
        const tb_Skill* skill = tables.FindSkill(id);
        const tb_Skill_Script* script = skill ? tables.FindSkillScript(skill->scriptId) : nullptr;
        return script ? std::u16string(text(*script)) : std::u16string();
    }
    if (id > UINT16_MAX) return {};
    const tb_Buff* buff = tables.FindBuff(static_cast<uint16_t>(id));
    const tb_Buff_Script* script = buff ? tables.FindBuffScript(buff->scriptId) : nullptr;
    return script ? std::u16string(text(*script)) : std::u16string();
}
} // namespace

std::u16string GetSkillOrBuffName(int32_t kind, uint32_t id)
{
    return SkillOrBuffText(kind, id, [](const auto& script) { return script.name.c_str(); });
}

std::u16string GetSkillOrBuffDescription(int32_t kind, uint32_t id)
{
    return SkillOrBuffText(kind, id, [](const auto& script) { return script.description.c_str(); });
}

std::u16string GetCharacterInfoText(int32_t classId)
{
    // The row of a class is its id times 1000; a class whose row would not fit the table's 16-bit key has none.
    const int32_t rowId = classId * tb_Character_Info::kClassRowStep;
    if (classId < 0 || rowId > UINT16_MAX) return {};
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(rowId));
    // Unlike GetCharacterClassName, there is no substitute text here: a class without a row gives
    // an empty string.
    return row ? GetUIString(static_cast<uint16_t>(row->nameTextId)) : std::u16string();
}

void GetIndexedUIText(int32_t n, char16_t* buffer, size_t capacity)
{
    const tb_UI_String* row =
        GameTableManager::GetInstance()->FindUIString(static_cast<uint16_t>(kIndexedTextBase + n));
    // Index 3 reads text 5332. Without that row the buffer keeps what it held, so the caller has
    // to set it up beforehand.
    if (row && buffer && capacity > 0) CopyWide(buffer, capacity, row->text);
}

std::u16string GetSlotMaskIconPath(uint8_t grade)
{
    return OS::Utf8ToUtf16("Icon/Item/System/slot_mask_" + std::to_string(grade) + ".png");
}

// Returns the units written without the terminator. With a null argument or no capacity it returns
// 0 and leaves the buffer untouched.
size_t MultiByteToWide(char16_t* buffer, size_t capacity, const char* text)
{
    if (!buffer || !text || capacity == 0) return 0;
    std::u16string wide;
    OS::CodePageToUtf16(g_textCodePage, text, wide);
    return CopyWide(buffer, capacity, wide);
}

size_t WideToMultiByte(char* buffer, size_t capacity, const char16_t* text)
{
    if (!buffer || !text || capacity == 0) return 0;
    // One byte is held back for the terminator, which the copy does not write.
    const std::string bytes = FitCodePage(g_textCodePage, text, capacity - 1);
    bytes.copy(buffer, bytes.size());
    buffer[bytes.size()] = '\0';
    return bytes.size();
}

std::string WideToStdString(const char16_t* text)
{
    if (!text) return {};
    // The result is limited to one byte less than this capacity; a longer text loses its end.
    std::vector<char> buffer(kUITextConversionCapacity, '\0');
    WideToMultiByte(buffer.data(), buffer.size(), text);
    return buffer.data();
}

VString WideToVString(const char16_t* text)
{
    return VString(std::string_view(WideToStdString(text)));
}

// Reads UTF-8 whatever the text code page is, and returns the buffer itself, not a count, even
// when nothing was written.
char16_t* Utf8ToWide(char16_t* buffer, size_t capacity, const char* text)
{
    if (!buffer || !text || capacity == 0) return buffer;
    CopyWide(buffer, capacity, OS::Utf8ToUtf16(text));
    return buffer;
}

std::u16string DecimalText(int64_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

std::u16string BoundedText(std::u16string text, size_t length)
{
    if (text.size() > length) text.resize(length);
    return text;
}

std::u16string ReplaceAll(std::u16string text, std::u16string_view pattern, std::u16string_view replacement)
{
    // An empty pattern matches at every place, so the loop below would never end.
    if (pattern.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "aa" with "a" turned into "ab" gives "abab".
    for (size_t at = text.find(pattern); at != std::u16string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::u16string ReplaceAllIfBoth(std::u16string text, std::u16string_view pattern, std::u16string_view replacement)
{
    if (text.empty() || pattern.empty()) return text;
    return ReplaceAll(std::move(text), pattern, replacement);
}

// Gives 1 when the converted name contains a space and 0 otherwise, also for a null or empty name.
int32_t CheckNameCharacters(const char16_t* name)
{
    if (!name || !*name) return 0;
    return WideToStdString(name).find(' ') == std::string::npos ? 0 : 1;
}

std::u16string ToUpperText(std::u16string_view text)
{
    std::u16string upper(text);
    const locale_t locale = CaseLocale();
    for (char16_t& unit : upper)
    {
        // Half of a surrogate pair is no character by itself, so characters beyond 16 bits keep
        // their case. Each unit is changed in place, and the length stays the same.
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        if (locale)
            unit = static_cast<char16_t>(towupper_l(static_cast<wint_t>(unit), locale));
        else if (unit >= u'a' && unit <= u'z')
            unit = static_cast<char16_t>(unit - u'a' + u'A');
    }
    return upper;
}

bool PassesNameFilter(const char16_t* text)
{
    if (!text) return false;
    const std::u16string upperText = ToUpperText(text);
    for (const tb_NameFilter& row : GameTableManager::GetInstance()->GetTable<tb_NameFilter>())
    {
        // An empty word is found in every text, so without this skip one blank row would reject
        // all names.
        if (row.word.empty()) continue;
        const std::u16string word = ToUpperText(row.word);
        // With the word "bad", "Badger" is rejected by a row that searches inside the name but
        // passes one of match type 1, which rejects only "bad" itself in any case.
        const bool rejected =
            row.matchType == kWholeNameMatch ? upperText == word : upperText.find(word) != std::u16string::npos;
        if (rejected) return false;
    }
    return true;
}

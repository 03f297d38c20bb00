// The language of the configuration: its index, code page, table and option-file suffixes, and the number
// format of the user's locale.
#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/NumberFormat.h"
#include "GameClient/Core/TextBuffer.h"
#include "Platform/OS/Locale.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
// One table, whose row number is the language index, supplies the code page and the suffixes of
// table and option files. SetLanguage drives a change: it stores the name, derives the code page
// and index from it, and then writes the settings and reads the common option file. The methods
// that build file and table names go by the stored index, so they follow a new name only after
// ResolveLanguageIndex has run. The number formats come from the thread's locale instead of the
// table.
struct LanguageRow
{
    const char* name;
    uint32_t codePage;
    const char* tableSuffix;
    const char* optionSuffix;
};

// By language index. English has no code page of its own and takes the default.
constexpr uint32_t kDefaultCodePage = 949;
// The row order is fixed, because m_aiLanguageList refers to rows by number: its 4 to 9 are German
// to Italian. The first four rows have no option suffix and so share the same option-file names.
constexpr LanguageRow kLanguages[] = {
    {"Korean", 949, "_KOR", ""},     {"Japanese", 932, "_JPN", ""},   {"Chinese", 936, "_CHN", ""},
    {"Taiwan", 950, "_TWN", ""},     {"German", 850, "_GER", "_DE"},  {"English", 949, "_ENG", "_EN"},
    {"French", 850, "_FRE", "_FR"},  {"Spanish", 850, "_ESP", "_ES"}, {"Polish", 852, "_POL", "_PL"},
    {"Italian", 850, "_ITL", "_IT"},
};
constexpr int32_t kLanguageCount = static_cast<int32_t>(std::size(kLanguages));
// These are the same six languages as the initial entries of m_aiLanguageList; the two lists have
// to change together.
constexpr const char* kSelectableLanguages[] = {"German", "English", "French", "Spanish", "Polish", "Italian"};

// The tables whose file carries the language suffix.
constexpr const char* kLocalizedTables[] = {
    "tb_Achievement_Script", "tb_Booster_Script", "tb_Buff_Script",       "tb_Cinema_String",
    "tb_Cutscene_String",    "tb_Help",           "tb_Help_PopUp",        "tb_item_script",
    "tb_LeagueSkill_Script", "tb_Monster_script", "tb_NPC_Script",        "tb_Quest_Script",
    "tb_Shop_String",        "tb_Skill_Script",   "tb_soul_metry_string", "tb_Speech_String",
    "tb_SystemMail",         "tb_Title_String",   "tb_Tooltip_String",    "tb_UI_Img",
    "tb_UI_String",
};

// Returns a pointer into kLanguages itself, not to a copy, since ResolveLanguageIndex computes the
// index from its distance to the first row.
const LanguageRow* FindLanguageByName(const char* name)
{
    if (!name || !*name) return nullptr;
    for (const LanguageRow& row : kLanguages)
        if (OS::EqualsIgnoreCase(row.name, name)) return &row;
    return nullptr;
}

const LanguageRow* FindLanguageByIndex(int32_t index)
{
    return index >= 0 && index < kLanguageCount ? &kLanguages[index] : nullptr;
}
} // namespace

// The name must be stored first, as ApplyLocale and ResolveLanguageIndex both read m_szLanguage. A
// null or empty name changes nothing and leaves the language selection pending. Whether the
// language is selectable is not checked here; callers ask IsSupportedLanguage for that.
void CGeneral::SetLanguage(const char* name)
{
    if (!name || !*name) return;
    m_byNeedsLanguageSelection = 0;
    SetLanguageName(name);
    ApplyLocale();
    ResolveLanguageIndex();
    WriteGeneralIni();
    ReadCommonOptionFile();
}

// Changes only the name; code page and index keep their old values until ApplyLocale and
// ResolveLanguageIndex run. Null gives German, while an empty text is stored as empty.
void CGeneral::SetLanguageName(const char* name)
{
    CopyTextBuffer(m_szLanguage, name ? name : "German");
}

bool CGeneral::IsSupportedLanguage(const char* name)
{
    if (!name) return false;
    return std::any_of(std::begin(kSelectableLanguages), std::end(kSelectableLanguages),
                       [name](const char* selectable) { return OS::EqualsIgnoreCase(selectable, name); });
}

void CGeneral::ResolveLanguageIndex()
{
    const LanguageRow* row = FindLanguageByName(m_szLanguage);
    // The distance from the first row is the index, so "German" gives 4. An unknown or empty name
    // gives 0, the same as the first row.
    m_iLanguageIndex = row ? static_cast<int32_t>(row - kLanguages) : 0;
}

void CGeneral::ApplyLocale()
{
    const LanguageRow* row = FindLanguageByName(m_szLanguage);
    m_uiCodePage = row ? row->codePage : kDefaultCodePage;
    // The defaults are restored first, so a separator the system does not answer for falls back to
    // them and not to the result of an earlier call.
    m_strDecimalSeparator = u".";
    m_strThousandSeparator = u",";
    if (auto answer = OS::GetThreadLocaleInfo(OS::LocaleInfo::DecimalSeparator)) m_strDecimalSeparator = *answer;
    if (auto answer = OS::GetThreadLocaleInfo(OS::LocaleInfo::ThousandSeparator)) m_strThousandSeparator = *answer;
    m_strGrouping = OS::GetThreadLocaleInfo(OS::LocaleInfo::Grouping).value_or(u"3;0");
}

// Appends without clearing the caller's list. The -1 entries have no row and are skipped, so the
// initial list yields six names.
void CGeneral::GetLanguageNames(std::vector<std::u16string>& names) const
{
    for (const int32_t index : m_aiLanguageList)
        if (const LanguageRow* row = FindLanguageByIndex(index)) names.push_back(OS::Utf8ToUtf16(row->name));
}

int32_t CGeneral::GetLanguageListPosition(int32_t languageIndex) const
{
    // The unused places of the list also hold -1, so the search below would find the first of
    // them, position 6, instead of giving 0.
    if (languageIndex == -1) return 0;
    const auto found = std::find(std::begin(m_aiLanguageList), std::end(m_aiLanguageList), languageIndex);
    return found == std::end(m_aiLanguageList) ? 0 : static_cast<int32_t>(found - std::begin(m_aiLanguageList));
}

int32_t CGeneral::GetLanguageAt(int32_t position) const
{
    // An invalid position gives the first language. A valid but unused one, 6 to 9 in the initial
    // list, gives -1.
    if (position < 0 || position >= kLanguageListSize) return m_aiLanguageList[0];
    return m_aiLanguageList[position];
}

void CGeneral::GetLocalizedTableName(std::string& tableName) const
{
    if (tableName.empty()) return;
    const LanguageRow* row = FindLanguageByIndex(m_iLanguageIndex);
    if (!row) return;
    // The whole name must match, in any letter case: with index 5 "tb_item_script" becomes
    // "tb_item_script_ENG". A name that already has its suffix matches no entry, so a second call
    // adds nothing.
    const bool localized = std::any_of(std::begin(kLocalizedTables), std::end(kLocalizedTables),
                                       [&](const char* table) { return OS::EqualsIgnoreCase(table, tableName); });
    if (localized) tableName += row->tableSuffix;
}

const char* CGeneral::GetLanguageName(int32_t languageIndex)
{
    const LanguageRow* row = FindLanguageByIndex(languageIndex);
    return row ? row->name : "";
}

// Index 4 gives "DefaultKeyOption_DE.ini", index 0 "DefaultKeyOption.ini".
std::string CGeneral::GetDefaultKeyOptionFileName() const
{
    const LanguageRow* row = FindLanguageByIndex(m_iLanguageIndex);
    return std::string("DefaultKeyOption") + (row ? row->optionSuffix : "") + ".ini";
}

// User 3 with index 6 gives "User_3_Option_FR.ini".
std::string CGeneral::GetUserOptionFileName(int32_t userNumber) const
{
    const LanguageRow* row = FindLanguageByIndex(m_iLanguageIndex);
    return OS::Format("User_%d_Option", userNumber) + (row ? row->optionSuffix : "") + ".ini";
}

std::u16string CGeneral::FormatNumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding) const
{
    return FormatDecimalNumber(value, decimals, showZeroDecimals, rounding, m_strDecimalSeparator);
}

void CGeneral::FormatGroupedInteger(std::u16string& out, int64_t value) const
{
    // Working on the text avoids negating the value, which would overflow for the smallest 64-bit
    // number.
    const std::string digits = OS::Format("%I64d", value);
    if (digits.empty()) return;
    if (m_strGrouping != u"3;0")
    {
        out = OS::Utf8ToUtf16(digits);
        return;
    }
    // The sign stands before the digits and is not counted into the groups.
    const bool negative = digits.front() == '-';
    std::u16string grouped = negative ? u"-" : u"";
    const size_t first = negative ? 1 : 0;
    for (size_t i = first; i < digits.size(); ++i)
    {
        grouped += static_cast<char16_t>(digits[i]);
        // A separator goes in wherever a multiple of three digits is still to come: 1234567 gets
        // one after the 1 (six left) and one after the 4 (three left), giving "1,234,567". The
        // test for more than zero prevents one after the last digit.
        const size_t toCome = digits.size() - i - 1;
        if (toCome > 0 && toCome % 3 == 0) grouped += m_strThousandSeparator;
    }
    out = grouped;
}

/*
 * Holds the player's chat settings in memory and carries them to and from the "Chat Option"
 * section of an option file through OptionFiles. Load reads the file the caller names, while Save
 * and SaveWindowPosition write to the current user's file. In memory the texts are UTF-16 and each
 * colour is one packed number; in the file they are UTF-8 and "r,g,b", converted on the way in and
 * out. The setters change memory only, so a new value reaches the file with the next Save.
 */
#include "GameClient/Manager/CChattingOption.h"

#include <cstdlib>
#include <string>

#include "GameClient/Manager/OptionFiles.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kChatSection = "Chat Option";
constexpr const char* kWhiteChatColor = "255,255,255";
// Id of the first of nine consecutive UI texts, one for each auto word slot: slot 0 uses 22604 and
// slot 8 uses 22612. The macros share the single text below.
constexpr uint16_t kFirstAutoWordSlotText = 22604;
constexpr uint16_t kMacroSlotText = 22614;
// Indexed by font size level, so the order matters: level 0 is 8, level 1 is 10 and level 2 is 12.
constexpr int32_t kChatFontSizes[] = {8, 10, 12};

// Nothing is masked here: a component above 255 would spill into its neighbour, so callers pass 0
// to 255.
constexpr uint32_t ChatRgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red << 16) | (green << 8) | blue;
}

// Follows the index order of m_colors: the first seven entries are the chat colours, the last five
// the system message colours.
constexpr uint32_t kDefaultChatColors[CChattingOption::kColorCount] = {
    ChatRgb(255, 255, 255), ChatRgb(73, 203, 241), ChatRgb(170, 113, 255), ChatRgb(250, 0, 255), ChatRgb(255, 221, 64),
    ChatRgb(84, 255, 0),    ChatRgb(255, 221, 64), ChatRgb(255, 192, 0),   ChatRgb(255, 102, 0), ChatRgb(102, 255, 102),
    ChatRgb(255, 255, 0),   ChatRgb(178, 161, 199),
};

// The index goes into the key as it is, counted from 0: "AutoWordMSG" with 3 gives
// "AutoWordMSG_3".
std::string IndexedChatKey(const char* base, int32_t index)
{
    return std::string(base) + "_" + std::to_string(index);
}

// Colour 0 to 6 "ChatColor", 7 to 11 "SystemMSGColor".
std::string ChatColorKey(int32_t index)
{
    // The system colours start again at 0 in the file: index 6 gives "ChatColor_6", index 7
    // "SystemMSGColor_0" and index 11 "SystemMSGColor_4".
    return index < CChattingOption::kChatColorCount ? IndexedChatKey("ChatColor", index)
                                                    : IndexedChatKey("SystemMSGColor", index - CChattingOption::kChatColorCount);
}

// The inverse of ParseColor for the low 24 bits: 0x0049CBF1 becomes "73,203,241". The top byte is
// not written.
std::string ChatColorText(uint32_t color)
{
    return OS::Format("%d,%d,%d", (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

int32_t ReadChatNumber(const char* key, const char* missing, const std::string& file)
{
    return OptionFiles::ReadInt(kChatSection, key, missing, file);
}

bool WriteChatPosition(float x, float y, const std::string& file)
{
    // The casts cut toward zero, so 12.9 is stored as 12. When writing X fails, Y is not attempted
    // and the result is false.
    return OptionFiles::WriteText(kChatSection, "ChattingUIPosX", std::to_string(static_cast<int32_t>(x)), file) &&
           OptionFiles::WriteText(kChatSection, "ChattingUIPosY", std::to_string(static_cast<int32_t>(y)), file);
}
} // namespace

void CChattingOption::SetDefault()
{
    for (std::u16string& word : m_autoWords)
        word.clear();
    for (std::u16string& macro : m_macros)
        macro.clear();
    for (int32_t index = 0; index < kColorCount; ++index)
        m_colors[index] = kDefaultChatColors[index];
    // This call sets only the level, so the size itself has to be assigned on the next line to
    // keep the two in step.
    SetFontSizeLevelBySize(10);
    m_iChatFontSize = 10;
    m_iChatEnableAlpha = 100;
    m_iChatDisableAlpha = 0;
    m_iUseAutoWord = 0;
    m_iAutoWordShow = 0;
    m_fChatWindowX = kDefaultWindowX;
    m_fChatWindowY = kDefaultWindowY;
}

// The version is ignored; the same keys are read for every file. The fallbacks for missing numbers
// equal the values of SetDefault.
void CChattingOption::Load(int32_t, const std::string& file)
{
    m_iUseAutoWord = ReadChatNumber("UseAutoWord", "0", file);
    m_iAutoWordShow = ReadChatNumber("AutoWordShow", "0", file);
    for (int32_t index = 0; index < kAutoWordCount; ++index)
        m_autoWords[index] = OS::Utf8ToUtf16(OptionFiles::ReadText(kChatSection, IndexedChatKey("AutoWordMSG", index), "", file));
    for (int32_t index = 0; index < kMacroCount; ++index)
        m_macros[index] = OS::Utf8ToUtf16(OptionFiles::ReadText(kChatSection, IndexedChatKey("MacroChatMSG", index), "", file));
    // A missing colour key falls back to white, not to the entry in kDefaultChatColors. ParseColor
    // leaves the current colour in place if the text read is empty.
    for (int32_t index = 0; index < kColorCount; ++index)
        ParseColor(m_colors[index], OptionFiles::ReadText(kChatSection, ChatColorKey(index), kWhiteChatColor, file));
    m_iChatFontSize = ReadChatNumber("ChatFontSize", "10", file);
    m_iChatEnableAlpha = ReadChatNumber("ChatEnableAlpha", "100", file);
    m_iChatDisableAlpha = ReadChatNumber("ChatDisableAlpha", "0", file);
    m_fChatWindowX = static_cast<float>(ReadChatNumber("ChattingUIPosX", "0", file));
    m_fChatWindowY = static_cast<float>(ReadChatNumber("ChattingUIPosY", "400", file));
}

void CChattingOption::Save()
{
    const std::string file = OptionFiles::CurrentUserFilePath();
    OptionFiles::WriteInt(kChatSection, "UseAutoWord", m_iUseAutoWord, file);
    OptionFiles::WriteInt(kChatSection, "AutoWordShow", m_iAutoWordShow, file);
    for (int32_t index = 0; index < kAutoWordCount; ++index)
        OptionFiles::WriteText(kChatSection, IndexedChatKey("AutoWordMSG", index), OS::Utf16ToUtf8(m_autoWords[index]), file);
    for (int32_t index = 0; index < kMacroCount; ++index)
        OptionFiles::WriteText(kChatSection, IndexedChatKey("MacroChatMSG", index), OS::Utf16ToUtf8(m_macros[index]), file);
    for (int32_t index = 0; index < kColorCount; ++index)
        OptionFiles::WriteText(kChatSection, ChatColorKey(index), ChatColorText(m_colors[index]), file);
    OptionFiles::WriteInt(kChatSection, "ChatFontSize", m_iChatFontSize, file);
    OptionFiles::WriteInt(kChatSection, "ChatEnableAlpha", m_iChatEnableAlpha, file);
    OptionFiles::WriteInt(kChatSection, "ChatDisableAlpha", m_iChatDisableAlpha, file);
    WriteChatPosition(m_fChatWindowX, m_fChatWindowY, file);
}

// Leaves out the window position, so moving the chat window alone does not count as a changed
// option; SaveWindowPosition stores it separately.
bool CChattingOption::HasSameValues(const CChattingOption& other) const
{
    return m_autoWords == other.m_autoWords && m_macros == other.m_macros && m_colors == other.m_colors &&
           m_iFontSizeLevel == other.m_iFontSizeLevel && m_iChatFontSize == other.m_iChatFontSize &&
           m_iChatEnableAlpha == other.m_iChatEnableAlpha && m_iChatDisableAlpha == other.m_iChatDisableAlpha &&
           m_iUseAutoWord == other.m_iUseAutoWord && m_iAutoWordShow == other.m_iAutoWordShow;
}

bool CChattingOption::IsChanged(const COptionBase* other) const
{
    // The cast gives null for a null pointer as well as for another kind of option, and both are
    // answered with "not changed".
    const auto* chat = dynamic_cast<const CChattingOption*>(other);
    return chat && !HasSameValues(*chat);
}

void CChattingOption::LoadDefault()
{
    // Goes through Load, so the window position is replaced too, and memory alone changes until
    // Save is called.
    Load(kDefaultFileVersion, OptionFiles::DefaultKeyOptionPath());
}

bool CChattingOption::SaveWindowPosition() const
{
    // The folder is created before the write, since the file is to be placed in it. Only the two
    // position keys are written, so other unsaved settings stay in memory.
    OptionFiles::CreateUserDataFolder();
    const std::string file = OptionFiles::CurrentUserFilePath();
    const bool saved = WriteChatPosition(m_fChatWindowX, m_fChatWindowY, file);
    if (!saved) CDebugLog::GetInstance()->ShowLog(0, "CChattingOption::SaveWindowPosition>> cannot write(%s)", file.c_str());
    return saved;
}

int32_t CChattingOption::GetAutoWordFlag(int32_t which) const
{
    if (which == 0) return m_iUseAutoWord;
    if (which == 1) return m_iAutoWordShow;
    return 0;
}

void CChattingOption::SetAutoWordFlag(int32_t which, int32_t value)
{
    if (which == 0) m_iUseAutoWord = value;
    if (which == 1) m_iAutoWordShow = value;
}

void CChattingOption::SetAutoWord(int32_t index, const std::u16string& text)
{
    if (index >= 0 && index < kAutoWordCount) m_autoWords[index] = text;
}

void CChattingOption::SetMacroMessage(int32_t index, const std::u16string& text)
{
    if (index >= 0 && index < kMacroCount) m_macros[index] = text;
}

void CChattingOption::SetAlpha(int32_t which, int32_t value)
{
    if (which == 0) m_iChatEnableAlpha = value;
    if (which == 1) m_iChatDisableAlpha = value;
}

std::u16string CChattingOption::GetAutoWord(int32_t index) const
{
    if (index < 0 || index >= kAutoWordCount) return {};
    return m_autoWords[index];
}

std::u16string CChattingOption::GetMacroMessage(int32_t index) const
{
    if (index < 0 || index >= kMacroCount) return {};
    return m_macros[index];
}

int32_t CChattingOption::GetAlpha(int32_t which) const
{
    if (which == 0) return m_iChatEnableAlpha;
    if (which == 1) return m_iChatDisableAlpha;
    return 0;
}

uint32_t CChattingOption::GetColor(int32_t index) const
{
    // The 0 for an invalid index is also the value of black, so the result alone cannot tell the
    // two apart.
    return index >= 0 && index < kColorCount ? m_colors[index] : 0;
}

void CChattingOption::SetColor(int32_t index, uint32_t color)
{
    if (index >= 0 && index < kColorCount) m_colors[index] = color;
}

void CChattingOption::SetFontSizeLevel(int32_t level)
{
    // The level is stored before the range check: level 2 sets size 12, while level 5 is kept as
    // the level and leaves the size alone.
    m_iFontSizeLevel = level;
    if (level >= 0 && level < static_cast<int32_t>(std::size(kChatFontSizes))) m_iChatFontSize = kChatFontSizes[level];
}

void CChattingOption::SetFontSizeLevelBySize(int32_t size)
{
    // Changes the level only, never m_iChatFontSize. Size 12 selects level 2; size 11 matches no
    // entry and keeps the old level.
    for (int32_t level = 0; level < static_cast<int32_t>(std::size(kChatFontSizes)); ++level)
        if (kChatFontSizes[level] == size) m_iFontSizeLevel = level;
}

void CChattingOption::ParseColor(uint32_t& color, const std::string& text)
{
    if (text.empty()) return;
    uint32_t components[3] = {};
    size_t start = 0;
    // For "10,20" the first pass reads 10 and moves to offset 3, the second reads 20 and, finding
    // no comma, sets the start to 6, past the length of 5. The third pass then stops and blue
    // stays 0, giving 0x000A1400.
    for (uint32_t& component : components)
    {
        if (start > text.size()) break;
        // atoi stops at the comma by itself. The unsigned cast before the modulo keeps negatives
        // within 0 to 255: 300 becomes 44 and -1 becomes 255.
        component = static_cast<uint32_t>(std::atoi(text.c_str() + start)) % 256;
        const size_t comma = text.find(',', start);
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    }
    // Only the low 24 bits are replaced; the top byte of the caller's colour survives.
    color = (color & 0xFF000000u) | ChatRgb(components[0], components[1], components[2]);
}

void CChattingOption::GetMessageSlotName(int32_t slot, std::u16string& name) const
{
    if (slot >= 0 && slot < kAutoWordCount)
    {
        // Cleared first so that the caller's old name cannot remain if the lookup leaves the
        // string untouched.
        name.clear();
        OptionFiles::FindUIText(static_cast<uint16_t>(kFirstAutoWordSlotText + slot), name);
    }
    else if (slot >= kAutoWordCount && slot < kAutoWordCount + kMacroCount)
    {
        // The macro's number in the text's one placeholder.
        std::u16string text;
        OptionFiles::FindUIText(kMacroSlotText, text);
        const size_t placeholder = text.find(u"{0}");
        // Macros are numbered from 1 for display: slot 9 becomes "1" and slot 18 becomes "10". The
        // 3 is the length of "{0}"; a text without it is used unchanged.
        if (placeholder != std::u16string::npos)
            text.replace(placeholder, 3, OS::Utf8ToUtf16(std::to_string(slot - kAutoWordCount + 1)));
        name = text;
    }
}

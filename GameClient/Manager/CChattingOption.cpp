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
constexpr const char* kSection = "Chat Option";
constexpr const char* kWhite = "255,255,255";
constexpr uint16_t kFirstAutoWordSlotText = 22604;
constexpr uint16_t kMacroSlotText = 22614;
constexpr int32_t kFontSizes[] = {8, 10, 12};

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red << 16) | (green << 8) | blue;
}

constexpr uint32_t kDefaultColors[CChattingOption::kColorCount] = {
    Rgb(255, 255, 255), Rgb(73, 203, 241), Rgb(170, 113, 255), Rgb(250, 0, 255), Rgb(255, 221, 64),
    Rgb(84, 255, 0),    Rgb(255, 221, 64), Rgb(255, 192, 0),   Rgb(255, 102, 0), Rgb(102, 255, 102),
    Rgb(255, 255, 0),   Rgb(178, 161, 199),
};

std::string IndexedKey(const char* base, int32_t index)
{
    return std::string(base) + "_" + std::to_string(index);
}

// Colour 0 to 6 "ChatColor", 7 to 11 "SystemMSGColor".
std::string ColorKey(int32_t index)
{
    return index < CChattingOption::kChatColorCount ? IndexedKey("ChatColor", index)
                                                    : IndexedKey("SystemMSGColor", index - CChattingOption::kChatColorCount);
}

std::string ColorText(uint32_t color)
{
    return OS::Format("%d,%d,%d", (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

int32_t ReadNumber(const char* key, const char* missing, const std::string& file)
{
    return OptionFiles::ReadInt(kSection, key, missing, file);
}

bool WritePosition(float x, float y, const std::string& file)
{
    return OS::WritePrivateProfileString(kSection, "ChattingUIPosX", std::to_string(static_cast<int32_t>(x)), file) &&
           OS::WritePrivateProfileString(kSection, "ChattingUIPosY", std::to_string(static_cast<int32_t>(y)), file);
}
} // namespace

void CChattingOption::SetDefault()
{
    for (std::u16string& word : m_autoWords)
        word.clear();
    for (std::u16string& macro : m_macros)
        macro.clear();
    for (int32_t index = 0; index < kColorCount; ++index)
        m_colors[index] = kDefaultColors[index];
    SetFontSizeLevelBySize(10);
    m_iChatFontSize = 10;
    m_iChatEnableAlpha = 100;
    m_iChatDisableAlpha = 0;
    m_iUseAutoWord = 0;
    m_iAutoWordShow = 0;
    m_fChatWindowX = kDefaultWindowX;
    m_fChatWindowY = kDefaultWindowY;
}

void CChattingOption::Load(int32_t, const std::string& file)
{
    m_iUseAutoWord = ReadNumber("UseAutoWord", "0", file);
    m_iAutoWordShow = ReadNumber("AutoWordShow", "0", file);
    for (int32_t index = 0; index < kAutoWordCount; ++index)
        m_autoWords[index] = OS::Utf8ToUtf16(OptionFiles::ReadText(kSection, IndexedKey("AutoWordMSG", index), "", file));
    for (int32_t index = 0; index < kMacroCount; ++index)
        m_macros[index] = OS::Utf8ToUtf16(OptionFiles::ReadText(kSection, IndexedKey("MacroChatMSG", index), "", file));
    for (int32_t index = 0; index < kColorCount; ++index)
        ParseColor(m_colors[index], OptionFiles::ReadText(kSection, ColorKey(index), kWhite, file));
    m_iChatFontSize = ReadNumber("ChatFontSize", "10", file);
    m_iChatEnableAlpha = ReadNumber("ChatEnableAlpha", "100", file);
    m_iChatDisableAlpha = ReadNumber("ChatDisableAlpha", "0", file);
    m_fChatWindowX = static_cast<float>(ReadNumber("ChattingUIPosX", "0", file));
    m_fChatWindowY = static_cast<float>(ReadNumber("ChattingUIPosY", "400", file));
}

void CChattingOption::Save()
{
    const std::string file = OptionFiles::CurrentUserFilePath();
    OptionFiles::WriteInt(kSection, "UseAutoWord", m_iUseAutoWord, file);
    OptionFiles::WriteInt(kSection, "AutoWordShow", m_iAutoWordShow, file);
    for (int32_t index = 0; index < kAutoWordCount; ++index)
        OptionFiles::WriteText(kSection, IndexedKey("AutoWordMSG", index), OS::Utf16ToUtf8(m_autoWords[index]), file);
    for (int32_t index = 0; index < kMacroCount; ++index)
        OptionFiles::WriteText(kSection, IndexedKey("MacroChatMSG", index), OS::Utf16ToUtf8(m_macros[index]), file);
    for (int32_t index = 0; index < kColorCount; ++index)
        OptionFiles::WriteText(kSection, ColorKey(index), ColorText(m_colors[index]), file);
    OptionFiles::WriteInt(kSection, "ChatFontSize", m_iChatFontSize, file);
    OptionFiles::WriteInt(kSection, "ChatEnableAlpha", m_iChatEnableAlpha, file);
    OptionFiles::WriteInt(kSection, "ChatDisableAlpha", m_iChatDisableAlpha, file);
    WritePosition(m_fChatWindowX, m_fChatWindowY, file);
}

bool CChattingOption::HasSameValues(const CChattingOption& other) const
{
    return m_autoWords == other.m_autoWords && m_macros == other.m_macros && m_colors == other.m_colors &&
           m_iFontSizeLevel == other.m_iFontSizeLevel && m_iChatFontSize == other.m_iChatFontSize &&
           m_iChatEnableAlpha == other.m_iChatEnableAlpha && m_iChatDisableAlpha == other.m_iChatDisableAlpha &&
           m_iUseAutoWord == other.m_iUseAutoWord && m_iAutoWordShow == other.m_iAutoWordShow;
}

bool CChattingOption::IsChanged(const COptionBase* other) const
{
    const auto* chat = dynamic_cast<const CChattingOption*>(other);
    return chat && !HasSameValues(*chat);
}

void CChattingOption::LoadDefault()
{
    Load(kDefaultFileVersion, OptionFiles::DefaultKeyOptionPath());
}

bool CChattingOption::SaveWindowPosition() const
{
    OptionFiles::CreateUserDataFolder();
    const std::string file = OptionFiles::CurrentUserFilePath();
    const bool saved = WritePosition(m_fChatWindowX, m_fChatWindowY, file);
    if (!saved) CDebugLog::GetInstance()->ShowLog(0, "CChattingOption::SaveWindowPosition>> cannot write(%s)", file.c_str());
    return saved;
}

int32_t CChattingOption::GetAutoWordFlag(int32_t which) const
{
    if (which == 0) return m_iUseAutoWord;
    if (which == 1) return m_iAutoWordShow;
    return 0;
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
    return index >= 0 && index < kColorCount ? m_colors[index] : 0;
}

void CChattingOption::SetColor(int32_t index, uint32_t color)
{
    if (index >= 0 && index < kColorCount) m_colors[index] = color;
}

void CChattingOption::SetFontSizeLevel(int32_t level)
{
    m_iFontSizeLevel = level;
    if (level >= 0 && level < static_cast<int32_t>(std::size(kFontSizes))) m_iChatFontSize = kFontSizes[level];
}

void CChattingOption::SetFontSizeLevelBySize(int32_t size)
{
    for (int32_t level = 0; level < static_cast<int32_t>(std::size(kFontSizes)); ++level)
        if (kFontSizes[level] == size) m_iFontSizeLevel = level;
}

void CChattingOption::ParseColor(uint32_t& color, const std::string& text)
{
    if (text.empty()) return;
    uint32_t components[3] = {};
    size_t start = 0;
    for (uint32_t& component : components)
    {
        if (start > text.size()) break;
        component = static_cast<uint32_t>(std::atoi(text.c_str() + start)) % 256;
        const size_t comma = text.find(',', start);
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    }
    color = (color & 0xFF000000u) | Rgb(components[0], components[1], components[2]);
}

void CChattingOption::GetMessageSlotName(int32_t slot, std::u16string& name) const
{
    if (slot >= 0 && slot < kAutoWordCount)
    {
        name.clear();
        OptionFiles::FindUIText(static_cast<uint16_t>(kFirstAutoWordSlotText + slot), name);
    }
    else if (slot >= kAutoWordCount && slot < kAutoWordCount + kMacroCount)
    {
        // The macro's number in the text's one placeholder.
        std::u16string text;
        OptionFiles::FindUIText(kMacroSlotText, text);
        const size_t placeholder = text.find(u"{0}");
        if (placeholder != std::u16string::npos)
            text.replace(placeholder, 3, OS::Utf8ToUtf16(std::to_string(slot - kAutoWordCount + 1)));
        name = text;
    }
}

#include "GameClient/Manager/CChattingOption.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "GameClient/System/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kSection = "Chat Option";
constexpr const char* kUserDataFolder = "UserData";

int32_t ReadChatOption(const char* key, int32_t missing, const std::string& file)
{
    return OS::GetPrivateProfileInt(kSection, key, missing, file);
}
} // namespace

void CChattingOption::Load(const std::string& file)
{
    m_iUseAutoWord = ReadChatOption("UseAutoWord", 0, file);
    m_iAutoWordShow = ReadChatOption("AutoWordShow", 0, file);
    for (int32_t index = 0; index < kAutoWordCount; ++index)
    {
        const std::string key = "AutoWordMSG_" + std::to_string(index);
        m_autoWords[index] = OS::Utf8ToUtf16(OS::GetPrivateProfileString(kSection, key, "", file));
    }
    m_fChatWindowX = static_cast<float>(ReadChatOption("ChattingUIPosX", static_cast<int32_t>(kDefaultWindowX), file));
    m_fChatWindowY = static_cast<float>(ReadChatOption("ChattingUIPosY", static_cast<int32_t>(kDefaultWindowY), file));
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

bool CChattingOption::SaveWindowPosition() const
{
    const CGeneral* general = CGeneral::GetInstance();
    if (!general) return false;
    const std::string folder = general->GetDataPath(kUserDataFolder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string file = folder + "/" + general->GetUserOptionFileName(general->m_iAccountKey);
    const bool saved =
        OS::WritePrivateProfileString(kSection, "ChattingUIPosX", std::to_string(static_cast<int32_t>(m_fChatWindowX)),
                                      file) &&
        OS::WritePrivateProfileString(kSection, "ChattingUIPosY", std::to_string(static_cast<int32_t>(m_fChatWindowY)),
                                      file);
    if (!saved) CDebugLog::GetInstance()->ShowLog(0, "CChattingOption::SaveWindowPosition>> cannot write(%s)", file.c_str());
    return saved;
}

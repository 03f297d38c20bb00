#include "GameClient/Manager/CChattingOption.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "GameClient/System/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

namespace
{
constexpr const char* kSection = "Chat Option";
constexpr const char* kUserDataFolder = "UserData";
} // namespace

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

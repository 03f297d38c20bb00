/*
 * Reads the preset stored in the user's option file and, when that read ends in a file-not-found
 * error, works it out from the graphics adapter and normally stores it. Each INI read is followed
 * at once by a look at the last error: the number alone can't tell a stored 0 from a missing
 * entry, and another system call could change the error.
 */
#include "GameClient/System/GraphicPresetDetection.h"

#include "GameClient/System/CSystemInfo.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/WinFormat.h"

#include <cstdlib>

namespace
{
constexpr const char* kUserSection = "My Graphic Card";
constexpr const char* kUserKey = "My Default Graphic Option";
constexpr const char* kListSection = "Graphic Card";

int32_t ReadPreset(const std::string& section, const std::string& key, const std::string& file)
{
    return std::atoi(OS::GetPrivateProfileString(section, key, "0", file).c_str());
}

int32_t DetectForAdapter(const std::string& gpuList)
{
    CSystemInfo info;
    info.Initialize();
    std::string description;
    info.GetDisplayDescription(0, description);
    const int32_t listed = ReadPreset(kListSection, description, gpuList);
    // A listed adapter keeps its listed value, even 0; the memory is asked for only after the
    // error has been tested.
    return OS::GetLastError() == OS::kErrorFileNotFound ? GraphicPresetForMemory(info.GetAdapterMemoryMB()) : listed;
}
} // namespace

int32_t GraphicPresetForMemory(uint32_t megabytes)
{
    // 512 still gives 0, 513 to 2047 give 1, and 2048 or more gives 2.
    if (megabytes <= 512)
        return 0;
    return megabytes < 2048 ? 1 : 2;
}

bool DetectGraphicOption(const std::string& dataRoot, int32_t& preset)
{
    const std::string userFile = OS::Format("%s/%s/%s", dataRoot.c_str(), "UserData", "GameCommonOption.ini");
    preset = ReadPreset(kUserSection, kUserKey, userFile);
    // When the write below is skipped, the entry stays absent and the next start detects again.
    const bool detect = OS::GetLastError() == OS::kErrorFileNotFound;
    if (detect)
    {
        preset = DetectForAdapter(OS::Format("%s/%s/%s", dataRoot.c_str(), "GameEtc", "gpulist.ini"));
        // A common option file that is no INI file is the user's: the preset is not written into it.
        if (!OS::IsNotIniFile(userFile))
            OS::WritePrivateProfileString(kUserSection, kUserKey, OS::Format("%d", preset), userFile);
    }
    CDebugLog::GetInstance()->ShowLog(0, "[SystemOption] Detected Optimized Graphic Option :(%d) ", preset);
    return detect;
}

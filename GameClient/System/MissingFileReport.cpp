#include "GameClient/System/MissingFileReport.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/WinFormat.h"

#include <fstream>

std::string WriteMissingFileReport(const std::string& dataRoot)
{
    const OS::SystemTime now = OS::GetLocalTime();
    const std::string fileName =
        OS::Format("%s/NotExistFileListInPlayGame_%d_%02d_%02d_%02d_%02d_%02d.txt", dataRoot.c_str(), now.year,
                   now.month, now.day, now.hour, now.minute, now.second);
    const std::vector<std::string> missing = Vision::File.GetMissingFiles();
    if (missing.empty())
        return {};
    std::ofstream report(OS::ResolvePath(fileName));
    if (!report)
        return {};
    for (const std::string& name : missing)
        report << OS::Format("%s\n", name.c_str());
    report.close();
    OS::ShellExecute("open", "notepad.exe", fileName, OS::kSwShowNormal);
    return fileName;
}

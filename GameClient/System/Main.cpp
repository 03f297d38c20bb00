// The program entry: records the command line, prints the usage when it asks for it, installs the crash
// handler, turns SIGINT and SIGTERM into the main window's close message, and runs the client. The exit code
// is WinMain's: 0 after a normal end or the usage, -1 (255 to the shell) after a failed start-up or an engine
// fatal error; 2 when the player script failed.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ActionContainer.h"
#include "GameClient/System/CrashHandler.h"
#include "GameClient/System/ProcessSpine.h"
#include "GameClient/System/SceneChangeAction.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Window.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Every printed line (a scene script's among them) reaches a pipe or a log file when it is printed, in its
    // place among the log's lines, not when the program ends.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    OS::SetCommandLine(argc, argv);
    if (CGeneral::AsksForUsage(OS::GetCommandLineText()))
    {
        std::fputs(CGeneral::GetCommandLineUsage(), stdout);
        return 0;
    }
    InstallCrashHandler("QM");
    OS::InstallCloseSignalHandlers();
    CDebugLog::GetInstance()->SetConsoleOutput(true);
    ActionContainer::Register();
    SceneChangeAction::Register();
    // The option model answers the configuration object, which is built on its first use.
    CGeneral::SetOptionLink(&COptionManager::GetInstance());
    const int exitCode = WinMain();
    return PlayerScript::HasFailed() ? PlayerScript::kFailedExitCode : exitCode;
}

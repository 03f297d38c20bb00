// The program entry: installs the crash handler, records the command line, turns SIGINT and SIGTERM into the
// main window's close message, and runs the client. The exit code is WinMain's: 0 after a normal end, -1 (255
// to the shell) after a failed start-up or an engine fatal error; 2 when the player script failed.
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ActionContainer.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CrashHandler.h"
#include "GameClient/System/ProcessSpine.h"
#include "GameClient/System/SceneChangeAction.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Window.h"

int main(int argc, char** argv)
{
    InstallCrashHandler("QM");
    OS::SetCommandLine(argc, argv);
    OS::InstallCloseSignalHandlers();
    CDebugLog::GetInstance()->SetConsoleOutput(true);
    ActionContainer::Register();
    SceneChangeAction::Register();
    // The option model answers the configuration object, which is built on its first use.
    CGeneral::SetOptionLink(&COptionManager::GetInstance());
    const int exitCode = WinMain();
    return PlayerScript::HasFailed() ? PlayerScript::kFailedExitCode : exitCode;
}

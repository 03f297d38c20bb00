/*
 * Answers the script action KeyBinding from the option manager's key capture. Without arguments it
 * logs the capture's state; an action number alone starts a capture for that action, and a second
 * argument "text" logs the action's key text instead.
 */
#include "GameClient/Manager/KeyBindingAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VModule.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int32_t kKeyOptionCapture = 5;
} // namespace

bool KeyBindingAction::Do(const VArgList& args)
{
    COptionManager& options = COptionManager::GetInstance();
    CDebugLog* log = CDebugLog::GetInstance();
    if (args.GetCount() == 0)
    {
        log->ShowLog(0, "KeyBinding>> kind(%d) action(%d) waiting(%d)", options.GetKeyCaptureKind(),
                     options.GetKeyCaptureAction(), options.IsWaitingForCaptureBox() ? 1 : 0);
        return true;
    }
    // Text without leading digits converts to 0, so IsAction decides on 0 as if it had been typed.
    const int32_t action = std::atoi(args.GetText(0).c_str());
    if (!CKeyOption::IsAction(action))
    {
        log->ShowLog(0, "KeyBinding>> no action %d", action);
        return false;
    }
    // This test comes before the capture starts, so that asking for the text leaves the capture
    // state alone. Any other second argument is ignored.
    if (args.GetCount() >= 2 && args.GetText(1) == "text")
    {
        log->ShowLog(0, "KeyBinding>> %d %s", action, OS::Utf16ToUtf8(options.GetKeyText(action)).c_str());
        return true;
    }
    options.BeginKeyCapture(kKeyOptionCapture, action);
    return true;
}

void KeyBindingAction::Register(VModule& module)
{
    if (!module.FindAction("KeyBinding")) module.RegisterScriptAction("KeyBinding", "", &KeyBindingAction::Create);
}

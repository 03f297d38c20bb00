/*
 * Turns the arguments of a console line into calls on the option manager. No argument reads the
 * capture state, a bare action number starts a key capture, and a second word picks a text, a pad
 * text or a pad capture instead. The command only starts a capture; the binding itself follows
 * from later input.
 */
#include "GameClient/Console/KeyBindingAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VArgList.h"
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
        log->ShowLog(0, "KeyBinding>> kind(%d) action(%d) pad(%d) waiting(%d)", options.GetKeyCaptureKind(),
                     options.GetKeyCaptureAction(), options.GetPadCaptureAction(),
                     options.IsWaitingForCaptureBox() ? 1 : 0);
        return true;
    }
    // Text that is not a number becomes 0 here, so it is judged as action 0 by the check below.
    const int32_t action = std::atoi(args.GetText(0).c_str());
    if (!CKeyOption::IsAction(action))
    {
        log->ShowLog(0, "KeyBinding>> no action %d", action);
        return false;
    }
    const std::string what = args.GetCount() >= 2 ? args.GetText(1) : std::string();
    if (what == "text")
    {
        log->ShowLog(0, "KeyBinding>> %d %s", action, OS::Utf16ToUtf8(options.GetKeyText(action)).c_str());
        return true;
    }
    if (what == "padtext")
    {
        const PadKeyBinding binding = options.GetKeyOption().GetPadBinding(action);
        std::u16string text;
        options.FormatPadBinding(&binding, &text, false);
        log->ShowLog(0, "KeyBinding>> %d pad %s", action, OS::Utf16ToUtf8(text).c_str());
        return true;
    }
    if (what == "pad")
    {
        options.BeginPadCapture(kKeyOptionCapture, action);
        return true;
    }
    // Reached without a second word and also with an unknown one: "3 foo" captures a key for
    // action 3.
    options.BeginKeyCapture(kKeyOptionCapture, action);
    return true;
}


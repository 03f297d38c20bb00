#include "GameClient/System/OptionCaptureHost.h"

#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"

namespace
{
const char16_t* ArgumentOrNull(const std::u16string& text)
{
    return text.empty() ? nullptr : text.c_str();
}
} // namespace

bool OptionCaptureHost::HasOptionDialog() const
{
    return FindDialog<OptionDialog_cl>() != nullptr;
}

bool OptionCaptureHost::IsOptionDialogShown() const
{
    const OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>();
    return dialog && dialog->GetVisible();
}

bool OptionCaptureHost::OpenCapturePopup(uint16_t popupId, Answer answer, const std::u16string& arg0,
                                         const std::u16string& arg1)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    // {1} without {0} does not occur: a second argument always comes with a first.
    box->OpenPopup(popupId, popupId, std::move(answer), ArgumentOrNull(arg0), ArgumentOrNull(arg1));
    return true;
}

void OptionCaptureHost::ShowKeyboardBinding(int32_t kind, int32_t index, const std::u16string& text)
{
    if (OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>()) dialog->ShowKeyboardBinding(kind, index, text.c_str());
}

void OptionCaptureHost::ShowPadBinding(int32_t kind, int32_t index, const std::u16string& text)
{
    if (OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>()) dialog->ShowPadBinding(kind, index, text.c_str());
}

void OptionCaptureHost::ShowKeyCaptureEnded(int32_t action)
{
    if (const OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>())
        dialog->InvokeRoot("SetKeySettingInputOut", VScaleformValueArg{VScaleformValue(action)});
}

bool OptionCaptureHost::IsQuickSlotOutOfDeckChange() const
{
    const QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>();
    return bar && !bar->IsDeckChangeMode();
}

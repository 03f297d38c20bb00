/*
 * Shows a modal list of languages and puts the chosen one into the configuration object. That
 * object's address travels through the dialog as an integer: RunLanguageDialog passes it in, the
 * init message stores it as the dialog's user data, and the OK button reads it back to call
 * SetLanguage. EnsureLanguageChosen opens the dialog only while the configuration still needs a
 * language.
 */
#include "GameClient/System/LanguageDialog.h"

#include "GameClient/Core/CGeneral.h"
#include "Platform/OS/Dialog.h"
#include "Platform/OS/MessageBox.h"

namespace
{
// The entries in the order the list shows them; the first is chosen when the dialog opens.
constexpr const char* kListedLanguages[] = {"English", "German", "French", "Spanish", "Polish", "Italian"};

void FillLanguageList(OS::ModalDialog& dialog)
{
    for (const char* language : kListedLanguages)
        OS::AddComboString(dialog, kLanguageDialogList, language);
    OS::SetComboSelection(dialog, kLanguageDialogList, 0);
}

void ChooseSelectedLanguage(OS::ModalDialog& dialog)
{
    const int32_t position = OS::GetComboSelection(dialog, kLanguageDialogList);
    // The entry's text, not its position, goes to SetLanguage, so renaming an entry in the list
    // changes the value that is passed on.
    const std::string language = OS::GetComboText(dialog, kLanguageDialogList, position);
    auto* general = reinterpret_cast<CGeneral*>(OS::GetDialogUserData(dialog));
    // With nothing chosen there is nothing to take: the dialog stays open.
    if (language.empty() || !general) return;
    general->SetLanguage(language.c_str());
    OS::EndDialog(dialog, OS::kIdOk);
}
} // namespace

intptr_t LanguageDialogProc(OS::ModalDialog& dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message)
    {
    case OS::kWmInitDialog:
        // This has to happen before OK is pressed, since without the user data that button does
        // nothing.
        OS::SetDialogUserData(dialog, lParam);
        FillLanguageList(dialog);
        return 1;
    case OS::kWmCommand:
        if (wParam == static_cast<uintptr_t>(OS::kIdOk))
            ChooseSelectedLanguage(dialog);
        else if (wParam == static_cast<uintptr_t>(OS::kIdCancel))
            OS::EndDialog(dialog, OS::kIdCancel);
        return 1;
    case OS::kWmDestroy:
        OS::EndDialog(dialog, OS::kIdCancel);
        return 1;
    default:
        return 0;
    }
}

intptr_t RunLanguageDialog(CGeneral& general)
{
    return OS::DialogBoxParam(kLanguageDialogResource, &LanguageDialogProc, reinterpret_cast<intptr_t>(&general));
}

bool EnsureLanguageChosen(CGeneral& general)
{
    if (general.NeedsLanguageSelection()) RunLanguageDialog(general);
    // The configuration is asked again instead of using the dialog's result, so the answer also
    // holds when no dialog was needed.
    return !general.NeedsLanguageSelection();
}

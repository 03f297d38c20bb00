#pragma once
// The start-up dialog that asks the player for a language ("Select Language", dialog resource 130).
#include <cstdint>

namespace OS
{
class ModalDialog;
}
class CGeneral;

constexpr uint32_t kLanguageDialogResource = 130;
constexpr int32_t kLanguageDialogList = 1001;

intptr_t LanguageDialogProc(OS::ModalDialog& dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Runs the dialog modally without an owner: 1 when a language was chosen (the configuration then holds it),
// 2 when the player cancelled or closed it.
intptr_t RunLanguageDialog(CGeneral& general);
// Start-up's language step: asks with the dialog while no language came from the command line, Steam or an
// earlier answer. True when a language is chosen; false when the player cancelled.
bool EnsureLanguageChosen(CGeneral& general);

#pragma once
// Modal dialogs from the program's dialog resources, run headless. The dialog procedure sees the messages
// Windows sent it: WM_INITDIALOG first, then one WM_COMMAND per answer that a test queued (after choosing
// the answer's list entry), and WM_DESTROY when the answers run out, as when the player closes the window.
// Nobody answers in a headless run, so a dialog there ends the way a closed one does.
#include <cstdint>
#include <string>
#include <string_view>

namespace OS
{
constexpr uint32_t kWmDestroy = 0x0002;
constexpr uint32_t kWmInitDialog = 0x0110;
constexpr uint32_t kWmCommand = 0x0111;

class ModalDialog;
// Returns non-zero when it handled the message. For WM_COMMAND, wParam is the control id.
using DialogProc = intptr_t (*)(ModalDialog& dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Returns what the procedure passed to EndDialog, or 0 when it never did.
intptr_t DialogBoxParam(uint32_t resourceId, DialogProc procedure, intptr_t initParam);
void EndDialog(ModalDialog& dialog, intptr_t result);
// The procedure's own value, kept with the dialog (Windows kept it in the window's user data).
void SetDialogUserData(ModalDialog& dialog, intptr_t value);
intptr_t GetDialogUserData(const ModalDialog& dialog);

// Drop-down lists of the dialog, by control id. Positions count from 0; -1 is "none".
int32_t AddComboString(ModalDialog& dialog, int32_t control, std::string_view text);
void SetComboSelection(ModalDialog& dialog, int32_t control, int32_t position);
int32_t GetComboSelection(ModalDialog& dialog, int32_t control);
// Empty for a position that is not in the list.
std::string GetComboText(ModalDialog& dialog, int32_t control, int32_t position);

// The system folder browser (folders only) with its title in the system code page: the chosen folder, or empty
// when the player cancels, as every headless run does unless a test queued a choice.
std::string BrowseForFolder(std::string_view title);
} // namespace OS

/*
 * Runs a modal dialog as a plain loop that feeds queued answers to the dialog procedure until it
 * calls EndDialog or the queue is empty. The dialog itself lives on the stack of DialogBoxParam,
 * so a reference to it must not be kept after that call returns. The queues and the records of
 * what was shown are shared by the whole process, so a dialog opened from inside a procedure takes
 * its answers from the same queue as the outer one.
 */
#include "Platform/OS/Dialog.h"

#include "Platform/OS/Testing.h"

#include <deque>
#include <string>
#include <utility>
#include <map>
#include <vector>

namespace OS
{
class ModalDialog
{
public:
    struct Combo
    {
        std::vector<std::string> entries;
        // Stays -1 when entries are added: filling a list does not select anything.
        int32_t selection = -1;
    };

    std::map<int32_t, Combo> combos;
    bool ended = false;
    intptr_t result = 0;
    intptr_t userData = 0;
};

namespace
{
struct DialogState
{
    std::deque<Testing::DialogAnswer> answers;
    std::vector<uint32_t> shown;
    std::deque<std::string> folderChoices;
    std::vector<std::string> folderTitles;
};

DialogState& TheState()
{
    static DialogState state;
    return state;
}

bool TakeAnswer(Testing::DialogAnswer& answer)
{
    auto& answers = TheState().answers;
    if (answers.empty()) return false;
    answer = answers.front();
    answers.pop_front();
    return true;
}
} // namespace

intptr_t DialogBoxParam(uint32_t resourceId, DialogProc procedure, intptr_t initParam)
{
    // Recorded before the procedure runs, so an outer dialog is listed ahead of one it opens.
    TheState().shown.push_back(resourceId);
    ModalDialog dialog;
    procedure(dialog, kWmInitDialog, 0, initParam);
    Testing::DialogAnswer answer;
    // The ended check comes first, so a dialog that ends during kWmInitDialog uses up no answer
    // and the next dialog gets it.
    while (!dialog.ended && TakeAnswer(answer))
    {
        // The selection is made before the command is sent, so the procedure already reads the new
        // position through GetComboSelection. Control 0 means the answer touches no list.
        if (answer.comboControl != 0) SetComboSelection(dialog, answer.comboControl, answer.comboPosition);
        procedure(dialog, kWmCommand, answer.command, 0);
    }
    // Sent only when the procedure has not ended the dialog itself. It may still call EndDialog
    // here, and that result is the one returned.
    if (!dialog.ended) procedure(dialog, kWmDestroy, 0, 0);
    return dialog.result;
}

void EndDialog(ModalDialog& dialog, intptr_t result)
{
    // The first result counts; later calls change nothing.
    if (dialog.ended) return;
    dialog.ended = true;
    dialog.result = result;
}

void SetDialogUserData(ModalDialog& dialog, intptr_t value)
{
    dialog.userData = value;
}

intptr_t GetDialogUserData(const ModalDialog& dialog)
{
    return dialog.userData;
}

int32_t AddComboString(ModalDialog& dialog, int32_t control, std::string_view text)
{
    auto& entries = dialog.combos[control].entries;
    entries.emplace_back(text);
    return static_cast<int32_t>(entries.size()) - 1;
}

void SetComboSelection(ModalDialog& dialog, int32_t control, int32_t position)
{
    auto& combo = dialog.combos[control];
    // With three entries, 0 to 2 are accepted, while 3 or a negative position clears the selection
    // to -1.
    const bool inList = position >= 0 && static_cast<size_t>(position) < combo.entries.size();
    combo.selection = inList ? position : -1;
}

int32_t GetComboSelection(ModalDialog& dialog, int32_t control)
{
    // Uses find rather than the index operator so that asking about an unknown control does not
    // create an empty list for it.
    const auto found = dialog.combos.find(control);
    return found == dialog.combos.end() ? -1 : found->second.selection;
}

std::string GetComboText(ModalDialog& dialog, int32_t control, int32_t position)
{
    const auto found = dialog.combos.find(control);
    if (found == dialog.combos.end() || position < 0 || static_cast<size_t>(position) >= found->second.entries.size())
        return {};
    return found->second.entries[static_cast<size_t>(position)];
}

std::string BrowseForFolder(std::string_view title)
{
    DialogState& state = TheState();
    // The title is recorded even when no choice is queued and the call counts as cancelled.
    state.folderTitles.emplace_back(title);
    if (state.folderChoices.empty()) return {};
    std::string folder = std::move(state.folderChoices.front());
    state.folderChoices.pop_front();
    return folder;
}

namespace Testing
{
void QueueFolderChoice(std::string folder)
{
    TheState().folderChoices.push_back(std::move(folder));
}

std::vector<std::string> TakeFolderBrowserTitles()
{
    std::vector<std::string> titles;
    titles.swap(TheState().folderTitles);
    // Unused choices are dropped along with the titles, so they cannot answer a later browse.
    TheState().folderChoices.clear();
    return titles;
}

void QueueDialogAnswer(const DialogAnswer& answer)
{
    TheState().answers.push_back(answer);
}

std::vector<uint32_t> TakeShownDialogs()
{
    std::vector<uint32_t> shown;
    shown.swap(TheState().shown);
    TheState().answers.clear();
    return shown;
}
} // namespace Testing
} // namespace OS

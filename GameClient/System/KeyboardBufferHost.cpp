/*
 * Answers the keyboard buffer's questions from the option manager and the in-game panel, and hands
 * key events to the global key commands. The panel is fetched anew for each question and may be
 * absent, so the methods that use it test for null first. The pointer to the key commands is the
 * only state kept here.
 */
#include "GameClient/System/KeyboardBufferHost.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GlobalKeyCommands.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
// The in-game panel while it is the current panel: only then do its focus and close key count.
InGamePanel_cl* CurrentInGamePanel()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && GetCurrentPanel() == panel ? panel : nullptr;
}
} // namespace

int32_t KeyboardBufferHost::GetKeyCaptureKind() const
{
    return COptionManager::GetInstance().GetKeyCaptureKind();
}

bool KeyboardBufferHost::IsKeyCapturePopupOpen() const
{
    return COptionManager::GetInstance().IsWaitingForCaptureBox();
}

void KeyboardBufferHost::OnKeySettingInput(int32_t keyCode)
{
    COptionManager::GetInstance().OnCapturedKey(keyCode);
}

void KeyboardBufferHost::CancelKeySettingInput()
{
    COptionManager::GetInstance().CancelKeyCaptureDisplay();
}

bool KeyboardBufferHost::IsTextFocus() const
{
    const InGamePanel_cl* panel = CurrentInGamePanel();
    return panel && panel->IsTextFocus();
}

bool KeyboardBufferHost::IsUIMode() const
{
    // Cursor mode needs only an existing panel, not the current one, unlike the text focus above;
    // the two close key methods below do the same.
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->IsUIMode();
}

bool KeyboardBufferHost::GetCloseKey(int32_t& keyCode) const
{
    // On false, keyCode stays as the caller set it and holds no answer.
    if (!GetInGamePanel()) return false;
    keyCode = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kSystemMenuAndClose);
    return true;
}

void KeyboardBufferHost::HandleCloseKey()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->HandleEscapeKey();
}

void KeyboardBufferHost::OnKeyInput(int32_t keyCode, int32_t state)
{
    if (m_globalKeys) m_globalKeys->OnKeyInput(keyCode, state);
}

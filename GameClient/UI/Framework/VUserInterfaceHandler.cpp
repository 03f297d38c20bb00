/*
 * Takes in what the UI is told from outside and passes it on. Callbacks arrive in
 * OnHandleCallback: UI events go to their target or to the panels, while key and mouse data pass
 * an IME filter and then become global key actions. Window messages arrive separately in
 * OnWindowMessage, which tracks the composition state that the filter reads, so the two paths meet
 * in m_imeState. Cursor changes keep one saved cursor and are raised as callback 1005. Init loads
 * the cursors and registers for the callbacks; Deinit, which the destructor also calls, undoes
 * both.
 */
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/CursorChangeDataObject_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Ime.h"
#include "Platform/OS/Window.h"

namespace
{
// OnHandleCallback adds kKeyCodeOffset to the raw key before comparing, so a new key constant must
// carry the offset too: the main Enter is raw 13 and the keypad Enter raw 95.
constexpr int32_t kKeyShift = 2 + kKeyCodeOffset;
constexpr int32_t kKeyBackspace = 8 + kKeyCodeOffset;
constexpr int32_t kKeyTab = 9 + kKeyCodeOffset;
constexpr int32_t kKeyEnter = 13 + kKeyCodeOffset;
constexpr int32_t kKeyEscape = 27 + kKeyCodeOffset;
constexpr int32_t kKeySpace = 32 + kKeyCodeOffset;
constexpr int32_t kKeyPadEnter = 95 + kKeyCodeOffset;

constexpr uint32_t kWmSetCursor = 0x20;
constexpr uint32_t kWmNcHitTest = 0x84;
constexpr uint32_t kWmNcLButtonDown = 0xa1;
constexpr uint32_t kWmImeStartComposition = 0x10d;
constexpr uint32_t kWmImeEndComposition = 0x10e;
constexpr uint32_t kWmImeComposition = 0x10f;
constexpr uint32_t kWmImeNotify = 0x282;
constexpr uintptr_t kHtCaption = 2;
constexpr int32_t kDragStripRightMargin = 80;
constexpr int32_t kDragStripHeight = 50;
constexpr int32_t kScreenModeBorderless = 2;
// The cash shop among the in-game panel's UI objects (a HUD widget).
constexpr int32_t kCashShopObject = 113;

bool IsEnter(int32_t key)
{
    return key == kKeyEnter || key == kKeyPadEnter;
}

void SetSlotShiftDown(bool down)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->InvokeRoot("SetSlotShiftDown", VScaleformValueArg{down});
}

int32_t InputModeOf(uint16_t layout)
{
    switch (layout)
    {
    case OS::kLangJapanese:
        return 2;
    case OS::kLangKorean:
        return 1;
    case OS::kLangChineseSimplified:
    case OS::kLangChineseTraditional:
        return 3;
    default:
        return 0;
    }
}

// Init and Deinit both walk this list, so registration and deregistration stay matched. A callback
// added here also needs its own branch in OnHandleCallback, or it does no more than pass the IME
// filter.
VisCallback_cl* const kHandledInputCallbacks[] = {&VInputCallbacks::OnKeyUp, &VInputCallbacks::OnKeyDown,
                                                  &VInputCallbacks::OnMouseButtonUp,
                                                  &VInputCallbacks::OnMouseButtonDown};
} // namespace

VUserInterfaceHandler::~VUserInterfaceHandler()
{
    Deinit();
}

void VUserInterfaceHandler::Init()
{
    for (int32_t type = 0; type < kCursorCount; ++type)
        m_cursors[type] = OS::LoadCursorFromFile(kCursorFiles[type]);
    // On a new handler type 0 is already current, so this only applies the handle and raises no
    // event; the cursors must be loaded before it.
    SetCursorType(0, false);
    for (int32_t id = kUICallbackFirst; id <= kUICallbackLast; ++id)
        GetUserInterfaceCallback(id)->RegisterCallback(this);
    for (VisCallback_cl* callback : kHandledInputCallbacks)
        callback->RegisterCallback(this);
    m_registered = true;
}

void VUserInterfaceHandler::Deinit()
{
    // Makes a second call do nothing, so the destructor can follow an explicit Deinit without
    // destroying cursors or deregistering twice.
    if (!m_registered) return;
    for (OS::CursorHandle& cursor : m_cursors)
    {
        OS::DestroyCursor(cursor);
        cursor = OS::kNoCursor;
    }
    for (int32_t id = kUICallbackFirst; id <= kUICallbackLast; ++id)
        GetUserInterfaceCallback(id)->DeregisterCallback(this);
    for (VisCallback_cl* callback : kHandledInputCallbacks)
        callback->DeregisterCallback(this);
    // A composition whose end this handler no longer hears would hold every later Enter back.
    m_imeState = kImeNone;
    m_japaneseComposition = false;
    m_registered = false;
}

OS::CursorHandle VUserInterfaceHandler::GetCursorHandle(int32_t type) const
{
    return (type >= 0 && type < kCursorCount) ? m_cursors[type] : OS::kNoCursor;
}

void VUserInterfaceHandler::ResetIdleTime()
{
    m_lastActivityTime = OS::GetWallClockSeconds();
}

void VUserInterfaceHandler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (auto* event = dynamic_cast<VOnUserInterfaceCallback*>(data))
    {
        if (event->m_pTarget)
        {
            event->m_pTarget->HandleEvent(data);
            return;
        }
        // Without a target the event is offered to the panels, and a panel that returns true is
        // the match that ends the search.
        UIManager::GetInstance().GetPanels().FindIf([data](QuillmarshUIBase_cl& panel)
                                                    { return panel.HandleEvent(data); });
        return;
    }

    const auto* keyData = dynamic_cast<VInputKeyDataObject*>(data);
    const int32_t key = (keyData ? keyData->m_iKey : 0) + kKeyCodeOffset;
    // The state lasts for one input callback: whichever comes first clears it, and only an Enter
    // is dropped as well. If the next input after a composition is a letter, that letter is
    // handled normally, and so is a later Enter.
    if (m_imeState == kImeEnded || m_imeState == kImeTraditionalChinese)
    {
        m_imeState = kImeNone;
        if (IsEnter(key))
        {
            // The Enter that ends a composition also reaches the cash shop's search box; it must not search.
            const InGamePanel_cl* panel = GetInGamePanel();
            auto* shop = panel ? dynamic_cast<CashShopUI_cl*>(panel->GetUIObject(kCashShopObject)) : nullptr;
            if (shop && OS::GetKeyboardLayoutLanguage() != OS::kLangKorean) shop->ClearSearchReady();
            return;
        }
    }

    if (!data) return;
    if (data->m_pSender == &VInputCallbacks::OnKeyUp)
    {
        OnKeyReleased(key);
    }
    else if (data->m_pSender == &VInputCallbacks::OnKeyDown)
    {
        ResetIdleTime();
        if (key == kKeyShift) SetSlotShiftDown(true);
    }
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp ||
             data->m_pSender == &VInputCallbacks::OnMouseButtonDown)
    {
        ResetIdleTime();
    }
}

void VUserInterfaceHandler::OnKeyReleased(int32_t key)
{
    ResetIdleTime();
    const UIEnvironment& environment = GetUIEnvironment();
    InGamePanel_cl* panel = GetInGamePanel();
    // With no in-game panel both checks pass, which lets Enter reach the login and character
    // select panels.
    if (panel && panel->GetInputState() == InGamePanel_cl::kInputStateClosed) return;
    if (panel && InGamePanel_cl::IsKeyInputBlocked()) return;
    if (key == kKeyShift) SetSlotShiftDown(false);
    if (IsEnter(key)) OnEnterReleased();
    if (key == kKeySpace && panel && panel->HandleSpaceKey()) return;
    UIManager& ui = UIManager::GetInstance();
    if (key == kKeyEscape && ui.IsCreditShown()) ui.ShowCredit(false);
    if ((key == kKeySpace || key == kKeyEscape || key == kKeyBackspace) && panel)
        environment.passKeyToInGameWidgets(key);
    if (key == kKeyTab && panel) panel->HandleTabKey();
}

void VUserInterfaceHandler::OnEnterReleased()
{
    const UIEnvironment& environment = GetUIEnvironment();
    MessageBoxDialog_cl* messageBox = GetMessageBox();
    // The order sets who owns Enter. A modal message box is answered first, so the same key cannot
    // also press login or start behind it; the later cases return for the same reason.
    if (messageBox && QuillmarshDialogBase_cl::GetModalDialog() == messageBox)
    {
        messageBox->AnswerCurrent(true);
        return;
    }
    if (IsLoginPanelCurrent())
    {
        if (LoginPanel_cl* login = FindPanel<LoginPanel_cl>()) login->ClickLogin();
        return;
    }
    if (IsCharacterSelectPanelCurrent())
    {
        if (CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>()) select->PressStart();
        return;
    }
    if (!IsInGamePanelCurrent() || !environment.inGameEnterAllowed()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->HandleEnterKey();
}

bool VUserInterfaceHandler::OnWindowMessage(const OS::WindowMessage& message)
{
    const UIEnvironment& environment = GetUIEnvironment();
    if (environment.screenMode == kScreenModeBorderless && message.message == kWmNcHitTest &&
        VInputManagerPC::GetMouse().IsButtonPressed(VMouseButton::kLeft))
        DragBorderlessWindow(message);

    const uint16_t layout = OS::GetKeyboardLayoutLanguage();
    switch (message.message)
    {
    case kWmSetCursor:
    case kWmNcHitTest:
        // For the set-cursor message the low word is the hit-test code, where 1 is the client
        // area; elsewhere the message is reported as unhandled.
        if ((message.lParam & 0xffff) != 1) return false;
        if (OS::IsWindowMinimized())
            SetCursorType(0, true);
        else
            SetCursorType(m_cursorType, false);
        return true;
    case kWmImeStartComposition:
        m_japaneseComposition = layout == OS::kLangJapanese;
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && m_japaneseComposition) chat->SetIMECandidate(true);
        m_imeState = kImeComposing;
        return layout == OS::kLangKorean;
    case kWmImeEndComposition:
        // The end arms the Enter filter of OnHandleCallback only while an in-game text field has
        // the focus.
        if (const InGamePanel_cl* panel = GetInGamePanel(); panel && panel->IsTextFocus())
        {
            m_japaneseLayout = layout == OS::kLangJapanese;
            m_japaneseComposition = false;
            if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SetIMECandidate(false);
            m_imeState = kImeEnded;
        }
        return false;
    case kWmImeComposition:
        // With Traditional Chinese each composition message arms the Enter filter, without waiting
        // for the end message.
        if (layout == OS::kLangChineseTraditional) m_imeState = kImeTraditionalChinese;
        return false;
    case kWmImeNotify:
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && OS::HasInputContext())
        {
            // Mode 0 stands for a closed IME or one not in native conversion. A Korean layout
            // gives 1 while native input is on and 0 once it is switched off.
            int32_t mode = 0;
            if (OS::GetImeOpenStatus() && (OS::GetImeConversionStatus() & OS::kImeConversionNative))
                mode = InputModeOf(layout);
            chat->SetLanguageBtnText(mode);
        }
        return false;
    default:
        return false;
    }
}

void VUserInterfaceHandler::DragBorderlessWindow(const OS::WindowMessage& message)
{
    const OS::Rect window = OS::GetWindowRect();
    // Screen coordinates are signed 16-bit halves and go negative on a monitor left of or above
    // the primary one: 0xfff6 must read as -10, not 65526.
    const int32_t x = static_cast<int16_t>(message.lParam & 0xffff);
    const int32_t y = static_cast<int16_t>((message.lParam >> 16) & 0xffff);
    // The right margin stays out of the strip. A window from 100 to 1380 drags at x 100 to 1299,
    // in its top 50 rows. Posting a caption press makes Windows run its own window move.
    if (x >= window.left && x < window.right - kDragStripRightMargin && y >= window.top &&
        y < window.top + kDragStripHeight)
        OS::PostWindowMessage({kWmNcLButtonDown, kHtCaption, message.lParam, nullptr});
}

bool VUserInterfaceHandler::SetCursorType(int32_t type, bool notifyMovie)
{
    if (type == m_cursorType)
    {
        OS::SetCursor(GetCursorHandle(type));
        return true;
    }
    // Only one level is saved. Going 0, 3, 5 first restores 0, then saves 0 again, so a later
    // restore returns to 0 and not to 3. The restore in between raises its own event with -1.
    if (m_previousCursorType != -1) RestoreCursorType(false);
    m_previousCursorType = m_cursorType;
    m_savedCursor = OS::SetCursor(GetCursorHandle(type));
    m_cursorType = type;
    return RaiseCursorChange(type, notifyMovie);
}

bool VUserInterfaceHandler::RestoreCursorType(bool notifyMovie)
{
    if (m_previousCursorType == -1) return false;
    m_cursorType = m_previousCursorType;
    OS::SetCursor(m_savedCursor);
    m_savedCursor = OS::kNoCursor;
    m_previousCursorType = -1;
    return RaiseCursorChange(-1, notifyMovie);
}

bool VUserInterfaceHandler::RaiseCursorChange(int32_t type, bool notifyMovie)
{
    VisCallback_cl* callback = GetUserInterfaceCallback(kUICallbackCursorChanged);
    // The data lives on this stack frame, so handlers must not keep the pointer.
    CursorChangeDataObject_cl data(callback, type);
    callback->TriggerCallbacks(&data);
    if (!notifyMovie) return true;
    // With notifyMovie the result tells whether the movie took the call; the callbacks have been
    // triggered by then either way.
    const VScaleformValue root = GetInGamePanelRoot();
    return !root.IsUndefined() && root.Apply("SetMouseCuserType", VScaleformValueArg{type});
}

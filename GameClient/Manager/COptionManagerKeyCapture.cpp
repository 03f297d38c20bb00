// Capturing a new key for an action of the key options, or for the screenshot key of the game options, while
// the option dialog waits for one: the movement and attack actions take no modifier, a few keys belong to one
// action only, and a key another action holds is taken over only when the player confirms it.
#include "GameClient/Manager/COptionManager.h"

namespace
{
// Values of m_iKeyCaptureKind, which BeginKeyCapture sets. The same numbers tell the host in
// ShowKeyboardBinding which kind of binding changed.
constexpr int32_t kCaptureScreenShot = 2;
constexpr int32_t kCaptureKeyAction = 5;
// These codes must agree with the key name tables: 103, 104, 133 and 154 are named there one by
// one, and 213 is "V" as the sixth key of the run that starts with "Q" at 208.
constexpr int32_t kWheelUp = 103;
constexpr int32_t kWheelDown = 104;
constexpr int32_t kLeftAlt = 133;
constexpr int32_t kEsc = 154;
constexpr int32_t kReservedV = 213;
constexpr uint16_t kPopupConflict = 22659;
constexpr uint16_t kPopupRefused = 22660;
constexpr uint16_t kPopupNoKey = 22689;

// Shared by all option managers and not owned here. It is null until SetCaptureHost is called, so
// each use checks it; a host that goes away has to be taken out with SetCaptureHost(nullptr)
// first.
IOptionCaptureHost* g_captureHost = nullptr;

// The actions that are played with a bare key: the movements, jump, evade, the attacks and the navigation skill.
bool TakesNoModifier(int32_t action)
{
    // The range test relies on the actions from kUp to kEvade being numbered without a gap. An
    // action put between them would lose its modifier too.
    return (action >= CKeyOption::kUp && action <= CKeyOption::kEvade) || action == CKeyOption::kDefaultAttack ||
           action == CKeyOption::kSpecialAttack || action == CKeyOption::kSubWeaponAttack ||
           action == CKeyOption::kNaviSkill;
}

// Keys that belong to one action each (the wheel to zooming); "V" to none.
bool IsReservedKeyRefused(int32_t action, int32_t keyCode)
{
    switch (keyCode)
    {
    case kWheelUp:
    case kWheelDown:
        return action != CKeyOption::kZoomIn && action != CKeyOption::kZoomOut;
    case kLeftAlt:
        return action != CKeyOption::kUIModeChange;
    case kEsc:
        return action != CKeyOption::kSystemMenuAndClose;
    case kReservedV:
        return true;
    default:
        return false;
    }
}
} // namespace

void COptionManager::SetCaptureHost(IOptionCaptureHost* host)
{
    g_captureHost = host;
}

IOptionCaptureHost* COptionManager::CaptureHost()
{
    return g_captureHost;
}

// The modifier must match exactly: an action bound to bare F5 does not answer while the modifier
// is held, and one bound with the modifier does not answer without it.
bool COptionManager::IsActionKey(int32_t action, int32_t keyCode) const
{
    return m_keyOption.IsKeyFor(action, keyCode) && m_keyOption.GetModifierCode(action) == GetHeldModifier();
}

// Without a host, or while it reports a deck change of the quick slots, no key counts as a skill
// key.
bool COptionManager::IsSkillKey(int32_t keyCode) const
{
    const IOptionCaptureHost* host = CaptureHost();
    return host && host->IsQuickSlotOutOfDeckChange() && m_keyOption.IsSkillKey(keyCode);
}

bool COptionManager::IsBreakSkillKey(int32_t keyCode) const
{
    return m_keyOption.IsBreakSkillKey(keyCode);
}

bool COptionManager::IsAkashicKey(int32_t keyCode) const
{
    return m_keyOption.IsAkashicKey(keyCode);
}

// Also drops the waiting mark of a box from an earlier capture. A take-over answer that comes late
// is caught by comparing kind and action.
void COptionManager::BeginKeyCapture(int32_t kind, int32_t action)
{
    m_iKeyCaptureKind = kind;
    m_iKeyCaptureAction = action;
    m_bWaitingForBox = false;
}

// Only tells the dialog that the capture ended; the capture kind and action stay as they are. Kind
// 0 means that none is running.
void COptionManager::CancelKeyCaptureDisplay()
{
    IOptionCaptureHost* host = CaptureHost();
    if (host && host->IsOptionDialogShown() && m_iKeyCaptureKind != 0) host->ShowKeyCaptureEnded(m_iKeyCaptureAction);
}

// Marks the capture as waiting only once the popup is really open. On false the mark is untouched,
// and the two capture methods below carry on and store the key.
bool COptionManager::OpenCaptureBox(uint16_t popupId, IOptionCaptureHost::Answer answer, const std::u16string& arg0,
                                    const std::u16string& arg1)
{
    IOptionCaptureHost* host = CaptureHost();
    if (!host || !host->OpenCapturePopup(popupId, std::move(answer), arg0, arg1)) return false;
    m_bWaitingForBox = true;
    return true;
}

// The answer for boxes that only inform. Button 0 is the confirm button; another button leaves the
// waiting mark set. The answer runs later and uses this manager, which must still exist then.
IOptionCaptureHost::Answer COptionManager::ClearWaitingOnConfirm()
{
    return [this](int32_t button)
    {
        if (button == 0) m_bWaitingForBox = false;
        return true;
    };
}

void COptionManager::OnCapturedKey(int32_t keyCode)
{
    IOptionCaptureHost* host = CaptureHost();
    if (!host || !host->HasOptionDialog()) return;
    const std::u16string* keyName = GetKeyName(keyCode);
    // A code without a name could be neither shown nor saved as text, so it is ignored without a
    // message.
    if (!keyName) return;
    int32_t modifier = GetHeldModifier();
    const std::u16string* modifierName = GetModifierName(modifier);
    if (!modifierName) modifier = CKeyOption::kNoKey;
    // Reached because RegisterKeyNames gives kNoKey an empty name, so the lookup above finds it
    // and the player gets a message.
    if (keyCode == CKeyOption::kNoKey)
    {
        OpenCaptureBox(kPopupNoKey, ClearWaitingOnConfirm());
        return;
    }
    if (m_iKeyCaptureKind == kCaptureScreenShot)
    {
        // The screenshot key is stored without a modifier, so a key pressed with one is ignored
        // and the capture goes on.
        if (modifier == CKeyOption::kNoKey) CaptureScreenShotKey(keyCode, *keyName);
        return;
    }
    if (m_iKeyCaptureKind == kCaptureKeyAction)
        CaptureActionKey(keyCode, modifier, *keyName, modifierName ? *modifierName : std::u16string());
}

void COptionManager::CaptureScreenShotKey(int32_t keyCode, const std::u16string& keyText)
{
    std::u16string text = keyText;
    if (keyCode == kEsc)
    {
        // Esc keeps the screenshot key as it is.
        keyCode = m_gameOption.m_iScreenShotKey;
        const std::u16string* name = GetKeyName(keyCode);
        text = name ? *name : std::u16string();
    }
    // A result of -1 means that no action holds the bare key. If one does, the box is shown and
    // the old screenshot key stays.
    if (m_keyOption.FindKeyBinding(CKeyOption::kEvade, keyCode, CKeyOption::kNoKey) != -1 &&
        OpenCaptureBox(kPopupRefused, ClearWaitingOnConfirm(), text))
        return;
    m_gameOption.m_iScreenShotKey = keyCode;
    if (IOptionCaptureHost* host = CaptureHost()) host->ShowKeyboardBinding(kCaptureScreenShot, m_iKeyCaptureAction, text);
    ResetCapture();
}

// These refusals show no box; the capture simply goes on. kUIModeChange accepts nothing but bare
// Left Alt and kSystemMenuAndClose nothing but bare Esc, while other actions are stopped here only
// by a modifier they cannot take.
bool COptionManager::IsKeyRefusedForAction(int32_t action, int32_t keyCode, int32_t modifier) const
{
    if (modifier != CKeyOption::kNoKey && TakesNoModifier(action)) return true;
    if (action == CKeyOption::kUIModeChange) return keyCode != kLeftAlt || modifier != CKeyOption::kNoKey;
    if (action == CKeyOption::kSystemMenuAndClose) return keyCode != kEsc || modifier != CKeyOption::kNoKey;
    return false;
}

void COptionManager::CaptureActionKey(int32_t keyCode, int32_t modifier, const std::u16string& keyText,
                                      const std::u16string& modifierText)
{
    const int32_t action = m_iKeyCaptureAction;
    if (IsKeyRefusedForAction(action, keyCode, modifier)) return;
    // Left Alt for kUp gets past the check above, as it has no modifier, and is refused here with
    // a box because the key belongs to kUIModeChange.
    if (IsReservedKeyRefused(action, keyCode) && OpenCaptureBox(kPopupRefused, ClearWaitingOnConfirm(), keyText))
        return;
    const std::u16string text =
        modifier != CKeyOption::kNoKey && !modifierText.empty() ? modifierText + u"+" + keyText : keyText;
    // Pressing the key the action already has skips the search for a holder, so the player is not
    // asked about it.
    const bool changed =
        keyCode != m_keyOption.GetKeyCode(action) || modifier != m_keyOption.GetModifierCode(action);
    const int32_t holder = changed ? m_keyOption.FindKeyBinding(action, keyCode, modifier) : -1;
    if (holder != -1)
    {
        std::u16string holderName;
        m_keyOption.GetActionName(holder, holderName);
        // Confirming moves the key over and leaves the other action unbound; any other answer keeps capturing.
        // A capture that ended while the box was open (the dialog closed) takes nothing over.
        auto takeOver = [this, action, holder, keyCode, modifier, text](int32_t button)
        {
            if (button != 0)
            {
                // Only the waiting mark is cleared. Kind and action stay, so the next key is taken
                // for the same action.
                m_bWaitingForBox = false;
                return true;
            }
            if (m_iKeyCaptureKind != kCaptureKeyAction || m_iKeyCaptureAction != action) return true;
            m_keyOption.SetKey(action, keyCode, modifier);
            // The holder loses key and modifier together, so the combination ends up with one
            // action. Both rows are then redrawn, the holder's with an empty text.
            m_keyOption.SetKey(holder, CKeyOption::kNoKey, CKeyOption::kNoKey);
            if (IOptionCaptureHost* host = CaptureHost())
            {
                host->ShowKeyboardBinding(kCaptureKeyAction, action, text);
                host->ShowKeyboardBinding(kCaptureKeyAction, holder, u"");
            }
            ResetCapture();
            return true;
        };
        if (OpenCaptureBox(kPopupConflict, std::move(takeOver), text, holderName)) return;
    }
    // Reached when nobody else holds the combination, when it is unchanged, or when the question
    // could not be shown.
    m_keyOption.SetKey(action, keyCode, modifier);
    if (IOptionCaptureHost* host = CaptureHost()) host->ShowKeyboardBinding(kCaptureKeyAction, action, text);
    ResetCapture();
}

// The second password of the character select panel: created, confirmed or entered in the movie's password
// pop-up and checked by the server before a start or a delete goes ahead. The digits live only as long as the
// flow needs them: the first entry of a new password until its confirmation, and every buffer that carried
// them is overwritten once it is sent, refused, cancelled or the panel is left. They are never logged.
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"

#include <algorithm>

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameText.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint8_t kStateNotSet = 0;
constexpr uint8_t kStateSet = 1;
constexpr uint8_t kStateAllowed = 2;
constexpr uint8_t kStateWebCheck = 3;
constexpr uint8_t kKindCreate = 1;
constexpr uint8_t kKindCheck = 2;
constexpr uint8_t kKindDeclined = 3;
constexpr uint8_t kKindWebCheck = 4;
constexpr uint16_t kCreateQuestionPopup = 49720;
constexpr uint16_t kSameDigitsPopup = 49722;
constexpr uint16_t kWrongPasswordPopup = 49724;
constexpr uint16_t kWebCheckPopup = 49726;
constexpr uint16_t kWebCheckAddressText = 49790;

// Overwrites through a volatile pointer, so that the compiler keeps the writes to a buffer about to die.
template <class T, size_t N> void Wipe(std::array<T, N>& values)
{
    volatile T* cell = values.data();
    for (size_t i = 0; i < N; ++i)
        cell[i] = T{};
}
} // namespace

bool CharacterSelectPanel_cl::AreAllDigitsEqual(const std::array<int32_t, kPasswordDigits>& digits)
{
    return std::all_of(digits.begin(), digits.end(), [&](int32_t digit) { return digit == digits[0]; });
}

void CharacterSelectPanel_cl::SetPasswordPopupVisible(bool visible)
{
    InvokeRoot("SetPasswordPopupVisible", VScaleformValueArg{visible});
    InvokeRoot("SetPasswordPopupClear");
}

void CharacterSelectPanel_cl::SetPasswordPopupMode(int32_t mode)
{
    m_iPasswordPopupMode = mode;
    SendText();
}

void CharacterSelectPanel_cl::WipePasswordDigits()
{
    Wipe(m_aPasswordDigits);
    m_bPasswordDigitsStored = false;
    // A confirmation has nothing left to compare with: the next entry starts the new password again.
    if (m_iPasswordPopupMode == kPasswordConfirm) m_iPasswordPopupMode = kPasswordCreate;
}

void CharacterSelectPanel_cl::SendSecondPassword(uint8_t kind, const std::array<int32_t, kPasswordDigits>* digits)
{
    // The kind byte, the digits as characters, the terminator.
    std::array<char, kPasswordDigits + 2> buffer{};
    buffer[0] = static_cast<char>(kind);
    if (digits)
    {
        for (size_t i = 0; i < kPasswordDigits; ++i)
            buffer[i + 1] = static_cast<char>('0' + (*digits)[i]);
    }
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SECOND_PASSWORD(buffer.data());
    Wipe(buffer);
}

void CharacterSelectPanel_cl::RequestAction()
{
    uint8_t state = m_bySecondPasswordState;
    if (CServerOptionManager::GetInstance().GetServerOption(CServerOptionManager::kPasswordOption) == 0)
        state = kStateAllowed;
    switch (state)
    {
    case kStateNotSet:
        OpenOutGamePopup(kCreateQuestionPopup,
                         [this](int32_t button)
                         {
                             if (button == 0)
                             {
                                 SetPasswordPopupMode(kPasswordCreate);
                                 SetPasswordPopupVisible(true);
                             }
                             else
                             {
                                 SendSecondPassword(kKindDeclined, nullptr);
                             }
                             return true;
                         });
        break;
    case kStateSet:
        SetPasswordPopupMode(kPasswordEnter);
        SetPasswordPopupVisible(true);
        break;
    case kStateAllowed:
        if (m_iPendingAction == kActionStart)
            EnterGame();
        else if (m_iPendingAction == kActionDelete)
            DeleteSelectedCharacter();
        SetPasswordPopupVisible(false);
        break;
    case kStateWebCheck:
        SendSecondPassword(kKindWebCheck, nullptr);
        break;
    default:
        break;
    }
}

void CharacterSelectPanel_cl::ProcessPasswordInput(const std::array<int32_t, kPasswordDigits>& digits)
{
    switch (m_iPasswordPopupMode)
    {
    case kPasswordCreate:
        if (AreAllDigitsEqual(digits))
        {
            OpenOutGamePopup(kSameDigitsPopup);
            SetPasswordPopupVisible(false);
            return;
        }
        m_aPasswordDigits = digits;
        m_bPasswordDigitsStored = true;
        SetPasswordPopupMode(kPasswordConfirm);
        InvokeRoot("SetPasswordPopupClear");
        return;
    case kPasswordConfirm:
        if (!m_bPasswordDigitsStored || digits != m_aPasswordDigits)
        {
            WipePasswordDigits();
            m_iPasswordPopupMode = kPasswordCreate;
            OpenOutGamePopup(kWrongPasswordPopup);
            SendText();
            InvokeRoot("SetPasswordPopupClear");
            return;
        }
        SendSecondPassword(kKindCreate, &digits);
        WipePasswordDigits();
        return;
    case kPasswordEnter:
        if (AreAllDigitsEqual(digits))
        {
            OpenOutGamePopup(kWrongPasswordPopup);
            SetPasswordPopupVisible(false);
            return;
        }
        SendSecondPassword(kKindCheck, &digits);
        return;
    default:
        return;
    }
}

void CharacterSelectPanel_cl::ShowPasswordResult(int32_t result)
{
    const int32_t popup = result != 0 ? result : kWrongPasswordPopup;
    InvokeRoot("SetPasswordPopupClear");
    switch (m_bySecondPasswordState)
    {
    case kStateNotSet:
        if (popup > 0 && popup <= UINT16_MAX)
        {
            SetPasswordPopupVisible(false);
            OpenOutGamePopup(static_cast<uint16_t>(popup));
        }
        break;
    case kStateSet:
        OpenOutGamePopup(kWrongPasswordPopup);
        break;
    case kStateWebCheck:
        SetPasswordPopupVisible(false);
        OpenOutGamePopup(kWebCheckPopup,
                         [](int32_t)
                         {
                             OpenWebLink(GetUIString(kWebCheckAddressText));
                             return true;
                         });
        break;
    default:
        break;
    }
}

void CharacterSelectPanel_cl::OnClickPasswordConfirm(const VOnExternalInterfaceCall& call)
{
    std::array<int32_t, kPasswordDigits> digits{};
    for (uint32_t i = 0; i < kPasswordDigits; ++i)
    {
        const int32_t digit = call.Arg(i).GetInt();
        if (digit < 0 || digit > 9)
        {
            Wipe(digits);
            return;
        }
        digits[i] = digit;
    }
    ProcessPasswordInput(digits);
    Wipe(digits);
}

void CharacterSelectPanel_cl::OnClickPasswordCancel(const VOnExternalInterfaceCall&)
{
    WipePasswordDigits();
    SetPasswordPopupVisible(false);
    SetStartBtnEnabled(true);
}

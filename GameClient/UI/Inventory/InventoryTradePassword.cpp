// The trade-password gate of the inventory: the pending action, the server's state and the pop-up through which
// the player registers or enters the four digits. The digits live only while one entry is being made: they are
// never shown or logged, and they are wiped once sent, when the pop-up is cancelled and when the window closes.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Senders/RequestRow.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{
enum TradeGateKind : int32_t
{
    kDiscard = 0,
    kTradeRequest = 1,
    kTradeAccept = 2,
    kPersonalShop = 3,
    kMailOfValue = 4,
    kMarketRegistration = 5,
    kMarketPurchase = 6,
};

// The request kinds of the trade-password request.
constexpr uint8_t kSendNewPassword = 1;
constexpr uint8_t kSendPassword = 2;
constexpr uint8_t kDeclineRegistration = 3;
constexpr uint8_t kAskLockedState = 4;

constexpr uint16_t kRegisterOfferPopup = 49734;
constexpr uint16_t kEqualNewDigitsPopup = 49728;
constexpr uint16_t kMismatchPopup = 49730;
constexpr uint16_t kEqualDigitsPopup = 49724;
constexpr uint16_t kLockedPopup = 49732;
constexpr uint16_t kLockedHelpAddressText = 49790;
constexpr int32_t kTradeCancelledText = 52403;
// The pop-up's heading of each mode, then its two button labels.
constexpr uint16_t kModeTexts[] = {49703, 49704, 49705};
constexpr uint16_t kSecondButtonText = 2;
constexpr uint16_t kFirstButtonText = 1;

bool AllEqual(const InventoryDialog_cl::PasswordDigits& digits)
{
    return std::all_of(digits.begin(), digits.end(), [&digits](int32_t digit) { return digit == digits[0]; });
}

bool IsDigit(double value)
{
    return value >= 0.0 && value < 10.0;
}

// The request's buffer: the kind byte, then the text; the sender wipes the text, the caller the rest.
void SendPasswordRequest(uint8_t kind, const InventoryDialog_cl::PasswordDigits* digits)
{
    std::array<char, 2 + InventoryDialog_cl::kPasswordDigits> buffer{};
    buffer[0] = static_cast<char>(kind);
    if (digits)
        for (size_t i = 0; i < digits->size(); ++i)
            buffer[1 + i] = static_cast<char>('0' + (*digits)[i]);
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_PASSWORD(buffer.data());
    WipeSecret(buffer.data(), buffer.size());
}

void OpenGatePopup(uint16_t popupId, int32_t boxId, MessageBoxCallback callback = nullptr)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, boxId, std::move(callback));
}

// The address of the locked gate's help page is a table text; it opens through the one web-link opener, which
// takes only web addresses and never starts a shell.
bool OpenLockedHelpPage(int32_t)
{
    OpenWebLink(GetUIString(kLockedHelpAddressText));
    return true;
}
} // namespace

// Nothing of the previous character's gate may act for the next one: its state, its pending action and item.
void InventoryDialog_cl::ResetTradePasswordGate()
{
    SetPasswordPopupVisible(false);
    WipePasswordDigits();
    m_tradeGate = TradePasswordGate{};
}

uint8_t InventoryDialog_cl::GetTradePasswordState(int32_t kind) const
{
    if (kind == kDiscard || CServerOptionManager::GetInstance().GetServerOption(CServerOptionManager::kPasswordOption) == 0)
        return kPasswordPassed;
    return m_tradeGate.state;
}

// The server's word without an action waiting (its first, before play, or one after the action ran) only keeps
// its state: nothing opens and nothing is sent.
bool InventoryDialog_cl::CheckTradePassword(int32_t kind)
{
    if (kind != kTradeGateResume) m_tradeGate.pendingKind = kind;
    if (m_tradeGate.pendingKind == kNoTradeAction) return false;
    if (!IsOpen())
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
    switch (GetTradePasswordState(m_tradeGate.pendingKind))
    {
    case kPasswordNone:
        OpenGatePopup(kRegisterOfferPopup, kRegisterOfferPopup,
                      [](int32_t button)
                      {
                          InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
                          if (!inventory) return true;
                          if (button == 0)
                          {
                              inventory->m_tradeGate.mode = kPopupNewPassword;
                              inventory->SetPasswordPopupVisible(true);
                          }
                          else if (button == 1)
                              SendPasswordRequest(kDeclineRegistration, nullptr);
                          return true;
                      });
        return false;
    case kPasswordAsked:
        m_tradeGate.mode = kPopupEnterPassword;
        SetPasswordPopupText();
        SetPasswordPopupVisible(true);
        return false;
    case kPasswordPassed:
    {
        const bool performed = PerformPendingTradeAction();
        m_tradeGate.pendingKind = kNoTradeAction;
        if (performed) SetPasswordPopupVisible(false);
        return true;
    }
    case kPasswordLocked:
        SendPasswordRequest(kAskLockedState, nullptr);
        return false;
    default:
        return false;
    }
}

bool InventoryDialog_cl::PerformPendingTradeAction()
{
    const TradeGateItem& item = m_tradeGate.item;
    switch (m_tradeGate.pendingKind)
    {
    case kDiscard:
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BREAK(item.containerKind, item.slot, item.serverId, item.count);
        return true;
    case kTradeRequest:
        if (PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>()) trade->RequestTrade(0);
        return true;
    case kTradeAccept:
        // The partner's request is shown again: the player accepts it now that the password has passed.
        if (PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>()) trade->ReceiveTradeRequest(0);
        return true;
    case kPersonalShop:
        if (PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>()) shop->StartShop(0);
        return true;
    case kMailOfValue:
        if (MailWriteDialog_cl* mail = FindDialog<MailWriteDialog_cl>()) mail->SendPendingMail();
        return true;
    case kMarketRegistration:
    {
        ExchangeDialog_cl* market = FindDialog<ExchangeDialog_cl>();
        const VUserInterfaceItem* slot = FindByServerId(item.serverId);
        InGamePanel_cl* panel = GetInGamePanel();
        if (!market || !slot || !panel) return false;
        if (!market->IsOpen())
        {
            market->SetReservedTab(ExchangeDialog_cl::kMyListTab);
            panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
        }
        if (market->IsEntryPopupOpen()) market->ShowEntryPopup(false, nullptr);
        market->ShowEntryPopup(true, slot);
        return true;
    }
    case kMarketPurchase:
        if (ExchangeDialog_cl* market = FindDialog<ExchangeDialog_cl>())
            if (const ExchangeSearchEntry* entry =
                    CItemExchangeManager::GetInstance().FindSearchResult(market->GetSelectedSearchEntry()))
                market->ShowBuyPopup(true, entry);
        return true;
    default:
        return true;
    }
}

void InventoryDialog_cl::ApplyTradePasswordReply(int32_t result, uint8_t state)
{
    SetTradePasswordState(state);
    if (result == 0 && state != kPasswordLocked)
        CheckTradePassword(kTradeGateResume);
    else
        OnTradePasswordFailed(result);
}

void InventoryDialog_cl::OnTradePasswordFailed(int32_t result)
{
    InvokeRoot("SetPasswordPopupClear");
    switch (m_tradeGate.state)
    {
    case kPasswordNone:
        if (result < 1) return;
        // The server's code names the box; one beyond the pop-up ids names none.
        if (result > std::numeric_limits<uint16_t>::max())
        {
            CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::OnTradePasswordFailed>> no pop-up (%d)", result);
            return;
        }
        OpenGatePopup(static_cast<uint16_t>(result), result,
                      [](int32_t)
                      {
                          InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
                          if (!inventory) return true;
                          inventory->m_tradeGate.mode = kPopupNewPassword;
                          inventory->SetPasswordPopupText();
                          inventory->InvokeRoot("SetPasswordPopupClear");
                          return true;
                      });
        return;
    case kPasswordAsked:
        OpenGatePopup(kMismatchPopup, kMismatchPopup);
        return;
    case kPasswordLocked:
        SetPasswordPopupVisible(false);
        OpenGatePopup(kLockedPopup, kLockedPopup, OpenLockedHelpPage);
        if (m_tradeGate.pendingKind == kTradeAccept)
            CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kTradeCancelledText);
        return;
    default:
        return;
    }
}

void InventoryDialog_cl::SubmitPasswordDigits(const PasswordDigits& digits)
{
    switch (m_tradeGate.mode)
    {
    case kPopupNewPassword:
        if (AllEqual(digits))
        {
            RefusePasswordEntry(kEqualNewDigitsPopup);
            return;
        }
        m_tradeGate.digits = digits;
        m_tradeGate.mode = kPopupConfirmPassword;
        SetPasswordPopupText();
        InvokeRoot("SetPasswordPopupClear");
        return;
    case kPopupConfirmPassword:
        if (digits == m_tradeGate.digits)
        {
            SendTradePassword();
            return;
        }
        m_tradeGate.mode = kPopupNewPassword;
        RefusePasswordEntry(kMismatchPopup);
        return;
    case kPopupEnterPassword:
        if (AllEqual(digits))
        {
            RefusePasswordEntry(kEqualDigitsPopup);
            return;
        }
        m_tradeGate.digits = digits;
        SendTradePassword();
        return;
    default:
        return;
    }
}

// A refused entry starts over: its box, the mode's text, the pop-up's digits cleared and none kept.
void InventoryDialog_cl::RefusePasswordEntry(uint16_t popupId)
{
    WipePasswordDigits();
    OpenGatePopup(popupId, popupId);
    SetPasswordPopupText();
    InvokeRoot("SetPasswordPopupClear");
}

void InventoryDialog_cl::SendTradePassword()
{
    if (m_tradeGate.mode == kPopupConfirmPassword)
        SendPasswordRequest(kSendNewPassword, &m_tradeGate.digits);
    else if (m_tradeGate.mode == kPopupEnterPassword)
        SendPasswordRequest(kSendPassword, &m_tradeGate.digits);
    WipePasswordDigits();
}

void InventoryDialog_cl::SetPasswordPopupVisible(bool show)
{
    if (show == m_tradeGate.shown) return;
    if (HasFlashRoot())
    {
        m_tradeGate.shown = show;
        InvokeRoot("SetPasswordPopupVisible", VScaleformValueArg{show});
    }
    InvokeRoot("SetPasswordPopupClear");
    SetPasswordPopupText();
}

void InventoryDialog_cl::SetPasswordPopupText() const
{
    const int32_t mode = m_tradeGate.mode;
    if (mode < kPopupNewPassword || mode > kPopupEnterPassword) return;
    const std::u16string heading = GetUIString(kModeTexts[mode]);
    const std::u16string second = GetUIString(kSecondButtonText);
    const std::u16string first = GetUIString(kFirstButtonText);
    InvokeRoot("SetPasswordPopupText", VScaleformValueArg{heading, second, first});
}

bool InventoryDialog_cl::HoldsPasswordDigits() const
{
    return std::any_of(m_tradeGate.digits.begin(), m_tradeGate.digits.end(), [](int32_t digit) { return digit != 0; });
}

// A confirmation without the first entry it confirms cannot be made: the pop-up asks for a first entry again.
void InventoryDialog_cl::WipePasswordDigits()
{
    WipeSecret(m_tradeGate.digits.data(), sizeof(m_tradeGate.digits));
    if (m_tradeGate.mode == kPopupConfirmPassword) m_tradeGate.mode = kPopupNewPassword;
}

void InventoryDialog_cl::OnPasswordPopupConfirm(const VOnExternalInterfaceCall& call)
{
    PasswordDigits digits{};
    for (uint32_t i = 0; i < kPasswordDigits; ++i)
    {
        const VScaleformValueConst& arg = call.Arg(i);
        if (!arg.IsNumber() || !IsDigit(arg.GetNumber()))
        {
            // The values themselves are the player's secret: the line names only the refusal.
            CDebugLog::GetInstance()->ShowLog(1, "InventoryDialog_cl::OnPasswordPopupConfirm>> not four digits");
            WipeSecret(digits.data(), sizeof(digits));
            return;
        }
        digits[i] = arg.GetInt();
    }
    const int32_t pending = m_tradeGate.pendingKind;
    if ((pending == kTradeRequest || pending == kTradeAccept) && m_tradeGate.mode == kPopupNewPassword && !IsOpen())
        DialogToggle(nullptr);
    SubmitPasswordDigits(digits);
    WipeSecret(digits.data(), sizeof(digits));
}

void InventoryDialog_cl::OnPasswordPopupCancel(const VOnExternalInterfaceCall&)
{
    SetPasswordPopupVisible(false);
    WipePasswordDigits();
    if (m_tradeGate.pendingKind == kTradeAccept) CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kTradeCancelledText);
}

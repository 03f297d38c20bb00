#pragma once
// Dialog type 29 of the in-game panel (movie "mailwrite", root clip "MailWriteDialog"): the player writes a mail to
// another character, with a title, a body and money, and sends it. Sending refuses the player's own name and a
// receiver shorter than two characters, fills an empty title and body with their default texts, refuses
// forbidden words, and refuses money plus postage beyond the player's money. Up to five items dragged from the
// inventory go with it; the postage grows with the money and the number of items. A mail of value passes the
// trade-password gate first. The mail box and the reading window open it.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class MailWriteDialog_cl : public UIObjectOf<MailWriteDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailWriteDialog_cl";
    static constexpr const char* kRootClip = "MailWriteDialog";
    static constexpr const char* kLoadCallback = "onLoadMailWrite";
    static constexpr int32_t kDialogType = 29;
    static constexpr DialogSlot kSlot{{u"mailwrite"}, {}, DialogSlot::kCursor, DialogSlot::kOnDemand};
    static constexpr int64_t kBasePostage = 100;
    static constexpr size_t kAttachmentCount = 5;
    // The container kind of an attachment entry that names no item.
    static constexpr uint8_t kEmptyAttachmentKind = 19;
    static constexpr uint16_t kOwnNamePopup = 2266;
    static constexpr uint16_t kBadReceiverPopup = 2267;
    static constexpr uint16_t kNotEnoughMoneyPopup = 55302;
    static constexpr uint16_t kNotMailableText = 55304;
    // The slot kind of the attachment slots, which no inventory slot has.
    static constexpr int32_t kAttachmentSlotKind = 19;
    // While the window is open a click on an inventory item goes into the mail.
    static constexpr int32_t kInventoryClickMail = 7;
    static const MovieCallbackRows<MailWriteDialog_cl> kCallbacks;

    // Money / 20 (towards zero) + the base postage + 100 × n × (n + 4) for n attachments.
    static int64_t CalcPostage(int64_t money, int32_t attachments);

    void Open(VTypedObject* argument) override;
    void Close() override;
    // The money input box's amount, while the window asked for it.
    bool OnDivideBoxOK(int64_t amount) override;
    // An item dragged from another window onto an attachment slot (0..4); false when refused.
    bool DropItem(VUserInterfaceItem* dragged, int32_t index) override;
    void OnRightClickSlot(int32_t index) override { RemoveItemFromSlot(index); }
    bool ShowSlotToolTip(int32_t index) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;
    void RemoveItemFromSlot(int32_t index);
    int32_t CountAttachments() const;

    // The form shows the stored money, texts and the player's money again, with the base postage.
    void ResetForm();
    void SetSendMoney(int64_t amount);
    void SetReceiver(const std::u16string& receiver);
    void SetTitle(const std::u16string& title);
    void SetContent(const std::u16string& content);
    // The player's send: the checks, then the mail goes (or waits for the trade-password gate).
    void OnSend(const std::u16string& receiver, const std::u16string& title, const std::u16string& content);
    // Sends the prepared mail and closes the window; nothing without a prepared receiver.
    void SendPendingMail();

    int64_t GetMoney() const { return m_money; }
    const std::u16string& GetTitle() const { return m_title; }
    const std::u16string& GetReceiver() const { return m_receiver; }
    int64_t GetPostage() const { return m_postage; }
    const STMailSendRequest& GetPendingSend() const { return m_pendingSend; }
    bool HasContentFocus() const { return m_contentFocus; }

private:
    void _OnClickInputSendMoney(const VOnExternalInterfaceCall& call);
    void _OnClickInit(const VOnExternalInterfaceCall& call);
    void _OnClickSend(const VOnExternalInterfaceCall& call);
    void _OnClickClose(const VOnExternalInterfaceCall& call);
    void _OnInputContentFocusIn(const VOnExternalInterfaceCall& call);
    void _OnInputContentFocusOut(const VOnExternalInterfaceCall& call);
    // The body field has the keyboard focus, and with it the panel's text input.
    void SetContentFocus(bool focused);

    void SetPostage(int64_t postage);
    void MarkInInventory(const VUserInterfaceItem& slot, bool inUse) const;
    // Every filled slot's item is free in the inventory again; the slots keep them when keepSlots is set.
    void ReleaseSlots(bool keepSlots);
    // The attachments in the inventory as the request names them; returns how many.
    int32_t CollectAttachments();
    void ClearPendingSend();
    // Title and body checked for forbidden words; true (and the box) when either holds one.
    bool RefusesForbiddenWords(std::u16string title, std::u16string content) const;
    void ToggleClosed();

    std::array<VUserInterfaceItem, kAttachmentCount> m_slots{};
    uint32_t m_npcId = 0;
    bool m_contentFocus = false;
    int32_t m_pendingInput = 0;
    int64_t m_money = 0;
    int64_t m_postage = 0;
    std::u16string m_title;
    std::u16string m_receiver;
    std::u16string m_content;
    STMailSendRequest m_pendingSend;
    bool m_textsShown = false;
};

#pragma once
// Dialog type 61 of the in-game panel (movie "cashradiopopup"): the pop-up of a broadcast item, in which the
// player writes one message to the whole server, with up to three item links, and sends it as a megaphone.
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <cstdint>
#include <string>

struct STItemInfo;
class VUserInterfaceItem;

class ServerRadioDialog_cl : public UIObjectOf<ServerRadioDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 61;
    static constexpr DialogSlot kSlot{{u"cashradiopopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "ServerRadioDialog_cl";
    static constexpr const char* kRootClip = "ServerRadioDialog";
    static constexpr const char* kLoadCallback = "onLoadCashRadioPopup";
    static const MovieCallbackRows<ServerRadioDialog_cl> kCallbacks;
    static constexpr size_t kMaxTextLength = 255;

    // The inventory names the broadcast item before it opens the pop-up through the panel; an opening without
    // an item with its table rows closes the pop-up again at once.
    void OfferSourceItem(VUserInterfaceItem* item) { m_offeredItem = item; }
    void Open(VTypedObject* arg) override;
    // Puts the link into the pop-up's text; nothing while the pop-up's movie is not there.
    void AddItemLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item);
    const VUserInterfaceItem* GetSourceItem() const { return m_sourceItem; }

private:
    // "onCashRadioPopupSendButton"(text, link array).
    void _OnClickSend(const VOnExternalInterfaceCall& call);
    void ClosePopup() const;

    VUserInterfaceItem* m_offeredItem = nullptr;
    VUserInterfaceItem* m_sourceItem = nullptr;
    bool m_textsSet = false;
};

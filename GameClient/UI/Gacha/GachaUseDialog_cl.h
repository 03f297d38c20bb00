#pragma once
// Dialog type 71 of the in-game panel (movie "gachapopup"): the pop-up through which the player opens a gacha
// item from the inventory. It shows the ticket (icon, grade frame, stack count, name) with a single and a plural
// use (at most ten). A use is tested (room for the prizes, the group's use period), confirmed in the message
// box, and then the movie plays its loading animation; when that ends the movie calls back and the request
// goes out. The reply closes the pop-up and opens the result window, which is told the used item and its
// presentation kind just before the request is sent. The pop-up keeps the ticket by its server id and looks it
// up in the inventory whenever it needs it.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

class VUserInterfaceItem;

class GachaUseDialog_cl : public UIObjectOf<GachaUseDialog_cl, QuillmarshDialogBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kClassName = "GachaUseDialog_cl";
    static constexpr int32_t kDialogType = 71;
    static constexpr DialogSlot kSlot{{u"gachapopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "GachaUseDialog";
    static constexpr const char* kLoadCallback = "onLoadGachaPopup";
    static const MovieCallbackRows<GachaUseDialog_cl> kCallbacks;
    // The dialog flag held while the loading animation runs: the escape key is taken then.
    static constexpr uint32_t kLoadingFlag = DialogSlot::kHoldCursor;
    // The runtime bits: the pointer over the ticket, the labels sent once.
    static constexpr uint32_t kRuntimeTicketOver = 0x01;
    static constexpr uint32_t kRuntimeLabelsSent = 0x02;

    // Listens for the world going away for as long as it lives, and for the panel's transient close once opened.
    GachaUseDialog_cl();
    ~GachaUseDialog_cl() override;
    GachaUseDialog_cl(const GachaUseDialog_cl&) = delete;
    GachaUseDialog_cl& operator=(const GachaUseDialog_cl&) = delete;

    void Initialize() override;
    void Deinitialize() override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    // A request whose reply the socket no longer waits for has lost it: the pop-up stops waiting.
    void Update(float timeDelta) override;
    // Either engine callback closes an open pop-up.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // The gacha item the inventory hands over by its server id; the pop-up is filled with it once its movie is
    // there (an open pop-up keeps the ticket it shows: the inventory hands nothing over then).
    void SetGachaItem(int64_t serverId);
    int64_t GetReservedServerId() const { return m_reservedServerId; }
    // The answer of a confirmation: true starts the loading animation (and its sound), false ends the movie's
    // waiting state.
    void SuccessUseGacha(bool ok);
    // The request failed or its reply was lost: the loading state ends, so that the escape key closes the
    // pop-up again.
    void EndLoading();
    // No request is on its way after all: the loading state ends and the movie stops waiting.
    void AbandonUse();
    bool IsLoading() const { return (GetDialogFlags() & kLoadingFlag) != 0; }
    int32_t GetPluralCount() const { return m_pluralCount; }
    int32_t GetMarkedItemId() const { return m_markedItemId; }
    // The server id of the ticket shown; 0 when none.
    int64_t GetShownServerId() const { return m_gachaServerId; }

private:
    void OnUsePlural(const VOnExternalInterfaceCall& call);
    void OnUse(const VOnExternalInterfaceCall& call);
    void OnGachaSlotOver(const VOnExternalInterfaceCall& call);
    void OnGachaSlotOut(const VOnExternalInterfaceCall& call);
    void OnCompleteUseGacha(const VOnExternalInterfaceCall& call);

    // The inventory slot of the ticket shown; null when none or it is gone.
    VUserInterfaceItem* GachaSlot() const;
    void TryUse(int32_t count);
    void SetTexts();
    void Unmark();
    void CloseThroughPanel();
    void ListenForTransientClose();

    VisCallback_cl* m_transientCallback = nullptr;
    int64_t m_gachaServerId = 0;
    int32_t m_markedItemId = 0;
    int32_t m_pluralCount = 0;
    int64_t m_reservedServerId = 0;
    bool m_awaitingReply = false;
};

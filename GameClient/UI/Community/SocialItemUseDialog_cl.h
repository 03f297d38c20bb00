#pragma once
// Dialog type 74 of the in-game panel (movie "socialitem", clip "SocialItemUseDialog"): while the local player uses
// a placed social item, it shows the item's icon and grade frame, its kind, the time it has left, whether its
// owner is using it and how many others use it of how many it takes. Its close button and the Escape key ask the
// server to end the use; the play scene's social-item messages open and close the window.
#include <cstdint>
#include <functional>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CSocialItemObject;

class SocialItemUseDialog_cl : public UIObjectOf<SocialItemUseDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SocialItemUseDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<SocialItemUseDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr const char* kRootClip = "SocialItemUseDialog";
    static constexpr const char* kLoadCallback = "onLoadSocialItem";
    static constexpr int32_t kDialogType = 74;
    static constexpr DialogSlot kSlot{{u"socialitem"},
                                      {},
                                      (DialogSlot::kDialogModalFlags & ~DialogSlot::kEscape) | DialogSlot::kKeepOpen,
                                      DialogSlot::kOnDemand};
    static const MovieCallbackRows<SocialItemUseDialog_cl> kCallbacks;
    // The server's clock in seconds (0 while it is not known), handed over at start-up; without one the time
    // left does not run down.
    static void SetServerClock(std::function<int64_t()> clock);

    void Deinitialize() override;
    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Takes what the window shows of a placed item: ids, time left (from now on the server's clock) and users.
    void SetSocialItemInfo(const CSocialItemObject* item);
    void SetUserNum(bool ownerUsing, int32_t otherUsers, int32_t capacity);
    void ClearSocialItemInfo();
    // Shows the held item; without one the window asks the server to end the use.
    void RefreshSocialItem();
    void OnClickSocialClose();
    // The held item's tooltip.
    void OnOverSocialItem();

    bool HasItem() const { return m_hasItem; }
    uint32_t GetObjectId() const { return m_objectId; }
    uint32_t GetItemId() const { return m_itemId; }
    uint16_t GetKindId() const { return m_kindId; }
    int64_t GetRemainingSeconds() const { return m_remainingSeconds; }
    int32_t GetHours() const { return m_hours; }
    int32_t GetMinutes() const { return m_minutes; }
    bool IsOwnerUsing() const { return m_ownerUsing; }
    int32_t GetOtherUsers() const { return m_otherUsers; }
    int32_t GetCapacity() const { return m_capacity; }

private:
    void _OnClickSocialClose(const VOnExternalInterfaceCall& call);
    void _OnOverSocialItem(const VOnExternalInterfaceCall& call);
    void _OnOutSocialItem(const VOnExternalInterfaceCall& call);
    void SendStop() const;

    bool m_hasItem = false;
    uint32_t m_objectId = 0;
    uint32_t m_itemId = 0;
    uint16_t m_kindId = 0;
    int64_t m_remainingSeconds = 0;
    int64_t m_timeStamp = 0;
    int32_t m_hours = 0;
    int32_t m_minutes = 0;
    bool m_ownerUsing = false;
    int32_t m_otherUsers = 0;
    int32_t m_capacity = 0;
    bool m_movieSetUp = false;
};

#pragma once
// Dialog type 24 of the in-game panel (movie "addfriend", movie value "AddfriendDialog"): the player types a name
// and searches; the community manager keeps the server's answer and the dialog lists it with level and place. A
// click on a listed character invites it as a friend, unless it is a friend (or asks to be one) or blocked.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AddFriendDialog_cl : public UIObjectOf<AddFriendDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AddFriendDialog_cl";
    static constexpr const char* kRootClip = "AddfriendDialog";
    static constexpr const char* kLoadCallback = "onLoadFriendAdd";
    static constexpr int32_t kDialogType = 24;
    static constexpr DialogSlot kSlot{{u"addfriend"}, {}, DialogSlot::kCursor, DialogSlot::kOnDemand};
    static constexpr uint16_t kAlreadyFriendPopup = 55101;
    static constexpr uint16_t kBlockedPopup = 55105;
    static const MovieCallbackRows<AddFriendDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;
    void Close() override;
    // A character entering the game server: once the window has been open, the community manager's lists of the
    // last character empty and the search list redraws.
    void ClearAll() override;
    // Enter in the open dialog searches, as its button does, and goes no further.
    bool OnEnterEvent() override;
    // The movie's list shows the community manager's search results.
    void RefreshFindResult() const;
    // The invitation of a listed character.
    void InviteListed(uint32_t characterId) const;

private:
    void _OnClickSearch(const VOnExternalInterfaceCall& call);
    void _OnClickList(const VOnExternalInterfaceCall& call);

    bool m_openedOnce = false;
};

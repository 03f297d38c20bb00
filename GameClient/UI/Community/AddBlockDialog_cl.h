#pragma once
// Dialog type 25 of the in-game panel (movie "blockfriend", root clip "AddBlockDialog"): the player types the name
// of a character to block. The player's own name is ignored, a name already blocked is refused, a friend entry
// whose relation asks for it (a waiting request, say) is confirmed first; the sent request closes the window.
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AddBlockDialog_cl : public UIObjectOf<AddBlockDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AddBlockDialog_cl";
    static constexpr const char* kRootClip = "AddBlockDialog";
    static constexpr const char* kLoadCallback = "onLoadBlackFriend";
    static constexpr int32_t kDialogType = 25;
    static constexpr DialogSlot kSlot{{u"blockfriend"}, {}, DialogSlot::kCursor, DialogSlot::kOnDemand};
    static constexpr uint16_t kAlreadyBlockedPopup = 55105;
    static constexpr uint16_t kBlockFriendPopup = 2130;
    static const MovieCallbackRows<AddBlockDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;
    void Close() override;
    // Enter in the open dialog blocks, as its button does, and goes no further.
    bool OnEnterEvent() override;
    // The block step for a typed name.
    void RequestBlock(const std::u16string& name);

private:
    void _OnClickBlockEvent(const VOnExternalInterfaceCall& call);
    static void SendBlock(const std::u16string& name);

    bool m_textsShown = false;
};

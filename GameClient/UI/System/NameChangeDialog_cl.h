#pragma once
// Dialog type 62 of the in-game panel (movie "cashnamechangepopup"): the player types a new character name or a
// new league name after using a name-change item. The name is checked here (length, characters, the name filter,
// the league's current name), confirmed, and sent with the item's inventory place; the server's answer closes
// it. The item is known by its place and server id, looked up again before anything is sent, and carries the
// inventory's in-use mark while the window holds it.
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class NameChangeDialog_cl : public UIObjectOf<NameChangeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "NameChangeDialog_cl";
    static constexpr int32_t kDialogType = 62;
    static constexpr DialogSlot kSlot{
        {u"cashnamechangepopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "NameChangeDialog";
    static constexpr const char* kLoadCallback = "onLoadCashNameChangePopup";
    static const MovieCallbackRows<NameChangeDialog_cl> kCallbacks;
    static constexpr int32_t kCharacterName = 0;
    static constexpr int32_t kLeagueName = 1;
    // The use kinds of the two name-change items.
    static constexpr uint8_t kCharacterNameItem = 65;
    static constexpr uint8_t kLeagueNameItem = 66;
    // The typed-name buffer: 21 characters and the terminator.
    static constexpr size_t kTypedNameChars = 21;

    void Open(VTypedObject* arg) override;
    void Close() override;

    // The inventory place and server id of the item the change is paid with.
    void SetSourceItem(const STItemSlotRef& slot, int64_t serverId)
    {
        m_sourceSlot = slot;
        m_sourceServerId = serverId;
    }
    const STItemSlotRef& GetSourceSlot() const { return m_sourceSlot; }
    int64_t GetSourceServerId() const { return m_sourceServerId; }
    int32_t GetMode() const { return m_mode; }
    int32_t GetHeldItemId() const { return m_heldItemId; }
    const std::u16string& GetTypedName() const { return m_typedName; }

    void SetMode(int32_t mode);
    // The checks of a sent name, then its confirmation.
    void OnSendButton(const std::string& utf8Name);

private:
    void OnCashNameChangePopupSendButton(const VOnExternalInterfaceCall& call);
    void SetType() const;
    void ReleaseHeldItem();
    void TellRefusedCharacters() const;
    // The slot of the source item while it still holds the same item; null otherwise.
    static VUserInterfaceItem* HeldSlot(const STItemSlotRef& slot, int64_t serverId, int32_t itemId);

    STItemSlotRef m_sourceSlot;
    int64_t m_sourceServerId = 0;
    int32_t m_heldItemId = 0;
    int32_t m_mode = -1;
    std::u16string m_typedName;
};

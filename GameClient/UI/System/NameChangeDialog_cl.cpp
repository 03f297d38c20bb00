/*
 * Takes a new character or league name from the movie, checks it and, once the player confirms,
 * sends it with the slot of the item that pays. Open finds that item in the inventory, lets its
 * use kind pick the mode and marks it in use; the mark comes off in Close or at the next Open.
 * OnSendButton runs its checks in order, and a refused name sends nothing. The confirmation
 * callbacks run later, so they work on copies and look the slot up again before sending.
 */
#include "GameClient/UI/System/NameChangeDialog_cl.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kNameTooShortPopup = 1132;
constexpr uint16_t kLeagueNameTooLongPopup = 21038;
constexpr uint16_t kCharacterNameRefusedPopup = 49621;
constexpr uint16_t kNameRefusedTitle = 49600;
constexpr uint16_t kNameRefusedText = 49620;
constexpr uint16_t kCharacterNameConfirmPopup = 18069;
constexpr uint16_t kSameLeagueNamePopup = 18085;
constexpr uint16_t kLeagueNameConfirmPopup = 18086;
constexpr size_t kShortestNewCharacterName = 2;
constexpr size_t kLongestNewLeagueName = 16;
constexpr uint32_t kNewCharacterNameInputChars = 12;
constexpr uint32_t kNewLeagueNameInputChars = 16;
// The two texts of each mode: the caption and the hint.
constexpr uint16_t kNameChangeModeTexts[2][2] = {{45206, 45213}, {45207, 45212}};

void CloseNameChange()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(NameChangeDialog_cl::kDialogType, nullptr);
}

void MarkNameTicketInUse(int32_t itemId, bool on)
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->MarkItemInUse(itemId, on);
}

// Gives 0 when the item or its class is not in the tables, the same value Open uses for an empty
// slot.
uint8_t NameTicketUseKind(const VUserInterfaceItem& slot)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(slot.GetItem().itemId));
    const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
    return classify ? classify->useKind : 0;
}

// An unknown item gives an empty name, and the confirmation still opens with it.
std::u16string NameTicketDisplayName(int32_t itemId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(itemId));
    const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string{};
}

MessageBoxDialog_cl* NameChangeBox()
{
    return GetMessageBox();
}

void NameChangePopup(uint16_t id)
{
    if (MessageBoxDialog_cl* box = NameChangeBox()) box->OpenPopup(id, id, nullptr);
}

void OpenNameRefusedBox()
{
    MessageBoxDialog_cl* box = NameChangeBox();
    if (!box) return;
    const std::u16string ok = GetUIString(kOkUIText);
    // The button falls back to a fixed "OK" when the table's text is empty, so it is never blank.
    box->OpenMessageBox({GetUIString(kNameRefusedTitle), GetUIString(kNameRefusedText), -1, nullptr,
                         ok.empty() ? u"OK" : ok, u"", u""});
}
} // namespace

const MovieCallbackRows<NameChangeDialog_cl> NameChangeDialog_cl::kCallbacks = {
    {"onCashNameChangePopupSendButton", 1, &NameChangeDialog_cl::OnCashNameChangePopupSendButton},
};

VUserInterfaceItem* NameChangeDialog_cl::HeldSlot(const STItemSlotRef& slot, int64_t serverId, int32_t itemId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* item = inventory ? inventory->SearchItem(slot.containerKind, slot.slot) : nullptr;
    // The server id tells whether the slot still holds the same item and not another one of its
    // kind. An itemId of 0 skips the item comparison, which Open needs because it does not know
    // the id yet.
    if (!item || item->GetItem().serverId != serverId || (itemId != 0 && item->GetItem().itemId != itemId)) return nullptr;
    return item;
}

void NameChangeDialog_cl::ReleaseHeldItem()
{
    // Zero means that nothing is held, so a second call does nothing and both Open and Close may
    // call this.
    if (m_heldItemId == 0) return;
    MarkNameTicketInUse(m_heldItemId, false);
    m_heldItemId = 0;
}

void NameChangeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // An item still held from an earlier opening is let go first; the assignment below would
    // overwrite its id, and its mark would stay on.
    ReleaseHeldItem();
    // m_sourceSlot and m_sourceServerId must name the item before Open runs, since they are all it
    // has to find it by.
    const VUserInterfaceItem* slot = HeldSlot(m_sourceSlot, m_sourceServerId, 0);
    const uint8_t useKind = slot ? NameTicketUseKind(*slot) : 0;
    if (useKind != kCharacterNameItem && useKind != kLeagueNameItem)
    {
        // Nothing is held at this point, so the Close that follows has no mark to take off.
        CloseNameChange();
        return;
    }
    SetMode(useKind == kCharacterNameItem ? kCharacterName : kLeagueName);
    // The id is kept here so that the release unmarks this very item, even if the slot holds
    // something else by then.
    m_heldItemId = slot->GetItem().itemId;
    MarkNameTicketInUse(m_heldItemId, true);
}

void NameChangeDialog_cl::Close()
{
    ReleaseHeldItem();
    UIObjectOf::Close();
}

void NameChangeDialog_cl::SetMode(int32_t mode)
{
    // The mode indexes the two rows of kNameChangeModeTexts, so another value is turned away
    // before m_mode changes.
    if (mode != kCharacterName && mode != kLeagueName) return;
    m_mode = mode;
    // SetType reads m_mode, so it must follow the assignment.
    SetType();
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kNameChangeModeTexts[mode][0])),
                                             VScaleformValue(GetUIString(kOkUIText)),
                                             VScaleformValue(GetUIString(kNameChangeModeTexts[mode][1]))});
}

void NameChangeDialog_cl::SetType() const
{
    InvokeRoot("SetType", VScaleformValueArg{VScaleformValue(m_mode)});
    VScaleformValue input;
    // The limit can be set only when the movie has the input field; without it the type is still
    // sent.
    if (GetMovieValue(kRootClip).GetMember("inputTxt", input) && !input.IsUndefined())
    {
        const uint32_t limit = m_mode == kCharacterName ? kNewCharacterNameInputChars : kNewLeagueNameInputChars;
        input.SetMember("maxChars", VScaleformValue(limit));
    }
}

void NameChangeDialog_cl::OnCashNameChangePopupSendButton(const VOnExternalInterfaceCall& call)
{
    OnSendButton(call.m_pArgs[0].GetString());
}

void NameChangeDialog_cl::TellRefusedCharacters() const
{
    if (m_mode == kCharacterName) NameChangePopup(kCharacterNameRefusedPopup);
    else if (m_mode == kLeagueName) OpenNameRefusedBox();
}

void NameChangeDialog_cl::OnSendButton(const std::string& utf8Name)
{
    const std::u16string name = OS::Utf8ToUtf16(utf8Name);
    // The movie's input limits (12 and 16) keep a name well inside the buffer; a longer one is not cut short.
    if (name.size() > kTypedNameChars && m_mode != kLeagueName)
    {
        CDebugLog::GetInstance()->ShowLog(1, "NameChangeDialog_cl::OnSendButton name of %d units",
                                          static_cast<int32_t>(name.size()));
        return;
    }
    // The name is stored before the checks below, so a refused one is kept as well.
    m_typedName = name;
    // An empty name or one of a single unit is refused here; two units pass.
    if (m_mode == kCharacterName && name.size() < kShortestNewCharacterName) return NameChangePopup(kNameTooShortPopup);
    // A league name skips the buffer limit above, so an overlong one gets this pop-up instead of
    // only a log line. 16 units pass and 17 do not.
    if (m_mode == kLeagueName && name.size() > kLongestNewLeagueName) return NameChangePopup(kLeagueNameTooLongPopup);
    const int32_t characters = CheckNameCharacters(name.c_str());
    // Only the results 1 and 2 refuse the name here; with another result it goes on to the name
    // filter.
    if (characters == 1 || characters == 2) return TellRefusedCharacters();
    if (!PassesNameFilter(name.c_str())) return OpenNameRefusedBox();
    MessageBoxDialog_cl* box = NameChangeBox();
    if (!box) return;
    // The button is pressed after this method may have returned and the members may have changed,
    // so the callbacks capture these copies.
    const STItemSlotRef slot = m_sourceSlot;
    const int64_t serverId = m_sourceServerId;
    const int32_t itemId = m_heldItemId;
    const std::u16string itemName = NameTicketDisplayName(itemId);
    if (m_mode == kCharacterName)
    {
        box->OpenPopup(kCharacterNameConfirmPopup, kCharacterNameConfirmPopup,
                       [name, slot, serverId, itemId](int32_t button)
                       {
                           // The window may have let the item go, or the slot changed, while the confirmation
                           // was up: only the item the window still holds pays.
                           const NameChangeDialog_cl* names = FindDialog<NameChangeDialog_cl>();
                           // HeldSlot skips its item comparison for an id of 0, so 0 is ruled out
                           // before the call.
                           if (button == 0 && itemId != 0 && names && names->GetHeldItemId() == itemId &&
                               HeldSlot(slot, serverId, itemId))
                               CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_NAME_CHANGE(name, slot);
                           return true;
                       },
                       name.c_str(), itemName.c_str());
        return;
    }
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Outside a league there is no name to change, and the method ends without a message.
    if (m_mode != kLeagueName || !leagues.IsInLeague()) return;
    // Only an exactly equal name is refused; a change in letter case alone goes through to the
    // confirmation.
    if (name == leagues.GetMyLeague().name) return NameChangePopup(kSameLeagueNamePopup);
    // The league id is read now, so the request is for the league the player was asked about.
    const int32_t leagueId = leagues.GetMyLeague().leagueId;
    box->OpenPopup(kLeagueNameConfirmPopup, kLeagueNameConfirmPopup,
                   [name, slot, serverId, itemId, leagueId](int32_t button)
                   {
                       // Only button 0 sends. The slot is searched again at this moment, so an
                       // item moved or used up during the confirmation sends nothing.
                       if (button == 0 && itemId != 0 && HeldSlot(slot, serverId, itemId))
                           CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_LEAGUE_NAME_CHANGE(
                               leagueId, slot.containerKind, slot.slot, name);
                       return true;
                   },
                   name.c_str(), itemName.c_str());
}

/*
 * Turns a teleport item into a list of destinations and a click on one of them into a district
 * transport request. SetTravelItem has to run before Open, because the in-use mark, the slot
 * refresh and the request all work from the stored item id, and an id of 0 switches each of them
 * off. Table rows pass through IsListed into the movie, and the clicked id comes back through the
 * callback row to RequestTransport. The pending flag guards that last step: sending sets it,
 * opening and closing clear it.
 */
#include "GameClient/UI/Map/TeleportDialog_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint16_t kTeleportTexts[] = {60716, 60717, 25100, 2};
constexpr uint16_t kTeleportIdMask = 0xFFFF;
} // namespace

const MovieCallbackRows<TeleportDialog_cl> TeleportDialog_cl::kCallbacks = {
    {"onClickTransport", 1, &TeleportDialog_cl::_OnClickTransport},
};

void TeleportDialog_cl::SetTravelItem(int32_t itemId, int32_t slot)
{
    m_itemId = itemId;
    m_itemSlot = slot;
}

void TeleportDialog_cl::ProcessToggleReservation()
{
    QuillmarshDialogBase_cl::ProcessToggleReservation();
    SetText(GetUIString(kTeleportTexts[0]), GetUIString(kTeleportTexts[1]), GetUIString(kTeleportTexts[2]),
            GetUIString(kTeleportTexts[3]));
    // Open fills the list too, but SetTransportList returns silently while the clip, the player or
    // the tables are not there; this call covers an Open that came too early for the clip.
    SetTransportList();
}

bool TeleportDialog_cl::OnEscapeEvent()
{
    // A closed dialog returns false and leaves the key unhandled; an open one reports it as
    // handled even when no panel is found to toggle it.
    if (!IsOpen()) return false;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
    return true;
}

// The inventory marks the item in use from the list's opening to its closing.
void TeleportDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    MarkItemInUse(true);
    SetTransportList();
    m_requestPending = false;
}

void TeleportDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // The mark is removed by item id, so this must come before the id is reset: with m_itemId
    // already 0, MarkItemInUse would do nothing and the inventory would keep the mark.
    MarkItemInUse(false);
    m_itemId = 0;
    m_itemSlot = -1;
    m_requestPending = false;
}

void TeleportDialog_cl::MarkItemInUse(bool on) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    if (inventory && m_itemId != 0) inventory->MarkItemInUse(m_itemId, on);
}

void TeleportDialog_cl::RefreshItemSlot() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    // Has an effect only before Close, which forgets both the item and its slot.
    if (inventory && m_itemId != 0) inventory->SetNewIcons(InventoryDialog_cl::GetTabKindForItem(m_itemId), m_itemSlot);
}

void TeleportDialog_cl::SetText(const std::u16string& a, const std::u16string& b, const std::u16string& c,
                                const std::u16string& d) const
{
    InvokeRoot("SetText",
               VScaleformValueArg{VScaleformValue(a), VScaleformValue(b), VScaleformValue(c), VScaleformValue(d)});
}

bool TeleportDialog_cl::IsListed(const tb_Transport_Info& row, uint8_t playerLevel)
{
    // The level limit is inclusive: a row that requires level 30 is listed at level 30 and left
    // out at 29. An episode id of 0 means that no episode is required.
    if (row.kind != kTeleportKind || row.requiredLevel > playerLevel) return false;
    return row.requiredEpisodeId == 0 || CQuestMgr::GetInstance().IsCompleteEpisode(row.requiredEpisodeId) != 0;
}

// One entry per listed row whose destination district has a name, in ascending id order.
void TeleportDialog_cl::SetTransportList() const
{
    // The list's objects are made in the movie the dialog's clip lives in.
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!HasMovieValue(kRootClip) || !movie || !player || !tables) return;
    VScaleformValue list;
    if (!movie->CreateArray(list)) return;
    for (const tb_Transport_Info& row : tables->GetTable<tb_Transport_Info>())
    {
        if (!IsListed(row, player->GetLevel())) continue;
        const tb_district* district = tables->GetDistrict(static_cast<int16_t>(row.destinationDistrictId));
        const tb_UI_String* name = district ? tables->FindUIString(district->nameTextId) : nullptr;
        VScaleformValue entry;
        if (!name || !movie->CreateObject(entry)) continue;
        entry.SetMember("label", VScaleformValue(std::u16string(name->text)));
        entry.SetMember("nId", VScaleformValue(int32_t{row.id}));
        list.PushBack(entry);
    }
    // When no row qualifies, the empty array is still sent, so the movie gets a list either way.
    InvokeRoot("SetTransportList", VScaleformValueArg{list});
}

void TeleportDialog_cl::_OnClickTransport(const VOnExternalInterfaceCall& call)
{
    // A number out of the 32-bit range, or none, reads as 0 and is ignored.
    RequestTransport(static_cast<uint16_t>(call.Arg(0).GetInt() & kTeleportIdMask));
}

// The server checks level, fare and episode again; the dialog only keeps a second click from a second request.
void TeleportDialog_cl::RequestTransport(uint16_t transportId)
{
    if (transportId == 0 || m_itemId == 0 || m_requestPending) return;
    // Stays set until SetRequestPending(false), Open or Close clears it; a click before that is
    // dropped, not queued.
    m_requestPending = true;
    // The id travels as a signed 16-bit number with its bits unchanged: 40000 goes out as -25536,
    // which is 40000 again when read as unsigned.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(
        0, 0, static_cast<int16_t>(transportId), 0, m_itemId);
}

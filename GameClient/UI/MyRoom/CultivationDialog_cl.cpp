// The cultivation window: opening on a pot, the seed slot (a dropped inventory seed carries the inventory's in-use
// mark while the window holds it), the main button's start, cancel and harvest, the sub items, and the status line
// that follows the server clock through the three stages.
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"

#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/GameObject/Player/PollenOpenArg.h"
#include "GameClient/UI/MyRoom/RoomItemIcon.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <limits>

namespace
{
using CultivationCallback = MovieCallback<CultivationDialog_cl>;

constexpr uint8_t kCultivationSeedUseKind = 100;
// UpdateCultivationStatus picks among these five. The empty text also stands while a seed lies in
// the slot but the pot has not been started.
constexpr uint16_t kCultivationStatusEmpty = 34015;
constexpr uint16_t kCultivationStatusFirst = 34016;
constexpr uint16_t kCultivationStatusSecond = 34017;
constexpr uint16_t kCultivationStatusThird = 34018;
constexpr uint16_t kCultivationStatusGrown = 34019;
constexpr uint16_t kCultivationHourWord = 771;
constexpr uint16_t kCultivationMinuteWord = 770;
constexpr uint16_t kCultivationSecondWord = 769;
constexpr uint16_t kCultivationSubItemUnused = 34020;
constexpr uint16_t kCultivationSubItemUsed = 34021;
constexpr uint16_t kCultivationStartText = 34009;
constexpr uint16_t kCultivationCancelText = 34023;
constexpr uint16_t kCultivationHarvestText = 34036;
constexpr uint16_t kCultivationHelpersText = 34039;
constexpr uint16_t kCultivationResultTitle = 34031;
constexpr uint16_t kCultivationResultTitleKindOne = 34032;
constexpr uint16_t kCultivationResultCountText = 34033;
constexpr float kCultivationPercent = 0.01f;
constexpr int64_t kCultivationMsPerSecond = 1000;
constexpr int64_t kCultivationSecondsPerMinute = 60;

// A null record counts as not used, so callers may pass the result of FindPollen unchecked.
bool PotSubItem1Used(const STPollenInfo* pollen)
{
    return pollen && pollen->values[0] != 0;
}

bool PotSubItem2Used(const STPollenInfo* pollen)
{
    return pollen && pollen->values[1] != 0;
}

bool CultivationInventoryHolds(int32_t itemId)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory && inventory->FindSlotByItemId(itemId) != nullptr;
}

const tb_Cultivation* CultivationRowOf(int32_t seedId)
{
    // The id is tested as a signed number before the cast; a negative one would otherwise turn
    // into a huge unsigned row id.
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && seedId > 0 ? tables->GetCultivation(static_cast<uint32_t>(seedId)) : nullptr;
}

// An unknown item gives an empty name, and ConfirmCultivation then opens its box without an
// argument.
std::u16string CultivationItemName(uint32_t itemId)
{
    RoomItemIcon icon;
    return RoomItemIcon::Find(itemId, icon) ? icon.name : std::u16string();
}

// A confirmation whose box id is its pop-up's; only button 0 acts.
void ConfirmCultivation(uint16_t popupId, const std::u16string& argument, std::function<void()> onConfirm)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(
        popupId, popupId,
        [onConfirm = std::move(onConfirm)](int32_t button)
        {
            if (button == 0 && onConfirm) onConfirm();
            return true;
        },
        argument.empty() ? nullptr : argument.c_str());
}

// The start and cancel confirmations read the pot when the player answers: a window closed meanwhile sends nothing.
int32_t OpenCultivationPot()
{
    // 0 stands for no pot, both when the dialog is missing and when it was closed, since Close
    // sets the index back to 0.
    const CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>();
    return dialog ? dialog->GetPollenIndex() : 0;
}
} // namespace

const MovieCallbackRows<CultivationDialog_cl> CultivationDialog_cl::kCallbacks = {
    {"onClickCultivationBtn", CultivationCallback::kAnyArgs, &CultivationDialog_cl::OnClickCultivationBtn},
    {"onClickCultivationItem", 1, &CultivationDialog_cl::OnClickCultivationItem},
    {"onClickCultivationResult", CultivationCallback::kAnyArgs, &CultivationDialog_cl::OnClickCultivationResult},
    {"onRightClickHelper", 1, &CultivationDialog_cl::OnRightClickHelper},
    {"onOverCultivationItem", 1, &CultivationDialog_cl::OnOverCultivationItem},
    {"onOutCultivationItem", 1, &CultivationDialog_cl::OnOutCultivationItem},
    {"onChangeCultivationTab", 1, &CultivationDialog_cl::OnChangeCultivationTab},
};

void CultivationDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
}

// The growth runs on through the stages, 100 for each, and a boundary still belongs to the stage
// it ends: 100.0 is stage 1, 100.5 is stage 2, 300.0 is stage 3 and anything above is 4.
int32_t CultivationDialog_cl::StageOfProgress(float progress)
{
    if (progress <= 100.0f) return 1;
    if (progress <= 200.0f) return 2;
    return progress <= 300.0f ? 3 : 4;
}

// The product depends on how far the plant is: stage 3 and the full growth have their own columns.
// The earlier states give secondItemId, and so does every state once sub item 2 was used.
uint32_t CultivationDialog_cl::ProductItem(const tb_Cultivation& row, int32_t state, bool subItem2Used)
{
    if (!subItem2Used && state == 3) return row.f3_10[4];
    if (!subItem2Used && state == kFullyGrown) return row.f3_10[6];
    return row.secondItemId;
}

int64_t CultivationDialog_cl::RemainingMilliseconds(int64_t seconds)
{
    // The end times come from the server: only a time past the 64-bit range of milliseconds is held to it.
    constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max() / kCultivationMsPerSecond;
    // A time already past becomes 0, so -5 gives 0 and 90 gives 90000. Clamping before the
    // multiplication is what keeps the product from overflowing.
    return std::clamp<int64_t>(seconds, 0, kMaxSeconds) * kCultivationMsPerSecond;
}

// The growth time shortened by the percentage: 120 minutes with 25 percent leaves 90. Fractions
// are cut off, and whatever falls below one minute, including the negative result of more than 100
// percent, becomes 0. The upper bound is applied before the cast because converting a double
// outside the int32_t range is undefined.
int32_t CultivationDialog_cl::ExpectedMinutes(uint32_t growthMinutes, uint32_t percent)
{
    const double growth = static_cast<double>(growthMinutes);
    const double minutes = growth - growth * (static_cast<double>(percent) * kCultivationPercent);
    return minutes < 1.0 ? 0 : static_cast<int32_t>(std::min(minutes, static_cast<double>(INT32_MAX)));
}

// The record is looked up anew on each call and not kept, so it follows the room's data. Null
// means no pot is chosen or the room does not know it; every caller has to handle that.
const STPollenInfo* CultivationDialog_cl::FindPollen() const
{
    return m_pollenIndex != 0 ? CMyRoomMgr::GetInstance().FindPollen(m_pollenIndex) : nullptr;
}

void CultivationDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    m_refreshTimer = 0.0f;
    // An argument of another type, or none, leaves the index as it was; after a Close that is 0,
    // and the pot-dependent steps below then find no record.
    if (const auto* pot = dynamic_cast<const PollenOpenArg*>(arg); pot && pot->pollenIndex != 0)
        m_pollenIndex = pot->pollenIndex;
    if (!(GetRuntimeFlags() & kTextsSet))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetTexts();
        SetRuntimeFlags(GetRuntimeFlags() | kTextsSet);
    }
    // Starts from a known state, so that UpdateCultivationStatus notices a running pot's stage as
    // a change and brings effect, button and info up to date.
    SetProgressState(kNotStarted);
    InvokeRoot("ClearCultivation");
    InvokeRoot("ClearHelperList");
    const STPollenInfo* pollen = FindPollen();
    // A pot that already grows has its seed only in the record. It is bound before the calls
    // below, because SetCultivationInfo returns on an empty seed slot and SetBtnInfo reports
    // whether there is a seed.
    if (pollen && pollen->cultivationItem > 0)
    {
        BindRecordSeed(pollen->cultivationItem);
        m_seedSlot.UpdateSlotInfo(true, 0);
    }
    // Comes first of the refresh calls: it may move m_progressState, which the button texts and
    // the product shown depend on.
    UpdateCultivationStatus();
    SetBtnInfo();
    SetCultivationInfo();
    SetSubItem();
    SetHelperList();
    UpdateNewMark();
    // An empty pot: the inventory opens beside, so that a seed can be dragged from it.
    if (pollen && pollen->cultivationItem == 0)
        if (InGamePanel_cl* panel = GetInGamePanel())
            if (!IsOpenDialog(panel->Find<InventoryDialog_cl>())) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    InvokeRoot("SelectTab", VScaleformValueArg{VScaleformValue(0)});
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", 2);
}

void CultivationDialog_cl::Close()
{
    UIObjectOf::Close();
    // With the index at 0, a start or cancel box still waiting for its answer sends nothing. The
    // sub-item box is different, as it holds its own copy of the index.
    m_pollenIndex = 0;
    m_selectedHelper = 0;
    // Gives the inventory item its normal look back; without this a seed that was dropped but
    // never planted would stay marked as in use.
    ReleaseSeed();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", 3);
}

// Drops the seed and the pot from this dialog's own state only. Unlike Close it goes through
// neither ReleaseSeed nor the inventory's mark.
void CultivationDialog_cl::ClearAll()
{
    UIObjectOf::ClearAll();
    m_seedSlot.MarkEmpty();
    m_pollenIndex = 0;
    m_selectedHelper = 0;
    m_progressState = kNotStarted;
}

void CultivationDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (!IsOpen()) return;
    m_refreshTimer += timeDelta;
    // The status is computed again at most once per kRefreshSeconds of open time. The timer goes
    // back to 0 and not down by the interval, so a long frame causes one refresh and no burst of
    // them.
    if (m_refreshTimer < kRefreshSeconds) return;
    UpdateCultivationStatus();
    m_refreshTimer = 0.0f;
}

void CultivationDialog_cl::SetTexts() const
{
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(34009)), VScaleformValue(GetUIString(34009)),
                                             VScaleformValue(GetUIString(34010)), VScaleformValue(GetUIString(34034))});
}

// The seed is found by its server id and not by its slot, so the mark is still found after the
// item was moved within the inventory. An item that is no longer there is passed over.
void CultivationDialog_cl::MarkInventorySeed(int64_t serverId, bool inUse) const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (VUserInterfaceItem* slot = inventory->FindByServerId(serverId)) slot->SetInUseMark(inUse ? 1 : 0);
    inventory->SetRefreshFlag(false);
}

void CultivationDialog_cl::ReleaseSeed()
{
    // The server id is read from the slot, so the mark has to be taken off before MarkEmpty.
    if (!m_seedSlot.IsEmpty()) MarkInventorySeed(m_seedSlot.GetItem().serverId, false);
    m_seedSlot.MarkEmpty();
    m_seedSlot.UpdateSlotInfo(false, 0);
}

// Stands in for a seed the inventory no longer provides: a single item known only by its id, with
// slot 0 and kRecordContainer as its container kind. It does not draw the icon.
void CultivationDialog_cl::BindRecordSeed(int32_t itemId)
{
    STItemInfo seed;
    seed.itemId = itemId;
    seed.count = 1;
    m_seedSlot.Init(kDialogType, 0, 0, seed, kRecordContainer, true);
}

bool CultivationDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    if (!sourceSlot || !HasMovieValue(kRootClip) || !FindDialog<InventoryDialog_cl>()) return false;
    const tb_Item_Classify* classify = sourceSlot->GetClassifyRow();
    // Once the pot has left kNotStarted the seed can no longer be exchanged by dropping another
    // one.
    if (!sourceSlot->GetItemRow() || !classify || m_progressState != kNotStarted) return false;
    if (classify->useKind != kCultivationSeedUseKind)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kNotSeedPopup, kNotSeedPopup, [](int32_t) { return true; });
        return false;
    }
    // The previous seed loses its mark before the new one gets it. In this order, dropping the
    // same seed a second time leaves it marked; the other way round it would end up unmarked.
    ReleaseSeed();
    STItemInfo seed = sourceSlot->GetItem();
    // One seed is shown whatever the size of the stack it was dragged from.
    seed.count = 1;
    // Slot, container slot and container kind are those of the source, because the start request
    // later sends this slot's GetSlotRef to name the item.
    m_seedSlot.Init(kDialogType, sourceSlot->GetSlotIndex(), sourceSlot->GetContainerSlot(), seed,
                    sourceSlot->GetContainerKind(), true);
    MarkInventorySeed(seed.serverId, true);
    m_seedSlot.UpdateSlotInfo(true, 0);
    SetBtnInfo();
    SetCultivationInfo();
    SetSubItem();
    return true;
}

bool CultivationDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // No tooltip opens while an icon is dragged, and the window has a single item slot, index 0.
    if ((panel && panel->Icons().IsDraggingIcon()) || slotIndex != 0) return false;
    SetRuntimeFlags(GetRuntimeFlags() | kOverSeedSlot);
    CloseToolTip();
    if (!m_seedSlot.IsEmpty() && GetToolTip())
    {
        const VUserInterfaceItem shown = m_seedSlot;
        GetToolTip()->ShowItemTooltip(shown, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kToolTipShown);
    }
    return true;
}

bool CultivationDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kOverSeedSlot);
    CloseToolTip();
    return true;
}

// What the button does follows m_progressState, the same value SetBtnInfo chooses its text by.
// Starting and cancelling ask first; harvesting is sent at once and is possible from the second
// stage on.
void CultivationDialog_cl::OnClickCultivationBtn(const VOnExternalInterfaceCall&)
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    switch (m_progressState)
    {
    case kNotStarted:
        if (m_seedSlot.IsEmpty()) return;
        // The seed is read when the player answers: one dropped while the box was up is the one that is planted.
        ConfirmCultivation(kStartPopup, u"",
                []
                {
                    const CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>();
                    const int32_t pot = OpenCultivationPot();
                    if (pot != 0 && dialog && dialog->HasSeed())
                        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_POLLEN_CULTIVATION(
                            pot, dialog->GetSeedSlot().GetSlotRef());
                });
        return;
    case kFirstStage:
    {
        const STPollenInfo* pollen = FindPollen();
        const tb_Cultivation* row = pollen ? CultivationRowOf(pollen->cultivationItem) : nullptr;
        // The row supplies the item name for the question, so without it no box opens and nothing
        // is cancelled.
        if (!row) return;
        ConfirmCultivation(kCancelPopup, CultivationItemName(row->id),
                []
                {
                    if (const int32_t pot = OpenCultivationPot())
                        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_PLLLEN_CANCEL(pot);
                });
        return;
    }
    case 2:
    case 3:
    case kFullyGrown:
        socket.send_eSUB_CMD_MYROOM_POLLEN_HARVEST(m_pollenIndex);
        return;
    default:
        return;
    }
}

// The sub-item confirmation keeps the pot it opened for; the item must still be in the inventory.
void CultivationDialog_cl::OnClickCultivationItem(const VOnExternalInterfaceCall& call)
{
    // 0 selects the first sub item and any other number the second.
    const int32_t itemId = call.Arg(0).GetNumber() == 0.0 ? kSubItem1 : kSubItem2;
    RoomItemIcon icon;
    if (!RoomItemIcon::Find(static_cast<uint32_t>(itemId), icon)) return;
    ConfirmCultivation(kSubItemPopup, icon.name,
            [pot = m_pollenIndex, itemId]
            {
                // The slot is looked up when the player answers, since the item may have been
                // moved or used up while the box was open.
                InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
                const VUserInterfaceItem* slot = inventory ? inventory->FindSlotByItemId(itemId) : nullptr;
                if (slot) CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_POLLEN_ITEM_USE(pot, slot->GetSlotRef());
            });
}

void CultivationDialog_cl::OnClickCultivationResult(const VOnExternalInterfaceCall&)
{
}

// Index 0 is the product, 1 and 2 are the sub items. Any other index leaves the id at 0, and no
// tooltip opens.
void CultivationDialog_cl::OnOverCultivationItem(const VOnExternalInterfaceCall& call)
{
    const STPollenInfo* pollen = FindPollen();
    if (!pollen) return;
    const double n = call.Arg(0).GetNumber();
    uint32_t itemId = 0;
    if (n == 0.0)
    {
        // The product shown is the one for the present stage, so the same place can give another
        // tooltip after the plant has grown on.
        const tb_Cultivation* row = m_seedSlot.IsEmpty() ? nullptr : CultivationRowOf(m_seedSlot.GetItem().itemId);
        itemId = row ? ProductItem(*row, m_progressState, PotSubItem2Used(pollen)) : 0;
    }
    else if (n == 1.0)
        itemId = kSubItem1;
    else if (n == 2.0)
        itemId = kSubItem2;
    GameTableManager* tables = GameTableManager::GetInstance();
    if (const tb_Item* row = tables && itemId != 0 ? tables->GetItem(itemId) : nullptr)
    {
        const tb_Item shown = *row;
        OpenToolTip(shown, nullptr, nullptr, nullptr, nullptr, 0);
    }
}

void CultivationDialog_cl::OnOutCultivationItem(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

// The first flag stands for the first stage, the second for the stages that can be harvested;
// kNotStarted switches both off. A closed window gets no movie call, but the state is stored all
// the same.
void CultivationDialog_cl::SetProgressState(int32_t state)
{
    if (IsOpen())
        InvokeRoot("SetProgressEffect",
                   VScaleformValueArg{VScaleformValue(state == kFirstStage),
                                      VScaleformValue(state >= 2 && state <= kFullyGrown)});
    m_progressState = state;
}

// Works out text, gauge and remaining time from the pot's record and sends them in one call. It is
// also where m_progressState follows the server clock, so callers run it before the methods that
// read that state.
void CultivationDialog_cl::UpdateCultivationStatus()
{
    const STPollenInfo* pollen = FindPollen();
    if (!pollen || !HasMovieValue(kRootClip)) return;
    uint16_t status = kCultivationStatusEmpty;
    std::u16string timeText;
    int32_t gauge = 0;
    bool timeShown = false;
    int32_t stage = 0;
    // A stateData other than 0 means the pot is growing; it is the time the first stage counts
    // from.
    if (pollen->stateData != 0)
    {
        const float progress = CMyRoomMgr::GetInstance().GetPollenGrowth(pollen->index);
        const int64_t now = CMyRoomMgr::GetInstance().GetServerNow();
        stage = StageOfProgress(progress);
        int64_t remaining = 0;
        switch (stage)
        {
        case 1:
            status = kCultivationStatusFirst;
            gauge = static_cast<int32_t>(std::clamp(progress, 0.0f, 100.0f));
            // A server time before the start is held to the start, so that the remaining time
            // never exceeds the stage's length: with start 1000, end 1600 and now 990 it is 600,
            // not 610. Each stage has its own end time in values64.
            remaining = pollen->values64[0] - (now < pollen->stateData ? pollen->stateData : now);
            break;
        case 2:
            status = kCultivationStatusSecond;
            gauge = 100;
            remaining = pollen->values64[1] - now;
            break;
        case 3:
            status = kCultivationStatusThird;
            gauge = 100;
            remaining = pollen->values64[2] - now;
            break;
        // Nothing remains to wait for, so remaining stays 0 and the time is formatted from 0.
        default:
            status = kCultivationStatusGrown;
            gauge = 100;
            break;
        }
        FormatRemainTime(timeText, RemainingMilliseconds(remaining), kCultivationHourWord, kCultivationMinuteWord, kCultivationSecondWord);
        timeShown = true;
        // The timed refresh normally changes only the status line. Button and info are sent again
        // just when a stage is crossed, and the new state is stored first because both read it.
        if (stage != m_progressState)
        {
            SetProgressState(stage);
            SetBtnInfo();
            SetCultivationInfo();
        }
    }
    else if (!m_seedSlot.IsEmpty())
    {
        const tb_Cultivation* row = CultivationRowOf(m_seedSlot.GetItem().itemId);
        GameTableManager* tables = GameTableManager::GetInstance();
        const tb_Pollen* pot = tables ? tables->FindPollen(static_cast<uint32_t>(pollen->index)) : nullptr;
        if (row && pot)
        {
            // Before the start this is a forecast and not a countdown: the seed's growth minutes
            // less the pot's percentage. With 120 minutes and 25 percent, 90 minutes are
            // formatted, as 90 * 60 * 1000 milliseconds.
            const int64_t minutes = ExpectedMinutes(row->f3_10[3], pot->f5_6[1]);
            FormatRemainTime(timeText, RemainingMilliseconds(minutes * kCultivationSecondsPerMinute),
                             kCultivationHourWord, kCultivationMinuteWord, kCultivationSecondWord);
            timeShown = true;
        }
    }
    // With sub item 2 used, everything chosen above is replaced outside the first stage: the
    // second stage's text stands alone, without time and with an empty gauge. Stage is still 0
    // here for a pot that was not started.
    if (PotSubItem2Used(pollen) && stage != 1)
    {
        status = kCultivationStatusSecond;
        timeText.clear();
        gauge = 0;
        timeShown = false;
    }
    InvokeRoot("UpdateCultivationStatus", VScaleformValueArg{VScaleformValue(GetUIString(status)),
                                                             VScaleformValue(timeText), VScaleformValue(gauge),
                                                             VScaleformValue(timeShown)});
}

void CultivationDialog_cl::SetBtnInfo() const
{
    const STPollenInfo* pollen = FindPollen();
    const bool used1 = PotSubItem1Used(pollen);
    const bool used2 = PotSubItem2Used(pollen);
    // 0 means no text; a state outside the known ones sends an empty string for the main button.
    uint16_t mainText = 0;
    if (m_progressState == kNotStarted)
        mainText = kCultivationStartText;
    else if (m_progressState == kFirstStage)
        mainText = kCultivationCancelText;
    else if (m_progressState >= 2 && m_progressState <= kFullyGrown)
        mainText = kCultivationHarvestText;
    const bool firstStage = m_progressState == kFirstStage;
    InvokeRoot("SetBtnInfo",
               VScaleformValueArg{VScaleformValue(GetUIString(used1 ? kCultivationSubItemUsed : kCultivationSubItemUnused)),
                                  VScaleformValue(GetUIString(used2 ? kCultivationSubItemUsed : kCultivationSubItemUnused)),
                                  VScaleformValue(mainText != 0 ? GetUIString(mainText) : std::u16string()),
                                  VScaleformValue(!used1 && firstStage && CultivationInventoryHolds(kSubItem1)),
                                  VScaleformValue(!used2 && firstStage && CultivationInventoryHolds(kSubItem2)),
                                  VScaleformValue(!m_seedSlot.IsEmpty())});
}

// Value 5 is the product count of the seed's row.
void CultivationDialog_cl::SetCultivationInfo() const
{
    const STPollenInfo* pollen = FindPollen();
    // Without a pot or a seed the movie keeps what it shows; emptying it is left to
    // ClearCultivation.
    if (!pollen || m_seedSlot.IsEmpty()) return;
    const tb_Cultivation* row = CultivationRowOf(m_seedSlot.GetItem().itemId);
    RoomItemIcon seed;
    RoomItemIcon product;
    // If the seed has no row, both icons stay at their defaults and the call still goes out, so an
    // earlier seed's names do not remain on screen.
    if (row)
    {
        RoomItemIcon::Find(row->id, seed);
        RoomItemIcon::Find(ProductItem(*row, m_progressState, PotSubItem2Used(pollen)), product);
    }
    const std::u16string count = DecimalText(static_cast<int64_t>(pollen->helpers.size()));
    InvokeRoot("SetCultivationInfo",
               VScaleformValueArg{VScaleformValue(seed.name), VScaleformValue(seed.item ? seed.item->grade : 0),
                                  VScaleformValue(product.iconPath), VScaleformValue(product.gradePath),
                                  VScaleformValue(product.name),
                                  VScaleformValue(row ? static_cast<double>(row->f3_10[0]) : 0.0),
                                  VScaleformValue(pollen->helpers.empty()
                                                      ? std::u16string()
                                                      : FormatUIString(kCultivationHelpersText, {count, count}))});
}

void CultivationDialog_cl::SetSubItem() const
{
    const STPollenInfo* pollen = FindPollen();
    if (!pollen) return;
    RoomItemIcon first;
    RoomItemIcon second;
    RoomItemIcon::Find(kSubItem1, first);
    RoomItemIcon::Find(kSubItem2, second);
    InvokeRoot("SetSubItem",
               VScaleformValueArg{VScaleformValue(first.iconPath), VScaleformValue(first.gradePath),
                                  VScaleformValue(1), VScaleformValue(first.name), VScaleformValue(second.iconPath),
                                  VScaleformValue(second.gradePath), VScaleformValue(1), VScaleformValue(second.name),
                                  VScaleformValue(CultivationInventoryHolds(kSubItem1) || PotSubItem1Used(pollen)),
                                  VScaleformValue(CultivationInventoryHolds(kSubItem2) || PotSubItem2Used(pollen))});
}

void CultivationDialog_cl::ShowHarvestResult(int32_t itemId, int32_t count, int32_t kind)
{
    RoomItemIcon icon;
    // The id is checked to be positive before the unsigned cast. An item without an icon entry
    // shows no result and plays no sound.
    if (!HasMovieValue(kRootClip) || itemId <= 0 || !RoomItemIcon::Find(static_cast<uint32_t>(itemId), icon)) return;
    InvokeRoot("SetResult",
               VScaleformValueArg{VScaleformValue(GetUIString(kind == 1 ? kCultivationResultTitleKindOne : kCultivationResultTitle)),
                                  VScaleformValue(icon.iconPath), VScaleformValue(icon.gradePath),
                                  VScaleformValue(count), VScaleformValue(icon.name),
                                  VScaleformValue(FormatUIString(kCultivationResultCountText, {DecimalText(count)}))});
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Harvest_Success", 4);
}

// Brings the open pot's window in line with its record. A seed that was dropped but not planted
// stays in the slot as long as the record names no item.
void CultivationDialog_cl::Refresh()
{
    if (!FindDialog<InventoryDialog_cl>()) return;
    const STPollenInfo* pollen = FindPollen();
    if (!pollen)
    {
        m_seedSlot.MarkEmpty();
        m_seedSlot.UpdateSlotInfo(false, 0);
    }
    else if (pollen->cultivationItem > 0)
    {
        // A slot holding another item than the record gives way to it, and its inventory mark is
        // taken off. If the ids agree, the dropped seed stays as it is, with its link to the
        // inventory item.
        if (!m_seedSlot.IsEmpty() && m_seedSlot.GetItem().itemId != pollen->cultivationItem) ReleaseSeed();
        if (m_seedSlot.IsEmpty()) BindRecordSeed(pollen->cultivationItem);
    }
    // The order matters as in Open: the status may change m_progressState, which the next two
    // calls read.
    UpdateCultivationStatus();
    SetBtnInfo();
    SetCultivationInfo();
    SetSubItem();
    SetHelperList();
    UpdateNewMark();
}

void CultivationDialog_cl::ResetCultivation()
{
    // Done before the movie is checked, so that the inventory's mark is taken off even when the
    // window has no root clip.
    ReleaseSeed();
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("ClearCultivation");
    InvokeRoot("ClearHelperList");
    // Set before SetBtnInfo, which then shows the start text. SetCultivationInfo is not needed
    // here, as it would return on the seed slot just emptied.
    SetProgressState(kNotStarted);
    SetBtnInfo();
    SetSubItem();
}

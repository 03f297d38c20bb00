// The icon gestures of the game container's icon manager: pressing, dragging, dropping, dividing and deleting
// icons, the clicks on slots, the divide box and the item-action cursors. The panel keeps what is being
// dragged (by dialog type and slot, looked up again when used) and hands the concrete work to the dialogs.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemRepair.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// DragIcon ignores presses in the first two dialogs before it even looks at the cursor. The soul
// stone dialog is left out later, so an item-action cursor still reaches RunCursorAction from
// there.
constexpr int32_t kItemSealingDialog = 65;
constexpr int32_t kBroochCompositionDialog = 68;
constexpr int32_t kSoulStoneDialog = 89;

// These values go to the movie's DragAbleEff. A dragged item sends its classify row's itemType
// instead, so the two ranges share one parameter.
constexpr int32_t kDragKindSkill = 199;
constexpr int32_t kDragKindRecordCard = 202;
constexpr int32_t kDragKindSocialSkill = 203;
constexpr int32_t kDragKindNone = 1;
// The icon sounds by kind, and the phases of a drag.
constexpr int32_t kSoundKindNone = 0;
// PlayIconSound answers to kSoundKindSkill alone; the other kinds pass through it silently.
constexpr int32_t kSoundKindItem = 1;
constexpr int32_t kSoundKindSkill = 4;
constexpr int32_t kSoundKindSocialSkill = 7;
constexpr int32_t kSoundKindCubeEquip = 8;
// The drag of an equipment piece starts from the window's places, and from the index after them, which the window
// never serves.
constexpr int32_t kLastCubeEquipDragIndex = 156;
constexpr int32_t kSoundPickUp = 1;
constexpr int32_t kSoundPutDown = 2;
constexpr int32_t kSkillDragSoundVariant = 4;

// Without a sound player the call does nothing, so callers play sounds without checking for one.
void PlayIconActSound(const char* name, int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(name, variant);
}

void PlayCursorButtonSound(const char* name)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(name, 0);
}
constexpr int32_t kSkillRowUndraggable = 1;
// The most items that can be marked for selling or decomposing at once. The record-card materials
// have their own limit but count in the same m_selectionCount.
constexpr int32_t kMaxCursorSelection = 10;
constexpr uint16_t kPopupDecomposeFull = 17891;
constexpr uint16_t kPopupSellFull = 18078;
constexpr uint16_t kPopupValuableDisassembly = 18023;
constexpr uint16_t kPopupDisassembly = 883;
// Items of this grade and above get the extra warning in ConfirmDisassembly.
constexpr int32_t kValuableGrade = 3;

// Cursor types of the item actions; each odd number shows the refused variant, the next even one the allowed.
bool IsDecomposeCursor(int32_t cursor) { return cursor == 1 || cursor == 2; }
bool IsSellCursor(int32_t cursor) { return cursor == 5 || cursor == 6; }
bool IsSynthesisCursor(int32_t cursor) { return cursor == 13 || cursor == 14; }

int32_t CurrentCursor()
{
    return UIManager::GetInstance().GetInputHandler().GetCursorType();
}

// The item's name as the disassembly question shows it, with its enhancement level when it has one.
std::u16string DisassemblyText(const VUserInterfaceItem& item)
{
    const tb_item_script* script = item.GetScriptRow();
    // An item without a script row gets an empty name, and the enhancement level is still appended
    // to it.
    std::u16string text = script ? std::u16string(script->itemName) : std::u16string();
    if (item.GetItem().upgradeLevel > 0)
    {
        const std::string level = " +" + std::to_string(item.GetItem().upgradeLevel);
        // The level text holds only ASCII characters, so copying it char by char into UTF-16 is
        // exact: level 7 adds " +7", level 0 adds nothing.
        text.append(level.begin(), level.end());
    }
    return text;
}
} // namespace

// Dialogs number their slots in two ways: shownIndex true takes the index the movie reports, false
// the index of the container slot. Mixing them up finds a different item. The lookup is made
// afresh on each call, and a missing dialog gives null.
VUserInterfaceItem* InGamePanel_cl::FindSlotItem(int32_t type, int32_t index, bool shownIndex) const
{
    QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    if (!dialog) return nullptr;
    return shownIndex ? dialog->SearchItemFromScaleformIndex(index) : dialog->SearchItemFromSlotIndex(index);
}

bool InGamePanel_cl::IsDraggingIcon(bool includePending) const
{
    // A held item drag decides the answer alone. If its slot is empty by now, or the item there
    // lacks the drag mark, the result is false and the pending slots are not asked.
    if (m_dragSource.IsHeld())
    {
        const VUserInterfaceItem* item = FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true);
        return item && (item->GetItemFlags() & VUserInterfaceItem::kItemDragged);
    }
    return includePending &&
           (m_pendingSkill.IsHeld() || m_pendingRecordCard.IsHeld() || m_pendingSocialSkill.IsHeld());
}

void InGamePanel_cl::SetClearIcon(bool all)
{
    if (m_dragSource.IsHeld())
    {
        // The mark has to go before m_dragSource is reset, because the source is the only way back
        // to the item. If the slot has been emptied meanwhile, only the source and the movie are
        // cleared.
        if (VUserInterfaceItem* item = FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true))
            item->SetItemFlags(item->GetItemFlags() & ~VUserInterfaceItem::kItemDragged);
        m_dragSource = {};
        InvokeMovie(kIconManagerClip, "SetClearIcon", VScaleformValueArg());
    }
    // Pending skills, cards and social skills survive a call with all false, which is what
    // MoveIcon and DeleteIcon use after an item drag.
    if (all && (m_pendingSkill.IsHeld() || m_pendingRecordCard.IsHeld() || m_pendingSocialSkill.IsHeld()))
    {
        InvokeMovie(kIconManagerClip, "SetClearIcon", VScaleformValueArg());
        ForgetPendingSlots();
    }
}

void InGamePanel_cl::ForgetPendingSlots()
{
    m_pendingSkill = {};
    m_pendingRecordCard = {};
    m_pendingSocialSkill = {};
}

void InGamePanel_cl::DragIcon(int32_t type, int32_t index)
{
    if (type == kItemSealingDialog || type == kBroochCompositionDialog) return;
    // The inventory, chat and shop dialogs must all exist before any press is handled, whichever
    // dialog was pressed.
    if (!DialogOfType(InventoryDialog_cl::kDialogType) || !DialogOfType(ChattingDialog_cl::kDialogType) ||
        !DialogOfType(ShopDialog_cl::kDialogType))
        return;
    // Any cursor other than 0 turns the press into a selection or a question, so no drag begins
    // while an item action is active.
    if (CurrentCursor() != 0)
    {
        RunCursorAction(type, index);
        return;
    }
    int32_t dragKind = kDragKindNone;
    int32_t soundKind = kSoundKindNone;
    bool picked = false;
    // The order of the branches matters: whatever is not a skill dialog slot, a low quick slot or
    // a cube equipment place is treated as an item. Quick slots from kFirstItemQuickSlot on and
    // the cube's other places therefore end in PickUpItem.
    if (type == SkillDialog_cl::kDialogType)
        picked = PickUpSkillDialogSlot(index, dragKind, soundKind);
    else if (type == QuickSlotDialog_cl::kDialogType && index < QuickSlotDialog_cl::kFirstItemQuickSlot)
        picked = PickUpQuickSlot(index, dragKind, soundKind);
    else if (type == CubeInventoryDialog_cl::kDialogType && index >= CubeInventoryDialog_cl::kFirstCubeEquipIndex &&
             index <= kLastCubeEquipDragIndex)
        picked = PickUpCubeEquip(index, dragKind, soundKind);
    else if (type == kSoulStoneDialog)
        return;
    else
        picked = PickUpItem(type, index, dragKind, soundKind);
    // A refused pick-up stops here, before the sound, the selection and the drag effect, so the
    // movie never shows a drag the panel does not hold.
    if (!picked) return;
    PlayIconSound(soundKind, kSoundPickUp);
    InvokeMovie(kIconManagerClip, "OnSelectSlot", VScaleformValueArg{true, type, index, 0});
    // A record card in a maze (but one of kind 6) lights the skill window's card places instead of the drag effect.
    auto* skills = Find<SkillDialog_cl>();
    if (m_pendingRecordCard.IsHeld() && skills && CPacketParser::GetInstance().IsInMaze())
        skills->SetCardSlotsDisabled(false);
    else
        InvokeMovie(kIconManagerClip, "DragAbleEff", VScaleformValueArg{dragKind});
    // The source dialog is told last, when the panel has recorded what is held.
    if (QuillmarshDialogBase_cl* source = DialogOfType(type)) source->OnDragStart(index);
}

// The skill dialog's current tab says what its slots hold; another tab or index picks nothing up but still
// shows the press.
bool InGamePanel_cl::PickUpSkillDialogSlot(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    // Only the dialog type and index are recorded, never the slot's pointer. DropPending looks the
    // slot up again, so a slot that changes during the drag leaves no dangling pointer here.
    auto* dialog = Find<SkillDialog_cl>();
    if (!dialog) return false;
    const int32_t tab = dialog->GetCurrentTab();
    if (tab == SkillDialog_cl::kTabSkills && index >= 0 && index < SkillDialog_cl::kSkillSlotCount)
    {
        // An empty slot is refused before anything is recorded, so a failed pick-up leaves the
        // earlier pending state alone.
        if (!dialog->GetSkillSlot(index)) return false;
        m_pendingSkill = {SkillDialog_cl::kDialogType, index};
        dragKind = kDragKindSkill;
        soundKind = kSoundKindSkill;
        PlayIconActSound("SkillDrag_Start", kSkillDragSoundVariant);
    }
    else if (tab == SkillDialog_cl::kTabRecordCards && index >= 0 && index < SkillDialog_cl::kRecordCardSlotCount)
    {
        if (!dialog->GetRecordCardSlot(index)) return false;
        m_pendingRecordCard = {SkillDialog_cl::kDialogType, index};
        dragKind = kDragKindRecordCard;
        soundKind = kSoundKindItem;
        PlayIconActSound("AkashicDrag_Start", 0);
    }
    else if (tab == SkillDialog_cl::kTabSocial && index >= 0 && index < SkillDialog_cl::kSkillSlotCount)
    {
        if (!dialog->GetSocialSkillSlot(index)) return false;
        m_pendingSocialSkill = {SkillDialog_cl::kDialogType, index};
        dragKind = kDragKindSocialSkill;
        soundKind = kSoundKindSocialSkill;
    }
    // With no matching tab or index this still returns true with dragKind 1 and soundKind 0: the
    // press is shown, no sound follows and no pending slot is set.
    return true;
}

// A skill that its row marks as not movable stays on the bar; the card and gesture places give their elements.
bool InGamePanel_cl::PickUpQuickSlot(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    QuillmarshDialogBase_cl* bar = DialogOfType(QuickSlotDialog_cl::kDialogType);
    if (!bar) return false;
    // The bar's indexes are split by range: cards lie from kFirstCardHotKey up to the first
    // gesture key, gestures from there on, and whatever is left is a skill. The gesture test has
    // no upper bound because DragIcon passes only indexes below kFirstItemQuickSlot.
    if (index >= QuickSlotDialog_cl::kFirstCardHotKey && index < QuickSlotDialog_cl::kFirstGestureHotKey)
    {
        if (!bar->GetRecordCardSlot(index)) return false;
        m_pendingRecordCard = {QuickSlotDialog_cl::kDialogType, index};
        dragKind = kDragKindRecordCard;
        soundKind = kSoundKindItem;
        return true;
    }
    if (index >= QuickSlotDialog_cl::kFirstGestureHotKey)
    {
        if (!bar->GetSocialSkillSlot(index)) return false;
        m_pendingSocialSkill = {QuickSlotDialog_cl::kDialogType, index};
        dragKind = kDragKindSocialSkill;
        soundKind = kSoundKindItem;
        return true;
    }
    // The cast is needed to reach the skill's row, and a slot that is empty or holds something
    // other than a skill gives null and is not dragged.
    const auto* skill = bar ? dynamic_cast<const VUserInterfaceSkill*>(bar->GetSkillSlot(index)) : nullptr;
    if (!skill) return false;
    // A slotKind of 1 pins the skill to the bar. A skill without a row is not held back by this
    // test.
    if (skill->GetSkillRow() && skill->GetSkillRow()->slotKind == kSkillRowUndraggable) return false;
    m_pendingSkill = {QuickSlotDialog_cl::kDialogType, index};
    dragKind = kDragKindSkill;
    soundKind = kSoundKindSkill;
    return true;
}

// A piece of the cube's equipment window: the window answers for its places, and an empty one is not dragged.
bool InGamePanel_cl::PickUpCubeEquip(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    auto* cube = Find<CubeInventoryDialog_cl>();
    if (!cube || !cube->GetCubeEquipSlot(index)) return false;
    // Cube pieces have a pending slot of their own, because on a drop they are fetched by the cube
    // dialog's own getter and handed to OnDropCubeItem.
    m_pendingCubeItem = {CubeInventoryDialog_cl::kDialogType, index};
    dragKind = kDragKindSocialSkill;
    soundKind = kSoundKindCubeEquip;
    return true;
}

bool InGamePanel_cl::PickUpItem(int32_t type, int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    VUserInterfaceItem* item = FindSlotItem(type, index, true);
    // An empty place, a disabled item and a locked one are all refused, and m_dragSource keeps its
    // former value.
    if (!item || !item->IsEnabled() || item->IsLocked()) return false;
    m_dragSource = {type, index};
    // The mark sits on the item, the source only names the place. MoveIcon asks for both, so an
    // item that has come into the slot since the pick-up is not dropped in its stead.
    item->SetItemFlags(item->GetItemFlags() | VUserInterfaceItem::kItemDragged);
    // Without a classify row the effect is sent kind 0.
    dragKind = item->GetClassifyRow() ? item->GetClassifyRow()->itemType : 0;
    soundKind = kSoundKindItem;
    return true;
}

// An item's own pick-up and put-down sounds are not among its rows' named sounds (those are put into a bag, put on
// and taken off), so items are silent here.
void InGamePanel_cl::PlayIconSound(int32_t soundKind, int32_t phase)
{
    // Of the kinds only 4 goes on, and of the phases only 1 and 2: phase 1 plays "Slot_SkillEject"
    // and phase 2 "Slot_SkillStock".
    if (soundKind != kSoundKindSkill || (phase != kSoundPickUp && phase != kSoundPutDown)) return;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayInSound(phase == kSoundPickUp ? "Slot_SkillEject" : "Slot_SkillStock", 0);
}

void InGamePanel_cl::MoveIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex)
{
    // When nothing is held the call ends before the movie is touched, so a stray drop message has
    // no effect.
    if (!m_dragSource.IsHeld() && !m_pendingSkill.IsHeld() && !m_pendingRecordCard.IsHeld() &&
        !m_pendingSocialSkill.IsHeld() && !m_pendingCubeItem.IsHeld())
        return;
    // Pending objects are tried first. DropPending returns true even when the held object came
    // from another slot, and then the item drag is not tried. Only when nothing is pending does an
    // item from the matching dialog get dropped.
    if (!DropPending(sourceType, sourceIndex, targetType, targetIndex) && m_dragSource.dialogType == sourceType)
    {
        VUserInterfaceItem* item = FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true);
        if (item && (item->GetItemFlags() & VUserInterfaceItem::kItemDragged))
        {
            // A missing target dialog drops nothing, but the drag still ends through SetClearIcon,
            // so the item does not stay marked.
            if (QuillmarshDialogBase_cl* target = DialogOfType(targetType)) target->DropItem(item, targetIndex);
            SetClearIcon(false);
        }
    }
    // The highlight is taken away on every path past the first check, including those where
    // nothing was dropped.
    InvokeMovie(kIconManagerClip, "ClearDragAbleEff", VScaleformValueArg());
}

// The getter is passed as a member pointer, so one lookup serves skills, cards and social skills.
// It gives null when the source dialog is gone, and the getter may give null for a slot emptied
// during the drag.
VUserInterfaceSlot* InGamePanel_cl::GetPickedSlot(const PickedSlot& picked, SlotGetter get) const
{
    QuillmarshDialogBase_cl* source = DialogOfType(picked.dialogType);
    return source ? (source->*get)(picked.index) : nullptr;
}

// True when a held skill, record card, social skill or cube item was the first pending object; it is dropped
// only when it comes from the given source slot.
bool InGamePanel_cl::DropPending(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex)
{
    // If more than one object were pending, the first in this order would win: skill, record card,
    // social skill, cube item.
    PickedSlot* held = m_pendingSkill.IsHeld()         ? &m_pendingSkill
                       : m_pendingRecordCard.IsHeld()  ? &m_pendingRecordCard
                       : m_pendingSocialSkill.IsHeld() ? &m_pendingSocialSkill
                       : m_pendingCubeItem.IsHeld()    ? &m_pendingCubeItem
                                                       : nullptr;
    if (!held) return false;
    // A drop from another place leaves the object pending, and returning true keeps MoveIcon from
    // trying an item drag.
    if (!held->Is(sourceType, sourceIndex)) return true;
    QuillmarshDialogBase_cl* target = DialogOfType(targetType);
    if (held == &m_pendingSkill)
    {
        VUserInterfaceSlot* skill = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetSkillSlot);
        // The drop depends on both the target and the source slot, but the sounds below and the
        // reset at the end do not, so a drop onto nothing still ends the drag.
        if (target && skill) target->OnDropSkill(skill, targetIndex);
        PlayIconActSound("SkillDrag_End", kSkillDragSoundVariant);
        PlayIconSound(kSoundKindSkill, kSoundPutDown);
    }
    else if (held == &m_pendingRecordCard)
    {
        VUserInterfaceSlot* card = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetRecordCardSlot);
        if (target && card) target->OnDropRecordCard(card, targetIndex);
        PlayIconActSound("AkashicDrag_End", 0);
        // DragIcon enabled the skill window's card places for a card held in a maze, and this
        // turns them off again. DeleteIcon does the same when the card's drag ends there.
        DisableCardPlacesInMazes();
    }
    else if (held == &m_pendingSocialSkill)
    {
        VUserInterfaceSlot* social = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetSocialSkillSlot);
        if (target && social) target->OnDropSocialSkill(social, targetIndex);
    }
    else if (auto* cube = Find<CubeInventoryDialog_cl>())
    {
        // The piece comes from the cube dialog found by its class, so only the recorded index is
        // needed and not the recorded dialog type.
        VUserInterfaceSlot* piece = cube->GetCubeEquipSlot(held->index);
        if (target && piece) target->OnDropCubeItem(piece, targetIndex);
    }
    *held = {};
    return true;
}

void InGamePanel_cl::DivideIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex,
                                int32_t count)
{
    // A remembered slot replaces the given index once: with 12 remembered and 3 passed in, slot 12
    // is divided and the memory returns to -1. It is cleared before the item is looked up, so a
    // failed divide does not affect the next one.
    if (m_pendingDivideSlot != -1)
    {
        sourceIndex = m_pendingDivideSlot;
        m_pendingDivideSlot = -1;
    }
    // The source is a container slot index here, not the shown index that the drag methods use.
    VUserInterfaceItem* item = FindSlotItem(sourceType, sourceIndex, false);
    QuillmarshDialogBase_cl* target = DialogOfType(targetType);
    if (item && target) target->DropDivideItem(item, targetIndex, count);
}

void InGamePanel_cl::DeleteIcon(int32_t type, int32_t index)
{
    // Icons in the bank are never deleted by this gesture, and a drag that began there stays held.
    if (type == BankDialog_cl::kDialogType) return;
    QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    // The dragged item is fetched before anything is deleted. In the inventory its container slot
    // is passed with true, while the other cases pass the given index unchanged with false.
    const VUserInterfaceItem* dragged = GetDraggedItem();
    if (dialog && type == InventoryDialog_cl::kDialogType && dragged)
        dialog->DeleteItem(dragged->GetContainerSlot(), true);
    else if (dialog)
        dialog->DeleteItem(index, false);

    // The holds are cleared after the dialog has been told. Each one is dropped only if it came
    // from this very slot, and at most one is cleared per call, so a drag from another place
    // continues.
    if (m_pendingSkill.Is(type, index))
        m_pendingSkill = {};
    else if (m_pendingRecordCard.Is(type, index))
    {
        m_pendingRecordCard = {};
        DisableCardPlacesInMazes();
    }
    else if (m_dragSource.Is(type, index))
        SetClearIcon(false);
    else if (m_pendingSocialSkill.Is(type, index))
        m_pendingSocialSkill = {};
    else if (m_pendingCubeItem.Is(type, index))
        m_pendingCubeItem = {};
}

void InGamePanel_cl::RememberTargetingItem(int32_t mode, const STItemSlotRef& position)
{
    // Mode 1 fills the first place and mode 3 the second, the same two that DoubleClickIcon fills
    // by the item's useKind. Other modes change nothing.
    if (mode == 1) m_doubleClicked[0] = position;
    if (mode == 3) m_doubleClicked[1] = position;
}

const VUserInterfaceItem* InGamePanel_cl::GetDraggedItem() const
{
    // The result can be null even during a drag, when the source slot no longer holds an item, so
    // callers must check it.
    return m_dragSource.IsHeld() ? FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true) : nullptr;
}

void InGamePanel_cl::DisableCardPlacesInMazes()
{
    auto* skills = Find<SkillDialog_cl>();
    // Outside a maze the card places are left alone, matching DragIcon, which enables them only
    // inside one.
    if (skills && CPacketParser::GetInstance().IsInMaze()) skills->SetCardSlotsDisabled(true);
}

void InGamePanel_cl::RightClickIcon(int32_t type, int32_t index)
{
    // The type comes from the movie, so it is checked against the dialog count before it is stored
    // or used in a lookup.
    if (type < 0 || type >= kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "RClickIcon>> Wrong type.(%d)", type);
        return;
    }
    // The place is remembered because RightMenuClick arrives later and carries only the entry and
    // the menu kind. It is stored before the dialog reacts to the click.
    m_rightClick = {type, index};
    if (QuillmarshDialogBase_cl* dialog = DialogOfType(type)) dialog->OnRightClickSlot(index);
}

void InGamePanel_cl::SlotShiftClick(int32_t type, int32_t index)
{
    if (type != InventoryDialog_cl::kDialogType && type != EquipmentDialog_cl::kDialogType &&
        type != BankDialog_cl::kDialogType)
        return;
    const VUserInterfaceItem* slot = FindSlotItem(type, index, true);
    if (!slot) return;
    const STItemInfo& item = slot->GetItem();
    const std::u16string text = ChattingDialog_cl::MakeLinkText(item);
    // An item that yields no link text ends the call before the chat input is opened.
    if (text.empty()) return;
    const CMySocketManager::SocketSlotMap* sockets = CMySocketManager::GetInstance().GetItemSockets(item.serverId);
    const STBroochInfo* brooch = CMyBroachManager::GetInstance().GetBroachInfo(item.serverId);
    auto* chat = Find<ChattingDialog_cl>();
    auto* radio = Find<ServerRadioDialog_cl>();
    // An open radio window takes the link, and the chat receives it too but with false as its last
    // argument. The chat's input line is not opened in this case.
    if (radio && radio->IsOpen())
    {
        if (chat) chat->AddLink(text, ChattingDialog_cl::kItemLinkType, item, sockets, brooch, false);
        radio->AddItemLink(text, ChattingDialog_cl::kItemLinkType, item);
        return;
    }
    if (!chat) return;
    // The write mode is tested first because the call is a toggle: without the test, a second link
    // would close the input the first one opened.
    if (!chat->IsWriteMode()) chat->ToggleChatInput();
    chat->AddLink(text, ChattingDialog_cl::kItemLinkType, item, sockets, brooch, true);
}

void InGamePanel_cl::DoubleClickIcon(int32_t type, int32_t index)
{
    if (type < 0 || type >= kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onDoubleClick>> Wrong type.(%d)", type);
        return;
    }
    VUserInterfaceItem* item = FindSlotItem(type, index, true);
    // A slot without an item or classify row is ignored, since useKind is read from that row just
    // below.
    if (!item || !item->GetClassifyRow()) return;
    const STItemSlotRef position{static_cast<uint8_t>(item->GetContainerKind()),
                                 static_cast<int16_t>(item->GetContainerSlot())};
    // The places are stored before the cursor test, so a double click under an item-action cursor
    // still records them although it goes no further.
    if (item->GetClassifyRow()->useKind == ':') m_doubleClicked[0] = position;
    if (item->GetClassifyRow()->useKind == '9') m_doubleClicked[1] = position;
    if (CurrentCursor() != 0) return;
    // The first press of a double click may already have begun a drag. The selection and highlight
    // are taken back and the mark removed, and without the mark MoveIcon will not drop the item.
    if (item->GetItemFlags() & VUserInterfaceItem::kItemDragged)
    {
        InvokeMovie(kIconManagerClip, "OnSelectSlot", VScaleformValueArg{false, type, index, 0});
        InvokeMovie(kIconManagerClip, "ClearDragAbleEff", VScaleformValueArg());
        item->SetItemFlags(item->GetItemFlags() & ~VUserInterfaceItem::kItemDragged);
    }
    if (QuillmarshDialogBase_cl* dialog = DialogOfType(type)) dialog->OnDoubleClickSlot(index);
}

// Over a filled inventory slot a refused item-action cursor shows its allowed variant, and back outside.
void InGamePanel_cl::OverSlot(int32_t type, int32_t index)
{
    if (type < 0 || type >= kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onOverSlot>> Wrong type.(%d)", type);
        return;
    }
    QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    if (!dialog) return;
    dialog->ShowSlotToolTip(index);
    if (type != InventoryDialog_cl::kDialogType) return;
    const VUserInterfaceItem* item = dialog->SearchItemFromScaleformIndex(index);
    const int32_t cursor = CurrentCursor();
    // Odd cursors up to 13 step to the next even one, so 5 becomes 6. An even cursor already shows
    // the allowed variant and is left alone, as is cursor 0.
    if (item && !item->IsEmpty() && cursor % 2 == 1 && cursor <= 13)
        UIManager::GetInstance().GetInputHandler().SetCursorType(cursor + 1, false);
}

void InGamePanel_cl::OutSlot(int32_t type, int32_t index)
{
    if (type < 0 || type >= kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onOutSlot>> Wrong type.(%d)", type);
        return;
    }
    const int32_t cursor = CurrentCursor();
    // The reverse step of OverSlot: 6 goes back to 5. The test for more than 0 is needed because 0
    // is even as well and would become -1. The dialog type is not asked, so leaving a slot in any
    // dialog sets the cursor back.
    if (cursor > 0 && cursor % 2 == 0 && cursor <= 14)
        UIManager::GetInstance().GetInputHandler().SetCursorType(cursor - 1, false);
    if (QuillmarshDialogBase_cl* dialog = DialogOfType(type)) dialog->HideSlotToolTip(index);
}

void InGamePanel_cl::RightMenuClick(int32_t entry, int32_t menuKind)
{
    static constexpr struct
    {
        int32_t menuKind;
        int32_t dialogType;
    } kMenuDialogs[] = {{2, 10}, {3, 23}, {4, 55}, {5, 75}, {7, 78}};
    // Kind 0 is the shared context menu, which needs no dialog and no remembered slot.
    if (menuKind == 0)
    {
        if (auto* menu = Find<QuillmarshContextMenu_cl>())
            menu->Select(entry);
        return;
    }
    // Kinds in the table go to a fixed dialog with -1 for the slot: kind 4 reaches dialog 55
    // whatever was right-clicked last. A missing dialog also ends the call, so the entry is not
    // passed to the wrong one.
    for (const auto& row : kMenuDialogs)
    {
        if (row.menuKind != menuKind) continue;
        if (QuillmarshDialogBase_cl* dialog = DialogOfType(row.dialogType)) dialog->OnRightMenuSelect(-1, entry);
        return;
    }
    // Any kind outside the table, such as 6, belongs to the last right-clicked slot that
    // RightClickIcon remembered.
    if (QuillmarshDialogBase_cl* dialog = DialogOfType(m_rightClick.dialogType))
        dialog->OnRightMenuSelect(m_rightClick.index, entry);
}

void InGamePanel_cl::ClearRightMenu()
{
    m_contextMenuShown = false;
    m_contextMenuOrigin[0] = 0.0f;
    m_contextMenuOrigin[1] = 0.0f;
}

void InGamePanel_cl::RemoveDivideBox()
{
    // The shown mark keeps repeated calls from reaching the movie, and the value returns to -1
    // only when a shown box is removed.
    if (!m_divideBoxShown) return;
    InvokeRoot("RemoveDivideBox");
    m_divideBoxShown = false;
    m_divideBoxValue = -1;
}

void InGamePanel_cl::SetFocusOut()
{
    SetTextFocus(false);
    InvokeRoot("SetFocusOut");
}

void InGamePanel_cl::EndCursorAction()
{
    // The selection count stays: the items keep their selected mark, and pressing one again counts it down. The
    // shop sets the count back when it resets or sends its selection.
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
    // A shop that is selling or decomposing ends its own mode. In every other case, including a
    // closed or missing shop, the inventory leaves its mode instead.
    auto* shop = Find<ShopDialog_cl>();
    if (IsOpenDialog(shop) && (shop->GetMode() == ShopDialog_cl::kModeSell ||
                               shop->GetMode() == ShopDialog_cl::kModeDecomposition))
        shop->EndRepairMode();
    else if (auto* inventory = Find<InventoryDialog_cl>())
        inventory->SetInventoryMode(false);
    // This runs in addition to the step above, and the materials are reset only while the
    // synthesis page is the one shown.
    auto* cards = Find<AkashicRecordDialog_cl>();
    if (IsOpenDialog(cards) && cards->GetPage() == AkashicRecordDialog_cl::kSynthesisPage) cards->ResetSynthesis();
}

// The item-action cursors select or confirm on a press instead of dragging.
void InGamePanel_cl::RunCursorAction(int32_t type, int32_t index)
{
    const int32_t cursor = CurrentCursor();
    // Repair comes first because it works in any dialog. The actions after it take items from the
    // inventory only.
    if (IsRepairCursor(cursor))
    {
        if (const VUserInterfaceItem* item = FindSlotItem(type, index, true)) ItemRepair::ConfirmRepair(*item);
        return;
    }
    if (type != InventoryDialog_cl::kDialogType) return;
    VUserInterfaceItem* item = FindSlotItem(type, index, true);
    if (!item) return;
    if (IsSynthesisCursor(cursor))
    {
        ToggleSynthesisMaterial(*item);
        return;
    }
    const auto* shop = Find<ShopDialog_cl>();
    if (IsSellCursor(cursor))
    {
        // Selling needs the open shop, so without it the press is dropped before any sound or
        // mark.
        if (!IsOpenDialog(shop)) return;
        PlayCursorButtonSound("Button_Sell");
        ToggleCursorSelection(*item, kPopupSellFull);
        return;
    }
    if (!IsDecomposeCursor(cursor)) return;
    // With the shop in decomposition mode the press only marks the item for a later joint action.
    // Otherwise the same cursor asks about this one item at once.
    if (IsOpenDialog(shop) && shop->GetMode() == ShopDialog_cl::kModeDecomposition)
    {
        PlayCursorButtonSound("Button_Decomposition");
        ToggleCursorSelection(*item, kPopupDecomposeFull);
    }
    else
        ConfirmDisassembly(*item);
}

// The record-card window's materials: a marked card is given back, another one is offered while fewer than the
// most are marked and marked when the window takes it.
void InGamePanel_cl::ToggleSynthesisMaterial(VUserInterfaceItem& item)
{
    auto* cards = Find<AkashicRecordDialog_cl>();
    if (!IsOpenDialog(cards)) return;
    const uint32_t flags = item.GetItemFlags();
    // Giving a card back is tested before the limit, so it works even when the most materials are
    // marked.
    if (flags & VUserInterfaceItem::kItemMaterial)
    {
        item.SetItemFlags(flags & ~VUserInterfaceItem::kItemMaterial);
        item.UpdateSlotInfo(true, 0);
        // The count is shared with the sell and decompose selection and may have been set back
        // meanwhile, so it is kept from going below zero.
        if (m_selectionCount > 0) --m_selectionCount;
        cards->RemoveSynthesisMaterialCard(item);
        return;
    }
    // The limit is tested first, so a full window is never offered another card. A card the window
    // refuses gets no mark and is not counted.
    if (m_selectionCount >= AkashicRecordDialog_cl::kMaxSynthesisMaterials || !cards->AddSynthesisMaterialCard(item))
        return;
    item.SetItemFlags(flags | VUserInterfaceItem::kItemMaterial);
    item.UpdateSlotInfo(true, 0);
    ++m_selectionCount;
}

// Pressing a marked item unmarks it, pressing another marks it. The mark and m_selectionCount must
// change together, since the limit looks only at the count. The slot is updated after the flags so
// that it shows the new state.
void InGamePanel_cl::ToggleCursorSelection(VUserInterfaceItem& item, uint16_t fullPopup)
{
    const uint32_t flags = item.GetItemFlags();
    if (flags & VUserInterfaceItem::kItemSelected)
    {
        item.SetItemFlags(flags & ~VUserInterfaceItem::kItemSelected);
        item.UpdateSlotInfo(true, 0);
        --m_selectionCount;
        return;
    }
    // The limit applies to adding only: with 9 marked a tenth is accepted, with 10 the next press
    // opens the given popup and marks nothing.
    if (m_selectionCount >= kMaxCursorSelection)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(fullPopup, fullPopup, nullptr);
        return;
    }
    item.SetItemFlags(flags | VUserInterfaceItem::kItemSelected);
    item.UpdateSlotInfo(true, 0);
    ++m_selectionCount;
}

// A valuable item (high grade or enhanced) is warned about first; only the second answer disassembles it. The
// answer acts on the item that was asked about: when the slot holds another item by then, nothing is sent.
void InGamePanel_cl::ConfirmDisassembly(const VUserInterfaceItem& item)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string text = DisassemblyText(item);
    // The answer comes later, when the item object may have moved or gone, so the callback
    // captures copies of the id, place and tool and holds no reference to the item.
    const int64_t serverId = item.GetItem().serverId;
    const STItemSlotRef position{static_cast<uint8_t>(item.GetContainerKind()),
                                 static_cast<int16_t>(item.GetContainerSlot())};
    const int32_t type = item.GetSlotGroup();
    // The tool's place is taken when the question is asked, so a change of m_decomposeTool before
    // the answer does not alter the request.
    const STItemSlotRef tool = m_decomposeTool;
    MessageBoxCallback disassemble = [type, position, serverId, tool](int32_t button)
    {
        // Button 0 goes on to disassemble. Button 1 returns true and any other answer false, and
        // neither sends anything.
        if (button != 0) return button == 1;
        const InGamePanel_cl* panel = GetInGamePanel();
        // The place was read with GetContainerSlot, so the lookup uses slot indexes and passes
        // false. The panel is fetched again because it may be gone when the answer arrives.
        const VUserInterfaceItem* now = panel ? panel->FindSlotItem(type, position.slot, false) : nullptr;
        // The server id tells whether it is still the same item; an equal slot alone is not enough
        // once items have been moved.
        if (!now || now->GetItem().serverId != serverId)
        {
            CDebugLog::GetInstance()->ShowLog(0, "InGamePanel_cl::ConfirmDisassembly>> The item has left its slot.(%d)",
                               position.slot);
            return true;
        }
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_DISASSEMBLE(tool, position);
        return true;
    };
    const tb_Item* row = item.GetItemRow();
    // Either reason is enough: grade 3 without enhancement is warned about, and so is grade 2 at
    // +1, while grade 2 at +0 goes straight to the plain question. An item without a row is judged
    // by its enhancement alone.
    if ((row && row->grade >= kValuableGrade) || item.GetItem().upgradeLevel > 0)
    {
        box->OpenPopup(kPopupValuableDisassembly, kPopupValuableDisassembly,
                       [text, disassemble](int32_t button)
                       {
                           if (button != 0) return true;
                           // The second question is reserved from within the first one's answer,
                           // with the item's name as its text, and carries the same callback that
                           // the plain path uses. Any button but 0 ends the matter without it.
                           if (MessageBoxDialog_cl* next = GetMessageBox())
                               next->ReservePopupEx(PopupRequest{kPopupDisassembly, {text, {}, {}}, disassemble});
                           return true;
                       });
        return;
    }
    box->OpenPopup(kPopupDisassembly, kPopupDisassembly, disassemble, text.c_str());
}

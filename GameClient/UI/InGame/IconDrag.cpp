// The icon gestures of the game container's icon manager: pressing, dragging, dropping, dividing and deleting
// icons and the clicks on slots. What is being dragged is kept by dialog type and slot, looked up again when used;
// the concrete work is the dialogs'.
#include "GameClient/UI/InGame/IconDrag.h"

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The dialog types DragIcon treats apart. A press in the first two is ignored before anything else
// is looked at; in the third an item-action cursor still acts, but no drag starts.
constexpr int32_t kItemSealingDialog = 65;
constexpr int32_t kBroochCompositionDialog = 68;
constexpr int32_t kSoulStoneDialog = 89;

// The drag kinds go to the movie as the argument of DragAbleEff. A dragged item sends its classify
// row's itemType through the same argument, so a new kind must not collide with an item type.
constexpr int32_t kDragKindSkill = 199;
constexpr int32_t kDragKindRecordCard = 202;
constexpr int32_t kDragKindSocialSkill = 203;
constexpr int32_t kDragKindNone = 1;
// The icon sounds by kind, and the phases of a drag.
constexpr int32_t kSoundKindNone = 0;
// PlayIconSound answers only to the skill kind; the other kinds pass through it silently.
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
constexpr int32_t kSkillRowUndraggable = 1;

// Without a registered sound player the gesture goes on in silence.
void PlayIconActSound(const char* name, int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(name, variant);
}
} // namespace

// An item drag takes both a held source and the dragged flag on the item found there now. While a
// source is held the pending slots are not consulted, so a source whose item is gone answers false
// even with `includePending`.
bool IconDrag::IsDraggingIcon(bool includePending) const
{
    if (m_dragSource.IsHeld())
    {
        const VUserInterfaceItem* item = m_panel.FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true);
        return item && (item->GetItemFlags() & VUserInterfaceItem::kItemDragged);
    }
    return includePending && (m_pendingSkill.IsHeld() || m_pendingRecordCard.IsHeld() || m_pendingSocialSkill.IsHeld());
}

void IconDrag::SetClearIcon(bool all)
{
    if (m_dragSource.IsHeld())
    {
        // The flag has to go before the source is reset, since the source is the only way back to
        // the item. When the slot no longer yields an item, the source is still forgotten and the
        // movie still told.
        if (VUserInterfaceItem* item = m_panel.FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true))
            item->SetItemFlags(item->GetItemFlags() & ~VUserInterfaceItem::kItemDragged);
        m_dragSource = {};
        m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "SetClearIcon", VScaleformValueArg());
    }
    // With `all` false a held skill, record card or social skill stays pending; MoveIcon relies on
    // this when it ends only an item drag.
    if (all && (m_pendingSkill.IsHeld() || m_pendingRecordCard.IsHeld() || m_pendingSocialSkill.IsHeld()))
    {
        m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "SetClearIcon", VScaleformValueArg());
        ForgetPendingSlots();
    }
}

void IconDrag::ForgetPendingSlots()
{
    // A default PickedSlot has dialog type -1, which IsHeld reads as nothing held.
    m_pendingSkill = {};
    m_pendingRecordCard = {};
    m_pendingSocialSkill = {};
}

void IconDrag::DragIcon(int32_t type, int32_t index)
{
    if (type == kItemSealingDialog || type == kBroochCompositionDialog) return;
    // The inventory, chat and shop windows must all exist before a press counts; with one of them
    // absent the press is dropped, cursor actions included.
    if (!m_panel.DialogOfType(InventoryDialog_cl::kDialogType) ||
        !m_panel.DialogOfType(ChattingDialog_cl::kDialogType) || !m_panel.DialogOfType(ShopDialog_cl::kDialogType))
        return;
    // Any cursor but 0 takes the press over, so no drag can start while an item action is being
    // aimed.
    if (ItemCursorActions::CurrentCursor() != 0)
    {
        m_panel.CursorActions().RunCursorAction(type, index);
        return;
    }
    // These defaults reach the movie and the sound call when a pick-up succeeds without setting
    // its own kinds, as an unmatched skill tab does.
    int32_t dragKind = kDragKindNone;
    int32_t soundKind = kSoundKindNone;
    bool picked = false;
    // Only the special places are branched off here. Quick slots from kFirstItemQuickSlot on, and
    // cube indices outside the equipment range, hold ordinary items and fall through to
    // PickUpItem.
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
    // A refused pick-up ends here, before the sound, the movie's selection and the source dialog's
    // OnDragStart.
    if (!picked) return;
    PlayIconSound(soundKind, kSoundPickUp);
    m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "OnSelectSlot", VScaleformValueArg{true, type, index, 0});
    // A record card in a maze (but one of kind 6) lights the skill window's card places instead of the drag effect.
    auto* skills = m_panel.Find<SkillDialog_cl>();
    if (m_pendingRecordCard.IsHeld() && skills && CPacketParser::GetInstance().IsInMaze())
        skills->SetCardSlotsDisabled(false);
    else
        m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "DragAbleEff", VScaleformValueArg{dragKind});
    // The source dialog hears of the drag last, when the picked slot is already stored and the
    // movie has shown the selection.
    if (QuillmarshDialogBase_cl* source = m_panel.DialogOfType(type)) source->OnDragStart(index);
}

// The skill dialog's current tab says what its slots hold; another tab or index picks nothing up but still
// shows the press.
bool IconDrag::PickUpSkillDialogSlot(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    auto* dialog = m_panel.Find<SkillDialog_cl>();
    if (!dialog) return false;
    const int32_t tab = dialog->GetCurrentTab();
    if (tab == SkillDialog_cl::kTabSkills && index >= 0 && index < SkillDialog_cl::kSkillSlotCount)
    {
        // An empty place refuses the press, which differs from an index outside the tab's range:
        // that one skips the branches and returns true.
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
    // When no branch was taken the caller keeps drag kind 1 and sound kind 0, so the slot is shown
    // selected but this press stores no slot to drop.
    return true;
}

// A skill that its row marks as not movable stays on the bar; the card and gesture places give their elements.
bool IconDrag::PickUpQuickSlot(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    QuillmarshDialogBase_cl* bar = m_panel.DialogOfType(QuickSlotDialog_cl::kDialogType);
    if (!bar) return false;
    // The bar is split by index: cards from kFirstCardHotKey up to kFirstGestureHotKey, gestures
    // from there on, and skills in what remains. The gesture range has no upper test of its own;
    // DragIcon has already kept out indices from kFirstItemQuickSlot on.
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
    // The cast gives null both for an empty place and for a slot object of another class, and
    // either one refuses the drag.
    const auto* skill = bar ? dynamic_cast<const VUserInterfaceSkill*>(bar->GetSkillSlot(index)) : nullptr;
    if (!skill) return false;
    // A skill without a row counts as movable; only a row whose slotKind is 1 holds it in place.
    if (skill->GetSkillRow() && skill->GetSkillRow()->slotKind == kSkillRowUndraggable) return false;
    m_pendingSkill = {QuickSlotDialog_cl::kDialogType, index};
    dragKind = kDragKindSkill;
    soundKind = kSoundKindSkill;
    return true;
}

// A piece of the cube's equipment window: the window answers for its places, and an empty one is not dragged.
bool IconDrag::PickUpCubeEquip(int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    auto* cube = m_panel.Find<CubeInventoryDialog_cl>();
    // The drag range reaches one index past the window's places, so the slot lookup is what
    // rejects index 156.
    if (!cube || !cube->GetCubeEquipSlot(index)) return false;
    m_pendingCubeItem = {CubeInventoryDialog_cl::kDialogType, index};
    dragKind = kDragKindSocialSkill;
    soundKind = kSoundKindCubeEquip;
    return true;
}

// Starts an item drag by storing the source and setting the dragged flag on the item. Both are
// needed: the source finds the item again, and IsDraggingIcon and MoveIcon ignore an item without
// the flag. A disabled or locked item changes neither.
bool IconDrag::PickUpItem(int32_t type, int32_t index, int32_t& dragKind, int32_t& soundKind)
{
    VUserInterfaceItem* item = m_panel.FindSlotItem(type, index, true);
    if (!item || !item->IsEnabled() || item->IsLocked()) return false;
    m_dragSource = {type, index};
    item->SetItemFlags(item->GetItemFlags() | VUserInterfaceItem::kItemDragged);
    // An item without a classify row is still dragged, with drag kind 0.
    dragKind = item->GetClassifyRow() ? item->GetClassifyRow()->itemType : 0;
    soundKind = kSoundKindItem;
    return true;
}

// An item's own pick-up and put-down sounds are not among its rows' named sounds (those are put into a bag, put on
// and taken off), so items are silent here.
void IconDrag::PlayIconSound(int32_t soundKind, int32_t phase)
{
    // Phase 1 plays the eject sound and phase 2 the stock sound; the test on the phase keeps any
    // other value from sounding like a put-down.
    if (soundKind != kSoundKindSkill || (phase != kSoundPickUp && phase != kSoundPutDown)) return;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayInSound(phase == kSoundPickUp ? "Slot_SkillEject" : "Slot_SkillStock", 0);
}

void IconDrag::MoveIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex)
{
    // A drop with nothing held ends at once, without even the movie call that clears the drag
    // effect.
    if (!m_dragSource.IsHeld() && !m_pendingSkill.IsHeld() && !m_pendingRecordCard.IsHeld() &&
        !m_pendingSocialSkill.IsHeld() && !m_pendingCubeItem.IsHeld())
        return;
    // DropPending answers true as soon as a pending slot exists, even if it came from another
    // source, so the item drag is tried only when nothing is pending. The item is then found
    // through m_dragSource; the movie's source index is not used for it.
    if (!DropPending(sourceType, sourceIndex, targetType, targetIndex) && m_dragSource.dialogType == sourceType)
    {
        VUserInterfaceItem* item = m_panel.FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true);
        if (item && (item->GetItemFlags() & VUserInterfaceItem::kItemDragged))
        {
            // A missing target window drops nothing, but the drag still ends on the next line.
            // SetClearIcon looks the source slot up again, so it does not depend on what DropItem
            // did with the item pointer.
            if (QuillmarshDialogBase_cl* target = m_panel.DialogOfType(targetType)) target->DropItem(item, targetIndex);
            SetClearIcon(false);
        }
    }
    m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "ClearDragAbleEff", VScaleformValueArg());
}

VUserInterfaceSlot* IconDrag::GetPickedSlot(const PickedSlot& picked, SlotGetter get) const
{
    // Only the dialog type and index are kept during a drag, so a window that has gone in the
    // meantime gives null here rather than a stale pointer.
    QuillmarshDialogBase_cl* source = m_panel.DialogOfType(picked.dialogType);
    return source ? (source->*get)(picked.index) : nullptr;
}

// True when a held skill, record card, social skill or cube item was the first pending object; it is dropped
// only when it comes from the given source slot.
bool IconDrag::DropPending(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex)
{
    // The first held slot in this order is the one handled, and the others wait. The pointer also
    // tells the branches below which kind it is and which member to reset at the end.
    PickedSlot* held = m_pendingSkill.IsHeld()         ? &m_pendingSkill
                       : m_pendingRecordCard.IsHeld()  ? &m_pendingRecordCard
                       : m_pendingSocialSkill.IsHeld() ? &m_pendingSocialSkill
                       : m_pendingCubeItem.IsHeld()    ? &m_pendingCubeItem
                                                       : nullptr;
    if (!held) return false;
    // A drop from another source leaves the slot held, yet counts as handled.
    if (!held->Is(sourceType, sourceIndex)) return true;
    // The target may be null. The object is then not dropped, but the end sounds still play and
    // the held slot is still released.
    QuillmarshDialogBase_cl* target = m_panel.DialogOfType(targetType);
    if (held == &m_pendingSkill)
    {
        VUserInterfaceSlot* skill = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetSkillSlot);
        if (target && skill) target->OnDropSkill(skill, targetIndex);
        PlayIconActSound("SkillDrag_End", kSkillDragSoundVariant);
        PlayIconSound(kSoundKindSkill, kSoundPutDown);
    }
    else if (held == &m_pendingRecordCard)
    {
        VUserInterfaceSlot* card = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetRecordCardSlot);
        if (target && card) target->OnDropRecordCard(card, targetIndex);
        PlayIconActSound("AkashicDrag_End", 0);
        DisableCardPlacesInMazes();
    }
    else if (held == &m_pendingSocialSkill)
    {
        VUserInterfaceSlot* social = GetPickedSlot(*held, &QuillmarshDialogBase_cl::GetSocialSkillSlot);
        if (target && social) target->OnDropSocialSkill(social, targetIndex);
    }
    else if (auto* cube = m_panel.Find<CubeInventoryDialog_cl>())
    {
        VUserInterfaceSlot* piece = cube->GetCubeEquipSlot(held->index);
        if (target && piece) target->OnDropCubeItem(piece, targetIndex);
    }
    *held = {};
    return true;
}

void IconDrag::DivideIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex,
                          int32_t count)
{
    // The slot kept by the divide box replaces the movie's source index for one divide. With 12
    // kept and 3 passed in, slot 12 is divided and the kept value returns to -1, even if no item
    // or target is found afterwards.
    if (m_pendingDivideSlot != -1)
    {
        sourceIndex = m_pendingDivideSlot;
        m_pendingDivideSlot = -1;
    }
    VUserInterfaceItem* item = m_panel.FindSlotItem(sourceType, sourceIndex, false);
    QuillmarshDialogBase_cl* target = m_panel.DialogOfType(targetType);
    if (item && target) target->DropDivideItem(item, targetIndex, count);
}

void IconDrag::DeleteIcon(int32_t type, int32_t index)
{
    // A delete gesture on the bank does nothing, and a drag that started there stays as it is.
    if (type == BankDialog_cl::kDialogType) return;
    QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type);
    const VUserInterfaceItem* dragged = GetDraggedItem();
    // For the inventory a dragged item takes precedence over the index from the movie: its own
    // container slot is passed on, with true as the second argument. In the other cases the
    // movie's index goes with false.
    if (dialog && type == InventoryDialog_cl::kDialogType && dragged)
        dialog->DeleteItem(dragged->GetContainerSlot(), true);
    else if (dialog)
        dialog->DeleteItem(index, false);

    // Only a drag that started from the deleted slot is ended, and at most one. The item drag goes
    // through SetClearIcon because its flag and the movie's state must be undone too.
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

// Mode 1 fills entry 0 and mode 3 entry 1, the same two entries DoubleClickIcon fills; other modes
// store nothing.
void IconDrag::RememberTargetingItem(int32_t mode, const STItemSlotRef& position)
{
    if (mode == 1) m_doubleClicked[0] = position;
    if (mode == 3) m_doubleClicked[1] = position;
}

const VUserInterfaceItem* IconDrag::GetDraggedItem() const
{
    // Unlike IsDraggingIcon this does not test the dragged flag, so it can return an item whose
    // flag has already been cleared.
    return m_dragSource.IsHeld() ? m_panel.FindSlotItem(m_dragSource.dialogType, m_dragSource.index, true) : nullptr;
}

void IconDrag::DisableCardPlacesInMazes()
{
    auto* skills = m_panel.Find<SkillDialog_cl>();
    if (skills && CPacketParser::GetInstance().IsInMaze()) skills->SetCardSlotsDisabled(true);
}

void IconDrag::RightClickIcon(int32_t type, int32_t index)
{
    // The test comes before the slot is stored, so a wrong type leaves the last valid right click
    // in place for RightMenuClick.
    if (type < 0 || type >= InGamePanel_cl::kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "RClickIcon>> Wrong type.(%d)", type);
        return;
    }
    // Stored before the dialog is called, so the dialog can already read it through the getters,
    // and kept afterwards for the menu entry chosen later.
    m_rightClick = {type, index};
    if (QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type)) dialog->OnRightClickSlot(index);
}

void IconDrag::SlotShiftClick(int32_t type, int32_t index)
{
    if (type != InventoryDialog_cl::kDialogType && type != EquipmentDialog_cl::kDialogType &&
        type != BankDialog_cl::kDialogType)
        return;
    const VUserInterfaceItem* slot = m_panel.FindSlotItem(type, index, true);
    if (!slot) return;
    const STItemInfo& item = slot->GetItem();
    const std::u16string text = ChattingDialog_cl::MakeLinkText(item);
    // An item that yields no link text ends the gesture before either window is touched.
    if (text.empty()) return;
    const CMySocketManager::SocketSlotMap* sockets = CMySocketManager::GetInstance().GetItemSockets(item.serverId);
    const STBroochInfo* brooch = CMyBroachManager::GetInstance().GetBroachInfo(item.serverId);
    auto* chat = m_panel.Find<ChattingDialog_cl>();
    auto* radio = m_panel.Find<ServerRadioDialog_cl>();
    if (radio && radio->IsOpen())
    {
        if (chat) chat->AddLink(text, ChattingDialog_cl::kItemLinkType, item, sockets, brooch, false);
        radio->AddItemLink(text, ChattingDialog_cl::kItemLinkType, item);
        return;
    }
    if (!chat) return;
    // ToggleChatInput is a toggle, so it is called only when the input is not in write mode yet.
    if (!chat->IsWriteMode()) chat->ToggleChatInput();
    chat->AddLink(text, ChattingDialog_cl::kItemLinkType, item, sockets, brooch, true);
}

void IconDrag::DoubleClickIcon(int32_t type, int32_t index)
{
    if (type < 0 || type >= InGamePanel_cl::kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onDoubleClick>> Wrong type.(%d)", type);
        return;
    }
    VUserInterfaceItem* item = m_panel.FindSlotItem(type, index, true);
    if (!item || !item->GetClassifyRow()) return;
    const STItemSlotRef position{static_cast<uint8_t>(item->GetContainerKind()),
                                 static_cast<int16_t>(item->GetContainerSlot())};
    // The characters stand for their codes, ':' being 58 and '9' being 57, the two categories of
    // RememberTargetingItem. The position is stored before the cursor test below, so it is kept
    // even when an active cursor stops the double click.
    if (item->GetClassifyRow()->useKind == ':') m_doubleClicked[0] = position;
    if (item->GetClassifyRow()->useKind == '9') m_doubleClicked[1] = position;
    if (ItemCursorActions::CurrentCursor() != 0) return;
    // An item already flagged as dragged is deselected in the movie and loses its flag before the
    // dialog acts. The stored source stays, but without the flag MoveIcon drops nothing from it.
    if (item->GetItemFlags() & VUserInterfaceItem::kItemDragged)
    {
        m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "OnSelectSlot",
                            VScaleformValueArg{false, type, index, 0});
        m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "ClearDragAbleEff", VScaleformValueArg());
        item->SetItemFlags(item->GetItemFlags() & ~VUserInterfaceItem::kItemDragged);
    }
    if (QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type)) dialog->OnDoubleClickSlot(index);
}

// Over a filled inventory slot a refused item-action cursor shows its allowed variant, and back outside.
void IconDrag::OverSlot(int32_t type, int32_t index)
{
    if (type < 0 || type >= InGamePanel_cl::kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onOverSlot>> Wrong type.(%d)", type);
        return;
    }
    QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type);
    if (!dialog) return;
    dialog->ShowSlotToolTip(index);
    if (type != InventoryDialog_cl::kDialogType) return;
    const VUserInterfaceItem* item = dialog->SearchItemFromScaleformIndex(index);
    const int32_t cursor = ItemCursorActions::CurrentCursor();
    // Cursors come in pairs, odd for refused and the next even number for allowed. Over a filled
    // slot 5 becomes 6 and 13 becomes 14; 0, even values and anything above 13 stay.
    if (item && !item->IsEmpty() && cursor % 2 == 1 && cursor <= 13)
        UIManager::GetInstance().GetInputHandler().SetCursorType(cursor + 1, false);
}

void IconDrag::OutSlot(int32_t type, int32_t index)
{
    if (type < 0 || type >= InGamePanel_cl::kDialogTypeCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "onOutSlot>> Wrong type.(%d)", type);
        return;
    }
    const int32_t cursor = ItemCursorActions::CurrentCursor();
    // The reverse of OverSlot, so 6 goes back to 5. The lower bound matters because 0 is even too
    // and would become -1. The slot's dialog type is not asked here, so leaving a slot of any
    // dialog restores the refused variant.
    if (cursor > 0 && cursor % 2 == 0 && cursor <= 14)
        UIManager::GetInstance().GetInputHandler().SetCursorType(cursor - 1, false);
    if (QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(type)) dialog->HideSlotToolTip(index);
}

void IconDrag::RightMenuClick(int32_t entry, int32_t menuKind)
{
    // Menu kinds that belong to a fixed dialog, paired with its type: kind 4, for example, goes to
    // dialog type 55. They concern no slot, so the dialog gets index -1.
    static constexpr struct
    {
        int32_t menuKind;
        int32_t dialogType;
    } kMenuDialogs[] = {{2, 10}, {3, 23}, {4, 55}, {5, 75}, {7, 78}};
    if (menuKind == 0)
    {
        if (auto* menu = m_panel.Find<QuillmarshContextMenu_cl>()) menu->Select(entry);
        return;
    }
    for (const auto& row : kMenuDialogs)
    {
        if (row.menuKind != menuKind) continue;
        if (QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(row.dialogType))
            dialog->OnRightMenuSelect(-1, entry);
        // A listed kind ends here even when its dialog is absent, so its entry never reaches the
        // dialog of the last right click.
        return;
    }
    // Every kind that is neither 0 nor listed goes to the slot right-clicked last. Before any
    // right click that is dialog type 0 with index -1.
    if (QuillmarshDialogBase_cl* dialog = m_panel.DialogOfType(m_rightClick.dialogType))
        dialog->OnRightMenuSelect(m_rightClick.index, entry);
}

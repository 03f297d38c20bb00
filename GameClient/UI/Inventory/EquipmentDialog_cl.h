#pragma once
// Dialog type 1 of the in-game panel (movie "equip"): what the character wears. It keeps the client's copy of the
// three worn containers (the visible gear, kind 0; the costumes, kind 3; the weapons with the other ability
// equipment, kind 1), which the local player's ability values, the tooltips and the received-message handlers read;
// it puts items on by drag and drop, takes them off by double click, right-click menu or drag, shows the items that
// cover further parts, and keeps the character model in step with its worn slots. The movie addresses the slots by
// one index (0 to 45) over the groups 0 (ability equipment), 2 (gear) and 3 (costumes); group 1 is never filled.
// Topic files: EquipmentDialog_cl.cpp (the worn-slot services), EquipmentWindow.cpp (the window and its gestures).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/FittingPreview.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/GamePlugin/CItem.h"

class CashItemCatalogue;
class CMyPlayer;
class CPlayer;
struct tb_Item;

class EquipmentDialog_cl : public UIObjectOf<EquipmentDialog_cl, QuillmarshDialogBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kDialogType = 1;
    static constexpr DialogSlot kSlot{{u"equip"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static constexpr int32_t kGearContainer = 0;
    static constexpr int32_t kCostumeContainer = 3;
    static constexpr int32_t kAbilityContainer = 1;
    static constexpr int32_t kContainerCount = 3;
    // The gear and costume positions that show on the model (0 to 12); weapons are positions 0 and 1 of kind 1.
    static constexpr int32_t kVisiblePositions = 13;
    static constexpr int32_t kWeaponPositions = 2;
    // A worn item at this durability or less asks for the wear help pop-up, once per character.
    static constexpr uint8_t kWornHelpDurability = 50;
    static constexpr int32_t kWornHelpPopup = 400;
    // The ability equipment holds 20 slots (the equip keys reach slot 18; slot 19 takes no key), the gear and the
    // costumes one slot for each of their 13 positions; kSlotCount is the most any container holds.
    static constexpr int32_t kAbilitySlotCount = 20;
    static constexpr int32_t kSlotCount = kAbilitySlotCount;
    using Container = std::array<VUserInterfaceItem, kSlotCount>;
    // The slots container 0 (gear), 1 (costumes) or 2 (ability equipment) holds; 0 outside them.
    static int32_t GetSlotCount(int32_t container);

    static constexpr const char* kClassName = "EquipmentDialog_cl";
    static constexpr const char* kRootClip = "EquipThis";
    static constexpr const char* kGamepadFocus = "Equip";
    static const MovieCallbackRows<EquipmentDialog_cl> kCallbacks;

    // The movie's slot groups: the ability equipment, one never filled, the gear, the costumes.
    static constexpr int32_t kAbilityGroup = 0;
    static constexpr int32_t kGearGroup = 2;
    static constexpr int32_t kCostumeGroup = 3;
    static constexpr int32_t kMovieIndexCount = 46;
    // The dialog's own flag bits beside the base's (its tooltip shows: kRuntimeTooltipOpen): the pointer is over a
    // slot, the window was opened once.
    static constexpr uint32_t kRuntimePointerOver = 0x02;
    static constexpr uint32_t kRuntimeOpenedOnce = 0x08;
    // The right-click menu's entries and their states.
    static constexpr int32_t kMenuBrooch = 0;
    static constexpr int32_t kMenuSocket = 1;
    static constexpr int32_t kMenuUnequip = 2;
    static constexpr int32_t kMenuHelp = 4;
    static constexpr int32_t kMenuEntryCount = 5;
    static constexpr int32_t kEntryHidden = 0;
    static constexpr int32_t kEntryDisabled = 1;
    static constexpr int32_t kEntryEnabled = 2;
    static constexpr size_t kMenuLabelLength = 80;
    // A limit effect that marks a slot showing another slot's item.
    static constexpr int32_t kCoverLimitEffect = 5;

    // ---- movie indexes and equip keys (the worn-slot services) ----
    // The group and slot of a movie index; false above 45 or below 0.
    static bool ScaleformIndexToSlot(int32_t movieIndex, int32_t& group, int32_t& slot);
    // The movie index of a group's slot; false for group 1, another group or a slot outside the group.
    static bool SlotToScaleformIndex(int32_t group, int32_t slot, int32_t& movieIndex);
    // The container kind of a group (2 → 0, 3 → 3, any other → 1) and the group of a kind (0 → 2, 1 → 0, 3 → 3;
    // -1 for another kind).
    static int32_t KindOfGroup(int32_t group);
    static int32_t GroupOfKind(int32_t containerKind);
    // The first ability slot of an equip key; -1 for a key without one.
    static int32_t GetEquipSlotIndex(uint8_t equipKey);
    // Whether a key is in the key map or the costume key map; whether it is in the costume key map.
    static bool IsEquipKey(uint8_t equipKey);
    static bool IsCostumeKey(uint8_t equipKey);
    // The gear and costume slot s takes the part key 11 + s.
    static constexpr uint8_t kFirstPartKey = 11;
    // The key an ability slot takes; 0 for slot 19 (it takes none) or a slot outside the group.
    static uint8_t AbilitySlotKey(int32_t slot);

    // Whether the container kind is one the window holds (0, 1 or 3).
    static bool IsEquipmentKind(int32_t containerKind);

    // Puts an item into a slot of container 0 (gear), 1 (costumes) or 2 (ability equipment); an item id of -1
    // empties it. False (with a log line) outside the containers.
    bool SetItem(int32_t container, int32_t slot, const STItemInfo& item);
    // Container 0 (gear), 1 (costumes) or 2 (ability equipment); null outside them.
    const Container* GetContainer(int32_t container) const;
    // Whether a filled slot of either container holds the item with a count; false for an item without a table
    // row. With `wantMark` the answer is that slot's view mark (the costume view sets it).
    bool IsItemEquipped(int32_t itemId, bool wantMark = false) const;
    // Whether the slot holds an item with its table row that the server placed there (not a cover copy).
    static bool HoldsItem(const VUserInterfaceItem& cell);
    // Redraws one slot of the container of a container kind (0 the gear, 3 the costumes) from an item record;
    // false (with a log line) for another kind.
    bool UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The container (0 gear, 1 costumes, 2 ability equipment) and slot of the worn item with the server id; false
    // when none wears it.
    bool FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const;
    // The slot at (kind, slot), filled or not; null for another kind or outside the container.
    VUserInterfaceItem* FindSlot(int32_t containerKind, int32_t slot);
    // The filled slot at (kind, slot) of kind 0, 1 or 3; null for an empty slot, another kind or a slot number
    // outside the group.
    VUserInterfaceItem* GetItemSlot(int32_t containerKind, int32_t slot);
    VUserInterfaceItem* SearchItem(int32_t containerKind, int32_t slot) override { return GetItemSlot(containerKind, slot); }
    // The ability slot an item of that target goes to: a second ring goes to slot 5 when 4 is worn and 5 free, an
    // accessory of slot 10 to the first free of 10, 11 and 12; a target that stays filled is named all the same.
    int32_t ChooseFreeAbilitySlot(int32_t target);
    // The slots of kind 0, 1 or 3; null for another kind.
    Container* GetSlotArray(int32_t containerKind) { return ContainerOfKind(containerKind); }
    // The first real slot (gear, ability equipment and costumes in the movie's group order) holding the server id.
    VUserInterfaceItem* FindItemSlotBySerial(int64_t serverId);
    VUserInterfaceItem* FindSlotByServerId(int64_t serverId) override { return FindItemSlotBySerial(serverId); }
    // The filled slot at a movie index; null for an empty slot or an invalid index.
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t movieIndex) override;
    // The worn slot of an equip key (the classification byte that names where an item is worn): among the slots
    // the key maps to, in order, the first that is filled; the costume map when `costume`. Null for a key
    // without slots or when none is filled.
    VUserInterfaceItem* GetEquipSlotItem(uint8_t equipKey, bool costume);
    // The movie index of the worn slot of an equip key: its ability slot, else its gear slot; -1 for neither.
    static int32_t GetScaleformIndexForKey(uint8_t equipKey);
    // The slot index of a part key in the gear map, or in the costume map when `costume`; -1 for a key the map
    // lacks or one of the weapons and other equipment.
    static int32_t GetEquipSlotIndexByTab(uint8_t partKey, bool costume);
    // The limit date a filled slot keeps; nothing for an empty or missing slot.
    void SetSlotLimitDate(int32_t containerKind, int32_t slot, int64_t limitDate);

    // A move reply: the changes of the moved items (their cover copies and the model) wait until its end, which
    // applies them all at once.
    void ClearPendingCoverChanges() { m_pendingChanges.clear(); }
    void ApplyPendingCoverChanges();
    // Moves the worn item of (kind, slot) out into the record: the slot is emptied, or, for an exchange, takes the
    // arriving record (the one at the move's other position); the model changes at the end of the batch.
    void TakeMovedItem(int32_t containerKind, int32_t slot, const STItemInfo* arriving, STItemInfo& out);
    // Puts the record on at (kind, slot); the model changes at the end of the batch.
    void PutMovedItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // Takes the worn item of (kind, slot) off, the model and its cover copies included, at once.
    void RemoveSlotItem(int32_t containerKind, int32_t slot);
    // Puts a record into a worn slot of kind 0, 1 or 3 as the server lists it and shows the parts it covers; the
    // model is not changed.
    void SetSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // Durability updates by server id; an entry at 50 or less asks for the wear help pop-up once. True when at
    // least one entry named a worn item.
    bool UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries);
    // The repair animation on a slot ("SetRepairAni" with the shown tab's group and the slot's movie index).
    void PlayRepairAnimation(int32_t slot) const;
    // The window's tab ("setEquipSelectTab"): 1 the ability equipment, 3 the visible gear and costumes; kept for
    // the window's first opening when the movie is not there yet.
    void SetEquipSelectTab(int32_t tab);
    // Every UI object hears of a changed worn slot (a WeaponChangeDataObject_cl event).
    bool HandleEvent(IVisCallbackDataObject_cl* data) override;
    // Once the window was opened, every filled slot works out its state again for the panel's slot mode.
    void RefreshSlotStates();
    // Every real slot is drawn again, and the parts its item covers show it.
    void RefreshCoverMarks();
    // The character model dressed again from the two worn groups at the end of a move reply (the costume view,
    // EquipmentCostumeView.cpp): every shape and costume part taken off, the shape parts no costume covers put on,
    // then the costumes; the battle pose follows the weapon in a maze, and a changed set-effect list is handed on.
    void DressWornParts();
    // The parts the model shows get their view mark (tab 3); the gestures of the worn sets their two icons.
    void ShowCostumeViewMarks();
    void ShowGestureIcons();
    // The set effects of what the character wears now: a changed list is handed on to the player, and the
    // gestures of the worn sets are shown.
    void RefreshSetInfo();
    // What repairing every worn-down worn item costs, by the repair table's factors; 0 for full durability.
    int32_t GetRepairCost() const;
    // Over ability slots 0 to 19 but the skipped one: the sum of the option values of a kind (the item row's five
    // fixed options and the record's five).
    int32_t SumEquippedOption(int32_t optionKind, int32_t skippedSlot) const;
    static float SumExtraOption(int32_t) { return 0.0f; }

    // ---- the fashion tab's 3D preview (EquipmentFashionPreview.cpp) ----
    // The character's look on tab 4: a model of the player's class under 11263232 + class in a scene of its own,
    // drawn into the panel's image "equip_preview" of 429 x 532; built on the tab, released on close.
    static constexpr uint32_t kPreviewIdBase = 11263232;
    EquipmentDialog_cl();
    ~EquipmentDialog_cl() override;
    static constexpr int32_t kCostumeViewTab = 3;
    static constexpr int32_t kFashionTab = 4;
    void RegisterPreviewBitmap();
    void BuildPreview();
    void ReleasePreview();
    CPlayer* CreatePreviewCharacter(int32_t classId);
    void CollectPreviewItems();
    void DressPreview();
    CPlayer* PreviewCharacter() const { return FittingPreview::FindModel(m_previewCharacterId); }
    const FittingPreview& Preview() const { return m_Preview; }
    const std::map<int32_t, CItem>& GetPreviewItems() const { return m_previewItems; }
    bool NeedsPreviewRedress() const { return m_previewRedress; }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void Update(float timeDelta) override;

    // ---- the window (EquipmentWindow.cpp) ----
    void Initialize() override;
    void Deinitialize() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    void ClearAll() override;
    // An item dropped on a movie index: the move that puts it on, or chat text 52042 when it does not fit there.
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t movieIndex) override;
    // Takes the real item at the movie index off into the first free slot of its inventory tab.
    bool DoubleClickItem(int32_t movieIndex);
    void OnDoubleClickSlot(int32_t movieIndex) override { DoubleClickItem(movieIndex); }
    // The right-click menu of a filled slot: brooch, socket, unequip and help, each hidden, disabled or enabled.
    bool OpenRightMenu(int32_t movieIndex);
    void OnRightClickSlot(int32_t movieIndex) override { OpenRightMenu(movieIndex); }
    bool RightMenuAction(int32_t movieIndex, int32_t entry);
    void OnRightMenuSelect(int32_t movieIndex, int32_t entry) override { RightMenuAction(movieIndex, entry); }
    // The item tooltip of the slot under the pointer; a cover copy shows its real slot's item.
    bool ItemMouseOver(int32_t movieIndex);
    bool ItemMouseOut(int32_t movieIndex);
    bool ShowSlotToolTip(int32_t movieIndex) override { return ItemMouseOver(movieIndex); }
    bool HideSlotToolTip(int32_t movieIndex) override { return ItemMouseOut(movieIndex); }
    // The five right-menu labels, kept on the first opening.
    const std::array<std::u16string, kMenuEntryCount>& GetMenuLabels() const { return m_menuLabels; }
    // The target of the brooch or socket window last chosen in the menu; 0 while the window opens and closes.
    int64_t GetTargetServerId() const { return m_targetServerId; }
    // The tab last asked for; 0 before the first.
    int32_t GetEquipSelectTab() const { return m_selectTab; }
    // The window's class look: the player's class with six more for each promotion level.
    void SetEquipClass(const CPlayer& player) const;

    // ---- brooch slots and set effects (EquipmentBrooches.cpp) ----
    // The brooch slots of the shape and costume parts, the set-effect button and the set-effect list, drawn again.
    void RefreshBroochSlots();
    void ShowBroochSlots(int32_t group, bool& anySet);
    // "SetBroochSlot" with the nine values on this window's root clip (the other player's window uses it on its
    // own movie).
    void SetBroochSlot(int32_t index, int32_t value1, int32_t value2, int32_t value3, int32_t setGrade,
                       const std::u16string& icon, int32_t effect1, int32_t effect2, int32_t effect3) const;
    // What the movie shows of a brooch socket of a worn item: 0 closed, 1 open (or holding an unknown brooch),
    // else the brooch's grade.
    int32_t GetBroochSocketValue(int64_t serverId, int32_t socket);
    // The brooch-set buffs the worn shape parts offer, and the selected one.
    void RefreshSetEffectList();
    void SetVisibleSetEffectDropdownMenu(bool visible) const;
    void SetSelectBroochSetEffect(uint16_t buffId) const;
    // The set-effect choice waits for its answer.
    bool IsSetEffectRequested() const { return m_setEffectRequested; }
    void SetSetEffectRequested(bool requested) { m_setEffectRequested = requested; }
    // Over the worn ability equipment: the option values of a kind that the worn pieces' set tiers give.
    float SumSetItemOption(int32_t optionKind);
    // The first of the three brooch sockets of a shape or costume slot; -1 for a slot without brooch sockets.
    static int32_t FirstBroochSocketOf(int32_t slot);

    // The usable equipment slots: slot 10 + n shows limit effect 0 while bit n (0 to 9) of the mask is set and
    // 7 while it is clear ("SetLimitEffect").
    static constexpr int32_t kFirstLimitedSlot = 10;
    static constexpr int32_t kLimitedSlotCount = 10;
    static constexpr int32_t kLimitFree = 0;
    static constexpr int32_t kLimitLocked = 7;
    void SetLimitEffects(uint32_t mask);
    // The limit effect slot 10 + n shows; -1 before the first mask.
    int32_t GetLimitEffect(int32_t n) const;

    // The appearance catalogue: each appearance with the seconds it has left when the server gave it.
    struct OwnedAppearance
    {
        uint16_t appearanceId = 0;
        int64_t remainingSeconds = 0;
    };
    // Adds the appearance or renews the seconds it has left, and redraws.
    void AddAppearance(uint16_t appearanceId, int64_t remainingSeconds);
    const std::vector<OwnedAppearance>& GetAppearances() const { return m_appearances; }
    // The fashion view's slots, built anew from the server's list: each appearance slot with its item.
    // The fashion catalogue takes each and the fashion list is drawn again.
    void OnAppearanceLoad(const STItemAppearanceInfo& list);
    // Bought appearances join the fashion view's slots.
    void OnCashItemsBought(const STItemAppearanceInfo& list);
    void OnAppearanceUpdate(const STItemSerialShortInfo& record);
    const std::vector<STItemSerialShortInfo>& GetFashionSlots() const { return m_fashionSlots; }
    // The appearance each customisation kind changed to (0 for a kind that stayed): the selection of the player's
    // class takes it, and the preview wears it.
    void OnAppearanceEquip(const std::array<int16_t, 4>& changes);
    const std::array<int16_t, 4>& GetSelectedFashion() const { return m_selectedFashion; }

    // ---- the fashion tab's list and selection (EquipmentFashionList.cpp) ----
    // The window's own catalogue: the owned appearances and, per class, what the preview is chosen to wear.
    CashItemCatalogue* FashionCatalogue() const { return m_fashionCatalogue.get(); }
    void BuildFashionList();
    void ShowFashionSelection();
    void ApplyFashionToPreview();

private:
    // A changed worn slot of a move reply: its cover copies are cleared (removed) or made (added), and the model
    // shows what the slot holds at the end.
    struct PendingChange
    {
        int32_t containerKind = 0;
        int32_t slot = 0;
        bool removed = false;
        int32_t itemId = 0;
    };
    ScaleformListenerResult_t OnLoadEquip(const VOnExternalInterfaceCall& call);
    void RaiseWeaponChange(int32_t containerKind, int32_t slot);
    void OnEquipChangeTab(const VOnExternalInterfaceCall& call);
    void OnFashionIconMouseOut(const VOnExternalInterfaceCall& call);
    void OnFashionIconMouseOver(const VOnExternalInterfaceCall& call);
    void OnFashionItemSelect(const VOnExternalInterfaceCall& call);
    void SelectFashionLook(int32_t kind, int32_t value);
    void SelectFashionItem(int64_t serverId);
    // A wear part of the selection put on the preview at its classification's item type.
    void WearFashionPart(CPlayer& model, const tb_Item* item, bool skipBattleSlot) const;
    void OnClickPreviewTurn(const VOnExternalInterfaceCall& call);
    void OnOverPreviewArea(const VOnExternalInterfaceCall& call);
    void OnPreviewMouseButton(int32_t button, bool down);
    void ListenToPreviewInput(bool listen);
    void OnChangeSetEffect(const VOnExternalInterfaceCall& call);
    // The slot shows the item (real) at its slot number and movie index.
    bool PlaceItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The gear or costume slots the item of (kind, slot) covers show it (cover copies), or stop showing it.
    void MarkCoverCopies(int32_t containerKind, int32_t slot);
    void ClearCoverCopies(int32_t containerKind, int32_t itemId);
    // The inventory kind a worn kind's items go back to: 2 for the ability equipment, 4 for the gear and costumes.
    static int32_t ReturnKindOf(int32_t containerKind);
    void SendUnequip(const VUserInterfaceItem& cell, int32_t freeSlot);
    int32_t MenuEntryState(const VUserInterfaceItem& cell, int32_t group, int32_t entry) const;
    // The model's equipment slot of a worn position; 255 for a position that does not show.
    static uint8_t ModelSlotOf(int32_t containerKind, int32_t slot);
    // What the model shows at the position of a change: the costume over the gear, the weapon of its slot.
    void ApplyToModel(const PendingChange& change) const;
    Container* ContainerOfKind(int32_t containerKind);
    // For each of the 13 positions, the costume's item id that shows there (its own slot and the slots its item
    // script covers), 0 where none does.
    std::array<int32_t, kVisiblePositions> CostumeCoverTable();
    void MarkCostumeView(int32_t group, int32_t slot);
    void DressWornGroup(CMyPlayer& player, int32_t containerKind, const std::array<int32_t, kVisiblePositions>& covers);

    std::array<Container, kContainerCount> m_containers{};
    std::vector<PendingChange> m_pendingChanges;
    int32_t m_selectTab = 0;
    std::array<int32_t, kLimitedSlotCount> m_limitEffects{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<OwnedAppearance> m_appearances;
    std::vector<STItemSerialShortInfo> m_fashionSlots;
    std::array<int16_t, 4> m_selectedFashion{};
    std::array<std::u16string, kMenuEntryCount> m_menuLabels{};
    int64_t m_targetServerId = 0;
    bool m_setEffectRequested = false;
    FittingPreview m_Preview;
    uint32_t m_previewCharacterId = 0;
    int32_t m_previewClass = 7;
    std::map<int32_t, CItem> m_previewItems;
    bool m_previewRedress = false;
    bool m_previewBitmapRegistered = false;
    bool m_previewInputHeard = false;
    std::unique_ptr<CashItemCatalogue> m_fashionCatalogue;
};

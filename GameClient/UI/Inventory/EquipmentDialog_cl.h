#pragma once
// Dialog type 1 of the in-game panel (movie "equip"). What is built of it yet is its three containers of worn items
// (the visible gear, the costumes, and the weapons with the other ability equipment), which the local player's
// ability values and set counts read, the model changes that putting items on and taking them off make on the
// local player, and the item whose brooch slots it shows; the window itself grows with its feature.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class EquipmentDialog_cl : public UIObjectOf<EquipmentDialog_cl, QuillmarshDialogBase_cl>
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

    // Whether the container kind is one the window holds (0, 1 or 3).
    static bool IsEquipmentKind(int32_t containerKind);

    // Puts an item into a slot of container 0 (gear), 1 (costumes) or 2 (ability equipment); an item id of -1
    // empties it. False (with a log line) outside the containers.
    bool SetItem(int32_t container, int32_t slot, const STItemInfo& item);
    // Container 0 (gear), 1 (costumes) or 2 (ability equipment); null outside them.
    const Container* GetContainer(int32_t container) const;
    // Whether a filled slot of either container holds the item; false for an item without a table row.
    bool IsItemEquipped(int32_t itemId) const;
    // Whether the slot holds an item with its table row.
    static bool HoldsItem(const VUserInterfaceItem& cell);
    // Redraws one slot of the container of a container kind (0 the gear, 3 the costumes) from an item record;
    // false (with a log line) for another kind.
    bool UpdateSlotItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // The container (0 gear, 1 costumes, 2 ability equipment) and slot of the worn item with the server id; false
    // when none wears it.
    bool FindSlotByServerId(int64_t serverId, int32_t& container, int32_t& slot) const;
    // The slot at (kind, slot), filled or not; null for another kind or outside the container.
    VUserInterfaceItem* FindSlot(int32_t containerKind, int32_t slot);
    // The worn slot of an equip key (the classification byte that names where an item is worn): among the slots
    // the key maps to, in order, the first that is filled; the costume map when `costume`. Null for a key
    // without slots or when none is filled.
    VUserInterfaceItem* GetEquipSlotItem(uint8_t equipKey, bool costume);
    // The movie position of the worn slot of an equip key; -1 while the window lays out no positions of its own.
    int32_t GetScaleformIndexForKey(uint8_t equipKey) const { return -1; }
    // The slot index of a part key in the gear map, or in the costume map when `costume`; -1 for a key the map
    // lacks or one of the weapons and other equipment.
    static int32_t GetEquipSlotIndexByTab(uint8_t partKey, bool costume);
    // The limit date a filled slot keeps; nothing for an empty or missing slot.
    void SetSlotLimitDate(int32_t containerKind, int32_t slot, int64_t limitDate);

    // A batch of item moves: the model changes of the moved items wait until its end, which applies them to the
    // local player all at once.
    void BeginChange() { m_pendingChanges.clear(); }
    void EndChange();
    // Moves the worn item of (kind, slot) out into the record: the slot is emptied, or, for a swap, takes the
    // record that was at the move's destination; the model changes at the end of the batch.
    void TakeOutItem(int32_t containerKind, int32_t slot, const STItemInfo* swapped, STItemInfo& out);
    // Puts the record on at (kind, slot); the model changes at the end of the batch.
    void PutInItem(int32_t containerKind, int32_t slot, const STItemInfo& item);
    // Takes the worn item of (kind, slot) off, the model included, at once.
    void RemoveItem(int32_t containerKind, int32_t slot);
    // Durability updates by server id; an entry at 50 or less asks for the wear help pop-up once. True when at
    // least one entry named a worn item.
    bool UpdateEndurance(const std::vector<STItemEnduranceEntry>& entries);
    // The repair animation on a slot ("SetRepairAni").
    void ShowRepairAni(int32_t slot) const;
    // The window's tab ("setEquipSelectTab"): 1 the ability equipment, 3 the visible gear and costumes.
    void SetEquipSelectTab(int32_t tab);
    // The tab last asked for; 0 before the first.
    int32_t GetEquipSelectTab() const { return m_selectTab; }

    // The 64-bit server id of the item whose brooch slots the dialog shows; 0 when none.
    int64_t GetBroachTarget() const { return m_broachTarget; }
    void SetBroachTarget(int64_t serverId) { m_broachTarget = serverId; }
    // Draws the brooch slots and set effects of the brooch target again.
    void RefreshBroachSlots();

    // The usable equipment slots: slot 10 + n shows limit effect 0 while bit n (0 to 9) of the mask is set and
    // 7 while it is clear ("SetLimitEffect").
    static constexpr int32_t kFirstLimitedSlot = 10;
    static constexpr int32_t kLimitedSlotCount = 10;
    static constexpr int32_t kLimitFree = 0;
    static constexpr int32_t kLimitLocked = 7;
    void SetLimitMask(uint32_t mask);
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
    void SetAppearanceList(const STItemAppearanceInfo& list) { m_fashionSlots = list.entries; }
    // Bought appearances join the fashion view's slots.
    void AddAppearanceEntries(const STItemAppearanceInfo& list)
    {
        m_fashionSlots.insert(m_fashionSlots.end(), list.entries.begin(), list.entries.end());
    }
    const std::vector<STItemSerialShortInfo>& GetFashionSlots() const { return m_fashionSlots; }
    // The appearance each customisation kind changed to (0 for a kind that stayed), marked in the fashion view.
    void SetSelectFashionItem(const std::array<int16_t, 4>& changes) { m_selectedFashion = changes; }
    const std::array<int16_t, 4>& GetSelectedFashion() const { return m_selectedFashion; }

private:
    struct PendingChange
    {
        int32_t containerKind = 0;
        int32_t slot = 0;
    };
    // The model's equipment slot of a worn position; 255 for a position that does not show.
    static uint8_t ModelSlotOf(int32_t containerKind, int32_t slot);
    // What the model shows at the position of a change: the costume over the gear, the weapon of its slot.
    void ApplyToModel(const PendingChange& change) const;
    Container* ContainerOfKind(int32_t containerKind);

    std::array<Container, kContainerCount> m_containers{};
    std::vector<PendingChange> m_pendingChanges;
    int32_t m_selectTab = 0;
    int64_t m_broachTarget = 0;
    std::array<int32_t, kLimitedSlotCount> m_limitEffects{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<OwnedAppearance> m_appearances;
    std::vector<STItemSerialShortInfo> m_fashionSlots;
    std::array<int16_t, 4> m_selectedFashion{};
};

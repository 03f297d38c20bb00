// The saved costume sets of the catalogue: the server keeps the cart as set 0 and up to six named sets of ten
// products; the catalogue keeps their product ids and marks which products still need buying.
#include "GameClient/UI/CashShop/CashItemCatalogue.h"

#include <algorithm>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

namespace
{
// Takes the server's saved product lists into the catalogue, reads them back and decides which of
// their products count as owned. Records enter through LoadCostumeSets or StoreCostumeSet;
// FillCart puts the cart's into m_aCart and StoreSet puts the others into m_aCostumeSets.
// ResolveSavedProducts passes over both again once products can be looked up. In each SavedSet
// aProductIds and aOwned are matched by position, so they must change together.
// CheckEquipCostumeSet only reads: it works out how much inventory room wearing a set would need.
constexpr uint8_t kSetAppearanceItemType = 19;
constexpr uint8_t kSetWearableUse = 1;
constexpr uint8_t kSetPackageUse = 53;
constexpr uint8_t kSetSecondPackageUse = 54;

bool SetIsPackage(const tb_Item_Classify& classify)
{
    return classify.useKind == kSetPackageUse || classify.useKind == kSetSecondPackageUse;
}

// The package's items whose use kind is wearable.
std::vector<const tb_Item*> SetWearablePackageItems(const tb_Item& package)
{
    // Stays empty when the package has no row. An id that is zero, or has no item or
    // classification, is passed over; the order follows the row and a repeated id is kept twice.
    std::vector<const tb_Item*> items;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item_Package* row = tables.GetItemPackage(package.id);
    if (!row) return items;
    for (const int32_t id : row->itemIds)
    {
        const tb_Item* item = id ? tables.GetItem(static_cast<uint32_t>(id)) : nullptr;
        const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
        if (classify && classify->useKind == kSetWearableUse) items.push_back(item);
    }
    return items;
}

// Turns appearance groups 1 to 4 into the 0-based keys used to search m_mapOwnedAppearances: group
// 3 gives 2, while 0 or 5 gives -1.
int32_t SetGroupOf(const tb_Item_Classify& classify)
{
    return classify.AppearanceGroup() >= 1 && classify.AppearanceGroup() <= 4 ? classify.AppearanceGroup() - 1 : -1;
}
} // namespace

// Before the catalogue is there the cart's checks cannot run: the server's ids are kept as they are and show
// their products once the catalogue has loaded, instead of an empty cart that the next change would store.
void CashItemCatalogue::FillCart(const STCashSetInfo& record)
{
    // The record replaces the cart instead of adding to it, so the old ids go first. The branch
    // for a catalogue not yet loaded bypasses AddToCart and therefore tests kCartCapacity itself.
    ClearCart();
    for (size_t i = 0; i < kSetProducts; ++i)
    {
        if (m_bLoaded)
            AddToCart(record.goods[i]);
        else if (record.goods[i] != 0 && m_aCart.size() < kCartCapacity)
            m_aCart.push_back(record.goods[i]);
    }
}

// Must run after the catalogue's products are in place: while GetCashItem finds nothing, every id
// of the saved sets would be erased here.
void CashItemCatalogue::ResolveSavedProducts()
{
    const std::vector<int32_t> cart = std::move(m_aCart);
    // A moved-from vector has no promised content, so it is cleared before AddToCart fills it
    // again. The loop walks the local vector, which those calls cannot change.
    m_aCart.clear();
    for (const int32_t id : cart)
        AddToCart(id);
    for (SavedSet& set : m_aCostumeSets)
    {
        // Erase first, size the marks after, because the two lists are matched by position. With
        // ids {7, 8, 9} and 8 unknown, both end with two entries, for 7 and 9.
        std::erase_if(set.aProductIds, [this](int32_t id) { return !GetCashItem(id); });
        set.aOwned.assign(set.aProductIds.size(), false);
        for (size_t i = 0; i < set.aProductIds.size(); ++i)
            set.aOwned[i] = IsProductOwned(GetCashItem(set.aProductIds[i]));
    }
}

void CashItemCatalogue::LoadCostumeSets(const std::vector<STCashSetInfo>& records)
{
    ClearCart();
    // The first record is taken as the cart by its place in the list, whatever its setIndex says.
    // An empty list leaves the cart cleared and the sets blank.
    if (!records.empty()) FillCart(records.front());
    // All places exist before StoreSet runs, so a record lands at its own position even when
    // numbers are skipped or out of order. A later record for the same set replaces the earlier
    // one.
    m_aCostumeSets.assign(kSetCount, SavedSet{});
    for (size_t i = 1; i < records.size(); ++i)
        if (records[i].setIndex >= 1 && records[i].setIndex <= kSetCount + 1) StoreSet(records[i].setIndex - 1, records[i]);
}

void CashItemCatalogue::StoreCostumeSet(const STCashSetInfo& record)
{
    // Record numbers start at 1 for the named sets and positions at 0, so setIndex 3 goes to
    // position 2. StoreSet refuses a position past the last.
    if (record.setIndex == 0)
        FillCart(record);
    else
        StoreSet(record.setIndex - 1u, record);
}

// A set holds ten products: the ids past the tenth of a longer record are not the set's.
void CashItemCatalogue::StoreSet(size_t index, const STCashSetInfo& record)
{
    if (index >= kSetCount) return;
    SavedSet set;
    set.nIndex = static_cast<int32_t>(index);
    // Cuts the name at its first terminator. Without one, find gives npos and substr keeps the
    // whole name.
    set.strName = record.setName.substr(0, record.setName.find(u'\0'));
    // Zero entries are dropped and the rest close up: goods {5, 0, 9} become ids {5, 9}. A product
    // the catalogue cannot find yet is marked not owned, until ResolveSavedProducts works the
    // marks out again.
    for (size_t i = 0; i < kSetProducts; ++i)
        if (record.goods[i] != 0)
        {
            set.aProductIds.push_back(record.goods[i]);
            set.aOwned.push_back(IsProductOwned(GetCashItem(record.goods[i])));
        }
    if (index < m_aCostumeSets.size())
        m_aCostumeSets[index] = std::move(set);
    else
        m_aCostumeSets.push_back(std::move(set));
}

// Blanks the entry instead of erasing it, so that the sets behind it keep the positions by which
// they are addressed. An index outside the list does nothing.
void CashItemCatalogue::DeleteCostumeSet(int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_aCostumeSets.size()) m_aCostumeSets[static_cast<size_t>(index)] = {};
}

void CashItemCatalogue::ClearCostumeSets()
{
    for (SavedSet& set : m_aCostumeSets)
        set = {};
}

void CashItemCatalogue::RefreshCostumeSetStates(int32_t index)
{
    // The index only decides whether to run at all; the marks of all sets are worked out anew, not
    // just those of the set named.
    if (index < 0 || static_cast<size_t>(index) >= m_aCostumeSets.size()) return;
    for (SavedSet& set : m_aCostumeSets)
        for (size_t i = 0; i < set.aProductIds.size(); ++i)
        {
            const CashItemInfo* product = GetCashItem(set.aProductIds[i]);
            // A product outside its sale period is marked true even if the player lacks it, so it
            // does not count as still to buy.
            set.aOwned[i] = product && product->bSalePeriod && !IsInSalePeriod(*product) ? true : IsProductOwned(product);
        }
}

// The sets as shown: products the catalogue does not hold (yet) are left out.
std::vector<CostumeSet> CashItemCatalogue::GetCostumeSets() const
{
    // A set whose products are all missing is still returned, with its name and empty lists. Item
    // and mark are pushed together, which keeps them matched when a product is left out.
    std::vector<CostumeSet> sets;
    for (const SavedSet& saved : m_aCostumeSets)
    {
        CostumeSet set{saved.nIndex, saved.strName, {}, {}};
        for (size_t i = 0; i < saved.aProductIds.size(); ++i)
            if (const CashItemInfo* product = GetCashItem(saved.aProductIds[i]))
            {
                set.aItems.push_back(product);
                set.aOwned.push_back(saved.aOwned[i]);
            }
        sets.push_back(std::move(set));
    }
    return sets;
}

// True means that nothing is left to buy. A product that is neither package, appearance nor
// wearable collects no items, and all_of over an empty list is true, so it counts as owned.
bool CashItemCatalogue::IsProductOwned(const CashItemInfo* product) const
{
    if (!product || !product->pItem || !product->pItemClassify) return false;
    const tb_Item_Classify& classify = *product->pItemClassify;
    std::vector<const tb_Item*> collected;
    if (SetIsPackage(classify))
    {
        // An appearance package is reported as not owned without looking at its contents.
        if (classify.itemType == kSetAppearanceItemType) return false;
        collected = SetWearablePackageItems(*product->pItem);
    }
    else if (classify.itemType == kSetAppearanceItemType)
        return IsAppearanceOwned(product);
    else if (classify.useKind == kSetWearableUse)
        collected.push_back(product->pItem);
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // Each collected item may be in either place: a package of three wearables with two carried
    // and one equipped is owned, with one of them nowhere it is not. A missing dialog counts as
    // not holding the item.
    return std::all_of(collected.begin(), collected.end(),
                       [inventory, equipment](const tb_Item* item)
                       {
                           const auto id = static_cast<int32_t>(item->id);
                           return (inventory && inventory->HasItemCount(id, 1)) ||
                                  (equipment && equipment->IsItemEquipped(id));
                       });
}

bool CashItemCatalogue::IsAppearanceOwned(const CashItemInfo* product) const
{
    if (!product || !product->pItem || !product->pItemClassify) return false;
    if (product->pItemClassify->itemType != kSetAppearanceItemType) return false;
    // Group and look id must both match. Being in the map is enough; the entry's expiry is not
    // looked at here.
    const auto group = m_mapOwnedAppearances.find(SetGroupOf(*product->pItemClassify));
    if (group == m_mapOwnedAppearances.end()) return false;
    const int32_t look = product->pItem->LookId();
    return std::any_of(group->second.begin(), group->second.end(),
                       [look](const OwnedAppearance& owned) { return owned.nLookId == look; });
}

// Accepts a set when the things it would push off the character fit into the inventory. Products
// not carried are skipped, not refused, so a set with none of its products at hand is accepted
// too.
CashShopCheckResult CashItemCatalogue::CheckEquipCostumeSet(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_aCostumeSets.size()) return CashShopCheck::kBadSet;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (!inventory || !equipment) return CashShopCheck::kBadSet;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    std::vector<const tb_Item*> collected;
    for (const int32_t id : m_aCostumeSets[static_cast<size_t>(index)].aProductIds)
    {
        const CashItemInfo* product = GetCashItem(id);
        if (!product || !product->pItem || !product->pItemClassify) continue;
        if (SetIsPackage(*product->pItemClassify))
        {
            for (const tb_Item* item : SetWearablePackageItems(*product->pItem))
                if (inventory->HasItemCount(static_cast<int32_t>(item->id), 1)) collected.push_back(item);
        }
        else if (inventory->HasItemCount(product->nItemId, 1))
            collected.push_back(product->pItem);
    }
    constexpr size_t kGearParts = 20;
    constexpr size_t kCostumeParts = 13;
    // One flag per part, so two items for the same part count once. Needed parts receive an item
    // of the set; occupied parts hold something now, whether they are needed or only covered.
    std::array<bool, kGearParts> gearNeeded{}, gearOccupied{};
    std::array<bool, kCostumeParts> costumeNeeded{}, costumeOccupied{};
    const auto mark = [equipment](uint8_t key, bool costume, auto& needed, auto& occupied, bool need)
    {
        // A key without a part, or with one past the array, is ignored; this also bounds the
        // indexes written below.
        const int32_t part = EquipmentDialog_cl::GetEquipSlotIndexByTab(key, costume);
        if (part < 0 || static_cast<size_t>(part) >= needed.size()) return;
        if (need) needed[static_cast<size_t>(part)] = true;
        if (equipment->GetEquipSlotItem(key, costume)) occupied[static_cast<size_t>(part)] = true;
    };
    for (const tb_Item* item : collected)
    {
        const tb_Item_Classify* classify = tables.FindItemClassify(item->Item_Classify);
        if (!classify) continue;
        if (classify->inventoryKind == 0) mark(classify->SlotType, false, gearNeeded, gearOccupied, true);
        if (classify->inventoryKind == 2) mark(classify->SlotType, true, costumeNeeded, costumeOccupied, true);
        // Position p of the mask stands for key p + 11, so a mark at position 2 means key 13.
        // Covered parts pass need as false: their item comes off but none goes in. Masks shorter
        // than ten characters are ignored.
        const std::u16string cover(item->slotCoverMask);
        if (cover.size() > 9)
            for (size_t p = 0; p < cover.size(); ++p)
                if (cover[p] != u'0') mark(static_cast<uint8_t>(p + 11), true, costumeNeeded, costumeOccupied, false);
    }
    const auto count = [](const auto& marks) { return std::count(marks.begin(), marks.end(), true); };
    // An item put on leaves its own inventory slot, so only the surplus needs room. A costume for
    // one occupied part that covers two more occupied parts gives 3 - 1 = 2 slots; one for an
    // empty part with nothing covered gives 0 - 1, and no room is asked for.
    const auto gearFree = count(gearOccupied) - count(gearNeeded);
    const auto costumeFree = count(costumeOccupied) - count(costumeNeeded);
    if (gearFree > 0 && inventory->FindEmptySlot(2, static_cast<int32_t>(gearFree)) == -1)
        return CashShopCheck::kNoInventoryRoom;
    if (costumeFree > 0 && inventory->FindEmptySlot(4, static_cast<int32_t>(costumeFree)) == -1)
        return CashShopCheck::kNoInventoryRoom;
    return CashShopCheck::kAccepted;
}

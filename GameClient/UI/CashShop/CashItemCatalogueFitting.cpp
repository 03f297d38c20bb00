// What the fitting model of each class wears in the catalogue's preview, and the player's owned appearances.
#include "GameClient/UI/CashShop/CashItemCatalogue.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// Compared with itemType, while kFitFurnitureUse and kFitWearUse are compared with useKind.
constexpr uint8_t kFitAppearanceType = 19;
constexpr uint8_t kFitCostumePieceType = 22;
constexpr uint8_t kFitSecondAppearanceType = 31;
constexpr uint8_t kFitFurnitureUse = 4;
constexpr uint8_t kFitWearUse = 1;
constexpr size_t kFitCoverParts = 13;
constexpr size_t kFitAppearanceSlots = 4;

// The appearance group (0 to 3) of an appearance row; -1 outside.
int32_t FitGroupOfAppearance(const tb_Appearance& row)
{
    // The column counts from 1, so 1 becomes group 0 and 4 becomes group 3. A 0 gives -1, which
    // callers treat as no group and skip.
    const int32_t group = row.f2_3[1] - 1;
    return group >= 0 && group < PlayerCustomize::kKinds ? group : -1;
}

bool FitIsPackageUse(uint8_t use)
{
    return use == 53 || use == 54;
}

// Package uses count as wearable because IsSameWearSlot compares a package through the items
// inside it.
bool FitIsWearUse(uint8_t use)
{
    return use == 1 || FitIsPackageUse(use) || use == 111;
}

// Accepts null, so callers can pass a lookup result straight in and test only the row that comes
// back.
const tb_Item_Classify* FitClassifyOf(const tb_Item* item)
{
    return item ? GameTableManager::GetInstance()->FindItemClassify(item->Item_Classify) : nullptr;
}

// The items of a package that are there.
std::vector<const tb_Item*> FitPackageItems(const tb_Item_Package& package)
{
    std::vector<const tb_Item*> items;
    // An id of 0 is an unused place in the package, and ids without an item row are skipped too,
    // so callers get no null pointers.
    for (const int32_t id : package.itemIds)
        if (const tb_Item* item = id ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(id)) : nullptr)
            items.push_back(item);
    return items;
}

// What an item occupies on the model, as body parts it covers and appearance slots it fills. Two
// items exclude each other when they share a true entry in either array.
struct FitWearMasks
{
    std::array<bool, kFitCoverParts> parts{};
    std::array<bool, kFitAppearanceSlots> appearance{};
};

void FitMarkAppearance(FitWearMasks& masks, const tb_Item_Classify& classify)
{
    // Slots count from 1 in the table and from 0 in the mask: slot 4 marks index 3. Slot 0 becomes
    // -1 and marks nothing.
    const int32_t slot = classify.AppearanceSlot() - 1;
    if (slot >= 0 && static_cast<size_t>(slot) < kFitAppearanceSlots) masks.appearance[static_cast<size_t>(slot)] = true;
}

void FitMarkCover(FitWearMasks& masks, const tb_Item& item)
{
    const std::u16string cover(item.slotCoverMask);
    // One character per body part, where anything but '0' means covered. A mask of 0110 marks
    // parts 1 and 2, and would clash with 0010 at part 2. Characters past kFitCoverParts are
    // ignored, and a shorter mask leaves the remaining parts free.
    for (size_t p = 0; p < cover.size() && p < kFitCoverParts; ++p)
        if (cover[p] != u'0') masks.parts[p] = true;
}

// False when the item is a package whose contents are missing.
bool FitBuildMasks(const tb_Item& item, const tb_Item_Classify& classify, FitWearMasks& masks)
{
    // A package has no mask of its own; it gets the union of its appearance items and costume
    // pieces. Masks are only ever added to, so the caller must pass in an empty one.
    if (FitIsPackageUse(classify.useKind))
    {
        const tb_Item_Package* package = GameTableManager::GetInstance()->GetItemPackage(item.id);
        if (!package) return false;
        for (const tb_Item* inner : FitPackageItems(*package))
            if (const tb_Item_Classify* innerClass = FitClassifyOf(inner))
            {
                if (innerClass->itemType == kFitAppearanceType) FitMarkAppearance(masks, *innerClass);
                if (innerClass->itemType == kFitCostumePieceType) FitMarkCover(masks, *inner);
            }
        return true;
    }
    // Both appearance types mark a slot when the item stands alone, whereas inside a package only
    // kFitAppearanceType does. FitForEachTriedLook draws the same line with secondType.
    if (classify.itemType == kFitAppearanceType || classify.itemType == kFitSecondAppearanceType)
        FitMarkAppearance(masks, classify);
    if (classify.itemType == kFitCostumePieceType) FitMarkCover(masks, item);
    return true;
}

// Parts are compared only with parts and slots only with slots, so a costume piece and an
// appearance never exclude each other. Empty masks overlap with nothing.
bool FitOverlap(const FitWearMasks& a, const FitWearMasks& b)
{
    for (size_t p = 0; p < kFitCoverParts; ++p)
        if (a.parts[p] && b.parts[p]) return true;
    for (size_t s = 0; s < kFitAppearanceSlots; ++s)
        if (a.appearance[s] && b.appearance[s]) return true;
    return false;
}

// The looks a product tries on: each appearance item of a package, or the item itself, by its appearance slot.
template <class Apply> void FitForEachTriedLook(const CashItemInfo& product, Apply apply)
{
    if (!product.pItem || !product.pItemClassify) return;
    const auto one = [&apply](const tb_Item& item, const tb_Item_Classify& classify, bool secondType)
    {
        const bool appearance = classify.itemType == kFitAppearanceType || (secondType && classify.itemType == kFitSecondAppearanceType);
        const int32_t group = classify.AppearanceSlot() - 1;
        if (appearance && group >= 0 && static_cast<size_t>(group) < kFitAppearanceSlots) apply(group, item.LookId());
    };
    if (FitIsPackageUse(product.pItemClassify->useKind))
    {
        if (const tb_Item_Package* package = GameTableManager::GetInstance()->GetItemPackage(product.pItem->id))
            for (const tb_Item* inner : FitPackageItems(*package))
                if (const tb_Item_Classify* innerClass = FitClassifyOf(inner)) one(*inner, *innerClass, false);
        // The package item itself is not passed on, even when its package row is missing; in that
        // case no look is applied at all.
        return;
    }
    one(*product.pItem, *product.pItemClassify, true);
}

// A package counts as soon as one of its items has kFitAppearanceType. Unlike FitForEachTriedLook,
// an item of kFitSecondAppearanceType does not count here, so TryOnAppearance leaves such a
// product on.
bool FitIsAppearanceProduct(const CashItemInfo& product)
{
    if (!product.pItem || !product.pItemClassify) return false;
    if (!FitIsPackageUse(product.pItemClassify->useKind)) return product.pItemClassify->itemType == kFitAppearanceType;
    const tb_Item_Package* package = GameTableManager::GetInstance()->GetItemPackage(product.pItem->id);
    if (!package) return false;
    for (const tb_Item* inner : FitPackageItems(*package))
        if (const tb_Item_Classify* innerClass = FitClassifyOf(inner);
            innerClass && innerClass->itemType == kFitAppearanceType)
            return true;
    return false;
}

// The first item whose look id is the look; null when none has it.
const tb_Item* FitItemOfLook(int32_t look)
{
    for (const tb_Item& item : GameTableManager::GetInstance()->GetTable<tb_Item>())
        if (item.LookId() == look) return &item;
    return nullptr;
}
} // namespace

// Unlike the operator[] used by the methods that change a fitting, this does not create a state
// for a class that has none.
const FittingState* CashItemCatalogue::FindFitting(int32_t classId) const
{
    const auto found = m_mapFitting.find(classId);
    return found == m_mapFitting.end() ? nullptr : &found->second;
}

// The local player's class starts from its own looks (an applied appearance before its base look); another class
// starts from its customising rows' first looks.
void CashItemCatalogue::ResetPreview(int32_t classId)
{
    FittingState& state = m_mapFitting[classId];
    // Everything worn, chosen or tried for this class is dropped first, so the steps below can
    // append without meeting old entries.
    state = {};
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me && me->GetClassId() == classId)
    {
        const PlayerCustomize& looks = me->Customize();
        for (int32_t group = 0; group < PlayerCustomize::kKinds; ++group)
        {
            const int16_t applied = looks.GetAppearanceOverride()[static_cast<size_t>(group)];
            // An override of 0 means that none is applied. With override 0 and base look 12 the
            // group shows 12; with override 30 it shows 30.
            state.mapChosenLook[group] = applied != 0 ? applied : looks.GetAppearance()[static_cast<size_t>(group)];
            // 0 stands for no tried look, the same value ClearTriedLooks writes.
            state.mapTriedLook[group] = 0;
        }
        WearOwnEquipment(state, classId, false);
        state.bReset = true;
        return;
    }
    const GameTableManager& tables = *GameTableManager::GetInstance();
    // Each lookup depends on the row before it, and a missing row ends in null instead of being
    // followed.
    const tb_Customize_Info* info = tables.FindCustomizeInfo(static_cast<uint8_t>(classId));
    const tb_Customize_Hair* hair = info ? tables.FindCustomizeHair(info->hairId) : nullptr;
    const tb_Customize_Skin* skin = info ? tables.GetCustomizeSkin(info->skinId) : nullptr;
    const tb_Customize_Eyes* eyes = info ? tables.GetCustomizeEyes(info->eyesId) : nullptr;
    // If any row is missing, the state stays empty and bReset is not set, so a caller can tell a
    // finished reset from an abandoned one.
    if (!hair || !skin || !eyes || !tables.GetCustomizeViewCostume(info->viewCostumeId)) return;
    // The first looks of the class's customising rows: the hair style and hair colour of its hair row, its eyes
    // and its skin.
    state.mapChosenLook = {{0, static_cast<int32_t>(hair->values2[0])},
                           {1, static_cast<int32_t>(hair->values4[0])},
                           {2, static_cast<int32_t>(eyes->values2[0])},
                           {3, static_cast<int32_t>(skin->values2[0])}};
    for (int32_t group = 0; group < PlayerCustomize::kKinds; ++group)
        state.mapTriedLook[group] = 0;
    WearDefaultOutfit(state, classId);
    state.bReset = true;
}

// What the player wears of its class's wearables, shape slots before costume slots, in slot order; with shownOnly
// only the parts the character shows (their view mark set).
void CashItemCatalogue::WearOwnEquipment(FittingState& state, int32_t classId, bool shownOnly) const
{
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (!equipment) return;
    for (const int32_t kind : {EquipmentDialog_cl::kGearContainer, EquipmentDialog_cl::kCostumeContainer})
        for (int32_t position = 0; position < EquipmentDialog_cl::kVisiblePositions; ++position)
        {
            const VUserInterfaceItem* slot = equipment->FindSlot(kind, position);
            if (!slot || !EquipmentDialog_cl::HoldsItem(*slot) || !slot->GetClassifyRow()) continue;
            // Stricter than FitIsWearUse: package uses are left out, and the item must belong to
            // the class being fitted.
            if (slot->GetClassifyRow()->useKind != kFitWearUse || slot->GetItemRow()->classId != classId) continue;
            if (shownOnly && slot->GetDialogMark() == 0) continue;
            state.aWornSlots.push_back(slot);
        }
}

// The creation clothes of the class: its character row names the outfit row, whose items go into the class's
// five outfit slots in the order first, fourth, second, fifth, third.
void CashItemCatalogue::WearDefaultOutfit(FittingState& state, int32_t classId)
{
    // classId indexes m_apDefaultOutfit below, so it is checked before any lookup. An unknown
    // class keeps an outfit of no items.
    if (classId < 0 || static_cast<size_t>(classId) >= kOutfitClasses) return;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Character_Info* character =
        tables.FindCharacterInfo(static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep));
    const tb_Create_Cloth* outfit =
        character ? tables.GetCreateCloth(static_cast<uint16_t>(character->createClothIds[0])) : nullptr;
    if (!outfit) return;
    // Read as slot to column: slot 1 takes itemIds[3] and slot 2 takes itemIds[1].
    constexpr std::array<size_t, kOutfitSlots> kColumns = {0, 3, 1, 4, 2};
    // The slots are members of the catalogue because aWornSlots keeps pointers to them; local
    // objects would be gone when this method returns. Each class has its own row, so filling one
    // leaves the outfits of the others alone.
    std::array<VUserInterfaceItem, kOutfitSlots>& slots = m_apDefaultOutfit[static_cast<size_t>(classId)];
    for (size_t i = 0; i < kOutfitSlots; ++i)
    {
        const uint32_t itemId = outfit->itemIds[kColumns[i]];
        // An empty or unknown item leaves its slot out, and the other slots keep their positions.
        if (itemId == 0 || !tables.GetItem(itemId)) continue;
        STItemInfo item;
        item.itemId = static_cast<int32_t>(itemId);
        item.serverId = 0;
        item.count = 1;
        // Only a slot that was initialised successfully is worn; after a failure the pointer is
        // never handed to the model's list.
        if (slots[i].Init(0, static_cast<int32_t>(i), static_cast<int32_t>(i), item, VUserInterfaceItem::kNoContainer, false))
            state.aWornSlots.push_back(&slots[i]);
    }
}

void CashItemCatalogue::ClearTriedLooks(FittingState& state, const CashItemInfo& product) const
{
    FitForEachTriedLook(product, [&state](int32_t group, int32_t) { state.mapTriedLook[group] = 0; });
}

void CashItemCatalogue::SetTriedLooks(FittingState& state, const CashItemInfo& product) const
{
    FitForEachTriedLook(product, [&state](int32_t group, int32_t look) { state.mapTriedLook[group] = look; });
}

// The new product pushes out whatever shares a part or slot with it, from both the worn products
// and the worn slots, and only then puts its own looks on.
void CashItemCatalogue::TryOnCashItem(int32_t classId, int32_t productId)
{
    const CashItemInfo* product = GetCashItem(productId);
    if (!product || !product->pItem || !product->pItemClassify) return;
    FittingState& state = m_mapFitting[classId];
    // Furniture is kept apart from worn products, one at a time, and returns before the class
    // test, so it can be shown with any class.
    if (product->pItemClassify->useKind == kFitFurnitureUse)
    {
        state.nFurnitureProduct = productId;
        return;
    }
    if (product->pItem->classId != classId) return;
    std::erase_if(state.aWornProducts,
                  [this, &state, product](int32_t wornId)
                  {
                      const CashItemInfo* worn = GetCashItem(wornId);
                      if (!worn || !IsSameWearSlot(worn->pItem, product->pItem)) return false;
                      // Looks of the removed product are cleared while its id is still at hand.
                      // This must happen before SetTriedLooks: if the old and new product both use
                      // group 2, it goes to 0 and then to the new look, while the reverse order
                      // would end at 0.
                      ClearTriedLooks(state, *worn);
                      return true;
                  });
    std::erase_if(state.aWornSlots, [product](const VUserInterfaceItem* slot)
                  { return slot->GetItemRow() && IsSameWearSlot(slot->GetItemRow(), product->pItem); });
    SetTriedLooks(state, *product);
    state.aWornProducts.push_back(productId);
}

void CashItemCatalogue::TakeOffCashItem(int32_t classId, int32_t productId)
{
    FittingState& state = m_mapFitting[classId];
    // Done before the search below, because furniture is not in aWornProducts and the method
    // returns when nothing is found there.
    if (state.nFurnitureProduct == productId) state.nFurnitureProduct = 0;
    const auto worn = std::find(state.aWornProducts.begin(), state.aWornProducts.end(), productId);
    const CashItemInfo* product = GetCashItem(productId);
    if (worn == state.aWornProducts.end() || !product || !product->pItem || !product->pItemClassify) return;
    // Clears through the product's own rows and leaves aWornProducts alone, so the iterator found
    // above is still valid for the erase.
    ClearTriedLooks(state, *product);
    state.aWornProducts.erase(worn);
}

// A chosen look replaces the appearance products on the model: appearance items and packages that hold one.
void CashItemCatalogue::TryOnAppearance(int32_t classId, int32_t group, int32_t lookId)
{
    FittingState& state = m_mapFitting[classId];
    std::erase_if(state.aWornProducts,
                  [this, &state](int32_t wornId)
                  {
                      const CashItemInfo* worn = GetCashItem(wornId);
                      if (!worn || !FitIsAppearanceProduct(*worn)) return false;
                      ClearTriedLooks(state, *worn);
                      return true;
                  });
    state.mapChosenLook[group] = lookId;
    // Also needed when no product was removed, since the group may still hold a look from a
    // product that is not counted as an appearance product.
    state.mapTriedLook[group] = 0;
}

// Mirrors TryOnCashItem for an item the player holds, but adds no tried looks and does not compare
// the item's class. The slot pointer is kept, so the slot must outlive its entry in aWornSlots.
void CashItemCatalogue::TryOnOwnedItem(int32_t classId, const VUserInterfaceItem* slot)
{
    if (!slot || !slot->GetItemRow()) return;
    FittingState& state = m_mapFitting[classId];
    std::erase_if(state.aWornProducts,
                  [this, &state, slot](int32_t wornId)
                  {
                      const CashItemInfo* worn = GetCashItem(wornId);
                      if (!worn || !IsSameWearSlot(worn->pItem, slot->GetItemRow())) return false;
                      ClearTriedLooks(state, *worn);
                      return true;
                  });
    std::erase_if(state.aWornSlots, [slot](const VUserInterfaceItem* worn)
                  { return worn->GetItemRow() && IsSameWearSlot(worn->GetItemRow(), slot->GetItemRow()); });
    state.aWornSlots.push_back(slot);
}

void CashItemCatalogue::TakeOffOwnedItem(int32_t classId, const VUserInterfaceItem* slot)
{
    if (!slot) return;
    std::vector<const VUserInterfaceItem*>& worn = m_mapFitting[classId].aWornSlots;
    // Matched by serverId and not by pointer, so the item is found even when it is passed in
    // through a different slot object.
    const auto found = std::find_if(worn.begin(), worn.end(), [slot](const VUserInterfaceItem* w)
                                    { return w->GetItem().serverId == slot->GetItem().serverId; });
    if (found != worn.end()) worn.erase(found);
}

void CashItemCatalogue::ToggleOwnedItem(int32_t classId, const VUserInterfaceItem* slot)
{
    if (!slot) return;
    const FittingState* state = FindFitting(classId);
    const int64_t serverId = slot->GetItem().serverId;
    // Uses the same serverId match as TakeOffOwnedItem, so an item reported as worn here is one
    // that call can find. Empty slots are passed over, as their id does not stand for an item.
    const bool worn = state && std::any_of(state->aWornSlots.begin(), state->aWornSlots.end(),
                                           [serverId](const VUserInterfaceItem* w)
                                           { return w && !w->IsEmpty() && w->GetItem().serverId == serverId; });
    if (worn)
        TakeOffOwnedItem(classId, slot);
    else
        TryOnOwnedItem(classId, slot);
}

// Differs from ResetPreview in three ways: another class gets an empty state without default looks
// or clothes, only equipment marked as shown is worn, and bReset is not set.
void CashItemCatalogue::InitSelection(int32_t classId)
{
    FittingState& state = m_mapFitting[classId];
    state = {};
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || me->GetClassId() != classId) return;
    const PlayerCustomize& looks = me->Customize();
    for (int32_t group = 0; group < PlayerCustomize::kKinds; ++group)
    {
        const int16_t applied = looks.GetAppearanceOverride()[static_cast<size_t>(group)];
        state.mapChosenLook[group] = applied != 0 ? applied : looks.GetAppearance()[static_cast<size_t>(group)];
    }
    WearOwnEquipment(state, classId, true);
}

// Answers for the class currently being fitted and looks at worn slots first, then at worn
// products.
bool CashItemCatalogue::IsWearingSlotType(uint8_t slotType) const
{
    const FittingState* state = FindFitting(m_iFittingClass);
    if (!state) return false;
    // The table's SlotType is converted before comparing, so slotType has to be given in the
    // converted numbering.
    const auto converts = [slotType](const tb_Item_Classify* classify)
    { return classify && VGamePlugInSceneManager::GenerateCItemType(classify->SlotType) == slotType; };
    for (const VUserInterfaceItem* slot : state->aWornSlots)
        if (slot->GetItemRow() && converts(slot->GetClassifyRow())) return true;
    for (const int32_t id : state->aWornProducts)
    {
        const CashItemInfo* product = GetCashItem(id);
        if (!product || !product->pItem || !product->pItemClassify) continue;
        if (!FitIsPackageUse(product->pItemClassify->useKind))
        {
            if (converts(product->pItemClassify)) return true;
            continue;
        }
        if (const tb_Item_Package* package = GameTableManager::GetInstance()->GetItemPackage(product->pItem->id))
            for (const tb_Item* inner : FitPackageItems(*package))
                if (const tb_Item_Classify* innerClass = FitClassifyOf(inner);
                    innerClass && innerClass->itemType == kFitCostumePieceType && converts(innerClass))
                    return true;
    }
    return false;
}

// The order of the arguments matters. When a has a classify row but no wear use, the answer is
// true whatever b is; when only b lacks a wear use, it is false. Callers pass the worn item first
// and the new one second.
bool CashItemCatalogue::IsSameWearSlot(const tb_Item* a, const tb_Item* b)
{
    const tb_Item_Classify* classA = FitClassifyOf(a);
    if (!classA) return false;
    if (!FitIsWearUse(classA->useKind)) return true;
    const tb_Item_Classify* classB = FitClassifyOf(b);
    if (!classB || !FitIsWearUse(classB->useKind)) return false;
    FitWearMasks masksA, masksB;
    // A package whose row is missing can't be compared, so it is treated as a clash and the worn
    // item makes way.
    if (!FitBuildMasks(*a, *classA, masksA) || !FitBuildMasks(*b, *classB, masksB)) return true;
    return FitOverlap(masksA, masksB);
}

// Rebuilds the whole collection, so pointers obtained from FindOwnedAppearance before this call
// are no longer valid. Without a local player it ends up empty.
void CashItemCatalogue::LoadOwnedAppearances(const std::vector<STItemSerialShortInfo>& records)
{
    m_mapOwnedAppearances.clear();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t group = 0; group < PlayerCustomize::kKinds; ++group)
    {
        const int32_t look = me->Customize().GetAppearance()[static_cast<size_t>(group)];
        // The base looks go in first as permanent entries with expiry 0, which puts them at the
        // front of their group and keeps RemoveExpiredAppearances from dropping them.
        m_mapOwnedAppearances[group].push_back(
            {look, tables.FindAppearance(static_cast<uint32_t>(look)), 0, true, FitItemOfLook(look)});
    }
    for (const STItemSerialShortInfo& record : records)
    {
        // Only the low 16 bits form the look id, so a value of -1 is looked up as 65535. The entry
        // below uses the same cast, which keeps the row and the stored id in step.
        const tb_Appearance* row = tables.FindAppearance(static_cast<uint16_t>(record.value));
        if (!row || FitGroupOfAppearance(*row) < 0) continue;
        m_mapOwnedAppearances[FitGroupOfAppearance(*row)].push_back(
            {static_cast<uint16_t>(record.value), row, record.serverId, false,
             FitItemOfLook(static_cast<uint16_t>(record.value))});
    }
}

void CashItemCatalogue::AddOwnedAppearances(const std::vector<STItemSerialShortInfo>& records)
{
    for (const STItemSerialShortInfo& record : records)
        AddOwnedAppearance(record);
}

void CashItemCatalogue::AddOwnedAppearance(const STItemSerialShortInfo& record)
{
    const int32_t look = static_cast<uint16_t>(record.value);
    const tb_Appearance* row = GameTableManager::GetInstance()->FindAppearance(static_cast<uint32_t>(look));
    if (!row || FitGroupOfAppearance(*row) < 0) return;
    std::vector<OwnedAppearance>& group = m_mapOwnedAppearances[FitGroupOfAppearance(*row)];
    // A look that is already owned is refreshed in place, so receiving it again updates its expiry
    // instead of listing it twice.
    const auto kept = std::find_if(group.begin(), group.end(), [look](const OwnedAppearance& o) { return o.nLookId == look; });
    if (kept != group.end())
    {
        kept->pAppearance = row;
        kept->tExpire = record.serverId;
        kept->bPermanent = false;
        return;
    }
    // May reallocate the group's vector, which invalidates pointers from FindOwnedAppearance into
    // that group.
    group.push_back({look, row, record.serverId, false, FitItemOfLook(look)});
}

bool CashItemCatalogue::RemoveExpiredAppearances()
{
    const int64_t now = CashItemCatalogue::ServerNow();
    bool removed = false;
    // The compound assignment does not short-circuit, so the erase runs for every group even after
    // one has already lost a look.
    for (auto& [group, owned] : m_mapOwnedAppearances)
        removed |= std::erase_if(owned, [now](const OwnedAppearance& o)
                                 { return !o.bPermanent && o.tExpire != 0 && o.tExpire <= now; }) > 0;
    return removed;
}

// The shown look comes first and needs neither ownership nor a matching class. Owned looks follow
// in stored order, filtered by class, and the search by row pointer keeps the shown one from
// appearing twice.
std::vector<const tb_Appearance*> CashItemCatalogue::FashionRows(int32_t group, int32_t shownLook, int32_t classId) const
{
    std::vector<const tb_Appearance*> rows;
    if (const tb_Appearance* row = shownLook > 0 ? GameTableManager::GetInstance()->FindAppearance(static_cast<uint32_t>(shownLook)) : nullptr)
        rows.push_back(row);
    const auto owned = m_mapOwnedAppearances.find(group);
    if (owned == m_mapOwnedAppearances.end()) return rows;
    for (const OwnedAppearance& look : owned->second)
        if (look.pAppearance && look.pAppearance->f2_3[0] == classId &&
            std::find(rows.begin(), rows.end(), look.pAppearance) == rows.end())
            rows.push_back(look.pAppearance);
    return rows;
}

std::u16string CashItemCatalogue::FashionIcon(const tb_Appearance& row)
{
    const std::u16string name(row.f6);
    // A name of fewer than two characters counts as no icon and gives an empty string; "ab" gives
    // "ab.png".
    return name.size() < 2 ? std::u16string() : name + u".png";
}

// Works on its own copy of the applied looks and changes at most one group. An unknown group or a
// look that is not owned returns the values as they came in.
std::array<int16_t, 4> CashItemCatalogue::AppearanceRequest(std::array<int16_t, 4> applied, int32_t group,
                                                            int32_t lookId) const
{
    const auto owned = m_mapOwnedAppearances.find(group);
    if (group < 0 || group >= PlayerCustomize::kKinds || owned == m_mapOwnedAppearances.end()) return applied;
    for (const OwnedAppearance& look : owned->second)
        if (look.nLookId == lookId)
        {
            // A permanent look is requested as 0, which ResetPreview reads as no override, so the
            // base look shows. A timed look 120 in group 2 turns {0, 0, 0, 0} into {0, 0, 120, 0}.
            applied[static_cast<size_t>(group)] = look.bPermanent ? 0 : static_cast<int16_t>(lookId);
            break;
        }
    return applied;
}

// Searches all groups, since a look id comes without its group. The pointer refers to an element
// of a stored vector and should be used before the collection changes again.
const OwnedAppearance* CashItemCatalogue::FindOwnedAppearance(int32_t lookId) const
{
    for (const auto& [group, owned] : m_mapOwnedAppearances)
        for (const OwnedAppearance& appearance : owned)
            if (appearance.nLookId == lookId) return &appearance;
    return nullptr;
}

// The cash shop's costume sets: what the fitting model wears saved under a name, the sets listed, a saved set put
// on the character (its owned items moved into their equipment slots and its appearances worn) and a set deleted.
// The sets change when the server answers (OnCostumeSetStored, OnCostumeSetDeleted); putting a set on counts the
// item and appearance replies down (OnItemMoved, SetSelectFashionItem).
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr size_t kWearSetNameLength = 10;
constexpr uint16_t kWearSetOtherClassPopup = 45109;
constexpr uint16_t kWearSetNothingWornPopup = 45111;
constexpr uint16_t kWearSetEmptyNamePopup = 45108;
constexpr uint16_t kWearSetNoFreeSlotPopup = 45110;
constexpr uint16_t kWearSetNoRoomPopup = 45002;
constexpr uint16_t kWearSetEquipConfirmPopup = 45112;
constexpr uint16_t kWearSetDeleteConfirmPopup = 45113;
constexpr uint16_t kWearSetSlangTitle = 49600;
constexpr uint16_t kWearSetSlangText = 49620;
constexpr int32_t kWearSetSlangBox = -1;
constexpr uint8_t kWearSetAppearanceType = 19;
constexpr uint8_t kWearSetCostumePieceType = 22;
constexpr uint8_t kWearSetWearableUse = 1;
constexpr uint8_t kWearSetPackageUse = 53;
constexpr uint8_t kWearSetSecondPackageUse = 54;
constexpr uint8_t kWearSetGearInventory = 0;
constexpr uint8_t kWearSetCostumeInventory = 2;
// The containers of the moves: the gear tab to the worn gear, the costume tab to the worn costumes.
constexpr uint8_t kWearSetGearTabKind = 2;
constexpr uint8_t kWearSetWornGearKind = 1;
constexpr uint8_t kWearSetCostumeTabKind = 4;
constexpr uint8_t kWearSetWornCostumeKind = 0;

// The items a product puts on: a package's costume pieces, a wearable product's own item; an appearance product
// writes its look into its group instead.
std::vector<const tb_Item*> WearSetItems(const CashItemInfo& product, std::array<int16_t, 4>& looks)
{
    std::vector<const tb_Item*> items;
    // Both the product's item and its classification are dereferenced here without a test;
    // PutOnCostumeSet skips products that lack either.
    const tb_Item_Classify& classify = *product.pItemClassify;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    // The package test comes first, so a package is unpacked whatever its item type is. A package
    // missing from the table yields no items.
    if (classify.useKind == kWearSetPackageUse || classify.useKind == kWearSetSecondPackageUse)
    {
        const tb_Item_Package* package = tables.GetItemPackage(product.pItem->id);
        if (!package) return items;
        for (const int32_t id : package->itemIds)
        {
            // An id of 0 is an empty place in the package and is not looked up. An unknown item or
            // classification leaves inner null and is passed over.
            const tb_Item* item = id ? tables.GetItem(static_cast<uint32_t>(id)) : nullptr;
            const tb_Item_Classify* inner = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
            // Other contents of a package are left out, because they are not costume pieces that
            // can be worn.
            if (inner && inner->itemType == kWearSetCostumePieceType && inner->useKind == kWearSetWearableUse)
                items.push_back(item);
        }
    }
    else if (classify.itemType == kWearSetAppearanceType)
    {
        const int32_t group = classify.AppearanceGroup();
        // Groups count from 1 and the array from 0, so group 3 writes looks[2]. A group outside 1
        // to 4 is ignored to keep the index in range. Two products of the same group leave the
        // look of the later one.
        if (group >= 1 && group <= static_cast<int32_t>(looks.size()))
            looks[static_cast<size_t>(group - 1)] = static_cast<int16_t>(product.pItem->LookId());
    }
    else if (classify.useKind == kWearSetWearableUse)
        items.push_back(product.pItem);
    return items;
}

// Four 16-bit appearance ids as the request's one 64-bit value, slot 0 in the lowest bits.
int64_t WearSetPackedLooks(const std::array<int16_t, 4>& looks)
{
    uint64_t value = 0;
    // The cast to uint16_t must come before the widening: a negative id would otherwise be
    // sign-extended and set the bits of the slots above it. Looks of 1, 2, 0, 0 give 1 + 2 * 65536
    // = 131073.
    for (size_t slot = 0; slot < looks.size(); ++slot)
        value |= static_cast<uint64_t>(static_cast<uint16_t>(looks[slot])) << (16 * slot);
    return static_cast<int64_t>(value);
}
} // namespace

void CashShopUI_cl::OnClickSetManageOpen(const VOnExternalInterfaceCall&)
{
    OpenSetManagePopup(true);
}

void CashShopUI_cl::OnClickSetManageClose(const VOnExternalInterfaceCall&)
{
    OpenSetManagePopup(false);
}

void CashShopUI_cl::OnSetListIndexChange(const VOnExternalInterfaceCall& call)
{
    SetManagePopupItems(call.Arg(0).GetInt());
}

void CashShopUI_cl::OnClickSetManageSave(const VOnExternalInterfaceCall&)
{
    // A set is saved just for the player's own class, so a look fitted on another class's model is
    // refused before the pop-up opens.
    if (CashItemCatalogue::LocalPlayerClass() != m_iPreviewClass)
    {
        OpenRefusal(kWearSetOtherClassPopup);
        return;
    }
    if (m_Catalogue.Fitting(m_iPreviewClass).aWornProducts.empty())
    {
        OpenRefusal(kWearSetNothingWornPopup);
        return;
    }
    OpenSetSavePopup(true);
}

void CashShopUI_cl::OnSetSaveDropdownSelect(const VOnExternalInterfaceCall& call)
{
    const int32_t choice = call.Arg(0).GetInt();
    const std::vector<CostumeSet> sets = m_Catalogue.GetCostumeSets();
    // The drop-down starts with an extra entry that is no set (see OpenSetSavePopup), so choice 3
    // is sets[2]. Choice 0 and numbers outside the list clear the name field.
    const std::u16string name =
        choice >= 1 && static_cast<size_t>(choice) <= sets.size() ? sets[static_cast<size_t>(choice - 1)].strName : u"";
    InvokeRoot("SetSavePopupItemSetName", VScaleformValueArg{VScaleformValue(name)});
}

void CashShopUI_cl::OnSetSaveCancel(const VOnExternalInterfaceCall&)
{
    OpenSetSavePopup(false);
}

// A set holds ten products on the server: a look of more is refused rather than saved without the rest.
void CashShopUI_cl::OnClickSaveSet(const VOnExternalInterfaceCall& call)
{
    // 0 asks for the first free set, and n from 1 on overwrites set n - 1.
    const int32_t choice = call.Arg(0).GetInt();
    const std::u16string name = OS::Utf8ToUtf16(call.Arg(1).GetString());
    if (name.empty())
    {
        OpenRefusal(kWearSetEmptyNamePopup);
        return;
    }
    // The filter works on a copy because it takes the text by a changeable reference. Just its
    // verdict is used; a name that passes is saved as typed.
    std::u16string filtered = name;
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && chat->FilterSlang(filtered))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
        {
            const std::u16string ok = GetUIString(kOkUIText);
            // The button text falls back to a fixed one if the text table gives none, so the box
            // does not show an unlabelled button.
            box->OpenMessageBox({.title = GetUIString(kWearSetSlangTitle),
                                 .text = GetUIString(kWearSetSlangText),
                                 .boxId = kWearSetSlangBox,
                                 .callback = [](int32_t) { return true; },
                                 .button1 = ok.empty() ? u"OK" : ok});
        }
        return;
    }
    const std::vector<CostumeSet> sets = m_Catalogue.GetCostumeSets();
    // The number comes from the movie, so its range is tested before it is used. The negative test
    // has to come first, because the cast would turn -1 into a huge number.
    if (choice < 0 || static_cast<size_t>(choice) > sets.size())
    {
        CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::OnClickSaveSet invalid set(%d)", choice);
        return;
    }
    // For choice 0 this is -1 for the moment and is replaced by the free place found below.
    int32_t slot = choice - 1;
    if (choice == 0)
    {
        // An empty name marks a free set. If the first two sets are named and the third is not,
        // slot becomes 2 and the request carries index 3.
        const auto free = std::find_if(sets.begin(), sets.end(), [](const CostumeSet& set) { return set.strName.empty(); });
        if (free == sets.end())
        {
            OpenRefusal(kWearSetNoFreeSlotPopup);
            return;
        }
        slot = static_cast<int32_t>(free - sets.begin());
    }
    const std::vector<int32_t>& worn = m_Catalogue.Fitting(m_iPreviewClass).aWornProducts;
    // This limit must stand before the copy below, which writes as many entries into the record as
    // there are worn products and has no bound of its own.
    if (worn.size() > CashItemCatalogue::kSetProducts)
    {
        CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::OnClickSaveSet too many products(%u)",
                                          static_cast<uint32_t>(worn.size()));
        OpenRefusal(kWearSetNoFreeSlotPopup);
        return;
    }
    // The server counts costume sets from 1, since its set 0 is the cart. The name is cut to 10
    // UTF-16 units, which is not always 10 visible characters.
    STCashSetInfo record{.setIndex = static_cast<uint8_t>(slot + 1), .setName = name.substr(0, kWearSetNameLength)};
    std::copy(worn.begin(), worn.end(), record.goods.begin());
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_SET(record);
    OpenSetSavePopup(false);
}

void CashShopUI_cl::OnEquipSet(const VOnExternalInterfaceCall& call)
{
    // A zero-based position in the set list, unlike the choice of the save drop-down, which is
    // shifted by one.
    const int32_t index = call.Arg(0).GetInt();
    const std::vector<CostumeSet> sets = m_Catalogue.GetCostumeSets();
    if (index < 0 || static_cast<size_t>(index) >= sets.size()) return;
    // Missing room is told to the player and a bad set is dropped silently. Other results still
    // lead to the question; what is not owned is skipped later by PutOnCostumeSet.
    const CashShopCheckResult result = m_Catalogue.CheckEquipCostumeSet(index);
    if (result == CashShopCheck::kNoInventoryRoom)
    {
        OpenRefusal(kWearSetNoRoomPopup);
        return;
    }
    if (result == CashShopCheck::kBadSet) return;
    // The question keeps product ids and not pointers into the catalogue. PutOnCostumeSet looks
    // the products up again when the player accepts, so a product gone by then is skipped.
    std::vector<int32_t> productIds;
    for (const CashItemInfo* product : sets[static_cast<size_t>(index)].aItems)
        productIds.push_back(product->nProductId);
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kWearSetEquipConfirmPopup, kWearSetEquipConfirmPopup,
                       [productIds](int32_t button)
                       {
                           if (button != 0) return true;
                           // The shop is searched for at the answer instead of being captured,
                           // because the dialog may be gone by then.
                           CashShopUI_cl* shop = FindDialog<CashShopUI_cl>();
                           return shop && shop->PutOnCostumeSet(productIds);
                       });
}

// Each owned item of the set goes from its inventory tab into its slot, and the appearances are worn in one
// request, sent also when none changed; the replies to all of them are counted.
bool CashShopUI_cl::PutOnCostumeSet(const std::vector<int32_t>& productIds)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // All three are needed before the first request goes out; without one of them no item is moved
    // and the reply counter stays untouched.
    if (!inventory || !equipment || !me) return false;
    // Starts from the looks worn now, so groups the set does not cover are sent back unchanged. A
    // set with just a group 2 product replaces looks[1] alone.
    std::array<int16_t, 4> looks = me->Customize().GetAppearance();
    m_iEquipSetReplies = 0;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (const int32_t productId : productIds)
    {
        const CashItemInfo* product = m_Catalogue.GetCashItem(productId);
        if (!product || !product->pItem || !product->pItemClassify || !m_Catalogue.IsProductOwned(product)) continue;
        for (const tb_Item* item : WearSetItems(*product, looks))
        {
            const tb_Item_Classify* classify = tables.FindItemClassify(item->Item_Classify);
            if (!classify) continue;
            const auto id = static_cast<int32_t>(item->id);
            // The moves below know a worn container for these two inventory kinds alone; items of
            // other kinds are left where they are.
            if (classify->inventoryKind != kWearSetGearInventory && classify->inventoryKind != kWearSetCostumeInventory) continue;
            const VUserInterfaceItem* held = inventory->FindSlotByItemId(id);
            // An item without an inventory slot has no place to be moved from and is passed over
            // without a log entry.
            if (!held) continue;
            const bool gear = classify->inventoryKind == kWearSetGearInventory;
            // Gear goes through ChooseFreeAbilitySlot, which settles the slot from the index of
            // its type, while a costume piece takes the index of its type directly. Both report a
            // missing slot as a negative number.
            const int32_t target = gear ? equipment->ChooseFreeAbilitySlot(EquipmentDialog_cl::GetEquipSlotIndex(classify->SlotType))
                                        : EquipmentDialog_cl::GetEquipSlotIndexByTab(classify->SlotType, false);
            if (target < 0)
            {
                CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::PutOnCostumeSet no slot for item(%d)", id);
                continue;
            }
            // Counted after the last test that can skip the item, so each count belongs to a
            // request that is sent. A count too many would leave the set waiting for a reply that
            // does not come.
            ++m_iEquipSetReplies;
            const auto from = static_cast<int16_t>(held->GetContainerSlot());
            const auto to = static_cast<int16_t>(target);
            // Source and target name the same item; the container kinds differ, 2 to 1 for gear
            // and 4 to 0 for costumes, and the slot numbers belong to those containers.
            if (gear)
                socket.send_eSUB_CMD_ITEM_MOVE({{kWearSetGearTabKind, id, from}, {kWearSetWornGearKind, id, to}});
            else
                socket.send_eSUB_CMD_ITEM_MOVE({{kWearSetCostumeTabKind, id, from}, {kWearSetWornCostumeKind, id, to}});
        }
    }
    // Sent after the loop, when the looks of all products have been gathered. Two moved items and
    // this request make three replies to wait for.
    socket.send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(WearSetPackedLooks(looks));
    ++m_iEquipSetReplies;
    // The appearance request has been counted by now, so the flag is raised with at least one
    // reply outstanding.
    m_bEquippingSet = true;
    OpenSetManagePopup(false);
    return true;
}

void CashShopUI_cl::OnDeleteSet(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    const std::vector<CostumeSet> sets = m_Catalogue.GetCostumeSets();
    // A set without a name is free, so there is nothing to delete and no question is asked.
    if (index < 0 || static_cast<size_t>(index) >= sets.size() || sets[static_cast<size_t>(index)].strName.empty()) return;
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kWearSetDeleteConfirmPopup, kWearSetDeleteConfirmPopup,
                       [index](int32_t button)
                       {
                           // The index is captured by value and sent counted from 1, as when
                           // saving: the first set, index 0, goes out as 1. Index 0 on the server
                           // would be the cart.
                           if (button == 0)
                               CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_SET_DEL(
                                   static_cast<uint8_t>(index + 1));
                           return true;
                       });
}

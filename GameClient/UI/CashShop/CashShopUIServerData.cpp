// What the server sends the cash shop: each message's records go to the catalogue, and what is on screen is
// drawn again where the window is visible.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr int32_t kReplyCashSoundVariant = 1;
constexpr uint8_t kReplyCubeTabKind = 9;

// Null stands for an option index outside the product's options; the callers below treat that the
// same as an item missing from the table.
const tb_Item* ReplyOptionItem(const CashItemCatalogue::PurchaseEntry& entry)
{
    const auto& options = entry.product->aPriceOptions;
    if (entry.option < 0 || static_cast<size_t>(entry.option) >= options.size()) return nullptr;
    return GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(options[static_cast<size_t>(entry.option)].nOptionItemId));
}

int32_t ReplyOptionItemId(const CashItemCatalogue::PurchaseEntry& entry)
{
    const tb_Item* item = ReplyOptionItem(entry);
    return item ? static_cast<int32_t>(item->id) : 0;
}

// The names of the purchase-list entries whose items the reply does not name, joined by ",".
std::u16string ReplyNotBoughtNames(const std::vector<CashItemCatalogue::PurchaseEntry>& purchase,
                              const std::vector<int32_t>& itemIds)
{
    std::u16string names;
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (const CashItemCatalogue::PurchaseEntry& entry : purchase)
    {
        const int32_t optionItem = ReplyOptionItemId(entry);
        // Id 0 means that no item was found, so it is never looked up in the reply. With items 10,
        // 11 and 12 in the list and a reply of {11}, the names of 10 and 12 are joined; entries
        // without a script are left out.
        if (optionItem != 0 && std::find(itemIds.begin(), itemIds.end(), optionItem) != itemIds.end()) continue;
        const tb_Item* item = ReplyOptionItem(entry);
        const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
        if (!script) continue;
        if (!names.empty()) names += u",";
        names += std::u16string(script->itemName);
    }
    return names;
}

// One entry of the cube kind is enough for the whole purchase. An empty list, or items without a
// classify row, give false.
bool ReplyGoesToCube(const std::vector<CashItemCatalogue::PurchaseEntry>& purchase)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    return std::any_of(purchase.begin(), purchase.end(),
                       [&tables](const CashItemCatalogue::PurchaseEntry& entry)
                       {
                           const tb_Item* item = ReplyOptionItem(entry);
                           const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
                           return classify && classify->inventoryKind == kReplyCubeTabKind;
                       });
}
} // namespace

// A cart the server saved before the catalogue shows its products once the catalogue is complete.
void CashShopUI_cl::OnCashItemsLoaded(const STCashProductList& list, bool lastPart)
{
    // The products come in several parts. The cart is drawn only after the last one, since a cart
    // product may be in a part still to come.
    m_Catalogue.LoadCashItems(list.products, lastPart);
    if (lastPart && GetVisible()) RefreshCart();
}

// Nothing is drawn here; the timed redraw in RunFrameStep asks the catalogue for the page again.
void CashShopUI_cl::OnCashItemsUpdated(const STCashProductList& list, bool lastPart)
{
    m_Catalogue.UpdateCashItems(list.products, lastPart);
}

void CashShopUI_cl::OnBannersLoaded(const STCashBannerList& list)
{
    m_Catalogue.SetBanners(list.banners);
}

void CashShopUI_cl::OnTabOrder(const STCashTabList& list)
{
    const CashCategory* before = CurrentCategory();
    // The ids are taken out before the new order is applied: the pointer leads into the
    // catalogue's own list, and the stored indexes may mean other tabs afterwards. ChangeCategory
    // then finds the same tabs by id at their new positions.
    const int32_t categoryId = before ? before->nCategoryId : 0;
    const int32_t subCategoryId = CurrentSubCategoryId();
    m_Catalogue.ApplyTabOrder(list.tabs);
    if (GetVisible()) ChangeCategory(categoryId, subCategoryId);
}

void CashShopUI_cl::OnBuyCounts(const STCashBuyCountInfo& list)
{
    // Counts that arrive before the catalogue is loaded are dropped. Later ones are stored even
    // while the window is hidden, and only the redraw is skipped.
    if (!m_Catalogue.IsLoaded()) return;
    m_Catalogue.SetBuyCounts(list.entries);
    const CashCategory* category = CurrentCategory();
    if (!GetVisible() || !category) return;
    m_Catalogue.BuildItemList(m_iClassFilter, category->nCategoryId, CurrentSubCategoryId(), nullptr);
    // The current page is kept, so a purchase does not throw the player back to the first page.
    SetNormalItemPage(m_iPage, category->bAll);
    AddNormalItems(m_iPage, category->bAll);
}

void CashShopUI_cl::OnCostumeSetsLoaded(const STCashSetList& list)
{
    m_Catalogue.LoadCostumeSets(list.sets);
    if (GetVisible()) RefreshCart();
}

void CashShopUI_cl::OnCostumeSetStored(const STCashSetInfo& set)
{
    m_Catalogue.StoreCostumeSet(set);
    if (GetVisible()) RefreshCart();
}

void CashShopUI_cl::OnCostumeSetDeleted(int32_t index)
{
    m_Catalogue.DeleteCostumeSet(index);
}

void CashShopUI_cl::OnBuyResult(const std::vector<int32_t>& itemIds, bool gift)
{
    // -1 means that the purchase did not come from a single cart line. The index is reset at once,
    // because a later result would otherwise remove whatever line has moved into that place.
    if (m_iBuyCartIndex != -1)
    {
        m_Catalogue.RemoveFromCart(m_iBuyCartIndex);
        m_iBuyCartIndex = -1;
    }
    if (m_bBuyFromCart)
    {
        // The catalogue's cart is emptied as well as the window's; StoreCart below sends the
        // catalogue's record.
        m_Catalogue.ClearCart();
        ClearCart();
        m_bBuyFromCart = false;
    }
    OpenBuyPopup(false);
    OpenGiftPopup(false);
    const std::vector<CashItemCatalogue::PurchaseEntry> purchase = m_Catalogue.GetPurchaseList();
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        if (!itemIds.empty())
        {
            // The button would have no label if the string were empty, so a fixed "OK" steps in.
            const std::u16string ok = GetUIString(kOkUIText);
            box->OpenMessageBox({.text = FormatUIString(kBoughtNamesBox, {ReplyNotBoughtNames(purchase, itemIds)}),
                                 .boxId = kBoughtNamesBox,
                                 .button1 = ok.empty() ? u"OK" : ok});
        }
        else
        {
            // The cube popup appears only for a purchase that goes to the cube and is not a gift;
            // a cube item bought as a gift gets the ordinary result popup.
            const uint16_t popup = !ReplyGoesToCube(purchase) || gift ? kResultPopup : kCubeResultPopup;
            box->OpenPopup(popup, popup, nullptr);
        }
    }
    // Only while a costume set is being managed (-1 means none): its item states may have changed
    // with the purchase, so they are worked out again before the popup is filled.
    if (m_iSetManageIndex != -1)
    {
        m_Catalogue.RefreshCostumeSetStates(m_iSetManageIndex);
        SetManagePopupItems(m_iSetManageIndex);
    }
    // Sent after the removals above, so the server saves the cart without them.
    StoreCart();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Button_Cash", kReplyCashSoundVariant);
}

// Adds to the appearances already held, whereas OnAppearanceLoaded hands the catalogue a full
// load. An empty message is ignored, which spares rebuilding the lists.
void CashShopUI_cl::OnItemsBought(const STItemAppearanceInfo& records)
{
    if (records.entries.empty()) return;
    m_Catalogue.AddOwnedAppearances(records.entries);
    OnOwnedItemsChanged();
}

void CashShopUI_cl::OnAppearanceLoaded(const STItemAppearanceInfo& records)
{
    m_Catalogue.LoadOwnedAppearances(records.entries);
    MakeFashionList();
    MakeCostumeList();
    SetItemSelected();
}

void CashShopUI_cl::SetSelectFashionItem(const std::array<int16_t, 4>& changes)
{
    const int32_t own = CashItemCatalogue::LocalPlayerClass();
    if (!GetVisible() || own == 0) return;
    // The index is the appearance group and 0 means no change in it: {0, 7, 0, 0} tries look 7 on
    // in group 1 alone.
    for (size_t group = 0; group < changes.size(); ++group)
        if (changes[group] != 0) m_Catalogue.TryOnAppearance(own, static_cast<int32_t>(group), changes[group]);
    // The counter drops only while a set is being equipped, thanks to the short circuit. It is
    // shared with OnItemMoved, so the two kinds of reply together bring it to 0, and whichever
    // comes last resets the preview.
    if (m_bEquippingSet && --m_iEquipSetReplies < 1)
    {
        m_bEquippingSet = false;
        m_iEquipSetReplies = 0;
        m_Catalogue.ResetPreview(own);
    }
    // The changes went to the player's own class, but the marks drawn are those of the class in
    // the preview, which can be another one.
    for (const auto& [group, look] : m_Catalogue.Fitting(m_iPreviewClass).mapChosenLook)
        InvokeRoot("SetSelectFashionItem",
                   VScaleformValueArg{VScaleformValue(group), VScaleformValue(OS::Utf8ToUtf16(std::to_string(look)))});
    ApplyPreviewLook();
}

void CashShopUI_cl::OnItemMoved()
{
    const int32_t own = CashItemCatalogue::LocalPlayerClass();
    if (!GetVisible() || own == 0 || !m_bEquippingSet) return;
    // With three replies awaited the first two end here and only the third rebuilds the lists.
    // SetVisible clears the flag, so replies that come after the window was toggled are ignored.
    if (--m_iEquipSetReplies > 0) return;
    m_bEquippingSet = false;
    m_iEquipSetReplies = 0;
    m_Catalogue.ResetPreview(own);
    MakeFashionList();
    MakeCostumeList();
    SetItemSelected();
    ApplyPreviewLook();
}

void CashShopUI_cl::OnOwnedItemsChanged()
{
    MakeFashionList();
    MakeCostumeList();
    SetItemSelected();
    // The rest is only for an open set popup; -1 means that no set is being managed.
    if (m_iSetManageIndex == -1) return;
    m_Catalogue.RefreshCostumeSetStates(m_iSetManageIndex);
    SetManagePopupItems(m_iSetManageIndex);
}

void CashShopUI_cl::RefreshCash()
{
    ++m_cashRefreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::RefreshCash");
    OnCashRefreshed();
}

void CashShopUI_cl::RefreshLists()
{
    ++m_listRefreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::RefreshLists");
    OnOwnedItemsChanged();
}

void CashShopUI_cl::ResetForLogin()
{
    // Before InitMovie has run there is no movie state to reset.
    if (!m_bMovieInitialized) return;
    m_iPreviewClass = CashItemCatalogue::kNoClass;
    // This also puts m_iClassFilter back to all classes, so the next list that is built is
    // unfiltered.
    SelectClassDropDown(kAllClasses);
    m_iPage = 0;
    m_Catalogue.ClearCart();
    m_Catalogue.ClearPurchaseList();
    m_Catalogue.ClearCostumeSets();
    m_Catalogue.ClearPreviews();
    m_Catalogue.SetFittingClass(CashItemCatalogue::kNoClass);
    SetItemSelected();
}

// Sends the whole cart record rather than a single change, so it has to be called after the cart
// has been altered.
void CashShopUI_cl::StoreCart() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_SET(m_Catalogue.CartRecord());
}

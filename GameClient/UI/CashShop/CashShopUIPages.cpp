// The cash shop's main page: its fixed texts, the category and sub-category tabs, the class drop-down, the pages
// of the product list and the cash balance.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The movie gets these texts as one list in this order, so an id's position decides which label it
// reaches; an id inserted in the middle shifts all that follow.
constexpr uint16_t kPageMainPageTexts[] = {45140, 45182, 45184, 45186, 45143, 45145, 45188, 18755, 18756, 45187,
                                       45146, 45147, 45148, 45149, 45150, 45151, 45152, 45153, 45154, 45155};
constexpr uint16_t kPageAllProductsText = 45015;
constexpr uint16_t kPageAllClassesText = 99;
constexpr uint16_t kPageRefreshingText = 45127;
// The class drop-down's order: all classes, then 1, 2, 3, 5, 4, 6.
constexpr int32_t kPageDropdownClasses[] = {1, 2, 3, 5, 4, 6};
constexpr int32_t kPageBareModelSubCategory = 1026;
constexpr int64_t kPageSecondsPerDay = 86400;

std::u16string PageDecimal(int64_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// A missing row gives an empty text instead of being skipped, so the tab lists built from this
// keep one entry per category and their positions still match the catalogue's.
std::u16string PageShopText(int32_t id)
{
    const tb_Shop_String* row = GameTableManager::GetInstance()->GetShopString(static_cast<uint32_t>(id));
    return row ? std::u16string(row->text) : std::u16string();
}

std::u16string PageIconFile(const CashItemInfo& product)
{
    return product.pItemScript ? std::u16string(product.pItemScript->iconName) + u".png" : u".png";
}

std::u16string PageItemName(const CashItemInfo& product)
{
    return product.pItemScript ? std::u16string(product.pItemScript->itemName) : std::u16string();
}

// Calling front() on an empty vector is undefined, so a product without price options is shown
// with a value-initialised option instead.
CashItemPriceOption PageFirstOption(const CashItemInfo& product)
{
    return product.aPriceOptions.empty() ? CashItemPriceOption{} : product.aPriceOptions.front();
}

int64_t PagePlayerCash(const CMyPlayer& me)
{
    return me.Status().Wallet().GetCash();
}

// RunFrameStep subtracts the time stored from here from its own reading of the same engine timer,
// so both must stay on that clock. Without a timer the time stands at 0.
float PageEngineNow()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}
} // namespace

// An id missing from the string table shows up on screen as the literal "NoneStr" rather than as
// an empty label.
std::u16string CashShopUI_cl::ShopUIText(uint16_t id)
{
    return GameTableManager::GetInstance()->FindUIString(id) ? GetUIString(id) : std::u16string(u"NoneStr");
}

void CashShopUI_cl::SetMainPageText() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kPageMainPageTexts)
        texts.emplace_back(ShopUIText(id));
    InvokeRoot("SetMainPageText", VScaleformValueArg(std::move(texts)));
}

// Icons and names are filled in one pass, so entry i of both lists is category i of the catalogue,
// the same index m_iMainCategory holds. An empty catalogue sends nothing and leaves the movie's
// tabs as they are.
void CashShopUI_cl::SetMainCategory() const
{
    const std::vector<CashCategory>& categories = m_Catalogue.GetCategories();
    if (categories.empty()) return;
    std::vector<VScaleformValue> icons, names;
    for (const CashCategory& category : categories)
    {
        // The icon number is the tens digit of the category id: 1020 / 10 = 102, and 102 % 10 = 2.
        // The all-products tab takes icon 0.
        icons.emplace_back(category.bAll ? 0 : (category.nCategoryId / 10) % 10);
        names.emplace_back(category.bAll ? ShopUIText(kPageAllProductsText) : PageShopText(category.nCategoryId));
    }
    InvokeRoot("SetMainCategoryIcon", VScaleformValueArg(std::move(icons)));
    InvokeRoot("SetMainCategoryString", VScaleformValueArg(std::move(names)));
}

void CashShopUI_cl::SetSubCategoryString(int32_t categoryIndex) const
{
    const std::vector<CashCategory>& categories = m_Catalogue.GetCategories();
    if (categoryIndex < 0 || static_cast<size_t>(categoryIndex) >= categories.size()) return;
    std::vector<VScaleformValue> names;
    for (const int32_t id : categories[static_cast<size_t>(categoryIndex)].aSubCategories)
        names.emplace_back(PageShopText(id));
    InvokeRoot("SetSubCategoryString", VScaleformValueArg(std::move(names)));
}

// The list starts with the all-classes entry and then takes the open classes only, so a position
// in the drop-down is an index into m_aClassDropdown, not a class number. With just classes 1 and
// 3 open, class 3 sits at position 2. Without a CGeneral instance only the all-classes entry
// remains.
void CashShopUI_cl::SetClassDropdown()
{
    m_aClassDropdown = {kAllClasses};
    CGeneral* general = CGeneral::GetInstance();
    for (const int32_t characterClass : kPageDropdownClasses)
        if (general && general->IsClassOpen(characterClass)) m_aClassDropdown.push_back(characterClass);
    std::vector<VScaleformValue> names;
    for (const int32_t characterClass : m_aClassDropdown)
    {
        if (characterClass == kAllClasses)
        {
            names.emplace_back(ShopUIText(kPageAllClassesText));
            continue;
        }
        // Character rows are keyed by class times a fixed step, so the class number alone would
        // not find the row. A missing row falls back to text id 0, which keeps the entry in its
        // place.
        const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(
            static_cast<uint16_t>(characterClass * tb_Character_Info::kClassRowStep));
        names.emplace_back(ShopUIText(row ? row->nameTextId : 0));
    }
    InvokeRoot("SetClassDropdown", VScaleformValueArg(std::move(names)));
}

void CashShopUI_cl::SelectClassDropDown(int32_t classId)
{
    m_iClassFilter = classId;
    // The movie wants the position, not the class. A class that is not in the list selects
    // position 0, the all-classes entry once SetClassDropdown has run.
    const auto found = std::find(m_aClassDropdown.begin(), m_aClassDropdown.end(), classId);
    const int32_t position = found == m_aClassDropdown.end() ? 0 : static_cast<int32_t>(found - m_aClassDropdown.begin());
    InvokeRoot("SelectClassDropDown", VScaleformValueArg{VScaleformValue(position)});
}

// An unknown category, or a sub-category that the category does not hold, returns before any
// member changes, so the page on screen stays as it was. The all-products category skips the
// sub-category check.
void CashShopUI_cl::ChangeCategory(int32_t categoryId, int32_t subCategoryId)
{
    const std::vector<CashCategory>& categories = m_Catalogue.GetCategories();
    const auto category = std::find_if(categories.begin(), categories.end(), [categoryId](const CashCategory& c)
                                       { return c.nCategoryId == categoryId; });
    if (category == categories.end()) return;
    int32_t subIndex = 0;
    if (!category->bAll)
    {
        const auto& subs = category->aSubCategories;
        // The search runs from the back, so with duplicates the last one wins. For subs {1011,
        // 1012, 1013} and 1012, rend() - sub is 2, which gives the forward index 1.
        const auto sub = std::find(subs.rbegin(), subs.rend(), subCategoryId);
        if (sub == subs.rend()) return;
        subIndex = static_cast<int32_t>(subs.rend() - sub) - 1;
    }
    const auto categoryIndex = static_cast<int32_t>(category - categories.begin());
    // A copy, because the code below calls into the catalogue that owns the category and still
    // reads the category's fields afterwards.
    const CashCategory chosen = *category;
    m_iMainCategory = categoryIndex;
    m_iSubCategory = subIndex;
    m_iPage = 0;
    SetMainCategory();
    SetSubCategoryString(m_iMainCategory);
    m_iSubCategory = 0;
    m_iPage = 0;
    ClearNormalItemListOnNormalPage();
    const int32_t firstSub = chosen.aSubCategories.empty() ? 0 : chosen.aSubCategories.front();
    if (!chosen.bAll)
        m_Catalogue.BuildItemList(m_iClassFilter, chosen.nCategoryId, firstSub, nullptr);
    else
        m_Catalogue.BuildFeaturedList(m_iClassFilter);
    // The page count is read from the catalogue, so the list has to be built before the buttons
    // are made and the first page is selected.
    MakeNormalItemPageBtn(chosen.bAll);
    SetNormalItemPage(0, chosen.bAll);
    ApplyCostumeRule(chosen.bAll ? 0 : firstSub);
    InvokeRoot("ChangeCategory", VScaleformValueArg{VScaleformValue(categoryIndex), VScaleformValue(subIndex)});
}

void CashShopUI_cl::MakeNormalItemPageBtn(bool featured) const
{
    const int32_t pages = featured ? m_Catalogue.GetFeaturedPageCount() : m_Catalogue.GetItemPageCount();
    InvokeRoot("MakeNormalItemPageBtn", VScaleformValueArg{VScaleformValue(pages)});
}

// Pages count from 0, and a negative page is taken as 0. With three pages 0 to 2 are sent; with
// none, not even page 0 is.
void CashShopUI_cl::SetNormalItemPage(int32_t page, bool featured) const
{
    const int32_t shown = std::max(page, 0);
    const int32_t pages = featured ? m_Catalogue.GetFeaturedPageCount() : m_Catalogue.GetItemPageCount();
    if (shown < pages) InvokeRoot("SetNormalItemPage", VScaleformValueArg{VScaleformValue(shown)});
}

void CashShopUI_cl::ClearNormalItemListOnNormalPage() const
{
    InvokeRoot("ClearNormalItemListOnNormalPage");
}

// Draws one page from scratch: clear, one AddNormalItem call per product, then CompleteAddItem.
// Search results live in the item list, so in search mode that list is read even on the featured
// tab.
void CashShopUI_cl::AddNormalItems(int32_t page, bool featured)
{
    ClearNormalItemListOnNormalPage();
    const int32_t shown = std::max(page, 0);
    const std::vector<const CashItemInfo*> products =
        featured && !m_bSearchMode ? m_Catalogue.GetFeaturedPage(shown) : m_Catalogue.GetItemPage(shown);
    const int64_t now = CashItemCatalogue::ServerNow();
    for (const CashItemInfo* product : products)
    {
        const CashItemPriceOption first = PageFirstOption(*product);
        // A sale that has already ended counts as 0 seconds left. This clamp matters because
        // FormatRemainTime treats its argument as unsigned.
        const std::u16string remain =
            product->bSalePeriod ? FormatRemainTime(product->tSaleEnd >= now ? product->tSaleEnd - now : 0) : u"";
        // -1 tells the movie that there is no limit, so a used-up limit must stop at 0: limit 5
        // with 3 bought leaves 2, and with 7 bought leaves 0, not -2.
        const int32_t left = product->bBuyLimited ? std::max(product->nBuyLimitCount - product->nBoughtCount, 0) : -1;
        // The movie receives these values by position, so their order and number have to agree
        // with its AddNormalItem.
        InvokeRoot("AddNormalItem",
                   VScaleformValueArg{VScaleformValue(product->nProductId), VScaleformValue(PageItemName(*product)),
                                      VScaleformValue(PageIconFile(*product)), VScaleformValue(first.nListPrice),
                                      VScaleformValue(first.nPrice), VScaleformValue(product->bBadge3),
                                      VScaleformValue(product->bBadge1), VScaleformValue(product->bBadge2),
                                      VScaleformValue(product->nPaymentKind == 2), VScaleformValue(remain),
                                      VScaleformValue(left),
                                      VScaleformValue(product->bBuyLimited ? product->nBuyLimitKind : 0),
                                      VScaleformValue(m_Catalogue.IsAppearanceOwned(product))});
    }
    InvokeRoot("CompleteAddItem");
    // Restarts the interval after which RunFrameStep draws the page again, whichever caller drew
    // it this time.
    m_fLastPageRefresh = PageEngineNow();
}

std::u16string CashShopUI_cl::FormatRemainTime(int64_t seconds)
{
    // Whole days, rounded down: 200000 seconds give "D-2" and 86399 give "D-0". The argument must
    // not be negative, since the unsigned cast would turn it into an enormous number of days.
    return u"D-" + PageDecimal(static_cast<int64_t>(static_cast<uint64_t>(seconds) / kPageSecondsPerDay));
}

void CashShopUI_cl::SetCash() const
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    std::u16string text;
    // While a refresh is pending the waiting text stands in for the balance, so
    // m_bCashRefreshPending must be cleared before calling this to show the figure again.
    if (m_bCashRefreshPending)
        text = GameTableManager::GetInstance()->FindUIString(kPageRefreshingText) ? GetUIString(kPageRefreshingText) : u"...";
    else
        text = PageDecimal(PagePlayerCash(*me));
    InvokeRoot("SetCash", VScaleformValueArg{VScaleformValue(text)});
}

void CashShopUI_cl::SetBuyCash() const
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    const int64_t cash = PagePlayerCash(*me);
    int64_t total = 0;
    // An entry whose option index is outside the product's options adds nothing to the total.
    for (const CashItemCatalogue::PurchaseEntry& entry : m_Catalogue.GetPurchaseList())
        if (entry.option >= 0 && static_cast<size_t>(entry.option) < entry.product->aPriceOptions.size())
            total += entry.product->aPriceOptions[static_cast<size_t>(entry.option)].nPrice;
    // The movie gets the difference without its sign, plus a flag for whether the cash is enough:
    // 500 cash against a total of 800 sends "300" and false. An exact match sends "0" and true.
    const int64_t rest = cash - total;
    InvokeRoot("SetBuyCash", VScaleformValueArg{VScaleformValue(PageDecimal(cash)), VScaleformValue(PageDecimal(total)),
                                                VScaleformValue(PageDecimal(rest < 0 ? -rest : rest)),
                                                VScaleformValue(rest >= 0)});
}

// The movie is told only when the button's state changes.
void CashShopUI_cl::SetEnableBtnRefreshCash(bool enable) const
{
    VScaleformValue button, enabled;
    // RunFrameStep calls this every frame, so the current state is read back from the movie first.
    // If the button or a boolean "enabled" is not there, nothing is sent.
    if (!GetMovieValue(kRootClip).GetMember("btnRefreshCash", button) || button.IsUndefined()) return;
    if (!button.GetMember("enabled", enabled) || !enabled.IsBool() || enabled.GetBool() == enable) return;
    InvokeRoot("SetEnableBtnRefreshCash", VScaleformValueArg{VScaleformValue(enable)});
}

// Both branches also test the present state, so the fitting model is only updated on a real
// change. ChangeCategory passes 0 for the all-products tab, which brings the costume back.
void CashShopUI_cl::ApplyCostumeRule(int32_t subCategoryId)
{
    if (subCategoryId == kPageBareModelSubCategory && m_bShowCostume)
        SetShowCostumeBtn(false);
    else if (subCategoryId != kPageBareModelSubCategory && !m_bShowCostume)
        SetShowCostumeBtn(true);
}

// The costume layer of the fitting model; the movie's button follows.
void CashShopUI_cl::SetShowCostumeBtn(bool show)
{
    m_bShowCostume = show;
    InvokeRoot("SetShowCostumeBtn", VScaleformValueArg{VScaleformValue(show)});
    ApplyPreviewLook();
}

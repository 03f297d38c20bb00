#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr int32_t kCashSoundVariant = 1;
} // namespace

void CashShopUI_cl::LoadProducts(const STCashProductList& list, bool newCatalogue)
{
    if (newCatalogue) m_products.clear();
    m_products.insert(m_products.end(), list.products.begin(), list.products.end());
}

void CashShopUI_cl::UpdateProducts(const STCashProductList& list, bool)
{
    for (const STCashProductInfo& product : list.products)
    {
        const auto kept = std::find_if(m_products.begin(), m_products.end(), [&product](const STCashProductInfo& p)
                                       { return p.productId == product.productId; });
        if (kept != m_products.end())
            *kept = product;
        else
            m_products.push_back(product);
    }
}

void CashShopUI_cl::SetSavedSet(const STCashSetInfo& set)
{
    const auto kept = std::find_if(m_savedSets.begin(), m_savedSets.end(),
                                   [&set](const STCashSetInfo& s) { return s.setIndex == set.setIndex; });
    if (kept != m_savedSets.end())
        *kept = set;
    else
        m_savedSets.push_back(set);
}

bool CashShopUI_cl::DeleteSavedSet(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_savedSets.size()) return false;
    m_savedSets.erase(m_savedSets.begin() + index);
    return true;
}

void CashShopUI_cl::AddAppearanceEntries(const STItemAppearanceInfo& list)
{
    m_appearance.insert(m_appearance.end(), list.entries.begin(), list.entries.end());
}

// The bought products' names and the purchase's own pop-up come from the purchase list, which the catalogue
// keeps once it is built; until then the box names none and every empty answer is the common result pop-up.
void CashShopUI_cl::RefreshCash()
{
    ++m_cashRefreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::RefreshCash");
}

void CashShopUI_cl::RefreshLists()
{
    ++m_listRefreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::RefreshLists");
}

void CashShopUI_cl::SetSelectFashionItem(const std::array<int16_t, 4>& changes)
{
    m_selectedFashion = changes;
    InvokeRoot("SetSelectFashionItem", VScaleformValueArg{int32_t{changes[0]}, int32_t{changes[1]}, int32_t{changes[2]},
                                                          int32_t{changes[3]}});
}

void CashShopUI_cl::ShowPurchaseResult(const std::vector<int32_t>& productIds, bool)
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        if (productIds.empty())
            box->OpenPopup(kResultPopup, kResultPopup, nullptr);
        else
            box->OpenMessageBox({.text = FormatUIString(kBoughtNamesBox, {std::u16string_view{}}),
                                 .boxId = kBoughtNamesBox,
                                 .button1 = GetUIString(kOkUIText)});
    }
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Button_Cash", kCashSoundVariant);
}

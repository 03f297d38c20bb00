// The player's way through the catalogue: main and sub categories, the class drop-down, the name search, the
// list's pages and the close button.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint16_t kBrowseOneLetterSearchPopup = 45114;
constexpr size_t kBrowseSearchTextLength = 255;

int32_t BrowseNumberArg(const VOnExternalInterfaceCall& call)
{
    return call.Arg(0).GetInt();
}
} // namespace

// Gives 0 when there is no category or the index lies outside its sub categories. A category
// without sub categories therefore yields 0 even for index 0.
int32_t CashShopUI_cl::CurrentSubCategoryId() const
{
    const CashCategory* category = CurrentCategory();
    if (!category || m_iSubCategory < 0 || static_cast<size_t>(m_iSubCategory) >= category->aSubCategories.size())
        return 0;
    return category->aSubCategories[static_cast<size_t>(m_iSubCategory)];
}

bool CashShopUI_cl::CurrentIsFeatured() const
{
    const CashCategory* category = CurrentCategory();
    return category && category->bAll;
}

// Draws from the list as it stands, so the callers build the list and set m_iPage first. The page
// buttons are made anew because the number of pages may have changed with the list.
void CashShopUI_cl::RedrawList(bool featured) const
{
    ClearNormalItemListOnNormalPage();
    MakeNormalItemPageBtn(featured);
    SetNormalItemPage(m_iPage, featured);
}

void CashShopUI_cl::OnClickMainCategory(const VOnExternalInterfaceCall& call)
{
    const int32_t index = BrowseNumberArg(call);
    // A click on the category already chosen is ignored too, so it neither rebuilds the list nor
    // returns to the first page.
    if (index < 0 || static_cast<size_t>(index) >= m_Catalogue.GetCategories().size() || index == m_iMainCategory)
        return;
    m_bSearchMode = false;
    m_iMainCategory = index;
    FittingState& state = m_Catalogue.Fitting(m_iPreviewClass);
    // Furniture is shown in place of the character. Changing the category takes it off and brings
    // back the model, the first camera and the preview and gesture buttons.
    if (state.nFurnitureProduct != 0)
    {
        m_Catalogue.TakeOffCashItem(m_iPreviewClass, state.nFurnitureProduct);
        ShowModelAgain();
        if (MoverPreviewComponent* component = m_Preview.GetComponent())
        {
            m_Preview.SetModel(PreviewPlayer(), -1.0f);
            component->SelectCamera(0);
        }
        SetPreviewBtnEnable(true, true, true, true);
        MakeGestureBtnList(m_iPreviewClass);
    }
    SetSubCategoryString(m_iMainCategory);
    // The dereference relies on the range test of the index above.
    const CashCategory& category = *CurrentCategory();
    m_iPage = 0;
    // A normal category starts at its first sub category. The featured one has a list of its own
    // and leaves m_iSubCategory as it was, which is why the costume rule gets 0 for it.
    if (!category.bAll)
    {
        m_iSubCategory = 0;
        m_Catalogue.BuildItemList(m_iClassFilter, category.nCategoryId, CurrentSubCategoryId(), nullptr);
    }
    else
        m_Catalogue.BuildFeaturedList(m_iClassFilter);
    RedrawList(category.bAll);
    ApplyCostumeRule(category.bAll ? 0 : CurrentSubCategoryId());
}

void CashShopUI_cl::OnClickSubCategory(const VOnExternalInterfaceCall& call)
{
    const int32_t index = BrowseNumberArg(call);
    const CashCategory* category = CurrentCategory();
    if (!category || index == m_iSubCategory) return;
    // With no sub categories an index is not tested, since CurrentSubCategoryId turns it into 0
    // anyway.
    if (!category->aSubCategories.empty() &&
        (index < 0 || static_cast<size_t>(index) >= category->aSubCategories.size()))
        return;
    m_bSearchMode = false;
    m_iSubCategory = index;
    m_Catalogue.BuildItemList(m_iClassFilter, category->nCategoryId, CurrentSubCategoryId(), nullptr);
    m_iPage = 0;
    ClearNormalItemListOnNormalPage();
    // The featured list has to be ready before the page buttons are made from it.
    if (category->bAll) m_Catalogue.BuildFeaturedList(m_iClassFilter);
    MakeNormalItemPageBtn(category->bAll);
    SetNormalItemPage(m_iPage, category->bAll);
    ApplyCostumeRule(CurrentSubCategoryId());
}

void CashShopUI_cl::OnClassDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    // The test for an empty list also protects the clamp below, whose upper bound would be -1 and
    // thus lie under the lower one. With 3 entries a position of 7 becomes 2.
    if (!GetVisible() || m_aClassDropdown.empty()) return;
    const auto position =
        static_cast<size_t>(std::clamp(BrowseNumberArg(call), 0, static_cast<int32_t>(m_aClassDropdown.size()) - 1));
    m_iClassFilter = m_aClassDropdown[position];
    const int32_t own = CashItemCatalogue::LocalPlayerClass();
    // With class 0 the new filter is kept, but neither the model nor the list is changed.
    if (own == 0) return;
    // Taken before the preview class is overwritten: SwitchPreviewModel needs it to find the
    // furniture shown for the old class.
    const int32_t old = m_iPreviewClass;
    // A filter of 1 to 6 names a class to preview; with another value the model is that of the
    // player's own class.
    m_iPreviewClass = m_iClassFilter >= 1 && m_iClassFilter <= 6 ? m_iClassFilter : own;
    SwitchPreviewModel(old);
    const CashCategory* category = CurrentCategory();
    if (!category) return;
    if (!category->bAll)
        m_Catalogue.BuildItemList(m_iClassFilter, category->nCategoryId, CurrentSubCategoryId(), nullptr);
    else
        m_Catalogue.BuildFeaturedList(m_iClassFilter);
    m_iPage = 0;
    RedrawList(category->bAll);
}

// The model of the new class takes the old one's place; a furniture product on show moves with the class.
void CashShopUI_cl::SwitchPreviewModel(int32_t oldClass)
{
    // Asked before GetPreviewPlayer fetches the model, because afterwards it could not be told
    // whether the class had one. Just a class without a model until now gets its default items
    // loaded.
    const bool noModel = !FittingPreview::FindModel(m_mapPreviewPlayerId[m_iPreviewClass]);
    // Must happen before m_previewPlayerId is replaced below, or the old model would stay visible
    // beside the new one.
    if (CPlayer* previous = PreviewPlayer()) FittingPreview::HideModel(*previous);
    CPlayer* model = GetPreviewPlayer(m_iPreviewClass);
    m_previewPlayerId = model ? model->GetID() : 0;
    m_Catalogue.SetFittingClass(m_iPreviewClass);
    if (!model) return;
    if (!m_Catalogue.Fitting(m_iPreviewClass).bReset) m_Catalogue.ResetPreview(m_iPreviewClass);
    if (noModel) model->LoadDefaultItems();
    const int32_t furniture = m_Catalogue.Fitting(oldClass).nFurnitureProduct;
    if (furniture == 0)
    {
        ShowModelAgain();
        if (MoverPreviewComponent* component = m_Preview.GetComponent()) component->SelectCamera(0);
        model->SetOrientationYaw(0.0f);
        // The old class showed no furniture, so a product left in the new class's fitting from an
        // earlier visit is taken off. Otherwise the fitting would hold furniture while the
        // character is on show.
        if (const int32_t shown = m_Catalogue.Fitting(m_iPreviewClass).nFurnitureProduct; shown != 0)
            m_Catalogue.TakeOffCashItem(m_iPreviewClass, shown);
        SetPreviewBtnEnable(true, true, true, true);
    }
    else
    {
        // When both classes are the same there is one fitting, and taking the product off after
        // trying it on would remove it altogether.
        if (oldClass != m_iPreviewClass)
        {
            m_Catalogue.TryOnCashItem(m_iPreviewClass, furniture);
            m_Catalogue.TakeOffCashItem(oldClass, furniture);
        }
        // The furniture object stands in for the character, so the new model is hidden as soon as
        // it has been fetched.
        FittingPreview::HideModel(*model);
        if (m_pPreviewObject) m_pPreviewObject->SetVisible(true);
    }
    MakeFashionList();
    MakeCostumeList();
    SetItemSelected();
    ApplyPreviewLook();
    if (m_Catalogue.Fitting(m_iPreviewClass).nFurnitureProduct == 0) MakeGestureBtnList(m_iPreviewClass);
}

void CashShopUI_cl::OnClickSearch(const VOnExternalInterfaceCall& call)
{
    // The first call just arms the search and its text is ignored; searching begins with the
    // second.
    if (!m_bSearchReady)
    {
        m_bSearchReady = true;
        return;
    }
    std::u16string text = OS::Utf8ToUtf16(call.Arg(0).GetString());
    if (text.size() > kBrowseSearchTextLength) text.resize(kBrowseSearchTextLength);
    // One letter is refused, an empty text leaves the search and returns to the category, and two
    // or more letters start it.
    if (text.size() == 1)
    {
        OpenRefusal(kBrowseOneLetterSearchPopup);
        return;
    }
    // Stays false for search results even inside the featured category, so that RedrawList draws
    // the found items and not the featured list.
    bool featured = false;
    if (!text.empty())
    {
        m_bSearchMode = true;
        // Category and sub category are passed as 0, so the search does not depend on the ones
        // chosen; the class filter still applies.
        m_Catalogue.BuildItemList(m_iClassFilter, 0, 0, &text);
    }
    else
    {
        m_bSearchMode = false;
        const CashCategory* category = CurrentCategory();
        if (category && category->bAll)
        {
            SetSubCategoryString(m_iMainCategory);
            featured = true;
        }
        else if (category)
            m_Catalogue.BuildItemList(m_iClassFilter, category->nCategoryId, CurrentSubCategoryId(), nullptr);
    }
    m_iPage = 0;
    RedrawList(featured);
}

void CashShopUI_cl::OnClickNormalItemPage(const VOnExternalInterfaceCall& call)
{
    const int32_t page = BrowseNumberArg(call);
    const bool featured = CurrentIsFeatured();
    // Search results are paged by the item list even while the featured category is chosen. Pages
    // count from 0, so with 3 pages the number 3 is already ignored.
    const int32_t pages =
        featured && !m_bSearchMode ? m_Catalogue.GetFeaturedPageCount() : m_Catalogue.GetItemPageCount();
    if (page >= pages) return;
    m_iPage = page;
    AddNormalItems(m_iPage, featured);
    SetItemSelected();
}

void CashShopUI_cl::OnClickClose(const VOnExternalInterfaceCall&)
{
    SetVisible(false);
}

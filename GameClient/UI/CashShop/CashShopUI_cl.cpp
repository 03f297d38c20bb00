// The cash shop's frame: its life with the in-game panel, opening and closing (finished after the movie's load
// when it was not there), the movie's one-time set-up, its callback table and its per-frame and mouse work.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/Manager/CBatchObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kShopReserveForWidget = 2;
// The constructor adds the class number, so classes 1 to 6 get the ids 0xFEDCBA01 to 0xFEDCBA06.
constexpr uint32_t kShopPreviewPlayerIdBase = 0xFEDCBA00u;
constexpr int32_t kShopPreviewWidth = 1200;
constexpr int32_t kShopPreviewHeight = 1080;
constexpr uint16_t kShopRefreshBoxId = 45130;
constexpr uint16_t kShopRefreshTimedOutPopup = 45131;
using ShopRow = MovieCallback<CashShopUI_cl>;

// Held in a function-local static, so it exists from its first use, whatever the order of static
// initialisation, and is shared by every shop object. It stays empty until SetPlaySceneQuery fills
// it.
std::function<bool()>& ShopPlaySceneQuery()
{
    static std::function<bool()> query;
    return query;
}

float ShopEngineSeconds()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}
} // namespace

// Each row ties a name called by the movie to its handler. The names must match the movie's
// strings letter for letter, so spellings such as "Prevew" have to stay. The number agrees with
// the arguments a handler reads: OnOverPreviewArea has 1 and reads Arg(0). Both mouse-out rows
// share one handler, and the Ignored row has none.
const MovieCallbackRows<CashShopUI_cl> CashShopUI_cl::kCallbacks = {
    {"onClickCashShopBtnMainCategory", 1, &CashShopUI_cl::OnClickMainCategory},
    {"onClickCashShopBtnSubCategory", 1, &CashShopUI_cl::OnClickSubCategory},
    {"onClickCashShopBtnClose", 0, &CashShopUI_cl::OnClickClose},
    {"onClickCashShopBtnPrevewReset", 0, &CashShopUI_cl::OnClickPreviewReset},
    {"onClickCashShopBtnBuyAll", 0, &CashShopUI_cl::OnClickBuyAll},
    {"onClickCashShopBtnSetManageOpen", 0, &CashShopUI_cl::OnClickSetManageOpen},
    {"onClickCashShopBtnSetManageSave", 0, &CashShopUI_cl::OnClickSetManageSave},
    {"onClickCashShopBtnShowCostume", 0, &CashShopUI_cl::OnClickShowCostume},
    {"onClickCashShopBtnHideCostume", 0, &CashShopUI_cl::OnClickHideCostume},
    {"onClickCashShopBtnBuyEquipItem", 0, &CashShopUI_cl::OnClickBuyEquipItem},
    {"onClickCashShopBtnBuyCash", 0, &CashShopUI_cl::OnClickBuyCash},
    {"onClickCashShopBtnRefreshCash", 0, &CashShopUI_cl::OnClickRefreshCash},
    {"onClickCashShopBtnSearch", 1, &CashShopUI_cl::OnClickSearch},
    {"onClickCashShopRemoveCartItem", 1, &CashShopUI_cl::OnClickRemoveCartItem},
    {"onClickCashShopPreviewItem", 1, &CashShopUI_cl::OnClickPreviewItem},
    {"onClickCashShopItemAddCart", 1, &CashShopUI_cl::OnClickAddCart},
    {"onClickCashShopItemGift", 1, &CashShopUI_cl::OnClickItemGift},
    {"onClickCashShopItemBuy", 1, &CashShopUI_cl::OnClickItemBuy},
    {"onClickCashShopNormalItemPage", 1, &CashShopUI_cl::OnClickNormalItemPage},
    {"onClickCashShopBuyPopupBtnBuy", 0, &CashShopUI_cl::OnClickBuyPopupBuy},
    {"onClickCashShopBuyPopupBtnCancel", 0, &CashShopUI_cl::OnClickBuyPopupCancel},
    {"onClickCashShopBuyItemRemove", 1, &CashShopUI_cl::OnClickBuyItemRemove},
    {"onClickCashShopBuyPopupUpdateOption", 2, &CashShopUI_cl::OnClickBuyPopupUpdateOption},
    {"onClickCashShopPreviewTurn", 2, &CashShopUI_cl::OnClickPreviewTurn},
    {"onClickCashShopFashionItemSelect", 2, &CashShopUI_cl::OnClickFashionItemSelect},
    {"onClassDropdownMenuChange", 1, &CashShopUI_cl::OnClassDropdownMenuChange},
    {"onCashshopClickSaveSet", 2, &CashShopUI_cl::OnClickSaveSet},
    {"onCashshopSetSavePopupDropdownSelect", 1, &CashShopUI_cl::OnSetSaveDropdownSelect},
    {"onCashshopSetSavePopupBtnCancel", 0, &CashShopUI_cl::OnSetSaveCancel},
    {"onCashshopSetListIndexChange", 1, &CashShopUI_cl::OnSetListIndexChange},
    {"onCashshopEquipSet", 1, &CashShopUI_cl::OnEquipSet},
    {"onCashshopDeleteSet", 1, &CashShopUI_cl::OnDeleteSet},
    {"onClickCashShopSetManagePopupBtnClose", 0, &CashShopUI_cl::OnClickSetManageClose},
    {"onClickCashShopGiftPopupBtnBuy", 1, &CashShopUI_cl::OnClickGiftPopupBuy},
    {"onClickCashShopGiftPopupBtnCancel", 0, &CashShopUI_cl::OnClickGiftPopupCancel},
    {"onShopIconMouseOver", 1, &CashShopUI_cl::OnShopIconMouseOver},
    {"onShopIconMouseOut", 0, &CashShopUI_cl::OnShopIconMouseOut},
    {"onShopFashionIconMouseOver", 2, &CashShopUI_cl::OnShopFashionIconMouseOver},
    {"onShopFashionIconMouseOut", 0, &CashShopUI_cl::OnShopIconMouseOut},
    {"onClickCashShoponBtnClearCart", 0, &CashShopUI_cl::OnClickClearCart},
    {"onClickShopGestureBtn", 1, &CashShopUI_cl::OnClickGestureBtn},
    {"onClickBannerChange", 1, &CashShopUI_cl::OnClickBannerChange},
    ShopRow::Ignored("CachShopPadPosition"),
    {"onClickCashshopBanner", 0, &CashShopUI_cl::OnClickBanner},
    {"onOverPreviewArea", 1, &CashShopUI_cl::OnOverPreviewArea},
};

// Replaces the query for all shop objects. Setting an empty function stops the per-frame work,
// since RunFrameStep returns without one.
void CashShopUI_cl::SetPlaySceneQuery(std::function<bool()> query)
{
    ShopPlaySceneQuery() = std::move(query);
}

CashShopUI_cl::CashShopUI_cl()
{
    SetMovieFilePath("cashshop");
    for (uint32_t characterClass = 1; characterClass <= 6; ++characterClass)
        m_mapPreviewPlayerId[static_cast<int32_t>(characterClass)] = kShopPreviewPlayerIdBase + characterClass;
}

// A panel let go without its deinitialisation still takes its shop along: the engine's frame and mouse never call
// a shop that is gone.
CashShopUI_cl::~CashShopUI_cl()
{
    ListenToEngine(false);
}

// The four senders here are the ones OnHandleCallback tells apart, so a new one has to be added in
// both places. Deinitialize and the destructor both come here with false, so a shop that was
// deinitialised first passes through the removal twice.
void CashShopUI_cl::ListenToEngine(bool listen)
{
    for (VisCallback_cl* callback : {&Vision::Callbacks.OnUpdateSceneFinished, &VInputCallbacks::OnMouseButtonDown,
                                     &VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseWheel})
    {
        if (listen)
            callback->RegisterCallback(this);
        else
            callback->DeregisterCallback(this);
    }
}

void CashShopUI_cl::Initialize()
{
    UIObjectOf::Initialize();
    CServerOptionManager::GetInstance().AddHudListener(CServerOptionManager::kCashShopOption, kWidgetIndex);
    ListenToEngine(true);
}

void CashShopUI_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    ListenToEngine(false);
}

// Runs in two rounds when the movie is not there yet: the first stores the wish and asks the panel
// to load the movie, the second comes through ProcessToggleReservation. With the movie present
// everything happens at once.
void CashShopUI_cl::SetVisible(bool visible)
{
    // Only opening is refused in the disabled state; closing must still work for a shop that was
    // disabled while open.
    if (visible && !GetEnable())
    {
        CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::SetVisible disable state");
        return;
    }
    // Stored before the check for the movie, because ProcessToggleReservation passes this value on
    // once the movie is there.
    m_bVisible = visible;
    if (!HasFlashRoot())
    {
        // A load is already under way, so the new wish is enough. Opening and then closing before
        // the movie arrives ends with SetVisible(false).
        if (GetStateBits() & kStateToggleReserved) return;
        if (InGamePanel_cl* panel = GetInGamePanel())
        {
            ReserveToggle(kShopReserveForWidget, kWidgetIndex, nullptr);
            panel->UILoadHUD(kWidgetIndex);
        }
        return;
    }
    UIObjectOf::SetVisible(visible);
    // Asked for at each toggle until the catalogue reports that it is loaded; after that no toggle
    // sends the request again.
    if (!m_Catalogue.IsLoaded())
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_LOAD();
    // The set-up comes before ShowPanel, so the texts and tabs are in place when the panel
    // appears.
    if (!m_bMovieInitialized) InitMovie();
    InvokeRoot("ShowPanel", VScaleformValueArg{VScaleformValue(visible)});
    // Drops the count of awaited equip replies; OnItemMoved and SetSelectFashionItem then no
    // longer take late ones for part of a set.
    m_bEquippingSet = false;
    m_iEquipSetReplies = 0;
    if (visible)
        OpenShop();
    else
        CloseShop();
}

void CashShopUI_cl::ProcessToggleReservation()
{
    SetVisible(m_bVisible);
}

// Done once per shop object, guarded by m_bMovieInitialized. With an empty catalogue the two
// category calls send nothing, and the tabs are filled by a later ChangeCategory.
void CashShopUI_cl::InitMovie()
{
    if (!HasFlashRoot()) return;
    m_bMovieInitialized = true;
    m_iMainCategory = 0;
    m_iSubCategory = 0;
    RegisterPreviewBitmap();
    SetMainPageText();
    SetMainCategory();
    SetSubCategoryString(m_iMainCategory);
    SetBuyPopupString();
    SetClassDropdown();
}

// The bitmap is registered through the panel's movie, not the shop's own, with kWidgetIndex naming
// the widget it is for. Without a panel nothing is registered.
void CashShopUI_cl::RegisterPreviewBitmap() const
{
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("RegisterBitmapResToUI",
                          VScaleformValueArg{VScaleformValue(kWidgetIndex), VScaleformValue("cashshop_preview"),
                                             VScaleformValue(kShopPreviewWidth), VScaleformValue(kShopPreviewHeight)});
}

void CashShopUI_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    VMousePC& mouse = VInputManagerPC::GetMouse();
    m_Preview.Step(timeDelta, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()));
}

void CashShopUI_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The callbacks stay registered while the window is closed, so this test is what keeps a
    // hidden shop from reacting to frames and clicks.
    if (!m_bVisible || !data) return;
    // The sender decides what the data object really is. Each static_cast below is valid only
    // because the address was compared first.
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneFinished)
        RunFrameStep();
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
        OnMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, false);
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonDown)
        OnMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton, true);
    else if (data->m_pSender == &VInputCallbacks::OnMouseWheel)
        m_Preview.Wheel(static_cast<float>(static_cast<VInputMouseWheelDataObject*>(data)->m_iDelta));
}

// A press over the preview holds it (the movie is told so), a release anywhere lets its button go.
void CashShopUI_cl::OnMouseButton(int32_t button, bool down)
{
    if (!down)
    {
        // The pointer is not tested on release, because a drag that began on the preview may end
        // outside it. Control is given back only when ReleaseButton returns false.
        if (!m_Preview.ReleaseButton(button)) SetMouseControl(false);
        return;
    }
    if (!m_Preview.IsPointerOver()) return;
    VMousePC& mouse = VInputManagerPC::GetMouse();
    if (m_Preview.PressButton(button, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY())))
        SetMouseControl(true);
}

void CashShopUI_cl::RunFrameStep()
{
    // Nothing runs without a query or outside the scene it reports; the first test also avoids
    // calling an empty std::function, which would throw.
    if (!ShopPlaySceneQuery() || !ShopPlaySceneQuery()()) return;
    // The lists are rebuilt only in a frame in which an appearance has really expired.
    if (m_Catalogue.RemoveExpiredAppearances())
    {
        MakeFashionList();
        MakeCostumeList();
        SetItemSelected();
    }
    const float now = ShopEngineSeconds();
    RotateBanner(now);
    const CashCategory* category = CurrentCategory();
    // AddNormalItems stores the time itself, so the page is drawn once per interval, which keeps
    // the remaining sale times and purchase counts current.
    if (category && now - m_fLastPageRefresh >= kPageRefreshSeconds) AddNormalItems(m_iPage, category->bAll);
    SetEnableBtnRefreshCash(now >= m_fCashRefreshTime);
    // Beyond this point the wait for the new balance has run out. With a refresh time of 130, the
    // button is disabled at 125; at 130 it is enabled again, and if the refresh is still pending
    // the steps below end it.
    if (now < m_fCashRefreshTime || !m_bCashRefreshPending) return;
    // Cleared before SetCash, which would otherwise draw the waiting text again. It also keeps the
    // popup from opening anew in the next frame.
    m_bCashRefreshPending = false;
    SetCash();
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        // The waiting box goes first, so that the notice of the timeout takes its place.
        box->CloseIfOpen(kShopRefreshBoxId);
        box->OpenPopup(kShopRefreshTimedOutPopup, kShopRefreshTimedOutPopup, nullptr);
    }
}

void CashShopUI_cl::OnOverPreviewArea(const VOnExternalInterfaceCall& call)
{
    if (!m_Preview.HasScene()) return;
    // The movie may send the state as a boolean or as a number, where anything but 0 means that
    // the pointer is over the preview.
    m_Preview.SetPointerOver(call.Arg(0).IsBool() ? call.Arg(0).GetBool() : call.Arg(0).GetNumber() != 0.0);
}

void CashShopUI_cl::OpenRefusal(uint16_t popupId) const
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

// Null when the index fits no category, as with an empty catalogue. The pointer leads into the
// catalogue's own vector, so it must not be kept across a call that changes the categories;
// OnTabOrder copies the ids out for that reason.
const CashCategory* CashShopUI_cl::CurrentCategory() const
{
    const std::vector<CashCategory>& categories = m_Catalogue.GetCategories();
    if (m_iMainCategory < 0 || static_cast<size_t>(m_iMainCategory) >= categories.size()) return nullptr;
    return &categories[static_cast<size_t>(m_iMainCategory)];
}

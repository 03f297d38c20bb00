// The cash shop's balance, banners and tooltips: the charge and refresh buttons with the refresh's cool-down, the
// banner strip (a page of the server's banner list in a web view inside the movie, turned by its buttons and by
// time, and a click that opens the banner's category), the item tooltips of the lists, and the shop's content
// switch.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/IWebPageHost.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kBalanceChargePopup = 45129;
constexpr uint16_t kBalanceRefreshPopup = 45130;
constexpr float kBalanceRefreshCoolDown = 180.0f;
constexpr float kBalanceRefreshAnswered = 120.0f;
constexpr int32_t kShopContents = 4;
constexpr uint8_t kTooltipCostumeInventory = 2;
constexpr int32_t kTooltipProductMode = 2;
constexpr int32_t kTooltipCostumeFlag = 1;
constexpr int32_t kTooltipAppearanceMode = 1;
constexpr int32_t kTooltipLastAppearanceKind = 3;
// The banner record's values: how long it shows (seconds), then, last, the category its click opens.
constexpr size_t kBannerDuration = 0;
constexpr size_t kBannerMainCategory = 2;
constexpr size_t kBannerSubCategory = 3;

// A whole decimal number as the movie passes ids; false for anything else.
bool TooltipDecimal(const std::string& text, int64_t& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    return error == std::errc() && stop == end && !text.empty();
}

// One before the first banner is the last, one past the last the first.
int32_t BannerWrapped(int64_t index, int32_t count)
{
    return index < 0 ? count - 1 : index >= count ? 0 : static_cast<int32_t>(index);
}

float BannerNow()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}

// Only an https page of a configured shop host is loaded into the banner strip.
bool BannerAddressAllowed(const std::string& address)
{
    const CGeneral* general = CGeneral::GetInstance();
    if (general && IsShopAddress(address, general->m_strShopHosts)) return true;
    CDebugLog::GetInstance()->ShowLog(0, "CashShopUI_cl::DisplayBanner not an https page of a shop host (%u characters)",
                                      static_cast<uint32_t>(address.size()));
    return false;
}
} // namespace

void CashShopUI_cl::OnClickBuyCash(const VOnExternalInterfaceCall&)
{
    OpenRefusal(kBalanceChargePopup);
}

void CashShopUI_cl::OnClickRefreshCash(const VOnExternalInterfaceCall&)
{
    const float now = BannerNow();
    if (now < m_fCashRefreshTime || !m_bCashRefreshAllowed || m_bCashRefreshPending) return;
    m_fCashRefreshTime = now + kBalanceRefreshCoolDown;
    SetEnableBtnRefreshCash(false);
    m_bCashRefreshPending = true;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_UPDATE_CASH();
    SetCash();
    OpenRefusal(kBalanceRefreshPopup);
}

// Every balance update redraws it; only the answer to a refresh moves the refresh's cool-down, so that updates
// the server sends for other reasons do not shorten it.
void CashShopUI_cl::OnCashRefreshed()
{
    if (m_bCashRefreshPending)
    {
        m_fCashRefreshTime -= kBalanceRefreshAnswered;
        m_bCashRefreshPending = false;
        SetEnableBtnRefreshCash(true);
    }
    SetCash();
}

// A banner whose page may not be loaded never becomes the one on show: the strip passes over it in the direction
// of the change. When no banner may be loaded nothing changes but the start time, so that the rotation tries
// again only after the banner's duration, not every frame.
bool CashShopUI_cl::ShowBanner(int32_t index, int32_t direction)
{
    const std::vector<STCashBannerInfo>& banners = m_Catalogue.GetBanners();
    if (banners.empty()) return false;
    const IWebPageHost* pages = IWebPageHost::Get();
    if (m_iBannerPageId != IWebPageHost::kNoPage && pages && pages->IsPageLoading(m_iBannerPageId)) return false;
    const auto count = static_cast<int32_t>(banners.size());
    const int32_t step = direction < 0 ? -1 : 1;
    int32_t candidate = BannerWrapped(index, count);
    for (int32_t tried = 0; tried < count; ++tried, candidate = BannerWrapped(int64_t{candidate} + step, count))
    {
        const STCashBannerInfo& banner = banners[static_cast<size_t>(candidate)];
        if (!BannerAddressAllowed(banner.text)) continue;
        m_iBannerIndex = candidate;
        DisplayBanner(banner);
        m_fBannerStartTime = BannerNow();
        return true;
    }
    m_fBannerStartTime = BannerNow();
    return false;
}

void CashShopUI_cl::DisplayBanner(const STCashBannerInfo& banner)
{
    IWebPageHost* pages = IWebPageHost::Get();
    if (!pages) return;
    if (m_iBannerPageId == IWebPageHost::kNoPage)
    {
        m_iBannerPageId = pages->CreatePage(GetMovieValue(kRootClip), m_strWebAreaName, m_iWebAreaX, m_iWebAreaY,
                                            m_iWebAreaWidth, m_iWebAreaHeight);
        if (m_iBannerPageId == IWebPageHost::kNoPage) return;
        if (InGamePanel_cl* panel = GetInGamePanel())
            panel->InvokeRoot("RegisterBitmapResToUI",
                              VScaleformValueArg{VScaleformValue(kWidgetIndex), VScaleformValue(m_strWebAreaName),
                                                 VScaleformValue(m_iWebAreaWidth), VScaleformValue(m_iWebAreaHeight),
                                                 VScaleformValue(1)});
    }
    if (banner.text == m_strBannerUrl || !BannerAddressAllowed(banner.text)) return;
    m_strBannerUrl = banner.text;
    pages->LoadURL(m_iBannerPageId, m_strBannerUrl);
    if (pages->GetFocusedPage() != m_iBannerPageId) pages->SetFocus(m_iBannerPageId, false);
}

// A banner without a duration stays until the player turns it.
void CashShopUI_cl::RotateBanner(float now)
{
    const std::vector<STCashBannerInfo>& banners = m_Catalogue.GetBanners();
    if (m_iBannerIndex < 0 || static_cast<size_t>(m_iBannerIndex) >= banners.size()) return;
    const int32_t duration = banners[static_cast<size_t>(m_iBannerIndex)].values[kBannerDuration];
    if (duration > 0 && m_fBannerStartTime + static_cast<float>(duration) <= now) ShowBanner(m_iBannerIndex + 1);
}

// The address goes with the page, so that a new page loads it again.
void CashShopUI_cl::ReleaseBannerPage()
{
    m_strBannerUrl.clear();
    if (m_iBannerPageId == IWebPageHost::kNoPage) return;
    if (IWebPageHost* pages = IWebPageHost::Get()) pages->DestroyPage(m_iBannerPageId);
    m_iBannerPageId = IWebPageHost::kNoPage;
}

void CashShopUI_cl::FocusBannerPage(bool focus) const
{
    IWebPageHost* pages = IWebPageHost::Get();
    if (!pages || m_iBannerPageId == IWebPageHost::kNoPage) return;
    if (focus)
        pages->SetFocus(m_iBannerPageId, false);
    else if (pages->GetFocusedPage() == m_iBannerPageId)
        pages->SetFocus(IWebPageHost::kNoPage, true);
}

// The first open, and the first after the page was let go, shows the first banner.
void CashShopUI_cl::ShowFirstBanner()
{
    FocusBannerPage(true);
    const std::vector<STCashBannerInfo>& banners = m_Catalogue.GetBanners();
    if (banners.empty())
        LoadLocalBanner();
    else if (m_strBannerUrl.empty())
        ShowBanner(0);
    SetBannerChangeBtnVisible(banners.size() >= 2);
}

void CashShopUI_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    ReleaseBannerPage();
}

void CashShopUI_cl::OnClickBannerChange(const VOnExternalInterfaceCall& call)
{
    const int32_t step = call.Arg(0).GetInt();
    const int64_t target = std::clamp<int64_t>(int64_t{m_iBannerIndex} + step, INT32_MIN, INT32_MAX);
    ShowBanner(static_cast<int32_t>(target), step);
}

void CashShopUI_cl::OnClickBanner(const VOnExternalInterfaceCall&)
{
    const std::vector<STCashBannerInfo>& banners = m_Catalogue.GetBanners();
    if (m_iBannerIndex < 0 || static_cast<size_t>(m_iBannerIndex) >= banners.size()) return;
    const STCashBannerInfo banner = banners[static_cast<size_t>(m_iBannerIndex)];
    DisplayBanner(banner);
    ChangeCategory(banner.values[kBannerMainCategory], banner.values[kBannerSubCategory]);
}

void CashShopUI_cl::OnShopIconMouseOver(const VOnExternalInterfaceCall& call)
{
    const CashItemInfo* product = m_Catalogue.GetCashItem(call.Arg(0).GetInt());
    ToolTip_cl* tooltip = FindDialog<ToolTip_cl>();
    if (!product || !product->pItem || !tooltip) return;
    const bool costume = product->pItemClassify && product->pItemClassify->inventoryKind == kTooltipCostumeInventory;
    tooltip->ShowItemRecordTooltip(*product->pItem, nullptr, nullptr, nullptr, nullptr,
                                   kTooltipProductMode | (costume ? kTooltipCostumeFlag : 0), false);
}

void CashShopUI_cl::OnShopIconMouseOut(const VOnExternalInterfaceCall&)
{
    if (ToolTip_cl* tooltip = FindDialog<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

void CashShopUI_cl::OnShopFashionIconMouseOver(const VOnExternalInterfaceCall& call)
{
    ShowFashionIconTooltip(m_Catalogue, call.Arg(0).GetInt(), call.Arg(1).GetString());
}

// Kinds 0 to 3 name an owned appearance by its look id, any other kind an owned item by its server id.
void CashShopUI_cl::ShowFashionIconTooltip(const CashItemCatalogue& catalogue, int32_t kind, const std::string& id)
{
    ToolTip_cl* tooltip = FindDialog<ToolTip_cl>();
    if (!tooltip) return;
    if (kind >= 0 && kind <= kTooltipLastAppearanceKind)
    {
        int64_t look = 0;
        if (!TooltipDecimal(id, look) || look < INT32_MIN || look > INT32_MAX) return;
        const OwnedAppearance* owned = catalogue.FindOwnedAppearance(static_cast<int32_t>(look));
        if (owned && owned->pItem)
            tooltip->ShowItemRecordTooltip(*owned->pItem, nullptr, nullptr, nullptr, nullptr, kTooltipAppearanceMode, false);
        return;
    }
    int64_t serverId = 0;
    if (!TooltipDecimal(id, serverId)) return;
    const VUserInterfaceItem* slot = nullptr;
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) slot = equipment->FindItemSlotBySerial(serverId);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!slot && inventory) slot = inventory->FindByServerId(serverId);
    if (slot) tooltip->ShowItemTooltip(*slot, nullptr, nullptr, nullptr, nullptr, 0, false);
}

void CashShopUI_cl::SetEnableContents(int32_t index, bool enable)
{
    if (index != kShopContents)
    {
        CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::SetEnableContents invalid index(%d)", index);
        return;
    }
    if (!enable && GetVisible()) SetVisible(false);
    SetEnable(enable);
}

/*
 * Drives the web shop window through address, page and closing report. StoreAddress must come
 * before ShowWebCashShop, which reads the stored text and has OpenWebPage create or reuse the
 * page. The page id tells the mouse handlers and both cleanup paths whether there is a page to act
 * on. The open time is set only once a page is loading, so a window closed before that reports no
 * duration.
 */
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"

#include <algorithm>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/Framework/IWebPageHost.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char16_t* kWebCashShopTitle = u"Web Cash Shop";

// A member of the panel movie read as a whole number; 0 when it is missing or not a number.
int32_t PanelNumber(const VScaleformValue& root, const char* name)
{
    VScaleformValue value;
    return root.GetMember(name, value) && value.IsNumber() ? value.GetInt() : 0;
}

// The player takes no game input while the shop is open.
void LockPlayerInput(bool locked)
{
    if (!LocalPlayerView::Exists()) return;
    LocalPlayerView::SetInputEnabled(!locked);
    // Movement already under way is stopped as well, since the lock is applied while the player
    // may be walking.
    if (locked) LocalPlayerView::StopMoving();
}
} // namespace

const MovieCallbackRows<WebCashShopDialog_cl> WebCashShopDialog_cl::kCallbacks = {
    {"onMouseOverWebCashShop", MovieCallback<WebCashShopDialog_cl>::kAnyArgs, &WebCashShopDialog_cl::_OnMouseOver},
    {"onMouseOutWebCashShop", MovieCallback<WebCashShopDialog_cl>::kAnyArgs, &WebCashShopDialog_cl::_OnMouseOut},
};

void WebCashShopDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    // The flag takes the call's result, so a title that could not be set is tried again at the
    // next opening.
    if (!m_titleSet) m_titleSet = InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(kWebCashShopTitle)});
    LockPlayerInput(true);
    m_waitingForAddress = true;
    CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_GET_URL();
}

void WebCashShopDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_address[0] = '\0';
    m_waitingForAddress = false;
    ReleasePage();
    LockPlayerInput(false);
    // Loaded at server time 1000 and closed at 1090, the page reports 90 seconds. Zeroing the time
    // afterwards keeps a second Close from reporting again.
    if (m_tOpenTime > 0)
        CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_CASH_CLOSE(
            static_cast<int32_t>(CashItemCatalogue::ServerNow() - m_tOpenTime));
    m_tOpenTime = 0;
    InvokeRoot("ClearWebArea");
}

void WebCashShopDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    // Unlike ReleasePage, this leaves the focus alone and forgets the id even when the page host
    // is already gone.
    if (m_pageId == IWebPageHost::kNoPage) return;
    if (IWebPageHost* pages = IWebPageHost::Get()) pages->DestroyPage(m_pageId);
    m_pageId = IWebPageHost::kNoPage;
}

void WebCashShopDialog_cl::ReleasePage()
{
    IWebPageHost* pages = IWebPageHost::Get();
    if (m_pageId == IWebPageHost::kNoPage || !pages) return;
    // Focus is handed back before the page is destroyed, and only if this page holds it, so
    // another page keeps its focus.
    if (pages->GetFocusedPage() == m_pageId) pages->SetFocus(IWebPageHost::kNoPage, true);
    pages->DestroyPage(m_pageId);
    m_pageId = IWebPageHost::kNoPage;
}

bool WebCashShopDialog_cl::StoreAddress(std::string_view address)
{
    // One byte is reserved for the terminator: with 1024 bytes, an address of 1024 characters
    // keeps 1023 and returns false.
    const size_t kept = std::min(address.size(), m_address.size() - 1);
    std::copy_n(address.begin(), kept, m_address.begin());
    m_address[kept] = '\0';
    return kept == address.size();
}

void WebCashShopDialog_cl::ShowWebCashShop()
{
    if (m_address[0] == '\0') return;
    m_shownAddress = m_address.data();
    CDebugLog::GetInstance()->ShowLog(2, "WebCashShopDialog_cl::ShowWebCashShop(%u characters)",
                                      static_cast<uint32_t>(m_shownAddress.size()));
    // Success means OpenWebPage found a page host, which is why the pointer is used here without a
    // check.
    if (OpenWebPage(m_shownAddress)) IWebPageHost::Get()->SetFocus(m_pageId, true);
}

bool WebCashShopDialog_cl::OpenWebPage(const std::string& address)
{
    IWebPageHost* pages = IWebPageHost::Get();
    InGamePanel_cl* panel = GetInGamePanel();
    const VScaleformValue movie = GetMovieValue(kRootClip);
    if (!pages || !panel || movie.IsUndefined()) return false;
    // A later address reuses the existing page, so the image is registered with the panel only
    // once per page, but the open time starts again.
    if (m_pageId == IWebPageHost::kNoPage)
    {
        m_pageId = pages->CreatePage(movie, kPageImage, kPageX, kPageY, kPageWidth, kPageHeight);
        if (m_pageId == IWebPageHost::kNoPage) return false;
        panel->InvokeRoot("RegisterBitmapResToDialog",
                          VScaleformValueArg{kDialogType, kPageImage, kPageWidth, kPageHeight});
    }
    const VScaleformValue panelRoot = panel->GetMovieValue(panel->GetRootClipName());
    pages->SetPageScreenPosition(m_pageId, PanelNumber(panelRoot, "CurPosX"), PanelNumber(panelRoot, "CurPosY"));
    pages->SetPageInput(m_pageId, true);
    pages->LoadURL(m_pageId, address);
    m_tOpenTime = CashItemCatalogue::ServerNow();
    return true;
}

void WebCashShopDialog_cl::_OnMouseOver(const VOnExternalInterfaceCall&)
{
    if (m_pageId == IWebPageHost::kNoPage) return;
    if (IWebPageHost* pages = IWebPageHost::Get()) pages->SetPageInput(m_pageId, true);
}

void WebCashShopDialog_cl::_OnMouseOut(const VOnExternalInterfaceCall&)
{
    if (m_pageId == IWebPageHost::kNoPage) return;
    if (IWebPageHost* pages = IWebPageHost::Get()) pages->SetPageInput(m_pageId, false);
}

// The bookmarks (the server's interest list): the star of a search result adds or removes one, the bookmark
// pop-up lists the first ten, searches one on a click and removes the ones the player marked.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>

namespace
{
constexpr uint8_t kBookmarkRemove = 0;
constexpr uint8_t kBookmarkAdd = 1;

int32_t BookmarkPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return static_cast<int32_t>(objects ? objects->GetMyPlayerID() : 0);
}
} // namespace

// A pop-up row is an index into the manager's interest list. The 0 returned for a bad row means no
// item, and callers must stop on it: with three interests, row 3 is logged and gives 0.
int32_t ExchangeDialog_cl::BookmarkInterestAt(int32_t row, const char* caller)
{
    const std::vector<int32_t>& interests = CItemExchangeManager::GetInstance().GetInterests();
    if (row < 0 || static_cast<size_t>(row) >= interests.size())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::%s: no bookmark row %d", caller, row);
        return 0;
    }
    return interests[static_cast<size_t>(row)];
}

void ExchangeDialog_cl::ShowBookmarkPopup(bool open)
{
    if (open == m_bBookmarkPopupOpen) return;
    m_bBookmarkPopupOpen = open;
    // Cleared on opening as well as on closing, so marks do not carry over from one showing to the
    // next.
    m_aBookmarkSelection.clear();
    // The list is filled before the movie is told to show the pop-up.
    if (open) ShowBookmarkList();
    InvokeRoot("ToggleBookmarkPopup", VScaleformValueArg{open});
}

void ExchangeDialog_cl::OnClickExchangeBookmarkBtn(const VOnExternalInterfaceCall&)
{
    if (!m_bBookmarkPopupOpen) ShowBookmarkPopup(true);
}

void ExchangeDialog_cl::OnClickExchangeBookmarkPopupMackBtn(const VOnExternalInterfaceCall& call)
{
    const int32_t itemId = BookmarkInterestAt(call.Arg(0).GetInt(), "OnClickExchangeBookmarkPopupMackBtn");
    if (itemId == 0) return;
    // A false second argument adds the item to the marked ones, a true one takes it off. Only the
    // local selection changes; the server hears of it on confirmation.
    if (!call.Arg(1).GetBool())
    {
        m_aBookmarkSelection.push_back(itemId);
        return;
    }
    const auto found = std::find(m_aBookmarkSelection.begin(), m_aBookmarkSelection.end(), itemId);
    if (found != m_aBookmarkSelection.end()) m_aBookmarkSelection.erase(found);
}

void ExchangeDialog_cl::OnClickExchangeBookmarkPopupConfirm(const VOnExternalInterfaceCall&)
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    // One removal goes out for each marked item. The pop-up is closed afterwards, because closing
    // empties the very list this loop walks.
    for (const int32_t itemId : m_aBookmarkSelection)
        socket.send_eSUB_CMD_EXCHANGE_INTEREST_ITEM(BookmarkPlayerId(), itemId, kBookmarkRemove);
    ShowBookmarkPopup(false);
}

void ExchangeDialog_cl::OnClickExchangeBookmarkPopupCancle(const VOnExternalInterfaceCall&)
{
    ShowBookmarkPopup(false);
}

void ExchangeDialog_cl::OnClickExchangeBookmarkPopupList(const VOnExternalInterfaceCall& call)
{
    const int32_t itemId = BookmarkInterestAt(call.Arg(0).GetInt(), "OnClickExchangeBookmarkPopupList");
    if (itemId == 0) return;
    ShowBookmarkPopup(false);
    // Conditions left from an earlier search are dropped, so the item id alone narrows this one.
    m_SearchCondition.Reset();
    m_SearchCondition.itemId = itemId;
    if (m_iCurrentTab != kSearchTab)
    {
        m_iCurrentTab = kSearchTab;
        SetSelectedTab(kSearchTab);
    }
    RequestSearch(m_SearchCondition, 1);
}

void ExchangeDialog_cl::OnClickExchangeSearchBookmack(const VOnExternalInterfaceCall& call)
{
    const ExchangeSearchEntry* entry =
        CItemExchangeManager::GetInstance().FindSearchResult(call.Arg(0).GetInt());
    if (!entry) return;
    const bool add = call.Arg(1).GetBool();
    const bool bookmarked = CItemExchangeManager::GetInstance().IsInterest(entry->item.itemId);
    // Nothing is sent when the wished state already holds, for example a star set on an item that
    // is an interest already. The local interest list is not touched here.
    if (add == bookmarked) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_EXCHANGE_INTEREST_ITEM(BookmarkPlayerId(), entry->item.itemId,
                                                                       add ? kBookmarkAdd : kBookmarkRemove);
}

#pragma once
// Dialog type 50 of the in-game panel (movie "akashicrecordmake"). What is built of it yet is what the server's
// record-card answers hand it: the result widget's kind, the redraws of its views, the card it composes and the
// record cards the character owns; the window itself grows with its feature. The panel creates it and gives it its
// movie.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class AkashicRecordDialog_cl : public UIObjectOf<AkashicRecordDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicRecordDialog_cl";
    static constexpr int32_t kDialogType = 50;
    static constexpr DialogSlot kSlot{
        {u"akashicrecordmake"}, {"AkashicTradePage"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    // The result widget's kinds: 0 and 1 a made card, 2 a dismantled card, 3 a composed card with its fill.
    static constexpr int32_t kResultMade = 0;
    static constexpr int32_t kResultDismantled = 2;
    static constexpr int32_t kResultComposed = 3;

    // Opens the result widget with the kind; a composed card shows its fill percentage (at most 100).
    void ShowResult(int32_t kind, int32_t fillPercent = 0);
    int32_t GetShownResult() const { return m_shownResult; }
    int32_t GetShownFill() const { return m_shownFill; }
    // Redraws the current view by its mode; counted.
    void RefreshView();
    int32_t GetViewRefreshCount() const { return m_viewRefreshes; }
    // After an exchange: the view, the list, and the entry that was selected, again.
    void RefreshAfterExchange();
    int32_t GetExchangeRefreshCount() const { return m_exchangeRefreshes; }
    // The compose view again, and the page of the card list again; counted.
    void RefreshComposeView();
    void RefreshPage();
    int32_t GetPageRefreshCount() const { return m_pageRefreshes; }
    // The release page's list of owned cards again (the hot-key bar's card places changed); counted.
    void RefreshReleaseList() { ++m_releaseListRefreshes; }
    int32_t GetReleaseListRefreshCount() const { return m_releaseListRefreshes; }
    // An item dropped onto the dialog (or handed to it as if dropped): it becomes the card the dialog composes.
    void OnItemMove(const VUserInterfaceItem& item, int32_t targetSlot);
    int64_t GetComposeServerId() const { return m_composeServerId; }

    // The record cards the character owns, each marked new or not.
    struct OwnedCard
    {
        int32_t cardId = 0;
        bool isNew = false;
    };
    void ClearOwnedCards() { m_ownedCards.clear(); }
    void AddOwnedCard(int32_t cardId, int32_t newFlag);
    const std::vector<OwnedCard>& GetOwnedCards() const { return m_ownedCards; }

    // The view shown: 0 the card list, which takes a card by a double click in the inventory.
    int32_t GetMode() const { return m_mode; }

private:
    int32_t m_mode = 0;
    int32_t m_shownResult = -1;
    int32_t m_shownFill = 0;
    int32_t m_viewRefreshes = 0;
    int32_t m_exchangeRefreshes = 0;
    int32_t m_pageRefreshes = 0;
    int32_t m_releaseListRefreshes = 0;
    int64_t m_composeServerId = 0;
    std::vector<OwnedCard> m_ownedCards;
};

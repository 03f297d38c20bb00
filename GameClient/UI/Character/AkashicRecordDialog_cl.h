#pragma once
// Dialog type 50 of the in-game panel (movie "akashicrecordmake"): an NPC's record-card service, four pages as the
// movie numbers its tabs (0 synthesis, 1 making, 2 trade on the sub-movie "AkashicTradePage", 3 release). Every
// opening shows page 0 and the inventory; the static texts go once per loaded movie; the NPC is kept by its object
// id and row id, and an opening without an NPC keeps the last one. Results show on the panel's result widget.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CNpc;
struct tb_Reinforce_Exchange;
class VUserInterfaceItem;

class AkashicRecordDialog_cl : public UIObjectOf<AkashicRecordDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicRecordDialog_cl";
    static constexpr int32_t kDialogType = 50;
    static constexpr DialogSlot kSlot{
        {u"akashicrecordmake"}, {"AkashicTradePage"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "AkashicRecordDialog";
    static constexpr const char* kLoadCallback = "onLoadAkashicrecordMake";
    static constexpr const char* kTradePageClip = "AkashicTradePage";
    static const MovieCallbackRows<AkashicRecordDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeTextsSent = 0x02;
    static constexpr int32_t kSynthesisPage = 0;
    static constexpr int32_t kMakingPage = 1;
    static constexpr int32_t kTradePage = 2;
    static constexpr int32_t kReleasePage = 3;
    // The result widget's kinds: 0 and 1 a made card, 2 a dismantled card, 3 a composed card with its fill.
    static constexpr int32_t kResultMade = 0;
    static constexpr int32_t kResultDismantled = 2;
    static constexpr int32_t kResultComposed = 3;

    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Opens the result widget with the kind and the card it names; a composed card shows its fill percentage (at
    // most 100).
    void ShowResult(int32_t kind, int32_t fillPercent = 0);
    int32_t GetShownResult() const { return m_shownResult; }
    int32_t GetShownFill() const { return m_shownFill; }
    // Redraws the current view by its page; counted.
    void RefreshView();
    int32_t GetViewRefreshCount() const { return m_viewRefreshes; }
    // After an exchange: the view, the list, and the entry that was selected, again.
    void RefreshAfterExchange();
    int32_t GetExchangeRefreshCount() const { return m_exchangeRefreshes; }
    // The compose view again, and the page of the card list again; counted.
    void RefreshComposeView();
    void RefreshPage();
    int32_t GetPageRefreshCount() const { return m_pageRefreshes; }
    // The release page's list of owned cards again while it is shown (a card came or the hot-key bar's card places
    // changed); counted.
    void RefreshReleaseList();
    // The release page: the owned cards (free ones only with the filter), the pop-up of one card and its release.
    void FillReleaseList();
    void ShowReleasePopup(uint32_t recordId);
    void ConfirmRelease();
    uint32_t GetReleaseRewardItem() const { return m_releaseRewardItem; }
    // The trade page: the NPC's exchanges, the selected one with the most the player can afford, its list line.
    void FillTradeList();
    void ShowTradeSelection();
    void SelectTradeListEntry(uint32_t entryId) const;
    const std::vector<uint32_t>& GetTradeEntries() const { return m_tradeEntries; }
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

    // The page shown: 0 the synthesis, which takes a card by a double click in the inventory.
    int32_t GetMode() const { return m_page; }
    int32_t GetPage() const { return m_page; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    uint32_t GetNpcTableId() const { return m_npcTableId; }
    uint32_t GetSelectedRecipe() const { return m_selectedRecipe; }
    uint32_t GetSelectedReleaseCard() const { return m_selectedReleaseCard; }

private:
    void OnAkashicrecordMakeTabClick(const VOnExternalInterfaceCall& call);
    void OnOutToolTipCall(const VOnExternalInterfaceCall& call);
    void OnLiberationCheckToggle(const VOnExternalInterfaceCall& call);
    void OnLiberationListClick(const VOnExternalInterfaceCall& call);
    void OnClickLiberationPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnClickLiberationPopupCancel(const VOnExternalInterfaceCall& call);
    void OnOverLiberationMaterial(const VOnExternalInterfaceCall& call);
    void ShowItemTooltip(uint32_t itemId);
    void OnClickAkashicrecordTradeList(const VOnExternalInterfaceCall& call);
    void OnClickAkashicrecordTradeEvent(const VOnExternalInterfaceCall& call);
    void OnOverAkashicrecordTradeList(const VOnExternalInterfaceCall& call);
    const tb_Reinforce_Exchange* TradeEntry(uint32_t entryId) const;
    void SetStaticTexts() const;
    // What leaving a page clears of its working state.
    void LeavePage(int32_t page);
    CNpc* FindNpc() const;

    int32_t m_page = 1;
    uint32_t m_npcObjectId = 0;
    uint32_t m_npcTableId = 0;
    uint32_t m_selectedRecipe = 0;
    uint32_t m_selectedReleaseCard = 0;
    uint32_t m_releaseRewardItem = 0;
    bool m_freeCardsOnly = false;
    uint32_t m_selectedTradeEntry = 0;
    std::vector<uint32_t> m_tradeEntries;
    int32_t m_shownResult = -1;
    int32_t m_shownFill = 0;
    int32_t m_viewRefreshes = 0;
    int32_t m_exchangeRefreshes = 0;
    int32_t m_pageRefreshes = 0;
    int32_t m_releaseListRefreshes = 0;
    int64_t m_composeServerId = 0;
    std::vector<OwnedCard> m_ownedCards;
};

#pragma once
// Dialog type 73 of the in-game panel (movie "ranking"): the ranking window. It holds no ranking of its own and
// reads every list from the ranking manager. The movie reports the tab chosen; the window then selects the page's
// first list and draws it, or asks the server for it when the manager does not hold it yet, and draws it when the
// manager says it has stored it. The raid and battle-operation switches of the server enable it; the panel creates
// it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RankingListDialog_cl : public UIObjectOf<RankingListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RankingListDialog_cl";
    static constexpr int32_t kDialogType = 73;
    static constexpr const char* kRootClip = "RankingListDialog";
    static constexpr const char* kLoadCallback = "onLoadRanking";
    static const MovieCallbackRows<RankingListDialog_cl> kCallbacks;

    // The pages; the window starts on none, so nothing is drawn until the movie reports its tab.
    static constexpr int32_t kOperationPage = 0;
    static constexpr int32_t kRaidPage = 1;
    static constexpr int32_t kTowerPage = 2;
    static constexpr int32_t kDistrict6Page = 3;
    static constexpr int32_t kNoPage = 4;

    void OnMovieReady() override;
    // The raid (3) and battle-operation (13) switches: the window stays usable while either is on.
    void SetEnableContents(int32_t index, bool enable) override;

    // An operation's ranking to draw; one not yet received (or received empty) is logged.
    void UpdateOperationRankingInfo(uint32_t operationId);
    void SetTakeRewardEnabled(bool enabled);
    // A list the ranking manager has just stored: drawn again only when its page and key are the ones on screen,
    // otherwise it waits in the manager until its page is shown.
    void RefreshPageIfShown(int32_t page, int32_t key);

    int32_t GetCurrentPage() const { return m_currentPage; }
    int32_t GetSelectedId() const { return m_selectedId; }

private:
    void OnChangeRankingTab(const VOnExternalInterfaceCall& call);
    void ShowCurrentPage();
    // Selects the first entry of the page's list in the movie; false when the page or its list is not there.
    bool SelectFirstEntry(const char* member, const VScaleformValue& value) const;
    void RefreshPage(int32_t key);
    void RequestOperationRanking(uint32_t operationId);

    int32_t m_currentPage = kNoPage;
    int32_t m_selectedId = 0;
};

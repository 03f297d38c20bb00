#pragma once
// Dialog type 73 of the in-game panel (movie "ranking"): the ranking window. It holds no ranking of its own and
// reads every list from the ranking manager. Its pages grow with the window; the panel creates it and gives it
// its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RankingListDialog_cl : public UIObjectOf<RankingListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RankingListDialog_cl";
    static constexpr int32_t kDialogType = 73;
    static constexpr const char* kRootClip = "RankingListDialog";

    // An operation's ranking to draw; one not yet received (or received empty) is logged.
    void UpdateOperationRankingInfo(uint32_t operationId);
    void SetTakeRewardEnabled(bool enabled);
    // A list the ranking manager has just stored: drawn again only when its page and key are the ones on screen,
    // otherwise it waits in the manager until its page is shown.
    void RefreshPageIfShown(int32_t page, int32_t key);

private:
    // The window starts on no page: nothing is drawn until the movie reports its tab.
    static constexpr int32_t kNoPage = 4;
    static constexpr int32_t kOperationPage = 0;

    void RefreshPage(int32_t key);

    int32_t m_currentPage = kNoPage;
    int32_t m_selectedId = 0;
};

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
};

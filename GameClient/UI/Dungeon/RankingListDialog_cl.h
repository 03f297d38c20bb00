#pragma once
// Dialog type 73 of the in-game panel (movie "ranking"): the ranking window. It holds no ranking of its own and
// reads every list from the ranking manager. The movie reports the tab chosen; the window then selects the page's
// first list and draws it, or asks the server for it when the manager does not hold it yet, and draws it when the
// manager says it has stored it. The pages' lists are movie data: arrays of row objects wrapped in the list
// components' data providers. Its reward pop-up lists the selected ranking's rewards by rank range, and the
// previous season's operation reward is taken from it. The raid and battle-operation switches of the server enable
// it; the panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Manager/RankingLists.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class RankingListDialog_cl : public UIObjectOf<RankingListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RankingListDialog_cl";
    static constexpr int32_t kDialogType = 73;
    static constexpr DialogSlot kSlot{{u"ranking"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "RankingListDialog";
    static constexpr const char* kLoadCallback = "onLoadRanking";
    static const MovieCallbackRows<RankingListDialog_cl> kCallbacks;

    // The pages; the window starts on none, so nothing is drawn until the movie reports its tab.
    static constexpr int32_t kOperationPage = 0;
    static constexpr int32_t kRaidPage = 1;
    static constexpr int32_t kTowerPage = 2;
    static constexpr int32_t kDistrict6Page = 3;
    static constexpr int32_t kNoPage = 4;
    static constexpr size_t kTabCount = 4;
    // How long a season change keeps the window disabled at most while its list is on the way.
    static constexpr float kRequestGuardSeconds = 5.0f;

    // The clear times of the raid and tower pages, as "%02d<unit> " parts; start-up installs the program's
    // remaining-time text. Without one the times read empty.
    using TimeTextFormat = std::u16string (*)(int32_t seconds);
    static void SetTimeTextFormat(TimeTextFormat format);

    void OnMovieReady() override;
    void Update(float timeDelta) override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    // The reward pop-up takes the close key first.
    bool OnEscapeEvent() override;
    // The raid (3) and battle-operation (13) switches: the window stays usable while either is on.
    void SetEnableContents(int32_t index, bool enable) override;

    // An operation's ranking to draw; one not yet received (or received empty) is logged.
    void UpdateOperationRankingInfo(uint32_t operationId);
    void UpdateRaidRankingInfo(int32_t boardId);
    void UpdateSteelGraveListInfo();
    void UpdateChapterStageInfo(int32_t chapterId);
    // Kind 1 the week's District 6 list, 2 the season's best.
    void UpdatePvPInfo(int32_t kind);
    // The take-reward button and the reward alarm beside the tabs.
    void SetTakeRewardEnabled(bool enabled);
    // The reward pop-up of a ranking: its reward group's rows by rank range, and the player's own line for the row
    // that holds the player's rank.
    void UpdateRewardInfo(int32_t rankingId);
    // The player's own reward line: the rank text, the two item texts, the two items' icon and grade paths, and
    // the row it stands for.
    void SetMyRewardInfo(const std::u16string& rankText, const std::u16string& item1Text,
                         const std::u16string& item2Text, const std::u16string& item1Icon,
                         const std::u16string& item1Grade, const std::u16string& item2Icon,
                         const std::u16string& item2Grade, int32_t row) const;
    void SetTabVisible(int32_t tab, bool visible);
    // Enables or disables the window's movie; a disabled one enables itself again after five seconds at most (the
    // season change waits so for its list, and a refused request ends the wait).
    void SetEnabledDialog(bool enabled);
    // A list the ranking manager has just stored: drawn again only when its page and key are the ones on screen,
    // otherwise it waits in the manager until its page is shown.
    void RefreshPageIfShown(int32_t page, int32_t key);

    int32_t GetCurrentPage() const { return m_currentPage; }
    int32_t GetSelectedId() const { return m_selectedId; }
    int32_t GetSeasonTab() const { return m_seasonTab; }
    float GetEnableTimer() const { return m_enableTimer; }
    bool IsTabVisible(int32_t tab) const
    {
        return tab >= 0 && tab < static_cast<int32_t>(kTabCount) && m_tabVisible[static_cast<size_t>(tab)];
    }

private:
    void OnChangeRankingTab(const VOnExternalInterfaceCall& call);
    void OnSelectRankingRaid(const VOnExternalInterfaceCall& call);
    void OnSelectRankingChapter(const VOnExternalInterfaceCall& call);
    void OnSelectRankingPvP(const VOnExternalInterfaceCall& call);
    void OnChangeOperationSeason(const VOnExternalInterfaceCall& call);
    void OnClickOperationPlayerInfo(const VOnExternalInterfaceCall& call);
    void OnClickRaidPlayerInfo(const VOnExternalInterfaceCall& call);
    void OnClickWeeklyPlayerInfo(const VOnExternalInterfaceCall& call);
    void OnClickSeasonPlayerInfo(const VOnExternalInterfaceCall& call);
    void OnOutRankRewardItem(const VOnExternalInterfaceCall& call);
    void OnOpenRankingRewardPopup(const VOnExternalInterfaceCall& call);
    void OnOverRankRewardItem(const VOnExternalInterfaceCall& call);
    void OnClickRankingTakeReward(const VOnExternalInterfaceCall& call);

    void SetUpPages();
    void ShowCurrentPage();
    // Selects the first entry of the page's list in the movie; false when the page or its list is not there.
    bool SelectFirstEntry(const char* member, const VScaleformValue& value) const;
    void RefreshPage(int32_t key);
    void RequestOperationRanking(uint32_t operationId);
    void RequestRaidRanking(int32_t boardId) const;
    void RequestPvPRanking(int32_t kind) const;
    void RequestChapterRanking(int32_t chapterId) const;
    void RequestPlayerInfo(uint32_t characterId) const;

    // The page drawing (RankingListDialogPages.cpp).
    void SetStaticTexts() const;
    void InitOperationPageInfo() const;
    void InitRaidPageInfo() const;
    void FillSelectorList(const char* page, const char* list, const std::vector<int32_t>& ids,
                          const char* failure) const;
    void UpdateWeeklyInfo() const;
    void UpdateSeasonInfo() const;
    // The reward pop-up (RankingListDialogRewards.cpp): the rows of the ranking's reward group, in stored order, and
    // the rank the player's own line is looked up with.
    std::vector<const CasualRaidReward*> ListedRewards(const CasualRaidRanking& board, int32_t rankingId,
                                                       int32_t& myRank) const;
    void overRankRewardItem(int32_t row, int32_t item);
    void SetRewardPopupTexts(const VScaleformValue& popup) const;

    // Wraps the rows in a data provider set as the list's "dataProvider" and lets the list draw them; false when
    // the provider cannot be made. A refused assignment is logged under the caller's line.
    bool ShowRows(const VScaleformValue& list, const VScaleformValue& rows, const char* failure) const;

    int32_t m_currentPage = kNoPage;
    uint32_t m_myCharacterId = 0;
    int32_t m_selectedId = 0;
    int32_t m_seasonTab = 0;
    float m_enableTimer = -1.0f;
    std::array<bool, kTabCount> m_tabVisible{true, true, true, true};
    bool m_pagesReady = false;
};

/*
 * Drives the ranking window: the movie's callbacks pick a page or a list, and the window turns
 * that into a key in m_selectedId. The key is looked up in the ranking manager, and what is held
 * is drawn through RefreshPage or a page's Update method, while what is lacking is asked from the
 * server over the packet parser's socket. A reply comes back through RefreshPageIfShown, which
 * compares it with m_currentPage and m_selectedId, so both must be set before a request goes out.
 * Changing the operation season also disables the movie, and Update counts down the time until it
 * is enabled again.
 */
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kRankingWindowSound = "Window_Normal";
constexpr int32_t kRankingOpenSound = 2;
constexpr int32_t kRankingCloseSound = 3;
// Player information of another character: no extra request, shown in its dialog.
constexpr uint8_t kPlayerInfoFirstFlag = 0;
constexpr uint8_t kPlayerInfoSecondFlag = 1;

CQMSocket& RankingSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

// Reads argument 0 directly, so the call must carry at least one argument. A negative row comes
// back unchanged, and callers that turn it into an index test for it first.
int32_t RowArgument(const VOnExternalInterfaceCall& call)
{
    return call.m_pArgs[0].GetInt();
}

void PlayRankingWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kRankingWindowSound, variant);
}
} // namespace

// The strings are the names the movie calls by, so a name changed on one side only leaves its
// handler unreached.
const MovieCallbackRows<RankingListDialog_cl> RankingListDialog_cl::kCallbacks = {
    {"ChangeRankingTab", 1, &RankingListDialog_cl::OnChangeRankingTab},
    {"onSelectRankingRaid", 1, &RankingListDialog_cl::OnSelectRankingRaid},
    {"onSelectRankingChapter", 1, &RankingListDialog_cl::OnSelectRankingChapter},
    {"onSelectRankingPvP", 1, &RankingListDialog_cl::OnSelectRankingPvP},
    {"onClickRankingOperationPlayerInfo", 1, &RankingListDialog_cl::OnClickOperationPlayerInfo},
    {"onClickRankingRaidPlayerInfo", 1, &RankingListDialog_cl::OnClickRaidPlayerInfo},
    {"onClickRankingWeeklyPlayerInfo", 1, &RankingListDialog_cl::OnClickWeeklyPlayerInfo},
    {"onClickRankingSeasonPlayerInfo", 1, &RankingListDialog_cl::OnClickSeasonPlayerInfo},
    {"onOpenRankingRewardPopup", 0, &RankingListDialog_cl::OnOpenRankingRewardPopup},
    {"overRankRewardItem", 2, &RankingListDialog_cl::OnOverRankRewardItem},
    {"outRankRewardItem", 0, &RankingListDialog_cl::OnOutRankRewardItem},
    {"onChangeOperationSeason", 1, &RankingListDialog_cl::OnChangeOperationSeason},
    {"onClickRankingTakeReward", 0, &RankingListDialog_cl::OnClickRankingTakeReward},
};

// Registers this dialog type for the two switches that SetEnableContents handles; an index other
// than these two is logged there and ignored.
void RankingListDialog_cl::OnMovieReady()
{
    UIObjectOf::OnMovieReady();
    CServerOptionManager& options = CServerOptionManager::GetInstance();
    options.AddListener(CServerOptionManager::kRaidOption, kDialogType);
    options.AddListener(CServerOptionManager::kBattleOperationOption, kDialogType);
}

void RankingListDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (m_enableTimer <= 0.0f) return;
    m_enableTimer -= timeDelta;
    // A guard that lands on 0 exactly ends as well, or the window would stay disabled.
    if (m_enableTimer <= 0.0f) SetEnabledDialog(true);
}

void RankingListDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The ranking requests carry this id, so it is taken before ShowCurrentPage can send one.
    // Without a local player the earlier value stays, 0 at first.
    if (LocalPlayerView::Exists()) m_myCharacterId = LocalPlayerView::ObjectId();
    // Without the movie's root the flag stays false and a later Open tries again. The set-up runs
    // before ShowCurrentPage, which selects the first entry of a page's list.
    if (!m_pagesReady && HasFlashRoot()) SetUpPages();
    ShowCurrentPage();
    SetEnabledDialog(true);
    PlayRankingWindowSound(kRankingOpenSound);
}

void RankingListDialog_cl::Close()
{
    UIObjectOf::Close();
    // Ends a season change's wait that is still running, so its countdown is not carried into the
    // next opening.
    SetEnabledDialog(true);
    PlayRankingWindowSound(kRankingCloseSound);
}

// Once per window: the texts, the tabs and the selector lists; the later changes of the manager's ids do not
// reach the lists.
void RankingListDialog_cl::SetUpPages()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetStaticTexts();
    // Hands over the visibility kept in m_tabVisible, so that choices made through SetTabVisible
    // before the set-up take effect.
    for (size_t tab = 0; tab < kTabCount; ++tab)
        InvokeRoot("SetVisibleTab", VScaleformValueArg{static_cast<int32_t>(tab), m_tabVisible[tab]});
    InitOperationPageInfo();
    InitRaidPageInfo();
    UpdateSteelGraveListInfo();
    m_pagesReady = true;
}

// True means the key was spent on hiding the pop-up. False, also given when the visible member
// cannot be read, leaves the key to the caller; the window itself is not closed here.
bool RankingListDialog_cl::OnEscapeEvent()
{
    VScaleformValue visible;
    const VScaleformValue root = GetMovieValue(kRootClip);
    if (!root.GetMember("RaidPopup.visible", visible) || !visible.GetBool()) return false;
    root.SetMember("RaidPopup.visible", VScaleformValue(false));
    return true;
}

// The changed switch is judged by the argument and the other one by its stored option, where only
// the value 1 counts as on. Raid turned off with battle operation at 1 keeps the window enabled;
// with battle operation at 0 it is disabled, and closed if it was open.
void RankingListDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    const CServerOptionManager& options = CServerOptionManager::GetInstance();
    bool enabled = false;
    if (index == CServerOptionManager::kRaidOption)
        enabled = enable || options.GetServerOption(CServerOptionManager::kBattleOperationOption) == 1;
    else if (index == CServerOptionManager::kBattleOperationOption)
        enabled = enable || options.GetServerOption(CServerOptionManager::kRaidOption) == 1;
    else
    {
        CDebugLog::GetInstance()->ShowLog(2, "RankingListDialog_cl::SetEnableContents invalid index(%d)", index);
        return;
    }
    // IsOpen is tested because Toggle on a closed window would open it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen() && !enabled) panel->Toggle(kDialogType, nullptr);
    SetEnable(enabled);
}

void RankingListDialog_cl::SetTabVisible(int32_t tab, bool visible)
{
    // The range is checked while the tab is still signed; a tab of -1 cast to size_t would index
    // far outside the array.
    if (tab < 0 || tab >= static_cast<int32_t>(kTabCount)) return;
    m_tabVisible[static_cast<size_t>(tab)] = visible;
    InvokeRoot("SetVisibleTab", VScaleformValueArg{tab, visible});
}

// The movie's answer is told only while it is there; the guard runs only for a disabled movie.
void RankingListDialog_cl::SetEnabledDialog(bool enabled)
{
    // Without a movie the timer is left alone too, so no wait starts for a window that cannot be
    // disabled.
    if (!HasFlashRoot()) return;
    InvokeRoot("SetEnabledDialog", VScaleformValueArg{enabled});
    m_enableTimer = enabled ? -1.0f : kRequestGuardSeconds;
}

void RankingListDialog_cl::OnChangeRankingTab(const VOnExternalInterfaceCall& call)
{
    const int32_t page = RowArgument(call);
    // The page starts as kNoPage, so the movie's first report of a real tab gets through. The same
    // tab reported again neither asks nor draws.
    if (page == m_currentPage) return;
    m_currentPage = page;
    ShowCurrentPage();
}

void RankingListDialog_cl::OnSelectRankingRaid(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    // The selection is set before the request, since a reply is drawn only if its key equals
    // m_selectedId. A row without a board leaves the selection at 0.
    m_selectedId = CRankingManager::GetInstance().GetCasualRaidMazeIdAt(static_cast<size_t>(RowArgument(call)));
    if (m_selectedId == 0) return;
    const CasualRaidRanking* board = CRankingManager::GetInstance().FindCasualRaidRanking(m_selectedId);
    // A board without the player's own result is asked for again, but what is held is drawn at
    // once in either case. ShowCurrentPage differs: there it is one or the other.
    if (!board || board->ownResultPresent == 0) RequestRaidRanking(m_selectedId);
    UpdateRaidRankingInfo(m_selectedId);
}

void RankingListDialog_cl::OnSelectRankingChapter(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    m_selectedId = CRankingManager::GetInstance().GetTowerChapterIdAt(static_cast<size_t>(RowArgument(call)));
    if (m_selectedId == 0) return;
    // No look at the manager comes first: each selection asks anew, and the stages are drawn from
    // what is held until the reply arrives.
    RequestChapterRanking(m_selectedId);
    UpdateChapterStageInfo(m_selectedId);
}

void RankingListDialog_cl::OnSelectRankingPvP(const VOnExternalInterfaceCall& call)
{
    // The argument is the PvP kind itself, not a row, so no lookup turns it into a key and no test
    // for a negative row is made.
    m_selectedId = RowArgument(call);
    const PvPRanking* ranking = CRankingManager::GetInstance().FindPvPRanking(m_selectedId);
    if (!ranking || ranking->loaded == 0) RequestPvPRanking(m_selectedId);
    UpdatePvPInfo(m_selectedId);
}

// The season tab asks the chosen season's list of the operation shown; the window waits for it, five seconds at
// most.
void RankingListDialog_cl::OnChangeOperationSeason(const VOnExternalInterfaceCall& call)
{
    const int32_t tab = RowArgument(call);
    if (tab == m_seasonTab) return;
    m_seasonTab = tab;
    CRankingManager& rankings = CRankingManager::GetInstance();
    // Tab 1 is the previous season. The manager is told before its lists are dropped and the new
    // one is requested, so that it knows the season by the time the reply comes.
    rankings.SetPreviousSeason(tab == 1);
    // With nothing selected the first operation stands in. If the manager has none, the season
    // stays switched but nothing is sent and the window is not disabled.
    if (m_selectedId == 0) m_selectedId = static_cast<int32_t>(rankings.GetOperationIdAt(0));
    if (m_selectedId == 0) return;
    rankings.ClearOperationRankings(true);
    RankingSocket().send_eSUB_CMD_MODE_MAZE_RANKING_LIST(
        STIntPairFlagInfo{static_cast<int32_t>(m_myCharacterId), m_selectedId, static_cast<uint8_t>(tab == 1 ? 1 : 0)});
    // Disabling starts the countdown that Update runs, so it comes only once a request has really
    // gone out.
    SetEnabledDialog(false);
}

void RankingListDialog_cl::OnClickOperationPlayerInfo(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    RequestPlayerInfo(CRankingManager::GetInstance().GetOperationRankerId(static_cast<uint32_t>(m_selectedId),
                                                                          static_cast<size_t>(RowArgument(call))));
}

void RankingListDialog_cl::OnClickRaidPlayerInfo(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    RequestPlayerInfo(
        CRankingManager::GetInstance().GetCasualRaidRankerId(m_selectedId, static_cast<size_t>(RowArgument(call))));
}

void RankingListDialog_cl::OnClickWeeklyPlayerInfo(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    // The kind is fixed by the callback, so this lookup does not depend on m_selectedId as the
    // operation and raid ones do.
    RequestPlayerInfo(CRankingManager::GetInstance().GetPvPRankerId(CRankingManager::kWeeklyPvP,
                                                                    static_cast<size_t>(RowArgument(call))));
}

void RankingListDialog_cl::OnClickSeasonPlayerInfo(const VOnExternalInterfaceCall& call)
{
    if (RowArgument(call) < 0) return;
    RequestPlayerInfo(CRankingManager::GetInstance().GetPvPRankerId(CRankingManager::kSeasonPvP,
                                                                    static_cast<size_t>(RowArgument(call))));
}

void RankingListDialog_cl::RequestPlayerInfo(uint32_t characterId) const
{
    // The click handlers pass on their lookup's result untested; an id of 0 stops here and no
    // request is sent.
    if (characterId == 0) return;
    RankingSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(characterId, kPlayerInfoFirstFlag, kPlayerInfoSecondFlag);
}

void RankingListDialog_cl::OnOutRankRewardItem(const VOnExternalInterfaceCall&)
{
    // Masks out the pointer bit alone and keeps the other runtime flags.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

bool RankingListDialog_cl::SelectFirstEntry(const char* member, const VScaleformValue& value) const
{
    return GetMovieValue(kRootClip).SetMember(member, value);
}

// The page's first list is drawn when the manager holds it, otherwise asked for; the tower page asks every time.
void RankingListDialog_cl::ShowCurrentPage()
{
    const CRankingManager& rankings = CRankingManager::GetInstance();
    switch (m_currentPage)
    {
    case kOperationPage:
    {
        // If the movie cannot take the selection, the method ends before m_selectedId changes, so
        // the former key stays.
        if (!SelectFirstEntry("OperationPage.OperationList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = static_cast<int32_t>(rankings.GetOperationIdAt(0));
        if (m_selectedId == 0) return;
        const OperationRankingInfo* ranking = rankings.FindOperationRanking(static_cast<uint32_t>(m_selectedId));
        // A record counts as held only with both values non-zero. The request drops the stored
        // operations, so the ranking pointer must not be read after it.
        if (!ranking || ranking->leadingValue == 0 || ranking->operationId == 0)
            RequestOperationRanking(static_cast<uint32_t>(m_selectedId));
        else
            RefreshPage(m_selectedId);
        return;
    }
    case kRaidPage:
    {
        if (!SelectFirstEntry("RaidPage.RaidList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = rankings.GetCasualRaidMazeIdAt(0);
        if (m_selectedId == 0) return;
        const CasualRaidRanking* board = rankings.FindCasualRaidRanking(m_selectedId);
        if (!board || board->ownResultPresent == 0)
            RequestRaidRanking(m_selectedId);
        else
            RefreshPage(m_selectedId);
        return;
    }
    case kTowerPage:
        if (!SelectFirstEntry("SteelGravePage.ChapterList.selectedIndex", VScaleformValue(0))) return;
        m_selectedId = rankings.GetTowerChapterIdAt(0);
        if (m_selectedId == 0) return;
        // Asks and draws in one go, so the page shows the stages already held while the new ones
        // are on the way.
        RequestChapterRanking(m_selectedId);
        RefreshPage(m_selectedId);
        return;
    case kDistrict6Page:
    {
        if (!SelectFirstEntry("D6Page.btnCategory0.selected", VScaleformValue(true))) return;
        // The category button selected above and this key must name the same list, otherwise the
        // movie would mark one list and show another.
        m_selectedId = CRankingManager::kSeasonPvP;
        const PvPRanking* season = rankings.FindPvPRanking(m_selectedId);
        if (!season || season->loaded == 0)
            RequestPvPRanking(m_selectedId);
        else
            RefreshPage(m_selectedId);
        return;
    }
    // Reached with kNoPage, for which RefreshPage draws nothing, so opening the window before a
    // tab is reported has no effect on the lists.
    default:
        RefreshPage(m_selectedId);
        return;
    }
}

// A new operation is asked for with the stored operations dropped, on the current season.
void RankingListDialog_cl::RequestOperationRanking(uint32_t operationId)
{
    if (operationId == 0) return;
    CRankingManager::GetInstance().ClearOperationRankings(false);
    RankingSocket().send_eSUB_CMD_MODE_MAZE_RANKING_LIST(
        STIntPairFlagInfo{static_cast<int32_t>(m_myCharacterId), static_cast<int32_t>(operationId), 0});
}

void RankingListDialog_cl::RequestRaidRanking(int32_t boardId) const
{
    RankingSocket().send_eSUB_CMD_RANKING_TIME_ATTACK_LIST(static_cast<int32_t>(m_myCharacterId), boardId);
}

void RankingListDialog_cl::RequestPvPRanking(int32_t kind) const
{
    RankingSocket().send_eSUB_CMD_RANKING_PVP_LIST(static_cast<int32_t>(m_myCharacterId), static_cast<uint8_t>(kind));
}

void RankingListDialog_cl::RequestChapterRanking(int32_t chapterId) const
{
    RankingSocket().send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(static_cast<int32_t>(m_myCharacterId), chapterId);
}

void RankingListDialog_cl::RefreshPageIfShown(int32_t page, int32_t key)
{
    // With raid 9 selected, a late reply for raid 7 fails the key test and does not overwrite the
    // rows on screen.
    if (page == m_currentPage && key == m_selectedId) RefreshPage(key);
}

// What the key stands for depends on the page: an operation id, a raid board id, a chapter id or a
// PvP kind. The caller must pass one that fits m_currentPage.
void RankingListDialog_cl::RefreshPage(int32_t key)
{
    switch (m_currentPage)
    {
    case kOperationPage:
        UpdateOperationRankingInfo(static_cast<uint32_t>(key));
        return;
    case kRaidPage:
        UpdateRaidRankingInfo(key);
        return;
    case kTowerPage:
        UpdateSteelGraveListInfo();
        UpdateChapterStageInfo(key);
        return;
    case kDistrict6Page:
        UpdatePvPInfo(key);
        return;
    default:
        return;
    }
}

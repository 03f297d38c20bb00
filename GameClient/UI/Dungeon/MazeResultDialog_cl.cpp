/*
 * Shows the result of a maze with its reward and member ranks, lets the player buy two reward
 * boxes, and brings the HUD back afterwards. SetResultData and the member setters store what
 * arrives, and Open passes it to the movie. HideHudForResult puts the other windows away;
 * CloseMazeResultUI and DeleteResult both return through RestoreHudAfterResult, which also empties
 * the result. A purchase sets m_purchasePending when its request is sent, and further clicks are
 * ignored until OnRewardItemResult clears it or the result is replaced or reset.
 */
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// A reward box's price: its key item and how many of them.
struct ResultOption
{
    int32_t keyItem = 0;
    int32_t keyCount = 0;
};

// The reward record as the message carries it: after the nine values, three pairs hold the base reward's count
// with the first option's key item, the key count with the first option's reward item, and the reward count
// with the hidden reward's item; the last nine pairs are the second option's key, its won item and the seven
// entries of the bonus box.
ResultOption ResultFirstOptionKey(const STMazeRewardInfo& reward)
{
    // Item and count come from neighbouring pairs. With pairs (3001, 2), (4002, 5) and (0, 1) the
    // price is five of item 3001; the 2 belongs to the base reward, and item 4002 is what the box
    // gives, once.
    return {reward.rewardItems[0].value, reward.rewardItems[1].shortValue};
}

ResultOption ResultSecondOptionKey(const STMazeRewardInfo& reward)
{
    // Here item and count share one pair, unlike the first option's.
    return {reward.bonusEntries[0].value, reward.bonusEntries[0].shortValue};
}

// The purchase answer that shows the won item.
constexpr uint8_t kResultRewardShown = 1;
constexpr size_t kResultWonEntry = 1;
constexpr int32_t kResultMinimapWidget = 1;
// The maze kind whose result does not bring the chat window back.
constexpr uint8_t kResultTutorialMazeKind = 1;

bool ResultHasFirstOptionReward(const STMazeRewardInfo& reward)
{
    // The item stands in one pair and its count in the next; both must be above zero for the box
    // to hold anything.
    return reward.rewardItems[1].value > 0 && reward.rewardItems[2].shortValue > 0;
}


// The side windows the result hides while it is shown, and whether each applies now.
struct ResultSideWindow
{
    // The condition is asked each time a table is walked, so hiding and restoring may differ: a
    // party that broke up during the result is not given its window back.
    int32_t type;
    bool (*applies)();
};
bool ResultAlways()
{
    return true;
}
bool ResultInParty()
{
    return CParty::GetInstance().IsParty();
}
bool ResultInForce()
{
    return CForceMgr::GetInstance().GetMemberCount() != 0;
}
bool ResultChatComesBack()
{
    return WorldResourceHandler::GetInstance().GetMazeKind() != kResultTutorialMazeKind;
}
constexpr int32_t kResultNpcTalk = 13;
constexpr int32_t kResultQuestTracker = 19;
constexpr int32_t kResultChat = 9;
constexpr int32_t kResultParty = 10;
constexpr int32_t kResultForce = 78;
constexpr ResultSideWindow kResultHiddenWindows[] = {{kResultQuestTracker, &ResultAlways}, {kResultChat, &ResultAlways}, {kResultParty, &ResultInParty}, {kResultForce, &ResultInForce}};
// The same windows in the same order as above, but the chat has a condition of its own for coming
// back.
constexpr ResultSideWindow kResultRestoredWindows[] = {
    {kResultQuestTracker, &ResultAlways}, {kResultChat, &ResultChatComesBack}, {kResultParty, &ResultInParty}, {kResultForce, &ResultInForce}};

// Toggle only flips a dialog, so its state is compared first. A dialog already in the wanted
// state, or one the panel does not have, is left alone.
void SetResultSideDialogOpen(InGamePanel_cl& panel, int32_t type, bool open)
{
    const QuillmarshDialogBase_cl* dialog = panel.DialogOfType(type);
    if (dialog && dialog->IsOpen() != open) panel.Toggle(type, nullptr);
}
} // namespace

const MovieCallbackRows<MazeResultDialog_cl> MazeResultDialog_cl::kCallbacks = {
    {"onClickBuyItem", 1, &MazeResultDialog_cl::OnClickBuyItem},
    {"onClickCloseBtn", MovieCallback<MazeResultDialog_cl>::kAnyArgs, &MazeResultDialog_cl::_OnClickCloseBtn},
    {"onResultGoldEffectStart", MovieCallback<MazeResultDialog_cl>::kAnyArgs,
     &MazeResultDialog_cl::_OnResultGoldEffectStart},
    {"ShowHiddenBoxItem", MovieCallback<MazeResultDialog_cl>::kAnyArgs, &MazeResultDialog_cl::_ShowHiddenBoxItem},
};

bool MazeResultDialog_cl::HasBonusItem(const STMazeRewardInfo& reward)
{
    // Entries before kFirstBonusEntry are passed over, so they cannot make an empty box look
    // filled.
    return std::any_of(reward.bonusEntries.begin() + kFirstBonusEntry, reward.bonusEntries.end(),
                       [](const STIntShortPair& entry) { return entry.value > 0; });
}

void MazeResultDialog_cl::SetMazeIds(uint16_t gatePortalId, uint16_t mazeId)
{
    m_gatePortalId = gatePortalId;
    m_mazeId = mazeId;
}

void MazeResultDialog_cl::SetResultData(const STMazeRewardInfo* reward, int32_t hours, int32_t minutes,
                                        int32_t seconds, const std::u16string& difficultyName)
{
    // A null record keeps the previous result whole, times and difficulty name included.
    if (!reward) return;
    // The record is copied, so the caller's one need not outlive this call; the purchase code
    // reads the copy later.
    m_reward = *reward;
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    m_difficultyName = difficultyName.substr(0, kDifficultyNameLimit);
    m_bonusFlag = CSharePointManager::GetInstance().GetExtraEntryFlag();
    // An unanswered purchase from an earlier result must not block the boxes of this one.
    m_purchasePending = false;
}

void MazeResultDialog_cl::Open(VTypedObject* arg)
{
    // m_shown stays set until CloseMazeResultUI or DeleteResult clears it, so a second Open in
    // between neither fills the movie again nor reaches the base class.
    if (m_shown) return;
    UIObjectOf::Open(arg);
    m_shown = true;
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : {477, 478, 479, 480, 481, 720}) texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    FillResult();
    // Ranks that arrived before the window opened are shown here, because RankPartyResults and
    // RankForceResults update the movie only while it is open.
    ShowRanks(m_partyResults, false);
    ShowRanks(m_forceResults, true);
}

bool MazeResultDialog_cl::OnEscapeEvent()
{
    // Past this point Escape is always taken, even when the result does not close, so the key goes
    // no further while the result is on screen.
    if (!IsOpen() || !HasFlashRoot()) return false;
    VScaleformValue alpha;
    // The close button's opacity decides: until it reaches kCloseButtonShown Escape has no effect,
    // so the result cannot be closed before its button has appeared. A missing or non-numeric
    // value is only logged.
    if (!GetMovieValue(kRootClip).GetMember("closeBox.alpha", alpha) || !alpha.IsNumber())
        CDebugLog::GetInstance()->ShowLog(1, "MazeResultDialog_cl::OnEscapeEvent invalid close button");
    else if (alpha.GetNumber() >= kCloseButtonShown)
        CloseMazeResultUI();
    return true;
}

void MazeResultDialog_cl::HideHudForResult() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    // The talk window has no row in the restoring table, so it stays closed after the result.
    SetResultSideDialogOpen(*panel, kResultNpcTalk, false);
    if (QuillmarshUIBase_cl* minimap = panel->GetHudWidget(kResultMinimapWidget)) minimap->SetVisible(false);
    for (const ResultSideWindow& window : kResultHiddenWindows)
        if (window.applies()) SetResultSideDialogOpen(*panel, window.type, false);
    panel->HideInGameUIForResult(true);
    ToggleResultUI(true);
    // A collection found in the maze shows its signal over the result.
    const SoulMetryInfo* collection =
        m_pendingSoulMetry != 0
            ? CSoulMetryMgr::GetInstance().FindSoulMetry(static_cast<uint16_t>(m_pendingSoulMetry))
            : nullptr;
    if (collection) InGameNotices::ShowGetSoulmetrySignal(*panel, *collection, 1, 1);
}

void MazeResultDialog_cl::ToggleResultUI(bool shown) const
{
    // The sound is optional; the movie is switched even when there is no sound player.
    if (IUISoundPlayer* sound = IUISoundPlayer::Get())
    {
        if (shown)
            sound->PlayInSound("Maze_Result", 0);
        else
            sound->StopInSound("Maze_Result");
    }
    InvokeRoot("ToggleUI", VScaleformValueArg{shown});
}

void MazeResultDialog_cl::RestoreHudAfterResult()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The panel closes it, so that its cursor mode goes with it; a panel that cannot leaves it to the dialog.
    if (panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
    if (IsOpen()) UIObjectOf::Close();
    if (panel)
    {
        if (QuillmarshUIBase_cl* minimap = panel->GetHudWidget(kResultMinimapWidget)) minimap->SetVisible(true);
        // The quest tracker comes back before the new maze alarms run and the other windows after
        // them, which is why the loop below skips it.
        SetResultSideDialogOpen(*panel, kResultQuestTracker, true);
    }
    if (m_newMazeAlarms) m_newMazeAlarms();
    if (panel)
    {
        for (const ResultSideWindow& window : kResultRestoredWindows)
            if (window.type != kResultQuestTracker && window.applies()) SetResultSideDialogOpen(*panel, window.type, true);
        panel->HideGetSoulmetrySignal();
        panel->HideInGameUIForResult(false);
    }
    // Comes after the windows and the alarms callback, so that callback still runs with the maze
    // ids and member results in place.
    ResetResult();
    ToggleResultUI(false);
}

void MazeResultDialog_cl::ResetResult()
{
    // The reward record and the difficulty name are left alone, and SetResultData overwrites them
    // next time. m_shown is not touched either; the callers clear it themselves.
    m_gatePortalId = 0;
    m_mazeId = 0;
    m_previousSharePoints = 0;
    m_sharePoints = 0;
    m_hours = m_minutes = m_seconds = 0;
    m_bonusFlag = 0;
    m_pendingSoulMetry = 0;
    m_optionEnabled = {};
    m_purchasePending = false;
    m_partyResults.clear();
    m_forceResults.clear();
}

void MazeResultDialog_cl::DeleteResult()
{
    // Takes the result away without the player closing it: the HUD returns, but the maze exit and
    // script callbacks are not run and the win pose is not ended here.
    if (m_shown && HasFlashRoot())
    {
        InvokeRoot("SetResultDelete");
        RestoreHudAfterResult();
    }
    // Cleared even when there was no movie to empty, so that the next Open is accepted.
    m_shown = false;
}

void MazeResultDialog_cl::CloseMazeResultUI()
{
    m_shown = false;
    // Runs while the result's ids and times are still set, since RestoreHudAfterResult empties
    // them below.
    if (m_toMazeExit) m_toMazeExit();
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->EndWinPose();
    RestoreHudAfterResult();
    // Runs last, when the HUD is back and the result has been emptied. Like the exit callback it
    // may be unset.
    if (m_toScript) m_toScript();
}

void MazeResultDialog_cl::_ShowHiddenBoxItem(const VOnExternalInterfaceCall&)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayActSound("Hidden_Reward_Pop", 4);
}

void MazeResultDialog_cl::SetPartyResult(MemberResult result)
{
    // Members beyond the limit are dropped without notice, so the first ones to arrive are kept.
    if (m_partyResults.size() >= kPartyResultLimit) return;
    // Whatever rank the caller filled in is replaced by -1, which stands until RankPartyResults
    // has run.
    result.rank = -1;
    result.name = result.name.substr(0, kMemberNameLimit);
    m_partyResults.push_back(std::move(result));
}

void MazeResultDialog_cl::SetForceResult(MemberResult result)
{
    // Works as for the party, with the force's own list and limit.
    if (m_forceResults.size() >= kForceResultLimit) return;
    result.rank = -1;
    result.name = result.name.substr(0, kMemberNameLimit);
    m_forceResults.push_back(std::move(result));
}

void MazeResultDialog_cl::RankPartyResults()
{
    Rank(m_partyResults);
    // While the window is closed the ranks are only stored, and Open shows them.
    if (IsOpen()) ShowRanks(m_partyResults, false);
}

void MazeResultDialog_cl::RankForceResults()
{
    Rank(m_forceResults);
    if (IsOpen()) ShowRanks(m_forceResults, true);
}

// Descending by score; equal scores keep the order the message gave.
void MazeResultDialog_cl::Rank(std::vector<MemberResult>& results)
{
    // Pointers are sorted instead of the results, so the list keeps its order and only the ranks
    // change. Scores 50, 90 and 50 get ranks 1, 0 and 2. The pointers hold because the vector does
    // not grow in here.
    std::vector<MemberResult*> order;
    for (MemberResult& result : results)
        order.push_back(&result);
    std::stable_sort(order.begin(), order.end(),
                     [](const MemberResult* a, const MemberResult* b) { return a->score > b->score; });
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->rank = static_cast<int32_t>(i);
}

void MazeResultDialog_cl::OnClickBuyItem(const VOnExternalInterfaceCall& call)
{
    const auto option = static_cast<int32_t>(call.Arg(0).GetNumber());
    // One purchase at a time: a click made before the answer is dropped.
    if (m_purchasePending) return;
    // Any value other than kFirstOption is handled as the second box.
    const bool first = option == kFirstOption;
    // A box with nothing in it cannot be bought, so no keys are spent on it.
    if (first ? !ResultHasFirstOptionReward(m_reward) : !HasBonusItem(m_reward)) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(first ? "Cash_Key_Use" : "Cash_Key_Use_2", 4);
    const ResultOption used = first ? ResultFirstOptionKey(m_reward) : ResultSecondOptionKey(m_reward);
    const ResultOption other = first ? ResultSecondOptionKey(m_reward) : ResultFirstOptionKey(m_reward);
    // The keys left after this purchase decide whether the other box can still be bought.
    const bool otherStillAffordable = inventory->GetItemCount(used.keyItem) - used.keyCount >= other.keyCount;
    const size_t otherIndex = first ? 1 : 0;
    // The && can only switch the other box off; one that was already disabled stays so however
    // many keys are left.
    m_optionEnabled[otherIndex] = m_optionEnabled[otherIndex] && otherStillAffordable;
    // The chosen box is switched off at once, without waiting for the answer.
    m_optionEnabled[first ? 0 : 1] = false;
    InvokeRoot("SetConsiderationButtonEnabled", VScaleformValueArg{m_optionEnabled[0], m_optionEnabled[1]});
    m_purchasePending = true;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(static_cast<uint8_t>(option));
}

void MazeResultDialog_cl::OnRewardItemResult(uint8_t result, uint8_t)
{
    // Cleared for every result code, so a refusal does not block later clicks.
    m_purchasePending = false;
    if (result != kResultRewardShown) return;
    // The item shown comes from the record stored by SetResultData; the answer itself only says
    // whether to show it.
    const STIntShortPair& won = m_reward.bonusEntries[kResultWonEntry];
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables && won.value > 0 ? tables->GetItem(static_cast<uint32_t>(won.value)) : nullptr;
    const tb_item_script* script = row ? tables->Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    // Without an item row and its script there is neither icon nor name, and the movie is left as
    // it is.
    if (!script) return;
    m_shownRewardIcon = script->iconName + u".png";
    // For a count of 3 the text is the item's name followed by " X 3".
    m_shownRewardText = script->itemName + u" X " + DecimalText(won.shortValue);
    InvokeRoot("SetRandomBonusItem", VScaleformValueArg{m_shownRewardIcon, m_shownRewardText});
}

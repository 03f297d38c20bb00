/*
 * Runs the achievement window: it reacts to the movie's callbacks, reads counts from the
 * achievement and share-point managers and pushes captions, tab marks, gauges and list contents
 * into the movie. The first opening binds the movie's arrays and builds the lists; later openings
 * apply the pending changes or rebuild everything, depending on two flags. While the window is
 * updated, a timer also announces completed achievements one at a time. Claims go to the server
 * without changing anything locally. The bound arrays belong to the movie and are released
 * together with the callbacks.
 */
#include "GameClient/UI/Character/AchievementDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <array>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kAchievementCategories = AchievementProgressManager::kCategoryCount;
constexpr const char* kAchievementWindowSound = "Window_Normal";
constexpr int32_t kAchievementOpenSound = 2;
constexpr int32_t kAchievementCloseSound = 3;
// The completion alarm: the general message alarm's type and the help pop-up of the first completion.
constexpr int32_t kCompletionAlarmType = 6;
constexpr int32_t kCompletionHelpPopup = 310;
// The emblem row of a category is this id plus the category number, so category 2 uses row 4002.
constexpr uint16_t kFirstCategoryEmblem = 4000;
// The summary tab, then categories 0 to 6; the category texts also head the list groups.
constexpr std::array<uint16_t, 8> kCategoryTabTexts{49303, 49304, 49305, 49306, 49307, 49308, 2101, 49342};
// A reward of the claimable kind of the tooltip's compare test.
constexpr uint8_t kNoUseLimitKind = 28;

void PlayAchievementWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kAchievementWindowSound, variant);
}

const AchievementProgressManager& Achievements()
{
    return AchievementProgressManager::GetInstance();
}

// Counts achievements that are completed but whose reward has not been taken. This number drives
// the tab marks and the choice of default category.
int32_t Claimable(int32_t category)
{
    return static_cast<int32_t>(Achievements().GetCompleted(category).GetCount());
}

int32_t Rewarded(int32_t category)
{
    return static_cast<int32_t>(Achievements().GetRewarded(category).size());
}

// An achievement counts as done from completion on, whether or not its reward was claimed, so
// claiming moves it between the two parts without changing the sum.
int32_t Done(int32_t category)
{
    return Rewarded(category) + Claimable(category);
}

std::u16string DoneOfTotalText(int32_t count, int32_t total)
{
    return DecimalText(count) + u" / " + DecimalText(total);
}

// The share of a category done, in percent cut to an integer; 0 while nothing is done or the category is empty.
int32_t CategoryGauge(int32_t category)
{
    const int32_t done = Done(category);
    const int32_t total = Achievements().GetCategoryTotal(category);
    // The total test guards the division. The result below is cut, not rounded: 7 of 9 gives 77,
    // and 100 is reached only when the whole category is done.
    if (done == 0 || total <= 0) return 0;
    return static_cast<int32_t>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

// The emblem icon of a category: empty while nothing is done or below every threshold; unset (undefined)
// without the category's emblem row.
VScaleformValue CategoryEmblemIcon(int32_t category)
{
    if (Done(category) == 0) return VScaleformValue(std::u16string{});
    const tb_Achievement_Emblem* emblem =
        GameTableManager::GetInstance()->GetAchievementEmblem(static_cast<uint16_t>(kFirstCategoryEmblem + category));
    // An unset value differs from the empty string used elsewhere here, but it still takes up the
    // category's place in the argument list, so later icons stay with their own tabs.
    if (!emblem) return VScaleformValue();
    const int32_t level = Achievements().GetCategoryEmblemGrade(category);
    // A negative grade means no threshold is reached yet. It must be caught before the grade is
    // used as an index into gradeIcons.
    if (level < 0) return VScaleformValue(std::u16string{});
    return VScaleformValue(std::u16string(emblem->gradeIcons[static_cast<size_t>(level)]) + u".png");
}

int32_t AchievementArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return call.Arg(index).GetInt();
}
} // namespace

// Ties the movie's callback names to handlers, with the number of arguments each one reads.
// Handlers entered with kAnyArgs must not rely on an argument being there. The district and maze
// claims have separate handlers because they send a different kind, while both pop-up callbacks
// share one.
const MovieCallbackRows<AchievementDialog_cl> AchievementDialog_cl::kCallbacks = {
    MovieCallback<AchievementDialog_cl>::Load("onLoadAchievementList", kAchievementListClip),
    MovieCallback<AchievementDialog_cl>::Load("onLoadShareList", kShareListClip),
    {"onGameprogressWindowChangeTab", 1, &AchievementDialog_cl::OnChangeTab},
    {"onOverAchievementListSlot", 2, &AchievementDialog_cl::OnOverAchievementListSlot},
    {"onOutAchievementListSlot", MovieCallback<AchievementDialog_cl>::kAnyArgs,
     &AchievementDialog_cl::OnOutAchievementListSlot},
    {"onClickAchievementListBtn", 1, &AchievementDialog_cl::OnClickAchievementListBtn},
    // The claims and the pop-up read their one argument; a call without it does nothing.
    {"onClickShareListBtn_District", 1, &AchievementDialog_cl::OnClickShareDistrict},
    {"onClickShareListBtn_Maze", 1, &AchievementDialog_cl::OnClickShareMaze},
    {"OnShareRewardClickBtn_Maze", 1, &AchievementDialog_cl::OnShareRewardClick},
    {"OnShareRewardClickBtn_District", 1, &AchievementDialog_cl::OnShareRewardClick},
    MovieCallback<AchievementDialog_cl>::Ignored("GameprogressAchievementListPadPosition"),
    {"onOverRewardItem", MovieCallback<AchievementDialog_cl>::kAnyArgs, &AchievementDialog_cl::OnOverRewardItem},
    {"onOutRewardItem", MovieCallback<AchievementDialog_cl>::kAnyArgs, &AchievementDialog_cl::OnOutRewardItem},
};

void AchievementDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    // The four values refer to arrays inside the movie, so they are let go with the callbacks.
    // Afterwards the IsArray tests in the list methods fail and those methods skip their pushes
    // until BindLists runs again.
    for (VScaleformValue* list : {&m_achievementSubList, &m_achievementMainList, &m_shareSubList, &m_shareMainList})
        *list = VScaleformValue(nullptr);
}

// Returns tab, pending flags and alarm to their starting state. The lists and the runtime flags
// are left alone, so this does not by itself make the next opening run SetUpWindow again.
void AchievementDialog_cl::ClearAll()
{
    m_currentTab = kAchievementTab;
    m_changesPending = false;
    m_alarmRunning = false;
    m_fullRefreshPending = false;
    // With this false and the timer at 0, the first completed achievement is announced on the
    // first running update instead of after a full interval.
    m_alarmShown = false;
    m_alarmInterval = kAlarmInterval;
    m_alarmTimer = 0.0f;
}

// Brings the lists up to date before showing the tab. On a first opening SetUpWindow builds
// everything and clears the full-refresh flag, so pending changes are then applied over the new
// list; that is harmless because entries are replaced by id.
void AchievementDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!(GetRuntimeFlags() & kRuntimeSetUp)) SetUpWindow();
    if (m_changesPending)
    {
        // A full rebuild reads the manager's maps, which makes the recorded changes redundant.
        // They are dropped here so that a later application does not replay them.
        if (m_fullRefreshPending)
            AchievementProgressManager::GetInstance().ClearRecentLists();
        else
            ApplyAchievementChanges(true);
        m_changesPending = false;
    }
    if (m_fullRefreshPending)
    {
        RefreshAchievementList(true);
        m_fullRefreshPending = false;
    }
    // Comes after the list work, and uses the tab last chosen: OnChangeTab keeps it up to date,
    // and closing the window does not reset it.
    InvokeRoot("SelectTab", VScaleformValueArg{VScaleformValue(m_currentTab)});
    PlayAchievementWindowSound(kAchievementOpenSound);
}

// The first opening after the movie loaded: captions, the tooltip, the list arrays, the whole list and the
// share page.
void AchievementDialog_cl::SetUpWindow()
{
    m_currentTab = kAchievementTab;
    SetCaptions();
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    // Must run before the refresh and the share page update, as entries are pushed only into bound
    // arrays; in the other order both pages would stay empty.
    BindLists();
    RefreshAchievementList(m_fullRefreshPending);
    // Cleared because the list was just built in full; otherwise Open would go on to build it a
    // second time.
    m_fullRefreshPending = false;
    CSharePointManager::GetInstance().UpdateAchievementDialog();
    // Set at the end, and tested by Open, so that the setup runs once for as long as the flag
    // stays set.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
}

void AchievementDialog_cl::Close()
{
    UIObjectOf::Close();
    PlayAchievementWindowSound(kAchievementCloseSound);
    // Hides the reward pop-up with the window, so that it is not still showing at the next
    // opening.
    InvokeRoot("SetRewardPopupVisible", VScaleformValueArg{VScaleformValue(false)});
}

void AchievementDialog_cl::SetCaptions() const
{
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    UpdateTabButton();
    InvokeRoot("SetTitleText", VScaleformValueArg{GetUIString(49300)});
    InvokeRoot("SetButtonText", VScaleformValueArg{GetUIString(49323), GetUIString(49324), GetUIString(49325),
                                                   GetUIString(49338), GetUIString(1)});
    InvokeRoot("SelectTab", VScaleformValueArg{VScaleformValue(m_currentTab)});
    InvokeRoot("SetAchievementText", VScaleformValueArg{GetUIString(49302), GetUIString(49309), GetUIString(49332)});
    // Passed as one call with a value per tab, in the order of kCategoryTabTexts, summary first.
    std::vector<VScaleformValue> tabs;
    for (const uint16_t text : kCategoryTabTexts)
        tabs.emplace_back(GetUIString(text));
    InvokeRoot("SetAchievementTabButton", VScaleformValueArg(std::move(tabs)));
    UpdateCategoryCounts();
    InvokeRoot("SetShareText", VScaleformValueArg{GetUIString(49316), GetUIString(49317), GetUIString(49318),
                                                  GetUIString(49319), GetUIString(49320), GetUIString(49321)});
}

void AchievementDialog_cl::BindLists()
{
    struct Binding
    {
        const char* clip;
        const char* member;
        VScaleformValue* into;
        const char* failure;
    };
    // Each row names the clip, the array member in it, the value to bind and the message logged on
    // failure. A further list needs a row here and also a place in UnregisterCallbacks.
    const std::array<Binding, 4> bindings{{
        {kAchievementListClip, "m_recvAchievementMainList", &m_achievementMainList,
         "AchievementDialog -> AchievementMainList read fail"},
        {kAchievementListClip, "m_recvAchievementSubList", &m_achievementSubList,
         "AchievementDialog -> AchievementSubList read fail"},
        {kShareListClip, "m_recvShareMainList", &m_shareMainList, "AchievementDialog -> ShareMainList read fail"},
        {kShareListClip, "m_recvShareSubList", &m_shareSubList, "AchievementDialog -> ShareSubList read fail"},
    }};
    for (const Binding& binding : bindings)
    {
        const VScaleformValue clip = GetMovieValue(binding.clip);
        // A clip that is not there is skipped silently; only a clip that exists but lacks the
        // array is logged.
        if (clip.IsUndefined() || clip.IsNull()) continue;
        if (!clip.GetMember(binding.member, *binding.into)) CDebugLog::GetInstance()->ShowLog(1, "%s", binding.failure);
    }
}

// Sends both tab captions with their open counts: claimable achievements over all categories, and
// the rewards pending in the share-point manager.
void AchievementDialog_cl::UpdateTabButton() const
{
    int32_t claimable = 0;
    for (int32_t category = 0; category < kAchievementCategories; ++category)
        claimable += Claimable(category);
    InvokeRoot("SetTabButton", VScaleformValueArg{GetUIString(49301), VScaleformValue(claimable), GetUIString(49315),
                                                  VScaleformValue(CSharePointManager::GetInstance().GetPendingRewards())});
}

void AchievementDialog_cl::UpdateCategoryCounts() const
{
    int32_t rewarded = 0;
    int32_t total = 0;
    for (int32_t category = 0; category < kAchievementCategories; ++category)
    {
        rewarded += Rewarded(category);
        total += Achievements().GetCategoryTotal(category);
    }
    // The first value is the summary and counts only claimed rewards, while the categories count
    // done ones. With 3 claimed and 2 claimable of 10 in a single filled category, the summary
    // reads "3 / 10" and that category "5 / 10".
    std::vector<VScaleformValue> counts{VScaleformValue(DoneOfTotalText(rewarded, total))};
    for (int32_t category = 0; category < kAchievementCategories; ++category)
        counts.emplace_back(DoneOfTotalText(Done(category), Achievements().GetCategoryTotal(category)));
    InvokeRoot("SetAchievementTabButtonCount", VScaleformValueArg(std::move(counts)));
}

void AchievementDialog_cl::UpdateTabMarks(bool selectDefault) const
{
    int32_t claimable = 0;
    int32_t defaultCategory = 0;
    for (int32_t category = 0; category < kAchievementCategories; ++category)
    {
        claimable += Claimable(category);
        // The sum runs over the categories so far, so this fires at the first one with something
        // to claim. The stored number is one higher than the category, since tab 0 is the summary:
        // claimable counts of 0, 0, 2 give 3. The zero test keeps later categories from replacing
        // it.
        if (defaultCategory == 0 && claimable > 0) defaultCategory = category + 1;
    }
    InvokeRoot("SetTabText", VScaleformValueArg{VScaleformValue(claimable),
                                                VScaleformValue(CSharePointManager::GetInstance().GetPendingRewards())});
    // The selection is moved only when the caller asks for it and the achievement tab is current.
    // With nothing to claim it falls back to 1, the first category.
    if (m_currentTab == kAchievementTab && selectDefault)
        InvokeRoot("SetSelectAchievementCategory",
                   VScaleformValueArg{VScaleformValue(defaultCategory != 0 ? defaultCategory : 1)});
    std::vector<VScaleformValue> marks;
    for (int32_t category = 0; category < kAchievementCategories; ++category)
        marks.emplace_back(Claimable(category) != 0);
    InvokeRoot("SetAchievementTabButtonNewMark", VScaleformValueArg(std::move(marks)));
}

// Fills two parallel lists in category order, one of gauges and one of icons. Both get a value for
// each category, even an empty one, because the movie tells the tabs apart by position.
void AchievementDialog_cl::UpdateCategoryProgress() const
{
    std::vector<VScaleformValue> gauges;
    std::vector<VScaleformValue> icons;
    for (int32_t category = 0; category < kAchievementCategories; ++category)
    {
        gauges.emplace_back(CategoryGauge(category));
        icons.push_back(CategoryEmblemIcon(category));
    }
    InvokeRoot("SetAchievementTabButtonProgress", VScaleformValueArg(std::move(gauges)));
    InvokeRoot("SetAchievementTabButtonIcon", VScaleformValueArg(std::move(icons)));
}

void AchievementDialog_cl::Update(float timeDelta)
{
    // The base update runs first; the alarm then advances by the same time step.
    UIObjectOf::Update(timeDelta);
    RunCompletionAlarm(timeDelta);
}

// One completed achievement per interval, in completion order, on the in-game panel.
void AchievementDialog_cl::RunCompletionAlarm(float timeDelta)
{
    AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    // Time is counted only while the alarm is running and something is waiting, so the timer
    // stands still between completions and keeps what it had.
    if (!m_alarmRunning || achievements.GetRecentlyCompleted().empty()) return;
    m_alarmTimer += timeDelta;
    // Ends the pause after an announcement. The timer restarts at 0 rather than keeping the
    // excess, so a long frame releases one announcement, not several.
    if (m_alarmTimer >= m_alarmInterval)
    {
        m_alarmTimer = 0.0f;
        m_alarmShown = false;
    }
    if (m_alarmShown) return;
    // Set before the panel is checked. If the panel's movie is not ready, the achievement stays at
    // the front of the queue and is tried again after the next interval, not on each frame.
    m_alarmShown = true;
    const VScaleformValue panelRoot = GetInGamePanelRoot();
    const int32_t achievementId = achievements.GetRecentlyCompleted().front();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Achievement* row = tables->GetAchievement(static_cast<uint32_t>(achievementId));
    if (panelRoot.IsUndefined() || !row) return;
    const tb_Achievement_Script* script = tables->FindAchievementScript(row->scriptId);
    const std::u16string name = script ? std::u16string(script->texts[0]) : std::u16string{};
    const std::u16string description = script ? std::u16string(script->texts[1]) : std::u16string{};
    panelRoot.Apply("SetAchievementAlamOpen", VScaleformValueArg{name, description});
    CGeneralMessageAlarmManager::GetInstance().AddNameAlarm(kCompletionAlarmType, name, false);
    // Taken from the queue only after it was announced, so an early return above does not lose it.
    achievements.TakeFirstCompleted();
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kCompletionHelpPopup);
}

void AchievementDialog_cl::OnChangeTab(const VOnExternalInterfaceCall& call)
{
    // Only records the choice made in the movie; Open and UpdateTabMarks read it later.
    m_currentTab = AchievementArg(call, 0);
}

// The compare slot is the worn item of the reward's equip key.
void AchievementDialog_cl::OnOverAchievementListSlot(const VOnExternalInterfaceCall& call)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Achievement* row = tables->GetAchievement(static_cast<uint32_t>(AchievementArg(call, 0)));
    if (!row) return;
    // The movie numbers the slots from 1: argument 1 is reward 0, and any other value is taken as
    // reward 1, which keeps the index within the two.
    const size_t reward = AchievementArg(call, 1) == 1 ? 0 : 1;
    const uint32_t itemId = ResolveRewardItem(row->rewardKinds[reward], row->rewardIds[reward], true);
    // An id of 0 skips the lookup. A missing item or classification leaves classify null, and the
    // test below then ends the call without opening a tooltip.
    const tb_Item* item = itemId != 0 ? tables->GetItem(itemId) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    ToolTip_cl* tooltip = GetToolTip();
    if (!classify || !tooltip) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // Without the equipment window there is no item to compare with, and the tooltip is shown on
    // its own.
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(classify->SlotType, false) : nullptr;
    tooltip->ShowItemRecordTooltip(*item, nullptr, nullptr, worn, nullptr, 0, classify->kind == kNoUseLimitKind);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void AchievementDialog_cl::OnOutAchievementListSlot(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

// The server checks the claim; the reply moves the achievement on.
void AchievementDialog_cl::OnClickAchievementListBtn(const VOnExternalInterfaceCall& call)
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ACHIEVE_REWARD(AchievementArg(call, 0));
}

// Turns a reward field into an item id. Kinds other than the quest kind already hold an item id
// and return unchanged; a quest reward is looked up by class, so class 3 takes classItemIds[2].
uint32_t AchievementDialog_cl::ResolveRewardItem(uint8_t kind, uint32_t rewardId, bool keepWithoutRow)
{
    constexpr uint8_t kQuestRewardKind = 2;
    if (kind != kQuestRewardKind) return rewardId;
    const tb_Quest_Reward* perClass =
        GameTableManager::GetInstance()->FindQuestReward(static_cast<uint16_t>(rewardId));
    // Class 0 stands for "no player" and fails the range test below, so that case needs no branch
    // of its own.
    const int32_t classId = LocalPlayerView::Exists() ? LocalPlayerView::ClassId() : 0;
    // The caller decides what an unresolved reward means: the achievement list keeps the raw id,
    // while the share pop-up asks for 0 and shows an empty step.
    if (!perClass || classId < 1 || classId > static_cast<int32_t>(perClass->classItemIds.size()))
        return keepWithoutRow ? rewardId : 0;
    return perClass->classItemIds[static_cast<size_t>(classId - 1)];
}

/*
 * Runs the infinite tower's panel: the chapter list, the view inside the tower and the clear and
 * failed results, with m_viewState telling which is up. SetOpenUI and ShowStageResult bring the
 * views up; without the movie, ReachesMovie keeps the call and ProcessToggleReservation repeats
 * it. The entrance widget's selection names the chapter row, m_selectedStage picks the entry in
 * it, and m_currentStage is the stage being climbed. Update shows a hidden clear result again and
 * runs the countdown that leaves the tower after a failure.
 */
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/DynamicGamepadPannel_withTab.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <array>
#include <vector>

namespace
{
// The texts of the views.
constexpr std::array<uint16_t, 4> kClearTexts = {46100, 46101, 46102, 46103};
// SetClearText sends one of these two pairs: this one while a further stage follows in the
// chapter, the next one after the last stage.
constexpr std::array<uint16_t, 2> kClearWayOnTexts = {46104, 46105};
constexpr std::array<uint16_t, 2> kClearLastStageTexts = {46106, 46107};
constexpr uint16_t kClearFooterText = 46304;
constexpr std::array<uint16_t, 4> kFailedTexts = {46200, 46201, 46203, 46204};
// Kept apart from kFailedTexts because it carries a number and is sent again whenever the
// countdown's whole second changes.
constexpr uint16_t kFailedCountdownText = 46202;
constexpr std::array<uint16_t, 4> kPanelTexts = {46001, 46000, 46002, 46003};
constexpr uint16_t kNextKeyText = 8005;
constexpr uint16_t kCloseKeyText = 8006;
constexpr uint16_t kBpText = 3114;
constexpr const char* kBpIcon = "Icon/Item/Goods/Goods_BP.png";
// The sounds of the panel and their kinds.
constexpr const char* kTowerWindowSound = "Window_SG";
constexpr const char* kTowerClearSound = "Clear_SG";
constexpr const char* kTowerGamePadPanel = "InfiniteTower";
constexpr int32_t kClearSoundKind = 4;
// The panel's close button, and the button that closes it only inside the tower.
constexpr int32_t kCloseInTowerButton = 0;
constexpr int32_t kCloseButton = 1;

struct RewardListFunctions
{
    const char* clear;
    const char* add;
};
// Indexed by the kind given to SetRewardLists, so the order of the rows must match the kind
// constants. The row at kClearMissionList is also filled from there, whatever the kind.
constexpr std::array<RewardListFunctions, 3> kRewardLists = {{
    {"SetInfiniteMazeRewordListClear", "SetInfiniteMazeRewordList"},
    {"SetInfiniteMazeClearRewordListClear", "SetInfiniteMazeClearRewordList"},
    {"SetInfiniteMazeClearMissionRewordListClear", "SetInfiniteMazeClearMissionRewordList"},
}};
constexpr size_t kClearMissionList = 2;

// The movie's arguments of a list of texts, in order.
VScaleformValueArg TextArgs(const std::vector<std::u16string>& texts)
{
    VScaleformValueArg args(static_cast<uint32_t>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(texts[i]));
    return args;
}

std::string TowerIconPath(const char16_t* iconName)
{
    return WideToStdString(iconName) + ".png";
}


// The stage's entries of a chapter row; stage 1 is the first. Null outside 1 to 5, so that a stage number from the
// movie never indexes past the row.
template <class Array> auto StageEntry(const Array& entries, int32_t stage) -> const typename Array::value_type*
{
    if (stage < 1 || stage > static_cast<int32_t>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(stage - 1)];
}

// The entrance whose chosen chapter the panel shows; null without the panel or the entrance.
const InfiniteTowerEnterUI_cl* TowerEntrance()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The cast gives null when the slot holds no widget or one of another type, which callers
    // treat like a missing entrance.
    return panel ? dynamic_cast<const InfiniteTowerEnterUI_cl*>(panel->GetHudWidget(InfiniteTowerEnterUI_cl::kWidgetIndex))
                 : nullptr;
}

const tb_Infinite_Tower* SelectedChapterRow()
{
    const InfiniteTowerEnterUI_cl* entrance = TowerEntrance();
    if (!entrance) return nullptr;
    return GameTableManager::GetInstance()->GetInfiniteTower(static_cast<uint16_t>(entrance->GetSelectedChapterId()));
}

// The list name of a stage's maze; empty for a stage outside 1 to 5 or a maze the tables do not hold.
std::u16string StageName(const tb_Infinite_Tower& chapter, int32_t stage)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const uint16_t* mazeId = StageEntry(chapter.f5_9, stage);
    const tb_Maze_Info* maze = mazeId ? tables->GetMazeInfo(*mazeId) : nullptr;
    return maze ? GetUIString(maze->ListNameTextId()) : std::u16string();
}
} // namespace

// The rows with a 1 belong to the handlers that read m_pArgs[0]; the handlers of the two rows with
// a 0 do not look at the call.
const MovieCallbackRows<InfiniteTowerDialog_cl> InfiniteTowerDialog_cl::kCallbacks = {
    {"onClickInfiniteSelectMazeStageBtn", 1, &InfiniteTowerDialog_cl::OnClickSelectMazeStage},
    {"onClickInfiniteSelectMazeBtn", 1, &InfiniteTowerDialog_cl::OnClickSelectMaze},
    {"onClickInfiniteMazeClearBtn", 0, &InfiniteTowerDialog_cl::OnClickClear},
    {"onClickInfiniteMazeFailedBtn", 0, &InfiniteTowerDialog_cl::OnClickFailed},
    MovieCallback<InfiniteTowerDialog_cl>::Ignored("InfiniteMazePadPosition"),
};

InfiniteTowerDialog_cl::~InfiniteTowerDialog_cl()
{
    // Another dialog may have been installed as host since; only this one's own registration is
    // taken back, so the newer host stays reachable.
    if (IInfiniteTowerHost::Get() == this) IInfiniteTowerHost::Install(nullptr);
}

void InfiniteTowerDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    IInfiniteTowerHost::Install(this);
    // The movie is first asked for when the tower maze has loaded, after the entrance has handed the panel the
    // player's progress: that progress is kept, or the first climb would show every chapter past the first locked.
    m_currentStage = 1;
    m_selectedStage = 1;
    StopExitCountdown();
    m_viewState = kViewNone;
    m_isOpen = false;
}

// The panel's movie stays as it is: only its callbacks go.
void InfiniteTowerDialog_cl::UnregisterCallbacks()
{
    // The state is read before the base call and written back after it, so nothing the base call
    // does to it lasts.
    const uint32_t movieState = GetMovieState();
    UIObjectOf::UnregisterCallbacks();
    SetMovieState(movieState);
}

void InfiniteTowerDialog_cl::Deinitialize()
{
    if (IInfiniteTowerHost::Get() == this) IInfiniteTowerHost::Install(nullptr);
    UIObjectOf::Deinitialize();
}

// True when the movie can be called now. Otherwise the movie is requested and the call is kept for
// ProcessToggleReservation. There is one slot, so a later call replaces an earlier one: an open
// followed by a close before loading replays just the close.
bool InfiniteTowerDialog_cl::ReachesMovie(const PendingOpen& call)
{
    if (HasFlashRoot()) return true;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
    m_pendingOpen = call;
    return false;
}

void InfiniteTowerDialog_cl::ProcessToggleReservation()
{
    // The slot is emptied before the replay, so that a call which again finds no movie can store
    // itself without being wiped afterwards.
    const PendingOpen call = std::exchange(m_pendingOpen, {});
    if (call.kind == PendingKind::kOpen) SetOpenUI(call.open, call.inTower);
    else if (call.kind == PendingKind::kResult) ShowStageResult(call.cleared);
}

void InfiniteTowerDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // A clear result that was hidden meanwhile is shown again, so that the way on is never lost.
    if (m_viewState == kViewCleared && !GetVisible()) ShowResultView(true);
    RunExitCountdown(timeDelta);
}

// Closes the panel outside the tower or in the in-tower view, and moves on from a clear result. A
// failed result inside the tower is not handled: false is returned and the countdown or the other
// inputs leave the tower.
bool InfiniteTowerDialog_cl::OnEscapeEvent()
{
    if (!GetVisible()) return false;
    if (!m_inTower || m_viewState == kViewInTower)
    {
        CloseForMaze();
        return true;
    }
    if (m_viewState != kViewCleared) return false;
    RequestNextStage();
    return true;
}

// Acts only inside the tower, where each view has one obvious answer: close, go on, or leave at
// once without waiting for the countdown.
bool InfiniteTowerDialog_cl::OnEnterEvent()
{
    if (!GetVisible() || !m_inTower) return false;
    switch (m_viewState)
    {
    case kViewInTower:
        CloseForMaze();
        return true;
    case kViewCleared:
        RequestNextStage();
        return true;
    case kViewFailed:
        ExitTower();
        return true;
    default:
        return false;
    }
}

void InfiniteTowerDialog_cl::ResetForEntrance()
{
    // Without a play scene GetTowerProgress could give a default of 0, so the stored progress is
    // left alone.
    if (!EntranceRules::PlaySceneExists()) return;
    m_selectedStage = 1;
    m_progressChapter = EntranceRules::GetTowerProgress().clearedChapter;
    m_currentStage = 1;
}

void InfiniteTowerDialog_cl::CloseForMaze()
{
    // Passing where the player is now keeps m_inTower right after the close. Since open is false,
    // SetOpenUI takes its second branch in both cases, which gives the player input back and hides
    // the list.
    SetOpenUI(false, WorldResourceHandler::GetInstance().IsInMaze());
}

void InfiniteTowerDialog_cl::OnClickSelectMaze(const VOnExternalInterfaceCall& call)
{
    const int32_t button = call.m_pArgs[0].GetInt();
    if (button == kCloseButton || (button == kCloseInTowerButton && m_inTower)) CloseForMaze();
}

void InfiniteTowerDialog_cl::OnClickClear(const VOnExternalInterfaceCall&)
{
    RequestNextStage();
}

void InfiniteTowerDialog_cl::OnClickFailed(const VOnExternalInterfaceCall&)
{
    ExitTower();
}

// Opening inside the tower shows the in-tower view and leaves m_isOpen and the player's input
// untouched. Every other call, closing inside the tower included, switches input, m_isOpen and the
// list together. Without the movie the call is kept for later, and without a play scene it is
// dropped.
void InfiniteTowerDialog_cl::SetOpenUI(bool open, bool inTower)
{
    if (!ReachesMovie({PendingKind::kOpen, open, inTower, false})) return;
    if (!EntranceRules::PlaySceneExists()) return;
    // m_isOpen still holds the state before this call, so opening a list that is already open does
    // not build it again.
    if (open && !m_isOpen)
    {
        LoadChapterView();
        SetChapterList();
    }
    m_inTower = inTower;
    if (inTower && open)
    {
        // The view change ends in RefreshPadFocus, which asks the panel for its UI mode, so the
        // mode is toggled first.
        ToggleCursorMode();
        ShowInGameView();
    }
    else
    {
        if (CMyPlayer* player = CObjectMng::FindMyPlayer())
        {
            // Input is off while the list is open and on again after closing. The player is also
            // stopped, so as not to keep walking under the panel, unless a step back is under way.
            player->SetEnableInputProcess(open ? 0 : 1);
            if (!player->MoveInput().IsSteppingBack()) player->StopMoving();
        }
        m_isOpen = open;
        ToggleCursorMode();
        SetListVisible(m_isOpen);
    }
    PlayWindowSound(open);
}

void InfiniteTowerDialog_cl::PlayWindowSound(bool opening)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get())
        sound->PlayButtonSound(kTowerWindowSound,
                               opening ? IUISoundPlayer::kWindowOpenVariant : IUISoundPlayer::kWindowCloseVariant);
}

void InfiniteTowerDialog_cl::ToggleCursorMode()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ToggleUIMode(true);
}

// Fills the movie with the chapter chosen at the entrance and selects the stage being climbed.
// Once RequestNextStage has counted past the last stage there is no entry to show, and the call
// ends before it touches the movie.
void InfiniteTowerDialog_cl::LoadChapterView()
{
    m_selectedStage = m_currentStage;
    if (m_selectedStage > kStagesPerChapter) return;
    const tb_Infinite_Tower* chapter = SelectedChapterRow();
    if (!chapter) return;
    const tb_UI_String* name = GameTableManager::GetInstance()->FindUIString(chapter->f2);
    // Remembered for TakeChapterPopup, which uses the name once the chapter is over; a missing
    // text keeps the earlier name.
    if (name) m_chapterName = name->text.c_str();
    SetStageNames(*chapter);
    SetSelectionCaption(StageName(*chapter, m_selectedStage), name ? name->text.c_str() : u"");
    SetText();
    SetRewardLists(kStageRewards);
    SetSelectedStage();
}

void InfiniteTowerDialog_cl::SetStageNames(const tb_Infinite_Tower& chapter)
{
    std::vector<std::u16string> names;
    // One text goes out per stage even when a name is empty, so that each later name keeps its
    // position in the movie.
    for (int32_t stage = 1; stage <= kStagesPerChapter; ++stage)
        names.push_back(StageName(chapter, stage));
    InvokeRoot("SetInfiniteMazeStage", TextArgs(names));
}

void InfiniteTowerDialog_cl::SetSelectionCaption(const std::u16string& stageName, const std::u16string& chapterName)
{
    // With either name missing the movie keeps the caption it had.
    if (stageName.empty() || chapterName.empty()) return;
    InvokeRoot("SetInfiniteSelectMazeChapter", VScaleformValueArg{VScaleformValue(chapterName), VScaleformValue(stageName)});
}

void InfiniteTowerDialog_cl::OnClickSelectMazeStage(const VOnExternalInterfaceCall& call)
{
    // The movie's number is stored as it comes. Outside 1 to 5, StageEntry finds nothing, so the
    // monster and stage reward lists end up cleared and the caption stays.
    m_selectedStage = static_cast<int16_t>(call.m_pArgs[0].GetInt());
    if (!GetInGamePanel() || !TowerEntrance()) return;
    SetMonsterList();
    SetRewardLists(kStageRewards);
    const tb_Infinite_Tower* chapter = SelectedChapterRow();
    const tb_UI_String* name = chapter ? GameTableManager::GetInstance()->FindUIString(chapter->f2) : nullptr;
    if (name) SetSelectionCaption(StageName(*chapter, m_selectedStage), name->text.c_str());
}

void InfiniteTowerDialog_cl::SetMonsterList()
{
    // The rows below are appended one by one, so the list is cleared first; an early return then
    // leaves it empty instead of showing another stage's monsters.
    InvokeRoot("SetInfiniteMazeMonsterListClear", VScaleformValueArg{VScaleformValue()});
    const tb_Infinite_Tower* chapter = GetInGamePanel() ? SelectedChapterRow() : nullptr;
    const uint16_t* group = chapter ? StageEntry(chapter->f25_29, m_selectedStage) : nullptr;
    if (!group) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Infinite_Tower_Monster* monsters = tables->Find<tb_Infinite_Tower_Monster>(*group);
    if (!monsters) return;
    for (size_t i = 0; i < monsters->f2_11.size(); ++i)
    {
        const uint32_t monsterId = monsters->f2_11[i];
        const tb_Monster* monster = monsterId != 0 ? tables->FindMonster(monsterId) : nullptr;
        const tb_Monster_script* script = monster ? tables->FindMonsterScript(monster->nameScriptId) : nullptr;
        if (!script) continue;
        const uint16_t count = monsters->f12_21[i];
        // A count of 3 is shown as "X 3", while a count of 0 stands for an unknown number and is
        // shown as "X ?".
        InvokeRoot("SetInfiniteMazeMonsterList",
                   VScaleformValueArg{VScaleformValue(std::u16string(script->name)),
                                      VScaleformValue(count > 0 ? u"X " + DecimalText(count) : std::u16string(u"X ?")),
                                      VScaleformValue(TowerIconPath(monster->IconName().c_str()))});
    }
}

void InfiniteTowerDialog_cl::SetChapterList()
{
    InvokeRoot("SetInfiniteMazeListClear", VScaleformValueArg{VScaleformValue()});
    GameTableManager* tables = GameTableManager::GetInstance();
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    int32_t index = 0;
    for (const tb_Infinite_Tower& chapter : tables->GetTable<tb_Infinite_Tower>())
    {
        // Counted before the row can be skipped, so a chapter without a name text still uses up
        // its number and the later ones keep theirs.
        ++index;
        // The chapters are open one after the other: the first without a share point of its own ends the list (a
        // maze's entry of the same id does not count).
        if (!sharePoints.GetSharePoint(chapter.f4)) break;
        const tb_UI_String* name = tables->FindUIString(chapter.f2);
        if (!name) continue;
        // The last argument is true for chapters beyond the next one to climb. With
        // m_progressChapter at 3, chapters 1 to 4 get false and chapter 5 gets true; with 0, only
        // chapter 1 gets false.
        InvokeRoot("SetInfiniteMazeList", VScaleformValueArg{VScaleformValue(std::u16string(name->text)),
                                                             VScaleformValue(index),
                                                             VScaleformValue(index > m_progressChapter + 1)});
    }
}

void InfiniteTowerDialog_cl::SetText()
{
    // The movie takes the texts by position: the four panel texts, the two key hints with their
    // key names filled in, then the OK text.
    std::vector<std::u16string> texts;
    for (uint16_t id : kPanelTexts)
        texts.push_back(GetUIString(id));
    texts.push_back(FormatUIString(kNextKeyText, {u"SPACE"}));
    texts.push_back(FormatUIString(kCloseKeyText, {u"ESC"}));
    texts.push_back(GetUIString(kOkUIText));
    InvokeRoot("SetText", TextArgs(texts));
}

void InfiniteTowerDialog_cl::SetSelectedStage()
{
    // This is the stage being climbed, not m_selectedStage, which follows the player's clicks.
    InvokeRoot("SetInfiniteMazeSelectedStage", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(m_currentStage))});
}

void InfiniteTowerDialog_cl::ShowInGameView()
{
    // If the movie does not take the call, visibility and m_viewState stay as they were, so the
    // state does not claim a view that is not up. SetListVisible and ShowResultView keep the same
    // rule.
    if (!InvokeRoot("InfiniteMazeInGameVisible", VScaleformValueArg{VScaleformValue(true)})) return;
    SetVisible(true);
    m_viewState = kViewInTower;
    RefreshPadFocus();
}

void InfiniteTowerDialog_cl::SetListVisible(bool visible)
{
    // Reset even if the movie call below fails. TakeChapterPopup has to be asked before this, or a
    // completed chapter is reported with kChapterLeftPopup.
    m_towerCompleted = false;
    if (!InvokeRoot("InfiniteMazeVisible", VScaleformValueArg{VScaleformValue(visible)})) return;
    SetVisible(visible);
    m_viewState = visible ? kViewList : kViewNone;
    if (visible) RefreshPadFocus();
}

void InfiniteTowerDialog_cl::ShowResultView(bool cleared)
{
    const char* function = cleared ? "InfiniteMazeClearVisible" : "InfiniteMazeFailedVisible";
    if (!InvokeRoot(function, VScaleformValueArg{VScaleformValue(true)})) return;
    SetVisible(true);
    m_viewState = cleared ? kViewCleared : kViewFailed;
    RefreshPadFocus();
}

void InfiniteTowerDialog_cl::RefreshPadFocus()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // The pad's focus is built only in the panel's UI mode and while GetUseGamePad gives 0; any
    // other value leaves it alone.
    if (!panel || !panel->IsUIMode() || COptionManager::GetInstance().GetUseGamePad() != 0) return;
    BuildGamePadPanel();
}

void InfiniteTowerDialog_cl::BuildGamePadPanel()
{
    // The view state doubles as the movie's pad mode, so the values of the view constants are part
    // of what the movie expects.
    SetPadMode(m_viewState);
    SetPadStart(0);
}

void InfiniteTowerDialog_cl::SetPadMode(int32_t mode)
{
    if (mode < 0) return;
    InvokeRoot("SetPadMode", VScaleformValueArg{VScaleformValue(mode)});
    // The pad's focus starts over on the panel's first group, as the cash shop's does.
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    pad.ActivatePanel(kTowerGamePadPanel);
    pad.SetCurrentGroupId(0);
}

void InfiniteTowerDialog_cl::SetPadStart(int32_t tab)
{
    DynamicGamepadPannel_withTab(*this, tab).StartFocus();
}

void InfiniteTowerDialog_cl::HideResultViews()
{
    if (!HasFlashRoot()) return;
    InvokeRoot("InfiniteMazeClearVisible", VScaleformValueArg{VScaleformValue(false)});
    InvokeRoot("InfiniteMazeFailedVisible", VScaleformValueArg{VScaleformValue(false)});
    // Leaving kViewCleared here matters: otherwise Update would bring the result back in a later
    // frame, if the widget were hidden, and Escape or Enter would send the next-stage request
    // again.
    m_viewState = kViewNone;
}

void InfiniteTowerDialog_cl::ShowStageResult(bool cleared)
{
    if (!ReachesMovie({PendingKind::kResult, false, false, cleared})) return;
    // A countdown left from an earlier failure must not run on under a new result, or it would
    // take the player out of the tower after a clear.
    StopExitCountdown();
    ShowResultView(cleared);
    if (cleared)
    {
        // m_currentStage is still the stage just cleared, as RequestNextStage counts it up later.
        // The selection is set before the reward lists because they read it, and the player may
        // have clicked another stage.
        m_selectedStage = m_currentStage;
        SetClearText();
        SetRewardLists(kClearRewards);
        if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayActSound(kTowerClearSound, kClearSoundKind);
    }
    else
    {
        StartExitCountdown();
        SetFailedText();
    }
    ToggleCursorMode();
}

void InfiniteTowerDialog_cl::SetClearText()
{
    std::vector<std::u16string> texts;
    for (uint16_t id : kClearTexts)
        texts.push_back(GetUIString(id));
    // With five stages to a chapter, clearing stage 4 takes the first pair and clearing stage 5
    // the second. Either way the movie gets eight texts in a fixed order: four, the pair, the
    // footer and the clear time.
    const auto& wayOn = m_currentStage < kStagesPerChapter ? kClearWayOnTexts : kClearLastStageTexts;
    for (uint16_t id : wayOn)
        texts.push_back(GetUIString(id));
    texts.push_back(GetUIString(kClearFooterText));
    texts.push_back(m_clearTimeText);
    InvokeRoot("SetInfiniteMazeClearText", TextArgs(texts));
}

void InfiniteTowerDialog_cl::SetFailedText()
{
    std::vector<std::u16string> texts;
    for (uint16_t id : kFailedTexts)
        texts.push_back(GetUIString(id));
    InvokeRoot("SetInfiniteMazeFailedText", TextArgs(texts));
}

void InfiniteTowerDialog_cl::SetFailedMessage(int32_t seconds)
{
    // One is added because the caller passes the truncated remainder: 9.4 seconds left arrive as 9
    // and are shown as 10, and the last second reads 1, not 0.
    InvokeRoot("SetInfiniteMazeFailedMessage",
               VScaleformValueArg{VScaleformValue(FormatUIString(kFailedCountdownText, {DecimalText(seconds + 1)}))});
}

// Fills the stage's list of the given kind and the mission list beside it. The stage's item is the
// key: without its row neither BP nor mission reward is added, and the mission list keeps what it
// showed.
void InfiniteTowerDialog_cl::SetRewardLists(int32_t kind)
{
    if (kind < 0 || kind >= static_cast<int32_t>(kRewardLists.size())) return;
    if (!HasFlashRoot() || !GetInGamePanel() || !TowerEntrance()) return;
    const tb_Infinite_Tower* chapter = SelectedChapterRow();
    const RewardListFunctions& list = kRewardLists[static_cast<size_t>(kind)];
    InvokeRoot(list.clear, VScaleformValueArg{VScaleformValue()});
    if (!chapter) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const uint32_t* itemId = StageEntry(chapter->f10_14, m_selectedStage);
    const tb_Item* item = itemId ? tables->GetItem(*itemId) : nullptr;
    if (!item) return;
    const uint32_t* bp = StageEntry(chapter->f20_24, m_selectedStage);
    const int32_t bpAmount = bp ? static_cast<int32_t>(*bp) : 0;
    // BP comes first in the list and is left out at an amount of 0.
    if (const tb_UI_String* bpName = tables->FindUIString(kBpText); bpAmount > 0 && bpName)
        AddRewardRow(bpName->text.c_str(), bpAmount, kBpIcon, list.add);
    if (const tb_item_script* script = tables->FindItemScript(item->Item_Script_ID))
        AddRewardRow(script->itemName.c_str(), *StageEntry(chapter->f15_19, m_selectedStage),
                     TowerIconPath(script->iconName.c_str()), list.add);
    const RewardListFunctions& mission = kRewardLists[kClearMissionList];
    InvokeRoot(mission.clear, VScaleformValueArg{VScaleformValue()});
    // The mission reward comes from m_stageReward rather than from the chapter row: value3 is the
    // item's id and short2 its count.
    const tb_Item* missionItem = tables->GetItem(static_cast<uint32_t>(m_stageReward.value3));
    const tb_item_script* missionScript = missionItem ? tables->FindItemScript(missionItem->Item_Script_ID) : nullptr;
    if (missionScript)
        AddRewardRow(missionScript->itemName.c_str(), m_stageReward.short2, TowerIconPath(missionScript->iconName.c_str()),
                     mission.add);
}

void InfiniteTowerDialog_cl::AddRewardRow(const std::u16string& name, int32_t count, const std::string& icon,
                                          const char* function)
{
    InvokeRoot(function, VScaleformValueArg{VScaleformValue(name), VScaleformValue(u"X " + DecimalText(count)),
                                            VScaleformValue(icon)});
}

uint16_t InfiniteTowerDialog_cl::TakeChapterPopup(std::u16string& chapterName)
{
    if (m_chapterName.empty()) return 0;
    // Taking the name empties it, so the pop-up comes once per loaded chapter: a second call gives
    // 0 and leaves the caller's string alone.
    chapterName = std::exchange(m_chapterName, {});
    return m_towerCompleted ? kChapterCompletedPopup : kChapterLeftPopup;
}

void InfiniteTowerDialog_cl::RequestNextStage()
{
    HideResultViews();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_INFINITE_TOWER_ENTER_NEXT_STAGE();
    // The stage is counted up without waiting for an answer. From the last stage it goes one past
    // kStagesPerChapter, which marks the tower as completed for TakeChapterPopup and makes
    // LoadChapterView show nothing.
    ++m_currentStage;
    if (m_currentStage > kStagesPerChapter) m_towerCompleted = true;
}

void InfiniteTowerDialog_cl::ExitTower()
{
    m_towerCompleted = false;
    HideResultViews();
    // Stopped here too, since the player may leave by button or Enter while it runs; a countdown
    // left running would send the exit request a second time.
    StopExitCountdown();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
}

void InfiniteTowerDialog_cl::StartExitCountdown()
{
    m_countdownRunning = true;
    m_countdownRemaining = kExitCountdownSeconds;
    // Starts at the full number, so the first frame that brings the remainder below it already
    // sends a message: from 10 seconds, 9.98 truncates to 9, differs from 10 and is shown as 10.
    m_countdownShown = static_cast<int32_t>(kExitCountdownSeconds);
}

bool InfiniteTowerDialog_cl::TickExitCountdown(float timeDelta)
{
    // A countdown that is not running counts as over. RunExitCountdown therefore tests
    // m_countdownRunning itself first, or it would leave the tower in every idle frame.
    if (!m_countdownRunning) return true;
    m_countdownRemaining -= timeDelta;
    return m_countdownRemaining < 0.0f;
}

void InfiniteTowerDialog_cl::RunExitCountdown(float timeDelta)
{
    if (!m_countdownRunning) return;
    if (TickExitCountdown(timeDelta))
    {
        ExitTower();
        StopExitCountdown();
        return;
    }
    const int32_t whole = static_cast<int32_t>(m_countdownRemaining);
    // The truncated value changes once a second, so the movie gets a new message then and not in
    // each frame.
    if (whole == m_countdownShown) return;
    SetFailedMessage(whole);
    m_countdownShown = whole;
}

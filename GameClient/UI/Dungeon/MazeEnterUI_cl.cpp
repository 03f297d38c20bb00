/*
 * Fills the maze entrance from the tables, the local player and the quests in progress, and hands
 * each piece to the movie through calls on its root clip. OpenGate runs OpenMazeList, which sets
 * the portal row and box id the other methods read, and then opens the window or reserves the
 * opening. The movie's clicks come back through kCallbacks and change the selected slot and the
 * difficulty remembered for each box. Event boosts can arrive before or after the list, so both
 * paths end in RefreshEventBoost.
 */
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"

#include <algorithm>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/QuestRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kMazeProgressText = 8000;
// Conditions of an accepted episode that may point at a maze: in progress, and the first one still open.
constexpr int32_t kMazeConditionRunning = 5;
constexpr int32_t kMazeConditionOpen = 4;

// A condition that names the maze group and either no maze or this maze among its twelve.
bool MazeConditionPointsAt(const tb_Quest_Condition& condition, int32_t mazeId, int32_t mazeGroup)
{
    // The group has to match even when the maze is named. A condition for group 7 with twelve zero
    // ids marks every maze of that group; one that lists only maze 70 marks that maze alone.
    if (static_cast<int32_t>(condition.naviMazeGroup) != mazeGroup) return false;
    const auto& ids = condition.naviMazeIds;
    const bool none = std::all_of(ids.begin(), ids.end(), [](uint32_t id) { return id == 0; });
    return none || std::find(ids.begin(), ids.end(), static_cast<uint32_t>(mazeId)) != ids.end();
}
} // namespace

// The number in each row matches the arguments its handler reads: slot and difficulty for entering
// and matching, a single value for the list, the difficulty and the reward item. Both cancel names
// lead to the same handler.
const MovieCallbackRows<MazeEnterUI_cl> MazeEnterUI_cl::kCallbacks = {
    {"onClickEnterBtn", 2, &MazeEnterUI_cl::_OnClickEnterBtn},
    {"onClickCancelBtn", MovieCallback<MazeEnterUI_cl>::kAnyArgs, &MazeEnterUI_cl::_OnClickCancelBtn},
    {"onClickMazeCancelBtn", MovieCallback<MazeEnterUI_cl>::kAnyArgs, &MazeEnterUI_cl::_OnClickCancelBtn},
    {"onClickAutoMatchingBtn", 2, &MazeEnterUI_cl::_OnClickAutoMatchingBtn},
    {"onClickMazeList", 1, &MazeEnterUI_cl::_OnClickMazeList},
    {"onChangeMazeDifficulty", 1, &MazeEnterUI_cl::_OnChangeMazeDifficulty},
    {"onOverProgressRewardItem", 1, &MazeEnterUI_cl::_OnOverProgressRewardItem},
    {"onOutProgressRewardItem", MovieCallback<MazeEnterUI_cl>::kAnyArgs, &MazeEnterUI_cl::_OnOutProgressRewardItem},
};

void MazeEnterUI_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The view compares the characters, not the pointers. Other registered names need nothing
    // beyond the base class's handling.
    if (std::string_view(name) != kRootClip) return;
    // The movie receives these by position, with the three difficulty names in a row in the order
    // of the difficulty index, so an inserted text would shift all that follow it.
    InvokeRoot("SetText", VScaleformValueArg{u"W", u"S", GetUIString(8003), u"A", u"D", GetUIString(8004),
                                             FormatUIString(8005, {u"SPACE"}), FormatUIString(8006, {u"ESC"}),
                                             GetUIString(31049), GetUIString(EntranceRules::kDifficultyNames[0]),
                                             GetUIString(EntranceRules::kDifficultyNames[1]), GetUIString(EntranceRules::kDifficultyNames[2]),
                                             GetUIString(60503)});
}

bool MazeEnterUI_cl::ReserveToggle(int32_t kind, int32_t, VTypedObject*)
{
    if (!(kSlot.loadType & DialogSlot::kOnDemand)) return false;
    // If the slot were loaded on demand, the base would get dialog type -1 and no data, whatever
    // the caller passed.
    return UIObjectOf::ReserveToggle(kind, -1, nullptr);
}

void MazeEnterUI_cl::ProcessToggleReservation()
{
    // The row and box id were left by the OpenMazeList call in OpenGate. The list is built again
    // because that first pass ran without a root clip to receive it. Both values are passed by
    // value, so OpenMazeList can overwrite the members while it works.
    if (!m_portalRow) return;
    OpenMazeList(m_portalRow->id, m_eventBoxId);
    SetOpenUI(true);
}

void MazeEnterUI_cl::SetMazeOnOff(bool open, int32_t difficulty) const
{
    InvokeRoot("MazeOnOff", VScaleformValueArg{open, VScaleformValue(static_cast<double>(difficulty))});
}

int32_t MazeEnterUI_cl::GetPartyEntryType(int32_t entryMode)
{
    const bool inParty = CParty::GetInstance().IsParty();
    if (entryMode == 1) return inParty ? 5 : 1;
    if (entryMode == 2) return inParty ? 2 : 6;
    return entryMode;
}

int32_t MazeEnterUI_cl::GetStoredDifficulty(int32_t eventBoxId) const
{
    // A lookup with find adds no entry for a gate where no difficulty was ever chosen.
    const auto found = m_difficultyByBox.find(eventBoxId);
    return found == m_difficultyByBox.end() ? 0 : found->second;
}

bool MazeEnterUI_cl::OpenGate(int32_t portalId, int32_t eventBoxId)
{
    // The id is narrowed to 16 bits below; without this check 65536 would turn into portal 0 and
    // -1 into 65535.
    if (portalId < 0 || portalId > UINT16_MAX) return false;
    // The movie shows and hides its root itself on "MazeOnOff", so the open flag says whether it is shown; a gate
    // touched again under the shown list leaves the list and its box as they are.
    if (m_isOpen) return false;
    // Listing comes before opening, because SetOpenUI looks up the stored difficulty by the box id
    // set here.
    OpenMazeList(static_cast<uint16_t>(portalId), eventBoxId);
    if (HasFlashRoot())
        SetOpenUI(true);
    else
        ReserveToggle(2, kWidgetIndex, nullptr);
    return true;
}

// ---- the list ----

void MazeEnterUI_cl::OpenMazeList(uint16_t portalId, int32_t eventBoxId)
{
    // Returns before anything is cleared, so the previous row, box id and list stay as they were.
    if (!EntranceRules::PlaySceneExists() || !LocalPlayerView::Exists()) return;
    InvokeRoot("MazeClear");
    m_eventBoxId = eventBoxId;
    const GameTableManager* tables = GameTableManager::GetInstance();
    // An unknown portal leaves the row null. The movie is still cleared and then gets an empty
    // gate name and the progress of group 0, so nothing of the last gate's progress remains.
    m_portalRow = tables ? tables->Find<tb_Maze_Portal>(portalId) : nullptr;
    std::u16string gateName;
    const CSharePointManager::MazeSharePoint* rewardEntry = nullptr;
    int32_t progressGroup = 0;
    if (m_portalRow)
    {
        gateName = GetUIString(m_portalRow->nameTextId);
        // All three marks are switched off first, since the loop further down only ever switches
        // marks on.
        for (int32_t d = 0; d < kDifficulties; ++d)
            InvokeRoot("SetNewDifficultyMark", VScaleformValueArg{d, false});
        int32_t highest = 0;
        bool newMark[kDifficulties] = {};
        for (int32_t slot = 0; slot < kSlots; ++slot)
            for (int32_t d = 0; d < kDifficulties; ++d)
            {
                const uint16_t mazeId = m_portalRow->MazeId(static_cast<size_t>(d), static_cast<size_t>(slot));
                const tb_Maze_Info* maze = mazeId != 0 ? tables->GetMazeInfo(mazeId) : nullptr;
                if (!maze) continue;
                if (d == 0)
                {
                    // District progress is taken from difficulty 0 alone: the first slot with a
                    // reward entry supplies the share point and its points, the last listed maze
                    // supplies the group whose reward is shown.
                    if (!rewardEntry) rewardEntry = CSharePointManager::GetInstance().FindRewardEntry(maze->ClearGroup());
                    progressGroup = maze->ClearGroup();
                    AddMazeSlot(slot, 0, *maze);
                    continue;
                }
                // AddMazeSlot stands on the left of the && so that it runs for each maze; the
                // other way round, slots would be missing from the list once the highest
                // difficulty was found.
                if (AddMazeSlot(slot, d, *maze) && highest < d) highest = d;
                // Only the first slot's maze decides whether its difficulty is marked as new.
                if (slot == 0 && EntranceRules::IsNewMaze(mazeId)) newMark[d] = true;
            }
        // One unlocked maze is enough for a difficulty, and a higher one brings the lower with it:
        // highest 1 sends true and false, highest 2 sends true and true even if no maze of
        // difficulty 1 is unlocked.
        InvokeRoot("SetEnableDifficulty", VScaleformValueArg{highest > 0, highest > 1});
        for (int32_t d = 1; d < kDifficulties; ++d)
            if (newMark[d]) InvokeRoot("SetNewDifficultyMark", VScaleformValueArg{d, true});
    }
    ShowDistrictProgress(gateName, progressGroup, rewardEntry != nullptr, rewardEntry ? rewardEntry->sharePointId : 0,
                         rewardEntry ? rewardEntry->points : 0);
    // Needs the new row, and sends the stored boosts again for the mazes just listed.
    RefreshEventBoost();
}

void MazeEnterUI_cl::ShowDistrictProgress(const std::u16string& gateName, int32_t progressGroup, bool hasRewardEntry,
                                          int32_t sharePointId, int32_t points) const
{
    // These starting values show step 1 at 0 percent when the gate has no reward entry.
    int32_t stepCount = EntranceRules::kProgressSteps;
    int32_t step = 0;
    int32_t percent = 0;
    bool allDone = false;
    GameTableManager* tables = GameTableManager::GetInstance();
    // Without the share point's row the step and the count keep their starting values.
    if (hasRewardEntry && tables && tables->Find<tb_DS_Point>(static_cast<uint16_t>(sharePointId)))
    {
        const CSharePointManager::Step reached = CSharePointManager::GetInstance().CalcStep(sharePointId, points);
        percent = static_cast<int32_t>(reached.percent);
        step = reached.step;
        stepCount = reached.lastStep;
    }
    // CalcStep's step is turned into an index from 0. With five steps, step 3 becomes index 2 and
    // is shown as 3, while steps 0 and 1 both give index 0 and are shown as 1. Step 6 lies past
    // the last one, so everything counts as done and 5 is shown.
    if (step > stepCount)
    {
        allDone = true;
        step = stepCount;
    }
    else if (step > 0)
    {
        step -= 1;
    }
    const int32_t shownStep = allDone ? step : step + 1;
    // Without the text's row the movie gets an empty progress text, and the bar below is still
    // filled.
    const std::u16string progressText =
        tables && tables->FindUIString(kMazeProgressText)
            ? FormatUIString(kMazeProgressText, {DecimalText(shownStep), DecimalText(stepCount), DecimalText(percent)})
            : std::u16string();
    InvokeRoot("SetTotalProgressText", VScaleformValueArg{gateName, progressText});
    // With every step done the step is the count: after five thresholds it names no reward, before a zero threshold
    // it names the reward placed at the zero.
    const StepReward reward = GetStepReward(progressGroup, step);
    InvokeRoot("SetDSProgressBar",
               VScaleformValueArg{VScaleformValue(static_cast<double>(shownStep)),
                                  VScaleformValue(static_cast<double>(percent)), allDone,
                                  VScaleformValue(static_cast<double>(reward.itemId)), reward.iconPath, reward.grade,
                                  reward.count});
}

bool MazeEnterUI_cl::AddMazeSlot(int32_t slot, int32_t difficulty, const tb_Maze_Info& maze)
{
    const bool cleared = EntranceRules::IsCleared(maze.ClearGroup(), maze.id);
    const bool unlocked = EntranceRules::IsUnlocked(maze);
    const bool levelMet = LocalPlayerView::Level() >= maze.requiredLevel;
    const bool fpMet = maze.RequiredFp() <= EntranceRules::LocalFpTotal();
    InvokeRoot("SetMazeList",
               VScaleformValueArg{VScaleformValue(static_cast<double>(slot)),
                                  VScaleformValue(static_cast<double>(difficulty)), cleared,
                                  VScaleformValue(maze.ListImageName()), GetUIString(maze.nameTextId),
                                  EntranceRules::LevelText(maze.requiredLevel), unlocked && levelMet, levelMet,
                                  VScaleformValue(static_cast<double>(maze.RequiredFp())), fpMet});
    AddQuestMarks(slot, maze.id, maze.ClearGroup(), difficulty);
    // Only the unlocking is returned, so a difficulty can be chosen in the movie while the
    // player's level or FP is still too low for its mazes.
    return unlocked;
}

void MazeEnterUI_cl::AddQuestMarks(int32_t slot, int32_t mazeId, int32_t mazeGroup, int32_t difficulty) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<VScaleformValue> types;
    std::vector<std::u16string> titles;
    // Each episode adds at most one mark, because a return inside the callback ends the work on
    // that episode only and the walk goes on with the next.
    CQuestMgr::GetInstance().GetInProgressEpisodes().ForEach(
        [&](uint32_t, EpisodeInfo* const& episode)
        {
            if (!episode) return;
            // The second bound keeps the index inside the quest array should the stored count
            // exceed its size.
            for (int32_t i = 0; i < episode->questCount && i < static_cast<int32_t>(EpisodeInfo::kMaxQuests); ++i)
            {
                const QuestInfo* condition = episode->quests[static_cast<size_t>(i)].get();
                if (!condition || (condition->state != kMazeConditionRunning && condition->state != kMazeConditionOpen))
                    continue;
                if (episode->record && condition->record && MazeConditionPointsAt(*condition->record, mazeId, mazeGroup))
                {
                    types.emplace_back(static_cast<double>(episode->record->episodeType));
                    const tb_Quest_Script* script = tables->Find<tb_Quest_Script>(episode->record->questScriptId);
                    // A missing script still adds an empty title, because the movie gets types and
                    // titles as two lists matched by position.
                    titles.push_back(script ? std::u16string(script->title) : std::u16string());
                    return;
                }
                // An open condition that does not match ends the search for this episode, while a
                // running one lets it go on. States 5 and 4 with only the second matching give a
                // mark; two conditions in state 4 with only the second matching give none.
                if (condition->state == kMazeConditionOpen) return;
            }
        });
    // Most calls end here without touching the movie when no episode points at the maze.
    if (types.empty()) return;
    InvokeRoot("AddQuestList", VScaleformValueArg{VScaleformValue(static_cast<double>(slot)),
                                                  VScaleformValue(static_cast<double>(difficulty)),
                                                  ToolTip_cl::MakeArray(types), ToolTip_cl::MakeTextArray(titles)});
}

MazeEnterUI_cl::StepReward MazeEnterUI_cl::GetStepReward(int32_t progressGroup, int32_t step)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_DS_Point* row =
        tables && progressGroup > 0 ? tables->Find<tb_DS_Point>(static_cast<uint16_t>(progressGroup)) : nullptr;
    // The step counts from 0, so the value ShowDistrictProgress passes when all steps are done can
    // lie one past the last reward and gives the empty one.
    if (!row || step < 0 || step >= EntranceRules::kProgressSteps) return {};
    StepReward reward;
    reward.itemId = EntranceRules::StepRewardItemId(*row, step);
    uint8_t grade = 0;
    // A reward whose icon cannot be found is returned as wholly empty, not with an item id already
    // filled in.
    if (reward.itemId == 0 || !EntranceRules::ItemIcon(reward.itemId, reward.iconPath, grade)) return {};
    reward.grade = grade;
    reward.count = row->rewardCounts[static_cast<size_t>(step)];
    return reward;
}

void MazeEnterUI_cl::SetEventBoostList(const std::map<int16_t, int16_t>& boosts)
{
    // The new list replaces the old one whole. With no gate listed the refresh does nothing, and
    // OpenMazeList sends the boosts later.
    m_eventBoostList = boosts;
    RefreshEventBoost();
}

void MazeEnterUI_cl::RefreshEventBoost() const
{
    if (!m_portalRow) return;
    const GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t d = 0; d < kDifficulties; ++d)
        for (int32_t slot = 0; slot < kSlots; ++slot)
        {
            // Cast to the map's signed key type, so that lookup and stored key have the same width
            // and sign.
            const auto mazeId = static_cast<int16_t>(m_portalRow->MazeId(static_cast<size_t>(d), static_cast<size_t>(slot)));
            const auto boost = m_eventBoostList.find(mazeId);
            if (boost == m_eventBoostList.end()) continue;
            const tb_Booster* booster = tables->GetBooster(static_cast<uint16_t>(boost->second));
            const tb_Booster_Script* script = tables->Find<tb_Booster_Script>(booster ? booster->scriptId : 0);
            // An unknown booster looks for script 0; if no script row turns up, nothing is sent
            // for this slot.
            if (!script) continue;
            // The image name is stored without its ending, so it is added here.
            InvokeRoot("SetEventBoostInfo",
                       VScaleformValueArg{slot, d, VScaleformValue(script->texts[2] + u".png"),
                                          VScaleformValue(std::u16string(script->texts[1]))});
        }
}

void MazeEnterUI_cl::RemoveTooltip() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr) tooltip->RemoveTooltip(false);
}

void MazeEnterUI_cl::_OnClickMazeList(const VOnExternalInterfaceCall& call)
{
    // Only remembered here, for EnterSelectedMaze. The enter and matching buttons bring a slot of
    // their own with the click.
    m_selectedSlot = EntranceRules::ArgInt(call, 0);
}

void MazeEnterUI_cl::_OnChangeMazeDifficulty(const VOnExternalInterfaceCall& call)
{
    m_selectedDifficulty = EntranceRules::ArgInt(call, 0);
    // SetOpenUI reads this entry when the same gate is opened again and passes it to the movie as
    // the starting difficulty.
    m_difficultyByBox[m_eventBoxId] = m_selectedDifficulty;
    RefreshEventBoost();
}

void MazeEnterUI_cl::_OnOverProgressRewardItem(const VOnExternalInterfaceCall& call)
{
    const double id = call.Arg(0).GetNumber();
    // GetStepReward gives item 0 when there is no reward, and SetDSProgressBar passes it on to the
    // movie, so hovering over an empty reward ends here.
    if (id == 0.0) return;
    RemoveTooltip();
    InGamePanel_cl* panel = GetInGamePanel();
    ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr;
    // The range is tested before the cast, since converting a negative or too large double to an
    // unsigned integer is undefined. A value that is not a number fails the first comparison and
    // finds no item.
    const tb_Item* item = id > 0.0 && id <= UINT32_MAX ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(id))
                                                      : nullptr;
    if (tooltip && item) tooltip->ShowItemRecordTooltip(*item, nullptr, nullptr, nullptr, nullptr, 0, false);
}

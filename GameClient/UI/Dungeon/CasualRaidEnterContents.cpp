// The casual raid entrance's contents: the raid of the game day, its maze list, the element tabs, the
// information panel with its step reward, the opening hours and the ticket.
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"

#include <vector>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/Clock.h"

namespace
{
// The title of each entrance kind.
constexpr uint16_t kRaidKindTitles[] = {732, 733, 9996};
// Shown in place of the count when a maze's entry limit is 0.
constexpr uint16_t kRaidNoLimitText = 18700;
// Sent to the movie when SetEntranceTime finds no opening window to list.
constexpr uint16_t kRaidClosedMessage = 37019;
constexpr uint16_t kRaidTicketLabel = 741;
// The day names by weekday, Sunday first.
constexpr uint16_t kRaidDayNames[] = {37016, 37010, 37011, 37012, 37013, 37014, 37015};
// The game day starts at 09:00 local time.
constexpr uint16_t kRaidGameDayStartHour = 9;
constexpr int32_t kRaidDaysInWeek = 7;
// Windows are numbered 1 to 20 in the key of the opening table, so this bounds the search for a
// day, not the number of rows shown.
constexpr int32_t kRaidWindowsPerDay = 20;
// The limit is shared by both days searched: four windows found under today's keys leave no room
// for tomorrow's.
constexpr size_t kRaidMostWindowsShown = 4;
// The element tabs are those of Monday to Saturday.
constexpr size_t kRaidElementTabs = 6;
// Index of Sunday in the portal record, behind the six entries 0 to 5 that also serve as element
// tabs.
constexpr size_t kRaidSundayEntry = 6;
// Entrance kinds that show a ticket; kind 0 never gets the ticket box, even if its maze names a
// ticket item.
constexpr int32_t kRaidTicketKinds[] = {1, 2};

// Only difficulties 0 to 2 have a name; any other value gives an empty text instead of reading
// past the name table.
std::u16string RaidDifficultyName(int32_t difficulty)
{
    return difficulty >= 0 && difficulty < 3 ? GetUIString(EntranceRules::kDifficultyNames[difficulty]) : std::u16string();
}

// Hours are printed as given, so an end past midnight keeps its value above 23; the callers split
// hours and minutes themselves.
std::u16string RaidClockText(int32_t hours, int32_t minutes)
{
    char16_t text[16];
    WideFormat16(text, u"%02d:%02d", hours, minutes);
    return text;
}

// The weekday of the server's time counted 1 (Sunday) to 7 and its hour; false when the time cannot be read.
bool RaidLocalWeekday(int64_t serverTime, int32_t& day, int32_t& hour)
{
    OS::SystemTime local;
    const bool known = OS::TryToLocalTime(serverTime, local);
    day = known ? local.dayOfWeek + 1 : 1;
    hour = known ? local.hour : 0;
    return known;
}

// Compares with both entries of kRaidTicketKinds by hand, so a third kind added to the array needs
// a third comparison here.
bool IsRaidTicketKind(int32_t kind)
{
    return kind == kRaidTicketKinds[0] || kind == kRaidTicketKinds[1];
}
} // namespace

// Sends the fixed texts as one array in which the position decides the place in the movie. An
// unknown kind sends an empty title rather than dropping the element, which would shift the texts
// behind it.
void CasualRaidEnterUI_cl::SetTexts() const
{
    const bool kindTwo = m_kind == 2;
    std::vector<VScaleformValue> texts = {
        m_kind >= 0 && m_kind < 3 ? GetUIString(kRaidKindTitles[m_kind]) : std::u16string(),
        GetUIString(46108),
        GetUIString(46110),
        GetUIString(kindTwo ? 60251 : 31049),
        GetUIString(37020),
    };
    // The ids are not in counting order, 48407 stands before 48406, so the list cannot be replaced
    // by a loop from 48401 to 48409.
    for (const uint16_t id : {48401, 48402, 48403, 48404, 48405, 48407, 48406, 48408, 48409})
        texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
}

// The portal id passed in is not read: the entry comes from m_portalRecord, which SetMazeData
// therefore sets before it asks for today's entry.
CasualRaidEnterUI_cl::DayEntry CasualRaidEnterUI_cl::GetTodayEntry(int32_t) const
{
    const int64_t now = EntranceRules::ServerTime();
    if (now <= 0 || !m_portalRecord) return {};
    int32_t day = 0;
    int32_t hour = 0;
    // Hours before 09:00 still belong to the previous day. Monday 08:00 is day 2, becomes 1 and
    // reads Sunday's entry 6; Monday 10:00 stays 2 and reads entry 0. Sunday 08:00 falls to 0,
    // which the next line turns into Saturday, 7, entry 5.
    if (!RaidLocalWeekday(now, day, hour) || hour < kRaidGameDayStartHour) day -= 1;
    if (day < 1) day = kRaidDaysInWeek;
    // Day 1 is Sunday, the record's last entry; Monday (2) is its first.
    return m_portalRecord->Day(day == 1 ? kRaidSundayEntry : static_cast<size_t>(day - 2));
}

// Sunday's entry is not searched for an element, and when two days share an element the earlier
// one wins. A key that matches no day gives a zeroed entry, whose maze ids of 0 the callers treat
// as no maze.
CasualRaidEnterUI_cl::DayEntry CasualRaidEnterUI_cl::GetElementEntry(int32_t elementKey) const
{
    if (!m_portalRecord) return {};
    if (elementKey == 0) return GetTodayEntry(m_portalRecord->id);
    for (size_t day = 0; day < kRaidElementTabs; ++day)
        if (m_portalRecord->Day(day).elementKey == elementKey) return m_portalRecord->Day(day);
    return {};
}

// Stores what the later clicks work with (kind, entrance object, portal record, selected maze,
// matching type, sound) and sends the contents to the movie. It runs twice when the movie is not
// loaded yet: first to keep the state, then from ProcessToggleReservation to fill the window.
void CasualRaidEnterUI_cl::SetMazeData(int32_t kind, int32_t portalId, int32_t entranceObjectId)
{
    if (!EntranceRules::PlaySceneExists() || !LocalPlayerView::Exists() || kind == -1) return;
    m_kind = kind;
    m_entranceObjectId = entranceObjectId;
    SetTexts();
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The range is checked before the cast because the table key has 16 bits: portal id 65541
    // would otherwise wrap to 5 and find another portal's row.
    m_portalRecord = tables && portalId >= 0 && portalId <= UINT16_MAX
                         ? tables->Find<tb_DailyMaze_Portal>(static_cast<uint16_t>(portalId))
                         : nullptr;
    if (!m_portalRecord) return;
    const DayEntry today = GetTodayEntry(portalId);
    bool allOpen = false;
    uint16_t mazeId = 0;
    if (kind == 0)
    {
        // Kind 0 opens every element either on a day whose entry carries the all-open key or while
        // the extra-entry flag is set. The maze shown first is then the first one of Monday's
        // entry, not today's.
        allOpen = today.elementKey == kAllOpenElement || CSharePointManager::GetInstance().GetExtraEntryFlag() != 0;
        mazeId = allOpen ? m_portalRecord->Day(0).mazeIds[0] : today.mazeIds[0];
    }
    else
    {
        // The other kinds prefer the day's first difficulty and fall back to the base maze when
        // that slot is 0.
        mazeId = today.mazeIds[0] > 0 ? today.mazeIds[0] : today.baseMazeId;
    }
    // Kept for the ticket tooltip, which reads the selected maze before any button has been
    // clicked.
    m_selectedMazeId = mazeId;
    const tb_Maze_Info* maze = tables->GetMazeInfo(mazeId);
    if (!maze) return;
    // Group 0 makes SetMazeList go by portal instead of by clear group, so an all-open day lists
    // the mazes of every element.
    SetMazeList(allOpen ? 0 : maze->ClearGroup(), portalId);
    // The first maze shown settles the matching type for the whole window. Choosing another
    // element or difficulty does not change it, and both OnClickAutoMatch and OnEscapeEvent branch
    // on it.
    m_matchingType = maze->EntryMode() == 5 ? kForceMatching : kPartyMatching;
    m_entranceSound = maze->EntranceSoundName();
    std::vector<VScaleformValue> tabs;
    // One tab per day from Monday to Saturday, in record order; the keys sent here are the ones
    // GetElementEntry can resolve.
    for (size_t day = 0; day < kRaidElementTabs; ++day) tabs.emplace_back(m_portalRecord->Day(day).elementKey);
    InvokeRoot("SetElementSort", VScaleformValueArg(std::move(tabs)));
    SetMazeInfo(*maze, today, allOpen);
    if (CRaidOpenTimeManager::GetInstance().HasOpenControl(mazeId)) SetEntranceTime(mazeId);
    // Everything else is already sent at this point, so leaving here only omits the ticket box.
    if (maze->TicketItemId() == 0 || !IsRaidTicketKind(kind)) return;
    const tb_Item* ticket = tables->GetItem(maze->TicketItemId());
    const tb_item_script* script = ticket ? tables->Find<tb_item_script>(ticket->Item_Script_ID) : nullptr;
    // A missing item or script row leaves the icon or grade empty, but the label is still sent.
    InvokeRoot("SetDistrictInfo", VScaleformValueArg{script ? script->iconName + u".png" : std::u16string(),
                                                     ticket ? GetSlotMaskIconPath(ticket->grade) : std::u16string(),
                                                     GetUIString(kRaidTicketLabel)});
}

// Sends the information panel for one maze: the progress and reward of its clear group, then label
// and value rows, then the element shown. The argument order is the movie's interface and has to
// stay as it is.
void CasualRaidEnterUI_cl::SetMazeInfo(const tb_Maze_Info& maze, const DayEntry& today, bool allOpen) const
{
    int32_t step = 0;
    int32_t percent = 0;
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    if (const CSharePointManager::MazeSharePoint* entry = sharePoints.FindRewardEntry(maze.ClearGroup()))
    {
        const CSharePointManager::Step reached = sharePoints.CalcStep(entry->sharePointId, entry->points);
        percent = static_cast<int32_t>(reached.percent);
        // Turns the 1-based step into an index for the reward arrays: step 3 of 5 becomes 2. Step
        // 0, nothing reached yet, stays 0 and so shows the first reward as well.
        step = reached.step >= 1 && reached.step <= reached.lastStep ? reached.step - 1 : reached.step;
    }
    const StepReward reward = GetStepReward(maze.ClearGroup(), step);
    // Labels and values are parallel arrays. The second label has an empty value on purpose of
    // position: without it the entry count and the FP would move up one row.
    std::vector<std::u16string> labels = {GetUIString(750), GetUIString(maze.SecondLabelTextId()), GetUIString(744),
                                          GetUIString(740)};
    std::vector<std::u16string> values = {EntranceRules::LevelText(maze.requiredLevel), std::u16string(),
                                          EntriesText(maze, today), DecimalText(maze.RequiredFp())};
    // The optional fifth row adds to both arrays together, which keeps them the same length.
    if (maze.ExtraInfoValue() > 0)
    {
        labels.push_back(GetUIString(753));
        values.push_back(DecimalText(maze.ExtraInfoValue()));
    }
    // The item id travels as a double because it is an unsigned 32-bit number: a double holds each
    // of those exactly, while ids above 2147483647 would not fit a signed integer. The movie hands
    // it back to _OnOverRewardItem.
    InvokeRoot("SetMazeInfo",
               VScaleformValueArg{m_kind, static_cast<int32_t>(maze.EntranceMovieValue()),
                                  GetUIString(maze.nameTextId), GetUIString(8001), percent,
                                  static_cast<int32_t>(maze.difficulty), ToolTip_cl::MakeTextArray(labels),
                                  ToolTip_cl::MakeTextArray(values),
                                  allOpen ? static_cast<int32_t>(kAllOpenElement) : maze.elementKey, reward.iconPath,
                                  reward.gradeFrame, reward.count, VScaleformValue(static_cast<double>(reward.itemId)),
                                  false});
}

// Counted on the day's base maze, whatever the chosen difficulty.
std::u16string CasualRaidEnterUI_cl::EntriesText(const tb_Maze_Info& maze, const DayEntry& today) const
{
    if (maze.EntryLimit() == 0) return GetUIString(kRaidNoLimitText);
    const CSharePointManager& counts = CSharePointManager::GetInstance();
    const auto base = static_cast<int16_t>(today.baseMazeId);
    if (counts.GetExtraEntryFlag() != 0 && maze.ExtraEntryLimit() != 0)
    {
        // With the flag set, a limit of 2, 1 extra entry, 1 normal entry used and 1 extra used,
        // this reads "2 / 3(+1)".
        const int32_t count = counts.GetEnterMazeCount(base) + counts.GetEnterMazeLimitCount(base);
        return DecimalText(count) + u" / " + DecimalText(maze.EntryLimit() + maze.ExtraEntryLimit()) + u"(+" +
               DecimalText(maze.ExtraEntryLimit()) + u")";
    }
    return DecimalText(counts.GetEnterMazeCount(base)) + u" / " + DecimalText(maze.EntryLimit());
}

// Reads the reward row by clear group. The step must already be a 0-based index below
// kProgressSteps; anything else gives an empty reward.
CasualRaidEnterUI_cl::StepReward CasualRaidEnterUI_cl::GetStepReward(int32_t mazeGroup, int32_t step)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_DS_Point* row =
        tables && mazeGroup > 0 ? tables->Find<tb_DS_Point>(static_cast<uint16_t>(mazeGroup)) : nullptr;
    if (!row || step < 0 || step >= EntranceRules::kProgressSteps) return {};
    StepReward reward;
    reward.itemId = EntranceRules::StepRewardItemId(*row, step);
    uint8_t grade = 0;
    // When the icon cannot be found the item id is still returned, with no grade frame and a count
    // of 0.
    if (reward.itemId == 0 || !EntranceRules::ItemIcon(reward.itemId, reward.iconPath, grade)) return reward;
    reward.gradeFrame = GetSlotMaskIconPath(grade);
    reward.count = row->rewardCounts[static_cast<size_t>(step)];
    return reward;
}

// Calls the movie once for each listed maze, in table order, with the local player's level and FP
// judged against that maze.
void CasualRaidEnterUI_cl::SetMazeList(int32_t groupKey, int32_t portalId) const
{
    if (!HasFlashRoot() || !EntranceRules::PlaySceneExists() || !GetInGamePanel()) return;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t level = LocalPlayerView::Level();
    const int32_t fp = EntranceRules::LocalFpTotal();
    for (const tb_Maze_Info& maze : tables->GetTable<tb_Maze_Info>())
    {
        // The all-open day (group key 0) lists the portal's mazes.
        const bool listed = groupKey != 0 ? maze.ClearGroup() == groupKey : maze.portalId == portalId;
        if (!listed) continue;
        const bool levelMet = level >= maze.requiredLevel;
        // Key 0 is caught here because GetElementEntry would answer it with today's entry and
        // label a maze without an element with today's.
        const DayEntry element = maze.elementKey != 0 ? GetElementEntry(maze.elementKey) : DayEntry{};
        const std::u16string elementName =
            element.elementKey != 0 ? GetUIString(element.elementNameTextId) : std::u16string();
        InvokeRoot("SetMazeList",
                   VScaleformValueArg{maze.elementKey, static_cast<int32_t>(maze.difficulty),
                                      RaidDifficultyName(maze.difficulty), EntranceRules::IsCleared(maze.ClearGroup(), maze.id),
                                      GetUIString(maze.ListNameTextId()), EntranceRules::LevelText(maze.requiredLevel),
                                      EntranceRules::IsUnlocked(maze) && levelMet, levelMet,
                                      static_cast<int32_t>(maze.RequiredFp()), fp >= maze.RequiredFp(), elementName});
    }
}

// Collects the opening windows under today's and tomorrow's keys and sends them as three parallel
// arrays of day, start and end, or the closed message when there are none. The weekday is the
// calendar one, without the 09:00 shift of GetTodayEntry.
void CasualRaidEnterUI_cl::SetEntranceTime(int32_t mazeId) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->GetMovieInstance() || !HasFlashRoot()) return;
    int32_t today = 0;
    int32_t hour = 0;
    RaidLocalWeekday(EntranceRules::ServerTime(), today, hour);
    const GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<std::u16string> days;
    std::vector<std::u16string> starts;
    std::vector<std::u16string> ends;
    // The modulo wraps Saturday to Sunday: day 7 gives 7 % 7 + 1 = 1, day 3 gives 4.
    for (const int32_t day : {today, today % kRaidDaysInWeek + 1})
        for (int32_t window = 1; window <= kRaidWindowsPerDay && days.size() < kRaidMostWindowsShown; ++window)
        {
            // Maze 1234, day 2, window 3 makes key 12340203. The sum is built in 64 bits and
            // compared with the key's range, so a large maze id finds no row instead of wrapping
            // onto another maze's.
            const int64_t key = static_cast<int64_t>(mazeId) * 10000 + day * 100 + window;
            const tb_Maze_OpenControl* row =
                key <= UINT32_MAX ? tables->Find<tb_Maze_OpenControl>(static_cast<uint32_t>(key)) : nullptr;
            // Gaps in the window numbers are allowed: a missing row is skipped and the search goes
            // on to 20.
            if (!row || row->f2 != today) continue;
            const int32_t startHour = row->openTime / 100;
            const int32_t startMinute = row->openTime % 100;
            // The time is stored as hour * 100 + minute. For 2330 and a length of 90 minutes this
            // is 30 + 30 = 60, which carries one hour: 23 + 1 + 1 = 25 and 0 minutes left,
            // "25:00".
            const int32_t minutes = startMinute + row->lengthMinutes % 60;
            days.push_back(GetUIString(kRaidDayNames[(today - 1) % kRaidDaysInWeek]));
            starts.push_back(RaidClockText(startHour, startMinute));
            // The end is not wrapped at midnight: 23:00 and 120 minutes end at 25:00.
            ends.push_back(RaidClockText(startHour + row->lengthMinutes / 60 + minutes / 60, minutes % 60));
        }
    if (days.empty())
    {
        InvokeRoot("SetEnteranceTimeMessage", VScaleformValueArg{GetUIString(kRaidClosedMessage)});
        return;
    }
    InvokeRoot("SetEnteranceTimeInfo", VScaleformValueArg{ToolTip_cl::MakeTextArray(days),
                                                          ToolTip_cl::MakeTextArray(starts),
                                                          ToolTip_cl::MakeTextArray(ends)});
}

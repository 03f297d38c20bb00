/*
 * Keeps the ranking lists for operations, time-attack raids, tower chapters and PvP, and has the
 * view show them as server messages arrive. Init fills four maps from the game tables, and the
 * Receive methods then write into the entries found there. The raid, tower and PvP lists are
 * dropped until Init has run, while operation pages are stored at any time and may add their own
 * entry. Raid and tower lists go through a begin step that empties the old list and an add step
 * per ranker. The Find and Get methods at the end read the same maps and answer null or 0 when
 * nothing matches.
 */
#include "GameClient/Manager/CRankingManager.h"

#include <algorithm>

#include "GameClient/Manager/IRankingView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kWeeklyTitleText = 60126;
constexpr uint16_t kSeasonTitleText = 60125;
constexpr const char16_t* kWeeklyTitleFallback = u"주간랭킹";
constexpr const char16_t* kSeasonTitleFallback = u"시즌랭킹";
// The raid kinds whose time attacks are ranked.
constexpr uint8_t kRankedRaidKinds[] = {2, 8};
// Upper limit on how many of the player's own values are read from one tower message, however many
// chapters the table has.
constexpr size_t kTowerOwnValues = 15;
// Ranks 1 to 5 have a slot in a tower chapter; any other rank is dropped.
constexpr int32_t kTowerSlots = 5;
// The pages of the ranking window that show the lists of the time attacks, the tower chapters and District 6.
constexpr int32_t kRaidPage = 1;
constexpr int32_t kTowerPage = 2;
constexpr int32_t kDistrict6Page = 3;

// Leaves the text untouched when the row is missing, so the caller must look at the result and not
// at the string.
bool FindText(uint16_t textId, std::u16string& text)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(textId);
    if (row) text = row->text;
    return row != nullptr;
}

std::u16string TextOr(uint16_t textId, const char16_t* fallback)
{
    std::u16string text;
    return FindText(textId, text) ? text : std::u16string(fallback);
}

// Sorts in ascending order, best rank first. The sort is not stable, so entries with equal ranks
// may come out in either order.
template <class Ranker> void SortByRank(std::vector<Ranker>& rankers)
{
    std::sort(rankers.begin(), rankers.end(), [](const Ranker& a, const Ranker& b) { return a.rank < b.rank; });
}

// Walks the map in its own iteration order. With the keys 3, 7 and 9, position 1 gives 7 and
// position 3 gives 0. The 0 stands for "no such position", so a caller cannot tell it from a real
// key 0.
template <class Map> auto KeyAt(const Map& map, size_t position) -> typename Map::key_type
{
    if (position >= map.size()) return 0;
    return std::next(map.begin(), static_cast<std::ptrdiff_t>(position))->first;
}

// The index is a place in the list counted from 0, not a rank; past the end the answer is 0.
template <class Rankers> uint32_t RankerIdAt(const Rankers& rankers, size_t index)
{
    return index < rankers.size() ? rankers[index].charId : 0;
}

// The format must hold exactly one %d, because a single int32_t is passed with it.
void Log(const char* format, int32_t value)
{
    CDebugLog::GetInstance()->ShowLog(2, format, value);
}
} // namespace

void CRankingManager::Clear()
{
    ClearOperationRankings(false);
    m_casualRaidRankings.clear();
    m_towerChapters.clear();
    m_pvpRankings.clear();
    // From here on the raid, tower and PvP lists are ignored until Init runs again. The view stays
    // set.
    m_initialised = 0;
}

// The raid rankings must exist before the rewards are read, since each reward is attached to a
// ranking already in the map. The flag is set last, when every map is filled.
void CRankingManager::Init()
{
    InitOperationRankings();
    InitCasualRaidRankings();
    InitCasualRaidRewards();
    InitTowerChapters();
    InitPvPRankings();
    m_initialised = 1;
}

void CRankingManager::InitOperationRankings()
{
    for (const tb_Operation_Info& row : GameTableManager::GetInstance()->GetTable<tb_Operation_Info>())
        m_operationRankings[row.id] = OperationRankingInfo{};
}

void CRankingManager::InitCasualRaidRankings()
{
    for (const tb_Rank_Reward& row : GameTableManager::GetInstance()->GetTable<tb_Rank_Reward>())
    {
        // Several reward rows can share one maze. The index operator makes a null pointer for a
        // new maze, and only that null is filled: rows for mazes 12, 12 and 15 give two rankings.
        const int32_t mazeId = row.f2;
        auto& ranking = m_casualRaidRankings[mazeId];
        if (ranking) continue;
        ranking = std::make_unique<CasualRaidRanking>();
        ranking->mazeId = mazeId;
    }
}

void CRankingManager::InitCasualRaidRewards()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const tb_Rank_Reward& row : tables->GetTable<tb_Rank_Reward>())
    {
        const auto ranking = m_casualRaidRankings.find(row.f2);
        // The counts keep only their low eight bits, to fit the byte fields: 20 stays 20, but 300
        // would become 44.
        if (ranking == m_casualRaidRankings.end()) continue;
        // The row: maze id, a value, first and last rank, label text, the two items and their counts.
        CasualRaidReward reward{.value = static_cast<int32_t>(row.f3),
                                .rankFrom = row.f4_6[0],
                                .rankTo = row.f4_6[1],
                                .labelTextId = row.f4_6[2],
                                .itemCount1 = static_cast<uint8_t>(row.f9_10[0] & 0xff),
                                .itemCount2 = static_cast<uint8_t>(row.f9_10[1] & 0xff),
                                .itemId1 = row.f7_8[0],
                                .itemId2 = row.f7_8[1]};
        reward.itemName1 = tables->GetItemName(reward.itemId1);
        reward.itemName2 = tables->GetItemName(reward.itemId2);
        ranking->second->rewards.push_back(std::move(reward));
    }
}

void CRankingManager::InitTowerChapters()
{
    for (const tb_Infinite_Tower& row : GameTableManager::GetInstance()->GetTable<tb_Infinite_Tower>())
    {
        auto chapter = std::make_unique<TowerChapterRanking>();
        // A chapter whose name has no text row gets no entry, so later messages for it find
        // nothing to update.
        if (!FindText(row.f2, chapter->name)) continue;
        chapter->chapterId = row.id;
        m_towerChapters[row.id] = std::move(chapter);
    }
}

// Both entries are made even without their text rows, thanks to the built-in titles. Their keys
// are compared with the kind a PvP message carries.
void CRankingManager::InitPvPRankings()
{
    auto weekly = std::make_unique<PvPRanking>();
    weekly->title = TextOr(kWeeklyTitleText, kWeeklyTitleFallback);
    m_pvpRankings[kWeeklyPvP] = std::move(weekly);
    auto season = std::make_unique<PvPRanking>();
    season->title = TextOr(kSeasonTitleText, kSeasonTitleFallback);
    m_pvpRankings[kSeasonPvP] = std::move(season);
}

// A list can arrive in several pages, which are appended to what is stored.
// ClearOperationRankings(true) has to run before the same list is received anew, or the old
// rankers stay in front of the new ones.
void CRankingManager::ReceiveOperationRankingList(const OperationRankingInfo& page)
{
    // The page is copied whole only when the operation has no entry yet. Entries made by Init
    // already exist, so their fields are filled one by one below, the operation id included, as
    // Init leaves it at its default.
    const auto [stored, added] = m_operationRankings.try_emplace(page.operationId, page);
    OperationRankingInfo& ranking = stored->second;
    if (added)
        ranking.ranks.reserve(kOperationRankerReserve);
    else
    {
        ranking.ranks.insert(ranking.ranks.end(), page.ranks.begin(), page.ranks.end());
        ranking.leadingValue = page.leadingValue;
        ranking.operationId = page.operationId;
        ranking.season = page.season;
        ranking.myRank = page.myRank;
    }
    // Sorting and showing wait for the last page: with pages of 50, 50 and 20 rankers, the 120 are
    // sorted once, on the third. Without a view or an in-game panel the page is stored but neither
    // sorted nor shown.
    if (!m_view || !m_view->HasInGamePanel() || page.lastPage != 1) return;
    SortByRank(ranking.ranks);
    // The toggle is reached only while the dialog is closed, so it cannot close one that is open.
    if (m_view->IsRankingDialogOpen())
        m_view->UpdateOperationRankingInfo(page.operationId);
    else
        m_view->ToggleRankingDialog();
}

// The fourth value is the result code. Only 0 disables the take button, and only with the in-game
// panel present, while the message box opens either way. Codes other than 0, 1 and 2 do nothing.
void CRankingManager::ReceiveRankingReward(const STFourIntInfo& reply)
{
    if (!m_view) return;
    switch (reply.values[3])
    {
    case 0:
        if (m_view->HasInGamePanel()) m_view->DisableTakeReward();
        m_view->OpenMessageBox(kRewardTakenPopup);
        break;
    case 1:
        m_view->OpenMessageBox(kRewardTakenBeforePopup);
        break;
    case 2:
        m_view->OpenMessageBox(kRewardRefusedPopup);
        break;
    default:
        break;
    }
}

void CRankingManager::ReceiveCasualRaidRankingList(const STRankTimeAttackList& list)
{
    if (!m_initialised) return;
    const tb_Maze_Info* maze = GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(list.mazeId));
    if (!maze)
    {
        Log("ReceiveCasualRaidRankingList Invalid MapID : [%d]", list.mazeId);
        return;
    }
    // A maze that exists but is of another kind is logged and its list dropped before anything
    // stored changes.
    if (std::find(std::begin(kRankedRaidKinds), std::end(kRankedRaidKinds), maze->kind) == std::end(kRankedRaidKinds))
    {
        Log("ReceiveCasualRaidRankingList Wrong MazeType : [%d]", maze->kind);
        return;
    }
    // A maze of a ranked kind may still have no reward rows and so no ranking. Each step below
    // then logs the id and stores nothing.
    SetCasualRaidMyRankingInfo(list.mazeId, list.own.rank, list.own.result);
    BeginAddCasualRaidRankerInfo(list.mazeId);
    for (const CasualRaidRanker& ranker : list.ranks)
        AddCasualRaidRankerInfo(ranker);
    EndAddCasualRaidRankerInfo(list.mazeId);
    if (m_view) m_view->RefreshPageIfShown(kRaidPage, list.mazeId);
}

bool CRankingManager::SetCasualRaidMyRankingInfo(int32_t mazeId, uint16_t rank, int32_t result)
{
    const auto ranking = m_casualRaidRankings.find(mazeId);
    if (ranking == m_casualRaidRankings.end())
    {
        Log("SetCasualRaidMyRankingInfo Invalid MapID : [%d]", mazeId);
        return false;
    }
    ranking->second->ownRank = rank;
    ranking->second->ownResult = result;
    // Tells a received result of 0 apart from no result received yet.
    ranking->second->ownResultPresent = 1;
    return true;
}

bool CRankingManager::BeginAddCasualRaidRankerInfo(int32_t mazeId)
{
    const auto ranking = m_casualRaidRankings.find(mazeId);
    if (ranking == m_casualRaidRankings.end())
    {
        Log("BeginAddCasualRaidRankerInfo Invalid MapID : [%d]", mazeId);
        return false;
    }
    ranking->second->rankers.clear();
    return true;
}

void CRankingManager::AddCasualRaidRankerInfo(const CasualRaidRanker& ranker)
{
    // The ranker is filed under its own maze id, not under the one given to the begin step.
    const auto ranking = m_casualRaidRankings.find(ranker.mazeId);
    if (ranking == m_casualRaidRankings.end())
    {
        Log("AddCasualRaidRankerInfo Invalid MapID : [%d]", ranker.mazeId);
        return;
    }
    ranking->second->rankers.push_back(ranker);
}

// Must follow the last added ranker, since adding only appends and GetCasualRaidRankerId reads by
// position.
void CRankingManager::EndAddCasualRaidRankerInfo(int32_t mazeId)
{
    const auto ranking = m_casualRaidRankings.find(mazeId);
    if (ranking == m_casualRaidRankings.end())
    {
        Log("EndAddCasualRaidRankerInfo Invalid MapID : [%d]", mazeId);
        return;
    }
    SortByRank(ranking->second->rankers);
}

// Progress is the highest chapter id cleared. With progress 3, chapters 1 to 3 are cleared, 4 is
// current and 5 onwards are locked; with 0, chapter 1 is current.
void CRankingManager::ReceiveInfiniteTowerInfo(int32_t progress)
{
    for (auto& [chapterId, chapter] : m_towerChapters)
    {
        if (progress >= chapterId)
            chapter->state = TowerChapterRanking::kCleared;
        else if (progress + 1 == chapterId)
            chapter->state = TowerChapterRanking::kCurrent;
        else
            chapter->state = TowerChapterRanking::kLocked;
    }
}

void CRankingManager::ReceiveInfiniteTowerRanking(const STRankTowerList* list)
{
    if (!list || !m_initialised) return;
    // Stage values go by the position of the slot in the message, while the rankers further down
    // are placed by their rank.
    if (const auto chapter = m_towerChapters.find(list->chapterId); chapter != m_towerChapters.end())
        for (size_t stage = 0; stage < list->slots.size(); ++stage)
            chapter->second->stageValues[stage] = static_cast<uint32_t>(list->slots[stage].stageValue);
    // The own values carry no chapter id and cover all chapters, not just the one in the message:
    // the first value goes to the first chapter in map order, and so on until the values or the
    // chapters run out.
    size_t ownValue = 0;
    for (auto it = m_towerChapters.begin(); it != m_towerChapters.end() && ownValue < kTowerOwnValues; ++it)
        it->second->ownValue = list->ownValues[ownValue++];
    BeginSteelGraveChapterRankerInfo(list->chapterId);
    for (const STRankTowerSlot& slot : list->slots)
        AddSteelGraveChapterRankerInfo(slot.ranker);
    if (m_view) m_view->RefreshPageIfShown(kTowerPage, list->chapterId);
}

void CRankingManager::BeginSteelGraveChapterRankerInfo(int32_t chapterId)
{
    const auto chapter = m_towerChapters.find(chapterId);
    if (chapter == m_towerChapters.end())
    {
        Log("BeginSteelGraveChapterRankerInfo Invalid MapID : [%d]", chapterId);
        return;
    }
    // Empties every slot first, so a rank absent from the new list does not keep its former
    // holder.
    chapter->second->slots = {};
}

void CRankingManager::AddSteelGraveChapterRankerInfo(const STRankTowerInfo& ranker)
{
    const auto chapter = m_towerChapters.find(ranker.ChapterId());
    const int32_t rank = ranker.Rank();
    // Rank 1 goes to index 0 and rank 5 to index 4. The range check keeps the index inside the
    // slots, and placing by rank makes sorting needless.
    if (chapter == m_towerChapters.end() || rank < 1 || rank > kTowerSlots) return;
    chapter->second->slots[static_cast<size_t>(rank - 1)] = TowerRankerSlot{.filled = 1,
                                                                            .filledByte = 1,
                                                                            .classId = ranker.classId,
                                                                            .iconId = ranker.iconId,
                                                                            .result = ranker.result,
                                                                            .name = ranker.name,
                                                                            .secondText = {}};
}

// The message holds the whole list, so it replaces the stored entries instead of adding to them. A
// null list or an unknown kind changes nothing.
void CRankingManager::ReceivePvPRanking(const STRankPvpList* list)
{
    if (!list || !m_initialised) return;
    const auto ranking = m_pvpRankings.find(list->kind);
    if (ranking == m_pvpRankings.end()) return;
    PvPRanking& pvp = *ranking->second;
    pvp.ownRank = list->own.rank;
    pvp.ownValue = list->own.value;
    pvp.entries = list->ranks;
    SortByRank(pvp.entries);
    pvp.loaded = 1;
    if (m_view) m_view->RefreshPageIfShown(kDistrict6Page, list->kind);
}

// With keep, only the rankers go: the entries, their ids and the own rank stay, ready for a new
// first page. Without it the entries go too, and pointers from FindOperationRanking become
// invalid.
void CRankingManager::ClearOperationRankings(bool keep)
{
    if (!keep)
    {
        m_operationRankings.clear();
        return;
    }
    for (auto& [operationId, ranking] : m_operationRankings)
        ranking.ranks.clear();
}

// Appends to the caller's vector without emptying it first.
void CRankingManager::GetOperationIds(std::vector<uint32_t>& ids) const
{
    for (const auto& [operationId, ranking] : m_operationRankings)
        ids.push_back(operationId);
}

void CRankingManager::GetCasualRaidMazeIds(std::vector<int32_t>& ids) const
{
    for (const auto& [mazeId, ranking] : m_casualRaidRankings)
        ids.push_back(mazeId);
}

uint32_t CRankingManager::GetOperationIdAt(size_t position) const
{
    return KeyAt(m_operationRankings, position);
}

int32_t CRankingManager::GetCasualRaidMazeIdAt(size_t position) const
{
    return KeyAt(m_casualRaidRankings, position);
}

int32_t CRankingManager::GetTowerChapterIdAt(size_t position) const
{
    return KeyAt(m_towerChapters, position);
}

const OperationRankingInfo* CRankingManager::FindOperationRanking(uint32_t operationId) const
{
    const auto ranking = m_operationRankings.find(operationId);
    return ranking == m_operationRankings.end() ? nullptr : &ranking->second;
}

const CasualRaidRanking* CRankingManager::FindCasualRaidRanking(int32_t mazeId) const
{
    const auto ranking = m_casualRaidRankings.find(mazeId);
    return ranking == m_casualRaidRankings.end() ? nullptr : ranking->second.get();
}

// The map owns the chapter; Clear destroys it and another Init replaces it, so the pointer must
// not be held across either.
const TowerChapterRanking* CRankingManager::FindTowerChapter(int32_t chapterId) const
{
    const auto chapter = m_towerChapters.find(chapterId);
    return chapter == m_towerChapters.end() ? nullptr : chapter->second.get();
}

const PvPRanking* CRankingManager::FindPvPRanking(int32_t kind) const
{
    const auto ranking = m_pvpRankings.find(kind);
    return ranking == m_pvpRankings.end() ? nullptr : ranking->second.get();
}

// The answer is 0 for an unknown operation as well as for an index past the end. Positions follow
// the ranks only once the last page has been sorted.
uint32_t CRankingManager::GetOperationRankerId(uint32_t operationId, size_t index) const
{
    const OperationRankingInfo* ranking = FindOperationRanking(operationId);
    return ranking ? RankerIdAt(ranking->ranks, index) : 0;
}

uint32_t CRankingManager::GetCasualRaidRankerId(int32_t mazeId, size_t index) const
{
    const CasualRaidRanking* ranking = FindCasualRaidRanking(mazeId);
    return ranking ? RankerIdAt(ranking->rankers, index) : 0;
}

uint32_t CRankingManager::GetPvPRankerId(int32_t kind, size_t index) const
{
    const PvPRanking* ranking = FindPvPRanking(kind);
    return ranking ? RankerIdAt(ranking->entries, index) : 0;
}

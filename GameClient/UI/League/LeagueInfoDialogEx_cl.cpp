/*
 * Draws the parts of the league window that move with the league's progress and turns the player's
 * skill and emblem clicks into server packets. Opening builds the skill list and emblem directly;
 * after that, updates look at the pending refresh bits and call the redraw each one stands for.
 * The redraws read their state from CLeagueManager and write it into the Flash movie. Clicks come
 * in through the callback table, are checked against that same state and end in a message box, and
 * its confirm button sends the packet. The picked emblem lives in two members that are reset from
 * the league's card whenever the emblem or the master pop-up is refreshed.
 */
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"

#include <map>

#include "GameClient/GameObject/Player/PlayerNamePlate.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint16_t kProgressLevelReachedText = 28123;
constexpr uint16_t kProgressLevelBenefitsText = 28229;
constexpr uint16_t kProgressSkillPointText = 28221;
constexpr uint16_t kProgressSkillCostText = 28244;
constexpr uint16_t kProgressExpTooltipText = 28222;
constexpr int32_t kProgressLeagueChatChannel = 4;
constexpr int32_t kProgressLeagueChatCategory = 2;
constexpr int32_t kProgressHeaderFundsUnitKind = 1;
// Only needs to exceed the one-second gate in Update, so the first update after opening already
// serves the pending bits instead of waiting a second.
constexpr float kProgressOpenRefreshTimer = 999.9f;
constexpr uint16_t kProgressSkillPointsShortPopup = 57048;
constexpr uint16_t kProgressFundsShortPopup = 21049;
constexpr uint16_t kProgressFirstLearnPopup = 21047;
constexpr uint16_t kProgressRaisePopup = 21048;
constexpr uint16_t kProgressNoPickPopup = 21060;
constexpr uint16_t kProgressNoCardItemPopup = 21046;
constexpr uint16_t kProgressSameCardPopup = 21061;
constexpr uint16_t kProgressChangeCardPopup = 21045;
constexpr uint16_t kProgressFirstCardPopup = 21059;
constexpr const char* kProgressListFailure = "InitLeagueSkillInfo error setmember dataprovider";

// The columns of a league skill row this window reads.
uint32_t ProgressSkillLevelOf(const tb_League_Skill& row) { return row.f2_9[1]; }
// Id of the row for the skill's next level; OnClickAddSkill takes zero as the end of the chain.
uint32_t ProgressNextRowOf(const tb_League_Skill& row) { return row.f2_9[4]; }
uint16_t ProgressScriptIdOf(const tb_League_Skill& row) { return static_cast<uint16_t>(row.f11_13[2]); }

// Null without table data, for an unknown id and for an id of zero or less. The sign is tested
// before the cast, because -1 would otherwise be looked up as key 4294967295.
const tb_League_Skill* ProgressFindSkillRow(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables && skillId > 0 ? tables->Find<tb_League_Skill>(static_cast<uint32_t>(skillId)) : nullptr;
}

const tb_LeagueSkill_Script* ProgressFindSkillScript(const tb_League_Skill& row)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->Find<tb_LeagueSkill_Script>(ProgressScriptIdOf(row)) : nullptr;
}

// A missing row or script gives an empty path, not a bare ".png", so callers can pass the result
// to the movie without a check of their own.
std::u16string ProgressSkillIconPath(int32_t skillId)
{
    const tb_League_Skill* row = ProgressFindSkillRow(skillId);
    const tb_LeagueSkill_Script* script = row ? ProgressFindSkillScript(*row) : nullptr;
    return script ? std::u16string(script->texts[0]) + u".png" : std::u16string();
}

// Hands a list component its rows as a data provider, no more rows shown than there are; false when the movie
// makes no data provider.
bool ProgressFillLeagueList(VScaleformMovieInstance& movie, const VScaleformValue& list, const VScaleformValue& rows)
{
    // The rows array is the single constructor argument of the provider, so it has to be filled
    // completely by the caller before this call.
    VScaleformValue provider;
    const VScaleformValueArg source{rows};
    if (!movie.CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source)) return false;
    // A list that refuses the provider is only logged and the function still returns true; false
    // is kept for the case where no provider could be made.
    if (!list.SetMember("dataProvider", provider)) CDebugLog::GetInstance()->ShowLog(2, "%s", kProgressListFailure);
    VScaleformValue rowCount;
    // The row count is only ever lowered here: a list showing 8 rows that gets 3 entries drops to
    // 3, while with 12 entries it stays at 8.
    if (list.GetMember("rowCount", rowCount) && rowCount.IsNumber() && rowCount.GetNumber() > rows.GetArraySize())
        list.SetMember("rowCount", VScaleformValue(rows.GetArraySize()));
    // List components defer their redraw, so this forces it once the provider and the row count
    // are both in place.
    list.Apply("validateNow");
    return true;
}

// Opens a box with up to three texts; places without a text are passed as null and a fourth text
// would be ignored. The pointers lead into the caller's temporary strings, which live only until
// this call returns. Without a message box nothing opens and the callback is not run, so no packet
// goes out.
void ProgressPopup(uint16_t popupId, MessageBoxCallback callback = nullptr, std::initializer_list<std::u16string> args = {})
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string* texts = args.begin();
    const auto arg = [&](size_t i) { return i < args.size() ? texts[i].c_str() : nullptr; };
    box->OpenPopup(popupId, popupId, std::move(callback), arg(0), arg(1), arg(2));
}
} // namespace

// The strings are the names the movie calls by and must match it exactly. The handlers that read
// arguments check the argument count themselves before touching them.
const MovieCallbackRows<LeagueInfoDialogEx_cl> LeagueInfoDialogEx_cl::kCallbacks = {
    {"onClickAddLeagueSkill", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs, &LeagueInfoDialogEx_cl::_OnClickAddSkill},
    {"onClickLeagueMasterEmblemBtn", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs,
     &LeagueInfoDialogEx_cl::_OnClickEmblemApply},
    {"onSelectEmblemSymbol", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs, &LeagueInfoDialogEx_cl::_OnSelectSymbol},
    {"onSelectEmblemBackground", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs,
     &LeagueInfoDialogEx_cl::_OnSelectBackground},
    {"onOverLeagueSkill", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs, &LeagueInfoDialogEx_cl::_OnOverSkill},
    {"onOutLeagueSkill", MovieCallback<LeagueInfoDialogEx_cl>::kAnyArgs, &LeagueInfoDialogEx_cl::_OnOutSkill},
};

// The base opens first, and the calls below then write into its movie. InitLeagueSkillInfo and
// RefreshEmblem clear their own bits, so the first update does not repeat them, while level,
// experience, funds and records are drawn only when their bits are pending.
void LeagueInfoDialogEx_cl::Open(VTypedObject* argument)
{
    LeagueInfoDialog_cl::Open(argument);
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetMasterPopupTexts();
    InitLeagueSkillInfo();
    RefreshEmblem();
    m_refreshTimer = kProgressOpenRefreshTimer;
}

// The timer is never reset: once the window has opened, every update serves what is pending.
void LeagueInfoDialogEx_cl::Update(float timeDelta)
{
    LeagueInfoDialog_cl::Update(timeDelta);
    if (!IsOpen()) return;
    m_refreshTimer += timeDelta;
    if (m_refreshTimer <= 1.0f) return;
    ServeRefreshBits();
}

// Works on one snapshot of the bits, and the called methods clear their own bit, so a bit raised
// during the pass for a method that has already run stays for the next update. With 0x14 pending,
// the level is drawn first, then both skill lists, and the skill points twice, since they have no
// bit of their own and go along with either change.
void LeagueInfoDialogEx_cl::ServeRefreshBits()
{
    const uint32_t bits = GetRefreshBits();
    if (bits & kRefreshMainPage) RefreshExp();
    if (bits & kRefreshFunds) RefreshFunds();
    if (bits & kRefreshLevel)
    {
        RefreshLevel();
        RefreshSkillPoint();
    }
    if (bits & kRefreshCard) RefreshEmblem();
    if (bits & kRefreshSkills)
    {
        // FillMasterSkillLists clears nothing; the bit both lists share is cleared by
        // InitLeagueSkillInfo, so the two calls belong together.
        FillMasterSkillLists();
        InitLeagueSkillInfo();
        RefreshSkillPoint();
    }
    if (bits & kRefreshRecords) RefreshRecordList();
}

void LeagueInfoDialogEx_cl::RefreshMasterPopup()
{
    FillMasterSkillLists();
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // The card packs two mark ids, the symbol in the low 16 bits and the background in the high
    // 16: 0x00030007 is symbol 7 on background 3. The unsigned cast makes the shift fill with
    // zeros. Both picks must be set before FillEmblemLists, which preselects them.
    const auto card = static_cast<uint32_t>(leagues.GetMyLeague().value7);
    m_selectedSymbol = card & 0xFFFF;
    m_selectedBackground = card >> 16;
    FillEmblemLists();
    RefreshSkillPoint();
}

void LeagueInfoDialogEx_cl::SetMasterPopupTexts() const
{
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupSkillText", UITextArgs({28240, 28241, 28259}));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupEmblemText", UITextArgs({28234, 28232, 28233, 1}));
}

void LeagueInfoDialogEx_cl::RefreshExp()
{
    // The bit is cleared before the checks, here and in the other redraws that own one. A redraw
    // that cannot run, for instance without a league, is therefore dropped and not retried until
    // the bit is raised again.
    ClearRefreshBits(kRefreshMainPage);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !HasFlashRoot()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    const tb_League_Info* row = CLeagueManager::FindLevelRow(league.Level());
    // Without a level row, or with a requirement of zero, the league's own experience stands in as
    // the requirement, so 500 points are passed to the movie as 500 of 500.
    const double needed = row && row->experienceNeeded != 0 ? row->experienceNeeded : static_cast<double>(league.value4);
    InvokeRoot("SetLeagueExp", VScaleformValueArg{static_cast<double>(league.value4), needed});
    SetLeagueName(league.name, GetExpPercent(league.Level(), league.value4));
}

void LeagueInfoDialogEx_cl::RefreshFunds()
{
    ClearRefreshBits(kRefreshFunds);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !HasFlashRoot()) return;
    GetMovieValue(kRootClip).SetMember(
        "valueTxt1.text",
        VScaleformValue(FormatUnitText(kProgressHeaderFundsUnitKind, static_cast<int32_t>(leagues.GetMyLeague().amount))));
}

void LeagueInfoDialogEx_cl::RefreshLevel()
{
    ClearRefreshBits(kRefreshLevel);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !HasFlashRoot()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    const VScaleformValue root = GetMovieValue(kRootClip);
    root.SetMember("valueTxt0.text", VScaleformValue(DecimalText(league.Level())));
    const tb_League_Info* row = CLeagueManager::FindLevelRow(league.Level());
    // A level without a table row shows zero in the tooltip.
    root.SetMember("tooltipExp.txt1.text",
                   VScaleformValue(FormatUIStringNumber(kProgressExpTooltipText, row ? row->experienceTooltipValue : 0)));
    // The percentage depends on the level as well as on the experience, so the name line is
    // rewritten here too and not only in RefreshExp.
    SetLeagueName(league.name, GetExpPercent(league.Level(), league.value4));
}

// flags[0] holds the unspent points, the same number OnClickAddSkill compares with a skill's cost;
// the second number is the total.
void LeagueInfoDialogEx_cl::RefreshSkillPoint() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeMovie(kMasterPopupClip, "SetLeagueSkillPoint",
                VScaleformValueArg{FormatUIString(
                    kProgressSkillPointText, {DecimalText(leagues.GetMyLeague().flags[0]), DecimalText(leagues.GetTotalSkillPoints())})});
}

// An emblem picked and not applied is given up for the league's own card.
void LeagueInfoDialogEx_cl::RefreshEmblem()
{
    ClearRefreshBits(kRefreshCard);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !HasFlashRoot()) return;
    const auto card = static_cast<uint32_t>(leagues.GetMyLeague().value7);
    // Only the members are reset here. The marked entries in the pop-up's lists are written by
    // FillEmblemLists, which runs from RefreshMasterPopup.
    m_selectedSymbol = card & 0xFFFF;
    m_selectedBackground = card >> 16;
    const auto images = PlayerNamePlate::LeagueMarkImages(card);
    InvokeRoot("SetLeagueEmblem", VScaleformValueArg{images[0], images[1]});
}

// Lists the learned skills only, whereas the master pop-up also shows those still to be learned.
// When the movie has no such list the method leaves with the bit already cleared.
void LeagueInfoDialogEx_cl::InitLeagueSkillInfo()
{
    ClearRefreshBits(kRefreshSkills);
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue list;
    VScaleformValue rows;
    if (!movie || !root.GetMember("LeagueSkill.SkillList", list) || list.IsUndefined() || !movie->CreateArray(rows))
        return;
    const auto skills = CLeagueManager::GetInstance().GetLeagueSkills();
    for (const auto& [slot, skill] : skills)
    {
        VScaleformValue item;
        // The object is created last, so skills that are not learned or have no table row are
        // skipped without allocating anything in the movie.
        if (!skill.learned || !ProgressFindSkillRow(skill.skillId) || !movie->CreateObject(item)) continue;
        item.SetMember("iconpath0", VScaleformValue(ProgressSkillIconPath(skill.skillId)));
        item.SetMember("iconnum0", VScaleformValue(static_cast<double>(skill.currentLevel)));
        item.SetMember("iconEnabled", VScaleformValue(true));
        // Carries the slot and not the skill id, because FindLeagueSkill and the click and tooltip
        // handlers work by slot.
        item.SetMember("id", VScaleformValue(slot));
        rows.PushBack(item);
    }
    ProgressFillLeagueList(*movie, list, rows);
}

void LeagueInfoDialogEx_cl::FillMasterSkillLists() const
{
    const VScaleformValue popup = GetMovieValue(kMasterPopupClip);
    VScaleformMovieInstance* movie = popup.GetMovie();
    VScaleformValue basicList;
    VScaleformValue normalList;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Both lists must be present before either is filled, so the page is not updated by half when
    // the movie lacks one of them.
    if (!movie || !popup.GetMember("box1.BasicList", basicList) || !popup.GetMember("box1.NormalList", normalList) ||
        basicList.IsUndefined() || normalList.IsUndefined() || !leagues.IsInLeague())
        return;
    VScaleformValue basic;
    VScaleformValue normal;
    if (!movie->CreateArray(basic) || !movie->CreateArray(normal)) return;
    const uint8_t level = leagues.GetMyLeague().Level();
    for (const auto& [slot, skill] : leagues.GetLeagueSkills())
    {
        VScaleformValue item;
        if (!movie->CreateObject(item)) continue;
        item.SetMember("iconpath0", VScaleformValue(ProgressSkillIconPath(skill.skillId)));
        item.SetMember("id", VScaleformValue(slot));
        // This flag picks the list, not whether the skill can be used: skills without it go to the
        // basic list with icon and level only, the others to the normal list with cost and button.
        if (!skill.enabled)
        {
            item.SetMember("iconnum0", VScaleformValue(static_cast<double>(skill.currentLevel)));
            item.SetMember("iconEnabled", VScaleformValue(skill.learned ? 1 : 0));
            basic.PushBack(item);
            continue;
        }
        item.SetMember("txt0", VScaleformValue(FormatUIString(
                                   kProgressSkillPointText, {DecimalText(skill.currentLevel), DecimalText(skill.maxLevel)})));
        item.SetMember("txt1", VScaleformValue(FormatUIStringNumber(kProgressSkillCostText, skill.nextValueA)));
        item.SetMember("iconEnabled", VScaleformValue(skill.learned));
        // The button looks at the level alone: level 5 meets a requirement of 5. Points and funds
        // are tested on the click, where OnClickAddSkill can say which one is short.
        item.SetMember("btnEnabled", VScaleformValue(level >= skill.requirement));
        item.SetMember("bMaster", VScaleformValue(skill.maxed));
        normal.PushBack(item);
    }
    // Without a data provider for the first list the second is left as it is.
    if (ProgressFillLeagueList(*movie, basicList, basic)) ProgressFillLeagueList(*movie, normalList, normal);
}

// Fills the symbol and background lists and marks the current picks in them, so m_selectedSymbol
// and m_selectedBackground must be up to date before the call.
void LeagueInfoDialogEx_cl::FillEmblemLists() const
{
    const VScaleformValue popup = GetMovieValue(kMasterPopupClip);
    VScaleformMovieInstance* movie = popup.GetMovie();
    if (!movie) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Returns the position of the picked mark, or -1 when the list is missing or holds no such
    // mark. With mark ids 4, 7 and 9 and a pick of 7 the result is 1; if an id occurs twice the
    // first one counts.
    const auto fill = [&](const char* member, const std::vector<CLeagueManager::LeagueMark>& marks, uint32_t picked)
    {
        VScaleformValue list;
        VScaleformValue rows;
        int32_t index = -1;
        if (!popup.GetMember(member, list) || list.IsUndefined() || !movie->CreateArray(rows)) return index;
        for (size_t i = 0; i < marks.size(); ++i)
        {
            VScaleformValue item;
            if (!movie->CreateObject(item)) continue;
            item.SetMember("iconpath0", VScaleformValue(marks[i].imageFile));
            item.SetMember("id", VScaleformValue(static_cast<uint32_t>(marks[i].markId)));
            rows.PushBack(item);
            if (index == -1 && static_cast<uint32_t>(marks[i].markId) == picked) index = static_cast<int32_t>(i);
        }
        ProgressFillLeagueList(*movie, list, rows);
        // Set after the provider, because the index refers to the new rows; -1 leaves nothing
        // selected.
        list.SetMember("selectedIndex", VScaleformValue(index));
        return index;
    };
    const int32_t symbol = fill("box2.SymbolList", leagues.GetSymbolMarks(), m_selectedSymbol);
    const int32_t background = fill("box2.BackgroundList", leagues.GetBackgroundMarks(), m_selectedBackground);
    // The button follows the skill that opens the emblem, and OnClickEmblemApply tests the same
    // condition again before it asks for confirmation.
    popup.SetMember("box2.btn.enabled", VScaleformValue(leagues.IsLeagueSkillActive(kEmblemSkillSlot)));
    VScaleformValue preview;
    // Without a marked entry the preview is cleared, so it does not go on showing an earlier pick.
    if (symbol == -1 && popup.GetMember("box2.Symbol", preview)) preview.Apply("Clear");
    if (background == -1 && popup.GetMember("box2.Background", preview)) preview.Apply("Clear");
}

void LeagueInfoDialogEx_cl::RefreshRecordList()
{
    ClearRefreshBits(kRefreshRecords);
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue list;
    VScaleformValue rows;
    if (!movie || !root.GetMember("list2.StileList", list) || list.IsUndefined() || !movie->CreateArray(rows)) return;
    for (const CLeagueManager::HistoryEntry& record : CLeagueManager::GetInstance().GetHistory())
    {
        VScaleformValue item;
        if (!movie->CreateObject(item)) continue;
        std::u16string elapsed;
        // Leaves the text empty while the server clock is unknown, so the record still appears,
        // without an age. A record 90,000 seconds old takes the day text, since 90,000 / 86,400 is
        // 1; one of 7,200 seconds takes the hour text. The age is worked out at redraw time and
        // does not advance until the records are drawn again.
        FormatElapsedTime(record.time, elapsed);
        item.SetMember("txt0", VScaleformValue(record.text));
        item.SetMember("txt1", VScaleformValue(elapsed));
        rows.PushBack(item);
    }
    ProgressFillLeagueList(*movie, list, rows);
}

// The new level is read back from the league manager, so the manager must already hold it when
// this is called. The window may be closed: the chat and the inventory are served at once, while
// the bits stay pending.
void LeagueInfoDialogEx_cl::OnLeagueLevelUp()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !GetInGamePanel()) return;
    AddRefreshBits(kRefreshLevel);
    const uint8_t level = leagues.GetMyLeague().Level();
    const tb_League_Info* row = CLeagueManager::FindLevelRow(level);
    // A level without a table row counts as granting no points, which drops the second chat line,
    // and the league inventory is then given zero slots.
    const uint32_t granted = row ? row->skillPoints : 0;
    if (FindDialog<ChattingDialog_cl>())
    {
        AddChatLine(FormatUIStringNumber(kProgressLevelReachedText, level), kProgressLeagueChatChannel, kProgressLeagueChatCategory);
        if (granted > 0)
            AddChatLine(FormatUIStringNumber(kProgressLevelBenefitsText, granted), kProgressLeagueChatChannel, kProgressLeagueChatCategory);
    }
    if (LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>())
        inventory->SetSlotCount(row ? static_cast<int32_t>(row->inventorySlotCount) : 0);
    AddRefreshBits(kRefreshMainPage);
    if (IsOpen()) RefreshLeagueHeader();
}

// The checks run from points to level to funds and stop at the first failure, so a league short of
// both points and funds is told only about the points. A level that is too low ends silently, as
// the button for it is already disabled by FillMasterSkillLists.
void LeagueInfoDialogEx_cl::OnClickAddSkill(int32_t slot)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const CLeagueManager::LeagueSkill* skill = leagues.FindLeagueSkill(slot);
    if (!skill) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    // Having exactly the cost is enough: 3 points pay for a cost of 3, and 2 open the box.
    if (league.flags[0] < skill->nextValueA)
    {
        ProgressPopup(kProgressSkillPointsShortPopup);
        return;
    }
    if (league.Level() < skill->requirement) return;
    if (league.amount < static_cast<int64_t>(skill->nextValueB))
    {
        ProgressPopup(kProgressFundsShortPopup);
        return;
    }
    const tb_League_Skill* row = ProgressFindSkillRow(skill->skillId);
    if (!row) return;
    // Only the low byte of the row id goes into the packet, so 258 is sent as 2. A first learning
    // sends the current row's byte with upgrade 0.
    auto skillByte = static_cast<uint8_t>(skill->skillId & 0xFF);
    uint8_t upgrade = 0;
    if (skill->learned)
    {
        // Raising sends the byte of the following row with upgrade 1. A learned skill whose row
        // names no successor, or one missing from the table, stops here without a box.
        const tb_League_Skill* next = ProgressNextRowOf(*row) != 0 ? ProgressFindSkillRow(static_cast<int32_t>(ProgressNextRowOf(*row))) : nullptr;
        if (!next) return;
        upgrade = 1;
        skillByte = static_cast<uint8_t>(next->id & 0xFF);
    }
    const tb_LeagueSkill_Script* script = ProgressFindSkillScript(*row);
    if (!script) return;
    const uint16_t popup = ProgressSkillLevelOf(*row) == 1 ? kProgressFirstLearnPopup : kProgressRaisePopup;
    // Copied into locals because the box answers later, when the skill and league references of
    // this call may no longer hold.
    const auto leagueId = league.leagueId;
    const auto me = static_cast<int32_t>(MyLeagueCharacterId());
    ProgressPopup(
        popup,
        [leagueId, me, skillByte, upgrade](int32_t button)
        {
            if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_SKILL_LEARN(leagueId, me, skillByte, upgrade);
            return true;
        },
        {std::u16string(script->texts[1]), DecimalText(skill->nextValueA), DecimalText(skill->nextValueB)});
}

// The picks are validated, the change item is located if one is needed, and the new card is sent
// on confirmation. The inventory dialog must exist even for a first card, although no item is
// looked up then.
void LeagueInfoDialogEx_cl::OnClickEmblemApply()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = panel ? panel->Find<InventoryDialog_cl>() : nullptr;
    if (!inventory) return;
    if (m_selectedSymbol == 0 || m_selectedBackground == 0)
    {
        ProgressPopup(kProgressNoPickPopup);
        return;
    }
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || !leagues.IsLeagueSkillActive(kEmblemSkillSlot)) return;
    const auto card = static_cast<uint32_t>(leagues.GetMyLeague().value7);
    // Stays zero for the first card, which uses up no item.
    int32_t itemSlot = 0;
    if (card != 0)
    {
        // The item is looked for before the picks are compared, so a player without it is told
        // about the item even when the emblem is unchanged.
        const VUserInterfaceItem* item = inventory->FindItemByType(kCardChangeItemType);
        if (!item)
        {
            ProgressPopup(kProgressNoCardItemPopup);
            return;
        }
        itemSlot = item->GetContainerSlot();
    }
    // A league without a card cannot match here: its halves are both zero, and zero picks were
    // turned away above.
    if ((card >> 16) == m_selectedBackground && (card & 0xFFFF) == m_selectedSymbol)
    {
        ProgressPopup(kProgressSameCardPopup);
        return;
    }
    const int32_t leagueId = leagues.GetMyLeague().leagueId;
    // Reverses the split made in RefreshEmblem: background 3 and symbol 7 give 0x00030007, or
    // 196615. The masks keep each id inside its own half. The value is fixed before the box opens,
    // so a pick made while it is showing does not alter what is sent.
    const auto newCard = static_cast<int32_t>(((m_selectedBackground & 0xFFFF) << 16) | (m_selectedSymbol & 0xFFFF));
    // The sender writes its second value after its third, as 16 bits: the card goes third, the item's slot second.
    ProgressPopup(card == 0 ? kProgressFirstCardPopup : kProgressChangeCardPopup,
          [leagueId, newCard, itemSlot](int32_t button)
          {
              if (button == 0)
                  CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_CARD_CHANGE(leagueId, itemSlot, newCard, 0);
              return true;
          });
}

// A call without an argument is ignored, so a missing slot is never read as slot zero.
void LeagueInfoDialogEx_cl::_OnClickAddSkill(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount >= 1) OnClickAddSkill(call.Arg(0).GetInt());
}

void LeagueInfoDialogEx_cl::_OnSelectSymbol(const VOnExternalInterfaceCall& call)
{
    // The id is stored unchecked; zero counts as no pick, and OnClickEmblemApply refuses it later.
    if (call.m_iArgCount >= 1) OnSelectSymbol(call.Arg(0).GetUInt());
}

void LeagueInfoDialogEx_cl::_OnSelectBackground(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount >= 1) OnSelectBackground(call.Arg(0).GetUInt());
}

void LeagueInfoDialogEx_cl::_OnOverSkill(const VOnExternalInterfaceCall& call)
{
    // The slot is the second argument, so two are required although the first is not read.
    if (call.m_iArgCount < 2) return;
    const int32_t slot = call.Arg(1).GetInt();
    ToolTip_cl* tooltip = GetToolTip();
    // An unknown slot or a missing tooltip dialog leaves both the display and the runtime flag
    // untouched.
    if (!CLeagueManager::GetInstance().FindLeagueSkill(slot) || !tooltip) return;
    tooltip->ShowLeagueSkillTooltip(slot);
    // Added to the flags already set, so the other runtime flags survive.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

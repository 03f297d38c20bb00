// The NPC talk's function buttons and affinity bar: the buttons from the NPC's three function slots (the league
// services by the player's standing in his league), the service window a button opens with the NPC, and the
// feeling bar and its tooltip per credit grade.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// One row per function type that makes a button: its target dialog and caption.
struct TalkFunctionRow
{
    // Compared with the kind in an NPC's service slot. The target is the dialog type that
    // RunFunction hands to the panel, and the caption is a UI string id.
    uint8_t type;
    int32_t target;
    uint16_t caption;
};
// A kind without a row here gets no button. Kinds may share a dialog: 1 and 16 both open dialog 5
// under the captions 701 and 729. Kinds 7 and 15 have no row because _MakeFuncList handles them
// before it searches the table.
constexpr TalkFunctionRow kTalkFunctionRows[] = {
    {1, 5, 701},    {2, 2, 702},    {3, 7, 703},    {4, 28, 2201},   {6, 21, 706},   {8, 49, 708},
    {9, 89, 723},   {10, 15, 708},  {11, 50, 6043}, {13, 54, 21516}, {16, 5, 729},   {17, 81, 29066},
    {18, 84, 730},
};
constexpr uint8_t kTalkFunctionLeagueFunction = 7;
constexpr uint8_t kTalkFunctionListEndFunction = 15;
// The window of this kind is opened without an NPC, and the NPC's current function is left unset
// for it.
constexpr uint8_t kTalkFunctionNoticeFunction = 17;
constexpr int32_t kTalkFunctionMazeEnterDialog = 15;

// The league services: their modes, dialogs and captions.
constexpr uint16_t kTalkFunctionLeagueCreate = 1;
// These modes travel in the parameter of a league entry, where other entries carry the slot's
// value from the NPC's row. The parameter must therefore be read together with the entry's type.
constexpr uint16_t kTalkFunctionLeagueManage = 2;
constexpr uint16_t kTalkFunctionLeagueEntrust = 3;
constexpr uint16_t kTalkFunctionLeagueInventory = 4;
constexpr uint16_t kTalkFunctionLeagueList = 5;
constexpr int32_t kTalkFunctionLeagueManagerDialog = 37;
constexpr int32_t kTalkFunctionLeagueInventoryDialog = 76;
constexpr int32_t kTalkFunctionLeagueEntrustDialog = 77;
constexpr int32_t kTalkFunctionLeagueListDialog = 56;
constexpr int32_t kTalkFunctionInventorySkill = 1;
// Both founding limits are inclusive: a player of level 20 with exactly 100,000 passes, while
// level 19 or 99,999 brings a popup.
constexpr int32_t kTalkFunctionLeagueCreateLevel = 20;
constexpr int64_t kTalkFunctionLeagueCreateMoney = 100'000;
constexpr int16_t kTalkFunctionEntrustMembers = 2;
constexpr uint8_t kTalkFunctionEntrustLevel = 2;
constexpr uint16_t kTalkFunctionLowLevelPopup = 21000;
constexpr uint16_t kTalkFunctionLowMoneyPopup = 21001;
constexpr uint32_t kTalkFunctionInventoryRight = 4;
constexpr uint16_t kTalkFunctionEntrustPopup = 21011;

// The feeling bar and tooltip.
constexpr uint16_t kTalkFunctionGradeText = 21002;
constexpr uint16_t kTalkFunctionGradeReachedTitle = 21027;
constexpr uint16_t kTalkFunctionGradeOpenTitle = 21028;
constexpr uint16_t kTalkFunctionPackageLineText = 21007;
// The bar and the tooltip use separate state numbers. The 2 here is the bar's reached state, while
// the tooltip uses 2 for a next grade whose points are complete and 4 for a grade already held.
constexpr int32_t kTalkFunctionBarReached = 2;
constexpr int32_t kTalkFunctionTipLocked = 0;
constexpr int32_t kTalkFunctionTipReady = 2;
constexpr int32_t kTalkFunctionTipNext = 3;
constexpr int32_t kTalkFunctionTipReached = 4;
constexpr uint8_t kTalkFunctionItemBenefit = 7;
constexpr uint8_t kTalkFunctionNpcBenefit = 8;
constexpr uint8_t kTalkFunctionPlainBenefit = 9;
constexpr uint8_t kTalkFunctionLastRateBenefit = 10;
constexpr size_t kTalkFunctionTooltipTextLength = 1023;

// The manager is dereferenced at once, so the helpers below may only be called while the tables
// exist.
GameTableManager& TalkFunctionTables()
{
    return *GameTableManager::GetInstance();
}

// Gives an empty name when the script row is missing. The feeling tooltip takes that as a reason
// not to appear, while the function list sends the empty name on.
std::u16string TalkFunctionNpcName(const tb_NPC& row)
{
    const tb_NPC_Script* script = TalkFunctionTables().FindNpcScript(row.nameScriptId);
    return script ? std::u16string(script->name) : std::u16string();
}

std::u16string TalkFunctionItemName(uint32_t itemId)
{
    const tb_Item* item = TalkFunctionTables().GetItem(itemId);
    const tb_item_script* script = item ? TalkFunctionTables().FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}

// The null callback means that nothing follows the player's answer; these popups only tell why a
// service was refused.
void TalkFunctionOpenPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

void TalkFunctionAppendLine(std::u16string& lines, const std::u16string& line)
{
    // The break goes in front of each line but the first, so "a" and then "b" give "a\nb" with no
    // empty line at either end.
    if (!lines.empty()) lines += u"\n";
    lines += line;
}

// One benefit's line: an item's name, the NPC's name, the text as it stands, or a rate in percent.
std::optional<std::u16string> TalkFunctionBenefitLine(const tb_Customer_Benefit& benefit, const std::u16string& npcName)
{
    const std::u16string text = GetUIString(benefit.textId);
    // No value means that the benefit gets no line at all, which differs from an empty line: the
    // caller then adds no break either.
    if (text.empty()) return std::nullopt;
    switch (benefit.kind)
    {
    case kTalkFunctionItemBenefit: return FormatText(std::u16string_view(text), {TalkFunctionItemName(benefit.f6_9[0])});
    case kTalkFunctionNpcBenefit: return FormatText(std::u16string_view(text), {npcName});
    case kTalkFunctionPlainBenefit: return text;
    default: break;
    }
    // The switch has already returned for 7, 8 and 9, so the rates that arrive here are 1 to 6 and
    // 10. The stored value is in hundredths of a percent: 500 is shown as 5 with a percent sign. A
    // kind of 0 or above 10 gives no line.
    if (benefit.kind >= 1 && benefit.kind <= kTalkFunctionLastRateBenefit)
        return FormatText(std::u16string_view(text), {DecimalText(benefit.value / 100), std::u16string(u"%")});
    return std::nullopt;
}
} // namespace

// Turns the NPC's service slots into m_functionEntries. ShowDefaultLayer counts these entries and
// RunFunction picks one by index, so their order is the order of the buttons.
void NPCTalkDialog_cl::_MakeFuncList()
{
    // Emptied before the checks, so a failed lookup leaves no buttons of the previous NPC that
    // could still be clicked.
    m_functionEntries.clear();
    CDebugLog& log = *CDebugLog::GetInstance();
    if (!FindTalkNpc())
    {
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::_MakeFuncList(void* pDataA) => pNpc data is Null !!");
        return;
    }
    const tb_NPC* row = FindTalkNpcRow();
    if (!row)
    {
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpcTB data is Null !!");
        return;
    }
    for (size_t slot = 0; slot < tb_NPC::kServiceSlots; ++slot)
    {
        const uint8_t type = row->ServiceKind(slot);
        if (type == kTalkFunctionListEndFunction) return;
        // One league slot can become up to three buttons, or none, depending on the player's
        // standing. Entries can therefore outnumber slots, and an entry's index is not its slot
        // number.
        if (type == kTalkFunctionLeagueFunction)
        {
            AddLeagueFunctions();
            continue;
        }
        const auto* found = std::find_if(std::begin(kTalkFunctionRows), std::end(kTalkFunctionRows),
                                         [type](const TalkFunctionRow& r) { return r.type == type; });
        if (found != std::end(kTalkFunctionRows))
            m_functionEntries.push_back({type, found->target, row->ServiceValue(slot), found->caption});
    }
    // The NPC's name takes the first place and the captions follow in entry order, so the caption
    // of entry 0 is the second value the movie gets.
    std::vector<VScaleformValue> texts{VScaleformValue(TalkFunctionNpcName(*row))};
    for (const NPCFunctionEntry& entry : m_functionEntries)
        texts.emplace_back(GetUIString(entry.caption));
    InvokeRoot("SetFunctionDialog", VScaleformValueArg(std::move(texts)));
}

// A player without a league gets two buttons, to found one or to see the list. A member gets the
// inventory button only if the league skill is active and he holds the right. The master also gets
// the entrust and manage buttons, so a master with inventory access has three.
void NPCTalkDialog_cl::AddLeagueFunctions()
{
    const CLeagueManager& league = CLeagueManager::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const uint32_t myId = me ? me->GetID() : 0;
    if (!league.IsInLeague())
    {
        m_functionEntries.push_back({kTalkFunctionLeagueFunction, kTalkFunctionLeagueManagerDialog, kTalkFunctionLeagueCreate, 28000});
        m_functionEntries.push_back({kTalkFunctionLeagueFunction, kTalkFunctionLeagueListDialog, kTalkFunctionLeagueList, 28001});
        return;
    }
    if (league.IsLeagueSkillActive(kTalkFunctionInventorySkill) && league.HasAuthority(myId, kTalkFunctionInventoryRight))
        m_functionEntries.push_back({kTalkFunctionLeagueFunction, kTalkFunctionLeagueInventoryDialog, kTalkFunctionLeagueInventory, 28187});
    if (league.IsLeagueMaster(myId))
    {
        m_functionEntries.push_back({kTalkFunctionLeagueFunction, kTalkFunctionLeagueEntrustDialog, kTalkFunctionLeagueEntrust, 28188});
        m_functionEntries.push_back({kTalkFunctionLeagueFunction, kTalkFunctionLeagueManagerDialog, kTalkFunctionLeagueManage, 28189});
    }
}

void NPCTalkDialog_cl::RunFunction(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_functionEntries.size()) return;
    // Taken as a copy because the talk is closed before the entry is used for the last time, so
    // later changes to the list cannot touch it.
    const NPCFunctionEntry entry = m_functionEntries[static_cast<size_t>(index)];
    InGamePanel_cl* panel = GetInGamePanel();
    QuillmarshDialogBase_cl* target = panel ? panel->DialogOfType(entry.target) : nullptr;
    // Toggling a window that is already open would close it, so such a click is dropped and the
    // talk stays open.
    if (!target || target->IsOpen() || entry.target == kTalkFunctionMazeEnterDialog) return;
    // The NPC must be found before CloseTalk, because Close sets the stored id to 0 and a lookup
    // after it would give null.
    CNpc* npc = FindTalkNpc();
    if (!npc) return;
    // The NPC is told which service was chosen before its window opens, so the window can find the
    // kind and the parameter already set. League entries are left out because their parameter is a
    // mode of this dialog and not a value from the NPC's row.
    if (entry.type != kTalkFunctionLeagueFunction && entry.type != kTalkFunctionNoticeFunction)
        npc->SetCurrentFunction(static_cast<uint8_t>(entry.type), entry.parameter);
    // The talk closes first: the service window then opens on its own.
    CloseTalk();
    if (entry.type == kTalkFunctionNoticeFunction)
        panel->Toggle(entry.target, nullptr);
    else if (entry.type != kTalkFunctionLeagueFunction)
        panel->Toggle(entry.target, npc);
    else
        RunLeagueFunction(entry, *npc);
}

// The management window opens in the mode its button names, at the NPC.
void NPCTalkDialog_cl::OpenLeagueManager(int32_t mode, CNpc& npc)
{
    LeagueManagerDialog_cl* manager = FindDialog<LeagueManagerDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    if (!manager || !panel) return;
    // The mode is set before the toggle so that the window opens in it. Without the dialog or the
    // panel nothing happens, and the talk has already been closed by then.
    manager->SetMode(static_cast<LeagueManagerMode>(mode));
    panel->Toggle(kTalkFunctionLeagueManagerDialog, &npc);
}

// Called by RunFunction after the talk has closed, with an NPC and a panel it has already found;
// the entrust case relies on that panel. The parameter selects the service, and an unknown one
// does nothing.
void NPCTalkDialog_cl::RunLeagueFunction(const NPCFunctionEntry& entry, CNpc& npc)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CLeagueManager& league = CLeagueManager::GetInstance();
    switch (entry.parameter)
    {
    case kTalkFunctionLeagueCreate:
    {
        if (!me) return;
        const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // The level is checked before the money, so a player who lacks both sees only the level
        // popup. A missing inventory dialog counts as too little money, since the sum is read from
        // there.
        if (me->GetLevel() < kTalkFunctionLeagueCreateLevel)
            TalkFunctionOpenPopup(kTalkFunctionLowLevelPopup);
        else if (!inventory || inventory->GetMoney() < kTalkFunctionLeagueCreateMoney)
            TalkFunctionOpenPopup(kTalkFunctionLowMoneyPopup);
        else
            OpenLeagueManager(kLeagueManagerFound, npc);
        return;
    }
    case kTalkFunctionLeagueManage:
        OpenLeagueManager(kLeagueManagerDissolve, npc);
        return;
    case kTalkFunctionLeagueEntrust:
        // Asked again although the button is made only for a league master: the list was built
        // when the talk opened, and the player may have lost his league since.
        if (!league.IsInLeague()) return;
        // Both conditions must hold, at least two members and at least league level 2. A league of
        // five members at level 1 still gets the popup.
        if (league.GetMyLeague().MemberCount() < kTalkFunctionEntrustMembers || league.GetMyLeague().Level() < kTalkFunctionEntrustLevel)
            TalkFunctionOpenPopup(kTalkFunctionEntrustPopup);
        else
            panel->Toggle(kTalkFunctionLeagueEntrustDialog, &npc);
        return;
    case kTalkFunctionLeagueInventory:
        // The inventory asks for its rights and its contents itself.
        if (LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>()) inventory->OpenFromNpc(&npc);
        return;
    case kTalkFunctionLeagueList:
        // The list dialog gets the NPC's id before the request goes out, so it is in place when
        // the reply arrives. Unlike the other services, this one toggles no window here.
        if (LeagueListDialog_cl* list = FindDialog<LeagueListDialog_cl>()) list->SetServiceNpcId(npc.GetID());
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_LIST(0);
        return;
    default:
        return;
    }
}

// Sends the visibility first, in both directions, so the bar of an NPC with credit does not stay
// on screen for one without. StartTalk calls this once per talk, so points gained during the talk
// need another call to show.
void NPCTalkDialog_cl::_UpdateFeelingBar() const
{
    const tb_NPC* row = FindTalkNpcRow();
    if (!row) return;
    const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    const NpcCreditInfo* credit = grades.GetNpcCredit(row->creditKey);
    InvokeRoot("SetFeelingBarVisible", VScaleformValueArg{credit != nullptr});
    if (!credit) return;
    const tb_Customer_Grade* next = grades.GetGradeInfo(row->creditKey, -1);
    if (!next) return;
    const int32_t state = grades.IsGradeReached(row->creditKey) ? kTalkFunctionBarReached : 0;
    // The caption is tested before it is formatted, so a missing table text gives an empty string
    // and the bar is still drawn with its points.
    const std::u16string gradeText =
        GetUIString(kTalkFunctionGradeText).empty() ? std::u16string() : FormatUIStringNumber(kTalkFunctionGradeText, credit->grade);
    const int32_t required = next->RequiredPoints();
    // Points and required points are passed twice, before and after the grade. The movie reads its
    // arguments by position, so neither pair can be dropped without moving the others.
    InvokeRoot("SetFeelingBar", VScaleformValueArg{state, gradeText, credit->creditPoints, required,
                                                   static_cast<int32_t>(credit->grade), credit->creditPoints, required});
}

// Describes the grade under the cursor against the one the player holds. With grade 2 held, grades
// 1 and 2 show as reached with full points, grade 3 shows the current points as ready or next, and
// grades 4 and 5 stay locked at 0 points.
void NPCTalkDialog_cl::_ShowFeelingToolTip(int32_t grade) const
{
    const tb_NPC* row = FindTalkNpcRow();
    if (!row) return;
    const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    const NpcCreditInfo* credit = grades.GetNpcCredit(row->creditKey);
    const tb_Customer_Grade* info = credit ? grades.GetGradeInfo(row->creditKey, grade) : nullptr;
    if (!info) return;
    int32_t state = kTalkFunctionTipLocked;
    uint16_t titleId = kTalkFunctionGradeOpenTitle;
    int32_t points = 0;
    const int32_t required = info->RequiredPoints();
    if (credit->grade >= grade)
    {
        // Shows the grade's own requirement instead of the player's current points, so a grade
        // already held appears as a full bar.
        points = required;
        state = kTalkFunctionTipReached;
        titleId = kTalkFunctionGradeReachedTitle;
    }
    else if (grade == credit->grade + 1)
    {
        points = credit->creditPoints;
        // The same test that marks the bar as reached makes the next grade ready here, so the bar
        // and the tooltip agree.
        state = grades.IsGradeReached(row->creditKey) ? kTalkFunctionTipReady : kTalkFunctionTipNext;
    }
    const std::u16string name = TalkFunctionNpcName(*row);
    const std::u16string title = GetUIString(titleId);
    // Without a name or a title the method leaves before any call to the movie, so the tooltip
    // keeps its earlier contents.
    if (name.empty() || title.empty()) return;
    const std::u16string gradeText =
        GetUIString(kTalkFunctionGradeText).empty() ? std::u16string() : FormatUIStringNumber(kTalkFunctionGradeText, grade);
    std::u16string lines;
    // A benefit id without a table row, or one whose text is missing, is passed over, and the
    // remaining benefits close up without a gap.
    for (const uint32_t benefitId : info->benefitIds)
        if (const tb_Customer_Benefit* benefit = TalkFunctionTables().FindCustomerBenefit(benefitId))
            if (const std::optional<std::u16string> line = TalkFunctionBenefitLine(*benefit, name)) TalkFunctionAppendLine(lines, *line);
    InvokeRoot("SetFeelingToolTip", VScaleformValueArg{state, gradeText, name, title,
                                                       BoundedText(std::move(lines), kTalkFunctionTooltipTextLength), points,
                                                       required, VScaleformValue()});
    // The reward is sent in a second call after the main part. If it has no package or no script,
    // that call is left out and the rest of the tooltip still stands.
    _ShowFeelingToolTipItem(info->RewardPackageId());
}

// The one id is looked up both as an item, for the name, icon and grade, and as a package, for the
// contents. Both have to exist.
void NPCTalkDialog_cl::_ShowFeelingToolTipItem(uint32_t itemId) const
{
    const tb_Item* item = TalkFunctionTables().GetItem(itemId);
    const tb_item_script* script = item ? TalkFunctionTables().FindItemScript(item->Item_Script_ID) : nullptr;
    const tb_Item_Package* package = TalkFunctionTables().GetItemPackage(itemId);
    // A script can only have been found through an item, so this check also covers the item whose
    // grade is read further down.
    if (!script || !package || GetUIString(kTalkFunctionPackageLineText).empty()) return;
    std::u16string contents;
    for (size_t i = 0; i < package->itemIds.size(); ++i)
    {
        const uint32_t contained = static_cast<uint32_t>(package->itemIds[i]);
        const std::u16string name = TalkFunctionItemName(contained);
        // Unused places in the package hold id 0 and are skipped, as are items without a name. The
        // index still moves on, because itemIds and itemCounts are read side by side and the count
        // must belong to the same item.
        if (contained == 0 || name.empty()) continue;
        TalkFunctionAppendLine(contents, FormatUIString(kTalkFunctionPackageLineText, {name, DecimalText(package->itemCounts[i])}));
    }
    // The tables store the icon name without its extension, so it is added here. The package's own
    // name and grade mask head the tooltip, and the contents follow as one text with a line per
    // item.
    InvokeRoot("SetFeelingToolTipItem",
               VScaleformValueArg{std::u16string(script->iconName) + u".png", GetSlotMaskIconPath(item->grade),
                                  std::u16string(script->itemName), BoundedText(std::move(contents), kTalkFunctionTooltipTextLength)});
}

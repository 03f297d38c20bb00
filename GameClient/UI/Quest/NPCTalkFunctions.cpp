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
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// One row per function type that makes a button: its target dialog and caption.
struct FunctionRow
{
    uint8_t type;
    int32_t target;
    uint16_t caption;
};
constexpr FunctionRow kFunctionRows[] = {
    {1, 5, 701},    {2, 2, 702},    {3, 7, 703},    {4, 28, 2201},   {6, 21, 706},   {8, 49, 708},
    {9, 89, 723},   {10, 15, 708},  {11, 50, 6043}, {13, 54, 21516}, {16, 5, 729},   {17, 81, 29066},
    {18, 84, 730},
};
constexpr uint8_t kLeagueFunction = 7;
constexpr uint8_t kListEndFunction = 15;
constexpr uint8_t kNoticeFunction = 17;
constexpr int32_t kMazeEnterDialog = 15;

// The league services: their modes, dialogs and captions.
constexpr uint16_t kLeagueCreate = 1;
constexpr uint16_t kLeagueManage = 2;
constexpr uint16_t kLeagueEntrust = 3;
constexpr uint16_t kLeagueInventory = 4;
constexpr uint16_t kLeagueList = 5;
constexpr int32_t kLeagueManagerDialog = 37;
constexpr int32_t kLeagueInventoryDialog = 76;
constexpr int32_t kLeagueEntrustDialog = 77;
constexpr int32_t kLeagueListDialog = 56;
constexpr int32_t kInventorySkill = 1;
constexpr uint32_t kInventoryRight = 4;
constexpr uint32_t kInventoryTakeRight = 8;
constexpr int32_t kLeagueCreateLevel = 20;
constexpr int64_t kLeagueCreateMoney = 100'000;
constexpr int16_t kEntrustMembers = 2;
constexpr uint8_t kEntrustLevel = 2;
constexpr uint16_t kLowLevelPopup = 21000;
constexpr uint16_t kLowMoneyPopup = 21001;
constexpr uint16_t kEntrustPopup = 21011;
constexpr uint16_t kInventoryRightPopup = 21058;

// The feeling bar and tooltip.
constexpr uint16_t kGradeText = 21002;
constexpr uint16_t kGradeReachedTitle = 21027;
constexpr uint16_t kGradeOpenTitle = 21028;
constexpr uint16_t kPackageLineText = 21007;
constexpr int32_t kBarReached = 2;
constexpr int32_t kTipLocked = 0;
constexpr int32_t kTipReady = 2;
constexpr int32_t kTipNext = 3;
constexpr int32_t kTipReached = 4;
constexpr uint8_t kItemBenefit = 7;
constexpr uint8_t kNpcBenefit = 8;
constexpr uint8_t kPlainBenefit = 9;
constexpr uint8_t kLastRateBenefit = 10;
constexpr size_t kTooltipTextLength = 1023;

GameTableManager& FunctionTables()
{
    return *GameTableManager::GetInstance();
}

std::u16string NpcName(const tb_NPC& row)
{
    const tb_NPC_Script* script = FunctionTables().FindNpcScript(row.nameScriptId);
    return script ? std::u16string(script->name) : std::u16string();
}

std::u16string ItemName(uint32_t itemId)
{
    const tb_Item* item = FunctionTables().GetItem(itemId);
    const tb_item_script* script = item ? FunctionTables().FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}

void OpenPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

void AppendLine(std::u16string& lines, const std::u16string& line)
{
    if (!lines.empty()) lines += u"\n";
    lines += line;
}

// One benefit's line: an item's name, the NPC's name, the text as it stands, or a rate in percent.
std::optional<std::u16string> BenefitLine(const tb_Customer_Benefit& benefit, const std::u16string& npcName)
{
    const std::u16string text = GetUIString(benefit.textId);
    if (text.empty()) return std::nullopt;
    switch (benefit.kind)
    {
    case kItemBenefit: return FormatText(std::u16string_view(text), {ItemName(benefit.f6_9[0])});
    case kNpcBenefit: return FormatText(std::u16string_view(text), {npcName});
    case kPlainBenefit: return text;
    default: break;
    }
    if (benefit.kind >= 1 && benefit.kind <= kLastRateBenefit)
        return FormatText(std::u16string_view(text), {DecimalText(benefit.value / 100), std::u16string(u"%")});
    return std::nullopt;
}
} // namespace

void NPCTalkDialog_cl::_MakeFuncList()
{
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
        if (type == kListEndFunction) return;
        if (type == kLeagueFunction)
        {
            AddLeagueFunctions();
            continue;
        }
        const auto* found = std::find_if(std::begin(kFunctionRows), std::end(kFunctionRows),
                                         [type](const FunctionRow& r) { return r.type == type; });
        if (found != std::end(kFunctionRows))
            m_functionEntries.push_back({type, found->target, row->ServiceValue(slot), found->caption});
    }
    std::vector<VScaleformValue> texts{VScaleformValue(NpcName(*row))};
    for (const NPCFunctionEntry& entry : m_functionEntries)
        texts.emplace_back(GetUIString(entry.caption));
    InvokeRoot("SetFunctionDialog", VScaleformValueArg(std::move(texts)));
}

void NPCTalkDialog_cl::AddLeagueFunctions()
{
    const CLeagueManager& league = CLeagueManager::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const uint32_t myId = me ? me->GetID() : 0;
    if (!league.IsInLeague())
    {
        m_functionEntries.push_back({kLeagueFunction, kLeagueManagerDialog, kLeagueCreate, 28000});
        m_functionEntries.push_back({kLeagueFunction, kLeagueListDialog, kLeagueList, 28001});
        return;
    }
    if (league.IsLeagueSkillActive(kInventorySkill) && league.HasAuthority(myId, kInventoryRight))
        m_functionEntries.push_back({kLeagueFunction, kLeagueInventoryDialog, kLeagueInventory, 28187});
    if (league.IsLeagueMaster(myId))
    {
        m_functionEntries.push_back({kLeagueFunction, kLeagueEntrustDialog, kLeagueEntrust, 28188});
        m_functionEntries.push_back({kLeagueFunction, kLeagueManagerDialog, kLeagueManage, 28189});
    }
}

void NPCTalkDialog_cl::RunFunction(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_functionEntries.size()) return;
    const NPCFunctionEntry entry = m_functionEntries[static_cast<size_t>(index)];
    InGamePanel_cl* panel = GetInGamePanel();
    QuillmarshDialogBase_cl* target = panel ? panel->DialogOfType(entry.target) : nullptr;
    if (!target || target->IsOpen() || entry.target == kMazeEnterDialog) return;
    CNpc* npc = FindTalkNpc();
    if (!npc) return;
    if (entry.type != kLeagueFunction && entry.type != kNoticeFunction)
        npc->SetCurrentFunction(static_cast<uint8_t>(entry.type), entry.parameter);
    // The talk closes first: the service window then opens on its own.
    CloseTalk();
    if (entry.type == kNoticeFunction)
        panel->Toggle(entry.target, nullptr);
    else if (entry.type != kLeagueFunction)
        panel->Toggle(entry.target, npc);
    else
        RunLeagueFunction(entry, *npc);
}

void NPCTalkDialog_cl::RunLeagueFunction(const NPCFunctionEntry& entry, CNpc& npc)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CLeagueManager& league = CLeagueManager::GetInstance();
    switch (entry.parameter)
    {
    case kLeagueCreate:
    {
        if (!me) return;
        const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (me->GetLevel() < kLeagueCreateLevel)
            OpenPopup(kLowLevelPopup);
        else if (!inventory || inventory->GetMoney() < kLeagueCreateMoney)
            OpenPopup(kLowMoneyPopup);
        else
            panel->Toggle(kLeagueManagerDialog, &npc);
        return;
    }
    case kLeagueManage:
        panel->Toggle(kLeagueManagerDialog, &npc);
        return;
    case kLeagueEntrust:
        if (!league.IsInLeague()) return;
        if (league.GetMyLeague().MemberCount() < kEntrustMembers || league.GetMyLeague().Level() < kEntrustLevel)
            OpenPopup(kEntrustPopup);
        else
            panel->Toggle(kLeagueEntrustDialog, &npc);
        return;
    case kLeagueInventory:
    {
        if (!me) return;
        if (!league.HasAuthority(me->GetID(), kInventoryRight) || !league.HasAuthority(me->GetID(), kInventoryTakeRight))
        {
            OpenPopup(kInventoryRightPopup);
            return;
        }
        LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>();
        if (!inventory) return;
        if (!inventory->IsLoaded())
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVENTORY_INFO(
                league.GetMyLeague().leagueId, static_cast<int32_t>(npc.GetID()), 0, inventory->GetSlotCount());
        else if (!inventory->IsOpen())
            panel->Toggle(kLeagueInventoryDialog, nullptr);
        return;
    }
    case kLeagueList:
        if (LeagueListDialog_cl* list = FindDialog<LeagueListDialog_cl>()) list->SetServiceNpcId(npc.GetID());
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_LIST(0);
        return;
    default:
        return;
    }
}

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
    const int32_t state = grades.IsGradeReached(row->creditKey) ? kBarReached : 0;
    const std::u16string gradeText =
        GetUIString(kGradeText).empty() ? std::u16string() : FormatUIStringNumber(kGradeText, credit->grade);
    const int32_t required = next->RequiredPoints();
    InvokeRoot("SetFeelingBar", VScaleformValueArg{state, gradeText, credit->creditPoints, required,
                                                   static_cast<int32_t>(credit->grade), credit->creditPoints, required});
}

void NPCTalkDialog_cl::_ShowFeelingToolTip(int32_t grade) const
{
    const tb_NPC* row = FindTalkNpcRow();
    if (!row) return;
    const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    const NpcCreditInfo* credit = grades.GetNpcCredit(row->creditKey);
    const tb_Customer_Grade* info = credit ? grades.GetGradeInfo(row->creditKey, grade) : nullptr;
    if (!info) return;
    int32_t state = kTipLocked;
    uint16_t titleId = kGradeOpenTitle;
    int32_t points = 0;
    const int32_t required = info->RequiredPoints();
    if (credit->grade >= grade)
    {
        points = required;
        state = kTipReached;
        titleId = kGradeReachedTitle;
    }
    else if (grade == credit->grade + 1)
    {
        points = credit->creditPoints;
        state = grades.IsGradeReached(row->creditKey) ? kTipReady : kTipNext;
    }
    const std::u16string name = NpcName(*row);
    const std::u16string title = GetUIString(titleId);
    if (name.empty() || title.empty()) return;
    const std::u16string gradeText =
        GetUIString(kGradeText).empty() ? std::u16string() : FormatUIStringNumber(kGradeText, grade);
    std::u16string lines;
    for (const uint32_t benefitId : info->benefitIds)
        if (const tb_Customer_Benefit* benefit = FunctionTables().FindCustomerBenefit(benefitId))
            if (const std::optional<std::u16string> line = BenefitLine(*benefit, name)) AppendLine(lines, *line);
    InvokeRoot("SetFeelingToolTip", VScaleformValueArg{state, gradeText, name, title,
                                                       BoundedText(std::move(lines), kTooltipTextLength), points,
                                                       required, VScaleformValue()});
    _ShowFeelingToolTipItem(info->RewardPackageId());
}

void NPCTalkDialog_cl::_ShowFeelingToolTipItem(uint32_t itemId) const
{
    const tb_Item* item = FunctionTables().GetItem(itemId);
    const tb_item_script* script = item ? FunctionTables().FindItemScript(item->Item_Script_ID) : nullptr;
    const tb_Item_Package* package = FunctionTables().GetItemPackage(itemId);
    if (!script || !package || GetUIString(kPackageLineText).empty()) return;
    std::u16string contents;
    for (size_t i = 0; i < package->itemIds.size(); ++i)
    {
        const uint32_t contained = static_cast<uint32_t>(package->itemIds[i]);
        const std::u16string name = ItemName(contained);
        if (contained == 0 || name.empty()) continue;
        AppendLine(contents, FormatUIString(kPackageLineText, {name, DecimalText(package->itemCounts[i])}));
    }
    InvokeRoot("SetFeelingToolTipItem",
               VScaleformValueArg{std::u16string(script->iconName) + u".png", GetSlotMaskIconPath(item->grade),
                                  std::u16string(script->itemName), BoundedText(std::move(contents), kTooltipTextLength)});
}

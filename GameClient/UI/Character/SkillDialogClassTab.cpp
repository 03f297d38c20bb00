// The skill window's class tab: the 40 entries of the skill tree with their two sub-skill branches, the points,
// the break skills and the ex skill, and the learning requests with their confirmation.
#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <set>
#include <string>

namespace
{
constexpr uint16_t kSkillTabClassTabTexts[] = {561, 7005, 574};
constexpr uint16_t kSkillTabTabCaptions[] = {138, 139, 148};
constexpr uint16_t kSkillTabDeckAreaText = 7000;
constexpr uint16_t kSkillTabRequiredLevelText = 7008;
constexpr uint16_t kSkillTabPrerequisiteText = 7009;
constexpr uint16_t kSkillTabBranchText = 7010;
constexpr uint16_t kSkillTabEntryText = 7011;
constexpr uint16_t kSkillTabPointsText = 7013;
constexpr uint16_t kSkillTabSpentText = 7014;
constexpr uint16_t kSkillTabMaxLevelText = 7015;
constexpr uint16_t kSkillTabBreakKind4Text = 7006;
// Indexed by the break type that RefreshBreakSkill derives from the rank, 0 or 1, not by the index
// of the break slot.
constexpr uint16_t kSkillTabBreakTypeTexts[] = {7007, 7018};
constexpr uint16_t kSkillTabExSkillText = 7019;
// Tied to the size of the special slot array in CMySkillList, because RefreshBreakSkill and
// RefreshSkillSlot use it as the bound before they index that array.
constexpr int32_t kSkillTabBreakEntryCount = CMySkillList::kSpecialSlotCount;
// A break row of this kind is prepared but not shown.
constexpr uint8_t kSkillTabHiddenBreakKind = 4;
// Rows of this slot kind send false at position 25 of "AddSkillData"; rows of other kinds send
// true.
constexpr uint8_t kSkillTabQuickSlotOnlyKind = 1;

// The three loop logs differ only in their number, which tells which caller of FindBranchOption
// met the bad chain: the list fill, the tooltip (2) or the single entry refresh (3).
constexpr const char* kSkillTabListLoopLog = "Wrong skill table data. Build_Up_Skill_ID and Skill_Index is same. (%d)";
constexpr const char* kSkillTabTooltipLoopLog =
    "Wrong skill table data(2). Build_Up_Skill_ID and Skill_Index is same. (%d)";
constexpr const char* kSkillTabRefreshLoopLog =
    "Wrong skill table data(3). Build_Up_Skill_ID and Skill_Index is same. (%d)";

std::u16string TreeCostText(int32_t cost)
{
    return OS::FormatWide(u"(%dSP)", cost);
}

std::u16string TreeDecimalText(int32_t value)
{
    return OS::FormatWide(u"%d", value);
}

const tb_Divergence* TreeFindDivergence(int64_t id)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The id arrives wider than the table key, so the range is checked before the cast; otherwise
    // a negative or too large id would wrap to some other row. Zero means that nothing is chosen
    // or linked and gives null, so callers pass slot and row ids without testing them first.
    return tables && id > 0 && id <= UINT32_MAX ? tables->FindDivergence(static_cast<uint32_t>(id)) : nullptr;
}

const tb_Skill_Script* TreeFindScript(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindSkillScript(id) : nullptr;
}

std::u16string TreeIconPathOf(const tb_Skill_Script* script)
{
    // A missing script gives an empty path instead of ".png", so the movie never receives a file
    // name without a base.
    return script ? OS::FormatWide(u"%s.png", std::u16string(script->icon).c_str()) : std::u16string();
}

std::u16string TreeSecondIconPathOf(const tb_Skill_Script* script)
{
    return script ? OS::FormatWide(u"%s.png", std::u16string(script->icon2).c_str()) : std::u16string();
}

int32_t TreePlayerPromotion()
{
    const CPlayer* player = LocalPlayerView::Player();
    // Without a player the promotion counts as 0, so only rows that require no promotion pass the
    // comparisons.
    return player ? player->GetPromotionLevel() : 0;
}

// The cost the next step of an entry takes: the next level's when the entry is learned and has one.
int32_t TreeNextCost(const SkillTreeSlot& slot, const tb_Skill& row)
{
    // An unlearned entry pays for its own row, a learned one for the row it would move to. With a
    // row cost of 1 and a next cost of 2, level 0 gives 1 and level 1 gives 2. At the end of the
    // chain the row's own cost comes back, so callers decide by the state whether to show it.
    const tb_Skill* next = slot.m_nLevel > 0 ? CMySkillList::FindSkillRow(row.nextRankSkillId) : nullptr;
    return next ? next->pointCost : row.pointCost;
}

uint32_t TreeBranchOptionId(const tb_Skill& row, int32_t branch)
{
    return branch == 0 ? row.firstVariantId : row.secondVariantId;
}

// The chosen sub-skill row when it is of the option's branch.
const tb_Divergence* TreeChosenOfBranch(const SkillTreeSlot& slot, const tb_Divergence& option)
{
    // A slot stores one divergence id for both branches, and that id changes as the sub-skill is
    // raised. The branch is therefore recognised by the shared targetId, not by comparing ids.
    // Null means either no choice yet or a choice in the other branch.
    const tb_Divergence* chosen = TreeFindDivergence(slot.m_nDivergenceId);
    return chosen && chosen->targetId == option.targetId ? chosen : nullptr;
}
} // namespace

// Finds the sub-skill option of a branch by walking up the ranks of the skill, starting with the
// given row, until a row names a variant. If row 10 names none and its next rank 11 names variant
// 500, the result is divergence 500. The first named variant ends the walk even when its
// divergence row is missing, which gives null.
const tb_Divergence* SkillDialog_cl::FindBranchOption(const tb_Skill& row, int32_t branch, const char* loopLog)
{
    // The tables may link the levels in a circle: a row met twice, or the step limit, ends the walk.
    std::set<uint32_t> passed;
    const tb_Skill* current = &row;
    for (int32_t step = 0; current && step < kListWalkSteps; ++step)
    {
        if (TreeBranchOptionId(*current, branch) > 0) return TreeFindDivergence(TreeBranchOptionId(*current, branch));
        // A row linked to itself is caught on its first visit, a longer circle when an id repeats:
        // for 10, 11, 10 the third step fails to insert 10. The bad id is logged and the branch
        // counts as absent.
        if (current->nextRankSkillId == current->id || !passed.insert(current->id).second)
        {
            CDebugLog::GetInstance()->ShowLog(1, loopLog, static_cast<int32_t>(current->id));
            return nullptr;
        }
        current = CMySkillList::FindSkillRow(current->nextRankSkillId);
    }
    // A chain that simply ends leaves current null and logs nothing. A row still in hand here
    // means that the step limit stopped the walk.
    if (current) CDebugLog::GetInstance()->ShowLog(1, loopLog, static_cast<int32_t>(current->id));
    return nullptr;
}

void SkillDialog_cl::CopyPoints()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    // Subtracted as signed 32-bit values and clamped before narrowing. With 5 points in total and
    // 7 used, the difference of -2 becomes 0; cast directly to 16 bits it would show as 65534.
    const int32_t remaining = int32_t{skills.m_nTotalSkillPoint} - int32_t{skills.m_nUsedSkillPoint};
    m_remainingPoints = static_cast<uint16_t>(std::max(remaining, 0));
    m_totalPoints = skills.m_nTotalSkillPoint;
    m_level = LocalPlayerView::Level();
}

void SkillDialog_cl::DrawSkillPoints()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The table is keyed by an 8-bit level and is asked for the level after the current one. The
    // bound keeps the addition in range: 254 looks up 255, while 255 would wrap to 0 and is
    // skipped. Without a row the third number shown is 0.
    const tb_Levelup_Point* row =
        tables && m_level < UINT8_MAX ? tables->FindLevelupPoint(static_cast<uint8_t>(m_level + 1)) : nullptr;
    InvokeMovie(kClassClip, "SetSkillPoint",
                VScaleformValueArg{int32_t{m_remainingPoints}, int32_t{m_totalPoints}, row ? int32_t{row->f3} : 0});
}

void SkillDialog_cl::InitClassSkillTab()
{
    InvokeMovie(kClassClip, "SetFreeSetText", VScaleformValueArg{VScaleformValue(GetUIString(kSkillTabDeckAreaText))});
    InvokeRoot("SetTab", VScaleformValueArg{VScaleformValue(GetUIString(kSkillTabTabCaptions[0])),
                                            VScaleformValue(GetUIString(kSkillTabTabCaptions[1])),
                                            VScaleformValue(GetUIString(kSkillTabTabCaptions[2]))});
    InvokeMovie(kClassClip, "SetText",
                VScaleformValueArg{VScaleformValue(GetUIString(kSkillTabClassTabTexts[0])),
                                   VScaleformValue(GetUIString(kSkillTabClassTabTexts[1])),
                                   VScaleformValue(GetUIString(kSkillTabClassTabTexts[2]))});
    // The points and the level must be copied before anything is drawn: DrawSkillPoints shows
    // them, and the branch texts built by FillSkillList compare costs with m_remainingPoints.
    CopyPoints();
    DrawSkillPoints();
    // Both break buttons start disabled. RefreshBreakSkill only ever enables one, so a type
    // without a row to show keeps its button off.
    InvokeMovie(kClassClip, "SetBreakButtonEnabled", VScaleformValueArg{0, false});
    InvokeMovie(kClassClip, "SetBreakButtonEnabled", VScaleformValueArg{1, false});
    for (int32_t index = 0; index < kSkillTabBreakEntryCount; ++index)
        RefreshBreakSkill(index);
    FillSkillList();
    RefreshDecks();
}

void SkillDialog_cl::RefreshClassSkillTab()
{
    // Without a player nothing is touched, and the tab keeps what it last showed.
    if (!LocalPlayerView::Exists()) return;
    CopyPoints();
    FillSkillList();
    for (int32_t index = 0; index < kSkillTabBreakEntryCount; ++index)
        RefreshBreakSkill(index);
    DrawSkillPoints();
    // Must follow FillSkillList, which counts the learnable entries again from zero.
    ShowLearnableCount();
    RefreshDecks();
}

void SkillDialog_cl::RefreshDecks()
{
    RefreshDeckIcons();
    RefreshPresetLines();
    RefreshDeckBonus();
}

void SkillDialog_cl::RefreshSkillPoints()
{
    CopyPoints();
    const CMySkillList& skills = CMySkillList::GetInstance();
    // Updates the occupied entries in place instead of rebuilding the list. Each RefreshSkillSlot
    // call also clears m_requestPending, so a change of points lets the player send the next
    // request.
    for (int32_t entry = 0; entry < kSkillSlotCount; ++entry)
        if (skills.m_aSkillTreeSlot[static_cast<size_t>(entry)].m_nSkillId != 0) RefreshSkillSlot(entry, false);
    DrawSkillPoints();
}

// Rebuilds the whole tree in the movie: reset, one "AddSkillData" per entry, then apply. The
// learnable count is zeroed here because AddSkillData increments it; calling AddSkillData outside
// this sequence would count an entry twice.
void SkillDialog_cl::FillSkillList()
{
    InvokeMovie(kClassClip, "ResetClassSkill", VScaleformValueArg());
    m_learnableCount = 0;
    for (int32_t entry = 0; entry < kSkillSlotCount; ++entry)
        AddSkillData(entry);
    InvokeMovie(kClassClip, "ApplySkillDataList", VScaleformValueArg());
}

// The six values of one branch of "AddSkillData" and its required promotion.
struct SkillDialog_cl::BranchValues
{
    std::u16string icon;
    // Uses the same codes as the main skill: 0 can be learned or raised, 1 is locked, 2 is at the
    // highest level. The defaults of this struct are what a branch sends when it has no option or
    // the player's promotion is too low for it.
    int32_t state = 0;
    std::u16string text;
    int32_t level = 0;
    int32_t maxLevel = 0;
    bool selectable = false;
    int32_t promotion = 0;
};

// Sends one entry as a flat list of 27 values whose positions are the contract with the movie: 0
// is the entry, 1 to 9 the main skill, 10 to 15 and 16 to 21 the two branches, 22 the required
// promotion of the skill, 23 and 24 those of the branches, 25 the slot kind flag and 26 the name.
void SkillDialog_cl::AddSkillData(int32_t entry)
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[static_cast<size_t>(entry)];
    const tb_Skill* row = slot.m_nSkillId != 0 ? CMySkillList::FindSkillRow(slot.m_nSkillId) : nullptr;
    // Every position is filled first, then the text and flag positions are overwritten with their
    // own types. An entry without a skill row is still sent with these defaults, so the movie
    // receives one record for each entry.
    VScaleformValueArg values(27);
    for (uint32_t i = 0; i < 27; ++i)
        values.Set(i, 0);
    for (uint32_t i : {2u, 4u, 12u, 18u, 26u})
        values.Set(i, std::u16string());
    for (uint32_t i : {1u, 7u, 8u, 9u, 15u, 21u, 25u})
        values.Set(i, false);
    values.Set(0, entry);
    if (row)
    {
        if (skills.CheckLearnSkill(entry) == CMySkillList::eLEARN_LEARNABLE) ++m_learnableCount;
        int32_t state = 0;
        std::u16string lockText = GetUIString(kSkillTabEntryText);
        GetSkillLockText(entry, state, lockText);
        values.Set(1, TreePlayerPromotion() >= row->reqAdvance);
        values.Set(2, GetSkillIconFileW(static_cast<uint32_t>(slot.m_nSkillId)));
        values.Set(3, state);
        // The cost replaces the text only when the entry can be learned now; in the other states
        // the reason from GetSkillLockText is shown.
        values.Set(4, state == 0 ? TreeCostText(TreeNextCost(slot, *row)) : lockText);
        values.Set(5, int32_t{slot.m_nLevel});
        values.Set(6, int32_t{slot.m_nMaxLevel});
        values.Set(7, skills.IsSlotOpen(entry));
        values.Set(8, slot.m_nFollowSkillId > 0);
        values.Set(9, slot.m_nFollowSkillId > 0 && slot.m_nLevel > 0);
        for (int32_t branch = 0; branch < 2; ++branch)
        {
            BranchValues shown;
            const tb_Divergence* option = FindBranchOption(*row, branch, kSkillTabListLoopLog);
            if (option && TreePlayerPromotion() >= option->reqPromotion)
            {
                const tb_Divergence* chosen = TreeChosenOfBranch(slot, *option);
                // Once the branch is chosen, the icon, highest level and promotion come from the
                // reached level's row; before that they come from the first option.
                const tb_Divergence& drawn = chosen ? *chosen : *option;
                shown.icon = TreeIconPathOf(TreeFindScript(drawn.scriptId));
                // Set beforehand because GetSubSkillLockText leaves the text alone when a chosen
                // sub-skill below its highest level has no next row.
                shown.text = GetUIString(kSkillTabBranchText);
                GetSubSkillLockText(*row, *option, TreeFindDivergence(slot.m_nDivergenceId), shown.state, shown.text,
                                    shown.selectable);
                shown.level = chosen ? chosen->variantNumber : 0;
                shown.maxLevel = drawn.maxLevel;
                shown.promotion = drawn.reqPromotion;
            }
            // Branch 0 fills positions 10 to 15 and branch 1 fills 16 to 21. The promotion lies
            // outside these blocks, at 23 or 24.
            const uint32_t first = 10 + 6 * static_cast<uint32_t>(branch);
            values.Set(first, shown.icon);
            values.Set(first + 1, shown.state);
            values.Set(first + 2, shown.text);
            values.Set(first + 3, shown.level);
            values.Set(first + 4, shown.maxLevel);
            values.Set(first + 5, shown.selectable);
            values.Set(23 + static_cast<uint32_t>(branch), shown.promotion);
        }
        values.Set(22, int32_t{row->reqAdvance});
        values.Set(25, row->slotKind != kSkillTabQuickSlotOnlyKind);
        values.Set(26, GetSkillNameText(static_cast<uint32_t>(slot.m_nSkillId)));
    }
    InvokeMovie(kClassClip, "AddSkillData", values);
}

// Turns the result of CheckLearnSkill into a state and a reason. The text is both input and
// output: the caller fills in a default, which stays when the entry is learnable and also for
// codes without a case here, although those still give state 1.
void SkillDialog_cl::GetSkillLockText(int32_t entry, int32_t& state, std::u16string& text) const
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t check = skills.CheckLearnSkill(entry);
    state = 0;
    switch (check)
    {
    case CMySkillList::eLEARN_LEARNABLE:
        return;
    case 1:
        text = FormatUIStringNumber(kSkillTabRequiredLevelText, skills.GetSlotReqLevel(entry));
        break;
    case 3:
        text = GetUIString(kSkillTabPointsText);
        break;
    case 4:
        text = GetUIString(kSkillTabSpentText);
        break;
    case 5:
        text = GetUIString(kSkillTabPrerequisiteText);
        break;
    case CMySkillList::eLEARN_AT_MAX_LEVEL:
        text = GetUIString(kSkillTabMaxLevelText);
        // Returns early so that the shared assignment below the switch does not turn the highest
        // level into a plain lock.
        state = 2;
        return;
    default:
        break;
    }
    state = 1;
}

// Judges one branch by the player's level, promotion and points, and writes the state, the text
// and whether its button works. It starts out locked and not selectable, and only two paths lift
// that: a first choice and a raise, both of which the player can pay for. It reads
// m_remainingPoints, so CopyPoints must have run before.
void SkillDialog_cl::GetSubSkillLockText(const tb_Skill& treeRow, const tb_Divergence& option,
                                         const tb_Divergence* chosen, int32_t& state, std::u16string& text,
                                         bool& selectable) const
{
    state = 1;
    selectable = false;
    const int32_t level = LocalPlayerView::Level();
    // Looks only at the entry's current row, while the option may come from a later rank found by
    // FindBranchOption. In that case the branch is shown but stays locked with the required level,
    // which matches RequestSubSkill, where a first choice is read from the current row alone.
    const bool treeHasBranch = treeRow.firstVariantId > 0 || treeRow.secondVariantId > 0;
    if (!chosen)
    {
        if (level < option.reqLevel)
            text = FormatUIStringNumber(kSkillTabRequiredLevelText, option.reqLevel);
        else if (TreePlayerPromotion() < option.reqPromotion)
            text.clear();
        else if (m_remainingPoints < option.pointCost)
            text = GetUIString(kSkillTabPointsText);
        else if (treeHasBranch)
        {
            state = 0;
            selectable = true;
            text = GetUIString(kSkillTabBranchText);
        }
        else
            text = FormatUIStringNumber(kSkillTabRequiredLevelText, option.reqLevel);
        return;
    }
    // The player has taken the other branch, so this one stays locked without a reason.
    if (chosen->targetId != option.targetId)
    {
        text.clear();
        return;
    }
    // From here on the next level's row sets the conditions. With variantNumber 1, a highest level
    // of 3, a next cost of 2 and 2 points left, the state becomes 0 and the text "(2SP)"; with 1
    // point left it stays 1 with the points text.
    const tb_Divergence* next = TreeFindDivergence(chosen->nextLevelId);
    if (next && level < next->reqLevel)
        text = FormatUIStringNumber(kSkillTabRequiredLevelText, next->reqLevel);
    else if (chosen->variantNumber < option.maxLevel)
    {
        if (!next) return;
        if (m_remainingPoints < next->pointCost)
            text = GetUIString(kSkillTabPointsText);
        else if (treeHasBranch)
        {
            state = 0;
            selectable = true;
            text = TreeCostText(next->pointCost);
        }
        else
            text = FormatUIStringNumber(kSkillTabRequiredLevelText, next->reqLevel);
    }
    else
    {
        state = 2;
        text = GetUIString(kSkillTabMaxLevelText);
    }
}

// Brings one entry up to date after its skill changed. The pending mark is cleared before any
// check, so even a reply that names no valid entry frees the buttons for another request.
void SkillDialog_cl::RefreshSkillSlot(int32_t entry, bool breakOpened)
{
    m_requestPending = 0;
    CMySkillList& skills = CMySkillList::GetInstance();
    if (breakOpened)
    {
        // Only three break entries exist: a reply for a later tree entry has no break skill to name.
        if (entry >= 0 && entry < kSkillTabBreakEntryCount)
            InvokeMovie(kClassClip, "BreakSkillOpen",
                        VScaleformValueArg{skills.m_aSpecialSlot[static_cast<size_t>(entry)].m_nSkillId});
        return;
    }
    const SkillTreeSlot* slot = skills.GetTreeSlot(entry);
    if (!slot) return;
    RefreshMainSkill(entry, true);
    RefreshSubSkills(entry, true);
    // The entry that holds the follow skill is redrawn too, since its state can depend on this
    // one. Only this single step is taken, not the rest of the chain.
    if (slot->m_nFollowSkillId <= 0) return;
    const int32_t linked = skills.GetSkillSlotIndex(slot->m_nFollowSkillId);
    // RefreshMainSkill and RefreshSubSkills index the slot array without a check of their own, so
    // the bounds must be tested here.
    if (linked < 0 || linked >= kSkillSlotCount) return;
    RefreshMainSkill(linked, true);
    RefreshSubSkills(linked, true);
}

void SkillDialog_cl::RefreshMainSkill(int32_t entry, bool animate)
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[static_cast<size_t>(entry)];
    if (slot.m_nSkillId == 0) return;
    int32_t state = 0;
    std::u16string lockText = GetUIString(kSkillTabEntryText);
    GetSkillLockText(entry, state, lockText);
    // Two texts are sent: the lock receives the plain text, the info field the label. They differ
    // only in state 0, where the label adds the cost, for example "(2SP)" after the entry text.
    std::u16string label = lockText;
    if (state == 0)
    {
        const tb_Skill* row = CMySkillList::FindSkillRow(slot.m_nSkillId);
        label =
            OS::FormatWide(u"%s(%dSP)", GetUIString(kSkillTabEntryText).c_str(), row ? TreeNextCost(slot, *row) : 0);
    }
    InvokeMovie(kClassClip, "SetMainSkillCount",
                VScaleformValueArg{entry, int32_t{slot.m_nLevel}, int32_t{slot.m_nMaxLevel}});
    InvokeMovie(kClassClip, "SetMainSkillLock",
                VScaleformValueArg{VScaleformValue(entry), VScaleformValue(skills.IsSlotOpen(entry)),
                                   VScaleformValue(lockText)});
    InvokeMovie(kClassClip, "SetMainSkillInfoType",
                VScaleformValueArg{VScaleformValue(entry), VScaleformValue(state), VScaleformValue(label),
                                   VScaleformValue(animate)});
    // The arrow to the follow skill shows only once this skill has been learned, the same rule as
    // position 9 in AddSkillData.
    InvokeMovie(kClassClip, "SetMainSkillArrow",
                VScaleformValueArg{entry, slot.m_nFollowSkillId > 0 && slot.m_nLevel > 0});
}

// Updates both branches with the same lock rules as the list. An option above the player's
// promotion is not skipped here as it is in AddSkillData; GetSubSkillLockText decides its state
// and text.
void SkillDialog_cl::RefreshSubSkills(int32_t entry, bool animate)
{
    const SkillTreeSlot& slot = CMySkillList::GetInstance().m_aSkillTreeSlot[static_cast<size_t>(entry)];
    const tb_Skill* row = slot.m_nSkillId != 0 ? CMySkillList::FindSkillRow(slot.m_nSkillId) : nullptr;
    if (!row) return;
    for (int32_t branch = 0; branch < 2; ++branch)
    {
        const tb_Divergence* option = FindBranchOption(*row, branch, kSkillTabRefreshLoopLog);
        if (!option) continue;
        int32_t state = 0;
        bool selectable = false;
        std::u16string text = GetUIString(kSkillTabBranchText);
        GetSubSkillLockText(*row, *option, TreeFindDivergence(slot.m_nDivergenceId), state, text, selectable);
        const tb_Divergence* chosen = TreeChosenOfBranch(slot, *option);
        InvokeMovie(kClassClip, "SetSubSkillCount",
                    VScaleformValueArg{entry, branch, chosen ? int32_t{chosen->variantNumber} : 0,
                                       chosen ? int32_t{chosen->maxLevel} : int32_t{option->maxLevel}});
        InvokeMovie(kClassClip, "SetSubSkillLock", VScaleformValueArg{entry, branch, 1});
        InvokeMovie(kClassClip, "SetSubSkillInfoType",
                    VScaleformValueArg{VScaleformValue(entry), VScaleformValue(branch), VScaleformValue(state),
                                       VScaleformValue(text), VScaleformValue(animate)});
    }
}

// Shows one special slot under one of two types. An empty slot, a missing row or script, or the
// hidden kind returns before any call, which leaves the button as it was.
void SkillDialog_cl::RefreshBreakSkill(int32_t index)
{
    if (index < 0 || index >= kSkillTabBreakEntryCount) return;
    const int32_t skillId = CMySkillList::GetInstance().m_aSpecialSlot[static_cast<size_t>(index)].m_nSkillId;
    const tb_Skill* row = skillId != 0 ? CMySkillList::FindSkillRow(skillId) : nullptr;
    const tb_Skill_Script* script = row ? TreeFindScript(row->scriptId) : nullptr;
    if (!script || row->slotKind == kSkillTabHiddenBreakKind) return;
    // Rank 0 or 1 gives type 0, higher ranks type 1. The type, not the slot index, selects the
    // button and its caption, so two slots of the same type write to the same button and the later
    // index wins.
    const int32_t type = row->rank < 2 ? 0 : 1;
    const std::u16string icon = TreeIconPathOf(script);
    InvokeMovie(kClassClip, "SetBreakSkillProperties",
                VScaleformValueArg{VScaleformValue(type), VScaleformValue(icon),
                                   VScaleformValue(TreeSecondIconPathOf(script)),
                                   VScaleformValue(GetUIString(kSkillTabBreakTypeTexts[type])),
                                   VScaleformValue(std::u16string(script->name)), VScaleformValue(std::u16string()),
                                   VScaleformValue(std::u16string(script->description))});
    InvokeMovie(kClassClip, "SetBreakSkillType", VScaleformValueArg{VScaleformValue(type), VScaleformValue(icon)});
    InvokeMovie(kClassClip, "SetBreakButtonEnabled", VScaleformValueArg{type, true});
}

// The button follows whether the player has a skill of kind 9; its texts and icons come from the
// first of them.
void SkillDialog_cl::RefreshExSkill()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    if (!skills.HasKind9Skill())
    {
        InvokeMovie(kClassClip, "SetExBtnVisible", VScaleformValueArg{false});
        return;
    }
    InvokeMovie(kClassClip, "SetExBtnVisible", VScaleformValueArg{true});
    const tb_Skill* row = CMySkillList::FindSkillRow(skills.GetKind9Skill(0));
    const tb_Skill_Script* script = row ? TreeFindScript(row->scriptId) : nullptr;
    if (!script) return;
    InvokeMovie(kClassClip, "SetExSkillProperties",
                VScaleformValueArg{
                    VScaleformValue(TreeIconPathOf(script)), VScaleformValue(TreeSecondIconPathOf(script)),
                    VScaleformValue(GetUIString(kSkillTabExSkillText)), VScaleformValue(std::u16string(script->name)),
                    VScaleformValue(std::u16string()), VScaleformValue(std::u16string(script->description))});
}

void SkillDialog_cl::OnClickPointButton(const VOnExternalInterfaceCall& call)
{
    RequestLearn(static_cast<int32_t>(call.Arg(0).GetInt()), true);
}

void SkillDialog_cl::OnInfoBtnClick(const VOnExternalInterfaceCall& call)
{
    RequestLearn(static_cast<int32_t>(call.Arg(0).GetInt()), false);
}

void SkillDialog_cl::OnSubBtnClick(const VOnExternalInterfaceCall& call)
{
    RequestSubSkill(static_cast<int32_t>(call.Arg(0).GetInt()), static_cast<int32_t>(call.Arg(1).GetInt()));
}

// The point button raises a level only when a next level exists; the information button also learns a
// single-level skill.
void SkillDialog_cl::RequestLearn(int32_t entry, bool needsNextRow)
{
    // One request at a time: ConfirmRequest sets the mark once a message is sent, and
    // RefreshSkillSlot clears it.
    if (m_requestPending == 1) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    const SkillTreeSlot* slot = skills.GetTreeSlot(entry);
    const tb_Skill* row = slot ? CMySkillList::FindSkillRow(slot->m_nSkillId) : nullptr;
    const tb_Skill_Script* script = row ? TreeFindScript(row->scriptId) : nullptr;
    if (!script) return;
    const tb_Skill* next = CMySkillList::FindSkillRow(row->nextRankSkillId);
    const bool learned = slot->m_nLevel > 0;
    // Raising needs a next row whichever button was used. After this line a learned entry has a
    // non-null next, which the code below dereferences without another test.
    if ((needsNextRow || learned) && !next) return;
    // Copied before LearnSkill is called, because the slot belongs to the skill list that this
    // call changes; the quick slot needs the id from before the change.
    const int32_t skillId = slot->m_nSkillId;
    // In the local simulation no message is sent: the points, the quick slot and the skill list
    // are changed here directly, without a confirmation.
    if (IsLocalSimulation())
    {
        const int32_t cost = learned ? next->pointCost : row->pointCost;
        m_remainingPoints = static_cast<uint16_t>(std::max(int32_t{m_remainingPoints} - cost, 0));
        QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>();
        if (learned)
        {
            if (bar) bar->ReplaceSkill(skillId, static_cast<int32_t>(next->id));
            skills.LearnSkill(static_cast<int32_t>(next->id));
        }
        else
        {
            skills.LearnSkill(skillId);
            if (bar) bar->ReplaceSkill(skillId, skillId);
        }
        RefreshSkillSlot(entry, false);
        // The full rebuild runs CopyPoints, so the remaining points are then taken from the skill
        // list again and replace the number subtracted above.
        if (needsNextRow) RefreshClassSkillTab();
        return;
    }
    const std::u16string name(script->name);
    if (learned)
    {
        // The id is taken out of the row and captured by value, because the answer to the box
        // comes after this method has returned.
        const int32_t nextId = static_cast<int32_t>(next->id);
        ConfirmRequest(kRaisePopup, name, next->pointCost,
                       [nextId] { return CPacketParser::ClientSocket().SendSkillDialogData(nextId); });
        return;
    }
    ConfirmRequest(kLearnPopup, name, row->pointCost,
                   [skillId] { return CPacketParser::ClientSocket().SendSkillDialogData(skillId); });
}

// Handles both the first choice of a branch and the raising of a chosen sub-skill. The box texts,
// the cost and the id to send differ between the two, but the message is the same.
void SkillDialog_cl::RequestSubSkill(int32_t entry, int32_t branch)
{
    if (m_requestPending == 1) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    const SkillTreeSlot* slot = skills.GetTreeSlot(entry);
    const tb_Skill* row = slot ? CMySkillList::FindSkillRow(slot->m_nSkillId) : nullptr;
    if (!row || (branch != 0 && branch != 1)) return;
    const tb_Divergence* chosen = TreeFindDivergence(slot->m_nDivergenceId);
    // A sub-skill at its highest level ends the request before a box opens.
    if (chosen && chosen->variantNumber >= chosen->maxLevel) return;
    // The branch argument matters only for the first choice. Once the slot holds a sub-skill, the
    // request concerns that one.
    const tb_Divergence* target = chosen ? chosen : TreeFindDivergence(TreeBranchOptionId(*row, branch));
    if (!target) return;
    const int32_t skillId = slot->m_nSkillId;
    if (IsLocalSimulation())
    {
        m_remainingPoints = static_cast<uint16_t>(std::max(int32_t{m_remainingPoints} - target->pointCost, 0));
        // The slot stores a divergence id: the option's own id on the first choice, the id of the
        // next level on a raise. The refresh afterwards reads it back to draw the branches.
        skills.SetSkillSlotValue(skillId, static_cast<int32_t>(chosen ? target->nextLevelId : target->id));
        RefreshSkillSlot(entry, false);
        return;
    }
    const tb_Skill_Script* script = TreeFindScript(target->scriptId);
    const std::u16string name = script ? std::u16string(script->name) : std::u16string();
    if (chosen)
    {
        // The box shows the name from the current level's script but the cost of the next level,
        // and it is the next level's id that is sent.
        const tb_Divergence* next = TreeFindDivergence(target->nextLevelId);
        if (!next) return;
        const int32_t nextId = static_cast<int32_t>(next->id);
        ConfirmRequest(kRaisePopup, name, next->pointCost,
                       [skillId, nextId]
                       { return CPacketParser::ClientSocket().SendSkillDivergence(skillId, nextId); });
        return;
    }
    const int32_t targetId = static_cast<int32_t>(target->id);
    ConfirmRequest(kLearnPopup, name, target->pointCost,
                   [skillId, targetId]
                   { return CPacketParser::ClientSocket().SendSkillDivergence(skillId, targetId); });
}

// The box outlives nothing it points to: its answer finds the window again.
void SkillDialog_cl::ConfirmRequest(uint16_t popup, const std::u16string& name, int32_t cost,
                                    std::function<bool()> send)
{
    // Without a message box the request is dropped, and nothing is marked as pending.
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string costText = TreeDecimalText(cost);
    box->OpenPopup(
        popup, popup,
        [send = std::move(send)](int32_t button)
        {
            SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
            // Only button 0 sends. The pending mark is tested again because another request may
            // have gone out while the box was open, and the window may have closed in the
            // meantime.
            if (button != 0 || !window || window->m_requestPending == 1) return true;
            // The mark is set only when the send succeeds. After a failed send no reply would come
            // to clear it, and the buttons would stay blocked.
            if (send()) window->m_requestPending = 1;
            return true;
        },
        name.c_str(), costText.c_str());
}

void SkillDialog_cl::OnSubBtnMouseOver(const VOnExternalInterfaceCall& call)
{
    // The mouse-over bit is set before any check, so it also holds when no tooltip can be shown.
    SetRuntimeFlags(GetRuntimeFlags() | kMouseOverBit);
    ToolTip_cl* toolTip = GetToolTip();
    if (!toolTip) return;
    if (m_tab != kTabSkills)
    {
        CloseToolTip();
        return;
    }
    const SkillTreeSlot* slot = CMySkillList::GetInstance().GetTreeSlot(static_cast<int32_t>(call.Arg(0).GetInt()));
    const tb_Skill* row = slot ? CMySkillList::FindSkillRow(slot->m_nSkillId) : nullptr;
    const int32_t branch = static_cast<int32_t>(call.Arg(1).GetInt());
    if (!row || !TreeFindScript(row->scriptId) || (branch != 0 && branch != 1)) return;
    const tb_Divergence* option = FindBranchOption(*row, branch, kSkillTabTooltipLoopLog);
    if (!option) return;
    if (const tb_Divergence* chosen = TreeChosenOfBranch(*slot, *option))
        toolTip->ShowSkillPropertyTooltip(chosen, chosen->variantNumber < chosen->maxLevel ? 2 : 1);
    else
        toolTip->ShowSkillPropertyTooltip(option, 0);
    // Reached only when a tooltip was really opened; the early returns leave this bit unchanged.
    SetRuntimeFlags(GetRuntimeFlags() | kTooltipShownBit);
}

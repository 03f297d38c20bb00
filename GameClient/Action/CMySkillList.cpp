/*
 * Keeps the local player's skill tree in step with the skill tables and answers what may be
 * learned next. A skill id leads to its tb_Skill row, the row's skillGroup to a tb_Skill_Divide
 * row, and that row's slotIndex to a tree slot, so rows of one group share a slot. A rebuild has
 * an order: Reset empties the slots, LearnSkill writes the learned skills, then InitSkillTree
 * offers first ranks in the slots still empty. Learning a passive skill also writes the passive
 * level and stat arrays that other code reads.
 */
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr uint16_t kTestUsedSkillPoints = 200;
constexpr uint16_t kTestTotalSkillPoints = 50;
constexpr uint16_t kTestSkillExtValue = 4;
constexpr int32_t kMissingReqLevel = 255;
constexpr uint8_t kDivergenceKindBuff = 5;
// The monster row whose model holds the skills' animations.
constexpr uint32_t kSkillAnimMonster = 10000105;

// The local player's level; 1 while there is no player.
int32_t PlayerLevel()
{
    return LocalPlayerView::Exists() ? LocalPlayerView::Level() : 1;
}

// The local player's advancement stage, its promotion level; 0 while there is no player.
int32_t PlayerAdvance()
{
    const CPlayer* player = LocalPlayerView::Player();
    return player ? player->GetPromotionLevel() : 0;
}
} // namespace

CMySkillList::CMySkillList() = default;

CMySkillList::~CMySkillList()
{
    ReleaseAll();
}

const tb_Skill* CMySkillList::FindSkillRow(int64_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The 64-bit parameter takes signed and unsigned ids alike, and the range is tested before the
    // narrowing cast: -1 is refused here instead of being looked up as 4294967295.
    return tables && skillId > 0 && skillId <= UINT32_MAX ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
}

CMySkillList& CMySkillList::GetInstance()
{
    return KeptInstance<CMySkillList>::Get();
}

// ---- life ----

void CMySkillList::SetInGamePanel(InGamePanel_cl* panel)
{
    m_pInGamePanel = panel;
    // Leaving play stops here, so the animation set stays loaded for the next panel.
    if (!panel) return;
    if (QuickSlotDialog_cl* bar = GetQuickSlotDialog()) bar->RefreshSkillSlots();
    // A failed load leaves the pointer null, so the next panel that is bound tries again.
    if (!m_spSkillAnimSet) LoadSkillAnimSet();
}

void CMySkillList::LoadSkillAnimSet()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Monster* monster = tables ? tables->FindMonster(kSkillAnimMonster) : nullptr;
    const tb_Monster_Parts* parts = monster ? tables->FindMonsterParts(monster->defaultPartIds[0]) : nullptr;
    if (!parts)
    {
        CDebugLog::GetInstance()->ShowLog(1, "CMySkillList::LoadSkillAnimSet>> no parts row of monster %u",
                                          kSkillAnimMonster);
        return;
    }
    std::u16string name = parts->animationPath.c_str();
    // An animation path that is empty or starts with the character 0 counts as not given; the
    // model path then supplies the name. Either way .anim is appended, so the table's path carries
    // no extension of that kind.
    if (name.empty() || name[0] == u'0') name = parts->modelPath.c_str();
    const std::string fileName = WideToStdString(name.c_str()) + ".anim";
    m_spSkillAnimSet = Vision::SequenceSetManager().LoadAnimSequenceSet(fileName.c_str());
    if (!m_spSkillAnimSet)
    {
        CDebugLog::GetInstance()->ShowLog(1, "CMySkillList::LoadSkillAnimSet>> %s not found", fileName.c_str());
        return;
    }
    m_spSkillAnimSet->SetResourceFlag(VResourceFlag::kKeep);
}

void CMySkillList::Reset()
{
    for (SkillTreeSlot& slot : m_aSkillTreeSlot)
        slot.Reset();
    for (SkillTreeSlot& slot : m_aSpecialSlot)
        slot.Reset();
    // The server's list replaces the rows whole: a key marked changed before it has nothing left to send.
    for (PendingSkillSlot& row : m_pendingSlots)
        row = {};
    m_aQuickSkillSaved = {};
    m_aQuickSkillAlt = {};
    m_aPassiveLevel = {};
    // With used equal to total, CanLearn and CheckLearnSkill see 0 points left, so a skill that
    // costs points is refused until new counts are written.
    m_nUsedSkillPoint = m_nTotalSkillPoint;
    m_vecKind9Skill.clear();
}

void CMySkillList::ForgetMover(const CMover* mover)
{
    if (!mover)
        return;
    // The pending work refers to its character by id, not by pointer, so comparing ids is enough
    // to find what belongs to the mover.
    const uint32_t id = mover->GetID();
    for (const std::unique_ptr<PendingTrapJudgment>& trap : m_vecPendingTrap)
    {
        if (trap->nAttackerId == id) trap->nAttackerId = kNoObjectID;
    }
    for (const std::unique_ptr<PendingSummon>& summon : m_vecPendingSummon)
    {
        if (summon->nSummonerId == id) summon->nSummonerId = kNoObjectID;
    }
    // The list owns its entries through unique_ptr, so erasing one destroys it; a raw pointer
    // taken from the list earlier is dead after this.
    std::erase_if(m_vecPendingTrapHit, [id](const std::unique_ptr<PendingTrapHit>& hit) { return hit->nAttackerId == id; });
}

void CMySkillList::ReleaseAll()
{
    m_vecPendingTrap.clear();
    m_vecPendingSummon.clear();
    m_vecPendingTrapHit.clear();
    // Nulling the set also makes the next SetInGamePanel with a panel load it again.
    m_spSkillAnimSet = nullptr;
}

// ---- bounded access ----

SkillTreeSlot* CMySkillList::GetTreeSlot(int32_t slotIndex)
{
    return IsIndexInRange("CMySkillList::GetTreeSlot", slotIndex, m_aSkillTreeSlot.size()) ? &m_aSkillTreeSlot[slotIndex]
                                                                                           : nullptr;
}

const SkillTreeSlot* CMySkillList::GetTreeSlot(int32_t slotIndex) const
{
    // The cast only lets both overloads share one range check; the other overload changes nothing,
    // and the result is handed out as const again.
    return const_cast<CMySkillList*>(this)->GetTreeSlot(slotIndex);
}

uint8_t CMySkillList::GetPassiveLevel(int32_t passiveType) const
{
    return IsIndexInRange("CMySkillList::GetPassiveLevel", passiveType, m_aPassiveLevel.size())
               ? m_aPassiveLevel[passiveType]
               : 0;
}

int32_t CMySkillList::GetPassiveStat(int32_t statType) const
{
    return IsIndexInRange("CMySkillList::GetPassiveStat", statType, m_aPassiveStat.size()) ? m_aPassiveStat[statType]
                                                                                          : 0;
}

void CMySkillList::SetPassiveLevel(uint8_t passiveType, uint8_t level)
{
    if (IsIndexInRange("CMySkillList::SetPassiveLevel", passiveType, m_aPassiveLevel.size()))
        m_aPassiveLevel[passiveType] = level;
}

void CMySkillList::ApplyPassiveStats(uint16_t buffId)
{
    const tb_Buff* buff = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!buff)
        return;
    // Values are assigned, not added, so applying the same buff twice does not stack it. Kind 0
    // marks an unused pair. When two pairs name one stat the later wins: {3, 10}, {0, 0}, {3, 5}
    // leaves stat 3 at 5.
    const std::pair<uint8_t, int32_t> pairs[] = {
        {buff->statKind1, buff->statValue1}, {buff->statKind2, buff->statValue2}, {buff->statKind3, buff->statValue3}};
    for (const auto& [type, value] : pairs)
    {
        if (type != 0 && IsIndexInRange("CMySkillList::ApplyPassiveStats", type, m_aPassiveStat.size()))
            m_aPassiveStat[type] = value;
    }
}

// ---- the tree and learning ----

int32_t CMySkillList::SpecialSlotIndex(const tb_Skill& row)
{
    // The three special slots are shared out by kind and rank: kind 4 goes to slot 2, kind 5 to
    // slot 0 at rank 1 and to slot 1 at any other rank.
    switch (row.slotKind)
    {
    case kSlotKindSpecialA:
        return 2;
    case kSlotKindSpecialB:
        return row.rank == 1 ? 0 : 1;
    default:
        return -1;
    }
}

void CMySkillList::AddKind9Skill(int32_t skillId)
{
    if (std::find(m_vecKind9Skill.begin(), m_vecKind9Skill.end(), skillId) == m_vecKind9Skill.end())
        m_vecKind9Skill.push_back(skillId);
}

int32_t CMySkillList::LearnSkill(int32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row)
        return -1;
    // Being listed does not end the work: a kind-9 skill goes on to the tree below, and if its
    // group has no slot the answer is -1 although the id is now in the list.
    if (row->slotKind == kSlotKindListed) AddKind9Skill(skillId);
    // Special kinds must leave before the tree part, since their index counts in m_aSpecialSlot
    // and not in m_aSkillTreeSlot.
    if (SpecialSlotIndex(*row) >= 0)
        return LearnSpecialSkill(skillId);

    // The slot comes from the group, not from the rank, so learning rank 3 overwrites the entry of
    // rank 2 in the same slot.
    const int32_t index = GetSlotIndexByDivide(static_cast<int32_t>(row->skillGroup));
    SkillTreeSlot* slot = index >= 0 ? GetTreeSlot(index) : nullptr;
    if (!slot)
        return -1;
    // The level is written before CanLearn runs below, because that check reads prerequisite
    // levels out of these same slots.
    slot->m_nLevel = row->rank;
    // A table value of 0 counts as 1, so a skill without ranks is complete once learned at rank 1.
    slot->m_nMaxLevel = std::max<uint8_t>(row->maxRank, 1);
    if (const uint32_t nextId = row->nextRankSkillId; nextId != 0)
    {
        const tb_Skill* next = FindSkillRow(nextId);
        if (!next)
            return -1;
        slot->m_nNextReqPoint = next->reqSpentPoint;
        slot->m_bCanLearnNext = CanLearn(static_cast<int32_t>(nextId)) ? 1 : 0;
    }
    else
    {
        slot->m_nNextReqPoint = SkillTreeSlot::kNoNextLevel;
        slot->m_bCanLearnNext = 0;
    }
    slot->m_nSkillId = skillId;
    // A skillKind above 0 is a passive type: its level becomes this rank, and type 13 also brings
    // the stats of the row's buff.
    if (const uint8_t passiveType = row->skillKind; passiveType != 0)
    {
        SetPassiveLevel(passiveType, row->rank);
        if (passiveType == kPassiveTypeStatBuff) ApplyPassiveStats(row->buffId);
    }
    slot->m_nState = SkillTreeSlot::eSTATE_LEARNED;
    // This comes last so that it overrides what was set above: at rank 3 of 3 the slot becomes
    // MAX_LEVEL and offers nothing, even if the row names a next rank.
    if (slot->m_nLevel == slot->m_nMaxLevel)
    {
        slot->m_nState = SkillTreeSlot::eSTATE_MAX_LEVEL;
        slot->m_bCanLearnNext = 0;
    }
    return index;
}

int32_t CMySkillList::LearnSpecialSkill(int32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    const int32_t index = row ? SpecialSlotIndex(*row) : -1;
    if (index < 0)
        return -1;
    // Special slots have no next rank to offer, so the state stays LEARNED even when level and
    // maximum are equal.
    SkillTreeSlot& slot = m_aSpecialSlot[index];
    slot.m_nLevel = row->rank;
    slot.m_nMaxLevel = std::max<uint8_t>(row->maxRank, 1);
    slot.m_nNextReqPoint = SkillTreeSlot::kNoNextLevel;
    slot.m_bCanLearnNext = 0;
    slot.m_nSkillId = skillId;
    slot.m_nState = SkillTreeSlot::eSTATE_LEARNED;
    return index;
}

void CMySkillList::ForgetSkill(int32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row)
        return;
    if (const int32_t special = SpecialSlotIndex(*row); special >= 0)
    {
        m_aSpecialSlot[special].Reset();
        return;
    }
    // The lookup goes through the group, so the id of any rank in the line clears the slot, not
    // just the rank it holds.
    const int32_t index = GetSlotIndexByDivide(static_cast<int32_t>(row->skillGroup));
    if (SkillTreeSlot* slot = index >= 0 ? GetTreeSlot(index) : nullptr)
        slot->Reset();
}

void CMySkillList::NotifySpecialSkill(int32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (row && SpecialSlotIndex(*row) >= 0)
        PostSpecialSkillNotice(skillId);
}

void CMySkillList::PostSpecialSkillNotice(int32_t skillId)
{
    if (QuickSlotDialog_cl* bar = GetQuickSlotDialog()) bar->OpenBreakUnlock(static_cast<uint32_t>(skillId));
}

int32_t CMySkillList::SetSkillSlotValue(int32_t skillId, int32_t divergenceId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row)
        return -1;
    const int32_t index = GetSlotIndexByDivide(static_cast<int32_t>(row->skillGroup));
    SkillTreeSlot* slot = index >= 0 ? GetTreeSlot(index) : nullptr;
    if (!slot)
        return -1;
    // The choice is stored for active skills too; only passive ones go on to the stats below.
    slot->m_nDivergenceId = divergenceId;
    const uint8_t passiveType = row->skillKind;
    if (passiveType == 0)
        return index;
    uint32_t buffId = row->buffId;
    const tb_Divergence* divergence =
        divergenceId > 0 ? GameTableManager::GetInstance()->FindDivergence(static_cast<uint32_t>(divergenceId))
                         : nullptr;
    // A variant of kind 5 replaces the row's buff: with buff 100 in the row and 230 in the
    // variant, the stats come from 230. With another kind, or no variant, the row's buff 100 is
    // applied.
    if (divergence && divergence->kind == kDivergenceKindBuff) buffId = divergence->value;
    // Buff ids are 16 bits wide; without the bound a value of 65636 would be cut to 100 and apply
    // a different buff.
    if (passiveType == kPassiveTypeStatBuff && buffId <= UINT16_MAX)
        ApplyPassiveStats(static_cast<uint16_t>(buffId));
    return index;
}

int32_t CMySkillList::GetSlotIndexByDivide(int32_t divideId) const
{
    const tb_Skill_Divide* divide =
        divideId > 0 ? GameTableManager::GetInstance()->FindSkillDivide(static_cast<uint32_t>(divideId)) : nullptr;
    return divide ? divide->slotIndex : -1;
}

int32_t CMySkillList::GetSkillSlotIndex(int32_t skillId) const
{
    const tb_Skill* row = FindSkillRow(skillId);
    return row ? GetSlotIndexByDivide(static_cast<int32_t>(row->skillGroup)) : -1;
}

void CMySkillList::InitSkillTree(int32_t classId)
{
    // The test values have to be in place before the loop, because CanLearn reads the point counts
    // for each slot.
    if (CGeneral::GetInstance() && CGeneral::GetInstance()->m_iTestClient != 0)
    {
        m_nUsedSkillPoint = kTestUsedSkillPoints;
        m_nTotalSkillPoint = kTestTotalSkillPoints;
        m_nSkillExtValue = kTestSkillExtValue;
    }
    // Passive type 1 has a floor of level 1. Reset sets it to 0, so the floor is put back here on
    // each fill.
    if (m_aPassiveLevel[1] == 0)
        m_aPassiveLevel[1] = 1;

    for (const tb_Skill_Divide& divide : GameTableManager::GetInstance()->GetTable<tb_Skill_Divide>())
    {
        const tb_Skill* first = FindSkillRow(divide.firstSkillId);
        if (divide.classId != classId || !first)
            continue;
        SkillTreeSlot* slot = GetTreeSlot(divide.slotIndex);
        // An occupied slot is left alone, which protects learned skills; if two rows of the class
        // name the same slot, the first in table order takes it.
        if (!slot || slot->m_nSkillId != 0)
            continue;
        slot->m_nLevel = 0;
        slot->m_nMaxLevel = std::max<uint8_t>(first->maxRank, 1);
        slot->m_nNextReqPoint = first->reqSpentPoint;
        slot->m_bCanLearnNext = CanLearn(static_cast<int32_t>(divide.firstSkillId)) ? 1 : 0;
        slot->m_nState = slot->m_bCanLearnNext ? SkillTreeSlot::eSTATE_LEARNABLE : SkillTreeSlot::eSTATE_NOT_LEARNABLE;
        slot->m_nSkillId = static_cast<int32_t>(divide.firstSkillId);

        // The group number serves as a skill id here: the prerequisite is read from the row with
        // that id, which need not be the first rank's own row.
        const tb_Skill* group = FindSkillRow(first->skillGroup);
        const uint32_t prerequisite = group ? group->prerequisiteGroup : 0;
        const int32_t prerequisiteIndex = prerequisite != 0 ? GetSkillSlotIndex(static_cast<int32_t>(prerequisite)) : -1;
        // The link is stored on the prerequisite's slot and points forward to this skill. It may
        // be written before that slot is filled, since filling does not touch the field. If
        // several skills share a prerequisite, the last one in table order is kept.
        if (SkillTreeSlot* prerequisiteSlot = prerequisiteIndex >= 0 ? GetTreeSlot(prerequisiteIndex) : nullptr)
            prerequisiteSlot->m_nFollowSkillId = slot->m_nSkillId;
    }
    const auto filled = std::count_if(m_aSkillTreeSlot.begin(), m_aSkillTreeSlot.end(),
                                      [](const SkillTreeSlot& slot) { return slot.m_nSkillId != 0; });
    CDebugLog::GetInstance()->ShowLog(1, "CMySkillList::InitSkillTree>> Class:%d Slots:%d Points:%d/%d", classId,
                                      static_cast<int>(filled), m_nUsedSkillPoint, m_nTotalSkillPoint);
}

const SkillTreeSlot* CMySkillList::FindLineSlot(uint32_t skillId) const
{
    const int32_t index = skillId != 0 ? GetSkillSlotIndex(static_cast<int32_t>(skillId)) : -1;
    return index >= 0 ? GetTreeSlot(index) : nullptr;
}

bool CMySkillList::IsPrerequisiteMissing(const tb_Skill& row) const
{
    const SkillTreeSlot* prerequisite = FindLineSlot(row.prerequisiteGroup);
    // A skill without a prerequisite, or with one that has no tree slot, counts as satisfied.
    // Otherwise a single level is enough, whatever the prerequisite's maximum is.
    return prerequisite && prerequisite->m_nLevel == 0;
}

bool CMySkillList::CanLearn(int32_t skillId) const
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row)
        return false;
    // The difference is signed because more points can be counted as used than owned: 200 used of
    // 50 gives -150, and every skill with a cost is then refused.
    const int32_t pointsLeft = int32_t{m_nTotalSkillPoint} - int32_t{m_nUsedSkillPoint};
    // A requirement of 0 in the table means none, here and in the checks below. Advancement stage
    // and maximum level are not looked at; CheckLearnSkill does that.
    if (row->requiredLevel > 0 && PlayerLevel() < row->requiredLevel) return false;
    if (row->pointCost > 0 && row->pointCost > pointsLeft) return false;
    if (row->reqSpentPoint > 0 && m_nUsedSkillPoint < row->reqSpentPoint) return false;
    return !IsPrerequisiteMissing(*row);
}

int32_t CMySkillList::CheckLearnSkill(int32_t slotIndex) const
{
    const SkillTreeSlot* slot = GetTreeSlot(slotIndex);
    const tb_Skill* row = slot ? FindSkillRow(slot->m_nSkillId) : nullptr;
    if (!row)
        return eLEARN_ROW_MISSING;
    // The prerequisite is judged on the row the slot holds now, before the step to the next rank.
    if (IsPrerequisiteMissing(*row))
        return eLEARN_PREREQUISITE_MISSING;
    // An unlearned slot already holds the first rank, so its own row is the one to check. A
    // learned slot holds the current rank, so the check moves on: level 2 is tested against the
    // row of rank 3.
    if (slot->m_nLevel > 0 && row->nextRankSkillId != 0)
    {
        row = FindSkillRow(row->nextRankSkillId);
        if (!row)
            return eLEARN_ROW_MISSING;
    }
    // The first failing test decides the answer. A level 10 player without points, looking at a
    // skill that needs level 20 and costs 1, gets LEVEL_TOO_LOW and not NOT_ENOUGH_POINTS.
    if (slot->m_nLevel >= std::max<uint8_t>(row->maxRank, 1)) return eLEARN_AT_MAX_LEVEL;
    if (row->requiredLevel > 0 && PlayerLevel() < row->requiredLevel) return eLEARN_LEVEL_TOO_LOW;
    if (row->reqAdvance > 0 && PlayerAdvance() < row->reqAdvance) return eLEARN_ADVANCE_TOO_LOW;
    if (row->pointCost > 0 && int32_t{m_nTotalSkillPoint} - int32_t{m_nUsedSkillPoint} < row->pointCost)
        return eLEARN_NOT_ENOUGH_POINTS;
    if (row->reqSpentPoint > 0 && m_nUsedSkillPoint < row->reqSpentPoint) return eLEARN_TOO_FEW_SPENT;
    return eLEARN_LEARNABLE;
}

bool CMySkillList::IsSlotOpen(int32_t slotIndex) const
{
    const SkillTreeSlot* slot = GetTreeSlot(slotIndex);
    const SkillTreeSlot* line = slot ? FindLineSlot(static_cast<uint32_t>(slot->m_nSkillId)) : nullptr;
    if (!line)
        return false;
    // A learned line stays open even when its next rank cannot be learned yet; only at level 0
    // does the full check decide.
    return line->m_nLevel > 0 || CheckLearnSkill(slotIndex) == eLEARN_LEARNABLE;
}

int32_t CMySkillList::GetSlotReqLevel(int32_t slotIndex) const
{
    const SkillTreeSlot* slot = GetTreeSlot(slotIndex);
    const tb_Skill* row = slot ? FindSkillRow(slot->m_nSkillId) : nullptr;
    // Same step as in CheckLearnSkill. On the last rank there is no next row, so the current
    // rank's own level is answered.
    if (row && slot->m_nLevel > 0 && row->nextRankSkillId != 0) row = FindSkillRow(row->nextRankSkillId);
    return row ? row->requiredLevel : kMissingReqLevel;
}

SkillTreeSlot* CMySkillList::FindSlotBySkillId(int32_t skillId)
{
    // Tree slots are searched before special ones. An empty slot has id 0, so the caller must pass
    // a real id or it may receive an empty slot.
    for (SkillTreeSlot& slot : m_aSkillTreeSlot)
    {
        if (slot.m_nSkillId == skillId)
            return &slot;
    }
    for (SkillTreeSlot& slot : m_aSpecialSlot)
    {
        if (slot.m_nSkillId == skillId)
            return &slot;
    }
    return nullptr;
}

SkillTreeSlot* CMySkillList::FindTreeSlotByDivide(int32_t divideId)
{
    for (SkillTreeSlot& slot : m_aSkillTreeSlot)
    {
        const tb_Skill* row = FindSkillRow(slot.m_nSkillId);
        // Slots without a skill drop out because their id finds no row. Comparing in 64 bits keeps
        // a negative divideId from matching a large group number by wrapping around.
        if (row && static_cast<int64_t>(row->skillGroup) == divideId) return &slot;
    }
    return nullptr;
}

// ---- quick-slot rows ----

bool CMySkillList::CompactSkillSlot(int32_t slot)
{
    if (slot < 0 || slot >= kSkillSlotCount)
        return false;
    std::array<int32_t, 4>& entries = m_pendingSlots[slot].entries;
    const std::array<int32_t, 4> before = entries;
    // The partition leaves values of 0 and below at the back, and the fill turns them into 0: {0,
    // 7, -1, 9} becomes {7, 9, 0, 0}. The row's changed flag is not touched.
    std::stable_partition(entries.begin(), entries.end(), [](int32_t entry) { return entry > 0; });
    std::fill(std::find_if(entries.begin(), entries.end(), [](int32_t entry) { return entry <= 0; }), entries.end(), 0);
    // Comparing with the copy avoids a redraw for a row that was already compact.
    if (entries != before)
        if (QuickSlotDialog_cl* bar = GetQuickSlotDialog()) bar->RefreshSkillKey(slot);
    return true;
}

tagATTACK_AREA CMySkillList::CalcAttackOffset(const CMover&, const hkvVec3& position, float yaw, int32_t shape,
                                              const std::array<int32_t, 6>& area)
{
    // The yaw is in degrees. For yaw 90 at position (0, 0, 50) with area {100, 0, 300, 200}, the
    // offset turns to (0, 100), so the centre is (0, 100, 50), the reach 300 and the height band
    // 50 to 250.
    const float radians = yaw * 3.14159265358979f / 180.0f;
    const float offsetX = static_cast<float>(area[0]);
    const float offsetY = static_cast<float>(area[1]);
    const float height = static_cast<float>(area[3]);
    tagATTACK_AREA result;
    result.shape = static_cast<uint8_t>(shape);
    result.yaw = yaw;
    result.SetCentre(position + hkvVec3(offsetX * std::cos(radians) - offsetY * std::sin(radians),
                                        offsetX * std::sin(radians) + offsetY * std::cos(radians), 0.0f));
    result.reach = static_cast<float>(area[2]);
    // A circle: the whole turn around its centre; no height band reaches every height.
    result.halfAngle = 180.0f;
    // The lower bound is the negated max() because min() of a float is the smallest positive
    // value, not the lowest one.
    result.base = height > 0.0f ? position.z : -std::numeric_limits<float>::max();
    result.top = height > 0.0f ? position.z + height : std::numeric_limits<float>::max();
    return result;
}

CMySkillList::StatOfKind CMySkillList::GetStatOfValueKind(int32_t kind)
{
    // Up to kind 40 the stats come mostly in pairs, the odd kind flat and the even one in percent:
    // 1 and 2 are stat 4, 13 and 14 are stat 1. The two tables hold the stats that follow no even
    // step.
    static constexpr int32_t kSecondBlock[] = {1, 10, 2, 12, 3, 14, 15, 16, 17};
    static constexpr int32_t kMagicBlock[] = {21, 23};
    const bool even = kind % 2 == 0;
    if (kind < 1 || kind > 59) return {};
    if (kind <= 12) return {(kind - 1) / 2 + 4, even};
    if (kind <= 30) return {kSecondBlock[(kind - 13) / 2], even};
    // Kinds 31 and 32 stand alone as percent changes, of stats 18 and 19.
    if (kind <= 32) return {kind - 13, true};
    if (kind <= 36) return {kMagicBlock[(kind - 33) / 2], even};
    if (kind <= 40) return {(kind - 37) / 2 + 24, even};
    if (kind <= 49) return {kind - 15, false};
    // This block starts on an even kind, so percent comes first in each pair: 50 is stat 35 in
    // percent, 51 the same stat flat, 52 and 53 are stat 36.
    if (kind <= 53) return {(kind - 50) / 2 + 35, even};
    return {kind - 17, false};
}

uint8_t CMySkillList::GetActionGrade(int32_t kind) const
{
    // An unknown kind reads as 0, the same as an action not available, and is not logged; only the
    // setter reports it.
    return kind >= 0 && kind < kActionKindCount ? m_actionGrades[static_cast<size_t>(kind)] : 0;
}

bool CMySkillList::SetActionGrade(int32_t kind, uint8_t grade)
{
    if (kind < 0 || kind >= kActionKindCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetActionGrade>> Wrong action kind(%d)", kind);
        return false;
    }
    m_actionGrades[static_cast<size_t>(kind)] = grade;
    return true;
}

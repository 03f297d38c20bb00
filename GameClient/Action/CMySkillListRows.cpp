// The quick-slot bar's bookkeeping in the skill list: its rows by slot, the alternative rows and back, removing
// a skill or gestures wherever they are slotted, the quick cards, the kind-9 list, and the per-frame work the
// attack code queues.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/ActionTriggerKinds.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"

#include <algorithm>

namespace
{
// Number of places in the alternative rows. Staying below it keeps the column n / kSkillSlotCount
// within 0 to 3.
constexpr size_t kAltRowPlaces = CMySkillList::kSkillSlotCount * 4;

bool IsAltRowSkill(int32_t skillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    return row && row->altRowSkill == 1 && row->skillKind == 0;
}

void ClearId(CMySkillList::SkillRows& rows, int32_t skillId)
{
    for (auto& row : rows)
        std::replace(row.begin(), row.end(), skillId, 0);
}
} // namespace

// Slots run across the rows first, then to the next column. With six rows, slot 8 is row 2, column
// 1. A column past the last is held at 3, so slot 30 reads row 0, column 3; a negative slot gives
// 0.
int32_t CMySkillList::GetQuickSkill(int32_t slot) const
{
    if (slot < 0) return 0;
    return QuickRow(slot % kSkillSlotCount)[static_cast<size_t>(std::min(slot / kSkillSlotCount, 3))];
}

// Swaps the live rows with the alternative ones and back. A row whose alternative has an empty
// first column is passed over in both directions.
void CMySkillList::SetQuickAltMode(bool on)
{
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    // Switching on twice must not get past here: the second call would save the alternative rows
    // over the normal ones.
    if (static_cast<bool>(m_bQuickAltMode) == on || !bar) return;
    m_bQuickAltMode = on ? 1 : 0;
    if (on)
    {
        for (int32_t row = 0; row < kSkillSlotCount; ++row)
            m_aQuickSkillSaved[row] = QuickRow(row);
        // Built only while the first place is empty, and after the saving above, because building
        // takes the alternative skills out of the live rows.
        if (m_aQuickSkillAlt[0][0] == 0) BuildQuickAltRows();
    }
    for (int32_t row = 0; row < kSkillSlotCount; ++row)
    {
        if (m_aQuickSkillAlt[row][0] == 0) continue;
        QuickRow(row) = on ? m_aQuickSkillAlt[row] : m_aQuickSkillSaved[row];
        bar->RefreshSkillKey(row);
    }
    // Back on the normal rows, the key of a running navigation shows its next skill again, the
    // same one NextNaviStep would have put there.
    if (!on && m_nNaviRow != -1 && m_nNaviStep + 1 < 4 && m_aNaviSkill[static_cast<size_t>(m_nNaviStep + 1)] > 0)
        bar->ShowKeySkill(m_nNaviRow, m_aNaviSkill[static_cast<size_t>(m_nNaviStep + 1)]);
    bar->m_dwPendingKey = 0;
    bar->m_wPendingKeyValue = 0;
}

// Fills column 0 of every row before column 1 of any: with six rows, n = 5 goes to row 5, column 0
// and n = 6 to row 0, column 1. SetQuickAltMode relies on this, as it judges a row by its first
// column.
void CMySkillList::BuildQuickAltRows()
{
    size_t n = 0;
    for (const SkillTreeSlot& slot : m_aSkillTreeSlot)
    {
        if (slot.m_nLevel == 0 || !IsAltRowSkill(slot.m_nSkillId)) continue;
        // Six rows of four hold 24; a further skill has no place.
        if (n >= kAltRowPlaces) break;
        m_aQuickSkillAlt[n % kSkillSlotCount][n / kSkillSlotCount] = slot.m_nSkillId;
        ++n;
    }
    // Skills that belong to the alternative rows leave the live ones, whether or not they found a
    // place above.
    for (int32_t row = 0; row < kSkillSlotCount; ++row)
        for (int32_t& id : QuickRow(row))
            if (IsAltRowSkill(id)) id = 0;
}

// A card id of 0 or less marks a free slot; -1 is returned when there is none.
int32_t CMySkillList::FindFreeCardSlot() const
{
    for (size_t i = 0; i < m_aQuickCard.size(); ++i)
        if (m_aQuickCard[i].nCardId <= 0) return static_cast<int32_t>(i);
    return -1;
}

// The saved and alternative rows are cleared along with the live ones; otherwise the next
// SetQuickAltMode would bring the removed skill back. No key is redrawn here.
void CMySkillList::RemoveSkill(int32_t skillId)
{
    if (!FindSkillRow(skillId)) return;
    for (SkillTreeSlot& slot : m_aSkillTreeSlot)
        if (slot.m_nSkillId == skillId) slot.Reset();
    for (int32_t row = 0; row < kSkillSlotCount; ++row)
        std::replace(QuickRow(row).begin(), QuickRow(row).end(), skillId, 0);
    ClearId(m_aQuickSkillSaved, skillId);
    ClearId(m_aQuickSkillAlt, skillId);
}

// The update sent carries all the gesture slots, not just the changed ones, and goes out even if
// none of the ids was slotted. An empty id list sends nothing.
void CMySkillList::RemoveGestures(const std::vector<uint16_t>& ids)
{
    if (ids.empty()) return;
    STGestureSlotInfo slots;
    for (size_t i = 0; i < m_aGestureSlot.size(); ++i)
    {
        if (std::find(ids.begin(), ids.end(), m_aGestureSlot[i]) != ids.end()) m_aGestureSlot[i] = 0;
        slots.gestureIds[i] = m_aGestureSlot[i];
    }
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_GESTURE_SLOT_UPDATE(slots);
}

bool CMySkillList::IsKind9Skill(int32_t skillId) const
{
    return std::find(m_vecKind9Skill.begin(), m_vecKind9Skill.end(), skillId) != m_vecKind9Skill.end();
}

// The first match in list order wins. skillId is written only when true is returned.
bool CMySkillList::FindKind9SkillByBuff(int32_t buffId, int32_t& skillId) const
{
    for (const int32_t id : m_vecKind9Skill)
    {
        const tb_Skill* row = FindSkillRow(id);
        if (row && static_cast<int32_t>(row->skillGroup) == buffId)
        {
            skillId = id;
            return true;
        }
    }
    return false;
}

// Column order is the priority: the first usable skill wins, and 0 means the row has none. With
// sharedCoolingCounts a skill whose own cool-time is over counts as usable although the check
// still reports cooling down.
int32_t CMySkillList::FirstUsableOfRow(CPlayer& player, int32_t row, bool sharedCoolingCounts)
{
    for (const int32_t id : QuickRow(row))
    {
        // Most places of a bar are empty, and an empty one has no row to look up.
        if (id <= 0) continue;
        const tb_Skill* skill = FindSkillRow(id);
        if (!skill) continue;
        const int32_t check = CheckUseSkill(player, *skill, true, true);
        if (check == eUSE_OK) return id;
        const auto key = static_cast<int32_t>(skill->cooldownId);
        if (sharedCoolingCounts && check == eUSE_COOLING_DOWN && GetRemainSkillCoolTime(key) <= 0.0f) return id;
    }
    return 0;
}

// For the row being navigated the answer is the next offered skill, or 0 after the last one. A
// step of -1 gives index 0, the first follower. That skill was checked when the navigation started
// and is not checked again here.
int32_t CMySkillList::GetUsableSkillOfRow(int32_t row)
{
    CPlayer* player = LocalPlayerView::Player();
    if (row < 0 || row >= kSkillSlotCount || !player) return 0;
    if (!IsNaviRow(row)) return FirstUsableOfRow(*player, row, false);
    const int32_t next = m_nNaviStep + 1;
    return next >= 0 && next < 4 ? m_aNaviSkill[static_cast<size_t>(next)] : 0;
}

// Variant 0 takes special slot 0, or slot 1 when slot 0 is empty; variant 1 takes slot 2. Any
// other variant keeps id 0.
bool CMySkillList::CanUseSkillVariant(int32_t variant)
{
    CPlayer* player = LocalPlayerView::Player();
    if (!player) return false;
    int32_t id = 0;
    if (variant == 0)
        id = m_aSpecialSlot[0].m_nSkillId > 0 ? m_aSpecialSlot[0].m_nSkillId : m_aSpecialSlot[1].m_nSkillId;
    else if (variant == 1)
        id = m_aSpecialSlot[2].m_nSkillId;
    const tb_Skill* skill = FindSkillRow(id);
    return skill && CheckUseSkill(*player, *skill, true, true) == eUSE_OK;
}

void CMySkillList::ShowUsableKeySkills()
{
    CPlayer* player = LocalPlayerView::Player();
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    if (!player || !bar) return;
    for (int32_t row = 0; row < kSkillSlotCount; ++row)
    {
        // The navigation decides what this key shows, so the per-frame choice must not overwrite
        // it.
        if (row == m_nNaviRow) continue;
        const int32_t id = FirstUsableOfRow(*player, row, true);
        // A row with nothing usable keeps its key as it is, and an unchanged skill is not sent to
        // the bar again every frame.
        if (id == 0 || bar->GetShownKeySkill(row) == id) continue;
        m_aLastRowSkill[static_cast<size_t>(row)] = id;
        bar->ShowKeySkill(row, id);
    }
}

// Runs the queued work in a fixed order: repeated traps, summons, follow-ups of hits, then the
// keys. Queued entries name characters by id and look them up anew, since a character may be gone
// by the time its entry is due.
void CMySkillList::Update(float dt)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    for (size_t i = 0; i < m_vecPendingTrap.size();)
    {
        // Refers to the object the entry owns, not to the vector's element, so it stays valid if
        // the vector grows. It ends with the erase below.
        PendingTrapJudgment& pending = *m_vecPendingTrap[i];
        pending.fElapsed += dt;
        if (pending.fElapsed < pending.fInterval)
        {
            ++i;
            continue;
        }
        auto* mover = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(pending.nAttackerId)) : nullptr;
        const auto* trigger = dynamic_cast<const AttackJudgmentTrigger*>(pending.spTrigger.GetPtr());
        // The last argument is the step along the line. For a repeat count of 5, PlaceTraps places
        // step 0 and queues 4; here 5 - 4 gives step 1, then 2, 3 and 4.
        if (mover && trigger)
            PlaceTrapBatch(*mover, pending.vBase, pending.fYaw, *trigger, FindSkillRow(pending.nValueA), 1,
                           trigger->m_nRepeatCount - pending.nRemaining);
        // The surplus time is carried over: 0.6 s against an interval of 0.5 s leaves 0.1 s. An
        // entry runs at most once a frame. The count also falls when the attacker is gone, so the
        // entry still leaves the list.
        pending.fElapsed -= pending.fInterval;
        if (--pending.nRemaining <= 0)
            m_vecPendingTrap.erase(m_vecPendingTrap.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    for (size_t i = 0; i < m_vecPendingSummon.size();)
    {
        PendingSummon& pending = *m_vecPendingSummon[i];
        pending.fElapsed += dt;
        if (pending.nRemaining > 0 && pending.fElapsed < pending.fInterval)
        {
            ++i;
            continue;
        }
        auto* summoner = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(pending.nSummonerId)) : nullptr;
        const auto* trigger = dynamic_cast<const SummonMonsterTrigger*>(pending.spTrigger.GetPtr());
        // A count of 0 or less from the data runs nothing and goes at once.
        if (pending.nRemaining > 0 && summoner && trigger) UpdateSummons(*summoner, *trigger);
        pending.fElapsed -= pending.fInterval;
        if (--pending.nRemaining <= 0)
            m_vecPendingSummon.erase(m_vecPendingSummon.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // Each trap hit runs its follow-up judgments once; the list is handed over first, as they may queue more.
    std::vector<std::unique_ptr<PendingTrapHit>> hits;
    hits.swap(m_vecPendingTrapHit);
    for (const std::unique_ptr<PendingTrapHit>& hit : hits)
    {
        auto* mover = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(hit->nAttackerId)) : nullptr;
        const auto* source = dynamic_cast<const AttackJudgmentTrigger*>(hit->spTrigger.GetPtr());
        if (!mover || !source) continue;
        // A value of -1 means the hit had no target. A target that has disappeared since also ends
        // up null.
        const auto* target =
            hit->nValueC >= 0
                ? dynamic_cast<const CMoverEx*>(objects->GetMoverObject(static_cast<uint32_t>(hit->nValueC)))
                : nullptr;
        UpdateTraps(*mover, hit->vPosition, hit->nValueA, *source, target);
    }
    ShowUsableKeySkills();
}

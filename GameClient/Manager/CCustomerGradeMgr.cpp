/*
 * Tracks the credit standing with each NPC and turns the grade reached into price reductions and
 * purchase bonuses. Load prepares one record per credit key, OnNpcCredit fills it from a server
 * record, applies the benefits of its grade row and, if asked, compares the old and new values to
 * post notices. The rates are one set shared by all NPCs, and the price methods read it without
 * knowing which NPC it came from. Purchase counts live in two separate maps, of which only the
 * first receives bonuses.
 */
#include "GameClient/Manager/CCustomerGradeMgr.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr int32_t kCountLimitSkill = 5;
constexpr int32_t kShopDiscountSkill = 6;
constexpr float kRateUnit = 10000.0f;
constexpr uint16_t kCountRaisedText = 21000;
constexpr uint16_t kGradeRaisedText = 21001;
constexpr uint16_t kNextGradeReachedText = 21031;
constexpr int32_t kGradeRaisedPopup = 316;

// The grade rows are keyed by the credit key times 10 plus the grade in unsigned 16 bits; a key from the server
// whose number does not fit them has no row (and would overflow 32 bits above 214,748,364).
const tb_Customer_Grade* FindGradeRow(int32_t creditKey, int32_t grade)
{
    // Key 12 at grade 3 looks for row 123, and key 6553 at grade 5 gives 65535, the last number
    // that fits. The grade has one decimal digit to itself: grade 10 of key 12 would be 130, which
    // is grade 0 of key 13.
    const int64_t key = static_cast<int64_t>(creditKey) * 10 + grade;
    if (key < 0 || key > std::numeric_limits<uint16_t>::max()) return nullptr;
    return GameTableManager::GetInstance()->FindCustomerGrade(static_cast<uint16_t>(key));
}

std::u16string Decimal(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

void SetCount(std::map<int32_t, ShopItemCount>& map, int32_t shopItemId, int16_t count)
{
    // The index operator creates a missing entry with no bonus; on an existing one only the count
    // changes and the bonus stays.
    map[shopItemId].count = count;
}
} // namespace

void CCustomerGradeMgr::Load()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    int32_t previousKey = 0;
    for (const tb_Customer_Grade& row : tables->GetTable<tb_Customer_Grade>())
    {
        const int32_t key = static_cast<int16_t>(row.f2);
        // Neighbouring rows of one key make one record, so the rows of a key have to stand
        // together: a key that returned after another would have its record made anew. As the
        // comparison starts from 0, a leading row of key 0 makes no record.
        if (key == previousKey) continue;
        previousKey = key;
        // A fresh record replaces an existing one, so loading again drops the credit received so
        // far.
        NpcCreditInfo& record = m_credits[key] = NpcCreditInfo{};
        // If no NPC carries the key, the row id stays 0.
        for (const tb_NPC& npc : tables->GetTable<tb_NPC>())
            if (static_cast<int16_t>(npc.creditKey) == key)
            {
                record.npcRowId = static_cast<int32_t>(npc.id);
                break;
            }
    }
}

void CCustomerGradeMgr::Clear()
{
    m_credits.clear();
    m_shopCounts.clear();
    m_shopCountsEx.clear();
}

const NpcCreditInfo* CCustomerGradeMgr::GetNpcCredit(int32_t creditKey) const
{
    const auto found = m_credits.find(creditKey);
    return found == m_credits.end() ? nullptr : &found->second;
}

const tb_Customer_Grade* CCustomerGradeMgr::GetGradeInfo(int32_t creditKey, int32_t grade) const
{
    const NpcCreditInfo* record = GetNpcCredit(creditKey);
    if (!record) return nullptr;
    // From grade 3, -1 asks for grade 4; from grade 5 it asks for 6, which the cap brings back to
    // 5. The cap holds for a grade passed in directly as well.
    const int32_t wanted = grade == -1 ? record->grade + 1 : grade;
    return FindGradeRow(creditKey, std::min<int32_t>(wanted, kTopGrade));
}

bool CCustomerGradeMgr::IsGradeReached(int32_t creditKey) const
{
    const NpcCreditInfo* record = GetNpcCredit(creditKey);
    const tb_Customer_Grade* next = GetGradeInfo(creditKey, -1);
    // With a limit of 30 and a skill value of 2 the count must reach 32. At the top grade the row
    // compared is that of the top grade itself.
    return record && next &&
           record->creditCount >= next->f5 + CLeagueManager::GetInstance().GetLeagueSkillValue(kCountLimitSkill);
}

void CCustomerGradeMgr::ApplyBenefits(const tb_Customer_Grade& row)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // Only the kinds named by this row are written; a rate set earlier for another kind stays
    // until ResetAll.
    for (const uint32_t benefitId : row.benefitIds)
    {
        const tb_Customer_Benefit* benefit = tables->FindCustomerBenefit(benefitId);
        if (!benefit || benefit->kind == 0) continue;
        // Kinds 1 to 6 index the rates directly, which is why the array has seven slots and slot 0
        // is unused. Of the higher kinds only the purchase-limit kind acts: its three slots hold
        // shop item ids, with 0 for an empty slot, and the bonus is marked even for an item that
        // has no count yet.
        if (benefit->kind <= kBenefitKinds)
            m_rates[benefit->kind] = benefit->value;
        else if (benefit->kind == kPurchaseLimitKind)
            for (size_t i = 0; i < 3; ++i)
                if (const auto shopItem = static_cast<int32_t>(benefit->f6_9[i]); shopItem != 0)
                    m_shopCounts[shopItem].bonus = 1;
    }
}

void CCustomerGradeMgr::OnNpcCredit(int32_t creditKey, const NpcCreditRecord& record, bool notify)
{
    // A key that Load did not meet gets its record here, with NPC row id 0.
    NpcCreditInfo& info = m_credits[creditKey];
    // This has to be a copy, since info refers to the stored record that the next lines overwrite.
    const NpcCreditInfo before = info;
    info.grade = record.grade;
    info.creditPoints = record.creditPoints;
    info.creditCount = record.creditCount;
    // Without a row for the grade the rates and bonuses stay as they were, but the new values are
    // kept and the notices can still go out.
    if (const tb_Customer_Grade* row = FindGradeRow(creditKey, info.grade)) ApplyBenefits(*row);
    if (notify) PostNotices(before, info, creditKey);
}

void CCustomerGradeMgr::PostNotices(const NpcCreditInfo& before, const NpcCreditInfo& after, int32_t creditKey) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_NPC* npc = tables->FindNpc(static_cast<uint32_t>(after.npcRowId));
    const tb_NPC_Script* script = tables->FindNpcScript(npc ? npc->nameScriptId : 0);
    // Without the chat window there is nowhere to tell of the change, and the grade's help pop-up waits too.
    if (!m_services.notify || !m_services.hasChatWindow || !m_services.hasChatWindow() || !script) return;
    const std::u16string name = script->name;
    // Only a rise is told, as the difference: from 3 to 5 the notice says 2.
    if (before.creditCount < after.creditCount)
        m_services.notify(kCountRaisedText, name, Decimal(after.creditCount - before.creditCount));
    // A jump over several grades gives one notice, naming the final grade.
    if (before.grade < after.grade)
    {
        m_services.notify(kGradeRaisedText, name, Decimal(after.grade));
        if (m_services.showHelpPopupOnce) m_services.showHelpPopupOnce(kGradeRaisedPopup);
    }
    // This check looks at the new values alone, so the notice comes again with every notified
    // record that finds the count at or above the limit.
    const int32_t next = after.grade < kTopGrade ? after.grade + 1 : after.grade;
    if (const tb_Customer_Grade* row = FindGradeRow(creditKey, next);
        row && after.creditCount >= row->f5 + CLeagueManager::GetInstance().GetLeagueSkillValue(kCountLimitSkill))
        m_services.notify(kNextGradeReachedText, name, {});
}

void CCustomerGradeMgr::ResetCreditCounts()
{
    for (auto& [key, record] : m_credits)
        record.creditCount = 0;
}

void CCustomerGradeMgr::ResetAll()
{
    for (auto& [key, record] : m_credits)
        record = NpcCreditInfo{.npcRowId = record.npcRowId};
    // The bonuses go with the entries here, whereas ResetShopItemCounts keeps them.
    m_shopCounts.clear();
    m_rates.fill(0);
}

float CCustomerGradeMgr::GetDiscountRate(int32_t kind) const
{
    if (kind <= 0 || kind > kBenefitKinds) return 0.0f;
    // One skill point is worth one percent: a rate of 500 with a skill value of 3 becomes 800, or
    // 0.08.
    const int32_t bonus = kind == 1 ? CLeagueManager::GetInstance().GetLeagueSkillValue(kShopDiscountSkill) * 100 : 0;
    return static_cast<float>(m_rates[static_cast<size_t>(kind)] + bonus) / kRateUnit;
}

int32_t CCustomerGradeMgr::ApplyDiscount(int32_t kind, int32_t cost) const
{
    if (kind <= 0 || kind > kBenefitKinds) return cost;
    // The discount loses its fraction, so the price rounds in the shop's favour: 999 at 0.05 gives
    // 49.95, cut to 49, and a price of 950.
    const auto discount = static_cast<int32_t>(std::trunc(static_cast<float>(cost) * GetDiscountRate(kind)));
    // A rate above 100 % would make the price negative.
    return std::max(0, cost - discount);
}

const ShopItemCount* CCustomerGradeMgr::GetShopItemCount(int32_t shopItemId) const
{
    // An entry may exist for its bonus alone, so a non-null result does not mean that something
    // was bought.
    const auto found = m_shopCounts.find(shopItemId);
    return found == m_shopCounts.end() ? nullptr : &found->second;
}

const ShopItemCount* CCustomerGradeMgr::GetShopItemCountEx(int32_t shopItemId) const
{
    const auto found = m_shopCountsEx.find(shopItemId);
    return found == m_shopCountsEx.end() ? nullptr : &found->second;
}

void CCustomerGradeMgr::SetShopItemCount(int32_t shopItemId, int16_t count)
{
    SetCount(m_shopCounts, shopItemId, count);
}

void CCustomerGradeMgr::SetShopItemCountEx(int32_t shopItemId, int16_t count)
{
    SetCount(m_shopCountsEx, shopItemId, count);
}

void CCustomerGradeMgr::ResetShopItemCounts()
{
    // The entries stay in the map, so a bonus outlives the reset of its count.
    for (auto& [id, entry] : m_shopCounts)
        entry.count = 0;
}

void CCustomerGradeMgr::ResetShopItemCountsEx()
{
    for (auto& [id, entry] : m_shopCountsEx)
        entry.count = 0;
}

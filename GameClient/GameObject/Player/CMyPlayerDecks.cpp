// The local player's skill decks in a chain: a skill used as the second, third or fourth of the navigated deck
// brings that deck place's chosen bonus, and the chain breaks where the deck's next skill could not follow.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

#include <cstddef>

namespace
{
// The four skills of the deck the skill list navigates, or null while it navigates none.
const std::array<int32_t, 4>* NavigatedDeck()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t row = skills.GetNaviRow();
    if (row < 0 || row >= CMySkillList::kSkillSlotCount) return nullptr;
    return &skills.QuickRow(row);
}

// The place of a skill in the navigated deck, or -1.
int32_t PlaceInNavigatedDeck(int32_t skillId)
{
    const std::array<int32_t, 4>* deck = NavigatedDeck();
    if (!deck || skillId == 0) return -1;
    for (size_t place = 0; place < deck->size(); ++place)
        if ((*deck)[place] == skillId) return static_cast<int32_t>(place);
    return -1;
}
} // namespace

const tb_Deck_Bonus* CMyPlayer::GetDeckBonusForSkill(int32_t skillId) const
{
    const int32_t place = PlaceInNavigatedDeck(skillId);
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (place < 1 || !tables) return nullptr;
    const uint16_t bonusId = m_deckBonuses.GetDeckBonusIds()[static_cast<size_t>(place - 1)];
    return bonusId != 0 ? tables->FindDeckBonus(bonusId) : nullptr;
}

bool CMyPlayer::IsNextDeckSkillBlocked(int32_t skillId)
{
    const int32_t place = PlaceInNavigatedDeck(skillId);
    if (place < 0 || place >= 3) return false;
    const int32_t next = (*NavigatedDeck())[static_cast<size_t>(place + 1)];
    if (next == 0) return true;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = tables ? tables->FindSkill(static_cast<uint32_t>(next)) : nullptr;
    if (!row) return false;
    CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t check = skills.CheckUseSkill(*this, *row, true, true);
    if (check == CMySkillList::eUSE_OK || check == CMySkillList::eUSE_NO_RESOURCE_2) return false;
    // Waiting for the shared cool-time alone does not break the chain; the skill's own one does.
    if (check == CMySkillList::eUSE_COOLING_DOWN)
        return skills.GetRemainSkillCoolTime(static_cast<int32_t>(row->cooldownId)) != 0.0f;
    return true;
}

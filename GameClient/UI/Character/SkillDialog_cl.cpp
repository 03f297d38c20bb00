#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <string>

namespace
{
// The skill keys the class and social tabs name, and the record-card keys.
constexpr int32_t kFirstSkillKeyAction = 13;
constexpr int32_t kSkillKeyCount = 6;
constexpr int32_t kFirstCardKeyAction = 23;
constexpr int32_t kCardKeyCount = 5;

// One text per key action, from the first on.
VScaleformValueArg KeyTexts(int32_t firstAction, int32_t count)
{
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg texts(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i)
        texts.Set(static_cast<uint32_t>(i), VScaleformValue(options.GetKeyText(firstAction + i)));
    return texts;
}

// What the class tab shows of an entry's learning check: 0 learnable, 1 locked, 2 at its highest level.
int32_t EntryState(const CMySkillList& skills, int32_t entry)
{
    switch (skills.CheckLearnSkill(entry))
    {
    case CMySkillList::eLEARN_LEARNABLE:
        return 0;
    case CMySkillList::eLEARN_AT_MAX_LEVEL:
        return 2;
    default:
        return 1;
    }
}

// The skill points the next character level brings; 0 at the highest level.
int32_t NextLevelSkillPoints()
{
    const CPlayer* player = LocalPlayerView::Player();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!player || !tables || player->GetLevel() == UINT8_MAX) return 0;
    const tb_Levelup_Point* row = tables->FindLevelupPoint(static_cast<uint8_t>(player->GetLevel() + 1));
    return row ? row->f3 : 0;
}
} // namespace

const MovieCallbackRows<SkillDialog_cl> SkillDialog_cl::kCallbacks = {
    MovieCallback<SkillDialog_cl>::Load("onLoadClassSkill", kClassClip),
    MovieCallback<SkillDialog_cl>::Load("onLoadAkashicSkill", kRecordCardClip),
    MovieCallback<SkillDialog_cl>::Load("onLoadSocialSkill", kSocialClip),
};

void SkillDialog_cl::SetKeyTexts() const
{
    InvokeMovie(kClassClip, "SetSkillKeyText", KeyTexts(kFirstSkillKeyAction, kSkillKeyCount));
    InvokeMovie(kRecordCardClip, "SetAkashicKeyText", KeyTexts(kFirstCardKeyAction, kCardKeyCount));
    InvokeMovie(kSocialClip, "SetSocialKeyText", KeyTexts(kFirstSkillKeyAction, kSkillKeyCount));
}

void SkillDialog_cl::RefreshClassSkillTab()
{
    InvokeMovie(kClassClip, "ResetClassSkill", VScaleformValueArg());
    for (int32_t entry = 0; entry < kSkillSlotCount; ++entry)
        AddSkillData(entry);
    InvokeMovie(kClassClip, "ApplySkillDataList", VScaleformValueArg());
    DrawSkillPoints();
}

void SkillDialog_cl::RefreshSkillPoints()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    for (int32_t entry = 0; entry < kSkillSlotCount; ++entry)
        if (const SkillTreeSlot* slot = skills.GetTreeSlot(entry); slot && slot->m_nSkillId != 0)
            RefreshSkillSlot(entry, false);
    DrawSkillPoints();
}

void SkillDialog_cl::RefreshSkillSlot(int32_t entry, bool breakOpened)
{
    m_requestPending = 0;
    const CMySkillList& skills = CMySkillList::GetInstance();
    if (breakOpened)
    {
        if (entry >= 0 && entry < CMySkillList::kSpecialSlotCount)
            InvokeMovie(kClassClip, "BreakSkillOpen",
                        VScaleformValueArg{skills.m_aSpecialSlot[static_cast<size_t>(entry)].m_nSkillId});
        return;
    }
    if (entry < 0 || entry >= kSkillSlotCount) return;
    const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[static_cast<size_t>(entry)];
    if (slot.m_nSkillId == 0) return;
    InvokeMovie(kClassClip, "SetMainSkillCount",
                VScaleformValueArg{entry, int32_t{slot.m_nLevel}, int32_t{slot.m_nMaxLevel}});
}

void SkillDialog_cl::SetOpenDeckCount(uint16_t count)
{
    InvokeMovie(kClassClip, "SetCashSkillSlotOpenEffect", VScaleformValueArg());
    CMySkillList::GetInstance().m_nOpenDeckCount = count;
    InvokeMovie(kClassClip, "SetSkillEnabled", VScaleformValueArg{kDeckCount - int32_t{count}});
}

void SkillDialog_cl::DrawSkillPoints()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t remaining = int32_t{skills.m_nTotalSkillPoint} - int32_t{skills.m_nUsedSkillPoint};
    InvokeMovie(kClassClip, "SetSkillPoint",
                VScaleformValueArg{remaining, int32_t{skills.m_nTotalSkillPoint}, NextLevelSkillPoints()});
}

// The entry's first values as the list shows them: index, shown, icon, state, state text, level, highest level
// and whether it may be learned or used. An entry without a skill row is sent empty.
void SkillDialog_cl::AddSkillData(int32_t entry)
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const SkillTreeSlot& slot = skills.m_aSkillTreeSlot[static_cast<size_t>(entry)];
    const tb_Skill* row = CMySkillList::FindSkillRow(slot.m_nSkillId);
    if (!row)
    {
        InvokeMovie(kClassClip, "AddSkillData",
                    VScaleformValueArg{entry, false, std::u16string(), 0, std::u16string(), 0, 0, false});
        return;
    }
    const int32_t state = EntryState(skills, entry);
    const tb_Skill* next = slot.m_nLevel > 0 ? CMySkillList::FindSkillRow(row->nextRankSkillId) : nullptr;
    const int32_t cost = next ? next->pointCost : row->pointCost;
    const std::string costText = state == 0 ? "(" + std::to_string(cost) + "SP)" : std::string();
    const bool available = slot.m_nLevel > 0 || state == 0;
    InvokeMovie(kClassClip, "AddSkillData",
                VScaleformValueArg{entry, true, GetSkillIconFileW(static_cast<uint32_t>(slot.m_nSkillId)), state,
                                   std::u16string(costText.begin(), costText.end()), int32_t{slot.m_nLevel},
                                   int32_t{slot.m_nMaxLevel}, available});
}

bool SkillDialog_cl::SetCard(int32_t cardSlot, int32_t cardId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (cardSlot < 0 || cardSlot >= kRecordCardSlotCount || !tables ||
        !tables->FindAkashicRecords(static_cast<uint32_t>(cardId)))
    {
        CDebugLog::GetInstance()->ShowLog(2, "SkillDialog_cl::SetCard: no card %d in slot %d", cardId, cardSlot);
        return false;
    }
    RecordCard& card = m_cards[static_cast<size_t>(cardSlot)];
    if (card.cardId == 0) ++m_cardCount;
    card = RecordCard{cardId, 0, cardId, false};
    return true;
}

void SkillDialog_cl::ClearCards()
{
    m_cards.fill(RecordCard{});
    m_cardCount = 0;
}

void SkillDialog_cl::RemoveCard(int32_t cardSlot, bool)
{
    if (cardSlot < 0 || cardSlot >= kRecordCardSlotCount) return;
    RecordCard& card = m_cards[static_cast<size_t>(cardSlot)];
    if (card.cardId == 0) return;
    card = RecordCard{};
    --m_cardCount;
}

const SkillDialog_cl::RecordCard* SkillDialog_cl::FindCard(int32_t cardId, int32_t variant) const
{
    return const_cast<SkillDialog_cl*>(this)->FindCardEntry(cardId, variant);
}

const SkillDialog_cl::RecordCard* SkillDialog_cl::FindSlotByItemId(int32_t itemId) const
{
    if (itemId == 0) return nullptr;
    const auto found = std::find_if(m_cards.begin(), m_cards.end(),
                                    [itemId](const RecordCard& card) { return card.cardId == itemId; });
    return found == m_cards.end() ? nullptr : &*found;
}

SkillDialog_cl::RecordCard* SkillDialog_cl::FindCardEntry(int32_t cardId, int32_t variant)
{
    if (cardId == 0) return nullptr;
    auto found = std::find_if(m_cards.begin(), m_cards.end(), [cardId, variant](const RecordCard& card)
                              { return card.cardId == cardId && card.variant == variant; });
    return found == m_cards.end() ? nullptr : &*found;
}

const SkillDialog_cl::RecordCard* SkillDialog_cl::GetCard(int32_t cardSlot) const
{
    if (cardSlot < 0 || cardSlot >= kRecordCardSlotCount) return nullptr;
    const RecordCard& card = m_cards[static_cast<size_t>(cardSlot)];
    return card.cardId == 0 ? nullptr : &card;
}

void SkillDialog_cl::SetCardSlotted(int32_t flag, int32_t cardId, int32_t variant)
{
    if (RecordCard* card = FindCardEntry(cardId, variant)) card->slotted = flag != 0;
}

void SkillDialog_cl::RefreshCardTab()
{
    ++m_cardTabRefreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "SkillDialog_cl::RefreshCardTab(%d)", m_cardCount);
}

// The play scene's handlers of the local player's skill tree (main 6): the whole tree, learning, slot values,
// resets, points, the skill decks and their bonuses, applied to the skill list and shown by the skill window,
// the quick-slot bar and the skill alarms.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>
#include <vector>

namespace
{
// The help alarm that teaches skill learning.
constexpr int32_t kSkillLearningHelp = 7;
// The chat's system line of gained skill points.
constexpr int32_t kSkillPointChatKind = 10;
constexpr int32_t kSkillPointChatStyle = 9;

int32_t LocalClass()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? me->GetClassId() : 0;
}

// The skill list's deck rows under their deck index; an index the rows do not have is named in the log.
void StoreDeckEntries(const std::vector<STSkillSlotInfo>& entries, const char* command)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    for (const STSkillSlotInfo& entry : entries)
    {
        if (entry.slotIndex < 0 || entry.slotIndex >= CMySkillList::kSkillSlotCount)
        {
            CDebugLog::GetInstance()->ShowLog(0, "%s>> no deck row %d", command, entry.slotIndex);
            continue;
        }
        skills.QuickRow(entry.slotIndex) = entry.values;
    }
}

// The first three bonus ids go to the local player's bonus tiers; an id without a row keeps the tier's bonus.
void ApplyDeckBonuses(const std::array<int16_t, 4>& bonusIds)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!me || !tables) return;
    for (int32_t tier = 0; tier < LocalPlayerDeckBonuses::kDeckBonusTierCount; ++tier)
    {
        const auto id = static_cast<uint16_t>(bonusIds[static_cast<size_t>(tier)]);
        if (tables->FindDeckBonus(id)) me->DeckBonuses().SetDeckBonusId(tier, id);
    }
}

// The learned skills of a tree message with their slot values, then the class's remaining lines.
void LearnTree(const STSkillDialogInfo& tree)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    for (const STTwoIntInfo& learned : tree.learnedSkills)
    {
        skills.LearnSkill(learned.valueA);
        skills.SetSkillSlotValue(learned.valueA, learned.valueB);
    }
}

void RefreshQuickSlots()
{
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->RefreshSkillSlots();
}
} // namespace

// The whole tree, sent on entry: the points, the learned skills, the decks and their bonuses.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_LIST");
    STSkillDialogInfo tree;
    if (!ReadRecord(packet, tree)) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.Reset();
    const auto& [secondPoints, freePoints, thirdValue] = tree.windowValues;
    skills.m_nTotalSkillPoint = static_cast<uint16_t>(secondPoints);
    skills.m_nUsedSkillPoint = static_cast<uint16_t>(freePoints);
    skills.m_nSkillExtValue = static_cast<uint16_t>(thirdValue);
    LearnTree(tree);
    StoreDeckEntries(tree.slots, "receive_eSUB_CMD_BATTLE_SKILL_LIST");
    skills.InitSkillTree(LocalClass());
    ApplyDeckBonuses(tree.tail);
    RefreshQuickSlots();
    CGeneralMessageAlarmManager::GetInstance().TakeSkillSnapshot();
}

// The tree after a reset: only the free points and the learned skills; the decks stay.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_RESET(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_RESET");
    STSkillDialogInfo tree;
    if (!ReadRecord(packet, tree)) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.Reset();
    skills.m_nUsedSkillPoint = static_cast<uint16_t>(tree.windowValues[1]);
    LearnTree(tree);
    skills.InitSkillTree(LocalClass());
    if (SkillDialog_cl* window = FindDialog<SkillDialog_cl>()) window->RefreshSkillPoints();
    // The reset emptied every deck: all 24 skill faces go, not only the first decks a refresh draws.
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->ClearSkillSlots();
    RefreshQuickSlots();
}

// A learning reply. Every reply lets the window send again; a learned skill takes its tree entry, which the
// window redraws, and replaces the entry's former skill on the quick-slot bar.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_LEARN_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_LEARN_RES");
    STSkillLearnResultInfo reply;
    if (!ReadRecord(packet, reply)) return;
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (window) window->SetRequestPending(0);
    if (reply.success == 0) return;
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kSkillLearningHelp);
    CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t entry = skills.GetSkillSlotIndex(reply.skillId);
    const SkillTreeSlot* slot = entry >= 0 ? skills.GetTreeSlot(entry) : nullptr;
    const int32_t formerSkill = slot ? slot->m_nSkillId : 0;
    skills.LearnSkill(reply.skillId);
    skills.NotifySpecialSkill(reply.skillId);
    skills.SetSkillSlotValue(reply.skillId, reply.slotValue);
    CGeneralMessageAlarmManager::GetInstance().CheckLearnedSkillAlarm(reply.skillId);
    if (entry < 0) return;
    if (window) window->RefreshSkillSlot(entry, reply.value != 0);
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->ReplaceSkill(formerSkill, reply.skillId);
}

// New skill points: a gain is told in the chat, and the skill alarms look at what it makes learnable.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_POINT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_POINT");
    STShortPairInfo points;
    if (!ReadRecord(packet, points)) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    const auto secondPoints = static_cast<uint16_t>(points.value);
    const auto freePoints = static_cast<uint16_t>(points.total);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (chat && freePoints > skills.m_nUsedSkillPoint)
    {
        const std::string gain = std::to_string(freePoints - skills.m_nUsedSkillPoint);
        chat->ReceiveSystemMessage(kSkillPointChatKind, kSkillPointChatStyle, std::u16string(gain.begin(), gain.end()));
    }
    CGeneralMessageAlarmManager::GetInstance().CheckSkillAlarms(freePoints);
    skills.m_nTotalSkillPoint = secondPoints;
    skills.m_nUsedSkillPoint = freePoints;
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (window && window->GetVisible()) window->RefreshClassSkillTab();
}

void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_DECK_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_DECK_LIST");
    STSkillSlotList decks;
    if (!ReadRecord(packet, decks)) return;
    StoreDeckEntries(decks.slots, "receive_eSUB_CMD_BATTLE_SKILL_DECK_LIST");
}

// The decks after an edit; without the apply flag the list is read and dropped.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_DECK_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_DECK_UPDATE");
    STSkillDeckUpdateInfo update;
    if (!ReadRecord(packet, update) || update.apply == 0) return;
    StoreDeckEntries(update.slots, "receive_eSUB_CMD_BATTLE_SKILL_DECK_UPDATE");
    RefreshQuickSlots();
}

// The decks the server opened: the skill window opens to show them, and the quick-slot bar follows.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_DECK_SELECT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_DECK_SELECT");
    STShortInfo deck;
    if (!ReadRecord(packet, deck)) return;
    const auto count = static_cast<uint16_t>(deck.value);
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (window && !window->GetVisible())
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(SkillDialog_cl::kDialogType, nullptr);
    if (window) window->SetOpenDeckCount(count);
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->SetOpenDeckCount(count);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_SLOT_VALUE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_SLOT_VALUE");
    STTwoIntInfo value;
    if (!ReadRecord(packet, value)) return;
    const int32_t entry = CMySkillList::GetInstance().SetSkillSlotValue(value.valueA, value.valueB);
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kSkillLearningHelp);
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (window) window->SetRequestPending(0);
    if (entry >= 0 && window) window->RefreshSkillSlot(entry, false);
}

void PlayScene::receive_eSUB_CMD_BATTLE_DECK_BONUS(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_DECK_BONUS");
    STFourShortInfo bonuses;
    if (!ReadRecord(packet, bonuses)) return;
    ApplyDeckBonuses(bonuses.values);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_REMOVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_REMOVE");
    STIntResult skill;
    if (!ReadRecord(packet, skill)) return;
    CMySkillList::GetInstance().RemoveSkill(skill.value);
    if (SkillDialog_cl* window = FindDialog<SkillDialog_cl>()) window->InitClassSkillTab();
    RefreshQuickSlots();
}

// One line changed by the paid reset: a variant change, a learn, or a forget, by the two modes.
void PlayScene::receive_eSUB_CMD_BATTLE_SKILL_RESET_ONE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_BATTLE_SKILL_RESET_ONE");
    STSkillResetOneInfo change;
    if (!ReadRecord(packet, change)) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.m_nUsedSkillPoint = change.freePoints;
    if (change.modeB != 0)
        skills.SetSkillSlotValue(change.skillId, change.slotValue);
    else if (change.modeA == 0 || change.skillId != 0)
        skills.LearnSkill(change.skillId);
    else
        skills.ForgetSkill(change.modeA);
    skills.InitSkillTree(LocalClass());
    const SkillResetDialog_cl* resetWindow = FindDialog<SkillResetDialog_cl>();
    if (!resetWindow || !resetWindow->GetVisible()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
}

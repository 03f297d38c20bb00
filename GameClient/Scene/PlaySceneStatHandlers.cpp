// The play scene's handlers of the character stat messages (main 3): a mover's stat lists and base stats, the
// local player's single stat and experience, levels, echelons and grades, the server's motion, death and revival
// of a player, and the server's kick-out.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/AchievementWindows.h"
#include "GameClient/Scene/KickOutText.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/WinFormat.h"

namespace
{
// A change of this stat alone leaves the status window as it is.
constexpr int32_t kQuietStat = 2;
constexpr int32_t kFirstSubStatusStat = 63;
constexpr uint8_t kHealingNumber = 3;
// Any attacker: whether damage numbers show at all for this mover.
constexpr uint32_t kAnyAttacker = 0xFFFFFFFFu;
constexpr int32_t kExperienceChatKind = 7;
constexpr int32_t kExperienceChatStyle = 9;
// The stats the local player's gauges show: the break gauge of the quick-slot bar, the skill gauge's value and
// its maximum, and the maximum that the own frame's class gauge shows beside the quiet stat.
constexpr int32_t kBreakGaugeStat = 16;
constexpr int32_t kSkillGaugeStat = 3;
constexpr int32_t kSkillGaugeMaxStat = 14;
constexpr int32_t kClassGaugeMaxStat = 12;
// A stat's option row: its second column asks for a chat line (1), its fifth marks a percentage (1).
constexpr uint8_t kStatLineShown = 1;
constexpr uint8_t kPercentStat = 1;
constexpr int32_t kHealChatKind = 2;
constexpr int32_t kHealChatStyle = 7;
constexpr int32_t kStatChatKind = 3;
constexpr int32_t kStatChatStyle = 8;
// In mazes of this kind the server's stat changes post no chat lines.
constexpr uint8_t kQuietStatsMazeKind = 1;

// The mover a stat message names: a player in view, or the local player by its own id.
CMoverEx* StatMover(uint32_t playerId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr) return player;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me && me->GetID() == playerId ? me : nullptr;
}

StatusDialog_cl* OpenStatusWindow()
{
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    return status && status->IsOpen() ? status : nullptr;
}

bool IsDyingOrDead(const CMoverEx& mover)
{
    return mover.IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE) != 0;
}

// A new hit-point value: at 0 or less a living mover dies even without a death message; a rise shows as a heal.
void ApplyHitPoints(CMoverEx& mover, float before, float after, const char* deathLog)
{
    if (after <= 0.0f && !IsDyingOrDead(mover))
    {
        CDebugLog::GetInstance()->ShowLog(1, deathLog, mover.GetName().c_str(), static_cast<int32_t>(mover.GetID()));
        mover.Die(eMotion_DeathStand, 0);
    }
    else if (after > before && mover.IsDamageShownFor(kAnyAttacker))
    {
        mover.ShowDamageNumber(-static_cast<int32_t>(after - before), kHealingNumber, 0);
    }
}

std::u16string FormattedCount(int32_t value)
{
    return CGeneral::GetInstance()->FormatNumber(value, 0, false, false);
}

// What a stat list changed that the local player's windows show once the whole list is stored.
struct StatListChanges
{
    bool breakGauge = false;
    bool skillGauge = false;
    float skillGaugeDelta = 0.0f;
};

void NoteStatChange(const STStatEntry& entry, float before, StatListChanges& changes)
{
    switch (entry.index)
    {
    case kBreakGaugeStat:
        changes.breakGauge = true;
        break;
    case kSkillGaugeStat:
        changes.skillGauge = true;
        changes.skillGaugeDelta = entry.value - before;
        break;
    case kSkillGaugeMaxStat:
        changes.skillGauge = true;
        break;
    default:
        break;
    }
}

// Stores one stat of the list; false for an index outside the mover's stats (logged, the list goes on).
bool StoreStat(CMoverEx& mover, const STStatEntry& entry, StatListChanges& changes)
{
    if (entry.index >= CharacterStats::kCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Wrong Stat index >> %d : %.2f", entry.index, entry.value);
        return false;
    }
    const float before = mover.Stats().Get(entry.index);
    mover.Stats().Set(entry.index, entry.value);
    NoteStatChange(entry, before, changes);
    if (entry.index == CharacterStats::kHP)
    {
        ApplyHitPoints(mover, before, entry.value, "Yet died that stat is hp 0>> %s(%d)");
        if (auto* player = dynamic_cast<CPlayer*>(&mover)) player->UpdateHeadUpGauges();
    }
    if (entry.index == CharacterStats::kMoveSpeed) mover.RefreshMoveSpeed();
    return true;
}

// The chat line of one stat the server changed: a gain of HP as a heal, another stat shown by the chat kind of
// its option row with its name and new value; nothing for a stat whose row does not ask for a line.
void PostStatChatLine(const CMoverEx& mover, const STStatEntry& entry)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat || entry.index >= CharacterStats::kCount) return;
    const tb_Option_String* row = ItemOptionText::FindOptionString(entry.index);
    if (!row || row->f2 != kStatLineShown) return;
    const float before = mover.Stats().Get(entry.index);
    if (entry.index == CharacterStats::kHP)
    {
        if (entry.value > before)
            chat->ReceiveSystemMessage(kHealChatKind, kHealChatStyle,
                                       FormattedCount(static_cast<int32_t>(entry.value - before)));
        return;
    }
    const bool percent = row->f5_6[0] == kPercentStat;
    const double shown = entry.value < 0.0f ? 0.0 : static_cast<double>(entry.value);
    const std::u16string value = OS::FormatWide(percent ? u"%.2f%%" : u"%.2f", shown);
    chat->ReceiveSystemMessage(kStatChatKind, kStatChatStyle, GetUIString(row->textId), &value);
}

// The local player's windows after a stat list: the break gauge of the quick-slot bar, the skill gauge in a maze
// and the class gauge of the own frame.
void ShowOwnStatChanges(const CMyPlayer& me, const StatListChanges& changes)
{
    const CharacterStats& stats = me.Stats();
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>(); bar && changes.breakGauge)
        bar->UpdateBreakSkill(stats.Get(kBreakGaugeStat));
    SkillGageUI_cl* gauge = FindDialog<SkillGageUI_cl>();
    if (gauge && changes.skillGauge && WorldResourceHandler::GetInstance().IsInMaze())
    {
        const auto delta = static_cast<int32_t>(changes.skillGaugeDelta);
        gauge->UpdateSp(static_cast<int32_t>(stats.Get(kSkillGaugeStat)) + delta,
                        static_cast<int32_t>(stats.Get(kSkillGaugeMaxStat)), delta);
    }
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        hud->SetSp(me.GetClassId(), static_cast<uint32_t>(stats.Get(kQuietStat)),
                   static_cast<uint32_t>(stats.Get(kClassGaugeMaxStat)));
}

// Another player whom the local player targets shows her new values on the target frame.
void RefreshTargetFrameOf(CMoverEx& mover)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    TargetUI_cl* target = FindDialog<TargetUI_cl>();
    if (me && target && me->GetTargetID() == mover.GetID()) target->UpdateTargetHp(&mover);
}

// A gain of experience in the chat: the gain without its bonus, then the bonus apart, in the text of the kind
// (0: the experience text).
void ShowGainInChat(int32_t gained, int32_t bonus, uint16_t textId = 0)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat || gained <= 0) return;
    std::u16string text = FormattedCount(gained - bonus);
    if (bonus > 0) text += u" (+" + FormattedCount(bonus) + u")";
    chat->ReceiveSystemMessage(kExperienceChatKind, kExperienceChatStyle, text, nullptr, textId);
}
} // namespace

void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_STAT_LIST(XPacket& packet)
{
    STStatListInfo list;
    if (!ReadRecord(packet, list)) return;
    CMoverEx* mover = StatMover(list.playerId);
    if (!mover)
    {
        CDebugLog::GetInstance()->ShowLog(2, "Wrong Stat User[CHARACTER_UPDATE_STAT_LIST] >> %d ", list.playerId);
        return;
    }
    const bool chatLines = mover->IsMyPlayer() && list.silent == 0 && IsWorldUpdated() &&
                           WorldResourceHandler::GetInstance().GetMazeKind() != kQuietStatsMazeKind;
    StatListChanges changes;
    for (const STStatEntry& entry : list.stats)
    {
        if (chatLines) PostStatChatLine(*mover, entry);
        StoreStat(*mover, entry, changes);
    }
    if (!mover->IsMyPlayer())
    {
        RefreshTargetFrameOf(*mover);
        return;
    }
    const bool quietOnly = list.stats.size() == 1 && list.stats.front().index == kQuietStat;
    if (StatusDialog_cl* status = OpenStatusWindow(); status && !quietOnly)
    {
        status->SetTargetPlayer(CObjectMng::FindMyPlayer());
        status->SetSubStatus();
    }
    ShowOwnStatChanges(*static_cast<CMyPlayer*>(mover), changes);
}

void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_ORIGIN_STAT(XPacket& packet)
{
    STOriginStatInfo list;
    if (!ReadRecord(packet, list)) return;
    CMoverEx* mover = StatMover(list.playerId);
    if (!mover)
    {
        CDebugLog::GetInstance()->ShowLog(2, "Wrong Stat User[CHARACTER_UPDATE_ORIGIN_STAT] >> %d ", list.playerId);
        return;
    }
    for (const STStatEntry& entry : list.stats)
    {
        if (entry.index >= CharacterStats::kCount)
            CDebugLog::GetInstance()->ShowLog(0, "Wrong Stat index >> %d : %.2f", entry.index, entry.value);
        else
            mover->Stats().SetBase(entry.index, entry.value);
    }
    if (StatusDialog_cl* status = OpenStatusWindow(); status && mover->IsMyPlayer())
        status->SetTargetPlayer(CObjectMng::FindMyPlayer());
}

// One stat of the local player.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_STAT(XPacket& packet)
{
    STStatEntry entry;
    if (!ReadRecord(packet, entry)) return;
    CMyPlayer* me = MyPlayer();
    if (!me) return;
    const bool known = entry.index < CharacterStats::kCount;
    if (!known) CDebugLog::GetInstance()->ShowLog(0, "Wrong Stat index>> %d : %.2f", entry.index, entry.value);
    const float before = known ? me->Stats().Get(entry.index) : 0.0f;
    me->Stats().Set(entry.index, entry.value);
    if (StatusDialog_cl* status = OpenStatusWindow())
    {
        status->SetTargetPlayer(me);
        if (entry.index >= kFirstSubStatusStat && known) status->SetSubStatus();
    }
    if (entry.index == kBreakGaugeStat)
    {
        if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->UpdateBreakSkill(entry.value);
        return;
    }
    if (entry.index == CharacterStats::kHP)
        ApplyHitPoints(*me, before, entry.value, "Yet died that stat is hp 0(2)>> %s(%d)");
}

// The local character's experience: the chat shows the gain, its bonus apart.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_EXP(XPacket& packet)
{
    STExperienceInfo experience;
    if (!ReadRecord(packet, experience)) return;
    CMyPlayer* me = MyPlayer();
    if (!me) return;
    ShowGainInChat(experience.gained, experience.bonus);
    me->ScriptValues().SetExp(static_cast<uint32_t>(experience.total));
}

// The server ends the session: a box says why, and its button ends the program; without a box it ends at once.
void PlayScene::receive_eSUB_CMD_CHARACTER_KICK_OUT(XPacket& packet)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    STKickOutInfo kick;
    if (!ReadRecord(packet, kick)) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box)
    {
        QuitOutGame("PlayScene::receive_eSUB_CMD_CHARACTER_KICK_OUT(MessageBoxDialog_cl==NULL) -> g_spApp->Quit()");
        return;
    }
    MessageBoxRequest request;
    request.title = u"Error";
    request.text = KickOutText(kick.reason, kick.message);
    request.button1 = OkCaption();
    request.lock = 1;
    request.callback = [](int32_t button)
    {
        if (button == 0) QuitOutGame("PlayScene::receive_eSUB_CMD_CHARACTER_KICK_OUT -> g_spApp->Quit()");
        return true;
    };
    box->OpenMessageBox(std::move(request));
}

namespace
{
constexpr int32_t kLevelUpChatKind = 9;
constexpr int32_t kLevelUpChatStyle = 9;
constexpr int32_t kMemberLevelUpWord = 5;
constexpr int32_t kOwnLevelUpWord = 4;
// The help alarms a level rise completes, and the help pop-up it shows once.
constexpr int32_t kLevelUpHelpAlarms[] = {0, 1, 2, 5};
constexpr int32_t kLevelUpHelpPopup = 301;
constexpr MotionType kFirstHitMotion = 15;
constexpr MotionType kLastHitMotion = 21;
constexpr uint8_t kReviveAtPosition = 2;
constexpr uint16_t kRevivedText = 670;
constexpr uint16_t kRevivedByItemText = 671;
constexpr int32_t kRevivalChatKind = 2;
constexpr int32_t kRevivalChatStyle = 7;
constexpr int32_t kReviveTurnMode = 2;
constexpr int32_t kPartyMemberDiedWord = 7;
constexpr int32_t kDeathChatKind = 4;
constexpr int32_t kDeathChatStyle = 8;
// The arena's mazes keep a kill feed of their players' deaths.
constexpr uint8_t kArenaKillFeedMazeKind = 12;

// A player without an echelon stands in the first; the notice shows from the second on.
constexpr uint8_t kFirstEchelon = 1;
constexpr uint8_t kFirstNoticedEchelon = 2;

// The echelon-up notice's texts: for the old echelon and the new one, its icon and its two texts.
std::array<std::u16string, 6> EchelonUpTexts(const tb_Echelon& from, const tb_Echelon& to)
{
    const auto part = [](const tb_Echelon& row, size_t i) -> std::u16string
    {
        if (i == 0) return std::u16string(row.iconName.c_str()) + u".png";
        return GetUIString(row.f2_3[i - 1]);
    };
    return {part(from, 0), part(from, 1), part(from, 2), part(to, 0), part(to, 1), part(to, 2)};
}

// The first grade brings the promotion weapon; the windows that picture the character take its class and grade
// together (class + 6 x grade), each through its own movie function.
constexpr uint8_t kFirstGrade = 1;
constexpr int32_t kClassPicturesPerGrade = 6;
struct GradeWindowRow
{
    const QuillmarshUIBase_cl* (*find)();
    const char* function;
};
// The promotion weapon joins the worn weapon, with its glow unless the weapon was loaded again to hold it.
void AttachPromotionSubWeapon(CPlayer& player)
{
    CEquipItem* equip = player.GetEquip();
    if (!equip || !equip->IsEquip(CharacterEquipmentModels::kWeaponSlot) || player.GetPromotionLevel() < 1) return;
    CItem* weapon = equip->GetEquipItem(CharacterEquipmentModels::kWeaponSlot);
    if (weapon && player.EquipmentModels().AttachPromotionWeapon(*weapon)) player.ShowPromotionWeaponEffect(true);
}

template <class T> const QuillmarshUIBase_cl* FindWindow()
{
    return FindDialog<T>();
}
constexpr GradeWindowRow kGradeWindows[] = {
    {&FindWindow<SoulStoneManagementDialog_cl>, "SetMyCharacter"},
    {&FindWindow<EquipmentDialog_cl>, "SetEquipClass"},
    {&FindWindow<BroachDialog_cl>, "SetCharacterShadowType"},
};

// The in-game panel when it is the current panel: the windows the messages redraw belong to it.
InGamePanel_cl* InGamePanelIfCurrent()
{
    return dynamic_cast<InGamePanel_cl*>(GetCurrentPanel());
}

void ShowOwnCharacter(const CMyPlayer& me)
{
    InGamePanel_cl* panel = InGamePanelIfCurrent();
    HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr;
    if (!hud) return;
    const std::u16string name = me.GetNameW();
    hud->SetMyCharacter(me.GetClassId(), me.GetPromotionLevel(), me.GetLevel(), name.c_str());
}
} // namespace

// A player reached a level: a party or force member of the local player is congratulated by the auto word; the
// local player's own rise reaches the HUD, the quests it opens and the chat.
void PlayScene::receive_eSUB_CMD_CHARACTER_LEVEL_UP(XPacket& packet)
{
    STPlayerByteInfo level;
    if (!ReadRecord(packet, level)) return;
    CMoverEx* mover = StatMover(level.playerId);
    auto* player = dynamic_cast<CPlayer*>(mover);
    if (player)
    {
        // The rise plays the level-up effect on the player's next frame.
        player->SetLevel(level.value);
        player->UpdateNameTag();
    }
    CMyPlayer* me = MyPlayer();
    if (!me || me->GetID() != level.playerId)
    {
        if (CParty::IsPartyOrForceMember(level.playerId))
            COptionManager::GetInstance().SendAutoWordMessage(kMemberLevelUpWord);
        return;
    }
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        const std::u16string levelText = FormattedCount(level.value);
        chat->ReceiveSystemMessage(kLevelUpChatKind, kLevelUpChatStyle, me->GetNameW(), &levelText);
    }
    ShowOwnCharacter(*me);
    for (const int32_t alarm : kLevelUpHelpAlarms)
        CHelpDataManager::GetInstance().CompleteHelpAlarm(alarm);
    CHelpPopupManager::GetInstance().ShowPopupForLevel(level.value);
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kLevelUpHelpPopup);
    CQuestMgr::GetInstance().SetPlayerLevel(level.value);
    COptionManager::GetInstance().SendAutoWordMessage(kOwnLevelUpWord);
    if (InGamePanel_cl* panel = InGamePanelIfCurrent())
        panel->InvokeRoot("SetLevel", VScaleformValueArg{static_cast<int32_t>(level.value)});
    if (StatusDialog_cl* status = FindDialog<StatusDialog_cl>()) status->ShowCharacter();
    // Items and bank slots that ask for a level show whether they may be used now.
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (BankDialog_cl* bank = FindDialog<BankDialog_cl>()) bank->RefreshPageSlots();
    AchievementProgressManager::GetInstance().OpenLevelAchievements();
    AchievementWindows::GetInstance().RefreshList();
}

// The local character's echelon experience, kept in its record: the chat shows the gain as it shows experience,
// and a promotion seen in the world gives the player its new echelon.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB82(XPacket& packet)
{
    STEchelonExperienceInfo echelon;
    if (!ReadRecord(packet, echelon)) return;
    CMyPlayer* me = MyPlayer();
    if (!me) return;
    CPacketParser::GetInstance().GetMyCharInfo().echelonValue = echelon.experience;
    constexpr uint16_t kEchelonGainText = 683;
    ShowGainInChat(echelon.gained, echelon.bonus, kEchelonGainText);
    InGamePanel_cl* panel = InGamePanelIfCurrent();
    if (echelon.promoted == 0 || !panel) return;
    const uint8_t before = me->NamePlate().GetEchelon() == 0 ? kFirstEchelon : me->NamePlate().GetEchelon();
    me->SetEchelon(echelon.echelonId);
    if (echelon.echelonId < kFirstNoticedEchelon) return;
    const tb_Echelon* oldRow = GameTableManager::GetInstance()->FindEchelon(before);
    const tb_Echelon* newRow = GameTableManager::GetInstance()->FindEchelon(echelon.echelonId);
    if (oldRow && newRow) panel->CharacterEvents().SetClassUp(EchelonUpTexts(*oldRow, *newRow));
}

// Another player's echelon: kept for its plate; a party or force member is congratulated.
void PlayScene::receive_eSUB_CMD_CHARACTER_ECHELON_BT(XPacket& packet)
{
    STPlayerByteInfo echelon;
    if (!ReadRecord(packet, echelon)) return;
    if (auto* player = dynamic_cast<CPlayer*>(StatMover(echelon.playerId))) player->SetEchelon(echelon.value);
    if (CParty::IsPartyOrForceMember(echelon.playerId))
        COptionManager::GetInstance().SendAutoWordMessage(kMemberLevelUpWord);
}

// A player's grade, while the play scene runs: the local player's own rise shows on the panel and the HUD.
void PlayScene::receive_eSUB_CMD_CHARACTER_GRADE_UP(XPacket& packet)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    STPlayerByteInfo grade;
    if (!ReadRecord(packet, grade)) return;
    auto* player = dynamic_cast<CPlayer*>(StatMover(grade.playerId));
    if (!player) return;
    player->SetPromotionLevel(grade.value);
    if (grade.value == kFirstGrade) AttachPromotionSubWeapon(*player);
    CMyPlayer* me = MyPlayer();
    if (!me || me != player) return;
    CPacketParser::GetInstance().GetMyCharInfo().base.grade = grade.value;
    if (InGamePanel_cl* panel = InGamePanelIfCurrent()) panel->CharacterEvents().SetGradeUp(grade.value);
    ShowOwnCharacter(*me);
    const int32_t shown = me->GetClassId() + kClassPicturesPerGrade * grade.value;
    for (const GradeWindowRow& row : kGradeWindows)
        if (const QuillmarshUIBase_cl* window = row.find()) window->InvokeRoot(row.function, VScaleformValueArg{shown});
}

// The server sets a mover's motion; a mover whose own AI drives it on the client keeps its motion.
void PlayScene::receive_eSUB_CMD_CHARACTER_SET_MOTION(XPacket& packet)
{
    STSetMotionInfo motion;
    if (!ReadRecord(packet, motion)) return;
    CMoverEx* mover = CObjectMng::FindMover(motion.playerId);
    if (!mover) return;
    if (const auto* monster = dynamic_cast<const CMonster*>(mover); monster && monster->HasAi()) return;
    if (motion.motion >= kFirstHitMotion && motion.motion <= kLastHitMotion) mover->SetHitStatus(motion.hitStatus);
    mover->ChangeMotion(motion.motion, 1, 1);
}

// A player died: the killer is its hit source (the kill value goes to the killer's kill hook, which does
// nothing). The local player's party hears of it, and its camera drops what it was doing unless a cut-scene holds
// it; an arena's kill feed hears of every death.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB65(XPacket& packet)
{
    STPlayerDeathInfo death;
    if (!ReadRecord(packet, death)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    auto* player = objects ? dynamic_cast<CPlayer*>(objects->GetMoverObject(death.playerId)) : nullptr;
    if (!player) return;
    player->SetHitID(death.killerId);
    player->Die(eMotion_None, 0);
    if (player->IsLocalPlayer())
    {
        if (CParty::GetInstance().IsParty()) COptionManager::GetInstance().SendAutoWordMessage(kPartyMemberDiedWord);
        const bool cutScene = g_Process.IsCutScenePlaying();
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera(); camera && !cutScene)
            camera->ResetModifiers(false);
    }
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->ReceiveSystemMessage(kDeathChatKind, kDeathChatStyle, player->GetNameW());
    if (WorldResourceHandler::GetInstance().GetMazeKind() == kArenaKillFeedMazeKind)
        CBattleOperationManager::GetInstance().OnCharacterKilled(death.playerId, death.killerId);
}

// A player revives; the local player revived at a place stands where the server says with its movement of before
// its death forgotten, the chat and the HUD say it lives again, and the area it stands in is shown afresh.
void PlayScene::receive_eSUB_CMD_CHARACTER_REVIVE_BT(XPacket& packet)
{
    STReviveInfo revive;
    if (!ReadRecord(packet, revive)) return;
    CMyPlayer* me = MyPlayer();
    if (me && me->GetID() == revive.playerId)
    {
        if (revive.kind == kReviveAtPosition)
        {
            me->ResetWorldState();
            me->SetPosition_ForLua(hkvVec3(revive.position[0], revive.position[1], revive.position[2]));
            me->TurnToYaw(revive.yaw, kReviveTurnMode);
            me->MoveingValueClear();
        }
        InGamePanel_cl* panel = InGamePanelIfCurrent();
        if (ChattingDialog_cl* chat = panel ? FindDialog<ChattingDialog_cl>() : nullptr; chat && revive.kind <= 1)
            chat->ReceiveSystemMessage(kRevivalChatKind, kRevivalChatStyle,
                                       GetUIString(revive.kind == 1 ? kRevivedByItemText : kRevivedText));
        if (HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr) hud->SetCharacterIsLife(true);
        // The player may stand in another area than where it fell: its map and channels follow.
        RefreshZoneMap();
    }
    if (auto* player = dynamic_cast<CPlayer*>(StatMover(revive.playerId))) player->Revive();
}

// The play scene's handlers of the battle messages that other movers' skills bring: a refused action, another
// mover's skill use, one damage frame of hits, charging, targets, slow motion, the time scale of a player's
// skill, stances and defence types.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A refusal the player caused on purpose (a skill pressed during its own cool-time) goes without a chat line.
constexpr uint16_t kQuietRefusal = 56016;
// Monsters that fight at the party's side show their HP on the party frame.
constexpr uint8_t kPartyHelperKind = 10;
constexpr int32_t kSkillUseTurnAtOnce = 1;
constexpr int16_t kHitStatusLyingDown = 2;
// The server's slow motion runs the world between a tenth of its pace (the game's own directing slows it to 0.3)
// and its full pace; a scale near 0 would all but stop the world's time, and the player's pace, 1 / scale,
// would grow without bound.
constexpr float kSlowestTimeScale = 0.1f;
constexpr float kFastestTimeScale = 1.0f;
// The hit list follows the attacker, the skill-use block, the skill, the frame index, the combo add and two
// bytes: the count byte stands this many bytes into the record.
constexpr size_t kHitCountOffset = 4 + 20 + 4 + 2 + 2 + 1 + 1;

// A player a battle message names: one in view, or the local player by its own id.
CPlayer* PlayerOrSelf(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CPlayer* player = objects ? objects->GetPlayer(id) : nullptr) return player;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me && me->GetID() == id ? me : nullptr;
}

// The player's animation runs against the engine's slowed time so that it keeps its own pace.
void SetPlayerPace(CPlayer& player, float pace)
{
    player.SetAnimSpeed(pace);
    player.SetSpeedFactor(pace);
}

const tb_Divergence* FindDivergenceRow(int32_t divergenceId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables && divergenceId > 0 ? tables->FindDivergence(static_cast<uint32_t>(divergenceId)) : nullptr;
}

hkvVec3 BlockPosition(const STSkillPosInfo& block)
{
    return hkvVec3(block.position[0], block.position[1], block.position[2]);
}

// A skill that may play while the mover stands or moves is laid over its motion; any other takes the whole body,
// turned to the yaw at once.
void StartSkillOnMover(CMoverEx& mover, int32_t skillId, float yaw)
{
    if (mover.CanStartSkill(skillId))
    {
        mover.StartMovingSkillAction(skillId, yaw);
        return;
    }
    mover.MotionStop().EndHold();
    mover.TurnToYaw(yaw, kSkillUseTurnAtOnce);
    mover.StartSkillAction(skillId, 0);
}

// The wire's hit count, which may name more hits than the record kept.
int32_t WireHitCount(const XPacket& packet, size_t recordStart)
{
    const size_t at = recordStart + kHitCountOffset;
    return at < packet.GetPayloadLength() ? static_cast<int8_t>(packet.GetPayload()[at]) : 0;
}

void FillAttackTarget(size_t at, const STAttackHitInfo& hit)
{
    g_dwAttackTarget[at] = hit.targetId;
    g_bAttackTargetReactionType[at] = hit.reactionType;
    g_bAttackTargetDamageFlag[at] = hit.damageFlag;
    g_nAttackTargetDamage[at] = hit.damage;
    g_nAttackTargetAttrDamage[at] = hit.attrDamage;
    g_vAttackTargetExtraMove[at] = hkvVec3(hit.extraMove[0], hit.extraMove[1], hit.extraMove[2]);
    g_fAttackTargetFlySpeed[at] = hit.flySpeed;
    g_byDefenceType[at] = hit.defenceType;
    g_fCurSuperArmorGage[at] = hit.superArmorGauge;
    g_byAttackTargetHitPart[at] = hit.hitPart;
}

// Where a hit struck a traced target: the end of its push, or, for the reactions that throw it (2 to 4), its own
// place pushed the push's ground length along the attacker's facing, the yaw turning (0, -1, 0).
hkvVec3 TracedHitPoint(const CMoverEx& target, const STAttackHitInfo& hit, float attackerYaw)
{
    const hkvVec3 push(hit.extraMove[0], hit.extraMove[1], hit.extraMove[2]);
    if (hit.reactionType < 2 || hit.reactionType > 4) return push;
    const float length = std::hypot(push.x, push.y);
    const float radians = attackerYaw * std::numbers::pi_v<float> / 180.0f;
    const hkvVec3 facing(std::sin(radians), -std::cos(radians), 0.0f);
    return target.GetPosition() + facing * length;
}

// The target's new HP reaches the party frame for a helper monster and the target frame when it shows it; a
// target of the local player's own attack becomes the shown target.
void ShowHitTarget(CMoverEx& target, const CMoverEx& attacker, int32_t remainingHp)
{
    target.SetHP(static_cast<float>(remainingHp));
    if (auto* monster = dynamic_cast<CMonster*>(&target); monster && monster->GetMonsterKind() == kPartyHelperKind)
        CParty::GetInstance().UpdatePartyMemberHP(target.GetID(), remainingHp, static_cast<int32_t>(target.GetMaxHP()));
    TargetUI_cl* frame = FindDialog<TargetUI_cl>();
    if (!frame) return;
    const auto id = static_cast<int32_t>(target.GetID());
    if (frame->IsTargetShown(id)) frame->UpdateTargetHp(&target);
    if (!attacker.IsMyPlayer()) return;
    if (attacker.GetTargetID() == target.GetID() || frame->CanShowTarget(&target)) frame->SetTargetMover(&target, false);
}

// Whose attack a damage frame is: a monster's summoner, the player who owns a record-card object, or the attacker.
const CMoverEx& DamageFrameOwner(const CMoverEx& attacker)
{
    if (dynamic_cast<const CMonster*>(&attacker))
        if (const CMoverEx* summoner = CObjectMng::FindMover(attacker.Summons().GetOwnerID())) return *summoner;
    if (dynamic_cast<const CAkashicObject*>(&attacker))
        if (const CMoverEx* holder = CObjectMng::FindMover(attacker.Summons().GetRecordCardHolderID());
            holder && holder->GetType() == TYPE_OBJ_PLAYER)
            return *holder;
    return attacker;
}

// The local player's own attacks count up its combo by what the server adds.
void AddOwnDamageFrameCombo(const CMoverEx& attacker, int16_t comboAdd)
{
    if (comboAdd == 0 || !DamageFrameOwner(attacker).IsMyPlayer()) return;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me) me->SetComboCount(static_cast<uint16_t>(me->Combo().GetComboCount() + comboAdd));
}

// Classes 4 and 5 in their second stance play a skill's alternative id; its deck place names the bonus first.
const tb_Deck_Bonus* ChooseActiveDeckBonus(const CMyPlayer& me, const tb_Skill& row, int32_t& usedId)
{
    const bool alternative = me.ClassStance().IsInClassStance(me.GetClassId()) && row.alternativeSkillId != 0;
    if (alternative)
    {
        usedId = static_cast<int32_t>(row.alternativeSkillId);
        if (const tb_Deck_Bonus* bonus = me.GetDeckBonusForSkill(usedId)) return bonus;
    }
    usedId = static_cast<int32_t>(row.id);
    return me.GetDeckBonusForSkill(usedId);
}

void StartAcceptedSkill(CMyPlayer& me, int32_t skillId, int32_t divergenceId)
{
    // The equipment's skill option that shortens a skill group's cool-time, in percent.
    constexpr int16_t kCoolTimeOption = 2;
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    if (!row) return;
    int32_t usedId = 0;
    const tb_Deck_Bonus* bonus = ChooseActiveDeckBonus(me, *row, usedId);
    me.DeckBonuses().SetActiveBonusId(bonus ? bonus->id : 0);
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.StartSkillCoolTime(row, me.GetSkillOptionSum(kCoolTimeOption, row->skillGroup));
    if (bonus && me.IsNextDeckSkillBlocked(usedId)) skills.CancelSkillNavi();
    const bool layered = me.CanStartSkill(skillId);
    const tb_Skill* current = me.CurrentAction().GetCurAction();
    if (layered && current && current->id == static_cast<uint32_t>(skillId)) return;
    // The accepted use names the divergence the skill plays with; a later read of the action takes it.
    me.Divergence().Set(FindDivergenceRow(divergenceId), divergenceId);
    if (!layered)
    {
        // A player already in an attack, as one whose skill started when the use was sent, goes on with it.
        if (me.IsStatus(OBJ_STATUS_ATTACK)) return;
        me.StartSkillAction(skillId, 0);
        return;
    }
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const hkvVec3 view = camera ? camera->GetViewDirection() : hkvVec3();
    me.StartMovingSkillAction(skillId, CMover::GetYawFromVector(view));
}
} // namespace

void PlayScene::receive_eSUB_CMD_BATTLE_SUB7(XPacket& packet)
{
    const auto textId = static_cast<uint16_t>(packet.ReadInt16());
    if (packet.HasError() || textId == 0) return;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->CancelSkillAction();
}

// The server's answer to the local player's own skill use: the request is no longer pending, so the player may
// start the next attack, skill, jump or evade; a refusal cancels the skill the player started. An acceptance
// takes the bonus of the deck place the skill holds, starts its cool-time, shortened by what the equipment gives
// the skill's group, breaks the deck's chain when its next skill could not follow, keeps the divergence it names
// and starts the skill unless it already plays.
void PlayScene::receive_eSUB_CMD_BATTLE_SUB9(XPacket& packet)
{
    CPacketParser& parser = CPacketParser::GetInstance();
    const int32_t pending = parser.GetLastSkillSent();
    parser.SetLastSkillSent(0);
    const auto textId = static_cast<uint16_t>(packet.ReadInt16());
    const int32_t divergenceId = packet.ReadInt();
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (packet.HasError() || !me) return;
    if (textId == 0)
    {
        StartAcceptedSkill(*me, pending, divergenceId);
        return;
    }
    if (textId != kQuietRefusal)
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
    me->CancelSkillAction();
    // A player who tried the skill from the ground stays down.
    if (me->GetHitStatus() == kHitStatusLyingDown) me->ChangeMotion(eMotion_KnockDownStr, 1, 1);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB16(XPacket& packet)
{
    STSkillActionBroadcast use;
    if (!ReadRecord(packet, use)) return;
    CMoverEx* mover = CObjectMng::FindMover(use.moverId);
    if (!mover) return;
    mover->StopMoving();
    mover->SetPositionKeepAir(BlockPosition(use.pos));
    // A player drawing her weapon for the skill shows it.
    mover->ChangeBattlePose(1);
    // The skill start reads the divergence: a diverged skill plays as the skill its row names.
    mover->Divergence().Set(FindDivergenceRow(use.divergenceId), use.divergenceId);
    mover->SetCharging(0);
    const uint8_t useAction = use.tailFlag;
    StartSkillOnMover(*mover, use.skillId, use.pos.direction);
    mover->SetRandomTrapIndex(use.trapIndex);
    mover->CurrentAction().NoteSkillUse(useAction, Vision::GetTimer()->GetTime());
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB18(XPacket& packet)
{
    packet.ReadInt16();
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB19(XPacket& packet)
{
    const size_t start = packet.GetPosition();
    STAttackResultInfo result;
    if (!ReadRecord(packet, result)) return;
    CMoverEx* attacker = CObjectMng::FindMover(result.attackerId);
    if (!attacker) return;
    const int32_t onWire = WireHitCount(packet, start);
    if (onWire > static_cast<int32_t>(STAttackResultInfo::kMaxHits))
        CDebugLog::GetInstance()->ShowLog(0, "receive_eSUB_CMD_BATTLE_SUB19>> %d hits of %u dropped", onWire -
                                              static_cast<int32_t>(STAttackResultInfo::kMaxHits), result.attackerId);
    CMySkillList::ClearAttackTargetArrays();
    const size_t count = std::min(result.hits.size(), kAttackTargetCount);
    for (size_t i = 0; i < count; ++i)
    {
        const STAttackHitInfo& hit = result.hits[i];
        FillAttackTarget(i, hit);
        CMoverEx* target = CObjectMng::FindMover(hit.targetId);
        if (!target) continue;
        if (target->IsTraceUser()) target->Trace().SetHitPoint(TracedHitPoint(*target, hit, result.pos.direction));
        ShowHitTarget(*target, *attacker, hit.targetHp);
    }
    attacker->ApplySkillDamageFrame(result.skillId, result.triggerIndex, static_cast<int32_t>(count),
                                    BlockPosition(result.pos), result.pos.direction, result.resultValue,
                                    result.damageFrameFlag);
    AddOwnDamageFrameCombo(*attacker, result.resultValue);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB66(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const uint8_t charging = packet.ReadByte();
    if (packet.HasError()) return;
    if (CMoverEx* mover = CObjectMng::FindMover(id)) mover->SetCharging(charging);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB68(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const auto target = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    if (CMoverEx* mover = CObjectMng::FindMover(id)) mover->SetTargetID(target);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB77(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    if (CMoverEx* mover = CObjectMng::FindMover(id)) mover->UpdateSlowMotion();
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB80(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    packet.ReadInt();
    if (packet.HasError()) return;
    if (CMoverEx* mover = CObjectMng::FindMover(id)) mover->ResetSlowMotion();
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB60(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const int32_t stance = packet.ReadInt();
    const int32_t value = packet.ReadInt();
    if (packet.HasError()) return;
    CPlayer* player = PlayerOrSelf(id);
    if (!player) return;
    player->SetStance(stance);
    player->SetStanceValue(value);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB97(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const float scale = packet.ReadFloat();
    if (packet.HasError()) return;
    if (!(scale >= kSlowestTimeScale && scale <= kFastestTimeScale))
    {
        CDebugLog::GetInstance()->ShowLog(0, "receive_eSUB_CMD_BATTLE_SUB97>> time scale %.3f of %u ignored", scale,
                                          id);
        return;
    }
    IVTimer* timer = Vision::GetTimer();
    timer->SetSlowMotion(true);
    timer->SetSlowMotionFactor(scale);
    if (CPlayer* player = PlayerOrSelf(id)) SetPlayerPace(*player, 1.0f / scale);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB98(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    IVTimer* timer = Vision::GetTimer();
    timer->SetSlowMotion(false);
    timer->SetSlowMotionFactor(1.0f);
    CPlayer* player = PlayerOrSelf(id);
    if (!player) return;
    SetPlayerPace(*player, 1.0f);
    if (player->IsStatus(OBJ_STATUS_ATTACK)) player->ClearMotion();
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB125(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const uint8_t type = packet.ReadByte();
    const float seconds = packet.ReadFloat();
    if (packet.HasError()) return;
    CMoverEx* mover = CObjectMng::FindMover(id);
    if (!mover) return;
    mover->SetDefenseType(type, seconds);
    // A type without a time stays until the server changes it.
    mover->SetFixedDefenseType(seconds == 0.0f ? type : 0);
}

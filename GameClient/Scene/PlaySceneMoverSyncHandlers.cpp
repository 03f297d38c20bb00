// The play scene's handlers of the server's corrections of single characters in sight (main 23): a monster's death,
// their stats, invisibility, a forced motion, the defence type, a player's transformation into a monster, the
// super-armour gauge and a monster's breakable parts.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint8_t kHealNumber = 3;
// Whether damage numbers show at all for the character, whoever caused the change.
constexpr uint32_t kNoAttacker = 0xFFFFFFFFu;
// Monsters of this kind fight on the party's side and show in the party frame.
constexpr uint8_t kPartyMonsterKind = 10;
// Only the hit motions carry the hit status they play with.
constexpr MotionType kFirstSyncedHitMotion = eMotion_DamageL;
constexpr MotionType kLastSyncedHitMotion = eMotion_KnockDownHamB;
// Every defence-type correction gives the character this long of escaped damage.
constexpr float kEscapeDamageTime = 0.5f;

bool IsPartyMonster(const CMonster* monster)
{
    return monster && monster->GetMonsterKind() == kPartyMonsterKind;
}

// One corrected stat; an index outside the stats is logged and skipped.
void CorrectStat(CMoverEx& mover, const STStatEntry& entry)
{
    if (entry.index >= CharacterStats::kCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Wrong Stat index >> %d : %.2f", entry.index, entry.value);
        return;
    }
    const float before = mover.Stats().Get(entry.index);
    mover.Stats().Set(entry.index, entry.value);
    if (entry.index == CharacterStats::kHP)
    {
        if (entry.value > before && mover.IsDamageShownFor(kNoAttacker))
            mover.ShowDamageNumber(-static_cast<int32_t>(entry.value - before), kHealNumber, 0);
        auto* monster = dynamic_cast<CMonster*>(&mover);
        if (IsPartyMonster(monster))
            CParty::GetInstance().UpdatePartyMemberHP(mover.GetID(), mover.Stats().GetHPValue(),
                                                      static_cast<int32_t>(mover.GetMaxHP()));
    }
    if (entry.index == CharacterStats::kMoveSpeed) mover.RefreshMoveSpeed();
}

// A hostile monster's frame shows its new values, or the frame takes it when the local player targets it.
void RefreshHostileTarget(CMonster& monster)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    TargetUI_cl* target = FindDialog<TargetUI_cl>();
    if (!me || !target || !monster.IsEnemy(me)) return;
    if (target->IsTargetShown(static_cast<int32_t>(monster.GetID())))
        target->UpdateTargetHp(&monster);
    else if (me->GetTargetID() == monster.GetID())
        target->SetTargetMover(&monster, false);
}
} // namespace

// The server's death of a monster: it dies with the server's motion (a basic one falls as the stand death) and
// leaves the target plates. Whether or not it died here, its id counts as gone, so that its record is never made.
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_SUB17(XPacket& packet)
{
    STMonsterDieInfo death;
    if (!ReadRecord(packet, death)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CMonster* monster = objects && death.skip == 0 ? objects->GetMonster(death.monsterId) : nullptr;
    if (monster)
    {
        const auto motion = static_cast<MotionType>(death.motion);
        monster->Die(IsBasicMotionType(motion) ? static_cast<MotionType>(eMotion_DeathStand) : motion, 1);
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->DeleteMonsterTarget(death.monsterId);
        if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->RemoveTarget(static_cast<int32_t>(death.monsterId));
    }
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->AddToOutList(death.monsterId);
}

void PlayScene::receive_eSUB_CMD_MOVER_SYNC_STAT_LIST(XPacket& packet)
{
    STMoverStatListInfo list;
    if (!ReadRecord(packet, list)) return;
    CMoverEx* mover = CObjectMng::FindMover(list.moverId);
    if (!mover) return;
    for (const STStatEntry& entry : list.stats)
        CorrectStat(*mover, entry);
    auto* monster = dynamic_cast<CMonster*>(mover);
    if (monster && !IsPartyMonster(monster)) RefreshHostileTarget(*monster);
}

// The character fades out or in; its value, kind and time are the invisibility's own (CharacterFade::SetInvisible).
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_SUB50(XPacket& packet)
{
    STInvisibleInfo invisible;
    if (!ReadRecord(packet, invisible)) return;
    if (CMoverEx* mover = CObjectMng::FindMover(invisible.moverId))
        mover->SetInvisible(invisible.invisible, invisible.value, invisible.kind, invisible.timeMs);
}

void PlayScene::receive_eSUB_CMD_MOVER_SYNC_MOTION(XPacket& packet)
{
    STSetMotionInfo motion;
    if (!ReadRecord(packet, motion)) return;
    CMoverEx* mover = CObjectMng::FindMover(motion.playerId);
    if (!mover) return;
    if (motion.motion >= kFirstSyncedHitMotion && motion.motion <= kLastSyncedHitMotion)
        mover->SetHitStatus(motion.hitStatus);
    mover->ChangeMotion(motion.motion, 1, 1);
}

// A positive value sets the type (a character reeling from a hit stands first); every correction escapes damage
// for a moment.
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_DEFENSE_TYPE(XPacket& packet)
{
    STDefenseTypeInfo defense;
    if (!ReadRecord(packet, defense)) return;
    CMoverEx* mover = CObjectMng::FindMover(defense.moverId);
    if (!mover) return;
    if (defense.value > 0.0f)
    {
        if (CMonster::IsGeneralHitMotion(mover->m_sMotion)) mover->ChangeMotion(eMotion_Stand, 1, 1);
        mover->SetDefenseType(defense.defenseType, defense.value);
    }
    mover->SetEscapeDamage(kEscapeDamageTime);
}

// Both values are kept as they come, a current value above the maximum too.
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_SUPER_ARMOR(XPacket& packet)
{
    STSuperArmorInfo armor;
    if (!ReadRecord(packet, armor)) return;
    CMoverEx* mover = CObjectMng::FindMover(armor.moverId);
    if (!mover) return;
    mover->SetCurSuperArmorGage(armor.current);
    mover->SetMaxSuperArmorGage(armor.maximum);
}

// Each part keeps its maximum and at most that much as its current value; a part at 0 breaks.
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_PART_GAUGE(XPacket& packet)
{
    STPartGaugeInfo parts;
    if (!ReadRecord(packet, parts)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CMonster* monster = objects ? objects->GetMonster(parts.monsterId) : nullptr;
    if (!monster) return;
    monster->BreakableParts().SetPartHP(0, parts.gauges[0], parts.gauges[1]);
    monster->BreakableParts().SetPartHP(1, parts.gauges[2], parts.gauges[3]);
    monster->CheckPartBreak();
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->UpdateTargetHp(monster);
}

// A player turns into a monster of the table, or back with table 0; the monster runs the player's animation of the
// key. The float after the position is not read here.
void PlayScene::receive_eSUB_CMD_MOVER_SYNC_SUB81(XPacket& packet)
{
    const auto playerId = static_cast<uint32_t>(packet.ReadInt());
    const auto monsterId = static_cast<uint32_t>(packet.ReadInt());
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const float z = packet.ReadFloat();
    packet.ReadFloat();
    const auto tableId = static_cast<uint32_t>(packet.ReadInt());
    const float fadeValue = packet.ReadFloat();
    const float fadeTime = packet.ReadFloat();
    const int32_t animationKey = packet.ReadInt();
    const uint8_t fadePlayer = packet.ReadByte();
    if (packet.HasError()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (CMyPlayer* me = CObjectMng::FindMyPlayer(); !player && me && me->GetID() == playerId) player = me;
    if (!player) return;
    player->SetTransformMonster(hkvVec3(x, y, z), monsterId, tableId, fadeValue, fadeTime,
                                player->GetAnimName(animationKey), fadePlayer);
}

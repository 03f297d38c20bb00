// The play scene's handlers of the server's buffs, hit points and auras (main 6): they change the movers in
// sight and keep the party frame, the force frame, the target frame and the local player's status window in step.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/ReceivedNumbers.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"

namespace
{
// A buff replaced by another leaves its slot through the plain clear.
constexpr uint8_t kPlainClear = 0;
constexpr uint8_t kReplacedBuffShown = 1;
// Hit-point messages show their amount as this damage-number kind.
constexpr uint8_t kHpUpdateNumber = 2;
constexpr int32_t kNoDamageEffect = -1;
// Any slot index outside the slots makes the mover choose anew which brooch-set effects play.
constexpr int32_t kBroochSetEffects = -1;

// The party frame and the force frame show a member's buff; `shownOnly` leaves out buffs the mover hides.
void MirrorBuff(const CMoverEx& mover, uint16_t buffId, float remaining, uint8_t stack, bool shownOnly)
{
    if (shownOnly && !mover.IsBuffIconShown(buffId)) return;
    const uint32_t id = mover.GetID();
    if (CParty::GetInstance().IsPartyMember(id) != 0)
        CParty::GetInstance().UpdatePartyMemberBuff(id, buffId, remaining, stack);
    if (CForceMgr::GetInstance().FindMember(id)) CForceMgr::GetInstance().AddBuff(id, buffId, remaining, stack);
}

void UnmirrorBuff(const CMoverEx& mover, uint16_t buffId)
{
    const uint32_t id = mover.GetID();
    if (CParty::GetInstance().IsPartyMember(id) != 0) CParty::GetInstance().RemovePartyMemberBuff(id, buffId);
    if (CForceMgr::GetInstance().FindMember(id)) CForceMgr::GetInstance().DeleteBuff(id, buffId);
}

// The local player's open status window redraws the stats its buffs change.
void RefreshStatusOf(const CMoverEx& mover)
{
    if (!mover.IsMyPlayer()) return;
    if (StatusDialog_cl* status = FindDialog<StatusDialog_cl>(); status && status->IsOpen()) status->SetSubStatus();
}

// A buff of a slot gets its time and stack and shows in the frames.
bool TimeNewBuff(CMoverEx& mover, uint16_t buffId, float remaining, uint8_t stack, bool shownOnly)
{
    const int32_t slot = mover.FindBuffStatus(buffId);
    if (slot < 0) return false;
    mover.SetBuffTime(static_cast<int16_t>(slot), remaining, stack);
    MirrorBuff(mover, buffId, remaining, stack, shownOnly);
    return true;
}

// The target frame shows the mover's new hit points, or takes the mover when the local player targets it.
void RefreshTargetFrame(CMoverEx& mover)
{
    TargetUI_cl* target = FindDialog<TargetUI_cl>();
    if (!target) return;
    if (target->IsTargetShown(static_cast<int32_t>(mover.GetID())))
    {
        target->UpdateTargetHp(&mover);
        return;
    }
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me && me->GetTargetID() == mover.GetID()) target->SetTargetMover(&mover, false);
}
} // namespace

void PlayScene::receive_eSUB_CMD_BATTLE_BUFF_SET(XPacket& packet)
{
    STBuffSetInfo buff;
    if (!ReadRecord(packet, buff)) return;
    CMoverEx* mover = CObjectMng::FindMover(buff.moverId);
    if (!mover)
    {
        // A player announced but not yet created carries the buff into its creation.
        if (CObjectMng* objects = CObjectMng::GetInstance())
            objects->SetPendingPlayerBuff(buff.moverId, buff.buffId, SaturatedInt32(buff.remaining), buff.stack,
                                          buff.value, buff.effectShown);
        return;
    }
    const bool broochSet = CMyBroachManager::IsBroachSetBuff(buff.buffId);
    if (const int32_t held = mover->FindBuffStatus(buff.buffId); held >= 0)
    {
        const auto slot = static_cast<int16_t>(held);
        mover->SetBuffTime(slot, buff.remaining, buff.stack);
        MirrorBuff(*mover, buff.buffId, buff.remaining, buff.stack, true);
        mover->SetBuffEffectShow(slot, buff.effectShown);
        if (broochSet) mover->RefreshBuffEffects(kBroochSetEffects);
    }
    else
    {
        mover->SetBuffStatus(buff.buffId, static_cast<uint32_t>(buff.value), buff.effectShown);
        TimeNewBuff(*mover, buff.buffId, buff.remaining, buff.stack, true);
    }
    RefreshStatusOf(*mover);
}

void PlayScene::receive_eSUB_CMD_BATTLE_BUFF_CLEAR(XPacket& packet)
{
    STBuffClearInfo clear;
    if (!ReadRecord(packet, clear)) return;
    CMoverEx* mover = CObjectMng::FindMover(clear.moverId);
    if (!mover) return;
    mover->ClearBuffStatus(clear.buffId, clear.clearKind);
    UnmirrorBuff(*mover, clear.buffId);
    RefreshStatusOf(*mover);
}

void PlayScene::receive_eSUB_CMD_BATTLE_BUFF_CHANGE(XPacket& packet)
{
    STBuffChangeInfo change;
    if (!ReadRecord(packet, change)) return;
    CMoverEx* mover = CObjectMng::FindMover(change.moverId);
    if (!mover) return;
    mover->ClearBuffStatus(change.oldBuffId, kPlainClear);
    mover->SetBuffStatus(change.newBuffId, static_cast<uint32_t>(change.value), kReplacedBuffShown);
    UnmirrorBuff(*mover, change.oldBuffId);
    TimeNewBuff(*mover, change.newBuffId, change.remaining, change.stack, false);
    RefreshStatusOf(*mover);
}

void PlayScene::receive_eSUB_CMD_BATTLE_HP_UPDATE(XPacket& packet)
{
    STHpUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    CMoverEx* mover = CObjectMng::FindMover(update.moverId);
    if (!mover) return;
    // The local player's HP also feeds the HUD's HP gauge.
    if (mover->IsMyPlayer())
        static_cast<CMyPlayer*>(mover)->UpdateHp(static_cast<float>(update.hp));
    else
        mover->SetHP(static_cast<float>(update.hp));
    mover->SetDamageEffect(kNoDamageEffect);
    if (mover->IsDamageShownFor(static_cast<uint32_t>(update.relation)))
        mover->ShowDamageNumber(update.amount, kHpUpdateNumber, 0);
    RefreshTargetFrame(*mover);
}

void PlayScene::receive_eSUB_CMD_BATTLE_AURA(XPacket& packet)
{
    STAuraInfo aura;
    if (!ReadRecord(packet, aura)) return;
    if (CMoverEx* mover = CObjectMng::FindMover(aura.moverId)) mover->SetAura(aura.auraId);
}

// The play scene's handlers of the server's corrections of single characters in sight (main 23): their stats.
#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint8_t kHealNumber = 3;
// Whether damage numbers show at all for the character, whoever caused the change.
constexpr uint32_t kNoAttacker = 0xFFFFFFFFu;
// Monsters of this kind fight on the party's side and show in the party frame.
constexpr uint8_t kPartyMonsterKind = 10;

bool IsPartyMonster(const CMonster* monster)
{
    return monster && monster->GetMonsterKind() == kPartyMonsterKind;
}

// One corrected stat; an index outside the stats is logged and skipped.
void CorrectStat(CMoverEx& mover, const STStatEntry& entry)
{
    if (entry.index >= CMoverEx::kStatCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Wrong Stat index >> %d : %.2f", entry.index, entry.value);
        return;
    }
    const float before = mover.GetStat(entry.index);
    mover.SetStat(entry.index, entry.value);
    if (entry.index == CMoverEx::kStatHP)
    {
        if (entry.value > before && mover.IsDamageShownFor(kNoAttacker))
            mover.ShowDamageNumber(-static_cast<int32_t>(entry.value - before), kHealNumber, 0);
        auto* monster = dynamic_cast<CMonster*>(&mover);
        if (IsPartyMonster(monster))
            CParty::GetInstance().UpdatePartyMemberHP(mover.GetID(), mover.GetHPValue(),
                                                      static_cast<int32_t>(mover.GetMaxHP()));
    }
    if (entry.index == CMoverEx::kStatMoveSpeed) mover.RefreshMoveSpeed();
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

void PlayScene::receive_eSUB_CMD_MOVER_SYNC_STAT_LIST(XPacket& packet)
{
    STMoverStatListInfo list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    auto* mover = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(list.moverId)) : nullptr;
    if (!mover) return;
    for (const STStatEntry& entry : list.stats)
        CorrectStat(*mover, entry);
    auto* monster = dynamic_cast<CMonster*>(mover);
    if (monster && !IsPartyMonster(monster)) RefreshHostileTarget(*monster);
}

// The play scene's handlers of the booster messages (main 41): the list at login, additions, removals and the
// clear. Each marks the local player's FP as changed, since its text shows the FP booster's bonus.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
void MarkFpChanged()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr) me->Status().Fp().MarkEmpty();
}

BoosterInfo EntryOf(uint16_t boosterId, int64_t seconds)
{
    BoosterInfo entry;
    entry.boosterId = boosterId;
    entry.remainingSeconds = seconds;
    return entry;
}
} // namespace

// Every booster of the character: what was kept goes first.
void PlayScene::receive_eSUB_CMD_BOOSTER_LIST_LOAD(XPacket& packet)
{
    STBoosterList list;
    if (!ReadRecord(packet, list)) return;
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_BOOSTER_LIST_LOAD %d", list.flag);
    CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    boosters.RemoveAllBoosters();
    for (const STBoosterEntry& booster : list.boosters)
    {
        const BoosterInfo entry = EntryOf(booster.boosterId, booster.time);
        boosters.AddBooster(&entry, list.flag);
    }
    MarkFpChanged();
}

void PlayScene::receive_eSUB_CMD_BOOSTER_ADD(XPacket& packet)
{
    STBoosterInfo booster;
    if (!ReadRecord(packet, booster)) return;
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_BOOSTER_ADD %d", booster.flag);
    const BoosterInfo entry = EntryOf(booster.boosterId, booster.time);
    CBoosterEffectManager::GetInstance().AddBooster(&entry, booster.flag);
    MarkFpChanged();
}

void PlayScene::receive_eSUB_CMD_BOOSTER_REMOVE(XPacket& packet)
{
    STShortInfo booster;
    if (!ReadRecord(packet, booster)) return;
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_BOOSTER_REMOVE");
    CBoosterEffectManager::GetInstance().RemoveBooster(static_cast<uint16_t>(booster.value));
    MarkFpChanged();
}

void PlayScene::receive_eSUB_CMD_BOOSTER_CLEAR(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_BOOSTER_CLEAR");
    CBoosterEffectManager::GetInstance().RemoveAllBoosters();
    MarkFpChanged();
}

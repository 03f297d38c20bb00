// The play scene's handlers of record cards in battle: the answer to the local player's own card use, a mover
// showing the card it used, and the card's object the server calls up beside its owner.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"

namespace
{
// How long a mover shows the card it used.
constexpr float kShownRecordCardSeconds = 3.0f;

const tb_Akashic_Records* ShownCardRow(int32_t cardId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindAkashicRecords(static_cast<uint32_t>(cardId)) : nullptr;
}

// The card kinds whose use plays the card's skill, and the buff card whose use starts only its cool-time.
constexpr uint8_t kFirstSkillCard = 1;
constexpr uint8_t kSecondSkillCard = 2;
constexpr uint8_t kFirstBuffCard = 4;

void StartUsedCard(CMyPlayer& me, const tb_Akashic_Records& card)
{
    const uint8_t kind = card.Kind();
    const bool skillCard = kind == kFirstSkillCard || kind == kSecondSkillCard;
    constexpr int32_t kNoQuickSlot = -1;
    const bool started = skillCard && me.SkillStart().StartSkill(static_cast<int32_t>(card.skillId), 0,
                                                                 kNoQuickSlot) == 0;
    if (card.coolTimeMs != 0 && ((skillCard && !started) || kind == kFirstBuffCard))
        CMySkillList::GetInstance().StartRecordCardCoolTime(&card);
}
} // namespace

// A refused use takes the card off the local player. An accepted skill card starts its skill, and its cool-time
// starts when the skill could not; a first buff card starts its cool-time at once.
void PlayScene::receive_eSUB_CMD_BATTLE_SUB33(XPacket& packet)
{
    const auto result = static_cast<uint16_t>(packet.ReadInt16());
    STAkashicUseInfo use;
    if (!ReadRecord(packet, use)) return;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    if (result != 0)
    {
        me->Summons().ClearAkashicData();
        return;
    }
    const tb_Akashic_Records* card = ShownCardRow(use.akashicId);
    if (!card || use.moverId != me->GetID()) return;
    StartUsedCard(*me, *card);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB34(XPacket& packet)
{
    STAkashicUseInfo use;
    if (!ReadRecord(packet, use)) return;
    CMoverEx* mover = CObjectMng::FindMover(use.moverId);
    const tb_Akashic_Records* card = ShownCardRow(use.akashicId);
    if (!mover || !card) return;
    mover->Summons().HoldRecordCard(card, kShownRecordCardSeconds);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB123(XPacket& packet)
{
    const auto ownerId = static_cast<uint32_t>(packet.ReadInt());
    const int32_t objectId = packet.ReadInt();
    const float fadeA = packet.ReadFloat();
    const float fadeB = packet.ReadFloat();
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const float z = packet.ReadFloat();
    const uint8_t value = packet.ReadByte();
    const float yaw = packet.ReadFloat();
    if (packet.HasError()) return;
    hkvVec3 offset(x, y, z);
    if (CMoverEx* owner = CObjectMng::FindMover(ownerId))
        owner->SummonAkashicObject(fadeA, fadeB, offset, yaw, value, objectId);
}

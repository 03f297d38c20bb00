// Social items that players place and use together. The local player waits for each answer before it asks
// again: its ready flag is taken when a request goes out and given back by the answer or its error.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"
#include "Platform/Engine/hkvVec3.h"

namespace
{
constexpr RequestRow kSocialItemStart = QM_REQUEST(45, 1, SOCIAL_ITEM_START);
constexpr RequestRow kSocialItemUse = QM_REQUEST(45, 2, SOCIAL_ITEM_USE);
constexpr RequestRow kSocialItemStop = QM_REQUEST(45, 3, SOCIAL_ITEM_STOP);

// The facing of the local player's character; 0 without it.
float LocalPlayerYaw(const CMyPlayer& player)
{
    const CPlayer* character = CObjectMng::GetInstance()->GetPlayer(player.GetObjectId());
    return character ? character->GetYaw() : 0.0f;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_SOCIAL_ITEM_START(const STItemUseInfo& item, int32_t value, int16_t value2,
                                                const hkvVec3& point, float direction)
{
    if (!RequestPlayer::TakeSocialItemReady()) return false;
    return Send(kSocialItemStart, item, value, value2, point.x, point.y, point.z, direction);
}

bool CQMSocket::send_eSUB_CMD_SOCIAL_ITEM_USE(int32_t objectId)
{
    if (!RequestPlayer::TakeSocialItemReady()) return false;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    const hkvVec3 at = player ? player->GetPosition() : hkvVec3();
    return Send(kSocialItemUse, objectId, at.x, at.y, at.z, player ? LocalPlayerYaw(*player) : 0.0f);
}

bool CQMSocket::send_eSUB_CMD_SOCIAL_ITEM_STOP(int32_t objectId)
{
    if (!RequestPlayer::TakeSocialItemReady()) return false;
    return Send(kSocialItemStop, objectId);
}

#include "GameClient/Network/Senders/SocialSenders.inc"

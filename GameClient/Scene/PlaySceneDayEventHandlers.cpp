// The play scene's handlers of the event messages that go to a window of their own (main 42, subs 32 and 33): the
// day-event boosts that the maze entrance shows for its mazes, and the answer to a coupon registration.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

void PlayScene::receive_eSUB_CMD_EVENT_DAY_EVENT_BOOSTER_LIST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_DAY_EVENT_BOOSTER_LIST");
    STDayEventBoosterList list;
    if (!ReadRecord(packet, list) || packet.HasError()) return;
    if (MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>()) entrance->SetEventBoostList(list.values);
}

void PlayScene::receive_eSUB_CMD_EVENT_USE_COUPON_CODE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_USE_COUPON_CODE");
    STTwoIntInfo reply;
    if (!ReadRecord(packet, reply) || packet.HasError()) return;
    if (CouponInputDialog_cl* coupon = FindDialog<CouponInputDialog_cl>())
        coupon->ReceiveCouponResult(reply.valueA, reply.valueB);
}

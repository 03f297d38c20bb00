// The play scene's handlers of the share-point messages of the character command (main 3): a district's and a
// maze's new points, with the alarms of a district completed and of a maze step to claim, the server's answer
// to a claimed share-point reward, and the account's benefit, which lets the entrances count a maze's extra entries.
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
// The general message alarms of a district whose goal is reached and of a maze step whose reward waits.
constexpr int32_t kDistrictCompletedAlarm = 10;
constexpr int32_t kMazeStepAlarm = 7;
// The reward window's kind for share-point rewards.
constexpr int32_t kSharePointReward = 2;
// The reward results of the server.
constexpr uint8_t kRewardGiven = 0;
constexpr uint8_t kRewardRefused = 2;
constexpr uint16_t kRewardRefusedPopup = 702;

const tb_DS_Point* DSPointRow(int32_t sharePointId)
{
    return GameTableManager::GetInstance()->Find<tb_DS_Point>(static_cast<uint16_t>(sharePointId));
}

// A district that reaches its goal while its reward is not yet taken is announced with its percentage.
void AnnounceDistrictCompleted(const STDistrictStateInfo& district)
{
    const tb_DS_Point* row = DSPointRow(district.districtId);
    if (!row || district.flag != 0) return;
    const float percent = CSharePointManager::CalcPercent(district.value, row->stepTotals[0]);
    if (percent >= 100.0f)
        CGeneralMessageAlarmManager::GetInstance().AddPlaceAlarm(kDistrictCompletedAlarm, district.districtId,
                                                                 static_cast<int32_t>(percent), false);
}

// A maze whose points reach a step not yet rewarded is announced with the step reached.
void AnnounceMazeStep(const STMazeStateInfo& maze)
{
    const int32_t mazeKey = maze.values[0];
    const int32_t sharePointId = maze.values[1];
    const int32_t points = maze.values[4];
    if (mazeKey <= 0 || !DSPointRow(sharePointId)) return;
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    const int32_t step = sharePoints.CalcStep(sharePointId, points).step;
    if (sharePoints.GetStepState(sharePointId, maze.flag, step) == CSharePointManager::kRewardWaiting)
        CGeneralMessageAlarmManager::GetInstance().AddPlaceAlarm(kMazeStepAlarm, mazeKey, step - 1, false);
}

// Marks the district or maze the server rewarded and answers the name to show on the reward window (empty when
// the share point is not held or has no name).
std::u16string MarkRewarded(const STSharePointInfo& record)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    if (CSharePointManager::DistrictSharePoint* district = sharePoints.GetSharePoint(record.value))
    {
        district->rewardTaken = 1;
        sharePoints.ReceiveSharePointReward(*district);
        const tb_district* row =
            GameTableManager::GetInstance()->GetDistrict(static_cast<int16_t>(district->sharePointId));
        return row ? GetUIString(row->nameTextId) : std::u16string{};
    }
    CSharePointManager::MazeSharePoint* maze = sharePoints.FindRewardEntry(record.value);
    if (!maze) return {};
    maze->rewardedSteps = record.value2;
    sharePoints.ReceiveMazeSharePointReward(*maze);
    const tb_DS_Point* row = DSPointRow(maze->sharePointId);
    return row ? GetUIString(row->nameTextId) : std::u16string{};
}

void ShowSharePointRewards(const std::u16string& title, const STSharePointInfo& record)
{
    RewardPopupDialog_cl* window = FindDialog<RewardPopupDialog_cl>();
    if (record.rewards.empty() || !window || title.empty()) return;
    window->ResetReward();
    window->SetRewardTitle(title.c_str(), 0);
    for (const STRewardItemInfo& item : record.rewards)
        window->AddItem(item.itemId, item.itemCount);
    window->ShowReward(kSharePointReward);
}
} // namespace

void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_SHARE_POINT(XPacket& packet)
{
    STSharePointUpdate record;
    if (!ReadRecord(packet, record)) return;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    sharePoints.ReceiveDistrictState(record.district);
    sharePoints.ReceiveMazeState(record.maze);
    sharePoints.RefreshSharePoints();
    sharePoints.UpdateAchievementDialog();
    AnnounceDistrictCompleted(record.district);
    AnnounceMazeStep(record.maze);
    if (QuestDialog_cl* journal = FindDialog<QuestDialog_cl>()) journal->RefreshMissionCategory();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_UPDATE_SHARE_POINT");
}

void PlayScene::receive_eSUB_CMD_CHARACTER_SUB84(XPacket& packet)
{
    STByteIntResult benefit;
    if (!ReadRecord(packet, benefit) || packet.HasError()) return;
    CSharePointManager::GetInstance().SetExtraEntryFlag(benefit.value);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_SUB84");
}

void PlayScene::receive_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT");
    STSharePointInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.value3 == kRewardGiven)
    {
        ShowSharePointRewards(MarkRewarded(record), record);
        CSharePointManager::GetInstance().RefreshSharePoints();
        return;
    }
    if (record.value3 == kRewardRefused)
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kRewardRefusedPopup, kRewardRefusedPopup, [](int32_t) { return true; });
}

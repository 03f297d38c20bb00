// The play scene's handlers of the world-mode messages (main 48): the mode's state and its result go to the world
// mode manager, which shows them on its next frame; the raid ranking result becomes chat lines and the result
// dialog.
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The ranking's heading, and the line of rank i (from 0) with "[name]" and the grouped score.
constexpr uint16_t kRaidRankingHeading = 55078;
constexpr uint16_t kRaidRankingFirstLine = 55066;
constexpr int32_t kRaidRankingChannel = 7;
constexpr int32_t kRaidRankingColour = 4;

void PostRaidRankingLines(const std::vector<District6RankerInfo>& rankers)
{
    const std::u16string heading = GetUIString(kRaidRankingHeading);
    if (!heading.empty()) AddChatLine(heading, kRaidRankingChannel, kRaidRankingColour);
    for (size_t i = 0; i < rankers.size(); ++i)
    {
        std::u16string score;
        CGeneral::GetInstance()->FormatGroupedInteger(score, rankers[i].score);
        const uint16_t textId = static_cast<uint16_t>(kRaidRankingFirstLine + i);
        AddChatLine(FormatUIString(textId, {u"[" + rankers[i].name + u"]", score}), kRaidRankingChannel,
                    kRaidRankingColour);
    }
}
} // namespace

void PlayScene::receive_eSUB_CMD_WORLD_MODE_BEGIN(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_MODE_BEGIN");
    WorldModeStateInfo state;
    if (ReadRecord(packet, state)) CWorldModeManager::GetInstance().SetModeState(&state);
}

void PlayScene::receive_eSUB_CMD_WORLD_MODE_FINISH(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_MODE_FINISH");
    WorldModeResultInfo result;
    if (ReadRecord(packet, result)) CWorldModeManager::GetInstance().SetModeResult(&result);
}

// Shown only while the world's panel is the current one; an empty list opens the dialog without chat lines.
void PlayScene::receive_eSUB_CMD_RAID_RANKING_RESULT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_RAID_RANKING_RESULT");
    RaidRankerList list;
    if (!ReadRecord(packet, list) || !IsInGamePanelCurrent()) return;
    if (!list.rankers.empty()) PostRaidRankingLines(list.rankers);
    RaidRankingResultDialog_cl* dialog = FindDialog<RaidRankingResultDialog_cl>();
    if (!dialog) return;
    dialog->SetRankingList(list.rankers);
    if (!dialog->GetVisible()) m_inGamePanel->Toggle(RaidRankingResultDialog_cl::kDialogType, nullptr);
}

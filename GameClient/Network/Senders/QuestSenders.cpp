// Quests, daily and weekly missions, the infinite tower and the matched mode mazes with their rankings.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"

namespace
{
// The last 1 puts this line at log level 1 instead of the row's default 2. The flags stay 0, so
// the line follows the hand-over and no pending reply holds back a repeated call. The text has one
// %d, so the sender must pass one value through LogArgs.
constexpr RequestRow kQuestAccept = QM_REQUEST(21, 3, QUEST_ACCEPT, "send_eSUB_CMD_QUEST_ACCEPT : %d", 1);
constexpr RequestRow kQuestEpisodeComplete =
    QM_REQUEST(21, 5, QUEST_EPISODE_COMPLETE, "send_eSUB_CMD_QUEST_EPISODE_COMPLETE : %d", 1);
constexpr RequestRow kQuestGiveUp = QM_REQUEST(21, 6, QUEST_GIVE_UP, "send_eSUB_CMD_QUEST_GIVE_UP : %d", 1);
// Two values are picked out of the event record for this line, while the sender passes the record
// whole.
constexpr RequestRow kQuestEventUpdate =
    QM_REQUEST(21, 8, QUEST_EVENT_UPDATE, "send_eSUB_CMD_QUEST_EVENT_UPDATE : %d %d", 1);
// The text puts the quest before the flag, the reverse of the wire order: quest 500 with flag 1
// logs "500 1" but sends 1, then 500.
constexpr RequestRow kQuestHelper = QM_REQUEST(21, 9, QUEST_HELPER, "send_eSUB_CMD_QUEST_HELPER : %d %d", 1);
constexpr RequestRow kQuestFail = QM_REQUEST(21, 17, QUEST_FAIL, "send_eSUB_CMD_QUEST_FAIL : %d", 1);
constexpr RequestRow kDailyMissionAccept =
    QM_REQUEST(36, 2, DAILY_MISSION_ACCEPT, "send_eSUB_CMD_DAILY_MISSION_ACCEPT : %d", 1);
constexpr RequestRow kDailyMissionHelper =
    QM_REQUEST(36, 4, DAILY_MISSION_HELPER, "send_eSUB_CMD_DAILY_MISSION_HELPER : %d %d", 1);
constexpr RequestRow kWeeklyMissionReward =
    QM_REQUEST(50, 3, WEEKLY_MISSION_REWARD, "send_eSUB_CMD_WEEKLY_MISSION_REWARD : %d %d", 1);
constexpr RequestRow kWeeklyMissionRewardWeek =
    QM_REQUEST(50, 4, WEEKLY_MISSION_REWARD_WEEK, "send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK : %d", 1);
// No level is given, so this line keeps the default 2, unlike the rows above, which log at 1.
constexpr RequestRow kModeMazeRankingList =
    QM_REQUEST(51, 33, MODE_MAZE_RANKING_LIST, "send_eSUB_CMD_MODE_MAZE_RANKING_LIST : %d, %d, %d");
} // namespace

bool CQMSocket::send_eSUB_CMD_QUEST_ACCEPT(int32_t questId)
{
    return SendLogged(kQuestAccept, LogArgs(questId), questId);
}

bool CQMSocket::send_eSUB_CMD_QUEST_EPISODE_COMPLETE(int32_t questId, int32_t value)
{
    // The second field is sent but left out of this log line, whose text has a single %d. It
    // appears with the other field values at the verbose level.
    return SendLogged(kQuestEpisodeComplete, LogArgs(questId), questId, value);
}

bool CQMSocket::send_eSUB_CMD_QUEST_GIVE_UP(int32_t questId)
{
    return SendLogged(kQuestGiveUp, LogArgs(questId), questId);
}

bool CQMSocket::send_eSUB_CMD_QUEST_EVENT_UPDATE(const STQuestEventInfo& event)
{
    return SendLogged(kQuestEventUpdate, LogArgs(event.episodeId, event.conditionId), event);
}

bool CQMSocket::send_eSUB_CMD_QUEST_HELPER(int32_t questId, uint8_t flag)
{
    // The flag travels ahead of the quest.
    return SendLogged(kQuestHelper, LogArgs(questId, int32_t{flag}), flag, questId);
}

bool CQMSocket::send_eSUB_CMD_QUEST_FAIL(int32_t questId)
{
    return SendLogged(kQuestFail, LogArgs(questId), questId);
}

bool CQMSocket::send_eSUB_CMD_DAILY_MISSION_ACCEPT(int32_t missionId)
{
    return SendLogged(kDailyMissionAccept, LogArgs(missionId), missionId);
}

bool CQMSocket::send_eSUB_CMD_DAILY_MISSION_HELPER(int32_t missionId, uint8_t flag)
{
    // Unlike the quest helper, the mission goes first.
    return SendLogged(kDailyMissionHelper, LogArgs(missionId, int32_t{flag}), missionId, flag);
}

bool CQMSocket::send_eSUB_CMD_WEEKLY_MISSION_REWARD(int16_t value, int32_t rewardRowId)
{
    // The log gets a copy widened to int32_t, while the field itself is passed on as int16_t.
    // Widening the field too would hand the packet writer another type.
    return SendLogged(kWeeklyMissionReward, LogArgs(int32_t{value}, rewardRowId), value, rewardRowId);
}

bool CQMSocket::send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK(uint8_t week)
{
    return SendLogged(kWeeklyMissionRewardWeek, LogArgs(int32_t{week}), week);
}

bool CQMSocket::send_eSUB_CMD_MODE_MAZE_RANKING_LIST(const STIntPairFlagInfo& request)
{
    return SendLogged(kModeMazeRankingList, LogArgs(request.valueA, request.valueB, int32_t{request.flag}), request);
}

#include "GameClient/Network/Senders/QuestSenders.inc"

#pragma once
// Moving between servers, channels, districts and mazes; vacuum clicks, the personal room, world modes; the
// server options, share points and maze clears; maze interactions, script values and daily missions.
#include "GameClient/Network/Records/CharacterRecords.h"

// The world key of the enter replies: the world entered in bits 32 to 47, the channel in bits 24 to 31 (both
// signed).
constexpr int8_t WorldKeyChannel(int64_t worldKey)
{
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint64_t>(worldKey) >> 24));
}
constexpr uint16_t WorldKeyWorldId(int64_t worldKey)
{
    return static_cast<uint16_t>(static_cast<uint64_t>(worldKey) >> 32);
}
// Districts have ids below 20000, mazes 20000 and above.
constexpr bool IsMazeWorldId(uint32_t worldId)
{
    return worldId >= 20000;
}

struct STServerEnterInfo
{
    std::array<int32_t, 5> enterValues{}; // the fourth goes to the socket's world keys
    int64_t worldKey = 0;
    int64_t enterValue64 = 0;
    std::string serverAddress;
    uint16_t serverPort = 0;
    STPositionInfo position;
    uint8_t enterFlag = 0;
    QM_RECORD(STServerEnterInfo, r.enterValues, r.worldKey, r.enterValue64, Rec::ClearedText<512>(r.serverAddress),
              r.serverPort, r.position, r.enterFlag);
};

struct STWorldEnterInfo
{
    STServerEnterInfo head;
    uint8_t reconnect = 0;
    uint8_t enterKind = 0;
    int32_t result = 0;
    uint8_t enterByte = 0;
    int32_t enterInt = 0;
    QM_RECORD(STWorldEnterInfo, r.head, r.reconnect, r.enterKind, r.result, r.enterByte, r.enterInt);
};

// The reply to a world entry: the enter record, then whether the intro camera plays on arrival and whether
// players fight each other there.
struct STWorldEnterReply
{
    STWorldEnterInfo enter;
    uint8_t introCamera = 0;
    uint8_t pvpFlag = 0;
    QM_RECORD(STWorldEnterReply, r.enter, r.introCamera, r.pvpFlag);
};

struct STEnterBattleZoneInfo
{
    STServerEnterInfo head;
    int16_t zoneValue = 0;
    uint8_t zoneFlag = 0;
    int32_t zoneInt = 0;
    int16_t zoneShort = 0;
    int64_t zoneValue64 = 0;
    int32_t result = 0;
    std::vector<STTwoIntInfo> pairs;
    QM_RECORD(STEnterBattleZoneInfo, r.head, r.zoneValue, r.zoneFlag, r.zoneInt, r.zoneShort, r.zoneValue64,
              r.result, Rec::List<int8_t>(r.pairs));
};

struct STEnterGameServerInfo
{
    int32_t accountId = 0;
    int32_t characterId = 0;
    int64_t worldKey = 0;
    uint8_t entryFlag = 0;
    int64_t loginKey = 0;
    QM_RECORD(STEnterGameServerInfo, r.accountId, r.characterId, r.worldKey, r.entryFlag, r.loginKey);
};

struct STWorldMoveRequest
{
    std::array<int32_t, 2> moveValues{};
    uint8_t moveFlag = 0;
    int32_t moveInt = 0;
    int16_t mazeId = 0;
    int16_t moveShort = 0;
    int32_t moveInt2 = 0;
    int32_t createValue = 0;
    int64_t moveValue64 = 0;
    int16_t moveShort2 = 0;
    uint8_t moveByte = 0;
    QM_RECORD(STWorldMoveRequest, r.moveValues, r.moveFlag, r.moveInt, r.mazeId, r.moveShort, r.moveInt2,
              r.createValue, r.moveValue64, r.moveShort2, r.moveByte);
};

// The district transport request sends the world move followed by three more fields.
struct STDistrictTransportRequest : STWorldMoveRequest
{
    int32_t transportInt = 0;
    int16_t transportShort = 0;
    int32_t transportInt2 = 0;
    QM_RECORD(STDistrictTransportRequest, Rec::AsBase<STWorldMoveRequest>(r), r.transportInt, r.transportShort,
              r.transportInt2);
};

struct STExitMazeRequest
{
    int32_t value = 0;
    int64_t value64 = 0;
    std::array<int32_t, 3> values{};
    QM_RECORD(STExitMazeRequest, r.value, r.value64, r.values);
};

struct STWarpResultInfo
{
    uint8_t result = 0;
    std::array<float, 3> position{};
    float direction = 0;
    QM_RECORD(STWarpResultInfo, r.result, r.position, r.direction);
};

struct STMazeLimitEntry
{
    int16_t mazeId = 0;
    std::array<uint8_t, 2> counts{};
    QM_RECORD(STMazeLimitEntry, r.mazeId, r.counts);
};

struct STMazeLimitCountInfo
{
    int32_t limitValue = 0;
    uint8_t limitFlag = 0;
    std::vector<STMazeLimitEntry> mazes;
    QM_RECORD(STMazeLimitCountInfo, r.limitValue, r.limitFlag, Rec::List<int8_t>(r.mazes));
};

struct STChannelEntry
{
    int16_t channel = 0;
    uint8_t channelState = 0;
    QM_RECORD(STChannelEntry, r.channel, r.channelState);
};

struct STChannelListInfo
{
    int16_t value = 0;
    std::vector<STChannelEntry> channels;
    QM_RECORD(STChannelListInfo, r.value, Rec::List<int8_t>(r.channels));
};

struct STVacuumEntry
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    uint8_t flag = 0;
    QM_RECORD(STVacuumEntry, r.valueA, r.valueB, r.flag);
};

struct STVacuumListInfo
{
    std::vector<STVacuumEntry> entries;
    QM_RECORD(STVacuumListInfo, Rec::List<int8_t>(r.entries));
};

struct STVacuumCompleteInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    int16_t shortValue = 0;
    std::vector<STRewardItemInfo> rewards;
    int32_t valueC = 0;
    QM_RECORD(STVacuumCompleteInfo, r.valueA, r.valueB, r.shortValue, Rec::List<int8_t>(r.rewards), r.valueC);
};

// Personal room.
struct STMyRoomItemInfo
{
    int64_t objectKey = 0;
    int32_t placeValue = 0;
    uint8_t placeFlag = 0;
    int32_t placeValue2 = 0;
    QM_RECORD(STMyRoomItemInfo, r.objectKey, r.placeValue, r.placeFlag, r.placeValue2);
};

// The edit-end request and the room load: a 16-bit count, then the placed items.
struct STMyRoomItemList
{
    std::vector<STMyRoomItemInfo> items;
    QM_RECORD(STMyRoomItemList, Rec::List<int16_t>(r.items));
};

struct STMyRoomUserEntry
{
    int32_t userId = 0;
    int64_t objectKey = 0;
    std::array<uint8_t, 2> bytes{};
    QM_RECORD(STMyRoomUserEntry, r.userId, r.objectKey, r.bytes);
};

struct STMyRoomUserInfo
{
    std::vector<STMyRoomUserEntry> users;
    QM_RECORD(STMyRoomUserInfo, Rec::List<int8_t>(r.users));
};

struct STMyRoomInfo
{
    int32_t roomValue = 0;
    std::array<int16_t, 2> shorts{};
    int32_t value = 0;
    uint8_t textFlag = 0;
    std::u16string roomText;
    std::array<int32_t, 2> ints{};
    std::array<uint8_t, 2> bytes{};
    QM_RECORD(STMyRoomInfo, r.roomValue, r.shorts, r.value, r.textFlag, Rec::WText<20>(r.roomText), r.ints, r.bytes);
};

struct STPollenHelper
{
    std::array<uint8_t, 2> bytes{};
    int32_t value = 0;
    std::u16string userName;
    QM_RECORD(STPollenHelper, r.bytes, r.value, Rec::WText<21>(r.userName));
};

// One cultivation entry of the room.
struct STPollenInfo
{
    int32_t index = 0;
    int32_t cultivationItem = 0;
    std::array<int32_t, 2> values{};
    int64_t stateData = 0;
    std::array<int64_t, 3> values64{};
    uint8_t pollenFlag = 0;
    std::vector<STPollenHelper> helpers;
    QM_RECORD(STPollenInfo, r.index, r.cultivationItem, r.values, r.stateData, r.values64, r.pollenFlag,
              Rec::List<int8_t>(r.helpers));
};

struct STPollenList
{
    std::vector<STPollenInfo> pollens;
    QM_RECORD(STPollenList, Rec::List<int8_t>(r.pollens));
};

// The load-index reply: the room, then its cultivation entries.
struct STMyRoomLoadIndexInfo
{
    STMyRoomInfo room;
    std::vector<STPollenInfo> pollens;
    QM_RECORD(STMyRoomLoadIndexInfo, r.room, Rec::List<int8_t>(r.pollens));
};

struct STPollenCultivationInfo
{
    std::array<int32_t, 2> values{};
    std::array<int64_t, 4> values64{};
    QM_RECORD(STPollenCultivationInfo, r.values, r.values64);
};

struct STDoorStateList
{
    std::vector<uint8_t> states; // doors 0 to 9
    QM_RECORD(STDoorStateList, Rec::List<int8_t>(r.states));
};

// Furniture use and release as the room's messages tell them: who, which piece (its key), where.
struct STMyRoomItemUseInfo
{
    int32_t userId = 0;
    int64_t objectKey = 0;
    std::array<float, 3> position{};
    std::array<uint8_t, 2> bytes{}; // the seat and its variant
    QM_RECORD(STMyRoomItemUseInfo, r.userId, r.objectKey, r.position, r.bytes);
};

struct STMyRoomItemReleaseInfo
{
    int32_t userId = 0;
    int64_t objectKey = 0;
    std::array<float, 3> position{};
    float releaseYaw = 0.0f; // the way the character faces when it is up again
    QM_RECORD(STMyRoomItemReleaseInfo, r.userId, r.objectKey, r.position, r.releaseYaw);
};

// One door of a character's room; door 255 answers the character's own door request.
struct STMyRoomDoorStateInfo
{
    int32_t charId = 0;
    uint8_t door = 0;
    uint8_t state = 0;
    QM_RECORD(STMyRoomDoorStateInfo, r.charId, r.door, r.state);
};

// A visitor tended a flowerpot: the helper, then the flowerpot.
struct STPollenHelpInfo
{
    int32_t helperId = 0;
    STPollenInfo pollen;
    QM_RECORD(STPollenHelpInfo, r.helperId, r.pollen);
};

struct STPollenHarvestResult
{
    uint8_t kind = 0;
    int32_t itemId = 0;
    int16_t count = 0;
    QM_RECORD(STPollenHarvestResult, r.kind, r.itemId, r.count);
};

// The normal chat and room set-up requests: the text goes out at its own length.
struct STByteWTextInfo
{
    uint8_t kind = 0;
    std::u16string text;
    QM_RECORD(STByteWTextInfo, r.kind, Rec::WText<Rec::kAnyWideLength>(r.text));
};

// The room set-up reply reads its text as at most 20 characters.
struct STMyRoomSetupReply
{
    uint8_t kind = 0;
    std::u16string text;
    QM_RECORD(STMyRoomSetupReply, r.kind, Rec::WText<20>(r.text));
};

// A world mode's state (48/1): the mode (its low byte is the mode table's key), its end in server seconds, the
// state (0 started, 1 running, 2 a named notice, 4 a second notice) and a name the named notice shows.
struct WorldModeStateInfo
{
    int32_t modeId = 0;
    int64_t time = 0;
    int64_t endTime = 0;
    uint8_t state = 0;
    std::u16string name;
    QM_RECORD(WorldModeStateInfo, r.modeId, r.time, r.endTime, r.state, Rec::WText<21>(r.name));
};

// A world mode's result (48/3): the mode, a name and whether the result notice names it.
struct WorldModeResultInfo
{
    int32_t modeId = 0;
    int64_t time = 0;
    std::u16string name;
    int64_t secondTime = 0;
    uint8_t named = 0;
    QM_RECORD(WorldModeResultInfo, r.modeId, r.time, Rec::WText<21>(r.name), r.secondTime, r.named);
};

// One line of the raid ranking result (48/4): the ranked player's name, a value, the score and three small
// numbers (the result window shows the first and the third).
struct District6RankerInfo
{
    std::u16string name;
    int32_t value = 0;
    int64_t score = 0;
    std::array<uint8_t, 3> bytes{};
    QM_RECORD(District6RankerInfo, Rec::WText<21>(r.name), r.value, r.score, r.bytes);
};

struct RaidRankerList
{
    std::vector<District6RankerInfo> rankers;
    QM_RECORD(RaidRankerList, Rec::List<int8_t>(r.rankers));
};

// Server options 0 to 13, one byte each.
struct STServerOptionInfo
{
    std::array<uint8_t, 14> values{};
    QM_RECORD(STServerOptionInfo, r.values);

    // The switches as the handlers log them: "true " or "false " for each, option 0 first.
    std::string Words() const
    {
        std::string words;
        for (const uint8_t value : values)
            words += value ? "true " : "false ";
        return words;
    }
};

struct STDistrictStateInfo
{
    int32_t districtId = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STDistrictStateInfo, r.districtId, r.value, r.flag);
};

struct STDistrictStateList
{
    std::vector<STDistrictStateInfo> districts;
    QM_RECORD(STDistrictStateList, Rec::List<int8_t>(r.districts));
};

// values[2] keys the maze's share points.
struct STMazeStateInfo
{
    std::array<int32_t, 5> values{};
    uint8_t flag = 0;
    QM_RECORD(STMazeStateInfo, r.values, r.flag);
};

struct STMazeStateList
{
    std::vector<STMazeStateInfo> mazes;
    QM_RECORD(STMazeStateList, Rec::List<int16_t>(r.mazes));
};

struct STSharePointUpdate
{
    STDistrictStateInfo district;
    STMazeStateInfo maze;
    QM_RECORD(STSharePointUpdate, r.district, r.maze);
};

struct STMazeClearGroup
{
    int32_t groupId = 0;
    std::vector<int32_t> values;
    QM_RECORD(STMazeClearGroup, r.groupId, Rec::List<int16_t>(r.values));
};

struct STMazeClearInfo
{
    std::vector<STMazeClearGroup> groups;
    int32_t value = 0;
    uint8_t flag = 0;
    QM_RECORD(STMazeClearInfo, Rec::List<int8_t>(r.groups), r.value, r.flag);
};

// Maze interactions, script values and daily missions.
struct STInteractionInfo
{
    uint8_t shown = 0;
    uint8_t enabled = 0;
    uint32_t objectId = 0;
    int32_t value = 0;
    QM_RECORD(STInteractionInfo, r.shown, r.enabled, r.objectId, r.value);
};

// The state of every interaction object of the maze, for the arriving player.
struct STMazeSub86Info
{
    std::vector<STInteractionInfo> entries;
    QM_RECORD(STMazeSub86Info, Rec::List<int8_t>(r.entries));
};

// Where every player of the maze is warped to: the position and the yaw in degrees.
struct STSectorWarpInfo
{
    std::array<float, 3> position{};
    float yaw = 0.0f;
    QM_RECORD(STSectorWarpInfo, r.position, r.yaw);
};

// An interaction's run: 0 when it ran (with the object's state), else why it did not.
struct STMazeInteractionRun
{
    uint8_t result = 0;
    STInteractionInfo state;
    QM_RECORD(STMazeInteractionRun, r.result, r.state);
};

// A script value is kept in 30 bytes: 1 to 29 bytes of text.
struct STLuaValue
{
    std::string text;
    QM_RECORD(STLuaValue, Rec::Text<29>(r.text));
};

struct STLuaValueList
{
    std::vector<STLuaValue> values;
    QM_RECORD(STLuaValueList, Rec::List<int8_t>(r.values));
};

struct STDailyMissionInfo
{
    int32_t missionId = 0;
    uint8_t value = 1;
    uint8_t state = 0;
    uint8_t flag = 0;
    int16_t progress = 0;
    std::array<int64_t, 3> values64{};
    int32_t firstDuration = 0;  // seconds
    int32_t secondDuration = 0; // seconds
    QM_RECORD(STDailyMissionInfo, r.missionId, r.value, r.state, r.flag, r.progress, r.values64, r.firstDuration,
              r.secondDuration);
};

struct STDailyMissionGroup
{
    std::vector<STDailyMissionInfo> missions;
    QM_RECORD(STDailyMissionGroup, Rec::List<int16_t>(r.missions));
};

// Groups by key; a key that arrives again replaces the earlier group.
struct STDailyMissionList
{
    std::map<int32_t, STDailyMissionGroup> groups;
    QM_RECORD(STDailyMissionList, Rec::KeyedList<int16_t>(r.groups));
};

struct STDailyMissionUpdate
{
    std::vector<STDailyMissionInfo> missions;
    QM_RECORD(STDailyMissionUpdate, Rec::List<int16_t>(r.missions));
};

// The server's time, 64 bits (two 32-bit words, the low one first).
struct STServerTimeInfo
{
    int64_t serverTime = 0;
    QM_RECORD(STServerTimeInfo, r.serverTime);
};

// A warp inside the current world, for the player it names.
struct STWorldWarpResult
{
    int32_t playerId = 0;
    STWarpResultInfo warp;
    QM_RECORD(STWorldWarpResult, r.playerId, r.warp);
};

// A warp through a maze portal, for the local player. The last value is not used by the client.
struct STWorldWarpMazeResult
{
    int32_t portalId = 0;
    STWarpResultInfo warp;
    int32_t value = 0;
    QM_RECORD(STWorldWarpMazeResult, r.portalId, r.warp, r.value);
};

// An event box (a gate) switched on or off; the maze-exit flag marks the maze's exit gate. The last value is
// not used by the client.
struct STGateEnableInfo
{
    int32_t boxId = 0;
    uint8_t enable = 0;
    uint8_t mazeExit = 0;
    int32_t value = 0;
    QM_RECORD(STGateEnableInfo, r.boxId, r.enable, r.mazeExit, r.value);
};

// A maze portal switched on or off; the maze-exit flag marks the maze's exit portal.
struct STWarpEnableInfo
{
    int32_t portalId = 0;
    uint8_t enable = 0;
    uint8_t mazeExit = 0;
    QM_RECORD(STWarpEnableInfo, r.portalId, r.enable, r.mazeExit);
};

// The seconds before the maze warps the player on; 0 ends the countdown.
struct STWarpMazeTimeInfo
{
    int32_t seconds = 0;
    QM_RECORD(STWarpMazeTimeInfo, r.seconds);
};

// The unity contest's two point values.
struct STUnityPointInfo
{
    int32_t first = 0;
    int32_t second = 0;
    QM_RECORD(STUnityPointInfo, r.first, r.second);
};

// A sector of the maze cleared (success not 0) or failed.
struct STSectorClearInfo
{
    int32_t sectorId = 0;
    uint8_t success = 0;
    QM_RECORD(STSectorClearInfo, r.sectorId, r.success);
};

// The maze's map and where the player starts in it: the map id, a value the client does not use, the start
// position and the facing yaw in degrees.
struct STObjectInOutInfo
{
    uint16_t mapId = 0;
    int64_t value = 0;
    std::array<float, 3> position{};
    float yaw = 0.0f;
    QM_RECORD(STObjectInOutInfo, r.mapId, r.value, r.position, r.yaw);
};

// The gates of a maze that are open, and whether the player enters the maze again.
struct STMazeGateOpenInfo
{
    uint8_t reentry = 0;
    std::vector<int32_t> gates;
    QM_RECORD(STMazeGateOpenInfo, r.reentry, Rec::List<int32_t>(r.gates));
};

// A maze-mode announcement: its kind, a value and a ratio or time.
struct STMazeModeNotice
{
    int32_t kind = 0;
    int32_t value = 0;
    float ratio = 0.0f;
    QM_RECORD(STMazeModeNotice, r.kind, r.value, r.ratio);
};

// The casual-raid timer's notice: a value the client does not use, the notice's UI text, the time and the extra
// time in seconds.
struct STMazeTimerNotice
{
    int32_t value = 0;
    int32_t textId = 0;
    float time = 0.0f;
    float extraTime = 0.0f;
    QM_RECORD(STMazeTimerNotice, r.value, r.textId, r.time, r.extraTime);
};

// The hidden quest of a maze: a value the client does not use, the condition, what happens to it and its count.
struct STMazeEventCondition
{
    int16_t value = 0;
    int32_t conditionId = 0;
    uint8_t kind = 0;
    int32_t count = 0;
    QM_RECORD(STMazeEventCondition, r.value, r.conditionId, r.kind, r.count);
};

// The options the server keeps for the account: the game options' text (64 bytes as they stand) and the server
// options.
struct STOptionLoadInfo
{
    std::array<uint8_t, 64> optionText{};
    STServerOptionInfo options;
    QM_RECORD(STOptionLoadInfo, r.optionText, r.options);
};

#define QM_WORLD_RECORDS(X)                                                                                     \
    X(STServerEnterInfo)                                                                                        \
    X(STWorldEnterInfo)                                                                                         \
    X(STWorldEnterReply)                                                                                        \
    X(STEnterBattleZoneInfo)                                                                                    \
    X(STEnterGameServerInfo)                                                                                    \
    X(STWorldMoveRequest)                                                                                       \
    X(STDistrictTransportRequest)                                                                               \
    X(STExitMazeRequest)                                                                                        \
    X(STWarpResultInfo)                                                                                         \
    X(STMazeLimitEntry)                                                                                         \
    X(STMazeLimitCountInfo)                                                                                     \
    X(STChannelEntry)                                                                                           \
    X(STChannelListInfo)                                                                                        \
    X(STVacuumEntry)                                                                                            \
    X(STVacuumListInfo)                                                                                         \
    X(STVacuumCompleteInfo)                                                                                     \
    X(STMyRoomItemInfo)                                                                                         \
    X(STMyRoomItemList)                                                                                         \
    X(STMyRoomUserEntry)                                                                                        \
    X(STMyRoomUserInfo)                                                                                         \
    X(STMyRoomInfo)                                                                                             \
    X(STPollenHelper)                                                                                           \
    X(STPollenInfo)                                                                                             \
    X(STPollenList)                                                                                             \
    X(STMyRoomLoadIndexInfo)                                                                                    \
    X(STPollenCultivationInfo)                                                                                  \
    X(STDoorStateList)                                                                                          \
    X(STMyRoomItemUseInfo)                                                                                      \
    X(STMyRoomItemReleaseInfo)                                                                                  \
    X(STMyRoomDoorStateInfo)                                                                                    \
    X(STPollenHelpInfo)                                                                                         \
    X(STPollenHarvestResult)                                                                                    \
    X(STByteWTextInfo)                                                                                          \
    X(STMyRoomSetupReply)                                                                                       \
    X(WorldModeStateInfo)                                                                                       \
    X(WorldModeResultInfo)                                                                                      \
    X(District6RankerInfo)                                                                                      \
    X(RaidRankerList)                                                                                           \
    X(STServerOptionInfo)                                                                                       \
    X(STDistrictStateInfo)                                                                                      \
    X(STDistrictStateList)                                                                                      \
    X(STMazeStateInfo)                                                                                          \
    X(STMazeStateList)                                                                                          \
    X(STSharePointUpdate)                                                                                       \
    X(STMazeClearGroup)                                                                                         \
    X(STMazeClearInfo)                                                                                          \
    X(STInteractionInfo)                                                                                        \
    X(STMazeSub86Info)                                                                                          \
    X(STMazeInteractionRun)                                                                                     \
    X(STSectorWarpInfo)                                                                                         \
    X(STLuaValue)                                                                                               \
    X(STLuaValueList)                                                                                           \
    X(STDailyMissionInfo)                                                                                       \
    X(STDailyMissionGroup)                                                                                      \
    X(STDailyMissionList)                                                                                       \
    X(STDailyMissionUpdate)                                                                                     \
    X(STServerTimeInfo)                                                                                         \
    X(STWorldWarpResult)                                                                                        \
    X(STWorldWarpMazeResult)                                                                                    \
    X(STGateEnableInfo)                                                                                         \
    X(STWarpEnableInfo)                                                                                         \
    X(STWarpMazeTimeInfo)                                                                                       \
    X(STUnityPointInfo)                                                                                         \
    X(STSectorClearInfo)                                                                                        \
    X(STObjectInOutInfo)                                                                                        \
    X(STMazeGateOpenInfo)                                                                                       \
    X(STMazeModeNotice)                                                                                         \
    X(STMazeTimerNotice)                                                                                        \
    X(STMazeEventCondition)                                                                                     \
    X(STOptionLoadInfo)

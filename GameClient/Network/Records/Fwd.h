#pragma once
// Forward declarations of the message records that other subsystems keep or pass around.

struct ItemSlotPos;
struct STBroochInfo;
struct STCharInfo;
struct STCharInfoEx;
struct STChatItemLinkInfo;
struct STDailyMissionInfo;
struct STDropInfo;
struct STFriendInfo;
struct STHelperInfo;
struct STItemInfo;
struct STItemSlotRef;
struct STLeagueInfo;
struct STLeagueMemberInfo;
struct STMailInfo;
struct STMonsterInOutInfo;
struct STMyCharInfoEx;
struct STNpcInOutInfo;
struct STPartyMemberInfo;
struct STPartyUserInfo;
struct STPositionInfo;
struct STRewardItemInfo;
struct STSocketInfo;
struct STWorldEnterInfo;
struct STWorldEventInfo;

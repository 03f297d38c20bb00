#pragma once
// The game's connection to the server: the completion-port client with the packet lock and its held
// requests, the connect purposes that decide the first request after a connect, the hand-over of received
// messages to the scenes through the hub, the pending-reply table, the keep-alive reply and the heartbeat,
// and the login and world state that requests repeat. Every member is used on the main thread.
#include "GameClient/Network/WipingAllocator.h"
#include "GameClient/Network/XIOCPClient.h"

#include <array>
#include <string>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct RequestRow;
struct STByteWTextInfo;
struct STChatItemLinkInfo;
struct STChatMegaphoneInfo;
struct STChatWhisperInfo;
struct STGestureSlotInfo;
struct STInviteAcceptRequest;
struct STMailReceiptAllRequest;
struct STMailSendRequest;
struct STPartyRecruitInfo;
struct STRecruitListRequest;
struct STCharCommunityInfo;
struct STCharInfo;
struct STOptionInfo;
struct STXQLoginInfo;
// Items, shops, trade, the player market and the personal room.
class hkvVec3;
struct STBroochEquipRequest;
struct STBroochRemoveRequest;
struct STCashBuyList;
struct STCashSetInfo;
struct STContainerKindList;
struct STExchangeSearchInfo;
struct STExchangeSellInfo;
struct STIntIntByteByte;
struct STItemInfo;
struct STItemCombineInfo;
struct STItemDivideInfo;
struct STItemMoveInfo;
struct STItemRefineRequest;
struct STItemRenovateRequest;
struct STItemSlotItemInfo;
struct STItemSlotRef;
struct STItemSlotRefList;
struct STItemUpgradeRequest;
struct STItemUseInfo;
struct STHelperEquipRequest;
struct STMyRoomBoardWriteRequest;
struct STMyRoomItemInfo;
struct STMyRoomItemList;
struct STPrivateShopStartRequest;
struct STQuickSlotCardInfo;
struct STQuickSlotItemInfo;
struct STShopBuyRequest;
struct STSocketDetachRequest;
struct STSocketEquipRequest;
struct STSocketExtractRequest;
struct STSocketUpgradeRequest;
// Records and objects of the world, quest, movement and battle requests.
class CMoverEx;
class hkvVec3;
struct STFourShortInfo;
struct STIntPairFlagInfo;
struct STLeagueInventoryMoveInfo;
struct STQuestEventInfo;
struct STThreeIntInfo;
struct STWrongPositionInfo;

class CQMSocket : public XIOCPClient
{
public:
    // What OnConnect sends after the next connect.
    enum ConnectPurpose : int32_t
    {
        kPurposeNone = 0,
        kPurposeServerList = 1,
        kPurposeEnterServer = 2,
        kPurposeEnterGameServer = 3, // 4 to 7 enter the game server again after a world, channel or lobby move
        kPurposeLastReentry = 7,
    };
    static constexpr uint32_t kPendingReplySeconds = 5;
    static constexpr uint64_t kHeartbeatIntervalMs = 1000;

    CQMSocket();
    ~CQMSocket() override;

    // The gate every request passes: held while the packet lock is on (main 1 always passes), else sent.
    bool Send(XPacket& packet);
    // Lifting the lock sends everything held in it, each request whole, in the order held.
    void SetPacketLock(int32_t on);
    int32_t GetPacketLock() const { return m_packetLock; }
    bool HasHeldRequests() const { return !m_held.empty(); }

    void ConnectGame(const char* host, uint16_t port, int32_t channel, int32_t purpose, bool flag);
    // The first connection of a run: to the login server, with no purpose of its own.
    bool ConnectLogin(const char* host, uint16_t port);

    void OnConnect() override;
    void OnConnectFail() override {}
    void OnDisConnect() override;
    bool OnPacket(XPacket& packet) override;
    // The answer of the lost-connection box (the message box's "Error" box with UI text 49613): 0 asks the
    // application to quit; 1 only closes the box.
    bool OnDisConnectQuit(int32_t button);

    void SetPendingReply(uint16_t main, uint16_t sub, uint32_t seconds);
    bool IsReplyPending(uint16_t main, uint16_t sub);
    void ClearPendingReply(uint16_t main, uint16_t sub);
    void ClearAllPendingReplies() { m_pending.clear(); }

    void SendKeepAliveReply(int32_t number);
    void SendHeartbeat();
    // The server's echo of a heartbeat: the latency is now − the echoed tick, never below 0.
    void OnHeartbeatEcho(uint64_t echoedTick);

    // Every request goes out through one of these: the row's guards, the fields in wire order, the hand-over
    // to Send(XPacket&), the pending mark and the log lines (Senders/RequestSend.h). False when a guard or a
    // text too long for its field refused the request, which is then neither built nor logged.
    template <class... Fields>
    bool Send(const RequestRow& row, const Fields&... fields);
    // The same, with the arguments of the row's printf-style log text (LogArgs(...)).
    template <class LogArguments, class... Fields>
    bool SendLogged(const RequestRow& row, const LogArguments& logArgs, const Fields&... fields);

    // --- the request senders, one per command, by family (Senders/*.cpp). Each returns what Send returns.
    // Log-in, server choice, options, tutorial and channels.
    bool send_eSUB_CMD_LOGIN_REQ(const char* account, const char* password, const char* localAddress);
    bool send_eSUB_CMD_SERVER_LIST_REQ();
    bool send_eSUB_CMD_SERVER_CONNECT_REQ(int16_t serverId);
    bool send_eSUB_CMD_ENTER_SERVER_REQ(int32_t accountKey, int16_t serverNumber);
    bool send_eSUB_CMD_LOGIN_FOR_XQ(const STXQLoginInfo& login);
    bool send_eSUB_CMD_LOGIN_OPTION_UPDATE(const STOptionInfo& options);
    bool send_eSUB_CMD_MOBILE_AUTH();
    bool send_eSUB_CMD_ENTER_WAIT_CANCEL();
    bool send_eSUB_CMD_OPTION_UPDATE(const STOptionInfo& options);
    bool send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(int32_t stage);
    bool send_eSUB_CMD_CHANNEL_INFO();
    bool send_eSUB_CMD_CHANNEL_CHANGE(int16_t channel);

    // Characters. The password requests take one buffer: a mode byte followed by the zero-terminated text,
    // which is wiped once the request is built.
    bool send_eSUB_CMD_CREATE_CHARACTER_REQ(const STCharInfo& character, int32_t appearance);
    bool send_eSUB_CMD_DELETE_CHARACTER_REQ(int32_t characterId);
    bool send_eSUB_CMD_CHARACTER_CHANGE_SLOT(uint8_t sourceSlot, uint8_t targetSlot);
    bool send_eSUB_CMD_CHARACTER_LIST_REQ();
    bool send_eSUB_CMD_SELECT_CHARACTER_REQ(const STCharInfo& character);
    bool send_eSUB_CMD_SECOND_PASSWORD(char* modeAndPassword);
    bool send_eSUB_CMD_TRADE_PASSWORD(char* modeAndPassword);
    bool send_eSUB_CMD_CHARACTER_UPDATE_CUTSCENE(uint8_t state, const char* cutsceneName);
    bool send_eSUB_CMD_ENTER_GAMESERVER_REQ(uint8_t entryFlag);
    bool send_eSUB_CMD_CHARACTER_LOAD_TITLE();
    bool send_eSUB_CMD_CHARACTER_UPDATE_TITLE(int32_t a, int32_t b, int32_t c, int32_t d);
    bool send_eSUB_CMD_CHARACTER_INFO_REQ();
    bool send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE();
    bool send_eSUB_CMD_CHARACTER_REVIVAL(uint8_t kind);
    bool send_eSUB_CMD_CHARACTER_ACTION_STATE(int16_t action, int16_t state);
    bool send_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(int32_t value);
    bool send_eSUB_CMD_CHARACTER_REVIVAL_73();
    bool send_eSUB_CMD_CHARATER_CHANGE_SERVER(int32_t first, int32_t second, uint8_t flag);
    bool send_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT(int32_t kind, int32_t value);
    bool send_eSUB_CMD_ACHIEVE_REWARD(int32_t achievementId);
    bool send_eSUB_CMD_OTHER_CHARACTER_INFO(uint32_t characterId, uint8_t firstFlag, uint8_t secondFlag);
    bool send_eSUB_CMD_CHARACTER_COMMUNITY(const STCharCommunityInfo& community);
    // The character chosen on the select screen; null before the first choice.
    const STCharInfo* GetOwnCharacter() const { return m_ownCharacter.get(); }

    // Chat lines with their item links (a byte count, then the links), and the command line.
    using ChatLinks = std::vector<STChatItemLinkInfo>;
    bool send_eSUB_CMD_CHAT_NORMAL(const STByteWTextInfo& line, const ChatLinks& links);
    bool send_eSUB_CMD_CHAT_WHISPER(const STChatWhisperInfo& line, const ChatLinks& links);
    bool send_eSUB_CMD_CHAT_TRADE(const std::u16string& text, const ChatLinks& links);
    bool send_eSUB_CMD_CHAT_MEGAPHONE(const STChatMegaphoneInfo& line, const ChatLinks& links);
    bool send_eSUB_CMD_CHAT_GM_COMMAND(const std::u16string& commandLine);

    // Party and force. Names hold at most 20 characters; a longer one is refused. The names that accept and
    // cancel take are not sent.
    bool send_eSUB_CMD_PARTY_INVITE(int32_t targetValue, const std::u16string& targetName, uint8_t kind);
    bool send_eSUB_CMD_PARTY_ACCEPT(int32_t partyValue, const std::u16string& inviterName);
    bool send_eSUB_CMD_PARTY_CHANGE_MASTER(int32_t memberId);
    bool send_eSUB_CMD_PARTY_KICK_OUT(int32_t memberId);
    bool send_eSUB_CMD_PARTY_LEAVE();
    bool send_eSUB_CMD_PARTY_CANCEL(int32_t partyValue, const std::u16string& name, int32_t reason);
    bool send_eSUB_CMD_PARTY_UPDATE_INFO();
    bool send_eSUB_CMD_PARTY_MATCHING_ENTER(uint16_t target, int32_t value);
    bool send_eSUB_CMD_PARTY_MATCHING_EXIT();
    bool send_eSUB_CMD_PARTY_MATCHING_CHECK(uint8_t answer);
    bool send_eSUB_CMD_PARTY_RECRUIT_LIST();
    bool send_eSUB_CMD_PARTY_RECRUIT_ADD(const STPartyRecruitInfo& posting);
    bool send_eSUB_CMD_PARTY_RECRUIT_APPLY(int32_t recruitId);
    bool send_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT(int32_t applicant);
    bool send_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT(int32_t applicant);
    bool send_eSUB_CMD_PARTY_RECRUIT_DEL();
    bool send_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST();
    bool send_eSUB_CMD_PARTY_AWAITER_ADD(int32_t value);
    bool send_eSUB_CMD_PARTY_AWAITER_DEL();
    bool send_eSUB_CMD_PARTY_AWAITER_LIST();
    bool send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(int32_t value);
    bool send_eSUB_CMD_PARTY_AWAITER_INFO(int32_t value, uint8_t kind);
    bool send_eSUB_CMD_FORCE_INVITE(int32_t targetValue, const std::u16string& targetName, uint8_t kind);
    bool send_eSUB_CMD_FORCE_ACCEPT(int32_t forceValue, const std::u16string& inviterName);
    bool send_eSUB_CMD_FORCE_CHANGE_MASTER(int32_t memberId);
    bool send_eSUB_CMD_FORCE_KICK_OUT(int32_t memberId);
    bool send_eSUB_CMD_FORCE_LEAVE();
    bool send_eSUB_CMD_FORCE_CANCEL(int32_t forceValue, const std::u16string& name, int32_t reason);
    bool send_eSUB_CMD_FORCE_MATCHING_ENTER(uint16_t target, int32_t value);
    bool send_eSUB_CMD_FORCE_MATCHING_EXIT();
    bool send_eSUB_CMD_FORCE_MATCHING_CHECK(uint8_t answer);

    // Friends and mail. A request naming another player is dropped without a name; friend and block names
    // hold at most 21 characters and search names 20, and a longer one is refused. Mail requests name the
    // open mail box by its owner value.
    bool send_eSUB_CMD_FRIEND_INVITE(const std::u16string& name);
    bool send_eSUB_CMD_FRIEND_INVITE_ACCEPT(const STInviteAcceptRequest& answer);
    bool send_eSUB_CMD_FRIEND_DELETE(int32_t friendValue, uint8_t flag);
    bool send_eSUB_CMD_FRIEND_BLOCK_ADD(const std::u16string& name);
    bool send_eSUB_CMD_FRIEND_BLOCK_DEL(const std::u16string& name);
    bool send_eSUB_CMD_FRIEND_INFO(int32_t value);
    bool send_eSUB_CMD_FRIEND_FIND(const std::u16string& name);
    bool send_eSUB_CMD_FRIEND_RECRUIT_LIST(const STRecruitListRequest& request);
    bool send_eSUB_CMD_FRIEND_RECRUIT_ADD();
    bool send_eSUB_CMD_FRIEND_RECRUIT_DEL();
    bool send_eSUB_CMD_FRIEND_RECRUIT_INFO();
    bool send_eSUB_CMD_FRIEND_RECOMMAND_LIST();
    bool send_eSUB_CMD_POST_SEND_LIST(int32_t owner);
    bool send_eSUB_CMD_POST_RECV_LIST(int32_t owner);
    bool send_eSUB_CMD_POST_SEND(int32_t owner, const STMailSendRequest& mail);
    bool send_eSUB_CMD_POST_READ(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_RECEIPT(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_SEND_DEL(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_RECV_DEL(int32_t owner, int64_t mailId, uint8_t flag);
    bool send_eSUB_CMD_POST_SENDBACK(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_INFO();
    bool send_eSUB_CMD_POST_SAVE(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_SAVE_LIST(int32_t owner);
    bool send_eSUB_CMD_POST_ACCOUNT_LIST(int32_t owner);
    bool send_eSUB_CMD_POST_ACCOUNT_READ(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_ACCOUNT_RECEIPT(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_ACCOUNT_DEL(int32_t owner, int64_t mailId);
    bool send_eSUB_CMD_POST_DELETE_ALL(uint8_t mailBoxKind);
    bool send_eSUB_CMD_POST_RECEIPT_ALL(const STMailReceiptAllRequest& request);
    bool send_eSUB_CMD_POST_LIST_REFRESH(uint8_t listKind);

    // League. Each text has the capacity of its league field; a longer one is refused with a log line, and
    // a request missing a text it needs is dropped.
    bool send_eSUB_CMD_LEAGUE_CREATE(const std::u16string& name, int32_t founderId, int32_t confirm);
    bool send_eSUB_CMD_LEAGUE_DELETE(int32_t playerId);
    bool send_eSUB_CMD_LEAGUE_LIST(uint8_t page);
    bool send_eSUB_CMD_LEAGUE_APPLICANT(int32_t league, int32_t playerId, const std::u16string& name, int16_t level);
    bool send_eSUB_CMD_LEAGUE_BOARD(int32_t league, const std::u16string& title, const std::u16string& body);
    bool send_eSUB_CMD_LEAGUE_WITHDRAW(int32_t playerId);
    bool send_eSUB_CMD_LEAGUE_DELEGATE(int32_t a, int32_t b, int32_t playerId);
    bool send_eSUB_CMD_LEAGUE_KICK(int32_t member);
    bool send_eSUB_CMD_LEAGUE_INVITE(const std::u16string& ownName, const std::u16string& leagueName,
                                     const std::u16string& targetName, int32_t a, int32_t b);
    bool send_eSUB_CMD_LEAGUE_INVITE_ACCEPT(int32_t first, int32_t second, int32_t third,
                                            const std::u16string& inviterName);
    bool send_eSUB_CMD_LEAGUE_INVITE_REJECT(const std::u16string& inviterName, int32_t first, int32_t second,
                                            int32_t reason);
    bool send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT(int32_t applicant, const std::u16string& name, int32_t league);
    bool send_eSUB_CMD_LEAGUE_APPLICANT_REJECT(int32_t first, int32_t second);
    bool send_eSUB_CMD_LEAGUE_SEARCH(uint8_t mode, const std::u16string& text);
    bool send_eSUB_CMD_LEAGUE_OVERLAP_NAME(const std::u16string& name);
    bool send_eSUB_CMD_LEAGUE_NOTICE_CHANGE(int32_t league, const std::u16string& notice);
    bool send_eSUB_CMD_LEAGUE_NAME_CHANGE(int32_t first, uint8_t second, int16_t third, const std::u16string& name);
    bool send_eSUB_CMD_LEAGUE_CARD_CHANGE(int32_t first, int32_t second, int32_t third, int32_t fourth);
    // Nine grade and nine right values.
    bool send_eSUB_CMD_LEAGUE_AUTH_CHANGE(const int32_t* grades, const int32_t* rights);
    bool send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(int32_t position, const std::u16string& name);
    bool send_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE(int32_t member, uint8_t first, uint8_t second);
    bool send_eSUB_CMD_LEAGUE_OPEN_OR_NOT(int32_t value, uint8_t open);
    bool send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE(int32_t league, const std::u16string& notice);
    bool send_eSUB_CMD_LEAGUE_SKILL_LEARN(int32_t a, int32_t b, uint8_t c, uint8_t d);
    bool send_eSUB_CMD_LEAGUE_INVENTORY_MOVE(const STLeagueInventoryMoveInfo& move);
    bool send_eSUB_CMD_LEAGUE_INVENTORY_INFO(int32_t first, int32_t second, int16_t third, int32_t fourth);

    // Events, rankings, gestures, collections and click-to-collect objects. A coupon code holds at most 21
    // characters; a longer one is refused.
    bool send_eSUB_CMD_EVENT_ATTENDANCE_REWARD(uint8_t day);
    bool send_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD();
    bool send_eSUB_CMD_EVENT_USE_COUPON_CODE(const std::string& code);
    bool send_eSUB_CMD_EVENT_WORLD_EVENT_INFO(int32_t worldEvent);
    bool send_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER(int32_t worldEvent);
    bool send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(int32_t eventId, int32_t rewardId, uint8_t value);
    bool send_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD(int32_t worldEvent);
    bool send_eSUB_CMD_RANKING_TIME_ATTACK_LIST(int32_t a, int32_t b);
    bool send_eSUB_CMD_RANKING_PVP_LIST(int32_t a, uint8_t b);
    bool send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(int32_t a, int32_t b);
    bool send_eSUB_CMD_DO_GESTURE(int32_t gestureId);
    bool send_eSUB_CMD_GESTURE_SLOT_UPDATE(const STGestureSlotInfo& slots);
    bool send_eSUB_CMD_SOULMETRY_COMPLETE(int32_t collection);
    bool send_eSUB_CMD_VACCUM_CLICK_START(int32_t objectId);
    bool send_eSUB_CMD_VACCUM_CLICK_CANCEL(int32_t objectId);

    // My-room and support companions. An enter request is not sent while force play blocks it or while an
    // earlier one waits for its answer (a minute at most); the room text holds at most 19 characters and a
    // board post 31: longer ones are refused.
    bool send_eSUB_CMD_MYROOM_EDIT_START();
    bool send_eSUB_CMD_MYROOM_EDIT_END(const STMyRoomItemList& placedItems);
    bool send_eSUB_CMD_MYROOM_CREATE_REQ(int32_t room);
    bool send_eSUB_CMD_MYROOM_ENTER_REQ(int32_t owner, int32_t roomData);
    bool send_eSUB_CMD_MYROOM_EXIT_REQ();
    bool send_eSUB_CMD_MYROOM_SETUP(uint8_t setting, const std::u16string& roomText);
    bool send_eSUB_CMD_MYROOM_KICK_OUT(int32_t visitor);
    bool send_eSUB_CMD_MYROOM_ITEM_ADD(const STMyRoomItemInfo& item);
    bool send_eSUB_CMD_MYROOM_ITEM_DEL(int64_t objectKey);
    // The local player uses a placed room item: its id, position and destination yaw, the item's key, the
    // point and value of the item's use, and the use slot drawn for it.
    bool send_eSUB_CMD_MYROOM_ITEM_USE(int32_t playerId, int64_t objectKey, const hkvVec3& playerPosition,
                                       float playerYaw, const hkvVec3& point, float value, uint8_t slot);
    bool send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(int32_t playerId, int64_t objectKey);
    bool send_eSUB_CMD_MYROOM_DOOR_STATE(int32_t playerId, uint8_t door, uint8_t state);
    bool send_eSUB_CMD_MYROOM_POLLEN_ADD(int32_t slot, const STItemSlotRef& seed);
    bool send_eSUB_CMD_MYROOM_POLLEN_CULTIVATION(int32_t slot, const STItemSlotRef& item);
    bool send_eSUB_CMD_MYROOM_POLLEN_HARVEST(int32_t slot);
    bool send_eSUB_CMD_MYROOM_POLLEN_HELP(int32_t slot);
    bool send_eSUB_CMD_MYROOM_POLLEN_ITEM_USE(int32_t slot, const STItemSlotRef& item);
    bool send_eSUB_CMD_MYROOM_PLLLEN_CANCEL(int32_t slot);
    bool send_eSUB_CMD_MYROOM_POLLEN_56(int32_t slot, uint8_t value);
    bool send_eSUB_CMD_MYROOM_RECOMMEND(int32_t owner);
    bool send_eSUB_CMD_MYROOM_FAVORITE(int32_t owner, uint8_t add);
    bool send_eSUB_CMD_MYROOM_WRITE_BOARD(const STMyRoomBoardWriteRequest& post);
    bool send_eSUB_CMD_MYROOM_WRITE_INFO();
    bool send_eSUB_CMD_MYROOM_BOARD_LIST(int32_t owner, uint8_t page);
    bool send_eSUB_CMD_MYROOM_RANK_INFO();
    bool send_eSUB_CMD_MYROOM_FAVORITE_INFO();
    bool send_eSUB_CMD_MYROOM_RANK_REWARD();
    // Not sent while an earlier summon waits for its reply or while the local player is in status 2.
    bool send_eSUB_CMD_HELPER_SUMMON(int32_t helperId, bool summon);
    bool send_eSUB_CMD_HELPER_SUPPORT_INFO();
    bool send_eSUB_CMD_HELPER_SUPPORT_REGISTER(uint8_t value);
    bool send_eSUB_CMD_HELPER_SUPPORT_REWARD();
    bool send_eSUB_CMD_HELPER_SUPPORT_LIST();
    bool send_eSUB_CMD_HELPER_SUPPORT_EQUIP(int32_t playerId, int32_t value, int32_t companion);
    bool send_eSUB_CMD_HELPER_EQUIP(const STHelperEquipRequest& equip);
    bool send_eSUB_CMD_HELPER_CHANGE_ORDER(int32_t firstCompanion, int32_t secondCompanion);
    bool send_eSUB_CMD_HELPER_ALL_RELEASE();
    bool send_eSUB_CMD_HELPER_AUTO_SUMMON(int32_t playerId, bool on);

    // Items and drops. Item positions are a container kind and a slot; a move or combine onto its own slot is
    // dropped. A new character name holds at most 21 characters, and a position list at most 127 positions:
    // longer ones are refused.
    bool send_eSUB_CMD_ITEM_INVEN_INFO(const STContainerKindList& kinds);
    bool send_eSUB_CMD_ITEM_MOVE(const STItemMoveInfo& move);
    bool send_eSUB_CMD_ITEM_COMBINE(const STItemCombineInfo& combine);
    bool send_eSUB_CMD_ITEM_DIVIDE(const STItemDivideInfo& divide);
    bool send_eSUB_CMD_ITEM_BREAK(uint8_t containerKind, int16_t slot, int64_t serverId, int32_t value);
    bool send_eSUB_CMD_ITEM_ADD_SLOT(uint8_t containerKind);
    bool send_eSUB_CMD_ITEM_BANK_INFO(const STContainerKindList& kinds);
    bool send_eSUB_CMD_ITEM_USE(const STItemUseInfo& use);
    bool send_eSUB_CMD_ITEM_MOVE_MONEY(uint8_t direction, int64_t amount);
    bool send_eSUB_CMD_ITEM_LINE_UP(uint8_t containerKind);
    bool send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD(const STQuickSlotCardInfo& slots);
    bool send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM(const STQuickSlotItemInfo& slots);
    bool send_eSUB_CMD_ITEM_UPDATE_CASH();
    bool send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(uint8_t value);
    bool send_eSUB_CMD_ITEM_APPEARANCE_EQUIP(int64_t value);
    bool send_eSUB_CMD_ITEM_NAME_CHANGE(const std::u16string& name, const STItemSlotRef& item);
    bool send_eSUB_CMD_DROP_PICK_UP(int32_t pickerId, int64_t dropSerial);
    // Crafting and enhancement.
    bool send_eSUB_CMD_ITEM_MAKE(int32_t npcId, int32_t recipeId, uint8_t count);
    bool send_eSUB_CMD_ITEM_UPGRADE(const STItemUpgradeRequest& upgrade);
    bool send_eSUB_CMD_ITEM_EXCHANGE(int32_t npcId, int32_t entryId, int32_t count);
    bool send_eSUB_CMD_ITEM_DISASSEMBLE(const STItemSlotRef& item, const STItemSlotRef& material);
    bool send_eSUB_CMD_ITEM_SOCKET_EQUIP(const STSocketEquipRequest& equip);
    bool send_eSUB_CMD_ITEM_SOCKET_ACTIVE(const STItemSlotRef& item, uint8_t socket);
    bool send_eSUB_CMD_ITEM_SOCKET_DETACH(const STSocketDetachRequest& detach);
    bool send_eSUB_CMD_ITEM_REPAIR(const STItemSlotRef& item, const STItemSlotRef& material);
    bool send_eSUB_CMD_ITEM_REPAIR_NPC(int32_t npcId, const STItemSlotRef& item);
    bool send_eSUB_CMD_ITEM_REPAIR_EQUIP(int32_t npcId);
    bool send_eSUB_CMD_ITEM_REPAIR_ALL(int32_t npcId);
    bool send_eSUB_CMD_ITEM_EVOLUTION(int32_t value, const STItemSlotItemInfo& item);
    bool send_eSUB_CMD_ITEM_AKASHIC_MAKE(int32_t first, int32_t second, const STItemSlotRef& base);
    bool send_eSUB_CMD_ITEM_AKASHIC_DISASSEMBLE(int32_t first, int32_t second);
    bool send_eSUB_CMD_ITEM_AKASHIC_COMPOSE(int32_t value, const STItemSlotRef& base,
                                            const STItemSlotRefList& materials);
    bool send_eSUB_CMD_ITEM_DISASSEMBLE_EX(int32_t value, const STItemSlotRefList& items);
    bool send_eSUB_CMD_ITEM_BROACH_EQUIP(const STBroochEquipRequest& equip);
    bool send_eSUB_CMD_ITEM_BROACH_ACTIVE(const STItemSlotRef& item, uint8_t value);
    bool send_eSUB_CMD_ITEM_RESTORE(const STItemSlotRef& item, const STItemSlotRef& material);
    bool send_eSUB_CMD_ITEM_BROACH_COMPOSE(const STItemSlotRef& tool, const STItemSlotRefList& brooches);
    bool send_eSUB_CMD_ITEM_UNSEAL(const STItemSlotRef& item, const STItemSlotRef& material);
    bool send_eSUB_CMD_ITEM_AKASHIC_MAKE_EX(int32_t first, int32_t second, const STItemSlotRef& base,
                                            const STItemSlotRefList& materials);
    bool send_eSUB_CMD_ITEM_USE_EFFECT(const STItemSlotRef& used, const STItemSlotRef& selected);
    bool send_eSUB_CMD_ITEM_RENOVATE(const STItemRenovateRequest& renovate);
    bool send_eSUB_CMD_ITEM_BROACH_REMOVE(const STBroochRemoveRequest& remove);
    bool send_eSUB_CMD_ITEM_REFINE(const STItemRefineRequest& refine);
    bool send_eSUB_CMD_ITEM_SOCKET_EXCHANGE(const STIntIntByteByte& exchange);
    bool send_eSUB_CMD_ITEM_SOCKET_UPGRADE(const STSocketUpgradeRequest& upgrade);
    bool send_eSUB_CMD_ITEM_SOCKET_EXTRACT(const STSocketExtractRequest& extract);

    // The NPC shop and the cash shop. A purchase carries its first ten products; a gift goes to a receiver of
    // at most 20 characters (a longer name is refused) and is not sent without products.
    bool send_eSUB_CMD_SHOP_BUY(const STShopBuyRequest& buy);
    bool send_eSUB_CMD_SHOP_SELL(int32_t npcId, uint8_t currency, const STItemSlotRefList& items);
    bool send_eSUB_CMD_SHOP_REPURCHASER_LIST(int32_t npcId);
    bool send_eSUB_CMD_SHOP_REPURCHASER(int32_t npcId, const STItemInfo& item);
    bool send_eSUB_CMD_SHOP_CASH_LOAD();
    bool send_eSUB_CMD_SHOP_CASH_BUY(const STCashBuyList& purchase);
    bool send_eSUB_CMD_SHOP_CASH_SET(const STCashSetInfo& set);
    bool send_eSUB_CMD_SHOP_CASH_SET_DEL(uint8_t index);
    bool send_eSUB_CMD_SHOP_CASH_GIFT(const std::u16string& receiver, const STCashBuyList& purchase);
    bool send_eSUB_CMD_SHOP_GACHA(int32_t gacha, uint8_t value);
    bool send_eSUB_CMD_SHOP_GET_URL();
    bool send_eSUB_CMD_SHOP_CASH_CLOSE(int32_t value);

    // Direct trade and personal shops. The other player's name and a shop's title hold at most 21 characters
    // (a longer one is refused); a shop is not opened without a title.
    bool send_eSUB_CMD_TRADE_REQ(const std::u16string& otherName);
    bool send_eSUB_CMD_TRADE_ACCEPT(int32_t requester, uint8_t answer);
    bool send_eSUB_CMD_TRADE_UPDATE_ITEM(uint8_t action, const STItemSlotRef& item);
    bool send_eSUB_CMD_TRADE_UPDATE_MONEY(int64_t money);
    bool send_eSUB_CMD_TRADE_CHECK(uint8_t checked);
    bool send_eSUB_CMD_TRADE_CONFIRM();
    // The reason is the UI text id that explains the cancellation to the partner.
    bool send_eSUB_CMD_TRADE_CANCEL(int32_t reasonTextId);
    bool send_eSUB_CMD_PRIVATE_SHOP_START(const STItemSlotRef& license, const std::u16string& title,
                                          const STPrivateShopStartRequest& items);
    bool send_eSUB_CMD_PRIVATE_SHOP_ITEM(const STItemSlotRef& item, int64_t price);
    bool send_eSUB_CMD_PRIVATE_SHOP_STATE(uint8_t state);
    bool send_eSUB_CMD_PRIVATE_SHOP_SELECT(int32_t shopObjectId);

    // The player market; the player id is the local player's.
    bool send_eSUB_CMD_EXCHANGE_SEARCH(const STExchangeSearchInfo& search);
    bool send_eSUB_CMD_EXCHANGE_PRICE_HISTORY(int32_t playerId, int32_t item);
    bool send_eSUB_CMD_EXCHANGE_INTEREST_LIST(int32_t playerId);
    bool send_eSUB_CMD_EXCHANGE_INTEREST_ITEM(int32_t playerId, int32_t item, uint8_t add);
    bool send_eSUB_CMD_EXCHANGE_SELL_REGISTER(const STExchangeSellInfo& sell);
    bool send_eSUB_CMD_EXCHANGE_ITEM_BUY(const STShopBuyRequest& buy);
    bool send_eSUB_CMD_EXCHANGE_ITEM_RECALL(int64_t registration);
    bool send_eSUB_CMD_EXCHANGE_MY_LIST(int32_t playerId);

    // ---- world, maze, quest and mission requests (Senders/WorldSenders.cpp, Senders/QuestSenders.cpp) ----
    // The main-1 and main-4 requests of world moves and loading log nothing. A report text is cut to 127
    // characters.
    bool SendClientReport(uint8_t kind, const std::string& text);
    bool send_eSUB_CMD_WORLD_SUB25();
    // Afterwards the local player sends no movement until it stands in the new world.
    bool SendWorldMoveReq(int32_t worldId, int32_t value, int32_t value2);
    bool SendWorldLoadingComplete();
    bool SendWorldWarpReq(int32_t worldId, int32_t jumpEventObject, int32_t boxId);
    bool SendWorldBoxEnterReq(int32_t worldId, int32_t boxId);
    bool SendWorldWarpMazeReq();
    bool send_eSUB_CMD_WORLD_SUB51();
    bool SendSkipTutorial(int32_t value);
    // District transport and maze creation hold the user lock until the world changes, and stop the local
    // player's movement reports.
    bool send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(int32_t destination, int32_t value, int16_t transport,
                                                    int32_t objectId, int32_t extra);
    bool send_eSUB_CMD_MAZE_CREATE_REQ(int32_t mazeId, int32_t value);
    bool send_eSUB_CMD_COMPLETE_MAZE_REQ();
    // Also stops the local player's movement reports and ends the arena matching.
    bool send_eSUB_CMD_EXIT_MAZE_REQ(int32_t a, int32_t b, int32_t c, uint8_t d);
    bool send_eSUB_CMD_COMPLETE_MAZE_START_GAME();
    bool send_eSUB_CMD_EVENT_SPAWN_BOX(int32_t eventObjectId);
    // Names the local player (-1 without one).
    bool send_eSUB_CMD_EVENT_SCENE_DIRECTING(int32_t eventObjectId);
    bool send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ(int32_t eventObjectId);
    // A declined entry (answer 0) lifts the user lock, even when the packet lock holds the answer back.
    bool send_eSUB_CMD_MAZE_ENTER_PARTY_RES(int32_t value, uint8_t answer);
    bool send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ_76(int32_t value, uint8_t answer);
    bool send_eSUB_CMD_OPERATION_END_REQ(int32_t talk);
    bool send_eSUB_CMD_QUEST_MOVE_CHECK_REQ(int32_t eventObjectId);
    // A position found by the local player's attack judgment; names the local player.
    bool send_eSUB_CMD_MONSTER_CLIENT_SPAWN(float x, float y, float z, float value, int32_t intValue);
    bool send_eSUB_CMD_MAZE_INTERACTION_CLICK_REQ(int32_t interactionId);
    bool send_eSUB_CMD_MAZE_INTERACTION_MOTION(uint8_t fromPlayer, int32_t interactionId);
    bool send_eSUB_CMD_MAZE_SWITCH_NPC_CLICK_REQ(int32_t npcId);
    bool send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ(int32_t eventObjectId);
    bool send_eSUB_CMD_MONSTER_WRONG_POSITION(const STWrongPositionInfo& position);
    bool send_eSUB_CMD_QUEST_ACCEPT(int32_t questId);
    bool send_eSUB_CMD_QUEST_EPISODE_COMPLETE(int32_t questId, int32_t value);
    bool send_eSUB_CMD_QUEST_GIVE_UP(int32_t questId);
    bool send_eSUB_CMD_QUEST_EVENT_UPDATE(const STQuestEventInfo& event);
    bool send_eSUB_CMD_QUEST_HELPER(int32_t questId, uint8_t flag);
    bool send_eSUB_CMD_QUEST_FAIL(int32_t questId);
    bool send_eSUB_CMD_DAILY_MISSION_ACCEPT(int32_t missionId);
    bool send_eSUB_CMD_DAILY_MISSION_HELPER(int32_t missionId, uint8_t flag);
    bool send_eSUB_CMD_WEEKLY_MISSION_REWARD(int16_t value, int32_t rewardRowId);
    bool send_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK(uint8_t week);
    bool send_eSUB_CMD_INFINITE_TOWER_ENTER_CHAPTER(int32_t chapter);
    bool send_eSUB_CMD_INFINITE_TOWER_ENTER_NEXT_STAGE();
    bool send_eSUB_CMD_MODE_MAZE_MATCHING_ENTER(int16_t firstMode, int16_t secondMode);
    bool send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT();
    bool send_eSUB_CMD_MODE_MAZE_RANKING_LIST(const STIntPairFlagInfo& request);
    bool send_eSUB_CMD_MODE_MAZE_RANKING_REWARD(const STThreeIntInfo& request);
    // ---- movement, battle, mover-sync and social-item requests (Senders/MovementSenders.cpp,
    // Senders/CombatSenders.cpp, Senders/SocialSenders.cpp). None of the movement and battle requests logs.
    // The local player's movement goes out only while its position sync is on; other movers always.
    bool SendMove(const CMoverEx& mover, float targetX, float targetY, uint8_t moveState, uint8_t moveFlag,
                  uint8_t snap);
    bool SendMoveFrom(const CMoverEx& mover, float x, float y, float z, float targetX, float targetY,
                      uint8_t moveState, uint8_t moveFlag, uint8_t snap);
    bool SendMovePosition(const CMoverEx& mover);
    // Also held back while the play scene's screen fade runs, for the local player.
    bool SendMovePositionSync(const CMoverEx& player);
    // The local player's jump only; a jump that moves lands its jump speed ahead along its yaw.
    bool SendJump(const CMoverEx& player, uint8_t jumpMoves, uint8_t jumpKind);
    bool send_eSUB_CMD_MOVE_SUB80(int32_t objectId);
    bool SendBattlePose(const CMoverEx& mover, int32_t pose, int32_t flag);
    bool send_eSUB_CMD_MOVE_SUB16(const CMoverEx& player, int16_t a, int16_t b);
    bool send_eSUB_CMD_MOVE_TRANSPORT_TAKE(const CMoverEx& mover, int16_t slot, int32_t transportId);
    bool send_eSUB_CMD_MOVE_LOOP_MOTION_START(const CMoverEx& player, int32_t m1, int32_t m2, int32_t m3, int32_t m4);
    bool send_eSUB_CMD_MOVE_LOOP_MOTION_END(const CMoverEx& player);
    bool send_eSUB_CMD_MOVE_IGNORE_MOTION_DELTA(const CMoverEx& player);
    bool send_eSUB_CMD_MOVE_SUB54(const CMoverEx& mover);
    // The local player only.
    bool SendGroundState(const CMoverEx& player);
    // A movement the client drives itself (monster AI) is not sent: an empty MOVE goes into the delayed-packet
    // buffer instead. False when the buffer refused it.
    bool QueueLocalMove(const CMoverEx& mover, float x, float y, uint8_t state);
    bool SendDefensiveWeaponPick(int32_t id);
    bool send_eSUB_CMD_MOVER_SYNC_SUB67(int32_t id);
    bool send_eSUB_CMD_MOVER_SYNC_SUB69(int32_t heldObjectId, uint8_t flag);
    bool send_eSUB_CMD_MOVER_SYNC_SUB82(int32_t heldObjectId, uint8_t flag);
    // Battle. Directions go out in 0..360.
    bool send_eSUB_CMD_BATTLE_SUB6(const CMoverEx& mover, int32_t skillId);
    // Also keeps the skill as the packet parser's last skill sent.
    bool SendSkillAction(const CMoverEx& mover, int32_t skillId, int32_t targetValue, int32_t option,
                         int16_t actionIndex, uint8_t attackFlag, uint8_t actionFlag);
    bool send_eSUB_CMD_BATTLE_SUB32(uint8_t flag);
    bool SendProjectile(const CMoverEx& owner, int32_t skillId, int16_t triggerIndex, const hkvVec3& p1,
                        const hkvVec3& p2, const hkvVec3& p3, float f1, float f2, int16_t a, int16_t b);
    bool SendSkillTrigger(const hkvVec3& position);
    // At most 255 ids (the count is a byte).
    bool send_eSUB_CMD_BATTLE_SUB54(const std::vector<int32_t>& ids);
    bool SendChain(const CMoverEx& mover, int32_t skillId, int16_t triggerIndex, const hkvVec3& direction);
    bool SendMoverStateChange(const CMoverEx& mover, uint8_t state);
    bool SendTargetChange(int32_t targetId);
    bool send_eSUB_CMD_BATTLE_SUB69(const hkvVec3& v);
    // v, the player's destination yaw and the main camera's orientation (yaw, pitch, roll in degrees).
    bool send_eSUB_CMD_BATTLE_SUB71(const CMoverEx& player, const hkvVec3& v);
    bool send_eSUB_CMD_BATTLE_SUB74(const CMoverEx& object, int32_t value);
    bool send_eSUB_CMD_BATTLE_SUB76();
    bool send_eSUB_CMD_BATTLE_SUB76(float value);
    bool SendSkillDialogData(int32_t value);
    bool send_eSUB_CMD_BATTLE_SUB114(const STItemSlotRef& slot);
    // The skill slots the skill window changed, each compacted first; nothing when none changed.
    bool SendSkillSlotChanges();
    bool send_eSUB_CMD_BATTLE_SUB118(int16_t value);
    bool send_eSUB_CMD_BATTLE_SUB119(int32_t a, int32_t b);
    bool send_eSUB_CMD_BATTLE_SUB121(const STFourShortInfo& values);
    bool send_eSUB_CMD_BATTLE_SUB122(int32_t a, int32_t b, const STItemSlotRef& slot);
    bool send_eSUB_CMD_BATTLE_SUB25(int32_t value);
    // Social items: one request at a time while the local player waits for the answer (none without a player).
    bool send_eSUB_CMD_SOCIAL_ITEM_START(const STItemUseInfo& item, int32_t value, int16_t value2,
                                         const hkvVec3& point, float direction);
    // Sends the local player's position and yaw.
    bool send_eSUB_CMD_SOCIAL_ITEM_USE(int32_t objectId);
    bool send_eSUB_CMD_SOCIAL_ITEM_STOP(int32_t objectId);
    // ---- end of the world, maze, quest, mission, movement, battle and social-item requests ----

    void SetWorldKeys(int32_t enterValue, int32_t worldId, int64_t worldKey) { m_worldKey = worldKey; }
    int64_t GetWorldKey() const { return m_worldKey; }
    void SetWorldVersion(int32_t a, int32_t b, int32_t c, int32_t d) { m_worldVersion = {a, b, c, d}; }
    const std::array<int32_t, 4>& GetWorldVersion() const { return m_worldVersion; }

    int32_t GetAccountKey() const { return m_accountKey; }
    void SetAccountKey(int32_t key) { m_accountKey = key; }
    int32_t GetServerNumber() const { return m_serverNumber; }
    void SetServerNumber(int32_t number) { m_serverNumber = number; }
    int32_t GetConnectPurpose() const { return m_connectPurpose; }
    int32_t GetChannel() const { return m_channel; }
    void SetChannel(int32_t channel) { m_channel = channel; }
    // The channels of the current server in the minimap's menu order, as the channel information lists them.
    const std::vector<uint16_t>& GetChannelList() const { return m_channelList; }
    void SetChannelList(std::vector<uint16_t> channels) { m_channelList = std::move(channels); }
    uint8_t GetLoginFlag() const { return m_loginFlag; }
    void SetLoginFlag(uint8_t flag) { m_loginFlag = flag; }
    int64_t GetLoginId() const { return m_loginId; }
    void SetLoginId(int64_t id) { m_loginId = id; }
    bool GetConnectFlag() const { return m_connectFlag; }
    int32_t GetOwnCharacterId() const { return m_ownCharacterId; }
    void SetOwnCharacterId(int32_t id) { m_ownCharacterId = id; }
    int32_t GetEnterGameServerFlag() const { return m_enterGameServer; }
    int32_t GetServerListState() const { return m_serverListState; }
    void SetServerListState(int32_t state) { m_serverListState = state; }
    uint64_t GetLastHeartbeat() const { return m_lastHeartbeat; }
    int64_t GetHeartbeatLatency() const { return m_heartbeatLatency; }

protected:
    void WriteLog(const std::string& line) override;

private:
    struct Pending
    {
        uint32_t start = 0;    // 32-bit tick when marked
        uint32_t duration = 0; // milliseconds
    };

    void Hold(XPacket& packet);
    bool MayRequest(const RequestRow& row);
    void HandOver(const RequestRow& row, XPacket& packet);
    void LogRequestFields(const RequestRow& row, const std::string& fields);
    bool SendPassword(const RequestRow& row, char* modeAndPassword);
    bool SendName(const RequestRow& row, const std::u16string& name, size_t limit);
    // Logs the refusal of a text too long for its field; returns false.
    bool RefuseText(const RequestRow& row);
    void SendHeld();
    static std::unique_ptr<XPacket> NewHeldBatch();

    int32_t m_accountKey = 0;
    int32_t m_serverNumber = 0;
    int32_t m_connectPurpose = kPurposeNone;
    int32_t m_channel = 0;
    std::vector<uint16_t> m_channelList;
    int32_t m_ownCharacterId = 0;
    std::unique_ptr<STCharInfo> m_ownCharacter;
    uint8_t m_loginFlag = 0;
    int64_t m_loginId = 0;
    bool m_connectFlag = false;
    int64_t m_worldKey = 0;
    std::array<int32_t, 4> m_worldVersion{};
    uint64_t m_lastHeartbeat = 0;
    int64_t m_heartbeatLatency = 0;
    int32_t m_enterGameServer = 0;
    int32_t m_packetLock = 0;
    int32_t m_serverListState = 0;
    std::map<std::pair<uint16_t, uint16_t>, Pending> m_pending;
    // The wire images (unscrambled) of the requests held under the packet lock, back to back. A password
    // request may be among them, so every block of them is wiped before it goes back to the heap.
    using HeldImages = std::vector<uint8_t, WipingAllocator<uint8_t>>;
    HeldImages m_held;
};

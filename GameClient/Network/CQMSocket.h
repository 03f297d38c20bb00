#pragma once
// The game's connection to the server: the completion-port client with the packet lock and its held
// requests, the connect purposes that decide the first request after a connect, the hand-over of received
// messages to the scenes through the hub, the pending-reply table, the keep-alive reply and the heartbeat,
// and the login and world state that requests repeat. Every member is used on the main thread.
#include "GameClient/Network/XIOCPClient.h"

#include <array>
#include <string>
#include <cstdint>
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
    bool HasHeldRequests() const;

    void ConnectGame(const char* host, uint16_t port, int32_t channel, int32_t purpose, bool flag);
    // The first connection of a run: to the login server, with no purpose of its own.
    bool ConnectLogin(const char* host, uint16_t port);

    void OnConnect() override;
    // Nothing changes in the game; the user learns on standard error that no server answered.
    void OnConnectFail() override;
    void OnDisConnect() override;
    bool OnPacket(XPacket& packet) override;
    // The answer of the lost-connection box (the message box's "Error" box with UI text 49613): 0 asks the
    // application to quit; 1 only closes the box.
    bool OnDisConnectQuit(int32_t button);

    void SetPendingReply(uint16_t main, uint16_t sub, uint32_t seconds);
    bool IsReplyPending(uint16_t main, uint16_t sub);
    void ClearPendingReply(uint16_t main, uint16_t sub);
    void ClearAllPendingReplies();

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

    // The character chosen on the select screen; null before the first choice.
    const STCharInfo* GetOwnCharacter() const;
    // Chat lines with their item links (a byte count, then the links), and the command line.
    using ChatLinks = std::vector<STChatItemLinkInfo>;

    // --- the request senders, one per command. Each family keeps its list in its own file, as its source
    // (Senders/<Family>Senders.inc beside Senders/<Family>Senders.cpp); the lists declare them here, one row
    // per sender that only hands its arguments on (RequestRow.h). Each returns what Send returns.
#define QM_NAMED_SENDER(name, main, sub, flags, params, ...) bool name params;
#define QM_SENDER(command, main, sub, params, ...) bool send_eSUB_CMD_##command params;
#define QM_FLAGGED_SENDER(command, main, sub, flags, params, ...) bool send_eSUB_CMD_##command params;
#define QM_LOGGED_SENDER(command, main, sub, flags, level, log, params, ...) bool send_eSUB_CMD_##command params;
#define QM_OWN_SENDER(...) __VA_ARGS__;
#include "GameClient/Network/Senders/SenderFamilies.inc"
#undef QM_NAMED_SENDER
#undef QM_SENDER
#undef QM_FLAGGED_SENDER
#undef QM_LOGGED_SENDER
#undef QM_OWN_SENDER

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
    // The pending-reply table, the held requests and the chosen character, kept in the .cpp so that this
    // header needs neither the map nor the wiping allocator they are made of.
    struct Internals;

    void Hold(XPacket& packet);
    bool MayRequest(const RequestRow& row);
    void HandOver(const RequestRow& row, XPacket& packet);
    void LogRequestFields(const RequestRow& row, const std::string& fields);
    bool SendPassword(const RequestRow& row, char* modeAndPassword);
    bool SendName(const RequestRow& row, const std::u16string& name, size_t limit);
    // Logs the refusal of a text too long for its field; returns false.
    bool RefuseText(const RequestRow& row);
    void SendHeld();
    void KeepOwnCharacter(const STCharInfo& character);

    int32_t m_accountKey = 0;
    int32_t m_serverNumber = 0;
    int32_t m_connectPurpose = kPurposeNone;
    int32_t m_channel = 0;
    std::vector<uint16_t> m_channelList;
    int32_t m_ownCharacterId = 0;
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
    std::unique_ptr<Internals> m_internals;
};

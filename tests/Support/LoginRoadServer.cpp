#include "tests/Support/LoginRoadServer.h"

#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ServerSlotCounts.h"

#include <utility>

namespace Testing::LoginRoad
{
namespace
{
constexpr float kNormalRate = 100.0f;
} // namespace

STCharInfo CreatedCharacter()
{
    STCharInfo character;
    character.charId = kCharacterId;
    character.base.name = kCharacterName;
    character.base.classId = kClass;
    character.lastFlag = 1; // slot 1
    // The character moves and acts at normal speed (in percent).
    character.stats.moveRate = kNormalRate;
    character.stats.actionRate = kNormalRate;
    return character;
}

STCharInfoEx OtherPlayer()
{
    STCharInfoEx other;
    other.charId = kOtherPlayerId;
    other.base.name = kOtherPlayerName;
    other.base.classId = kClass;
    other.level = kOtherPlayerLevel;
    other.shownItem1.itemId = kOtherPlayerWeapon;
    other.equipItems[0] = 131000001;
    other.equipItems[1] = 131000002;
    other.stats.gauge[0] = kOtherPlayerHP;
    other.stats.gaugeMax[0] = kOtherPlayerMaxHP;
    other.stats.moveRate = kNormalRate;
    other.stats.actionRate = kNormalRate;
    other.stanceState = 1;
    other.position.position = {60.0f, 2.0f, 3.0f};
    return other;
}

std::vector<uint8_t> WideField(std::u16string_view text)
{
    return PeerFields().WStr(text).Data();
}

void Server::Serve(ProtocolPeer& peer)
{
    peer.EchoHeartbeats();
    // The bag's tabs are sized as the loading of a district (4,6) or a maze (17,34) ends, before a road's items.
    for (const auto& [main, sub] : {std::pair<uint8_t, uint8_t>{4, 6}, {17, 34}})
        peer.FirstOnMessage(main, sub,
                            [](const PeerMessage&, ProtocolPeer& server)
                            { server.Send(8, 14, PeerRecord(ServerBagSlotCounts())); });
    peer.OnMessage(2, 1,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       if (loginResult) server.Send(2, 2, LoginResult(*loginResult));
                   });
    peer.OnMessage(2, 3,
                   [this](const PeerMessage&, ProtocolPeer& server) { server.Send(2, 4, ServerList(server.Port())); });
    peer.OnMessage(2, 5,
                   [](const PeerMessage&, ProtocolPeer& server) {
                       server.Send(2, 17, PeerRecord(STEnterServerInfo{"ok", 0}));
                   });
    peer.OnMessage(2, 19,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       server.Send(2, 52, PeerRecord(STEnterWaitInfo{2}));
                       server.Send(2, 20, PeerRecord(STEnterServerResult{enterServerResult, kEnterServerKey}));
                   });
    peer.OnMessage(3, 17,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       server.Send(3, 18, CharacterList());
                       if (!optionText) return;
                       STOptionLoadInfo loaded;
                       loaded.optionText = *optionText;
                       server.Send(2, 49, PeerRecord(loaded));
                   });
    peer.OnMessage(3, 1,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       if (nameTaken)
                       {
                           server.Send(3, 87, PeerRecord(STCheckNameInfo{kCharacterName, 1}));
                           return;
                       }
                       characters.push_back(CreatedCharacter());
                       server.Send(3, 18, CharacterList());
                   });
    peer.OnMessage(3, 19,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       STWorldEnterInfo enter;
                       enter.head = ServerEnter(server.Port());
                       server.Send(3, 20, PeerRecord(enter));
                   });
    peer.OnMessage(3, 33,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       STEnterGameServerResult enter;
                       enter.position = {district, static_cast<int64_t>(kWorldKey), startPosition, 0.0f};
                       server.Send(3, 34, PeerRecord(enter));
                       server.Send(3, 48);
                   });
    peer.OnMessage(4, 6,
                   [](const PeerMessage&, ProtocolPeer& server) { server.Send(4, 17, PeerRecord(OtherPlayer())); });
    peer.OnMessage(3, 49,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       STCharacterInfoResult reply;
                       STMyCharInfoEx& own = reply.character;
                       static_cast<STCharInfo&>(own) = CreatedCharacter();
                       own.position.worldId = district;
                       own.position.position = startPosition;
                       own.accountText = "player";
                       own.shownItem1.itemId = weaponItemId;
                       own.stanceState = worldKind;
                       own.protectState = authorityLevel;
                       own.base.grade = promotionLevel;
                       own.stats.gauge[0] = kCharacterHP;
                       own.stats.gaugeMax[0] = kCharacterHP;
                       if (ownRecord) ownRecord(own);
                       reply.playerByte = 1;
                       reply.worldKind = worldKind;
                       server.Send(3, 50, PeerRecord(reply));
                   });
}

// The account key leads the reply; the log-in's own result follows the message.
PeerFields Server::LoginResult(int32_t result) const
{
    STLoginResultInfo login;
    login.result = static_cast<int32_t>(kAccountKey);
    login.loginFlag = 1;
    login.message = loginMessage;
    login.value1 = result;
    login.accountName = u"player";
    login.loginKey = static_cast<int64_t>(kLoginKey);
    return PeerRecord(login);
}

// Two servers on this peer's port (the port travels as the server group, the address as the server text): a
// closed one and the one the road enters.
PeerFields Server::ServerList(uint16_t port) const
{
    const auto group = static_cast<int16_t>(port);
    STServerListInfo list;
    list.servers = {
        {1, group, "Closed", "127.0.0.1", 0, 0, 0},
        {static_cast<int16_t>(kServerNumber), group, "Amber", "127.0.0.1", static_cast<int32_t>(serverState), 0, 0}};
    return PeerRecord(list);
}

PeerFields Server::CharacterList() const
{
    STCharacterListResult reply;
    reply.list.characters = characters;
    reply.secondPasswordState = 2;
    return PeerRecord(reply);
}

// The common part of the enter replies: where the game server is.
STServerEnterInfo Server::ServerEnter(uint16_t port) const
{
    STServerEnterInfo enter;
    enter.worldKey = static_cast<int64_t>(kWorldKey);
    enter.serverAddress = gameServerAddress;
    enter.serverPort = port;
    enter.position = {district, static_cast<int64_t>(kWorldKey), startPosition, 0.0f};
    return enter;
}
} // namespace Testing::LoginRoad

#include "tests/Support/LoginRoadServer.h"

#include <memory>

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"

namespace Testing::LoginRoad
{
namespace
{
template <class Record> std::vector<uint8_t> RecordBytes(const Record& record)
{
    auto packet = std::make_unique<XPacket>(0, 0);
    *packet << record;
    return {packet->GetPayload() + 2, packet->GetPayload() + packet->GetPayloadLength()};
}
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
    other.stanceState = 1;
    other.position.position = {60.0f, 2.0f, 3.0f};
    return other;
}

std::vector<uint8_t> OtherPlayerBytes()
{
    return RecordBytes(OtherPlayer());
}

std::vector<uint8_t> CharacterBytes(const STCharInfo& character)
{
    return RecordBytes(character);
}

std::vector<uint8_t> WideField(std::u16string_view text)
{
    return PeerFields().WStr(text).Data();
}

void Server::Serve(ProtocolPeer& peer)
{
    peer.EchoHeartbeats();
    peer.OnMessage(2, 1,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       if (loginResult) server.Send(2, 2, LoginResult(*loginResult));
                   });
    peer.OnMessage(2, 3,
                   [this](const PeerMessage&, ProtocolPeer& server) { server.Send(2, 4, ServerList(server.Port())); });
    peer.OnMessage(2, 5,
                   [](const PeerMessage&, ProtocolPeer& server) { server.Send(2, 17, PeerFields().Str("ok").U16(0)); });
    peer.OnMessage(2, 19,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       server.Send(2, 52, PeerFields().U32(2));
                       server.Send(2, 20, PeerFields().U8(enterServerResult).U32(kEnterServerKey));
                   });
    peer.OnMessage(3, 17, [this](const PeerMessage&, ProtocolPeer& server) { server.Send(3, 18, CharacterList()); });
    peer.OnMessage(3, 1,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       if (nameTaken)
                       {
                           server.Send(3, 87, PeerFields().WStr(kCharacterName).U8(1));
                           return;
                       }
                       characters.push_back(PeerFields().Raw(CharacterBytes(CreatedCharacter())));
                       server.Send(3, 18, CharacterList());
                   });
    peer.OnMessage(3, 19,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       PeerFields fields;
                       ServerEnterFields(fields, server.Port()).U8(0).U8(0).U32(0).U8(0).U32(0);
                       server.Send(3, 20, fields);
                   });
    peer.OnMessage(3, 33,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       PeerFields fields;
                       fields.U32(0).U8(0).U16(static_cast<uint16_t>(district)).U64(kWorldKey);
                       fields.F32(1.0f).F32(2.0f).F32(3.0f).F32(0.0f);
                       server.Send(3, 34, fields.U8(0).U32(0));
                       server.Send(3, 48);
                   });
    peer.OnMessage(4, 6, [](const PeerMessage&, ProtocolPeer& server)
                   { server.Send(4, 17, PeerFields().Raw(OtherPlayerBytes())); });
    peer.OnMessage(3, 49,
                   [this](const PeerMessage&, ProtocolPeer& server)
                   {
                       STMyCharInfoEx own;
                       static_cast<STCharInfo&>(own) = CreatedCharacter();
                       own.position.worldId = district;
                       own.position.position = {1.0f, 2.0f, 3.0f};
                       own.accountText = "player";
                       own.shownItem1.itemId = weaponItemId;
                       own.stanceState = worldKind;
                       server.Send(3, 50, PeerFields().Raw(RecordBytes(own)).U8(1).U8(worldKind).U8(0));
                   });
}

PeerFields Server::LoginResult(int32_t result) const
{
    PeerFields fields;
    fields.U32(kAccountKey).U8(1).Raw(std::vector<uint8_t>(18, 0)).WStr(loginMessage).U32(result).U8(0);
    fields.WStr(u"player").U64(kLoginKey).U8(0).U16(0).U8(0).U8(0);
    return fields;
}

PeerFields Server::ServerList(uint16_t port) const
{
    PeerFields fields;
    fields.U8(0).U8(2);
    fields.U16(1).U16(port).Str("Closed").Str("127.0.0.1").U32(0).U32(0).U8(0);
    fields.U16(kServerNumber).U16(port).Str("Amber").Str("127.0.0.1").U32(serverState).U32(0).U8(0);
    return fields;
}

PeerFields Server::CharacterList() const
{
    PeerFields fields;
    fields.U8(static_cast<uint8_t>(characters.size()));
    for (const PeerFields& character : characters)
        fields.Raw(character.Data());
    fields.U32(0).U8(2).U8(0).U64(0);
    return fields;
}

// The common part of the enter replies: where the game server is.
PeerFields& Server::ServerEnterFields(PeerFields& fields, uint16_t port) const
{
    fields.U32(0).U32(0).U32(0).U32(0).U32(0).U64(kWorldKey).U64(0).Str("127.0.0.1").U16(port);
    fields.U16(static_cast<uint16_t>(district)).U64(kWorldKey).F32(1.0f).F32(2.0f).F32(3.0f).F32(0.0f).U8(0);
    return fields;
}
} // namespace Testing::LoginRoad

#pragma once
// The game server's side of the out-game road, for the protocol peer: every request of a smooth road gets the
// reply that leads on (login, server list, server entry with a queue number, character list, creation,
// selection, game-server entry, character information). A test changes the answers before the client asks.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/Support/ProtocolPeer.h"

namespace Testing::LoginRoad
{
constexpr uint16_t kServerNumber = 3;
constexpr uint32_t kAccountKey = 0x01020304;
constexpr int32_t kLoginBuildNumber = 10000003;
constexpr uint64_t kLoginKey = 0x1122334455667788ull;
constexpr uint32_t kEnterServerKey = 0x0A0B0C0D;
constexpr uint32_t kCharacterId = 42;
constexpr uint64_t kWorldKey = 0x0000271100000000ull | 0x05000000ull; // world 10001, channel byte 5
constexpr int16_t kFirstDistrict = 10001;
constexpr uint8_t kClass = 1;
constexpr const char16_t* kCharacterName = u"Rowan";
// The own character enters at full health: its hit points and their maximum.
constexpr int32_t kCharacterHP = 3000;
// Another player of the district, who comes into sight once the client has loaded it.
constexpr uint32_t kOtherPlayerId = 77;
constexpr const char16_t* kOtherPlayerName = u"Wren";
constexpr uint8_t kOtherPlayerLevel = 7;
constexpr int32_t kOtherPlayerWeapon = 111000002;
constexpr int32_t kOtherPlayerHP = 500;
constexpr int32_t kOtherPlayerMaxHP = 800;

// The character the creation request makes, in slot 1.
STCharInfo CreatedCharacter();
// The other player's record: a Warrior in battle pose with a weapon and two worn items, beside the own character.
STCharInfoEx OtherPlayer();
// Bytes of the client's wide-text fields: a 16-bit count 2n + 1, the UTF-16LE characters, one zero byte.
std::vector<uint8_t> WideField(std::u16string_view text);

class Server
{
public:
    // Installs the answers on the peer; they read this object's settings when the client asks.
    void Serve(ProtocolPeer& peer);

    std::optional<int32_t> loginResult = 0; // none: the login gets no answer
    std::u16string loginMessage;
    uint32_t serverState = 2;
    uint8_t enterServerResult = 0;
    bool nameTaken = false;
    // The district the own character stands in when it enters the game.
    int16_t district = kFirstDistrict;
    // 1 when that world is a maze; the own character then enters it armed with the weapon and in battle pose.
    uint8_t worldKind = 0;
    int32_t weaponItemId = 0;
    // Where the character enters its world.
    std::array<float, 3> startPosition{1.0f, 2.0f, 3.0f};
    std::vector<STCharInfo> characters;
    // The game server host the character-select reply names.
    std::string gameServerAddress = "127.0.0.1";
    // The own character's authority level in its record: 0 for a player, above 0 for an operator.
    uint8_t authorityLevel = 0;
    // The own character's promotion level in its record (the base block's grade).
    uint8_t promotionLevel = 0;
    // Fills the rest of the own character's record (title, league, echelon, shop, vitals ...) before it is sent.
    std::function<void(STMyCharInfoEx&)> ownRecord;
    // The account's stored option text, sent with the character list; none: the server sends no copy.
    std::optional<std::array<uint8_t, 64>> optionText;

private:
    PeerFields LoginResult(int32_t result) const;
    PeerFields ServerList(uint16_t port) const;
    PeerFields CharacterList() const;
    STServerEnterInfo ServerEnter(uint16_t port) const;
};
} // namespace Testing::LoginRoad

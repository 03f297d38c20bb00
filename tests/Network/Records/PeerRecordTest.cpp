// The protocol peer writes every message record byte for byte as the client's own writer does, so that a test
// that sends a message as its record sends what a server sends.
#include "tests/Support/PeerRecord.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/Network/Records/RecordCheck.h"

namespace
{
template <MessageRecord T> void ExpectThePeerWritesItAsTheClient(const char* name)
{
    SCOPED_TRACE(name);
    const T record = RecordTest::Filled<T>();
    EXPECT_EQ(Testing::PeerRecord(record).Data(), RecordTest::Written(record));
}
} // namespace

#define QM_CHECK_PEER_RECORD(T) ExpectThePeerWritesItAsTheClient<T>(#T);

TEST(PeerRecord, ThePeerWritesEveryRecordAsTheClientDoes)
{
    QM_BATTLE_RECORDS(QM_CHECK_PEER_RECORD)
    QM_CHARACTER_RECORDS(QM_CHECK_PEER_RECORD)
    QM_CHAT_RECORDS(QM_CHECK_PEER_RECORD)
    QM_COMMON_RECORDS(QM_CHECK_PEER_RECORD)
    QM_COMMUNITY_RECORDS(QM_CHECK_PEER_RECORD)
    QM_FEATURE_RECORDS(QM_CHECK_PEER_RECORD)
    QM_HELPER_RECORDS(QM_CHECK_PEER_RECORD)
    QM_ITEM_RECORDS(QM_CHECK_PEER_RECORD)
    QM_LEAGUE_RECORDS(QM_CHECK_PEER_RECORD)
    QM_MOVEMENT_RECORDS(QM_CHECK_PEER_RECORD)
    QM_PARTY_RECORDS(QM_CHECK_PEER_RECORD)
    QM_SHOP_RECORDS(QM_CHECK_PEER_RECORD)
    QM_WORLD_RECORDS(QM_CHECK_PEER_RECORD)
}

namespace
{
// A received message as the peer frames it: the header's length counts the header, the command pair and the fields.
Testing::PeerMessage FramedRequest(const Testing::PeerFields& fields)
{
    Testing::PeerMessage message;
    message.payload = {24, 6};
    message.payload.insert(message.payload.end(), fields.Data().begin(), fields.Data().end());
    const size_t length = message.header.size() + message.payload.size();
    message.header = {0, 0, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8), 0};
    return message;
}
} // namespace

// A request its sender writes as a record and then a number is read as that list; only the whole read refuses a
// message that goes on after it, and neither accepts one that stops short of it.
TEST(PeerRecord, ARequestIsReadAsItsSendersFieldsAndTheWholeReadRefusesBytesLeftOver)
{
    const Testing::PeerFields exact = Testing::PeerRecord(STItemSlotRef{2, 300}).U8(7);
    const struct
    {
        const char* name;
        Testing::PeerFields fields;
        bool read;
        bool whole;
    } cases[] = {
        {"exactly the fields", exact, true, true},
        {"one byte more", Testing::PeerFields(exact).U8(1), true, false},
        {"the number missing", Testing::PeerRecord(STItemSlotRef{2, 300}), false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Testing::PeerMessage message = FramedRequest(c.fields);
        STItemSlotRef item;
        uint8_t socket = 0;
        EXPECT_EQ(Testing::ReadPeerRecord(message, item, socket), c.read);
        EXPECT_EQ(Testing::ReadWholePeerRecord(message, item, socket), c.whole);
        if (!c.read) continue;
        EXPECT_EQ(item.containerKind, 2);
        EXPECT_EQ(item.slot, 300);
        EXPECT_EQ(socket, 7);
    }
}

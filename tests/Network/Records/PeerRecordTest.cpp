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

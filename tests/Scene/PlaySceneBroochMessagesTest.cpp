// The server's brooch messages in the play scene: the whole list as the character enters, an item's update and
// one equipped brooch, all kept by the brooch manager under the item's server id.
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using Testing::Payload;

// An item's brooch record with only its first brooch set.
STBroochInfo Brooch(int64_t serverId, int32_t firstBrooch)
{
    // Places after the first keep the record's default; the equipped-brooch test reads -1 in place
    // 14.
    STBroochInfo record;
    record.itemServerId = serverId;
    record.broochIds[0] = firstBrooch;
    return record;
}

class PlaySceneBroochMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The manager is a singleton, so records left here would still be held when the next test
    // starts.
    void TearDown() override
    {
        CMyBroachManager::GetInstance().ClearAll();
        PlaySceneFixture::TearDown();
    }
    // Gives 0 when no record is kept for the id, so a missing item fails the comparison with an
    // expected brooch instead of dereferencing null.
    static int32_t FirstBrooch(int64_t serverId)
    {
        const STBroochInfo* record = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
        return record ? record->broochIds[0] : 0;
    }
};

TEST_F(PlaySceneBroochMessagesTest, TheLoadReplacesEveryRecordKept)
{
    // Item 5 is stored first and is absent from the loaded list, so its disappearance shows that
    // the load replaces the records instead of merging into them.
    STBroochInfo old;
    old.itemServerId = 5;
    CMyBroachManager::GetInstance().SetBroachInfo(&old);
    Payload(8, 86, STBroochList{{Brooch(11, 27001), Brooch(12, 27002)}}).Deliver();
    EXPECT_EQ(FirstBrooch(11), 27001);
    EXPECT_EQ(FirstBrooch(12), 27002);
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(5), nullptr) << "the old list is forgotten";
}

TEST_F(PlaySceneBroochMessagesTest, AnUpdateForgetsTheNamedItemFirstAndAShortMessageChangesNothing)
{
    // The same record is stored under 21 and then 22, which gives the update one item to forget
    // and one to leave alone.
    STBroochInfo kept;
    kept.itemServerId = 21;
    kept.broochIds[0] = 27009;
    CMyBroachManager::GetInstance().SetBroachInfo(&kept);
    kept.itemServerId = 22;
    CMyBroachManager::GetInstance().SetBroachInfo(&kept);

    // The message pairs a list of records to store with the id of one item to forget: 23 is added,
    // 21 goes.
    Payload(8, 98, STBroochUpdateInfo{{{Brooch(23, 27003)}}, 21}).Deliver();
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(21), nullptr) << "the named item lost its record";
    EXPECT_EQ(FirstBrooch(22), 27009) << "another item keeps its record";
    EXPECT_EQ(FirstBrooch(23), 27003);

    // An empty list with id 0 neither stores nor removes anything.
    Payload(8, 98, STBroochUpdateInfo{{}, 0}).Deliver();
    EXPECT_EQ(FirstBrooch(22), 27009) << "id 0 names no item";

    // Cut short, the message must have no partial effect: 22 is not forgotten and 24 is not
    // stored.
    Payload(8, 98, STBroochUpdateInfo{{{Brooch(24, 27004)}}, 22}).Short().Deliver();
    EXPECT_EQ(FirstBrooch(22), 27009);
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(24), nullptr);
}

TEST_F(PlaySceneBroochMessagesTest, AnEquippedBroochStoresTheItemsWholeRecord)
{
    Payload(24, 32, Brooch(31, 27005)).Deliver();
    EXPECT_EQ(FirstBrooch(31), 27005);
    const STBroochInfo* record = CMyBroachManager::GetInstance().GetBroachInfo(31);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->broochIds[14], -1);

    // A new id is used here, so a record stored from the shortened message could not be mistaken
    // for the one kept above.
    Payload(24, 32, Brooch(32, 27006)).Short().Deliver();
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(32), nullptr);
}
} // namespace

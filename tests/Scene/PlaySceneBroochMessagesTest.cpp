// The server's brooch messages in the play scene: the whole list as the character enters, an item's update and
// one equipped brooch, all kept by the brooch manager under the item's server id.
#include "GameClient/Manager/CMyBroachManager.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using Testing::Payload;

Payload& PutBrooch(Payload& payload, int64_t serverId, int32_t firstBrooch)
{
    payload.Put(serverId);
    for (int32_t i = 0; i < 15; ++i)
        payload.Put(i == 0 ? firstBrooch : -1);
    return payload;
}

class PlaySceneBroochMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void TearDown() override
    {
        CMyBroachManager::GetInstance().ClearAll();
        PlaySceneFixture::TearDown();
    }
    static int32_t FirstBrooch(int64_t serverId)
    {
        const STBroochInfo* record = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
        return record ? record->broochIds[0] : 0;
    }
};

TEST_F(PlaySceneBroochMessagesTest, TheLoadReplacesEveryRecordKept)
{
    STBroochInfo old;
    old.itemServerId = 5;
    CMyBroachManager::GetInstance().SetBroachInfo(&old);
    Payload load(8, 86);
    load.Put(int8_t{2});
    PutBrooch(load, 11, 27001);
    PutBrooch(load, 12, 27002);
    load.Deliver();
    EXPECT_EQ(FirstBrooch(11), 27001);
    EXPECT_EQ(FirstBrooch(12), 27002);
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(5), nullptr) << "the old list is forgotten";
}

TEST_F(PlaySceneBroochMessagesTest, AnUpdateForgetsTheNamedItemFirstAndAShortMessageChangesNothing)
{
    STBroochInfo kept;
    kept.itemServerId = 21;
    kept.broochIds[0] = 27009;
    CMyBroachManager::GetInstance().SetBroachInfo(&kept);
    kept.itemServerId = 22;
    CMyBroachManager::GetInstance().SetBroachInfo(&kept);

    Payload update(8, 98);
    update.Put(int8_t{1});
    PutBrooch(update, 23, 27003);
    update.Put(int64_t{21});
    update.Deliver();
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(21), nullptr) << "the named item lost its record";
    EXPECT_EQ(FirstBrooch(22), 27009) << "another item keeps its record";
    EXPECT_EQ(FirstBrooch(23), 27003);

    Payload zero(8, 98);
    zero.Put(int8_t{0}).Put(int64_t{0});
    zero.Deliver();
    EXPECT_EQ(FirstBrooch(22), 27009) << "id 0 names no item";

    Payload cut(8, 98);
    cut.Put(int8_t{1});
    PutBrooch(cut, 24, 27004);
    cut.Put(int64_t{22}).Short();
    cut.Deliver();
    EXPECT_EQ(FirstBrooch(22), 27009);
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(24), nullptr);
}

TEST_F(PlaySceneBroochMessagesTest, AnEquippedBroochStoresTheItemsWholeRecord)
{
    Payload equip(24, 32);
    PutBrooch(equip, 31, 27005);
    equip.Deliver();
    EXPECT_EQ(FirstBrooch(31), 27005);
    const STBroochInfo* record = CMyBroachManager::GetInstance().GetBroachInfo(31);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->broochIds[14], -1);

    Payload cut(24, 32);
    PutBrooch(cut, 32, 27006).Short();
    cut.Deliver();
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(32), nullptr);
}
} // namespace

// The server's socket messages in the play scene: the whole list as the character enters, updates, an
// equipped gem and the gems detached from the socket dialog's item, each with its chat line.
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using Testing::Payload;

// Delivers the server's socket messages to the play scene and reads the outcome back from two
// places: the socket manager through Gem and the chat dialog through SystemLines. Payload 8, 85
// replaces the whole list and 8, 97 changes single slots. Payload 24, 5 stores an equipped gem's
// records and 24, 7 those of a detach, and each of these two adds one chat line. The socket
// manager is shared by all tests, so TearDown empties it.
STSocketInfo Socket(int64_t serverId, int32_t gem, uint8_t slot)
{
    STSocketInfo record;
    record.itemServerId = serverId;
    record.socketId = gem;
    record.socketSlot = slot;
    return record;
}

class PlaySceneSocketMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // A system line needs its text.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        characterTables->ReplaceTable("tb_UI_String", std::vector<tb_UI_String>{{819, 0, u"Gem set."}, {829, 0, u"Gem taken out."}});
    }
    void TearDown() override
    {
        CMySocketManager::GetInstance().ClearAll();
        PlaySceneFixture::TearDown();
    }
    // Returns -1 both for an item without a slot map and for a slot without an entry, which keeps
    // a missing record apart from the gem 0 that a detach stores.
    static int32_t Gem(int64_t serverId, int32_t slot)
    {
        const CMySocketManager::SocketSlotMap* map = CMySocketManager::GetInstance().GetItemSockets(serverId);
        const ItemSocketEntry* entry = map ? map->Get(slot) : nullptr;
        return entry ? entry->gemItemId : -1;
    }
    // Tests compare this with a count taken just before the delivery, since lines may already be
    // there; a missing dialog counts as 0.
    static size_t SystemLines()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat ? chat->GetLines().size() : 0;
    }
};

TEST_F(PlaySceneSocketMessagesTest, AnEmptyLoadClearsEveryRecordAndAnEmptyUpdateChangesNothing)
{
    Payload(8, 85, STSocketList{{Socket(11, 900, 0), Socket(11, 901, 1)}}).Deliver();
    EXPECT_EQ(Gem(11, 1), 901);
    Payload(8, 97, STSocketList{}).Deliver();
    EXPECT_EQ(Gem(11, 0), 900);
    // The record names slot 1 only: 901 becomes 905 there while slot 0 keeps its 900.
    Payload(8, 97, STSocketList{{Socket(11, 905, 1)}}).Deliver();
    EXPECT_EQ(Gem(11, 1), 905) << "an update replaces the slot's entry without clearing";
    EXPECT_EQ(Gem(11, 0), 900);
    Payload(8, 85, STSocketList{}).Deliver();
    EXPECT_EQ(CMySocketManager::GetInstance().GetItemSockets(11), nullptr);
}

TEST_F(PlaySceneSocketMessagesTest, AnEquipOfRecordsWithoutAnItemStoresThemAndStillSaysSo)
{
    const size_t before = SystemLines();
    Payload(24, 5, STSocketList{{Socket(0, 910, 0)}}).Deliver();
    EXPECT_EQ(Gem(0, 0), 910);
    EXPECT_EQ(SystemLines(), before + 1) << "system line 819";
}

TEST_F(PlaySceneSocketMessagesTest, ADetachWithoutTheSocketDialogsItemKeepsNothingButSaysSo)
{
    Payload(8, 85, STSocketList{{Socket(21, 900, 0)}}).Deliver();
    // Counted after the load, so that the difference below belongs to the detach alone.
    const size_t before = SystemLines();
    Payload(24, 7, STSocketList{{Socket(21, 0, 0)}}).Deliver();
    EXPECT_EQ(Gem(21, 0), 900) << "no target: the records are not kept";
    EXPECT_EQ(SystemLines(), before + 1) << "system line 829";
}

TEST_F(PlaySceneSocketMessagesTest, ADetachIsKeptOnlyWhileTheSocketDialogIsOpenOnTheRecordsOwnItem)
{
    SocketDialog_cl* dialog = FindDialog<SocketDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    // A gemAfter of 900 means the detach record was dropped, 0 that its gem 0 was stored over the
    // old one. Only the last case meets both conditions, an open dialog and a matching item.
    const struct
    {
        const char* what;
        bool open;
        int64_t recordsItem;
        int32_t gemAfter;
    } kCases[] = {{"closed dialog still holding the item", false, 31, 900},
                  {"open dialog, records of another item", true, 32, 900},
                  {"open dialog, records of its item", true, 31, 0}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // The whole list is loaded again in each round, so every case starts from 900 and 902
        // whatever the round before left.
        Payload(8, 85, STSocketList{{Socket(31, 900, 0), Socket(32, 902, 0)}}).Deliver();
        // The target is set even when the dialog stays closed, so the first case fails if the
        // handler compares only the item and not the visibility.
        dialog->SetTargetItemId(31);
        dialog->SetVisible(c.open);
        const size_t before = SystemLines();
        Payload(24, 7, STSocketList{{Socket(c.recordsItem, 0, 0)}}).Deliver();
        EXPECT_EQ(Gem(31, 0), c.gemAfter);
        EXPECT_EQ(Gem(32, 0), 902) << "another item's sockets are left as they were";
        EXPECT_EQ(SystemLines(), before + 1) << "system line 829";
    }
    dialog->SetVisible(false);
}
} // namespace

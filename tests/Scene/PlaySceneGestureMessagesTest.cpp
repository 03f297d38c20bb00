// Another character's gesture in the play scene: it plays where the server puts it, unless the player blocks that
// character, the direction lies outside a turn either way, or the gesture names no row.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

namespace
{
using Testing::Payload;

constexpr uint16_t kWaveGesture = 1001;
constexpr uint16_t kSetGesture = 1002;
// One id serves as the player's id in the object manager and as the key of the block list, which
// is what ties the two together in these tests.
constexpr uint32_t kWrenId = 310;

// The two rows differ only in their id and the set flag, so when the second gesture is refused the
// flag is the reason.
Testing::CharacterTableRows GestureRows()
{
    Testing::CharacterTableRows rows;
    tb_Gesture wave;
    wave.id = kWaveGesture;
    wave.playMode = 2; // a looping gesture keeps its id on the player
    tb_Gesture setWave = wave;
    setWave.id = kSetGesture;
    setWave.endsWithSetSkills = 1; // granted only by an equipped costume set
    rows.gestures = {wave, setWave};
    return rows;
}

// The block list belongs to a process-wide manager. Unblocking in TearDown also covers a test that
// a failed assertion ends early.
class PlaySceneGestureMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void TearDown() override
    {
        CCommunityManager::GetInstance().SetBlocked(kWrenId, false);
        PlaySceneFixture::TearDown();
    }
};

TEST_F(PlaySceneGestureMessagesTest, AGestureIsShownOnlyForAnUnblockedPlayerWithinATurnAndWithARow)
{
    const Testing::CharacterTables tables(GestureRows());
    CObjectMng* objects = CObjectMng::GetInstance();
    ASSERT_TRUE(objects->CreatePlayer(hkvVec3(), "Wren", 1, kWrenId, false, 0));
    // Held for the whole test, so the same mesh can be taken off the player for one case and put
    // back for the next.
    VSmartPtr<VDynamicMesh> model(new VDynamicMesh("Wren.model"));
    struct Case
    {
        const char* name;
        bool hasModel;
        bool blocked;
        int32_t gestureId;
        float direction;
        bool shown;
    };
    // The case that is shown has to stay last. A looping gesture keeps its id on the player, so a
    // refused case after it would read 1001 instead of the expected 0.
    const Case cases[] = {
        {"a blocked player", true, true, kWaveGesture, 90.0f, false},
        {"a direction past a turn", true, false, kWaveGesture, 360.5f, false},
        {"a gesture without a row", true, false, 999, 90.0f, false},
        {"a set gesture her sets do not grant", true, false, kSetGesture, 90.0f, false},
        {"a player without her model yet", false, false, kWaveGesture, 90.0f, false},
        {"an unblocked player (high bits ignored)", true, false, 0x10000 | kWaveGesture, -360.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* wren = objects->GetPlayer(kWrenId);
        ASSERT_NE(wren, nullptr);
        wren->SetMesh(c.hasModel ? model.GetPtr() : nullptr);
        CCommunityManager::GetInstance().SetBlocked(kWrenId, c.blocked);
        // The gesture id is cut to its low 16 bits: 0x10000 | 1001 is looked up as 1001. A
        // direction of exactly -360 is still accepted, while 360.5 is not.
        Payload(35, 1, STGestureShow{static_cast<int32_t>(kWrenId), c.gestureId, {4.0f, 5.0f, 0.0f}, 0.0f, c.direction})
            .Deliver();
        EXPECT_EQ(wren->Gesture().GetId(), c.shown ? kWaveGesture : 0);
    }
}

TEST_F(PlaySceneGestureMessagesTest, TheLocalPlayersOwnGestureEndsItsWaitForTheAnswer)
{
    const Testing::CharacterTables tables(GestureRows());
    // Ask puts the request into its waiting state. A show message carrying the player's own id is
    // the answer that ends it.
    player->GestureRequest().Ask(player->GetPosition());
    Payload(35, 1, STGestureShow{static_cast<int32_t>(player->GetID()), kWaveGesture, {}, 0.0f, 0.0f}).Deliver();
    EXPECT_FALSE(player->GestureRequest().IsWaiting());
}

TEST_F(PlaySceneGestureMessagesTest, TheGestureSlotsTakeTheLowHalfOfEachValue)
{
    // Each 32-bit value is cut to 16 bits: 0x10000 | 11 gives 11 and 0x7FFF0010 gives 0x10. A 0
    // stays in its place as an empty slot.
    Payload(35, 2, STGestureSlotInfo{{0x10000 | 11, 12, 0, 14, 15, 0x7FFF0010}}).Deliver();
    const std::array<uint16_t, 6> expected = {11, 12, 0, 14, 15, 0x10};
    EXPECT_EQ(CMySkillList::GetInstance().m_aGestureSlot, expected);
    Payload(35, 3, STGestureSlotInfo{{1, 2, 3, 4, 5, 6}}).Deliver();
    EXPECT_EQ(CMySkillList::GetInstance().m_aGestureSlot, (std::array<uint16_t, 6>{1, 2, 3, 4, 5, 6}));
    // The slots live in a singleton, so they are emptied here to keep them from reaching the next
    // test.
    CMySkillList::GetInstance().m_aGestureSlot = {};
}
} // namespace

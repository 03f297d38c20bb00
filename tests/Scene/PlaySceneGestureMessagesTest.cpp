// Another character's gesture in the play scene: it plays where the server puts it, unless the player blocks that
// character, the direction lies outside a turn either way, or the gesture names no row.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

namespace
{
using Testing::Payload;

constexpr uint16_t kWaveGesture = 1001;
constexpr uint32_t kWrenId = 310;

Testing::CharacterTableRows GestureRows()
{
    Testing::CharacterTableRows rows;
    tb_Gesture wave;
    wave.id = kWaveGesture;
    wave.playMode = 2; // a looping gesture keeps its id on the player
    rows.gestures = {wave};
    return rows;
}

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
    struct Case
    {
        const char* name;
        bool blocked;
        int32_t gestureId;
        float direction;
        bool shown;
    };
    const Case cases[] = {
        {"a blocked player", true, kWaveGesture, 90.0f, false},
        {"a direction past a turn", false, kWaveGesture, 360.5f, false},
        {"a gesture without a row", false, 999, 90.0f, false},
        {"an unblocked player (high bits ignored)", false, 0x10000 | kWaveGesture, -360.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* wren = objects->GetPlayer(kWrenId);
        ASSERT_NE(wren, nullptr);
        CCommunityManager::GetInstance().SetBlocked(kWrenId, c.blocked);
        Payload(35, 1, STGestureShow{static_cast<int32_t>(kWrenId), c.gestureId, {4.0f, 5.0f, 0.0f}, 0.0f,
                                     c.direction})
            .Deliver();
        EXPECT_EQ(wren->GetGestureId(), c.shown ? kWaveGesture : 0);
    }
}
} // namespace

#pragma once
// The sender table fixture with an object manager, for the requests that read or change the local player:
// there is none until a test makes one.
#include "tests/Network/SenderCases.h"
#include "tests/Support/LocalPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/SceneEnvironment.h"

#include <memory>

namespace Testing
{
class LocalPlayerSenderTest : public SenderTableTest
{
protected:
    void SetUp() override
    {
        SenderTableTest::SetUp();
        // The configuration object sets the log level from its settings when it is first made.
        CGeneral::GetInstance()->m_iUserLock = 0;
        CDebugLog::GetInstance()->SetNormalLogLv(2);
    }
    void TearDown() override
    {
        GetSceneEnvironment() = SceneEnvironment{};
        CGeneral::GetInstance()->m_iUserLock = 0;
        SenderTableTest::TearDown();
    }

    // A local player standing in its world, its movement reports allowed.
    CMyPlayer& MakeLocalPlayer(int32_t objectId)
    {
        Testing::MakeLocalPlayer(objects, objectId);
        CMyPlayer& player = *objects.GetMyPlayer();
        player.MoveReport().SetAllowed(true);
        return player;
    }

    CObjectMng objects;
};
} // namespace Testing

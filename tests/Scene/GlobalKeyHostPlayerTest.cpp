// The global keys' view of the local player: its personal-shop value is the state byte of the shop block the server
// sent for it, read signed (2 while it sells, which holds the dialog keys back; 0 or -1 while it has no shop); and
// what the keys ask of the player and of what stands around it: a key cancels the player's running interaction,
// the UI-mode key's help pop-up 103 (shown in the first district only) is shown, and the camera follows the player
// again when the UI comes back.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerShopStall.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using GlobalKeyHostPlayerTest = Testing::PlaySceneFixture;

TEST_F(GlobalKeyHostPlayerTest, ThePersonalShopValueIsTheShopBlocksStateReadSigned)
{
    struct Case
    {
        uint8_t state;
        int32_t value;
    };
    GlobalKeyHost host;
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{PlayerShopStall::kSelling, 2}, Case{255, -1}})
    {
        player->SetPersonalShopInfo(c.state, u"Stall");
        EXPECT_EQ(host.GetPlayerPersonalShop(), c.value) << int32_t{c.state};
    }
    player->SetPersonalShopInfo(0, u"");
}

class GlobalKeyHostAnswersTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        camera = CLogicCamera_cl::FindOrCreate();
    }
    void TearDown() override
    {
        CLogicCamera_cl::RemoveMainCamera();
        PlaySceneFixture::TearDown();
    }
    const CameraLookAtInputModifier* LookAt() const
    {
        return camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    }
    CLogicCamera_cl* camera = nullptr;
};

// Each answer of the host does what its key asks; before, each body was empty and the state stayed as it was.
TEST_F(GlobalKeyHostAnswersTest, EachAnswerReachesThePlayerTheHelpPopupsAndTheCamera)
{
    constexpr int32_t kFirstDistrict = 10003;
    constexpr int32_t kUIModeHelp = 103;
    constexpr uint32_t kInteractiveBox = 77;
    EnterDistrict(kFirstDistrict);
    GlobalKeyHost host;
    struct Case
    {
        const char* answer;
        std::function<void()> before;
        std::function<void()> ask;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"a key cancels the player's interaction",
         [this] { player->Interaction().Start(1.0f, kInteractiveBox); },
         [&host] { host.PlayerCancelInteraction(); },
         [this] { return player->Interaction().GetInteractionObjectID() == 0; }},
        {"the UI-mode key's help pop-up in the first district",
         [] { CHelpPopupManager::GetInstance().Reset(); },
         [&host] { host.ShowHelpPopupOnce(kUIModeHelp); },
         [] { return CHelpPopupManager::GetInstance().WasShown(kUIModeHelp); }},
        {"the camera follows the player again when the UI comes back",
         [this] { camera->SetFollowTarget(nullptr, 0, false); },
         [&host] { host.FollowPlayerWithCamera(); },
         [this] { return LookAt() && LookAt()->GetFollowTargetId() == static_cast<int32_t>(player->GetID()); }},
    };
    for (const Case& c : cases)
    {
        c.before();
        ASSERT_FALSE(c.done()) << c.answer << ": already so before the key";
        c.ask();
        EXPECT_TRUE(c.done()) << c.answer;
    }
}
} // namespace

// A character's own sound events: only a character that has entered the game, and so carries its effect handler,
// plays them, at its position in the game's sound project.
#include <gtest/gtest.h>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

namespace
{
TEST(MoverSoundTest, OnlyACharacterThatCarriesItsEffectHandlerPlaysItsSounds)
{
    CSoundOption& options = COptionManager::GetInstance().GetSoundOption();
    for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
    {
        options.SetOn(channel, true);
        options.SetVolume(channel, 100);
    }
    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    VFmodManager& plugin = VFmodManager::GlobalManager();
    sound.Release();
    plugin.ClearCatalogues();
    plugin.AddProjectEvent(GameSoundSystem::kProject, "Fx/Hit", {});

    CMoverEx mover;
    mover.SetPosition(hkvVec3(10.0f, 20.0f, 30.0f));
    const size_t before = plugin.GetEvents().size();
    mover.PlayMoverSound(u"Fx/Hit");
    EXPECT_EQ(plugin.GetEvents().size(), before) << "no effect handler before the character enters the game";

    mover.InitFunction();
    ASSERT_NE(mover.GetEffectHandler(), nullptr);
    mover.PlayMoverSound(u"Fx/Hit");
    ASSERT_EQ(plugin.GetEvents().size(), before + 1);
    mover.PlayMoverSound(u"F");
    EXPECT_EQ(plugin.GetEvents().size(), before + 1) << "a name of one letter is no event";
    mover.DeInitFunction();
    sound.Release();
    plugin.ClearCatalogues();
}
} // namespace

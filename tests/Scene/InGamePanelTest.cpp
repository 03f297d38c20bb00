/*
 * Checks two things without loading a scene: how the panel finds its dialogs and HUD widgets by
 * number, and how the object manager publishes itself and its local player. The panel part fills
 * slots by hand, then switches the unloaded and no-HUD flags and watches which lookups turn null.
 * The manager part relies on scope: the instance pointer is set while a manager object lives and
 * null again after it is destroyed. The input lock, the lookup by name and the replacement of the
 * local player are tested on such a scoped manager.
 */
#include <gtest/gtest.h>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VRefCounter.h"

namespace
{
// A panel that has not created its dialogs has every slot empty; an empty slot takes one object.
TEST(InGamePanelTest, DialogsAndWidgetsReadAsMissingWhileUnloadedOrWithoutHud)
{
    VSmartPtr<InGamePanel_cl> panel(new InGamePanel_cl("GameContainer.gfx"));
    auto* dialog = new QuillmarshDialogBase_cl();
    auto* widget = new QuillmarshDialogBase_cl();
    ASSERT_TRUE(panel->SetDialog(12, dialog));
    ASSERT_TRUE(panel->SetHudWidget(22, widget));
    // The panel refuses this object each time, so it stays with the test, which deletes it. Index
    // 97 is one past the dialogs and 25 is outside the HUD widgets.
    auto* spare = new QuillmarshDialogBase_cl();
    EXPECT_FALSE(panel->SetDialog(12, spare)) << "a taken slot keeps its dialog";
    EXPECT_FALSE(panel->SetDialog(97, spare));
    EXPECT_FALSE(panel->SetHudWidget(25, spare));
    delete spare;

    EXPECT_EQ(panel->GetDialog(12), dialog);
    EXPECT_EQ(panel->GetDialog(-1), nullptr);
    EXPECT_EQ(panel->GetDialog(97), nullptr) << "no widget was created";
    EXPECT_EQ(panel->GetHudWidget(22), widget);
    // Numbers from 97 on reach the HUD widgets, so 119 is widget 22 and 97 alone is widget 0,
    // which was left empty above.
    EXPECT_EQ(panel->GetDialog(97 + 22), widget) << "the HUD widgets follow the 97 dialogs";
    EXPECT_EQ(panel->GetHudWidget(25), nullptr);
    EXPECT_EQ(panel->GetUIObject(12), dialog);
    EXPECT_EQ(panel->GetUIObject(97 + 22), widget);
    EXPECT_EQ(panel->GetUIObject(97 + 25), nullptr);

    panel->SetDialogsUnloaded(true);
    EXPECT_EQ(panel->GetDialog(12), nullptr);
    EXPECT_EQ(panel->GetHudWidget(22), widget) << "unloaded dialogs leave the HUD";
    EXPECT_EQ(panel->GetUIObject(97 + 22), nullptr) << "but not the objects counted with the dialogs";
    panel->SetDialogsUnloaded(false);
    // The unloaded flag is off again here, so the missing dialog and widget below come from the
    // no-HUD flag alone. Toggling a dialog that cannot be found reports false.
    panel->SetNoHud(true);
    EXPECT_EQ(panel->GetDialog(12), nullptr);
    EXPECT_EQ(panel->GetHudWidget(22), nullptr);
    EXPECT_FALSE(panel->Toggle(12, nullptr));
}

TEST(InGamePanelTest, LocalPlayerInputLockAndObjectManagerInstance)
{
    EXPECT_EQ(CObjectMng::GetInstance(), nullptr);
    {
        CObjectMng objects;
        EXPECT_EQ(CObjectMng::GetInstance(), &objects);
        EXPECT_EQ(objects.GetMyPlayerID(), 0xFFFFFFFFu);
        Testing::MakeLocalPlayer(objects, 42, "me");
        EXPECT_EQ(objects.GetMyPlayerID(), 42u);
        CMyPlayer& player = *objects.GetMyPlayer();
        // The lock is set first so that the scene activation has something to lift.
        player.SetEnableInputProcess(false);
        EXPECT_FALSE(player.InputLock().IsInputEnabled());
        player.OnActivateScene();
        EXPECT_TRUE(player.InputLock().IsInputEnabled());
        EXPECT_FALSE(objects.HasEntity("me"));
        // Having a local player does not make it known by name; the lookup finds it once it has
        // been appended.
        objects.AppendEntity(42, player);
        EXPECT_TRUE(objects.HasEntity("me"));
    }
    EXPECT_EQ(CObjectMng::GetInstance(), nullptr);
}

TEST(InGamePanelTest, TheTestClientsLocalPlayerReplacesTheOneBefore)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me");
    const CMyPlayer* player = objects.CreateStandAlonePlayer(hkvVec3(5, 6, 7), "Test1");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(CObjectMng::FindMyPlayer(), player);
    EXPECT_EQ(player->GetObjectId(), 0);
    EXPECT_EQ(player->GetName(), "Test1");
    EXPECT_EQ(player->GetPosition(), hkvVec3(5, 6, 7));
}
} // namespace

/*
 * Checks which services a game common scene switches on when it is activated and lets go of when
 * it is deactivated: the script handler, the sound listener, the damage effects, the cached camera
 * animations and the developer hot keys. The tests use the process-wide managers themselves and
 * read the outcome from files the main script writes, from the log, from shown messages and from
 * the chat. Activation reads its files from the data root, so they have to be written before it.
 * Key presses take effect in the scene's next update, through the input map the scene holds while
 * it is active.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/GameScriptHandler.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/System/DeveloperHotkeyHandler.h"
#include "GameClient/System/DeveloperHotkeyHost.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/OS/Clipboard.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Scene/GameCommonServicesFixture.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/LogCapture.h"

namespace
{
using Testing::GameCommonServicesFixture;

// Each name serves twice in the configuration, as the type and as part of the path, so
// DS_NORMAL_NORMAL takes its effect from Particles/Damage/DS_NORMAL_NORMAL.xml.
constexpr const char* kParticleKinds[] = {"DS_NORMAL_CONTEXT", "DS_NORMAL_NORMAL", "DS_NORMAL_SMALL",
                                          "DS_NORMAL_PLAYER"};
constexpr const char* kTextureKinds[] = {
    "DTS_White", "DTS_Gray",       "DTS_Green",     "DTS_LargeRed_My", "DTS_LargeRed",   "DTS_Red",
    "DTS_Party", "DTS_Critical",   "DTS_Fail",      "DTS_Miss",        "DTS_GuardBreak", "DTS_SuperArmorBreak",
    "DTS_Guard", "DTS_SuperArmor", "DTS_HardArmor", "DTS_Invincible",  "DTS_AerialHit",  "DTS_DownHit"};

// A configuration naming every kind: particle files "Particles/Damage/<kind>.xml", texture base paths
// "GUI/Damage_Font/<kind>_".
std::string FullDamageConfig()
{
    std::string text = "<DamageVisualizer>\n<damagebehavior>\n";
    for (const char* kind : kParticleKinds)
        text += std::string("<particle type=\"") + kind + "\" path=\"Particles/Damage/" + kind + ".xml\"/>\n";
    text += "</damagebehavior>\n<damagetextures>\n";
    // The path stops at the underscore because the glyph's own ending is added later: DTS_Green
    // with the sign gives DTS_Green_+.dds, while DTS_Miss adds nothing and gives DTS_Miss_.dds.
    for (const char* kind : kTextureKinds)
        text += std::string("<texture type=\"") + kind + "\" path=\"GUI/Damage_Font/" + kind + "_\"/>\n";
    return text + "</damagetextures>\n</DamageVisualizer>\n";
}

class GameCommonSceneServicesTest : public GameCommonServicesFixture
{
protected:
    void SetUp() override
    {
        GameCommonServicesFixture::SetUp();
        // The configuration names 4 particle and 18 texture kinds, but files exist for just one
        // particle and two textures, so one activation shows both the found and the absent case.
        root.Write(VDamageVisualizer::kConfigPath, FullDamageConfig());
        root.Write("Particles/Damage/DS_NORMAL_NORMAL.xml", "damage_digits\n");
        root.Write("GUI/Damage_Font/DTS_Green_+.dds", "texture");
        root.Write("GUI/Damage_Font/DTS_Miss_.dds", "texture");
    }
};

TEST_F(GameCommonSceneServicesTest, ActivationSwitchesTheServicesOnAndDeactivationOff)
{
    // Captured before the activation, because the line looked for is written at its end.
    Testing::LogCapture& log = CaptureLog();
    scene.ActivateScene();

    EXPECT_TRUE(scene.GetScriptHandler().IsActive());
    // The main script's InitScript writes its argument to this file, so the content shows both
    // that it ran and that it was given the data root.
    EXPECT_EQ(root.Read("init.txt"), root.Path());
    ASSERT_NE(player->GetListenerObject(), nullptr);
    EXPECT_EQ(VFmodManager::GlobalManager().GetListenerObject(), player->GetListenerObject());
    const VDamageVisualizer& damage = VDamageVisualizer::GetInstance();
    EXPECT_TRUE(damage.IsInitialised());
    EXPECT_NE(damage.GetParticleKind(DS_NORMAL_NORMAL).effectFile.GetPtr(), nullptr);
    // A kind whose file is absent keeps a null effect, and the visualizer still counts as
    // initialised.
    EXPECT_EQ(damage.GetParticleKind(DS_NORMAL_CONTEXT).effectFile.GetPtr(), nullptr);
    const auto& green = damage.GetTextureKind(DTS_Green).glyphs;
    // The glyph list has its full length of 11 although a single file exists: slots without a file
    // stay null, so a reader must check the slot and not just the size.
    ASSERT_EQ(green.size(), 11u);
    EXPECT_EQ(green[0].GetPtr(), nullptr);
    ASSERT_NE(green[VDamageVisualizer::kSignGlyph].GetPtr(), nullptr);
    EXPECT_STREQ(green[VDamageVisualizer::kSignGlyph]->GetFilename(), "GUI/Damage_Font/DTS_Green_+.dds");
    ASSERT_EQ(damage.GetTextureKind(DTS_Miss).glyphs.size(), 1u);
    EXPECT_NE(damage.GetTextureKind(DTS_Miss).glyphs[0].GetPtr(), nullptr);
    ASSERT_NE(scene.GetHotkeyHandler(), nullptr);
    EXPECT_EQ(DeveloperHotkeyHandler::GetCurrent(), scene.GetHotkeyHandler());
    EXPECT_EQ(scene.GetHotkeyHandler()->GetInputMap(), scene.GetInputMap());
    EXPECT_TRUE(log.Contains("GameCommon Scene ActivateScene >> End"));

    scene.DeactivateScene();

    EXPECT_FALSE(scene.GetScriptHandler().IsActive());
    EXPECT_EQ(VFmodManager::GlobalManager().GetListenerObject(), nullptr);
    EXPECT_FALSE(damage.IsInitialised());
    EXPECT_EQ(damage.GetParticleKind(DS_NORMAL_NORMAL).effectFile.GetPtr(), nullptr);
    EXPECT_TRUE(damage.GetTextureKind(DTS_Green).glyphs.empty());
    EXPECT_TRUE(damage.GetTextureKind(DTS_Green).basePath.empty());
    // The particle kind keeps its path text after deactivation and loses only the loaded effect,
    // whereas the texture kind loses its base path along with its glyphs.
    EXPECT_EQ(damage.GetParticleKind(DS_NORMAL_NORMAL).path, "Particles/Damage/DS_NORMAL_NORMAL.xml");
    EXPECT_EQ(scene.GetHotkeyHandler(), nullptr);
    EXPECT_EQ(DeveloperHotkeyHandler::GetCurrent(), nullptr);
    EXPECT_EQ(scene.GetInputMap(), nullptr);
}

TEST_F(GameCommonSceneServicesTest, ActivationLetsGoOfTheCameraAnimationsCachedBefore)
{
    Testing::WriteCameraAnimation(root, "Camera/Intro.CAM", 1.0f);
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    // Playing fills the cache with one entry, so the zero after the activation is a real change.
    // The file lies in the Camera folder but is asked for by its bare name.
    ASSERT_TRUE(camera->PlayCameraAnimation("Intro.CAM", hkvVec3(), 0.0f, 1.0f, 0.0f, nullptr, 0));
    auto* animation = camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    ASSERT_EQ(animation->GetCacheSize(), 1u);
    scene.ActivateScene();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->GetCacheSize(), 0u);
    EXPECT_EQ(animation->GetCurrent(), nullptr);
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(GameCommonSceneServicesTest, WithoutALocalPlayerTheListenerStaysTheCamera)
{
    objects->DestroyMyPlayer();
    // The fixture's pointer would otherwise still refer to the destroyed player.
    player = nullptr;
    scene.ActivateScene();
    EXPECT_EQ(VFmodManager::GlobalManager().GetListenerObject(), nullptr);
}

TEST_F(GameCommonSceneServicesTest, APlayerThatLeavesIsNoLongerTheListener)
{
    scene.ActivateScene();
    // The sound manager holds the player's listener object by pointer, so the player's departure
    // has to clear it while the scene is still active.
    objects->DestroyMyPlayer();
    player = nullptr;
    EXPECT_EQ(VFmodManager::GlobalManager().GetListenerObject(), nullptr);
}

TEST_F(GameCommonSceneServicesTest, APickReachesTheMainScriptsOnPick)
{
    scene.ActivateScene();
    VisObject3D_cl picked;
    scene.GetScriptHandler().OnPick(&picked);
    // A pick that hit nothing is passed on as well and arrives in the script as nil. The script
    // appends one line per call, which gives "userdata" and then "nil".
    scene.GetScriptHandler().OnPick(nullptr);
    EXPECT_EQ(root.Read("picked.txt"), "userdata\nnil\n");
}

TEST_F(GameCommonSceneServicesTest, WithoutAMainScriptAPickDoesNothing)
{
    // The fixture has loaded a main script, so it must be dropped first; the pick then has nothing
    // to call and must not bring a script back.
    GameScriptManager::GetInstance().Deinit();
    GameScriptHandler handler;
    VisObject3D_cl picked;
    handler.OnPick(&picked);
    EXPECT_FALSE(GameScriptManager::GetInstance().HasMainScript());
}

TEST_F(GameCommonSceneServicesTest, AMainScriptThatDoesNotInitialiseWarnsOnce)
{
    const struct
    {
        const char* name;
        const char* script;
    } cases[] = {
        {"InitScript answers false", "function InitScript(root) return false end"},
        {"InitScript is missing", "function OnPick(object) end"},
        {"InitScript fails", "function InitScript(root) error('broken') end"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        root.Write(GameScriptManager::kMainScriptPath, c.script);
        // Run directly, without a scene. All three rows lead to the same message: an answer of
        // false, a function that is not there and an error raised inside it.
        GameScriptManager::GetInstance().RunMainScript();
        // Taking the messages also empties the list, so each row counts only its own.
        const auto shown = OS::Testing::TakeShownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "GameScript : InitScript function is failed.");
        // A failed InitScript does not unload the script; it still counts as the main script.
        EXPECT_TRUE(GameScriptManager::GetInstance().HasMainScript());
    }
}

TEST_F(GameCommonSceneServicesTest, TheForwardersTimerRunsOnlyWhileTheSceneIsActive)
{
    scene.ActivateScene();
    scene.DoUpdateScene(0.25f);
    scene.DoUpdateScene(0.25f);
    scene.DeactivateScene();
    scene.DoUpdateScene(0.25f);
    // Two frames of 0.25 add up to 0.5. The third comes after the deactivation and adds nothing,
    // and the deactivation does not set the timer back.
    EXPECT_FLOAT_EQ(scene.GetScriptHandler().GetTimer(), 0.5f);
}

// Engine key numbers (key code - 127).
constexpr int32_t kEight = '8';
constexpr int32_t kV = 'V';
constexpr int32_t kZero = '0';
constexpr int32_t kNine = '9';

// What a frame of hot keys changed: the table-id switch, the player's displays and the chat lines.
struct HotkeyEffects
{
    uint8_t showTableIds = 0;
    uint8_t revisionDisplay = 0;
    uint8_t memoryDisplay = 0;
    // Read from the process-wide switch, while memoryDisplay above belongs to the player. Alt+9
    // must move both.
    bool memorySwitch = false;
    std::vector<Testing::ChatLine> chat;
    // Comparing every member means that a row also fails when a key changes something it should
    // not.
    bool operator==(const HotkeyEffects&) const = default;
};

TEST_F(GameCommonSceneServicesTest, AHotKeyFiresThroughTheScenesInputMap)
{
    const struct
    {
        const char* name;
        int32_t permission;
        bool inGamePanel;
        int32_t modifier;
        int32_t key;
        HotkeyEffects effects;
    } cases[] = {
        {"Ctrl+8 switches the table ids on",
         1,
         true,
         VGLK::kLeftCtrl,
         kEight,
         {1, 0, 0, false, {{"ShowString On", 7, 4}}}},
        {"Alt+0 switches the revision display", 1, true, VGLK::kLeftAlt, kZero, {0, 1, 0, false, {}}},
        {"Alt+9 switches the memory display for the process and the player",
         1,
         true,
         VGLK::kLeftAlt,
         kNine,
         {0, 0, 1, true, {}}},
        {"without permission nothing happens", 0, true, VGLK::kLeftCtrl, kEight, {}},
        {"outside the in-game panel nothing happens", 1, false, VGLK::kLeftCtrl, kEight, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one player and one configuration, so each starts from cleared displays
        // and counts chat lines from here on.
        general.m_byShowTableID = 0;
        player->DeveloperDisplays().SetRevision(0);
        player->DeveloperDisplays().SetMemory(0);
        SkipChat();
        player->Permission().SetLevel(c.permission);
        if (c.inGamePanel) ShowInGamePanel();
        scene.ActivateScene();
        // The modifier and the key are both down before the frame runs, so that one update sees
        // the combination.
        Vision::Testing::PressKey(c.modifier);
        Vision::Testing::PressKey(c.key);
        scene.DoUpdateScene(0.016f);
        VInputManagerPC::Update();
        const HotkeyEffects effects{general.m_byShowTableID, player->DeveloperDisplays().GetRevision(),
                                    player->DeveloperDisplays().GetMemory(),
                                    DeveloperHotkeyHost::IsMemoryDisplayOn(), ChatLines()};
        EXPECT_EQ(effects, c.effects);
        // This is a toggle, so it may be called only while the display is on; called regardless,
        // it would switch the display on for the rows and tests that follow.
        if (DeveloperHotkeyHost::IsMemoryDisplayOn()) DeveloperHotkeyHost().ToggleMemoryDisplay();
        scene.DeactivateScene();
        SetCurrentPanel(nullptr);
        // Releases the held keys; otherwise this row's modifier would still be down in the next
        // one.
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
    }
}

TEST_F(GameCommonSceneServicesTest, ThePasteKeyHandsTheClipboardsFirstLineToTheMovies)
{
    OS::SetClipboardText("/item 5001\r\n/level 60");
    // Emptied first, so that the text found later can only come from this key press.
    VScaleformManager::GlobalManager().SetClipboardText(u"");
    player->Permission().SetLevel(1);
    ShowInGamePanel();
    scene.ActivateScene();
    Vision::Testing::PressKey(VGLK::kLeftShift);
    Vision::Testing::PressKey(kV);
    scene.DoUpdateScene(0.016f);
    // The text is cut at the line break, so "/level 60" is dropped, and the movies receive it as
    // UTF-16.
    EXPECT_EQ(VScaleformManager::GlobalManager().GetClipboardText(), u"/item 5001");
    OS::SetClipboardText("");
}

TEST_F(GameCommonSceneServicesTest, AfterDeactivationTheHotKeysAreGone)
{
    player->Permission().SetLevel(1);
    ShowInGamePanel();
    scene.ActivateScene();
    scene.DeactivateScene();
    // Permission, panel and keys are those of the Ctrl+8 row that switches the table ids on, so
    // the 0 is owed to the deactivation alone.
    Vision::Testing::PressKey(VGLK::kLeftCtrl);
    Vision::Testing::PressKey(kEight);
    scene.DoUpdateScene(0.016f);
    EXPECT_EQ(general.m_byShowTableID, 0);
}
} // namespace

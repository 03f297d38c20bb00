// The option objects: presets, defaults, the dialogs' choice indexes, comparisons and the key queries.
#include <gtest/gtest.h>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"

namespace
{
// A result of 3 means that no preset matches. View distance and the spread effect take no part in
// the match, so changing them still gives preset 1, while glow and texture quality do: preset 2
// without glow turns into 3.
TEST(GraphicOptionTest, DetectPresetNamesThePresetTheDetailValuesMatch)
{
    const struct
    {
        const char* name;
        int32_t preset;
        // Lambdas without a capture convert to a plain function pointer, which lets the table hold
        // one small change for each case.
        void (*change)(CGraphicOption&);
        int32_t expected;
    } cases[] = {
        {"preset 0", 0, [](CGraphicOption&) {}, 0},
        {"preset 1", 1, [](CGraphicOption&) {}, 1},
        {"preset 2", 2, [](CGraphicOption&) {}, 2},
        {"preset 1 with a nearer view", 1, [](CGraphicOption& g) { g.m_iVisibilityQuality = 0; }, 1},
        {"preset 1 without the spread effect", 1, [](CGraphicOption& g) { g.m_bySpreadEffect = 1; }, 1},
        {"preset 2 without glow", 2, [](CGraphicOption& g) { g.m_byGlowEffect = 0; }, 3},
        {"preset 0 with high textures", 0, [](CGraphicOption& g) { g.m_iTextureQuality = 2; }, 3},
    };
    COptionManager manager;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGraphicOption graphic(&manager);
        graphic.SetPreset(c.preset);
        c.change(graphic);
        // 9 is neither a preset nor the result for no match, so finding the expected number here
        // afterwards proves that DetectPreset stores its answer as well as returning it.
        graphic.m_iGraphicQuality = 9;
        EXPECT_EQ(graphic.DetectPreset(), c.expected);
        EXPECT_EQ(graphic.m_iGraphicQuality, c.expected);
    }
}

TEST(GraphicOptionTest, APresetSetsItsDetailValuesAndLeavesTheScreenAlone)
{
    COptionManager manager;
    CGraphicOption graphic(&manager);
    // Starting from preset 2, which has glow on, gives the later SetPreset(0) something to switch
    // off.
    graphic.SetPreset(2);
    graphic.m_iBrightness = 70;
    graphic.m_byVSync = 0;
    graphic.m_iScreenWidth = 1600;
    graphic.SetPreset(0);
    EXPECT_EQ(graphic.m_iParticleQuality, 1);
    EXPECT_EQ(graphic.m_iTextureQuality, 1);
    for (const uint8_t flag : {graphic.m_bySpreadEffect, graphic.m_byAfterimageEffect, graphic.m_byOutFocus,
                               graphic.m_byUseDestroyPhysics, graphic.m_byAntiAliasing, graphic.m_byGlowEffect,
                               graphic.m_byMinimumGraphic, graphic.m_byMotionBlur})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(graphic.m_iBrightness, 70);
    EXPECT_EQ(graphic.m_byVSync, 0);
    EXPECT_EQ(graphic.m_iScreenWidth, 1600);
    // 7 has no detail values of its own, so the texture quality stays at the 1 that preset 0 set.
    graphic.SetPreset(7);
    EXPECT_EQ(graphic.m_iGraphicQuality, 7) << "another number is stored alone";
    EXPECT_EQ(graphic.m_iTextureQuality, 1);
}

TEST(GraphicOptionTest, SetDefaultLeavesThePresetAndTheTwoQualitiesAndTakes1440By900)
{
    COptionManager manager;
    // The manager's own object is used rather than a local one because the screen size is read
    // back through the manager's GetWidth and GetHeight.
    CGraphicOption& graphic = manager.GetGraphicOption();
    graphic.m_iGraphicQuality = 0;
    graphic.m_iParticleQuality = 0;
    graphic.m_iTextureQuality = 0;
    graphic.SetDefault();
    EXPECT_EQ(graphic.m_iGraphicQuality, 0);
    EXPECT_EQ(graphic.m_iParticleQuality, 0);
    EXPECT_EQ(graphic.m_iTextureQuality, 0);
    EXPECT_EQ(manager.GetWidth(), 1440);
    EXPECT_EQ(manager.GetHeight(), 900);
    EXPECT_EQ(graphic.m_byMotionBlur, 1);
}

TEST(OptionChoicesTest, SwitchesAreOfferedInvertedAndNumbersAsTheyAre)
{
    CControlOption control;
    control.SetDefault();
    control.m_iUseGamePad = 0;
    // A switch is shown as a list whose first entry is "on", so a stored 1 gives index 0 and a
    // stored 0 gives index 1. Options that hold a number, such as the pad choice or the whisper
    // setting, give that number unchanged.
    EXPECT_EQ(control.GetSelectIndex(1), 0) << "evade after dash on";
    control.m_byEvadeAfterDash = 0;
    EXPECT_EQ(control.GetSelectIndex(1), 1);
    EXPECT_EQ(control.GetSelectIndex(0), 0) << "the pad choice as it is";
    EXPECT_EQ(control.GetSelectIndex(5), 0);
    COptionManager manager;
    CGameOption game(&manager);
    game.SetDefault();
    game.m_iWhisperMsgRecv = 2;
    EXPECT_EQ(game.GetSelectIndex(17), 2);
    EXPECT_EQ(game.GetSelectIndex(11), 0) << "skill direction camera on";
    EXPECT_EQ(game.GetSliderValue(1), 100);
    EXPECT_EQ(game.GetSelectIndex(27), 0);
}

TEST(OptionChangeTest, ObjectsOfAnotherClassOrNoneAreNeverChanged)
{
    COptionManager manager;
    CSoundOption sound;
    sound.SetDefault();
    CGameOption game(&manager);
    // A different option class counts as unchanged instead of being compared, and so does null. A
    // false result therefore does not prove that two objects hold equal values.
    EXPECT_FALSE(sound.IsChanged(&game));
    EXPECT_FALSE(sound.IsChanged(nullptr));
    // A copy compares equal at first, so the single volume set next is what turns the answer to
    // true.
    CSoundOption other = sound;
    EXPECT_FALSE(sound.IsChanged(&other));
    other.SetVolume(CSoundOption::kVoice, 5);
    EXPECT_TRUE(sound.IsChanged(&other));
    CGameOption otherGame = game;
    otherGame.m_strScreenShotPath = "elsewhere";
    EXPECT_TRUE(game.IsChanged(&otherGame)) << "the folder counts";
}

TEST(ChatOptionTest, TheWindowPositionTakesNoPartInAComparison)
{
    CChattingOption chat;
    chat.SetDefault();
    CChattingOption moved = chat;
    moved.SetWindowPosition(10.0f, 20.0f);
    EXPECT_FALSE(chat.IsChanged(&moved));
    moved.SetColor(3, 1);
    EXPECT_TRUE(chat.IsChanged(&moved));
}

TEST(ChatOptionTest, ColoursAndFontSizes)
{
    CChattingOption chat;
    chat.SetDefault();
    EXPECT_EQ(chat.GetColor(1), 0x49CBF1u);
    EXPECT_EQ(chat.GetColor(11), 0xB2A1C7u);
    EXPECT_EQ(chat.GetColor(12), 0u);
    uint32_t color = 0x123456;
    // The components are red, green, blue from the high byte down: 250 is 0xFA, 0 is 0x00 and 255
    // is 0xFF, which gives 0xFA00FF. The fourth number is ignored.
    CChattingOption::ParseColor(color, "250,0,255,7");
    EXPECT_EQ(color, 0xFA00FFu);
    CChattingOption::ParseColor(color, "");
    EXPECT_EQ(color, 0xFA00FFu) << "an empty text keeps the colour";
    // 300 is 0x12C, of which the low byte 0x2C is kept; 1 gives 0x01 and the absent third
    // component 0x00, so the result is 0x2C0100.
    CChattingOption::ParseColor(color, "300,1");
    EXPECT_EQ(color, 0x2C0100u) << "modulo 256, a missing component is 0";
    // Levels do not rise with the size: level 3 is size 10, smaller than the 12 of level 2. Levels
    // must not be compared to find the larger font.
    chat.SetFontSizeLevel(3);
    EXPECT_EQ(chat.GetFontSizeLevel(), 3);
    EXPECT_EQ(chat.GetFontSize(), 10);
    chat.SetFontSizeLevel(2);
    EXPECT_EQ(chat.GetFontSize(), 12);
    // The size need not match exactly: 11 picks level 2, whose size is 12, and 8 picks level 0.
    chat.SetFontSizeLevelBySize(11);
    EXPECT_EQ(chat.GetFontSizeLevel(), 2);
    chat.SetFontSizeLevelBySize(8);
    EXPECT_EQ(chat.GetFontSizeLevel(), 0);
    EXPECT_EQ(chat.GetAlpha(0), 100);
    EXPECT_EQ(chat.GetAlpha(2), 0);
}

TEST(KeyOptionQueriesTest, ASkillKeyCountsOnlyWithTheModifierItIsBoundWith)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    // The shared manager is queried here, so the numbers below hold only while its keys are the
    // built-in ones. Tests that load a user file have to put the keys back, as UserOptionFileTest
    // does; the assertion stops this test early if one did not.
    ASSERT_EQ(keys.GetKeyCode(13), 176) << "the built-in keys";
    // The skill key queries look at the held modifiers in this buffer, so it is created before
    // them. The queries after DestroyInstance work on the bindings alone.
    CKeyboardBuffer::CreateInstance();
    EXPECT_TRUE(keys.IsSkillKey(176));
    // Slots follow the key codes from 176 on: 181 - 176 = 5.
    EXPECT_EQ(keys.GetSkillSlotByKey(181), 5);
    // 131 is the left control key. The skill keys are bound without a modifier, so holding it
    // makes the same codes count as no skill key, and the slot becomes -1.
    CKeyboardBuffer::Get()->PushKey(131, 0);
    EXPECT_FALSE(keys.IsSkillKey(176)) << "the left control key is held";
    EXPECT_EQ(keys.GetSkillSlotByKey(181), -1);
    CKeyboardBuffer::DestroyInstance();
    // A slot outside the range does not fail: 6 and -1 both fall back to 176, the key at binding
    // 13.
    EXPECT_EQ(keys.GetSkillKey(6), 176);
    EXPECT_EQ(keys.GetSkillKey(-1), 176);
    // 127 stands for no key, here no modifier. Code 208 is found without a modifier as binding 21,
    // but together with the control key 131 it matches nothing and gives -1.
    EXPECT_EQ(keys.FindKeyBinding(19, 208, 127), 21);
    EXPECT_EQ(keys.FindKeyBinding(-1, 208, 131), -1);
}

TEST(KeyOptionQueriesTest, APadCombinationIsFoundInEitherOrder)
{
    CKeyOption keys;
    keys.SetDefault();
    // The second and third numbers are the two buttons held together, and swapping 96 and 82 finds
    // the same binding 13. A single button has -1 in the other place, as in the last query.
    EXPECT_EQ(keys.FindPadBinding(0, PadKeyBinding{1, 96, 82, 0}), 13);
    EXPECT_EQ(keys.FindPadBinding(0, PadKeyBinding{1, 82, 96, 0}), 13);
    EXPECT_EQ(keys.FindPadBinding(0, PadKeyBinding{0, -1, 85, -1}), 0);
}

TEST(KeyOptionQueriesTest, SetDefaultKeepsTheShowWeaponPadBindingAndEveryModifier)
{
    CKeyOption keys;
    keys.SetKey(CKeyOption::kShowWeapon, 200, 131);
    keys.SetPadBinding(CKeyOption::kShowWeapon, PadKeyBinding{1, -1, 91, 0});
    // Only the key code returns to its default, from 200 to 217. Modifier 131 and the pad
    // combination set above survive, so SetDefault on a used object does not give the same
    // bindings as on a new one.
    keys.SetDefault();
    EXPECT_EQ(keys.GetPadBinding(CKeyOption::kShowWeapon), (PadKeyBinding{1, -1, 91, 0}));
    EXPECT_EQ(keys.GetKeyCode(CKeyOption::kShowWeapon), 217);
    EXPECT_EQ(keys.GetModifierCode(CKeyOption::kShowWeapon), 131);
}
} // namespace

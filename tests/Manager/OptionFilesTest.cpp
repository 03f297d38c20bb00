/*
 * Writes option files into a temporary data root, has the option manager read them, and checks
 * both the options in memory and the text left on disk. The common file carries the control, game,
 * graphic and sound options; the user file, named after account and language, carries keys, pad
 * keys and chat. The version line decides whether a file is loaded, written again or replaced,
 * with 212 as the current layout. The option manager is shared by the whole process, so the
 * fixtures and several tests put back the values they changed. UserOptionFileTest builds on the
 * common fixture and also makes its own CGeneral the current instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IOptionWidgetView.h"
#include "Platform/OS/ProfileIni.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

namespace
{
// The common option file of a data root, read into the option manager's control options.
class OptionFilesTest : public testing::Test
{
protected:
    // The manager outlives the fixture, so the three control and game values that the tests load
    // are reset here. Sound, key and screenshot settings are not, and a test that changes those
    // has to restore them itself.
    void TearDown() override
    {
        options.SetUseGamePad(1);
        options.SetUseCameraInversion(1);
        options.SetSkillNavigation(0);
    }
    void WriteCommonFile(const std::string& contents) const { root.Write("UserData/GameCommonOption.ini", contents); }

    // Must stay declared before general: members are initialised in order of declaration, and
    // general takes its path from root.
    Testing::TempDir root;
    CGeneral general{root.Path()};
    COptionManager& options = COptionManager::GetInstance();
};

TEST_F(OptionFilesTest, TheControlOptionsLoadFromAFileOfARecentLayout)
{
    const struct
    {
        const char* name;
        const char* version; // null: no version line
        bool padFeature;
        // Both values are stored inverted: 0 means the pad is used or the camera is inverted, 1
        // means it is not.
        int32_t useGamePad, inversion;
    } cases[] = {
        {"the current layout", "212", true, 0, 0},
        {"nine below the current layout", "203", true, 0, 0},
        {"a newer layout", "213", true, 0, 0},
        {"too old: nothing loads", "202", true, 1, 1},
        {"no version: nothing loads", nullptr, true, 1, 1},
        {"without the pad feature the pad is not used", "212", false, 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both start at 1 while the file says 0, so a 0 afterwards can only have come from the
        // file.
        options.SetUseGamePad(1);
        options.SetUseCameraInversion(1);
        // A null version leaves out the whole [Option Info] section, not just its value.
        const std::string version = c.version ? std::string("[Option Info]\nOPTFile Version=") + c.version + "\n" : "";
        WriteCommonFile(version + "[Control Option]\nUseGamePad=0\nUseCameraInversion=0\n");
        // Switch 4 turns the pad feature on. With it off, the file's UseGamePad=0 does not take
        // effect and the option reads 1, while the inversion next to it still loads as 0.
        general.m_abyFeatureSwitch[4] = c.padFeature ? 1 : 0;
        options.ReadCommonOptionFile(general);
        EXPECT_EQ(options.GetUseGamePad(), c.useGamePad);
        EXPECT_EQ(options.GetUseCameraInversion(), c.inversion);
    }
}

TEST_F(OptionFilesTest, AMissingKeyOrFileReadsAsNotUsedAndNotInverted)
{
    options.SetUseGamePad(0);
    options.SetUseCameraInversion(0);
    // The version is valid, so the file is loaded. One key has text instead of a number and the
    // other is left out, which shows that the two cases end differently: 0 for the text, 1 for the
    // absent key.
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n[Control Option]\nUseGamePad=x\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetUseGamePad(), 0) << "text that is no number reads as 0";
    EXPECT_EQ(options.GetUseCameraInversion(), 1) << "a missing key reads as 1";
    std::remove((root.Path() + "/UserData/GameCommonOption.ini").c_str());
    // Set to 0 again because a missing key would turn it to 1; that it stays 0 shows that a
    // missing file is not treated as a file with every key missing.
    options.SetUseCameraInversion(0);
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetUseCameraInversion(), 0) << "no file: nothing loads";
}

TEST_F(OptionFilesTest, TheSkillNavigationGameOptionLoadsWithTheControlOptions)
{
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n[Game Option]\nSkillNavigation=1\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetSkillNavigation(), 1);
    // The first read left the option at 1, so the 0 below shows that a read resets an absent key
    // instead of keeping the value in memory.
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetSkillNavigation(), 0) << "a missing key reads as 0";
}

// The fallback text lets a test tell an absent key from one written with an empty value, as an
// unbound key is.
std::string Value(const std::string& file, const char* section, const char* key)
{
    return OS::GetPrivateProfileString(section, key, "<missing>", file);
}

// The version rule of the common file: old enough files are replaced, recent older ones are loaded and
// written again, newer ones are loaded and left as they are.
TEST_F(OptionFilesTest, ScreenshotsGoUnderTheSavedScreenshotPath)
{
    WriteCommonFile("[Option Info]\r\nOPTFile Version=212\r\n[Game Option]\r\nSave ScreenShot Path=" + root.Path() +
                    "\r\n");
    // The path would otherwise go on pointing into this test's temporary directory, since TearDown
    // does not reset it. The EXPECT below does not end the test on failure, so the restoring line
    // is still reached.
    const std::string saved = options.GetGameOption().m_strScreenShotPath;
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetScreenShotRoot(), root.Path());
    options.GetGameOption().m_strScreenShotPath = saved;
}

TEST_F(OptionFilesTest, TheCommonFileFollowsTheVersionRule)
{
    // The limits around the current 212: 203 is nine below and the oldest that loads, 202 is one
    // too old, and 213 is newer. Only a file with a lower version is rewritten, and then it ends
    // with 212.
    const struct
    {
        const char* name;
        const char* version;
        bool loads;
        const char* versionAfter;
        bool keepsUnknownKey;
    } cases[] = {
        {"203 loads and is written again", "203", true, "212", false},
        {"202 is replaced from the options as they are", "202", false, "212", false},
        {"213 loads and stays", "213", true, "213", true},
        {"212 loads and stays", "212", true, "212", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSoundOption& sound = options.GetSoundOption();
        // Every option starts with a value other than the file's: volume 80 against 30, gamma 50
        // against 20, mouse 10 against 7. Each check below can thus tell a loaded value from one
        // that stayed.
        sound.SetDefault();
        options.GetGraphicOption().m_iGamma = 50;
        options.GetGameOption().m_iMouseSensitivity = 10;
        const std::string file = root.Write("UserData/GameCommonOption.ini",
                                            std::string("[Option Info]\nOPTFile Version=") + c.version +
                                                "\nOld Key=1\n[Control Option]\nUseCameraInversion=0\n"
                                                "[Game Option]\nMouseSensitivity=7\n[Graphic Option]\nGamma=20\n"
                                                "[Sound Option]\nBG SOUND VOL=30\n");
        options.ReadCommonOptionFile(general);
        EXPECT_EQ(options.GetUseCameraInversion(), c.loads ? 0 : 1);
        EXPECT_EQ(options.GetMouseSpeed(), c.loads ? 7 : 10);
        EXPECT_EQ(options.GetGraphicOption().m_iGamma, c.loads ? 20 : 50);
        EXPECT_EQ(sound.GetVolume(CSoundOption::kBackground), c.loads ? 30 : 80);
        EXPECT_EQ(Value(file, "Option Info", "OPTFile Version"), c.versionAfter);
        EXPECT_EQ(Value(file, "Option Info", "Old Key"), c.keepsUnknownKey ? "1" : "<missing>")
            << "a rewritten common file was deleted first";
        // Only a rewritten file holds keys that the test did not put there. Its gamma shows where
        // the values came from: 20 when the old file was loaded first, 50 when the options in
        // memory replaced it.
        if (!c.keepsUnknownKey)
        {
            EXPECT_EQ(Value(file, "Graphic Option", "Gamma"), c.loads ? "20" : "50");
            EXPECT_EQ(Value(file, "Game Option", "SkillDitrctionCamera"), "1") << "every key is written";
            EXPECT_EQ(Value(file, "Control Option", "Camera Mode"), "1");
        }
        // A case that loads leaves the inversion at 0, and the 202 case expects to find it still
        // at 1.
        options.SetUseCameraInversion(1);
    }
}

TEST_F(OptionFilesTest, TheMusicStaysSilentWhileTheMasterOrTheMusicIsOffOrAtZero)
{
    const struct
    {
        const char* sound;
        // One of the four values at 0 is enough to keep the music silent. The empty first case
        // shows that keys absent from the section count as on and audible.
        bool notStarted;
    } cases[] = {
        {"", false},
        {"SOUND ON=0\n", true},
        {"SOUND VOL=0\n", true},
        {"BG SOUND ON=0\n", true},
        {"BG SOUND VOL=0\n", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sound);
        WriteCommonFile(std::string("[Option Info]\nOPTFile Version=212\n[Sound Option]\n") + c.sound);
        options.ReadCommonOptionFile(general);
        EXPECT_EQ(options.IsMusicNotStarted(), c.notStarted);
    }
    // The last case leaves the music volume at 0 in the shared options, and TearDown does not
    // touch the sound.
    options.GetSoundOption().SetDefault();
}

class UserOptionFileTest : public OptionFilesTest
{
protected:
    void SetUp() override
    {
        // Calls that take no CGeneral, such as WriteCommonOptionFile, then work on this test's
        // temporary root.
        GeneralTesting::UseInstance(&general);
        // Language 5 gives the _EN ending and account 1234 the number in the name, so the user
        // file of these tests is User_1234_Option_EN.ini.
        general.m_iLanguageIndex = 5;
        general.m_iAccountKey = 1234;
        // Reading a user file overwrites the shared bindings, so they are copied before a test
        // runs and put back in TearDown.
        savedKeys = options.GetKeyOption();
    }
    void TearDown() override
    {
        options.GetKeyOption() = savedKeys;
        options.SetOpenedCitadel(false);
        // general is a member of this fixture and is destroyed with it, so the current instance
        // must stop pointing to it first.
        GeneralTesting::UseInstance(nullptr);
        // This override replaces the base version, which has to be called by name for the control
        // options to be reset.
        OptionFilesTest::TearDown();
    }
    CKeyOption savedKeys;
};

TEST_F(UserOptionFileTest, TheFileIsNamedAfterTheAccountAndTheLanguage)
{
    EXPECT_EQ(general.GetUserOptionFileName(1234), "User_1234_Option_EN.ini");
    EXPECT_EQ(general.GetDefaultKeyOptionFileName(), "DefaultKeyOption_EN.ini");
    // Language 0 adds no ending to either file name.
    general.m_iLanguageIndex = 0;
    EXPECT_EQ(general.GetUserOptionFileName(1234), "User_1234_Option.ini");
    EXPECT_EQ(general.GetDefaultKeyOptionFileName(), "DefaultKeyOption.ini");
}

TEST_F(UserOptionFileTest, AnOlderRecentFileIsWrittenOverAndKeepsTheKeysNoLongerWritten)
{
    // Version 205 is old enough to be rewritten and recent enough to be loaded. Most keys are left
    // out on purpose, to show what an absent one becomes in memory and in the rewritten file.
    const std::string file = root.Write("UserData/User_1234_Option_EN.ini",
                                        "[Option Info]\nOPTFile Version=205\n[Key Option]\nJump Key=c+Q\n"
                                        "PrintScreen Key=F9\n[GamePad Key Option]\nJump Key=DPAD_LEFT+A\n"
                                        "[Chat Option]\nChatColor_3=250,0,255,7\n");
    options.ReadUserOptionFile(general);
    const CKeyOption& keys = options.GetKeyOption();
    // "c+Q" is split into the key Q, code 208, and the prefix c for the left control key, code
    // 131.
    EXPECT_EQ(keys.GetKeyCode(CKeyOption::kJump), 208);
    EXPECT_EQ(keys.GetModifierCode(CKeyOption::kJump), 131);
    EXPECT_EQ(keys.GetKeyCode(CKeyOption::kUp), 127) << "a missing key is unbound";
    // DPAD_LEFT is 82 and A is 92, kept in the order of the text. An absent pad key has -1 in both
    // button places.
    EXPECT_EQ(keys.GetPadBinding(CKeyOption::kJump), (PadKeyBinding{1, 82, 92, 0}));
    EXPECT_EQ(keys.GetPadBinding(CKeyOption::kUp), (PadKeyBinding{1, -1, -1, 0}));
    EXPECT_EQ(options.GetChatOption().GetColor(3), 0xFA00FFu);
    EXPECT_EQ(Value(file, "Option Info", "OPTFile Version"), "212");
    // Unlike the common file, the user file is not deleted before it is rewritten, so a key that
    // the writer does not know stays in it.
    EXPECT_EQ(Value(file, "Key Option", "PrintScreen Key"), "F9") << "written over, not deleted";
    EXPECT_EQ(Value(file, "Key Option", "Jump Key"), "c+Q");
    // An unbound key is written as an empty value, not left out; an absent key would read as
    // "<missing>" here.
    EXPECT_EQ(Value(file, "Key Option", "Up Key"), "");
    EXPECT_EQ(Value(file, "GamePad Key Option", "Jump Key"), "DPAD_LEFT+A");
    // Only the three colour components are written back, so the fourth number of the old text is
    // gone.
    EXPECT_EQ(Value(file, "Chat Option", "ChatColor_3"), "250,0,255");
}

TEST_F(UserOptionFileTest, TheOpenedCitadelFlagOutlivesAReplacedFile)
{
    // Without a version line the key options are not loaded and the file is replaced from memory.
    // The citadel flag is read all the same, before the new file is written, or the progress it
    // records would be lost.
    const std::string file =
        root.Write("UserData/User_1234_Option_EN.ini", "[Extra Info]\nOpenedCitadel=1\n[Key Option]\nJump Key=Q\n");
    options.ReadUserOptionFile(general);
    EXPECT_TRUE(options.IsOpenedCitadel());
    EXPECT_EQ(options.GetKeyOption().GetKeyCode(CKeyOption::kJump), savedKeys.GetKeyCode(CKeyOption::kJump))
        << "nothing loads from a file without a version";
    EXPECT_EQ(Value(file, "Extra Info", "OpenedCitadel"), "1");
    EXPECT_EQ(Value(file, "Option Info", "OPTFile Version"), "212");
    // The file's Q was not loaded, so the jump key in memory, Space, is written over it.
    EXPECT_EQ(Value(file, "Key Option", "Jump Key"), "Space");
}

// Counts the quick menu's key label refreshes; the minimap is not asked here.
class CountingWidgets : public IOptionWidgetView
{
public:
    void LockMinimapCompass(bool) override {}
    void RefreshQuickMenuKeys() override { ++refreshes; }
    int32_t refreshes = 0;
};

TEST_F(UserOptionFileTest, EveryReadUserFileHasTheQuickMenuNameTheKeysAnew)
{
    CountingWidgets widgets;
    // The shared manager keeps this pointer to a local object, so it has to be set back to null
    // before the test ends.
    options.SetOptionWidgetView(&widgets);
    root.Write("UserData/User_1234_Option_EN.ini", "[Option Info]\nOPTFile Version=212\n[Key Option]\nJump Key=Q\n");
    options.ReadUserOptionFile(general);
    EXPECT_EQ(widgets.refreshes, 1) << "a file of this version, kept";
    // Having no version takes the other way through the read, in which the file is written anew;
    // the labels are refreshed there too, once.
    root.Write("UserData/User_1234_Option_EN.ini", "[Key Option]\nJump Key=Q\n");
    options.ReadUserOptionFile(general);
    EXPECT_EQ(widgets.refreshes, 2) << "a file without a version, written over";
    // Account 0 ends the read before the refresh, so the count stays at 2.
    general.m_iAccountKey = 0;
    options.ReadUserOptionFile(general);
    EXPECT_EQ(widgets.refreshes, 2) << "no account reads no file";
    options.SetOptionWidgetView(nullptr);
}

// An option file that is no INI file (a zero byte in it, or lines without a section) is the user's: it is named
// once, its options take their defaults, and neither the read's rewrite nor a later save writes into it.
TEST_F(UserOptionFileTest, AnOptionFileThatIsNoIniFileIsNamedItsDefaultsServeAndItStaysAsItIs)
{
    // The length is given because the text holds a zero byte, at which a plain conversion would
    // stop: 17 + 13 characters for the two lines, 1 for the zero and 7 for the rest make 38.
    const std::string cases[] = {std::string("[Control Option]\nUseGamePad=0\n\0garbage", 38),
                                 "UseGamePad=0\nsome words of a letter\n"};
    // Placed outside the loop so that it collects the messages of both cases; the counts below
    // cover all reads together.
    Testing::LogCapture log;
    for (const std::string& contents : cases)
    {
        SCOPED_TRACE(contents);
        WriteCommonFile(contents);
        root.Write("UserData/User_1234_Option_EN.ini", contents);
        // The contents say UseGamePad=0, so a 1 after the reads shows that nothing was taken from
        // them.
        options.SetUseGamePad(1);
        options.ReadCommonOptionFile(general);
        options.ReadUserOptionFile(general);
        // Both direct saves come after the reads, to show that the refusal to write holds for
        // later saves too and not only for the rewrite inside a read.
        options.WriteCommonOptionFile();
        options.GetChatOption().SaveWindowPosition();
        EXPECT_EQ(options.GetUseGamePad(), 1) << "nothing of the file loads";
        EXPECT_EQ(root.Read("UserData/GameCommonOption.ini"), contents);
        EXPECT_EQ(root.Read("UserData/User_1234_Option_EN.ini"), contents);
    }
    // Counts the captured lines that contain the given text, so a message repeated for the same
    // file would show as 2.
    const auto named = [&log](const std::string& part)
    {
        const std::vector<std::string> lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // Each file was read twice, once in each case, and is still named a single time.
    EXPECT_EQ(named("COptionManager::ReadCommonOptionFile>> Not an INI file("), 1) << "each file once";
    EXPECT_EQ(named("GameCommonOption.ini): its options take their defaults, and the file is left as it is"), 1);
    EXPECT_EQ(named("COptionManager::ReadUserOptionFile>> Not an INI file("), 1);
}

TEST_F(UserOptionFileTest, NoAccountReadsNothing)
{
    general.m_iAccountKey = 0;
    options.ReadUserOptionFile(general);
    // With account 0 the file would have carried this name, so its absence shows that the read did
    // not create one either.
    EXPECT_FALSE(std::filesystem::exists(root.Path() + "/UserData/User_0_Option_EN.ini"));
}
} // namespace

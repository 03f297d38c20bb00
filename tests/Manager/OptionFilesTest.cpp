#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CGeneral.h"
#include "tests/Support/TempDir.h"

namespace
{
// The common option file of a data root, read into the option manager's control options.
class OptionFilesTest : public testing::Test
{
protected:
    void TearDown() override
    {
        options.SetUseGamePad(1);
        options.SetUseCameraInversion(1);
        options.SetSkillNavigation(0);
    }
    void WriteCommonFile(const std::string& contents) const { root.Write("UserData/GameCommonOption.ini", contents); }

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
        options.SetUseGamePad(1);
        options.SetUseCameraInversion(1);
        const std::string version = c.version ? std::string("[Option Info]\nOPTFile Version=") + c.version + "\n" : "";
        WriteCommonFile(version + "[Control Option]\nUseGamePad=0\nUseCameraInversion=0\n");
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
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n[Control Option]\nUseGamePad=x\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetUseGamePad(), 0) << "text that is no number reads as 0";
    EXPECT_EQ(options.GetUseCameraInversion(), 1) << "a missing key reads as 1";
    std::remove((root.Path() + "/UserData/GameCommonOption.ini").c_str());
    options.SetUseCameraInversion(0);
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetUseCameraInversion(), 0) << "no file: nothing loads";
}

TEST_F(OptionFilesTest, TheSkillNavigationGameOptionLoadsWithTheControlOptions)
{
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n[Game Option]\nSkillNavigation=1\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetSkillNavigation(), 1);
    WriteCommonFile("[Option Info]\nOPTFile Version=212\n");
    options.ReadCommonOptionFile(general);
    EXPECT_EQ(options.GetSkillNavigation(), 0) << "a missing key reads as 0";
}
} // namespace

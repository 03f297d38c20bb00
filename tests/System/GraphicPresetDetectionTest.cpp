#include "GameClient/System/GraphicPresetDetection.h"

#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
class GraphicPresetDetectionTest : public ::testing::Test
{
protected:
    void SetAdapter(const std::string& description, const std::string& memory)
    {
        OS::Testing::SetDisplayDevices({{{"szDescription", description}, {"szDisplayMemoryEnglish", memory}}});
    }
    void SetUp() override { root.Write("UserData/readme.txt", ""); } // the user folder exists, its file not yet
    void TearDown() override { OS::Testing::SetDisplayDevices({}); }

    std::string UserValue() const
    {
        return OS::GetPrivateProfileString("My Graphic Card", "My Default Graphic Option", "none",
                                           root.File("UserData/GameCommonOption.ini"));
    }

    Testing::TempDir root;
};

TEST_F(GraphicPresetDetectionTest, AStoredChoiceIsUsedWithoutAskingTheAdapter)
{
    root.Write("UserData/GameCommonOption.ini", "[My Graphic Card]\nMy Default Graphic Option=1\n");
    SetAdapter("Listed Card", "4096 MB");
    root.Write("GameEtc/gpulist.ini", "[Graphic Card]\nListed Card=2\n");
    int32_t preset = -1;
    EXPECT_FALSE(DetectGraphicOption(root.Path(), preset));
    EXPECT_EQ(preset, 1);
}

TEST_F(GraphicPresetDetectionTest, AListedAdapterGivesItsPresetWhichIsRememberedForTheNextStart)
{
    root.Write("GameEtc/gpulist.ini", "[Graphic Card]\nListed Card=2\n");
    SetAdapter("Listed Card", "256 MB");
    int32_t preset = -1;
    EXPECT_TRUE(DetectGraphicOption(root.Path(), preset));
    EXPECT_EQ(preset, 2);
    EXPECT_EQ(UserValue(), "2");
    EXPECT_FALSE(DetectGraphicOption(root.Path(), preset));
    EXPECT_EQ(preset, 2);
}

TEST_F(GraphicPresetDetectionTest, AnUnlistedAdapterIsJudgedByItsMemory)
{
    const std::pair<uint32_t, int32_t> cases[] = {{0, 0}, {512, 0}, {513, 1}, {2047, 1}, {2048, 2}};
    for (const auto& [megabytes, expected] : cases)
        EXPECT_EQ(GraphicPresetForMemory(megabytes), expected) << megabytes;

    SetAdapter("Unlisted Card", "1024 MB");
    int32_t preset = -1;
    EXPECT_TRUE(DetectGraphicOption(root.Path(), preset)); // no gpulist.ini at all
    EXPECT_EQ(preset, 1);
}
} // namespace

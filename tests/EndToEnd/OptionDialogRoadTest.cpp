// The in-game option dialog on the offline road of the shipped program: the console opens it in the test world,
// the sound page's music slider is heard at once through the sound system, apply saves the sound options once
// and keeps the new volume, and cancel brings the applied volume back after another live change.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The console's log lines that start with one of the texts, in their order.
std::vector<std::string> LinesStartingWith(const std::string& console, std::initializer_list<std::string> starts)
{
    std::vector<std::string> lines;
    std::istringstream stream(console);
    for (std::string line; std::getline(stream, line);)
        for (const std::string& start : starts)
            if (const size_t at = line.find(start); at != std::string::npos) lines.push_back(line.substr(at));
    return lines;
}

TEST(OptionDialogRoadTest, AMusicVolumeChangeIsHeardAtOnceApplySavesItOnceAndCancelRestoresTheAppliedOne)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteDataFile("UserData/GameCommonOption.ini",
                         "[Option Info]\r\nOPTFile Version=212\r\n[Sound Option]\r\nSOUND ON=1\r\nSOUND VOL=80\r\n"
                         "BG SOUND ON=1\r\nBG SOUND VOL=80\r\n"
                         // The sample's graphic details match none of the three presets.
                         "[Graphic Option]\r\nGraphicQuality=3\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-dialog.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const std::string output = Testing::Console(result);
    EXPECT_EQ(LinesStartingWith(output, {"SoundState>> "}),
              (std::vector<std::string>{
                  "SoundState>> bgm(TestField) volume(0.64) muted(0) master(1,80) bg(1,80)",
                  "SoundState>> bgm(TestField) volume(0.24) muted(0) master(1,80) bg(1,30)",
                  "SoundState>> bgm(TestField) volume(0.08) muted(0) master(1,80) bg(1,10)",
                  "SoundState>> bgm(TestField) volume(0.24) muted(0) master(1,80) bg(1,30)",
              }));
    EXPECT_EQ(LinesStartingWith(output, {"OptionDialog>> ", "OptionDialog_cl::"}),
              (std::vector<std::string>{"OptionDialog>> open(1) tab(1)", "OptionDialog_cl::ApplyChanges>> saved(4)",
                                        "OptionDialog>> open(0) tab(4)"}))
        << "the second apply found nothing changed";
    EXPECT_NE(client.ReadDataFile("UserData/GameCommonOption.ini").find("BG SOUND VOL=30"), std::string::npos);
}
} // namespace

namespace
{
// The window sound of the option dialog is a UI effect: it plays at the effect group's own volume times the
// master's, before and after the player moves the effect slider.
TEST(OptionDialogRoadTest, TheEffectSliderSetsTheVolumeOfTheNextEffectPlayed)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteDataFile("UserData/GameCommonOption.ini",
                         "[Option Info]\r\nOPTFile Version=212\r\n[Sound Option]\r\nSOUND ON=1\r\nSOUND VOL=80\r\n"
                         "EFF SOUND ON=1\r\nEFF SOUND VOL=100\r\n[Graphic Option]\r\nGraphicQuality=3\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-sound.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const std::vector<std::string> sounds =
        LinesStartingWith(Testing::Console(result), {"[player] sound Sounds/QM_Project UI/Button/Window_Normal "});
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_NE(sounds.front().find("volume(0.80)"), std::string::npos) << sounds.front() << ": effect 100 x master 80";
    EXPECT_NE(sounds.back().find("volume(0.40)"), std::string::npos) << sounds.back() << ": effect 50 x master 80";
}
} // namespace

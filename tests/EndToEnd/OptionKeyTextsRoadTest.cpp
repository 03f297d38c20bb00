// Key texts and the minimap's rotation applied from the in-game option dialog on the offline road of the shipped
// program: with the skill window open, the key page gives "UseSkill1 Key" X and "SkillUI Key" 8 and the game page
// keeps the minimap north up; apply names the new keys on the hot-key bar, in the skill window's three tabs and
// on the quick menu's buttons, and the minimap's compass locks.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// The lines of the console that hold the text, from where it starts.
std::vector<std::string> LinesWith(const std::string& console, const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(console);
    for (std::string line; std::getline(stream, line);)
        if (const size_t at = line.find(text); at != std::string::npos) lines.push_back(line.substr(at));
    return lines;
}

// The last printed call of a movie function, as "Function(arguments)"; empty without one.
std::string LastPrintedCall(const std::string& console, const std::string& function)
{
    const std::vector<std::string> calls = LinesWith(console, "GameContainer: " + function + "(");
    return calls.empty() ? std::string() : calls.back();
}

TEST(OptionKeyTextsRoadTest, AppliedKeysAreNamedOnTheBarTheSkillWindowAndTheQuickMenuAndTheMinimapLocksItsCompass)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-keytexts.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_EQ(LinesWith(text, "KeyBinding>> "), (std::vector<std::string>{"KeyBinding>> 13 X", "KeyBinding>> 45 8"}));
    // Key actions 13 to 27, the two fixed labels and the break skill's key.
    EXPECT_EQ(LastPrintedCall(text, "SetHotKeyName"),
              "GameContainer: SetHotKeyName(u\"X\", u\"2\", u\"3\", u\"4\", u\"5\", u\"6\", u\"Q\", u\"E\", u\"Q\", "
              "u\"E\", u\"1\", u\"2\", u\"3\", u\"4\", u\"5\", u\"Break\", u\"Break II\", u\"7\")");
    EXPECT_EQ(LastPrintedCall(text, "SetSkillKeyText"),
              "GameContainer: SetSkillKeyText(u\"X\", u\"2\", u\"3\", u\"4\", u\"5\", u\"6\")")
        << "the skill window was open";
    EXPECT_EQ(LastPrintedCall(text, "SetAkashicKeyText"),
              "GameContainer: SetAkashicKeyText(u\"1\", u\"2\", u\"3\", u\"4\", u\"5\")");
    EXPECT_EQ(LastPrintedCall(text, "SetSocialKeyText"),
              "GameContainer: SetSocialKeyText(u\"X\", u\"2\", u\"3\", u\"4\", u\"5\", u\"6\")");
    const std::string menu = LastPrintedCall(text, "SetQuickMenuKey");
    ASSERT_FALSE(menu.empty());
    EXPECT_NE(menu.find(", u\"8\", "), std::string::npos) << "the skill window's button names its new key: " << menu;

    const std::vector<std::string> minimap = LinesWith(text, "MapIcons>> minimap scale(");
    ASSERT_EQ(minimap.size(), 3u);
    EXPECT_NE(minimap[0].find("compass(turning)"), std::string::npos) << minimap[0];
    EXPECT_NE(minimap[1].find("compass(turning)"), std::string::npos) << "not applied yet: " << minimap[1];
    EXPECT_NE(minimap[2].find("compass(locked)"), std::string::npos) << minimap[2];
    EXPECT_NE(text.find("OptionDialog>> open(0)"), std::string::npos) << "confirm closed the dialog";
}
} // namespace

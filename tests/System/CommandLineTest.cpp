/*
 * Checks how a command line changes a configuration already read from "General.ini". Most rules
 * sit in one table of cases: for each, the file is written, a configuration is built, the text is
 * parsed and the case's own check looks at the result. Options such as "--port" take the next
 * token as their value, while switches such as "PORT:" carry it in the same token. Separate tests
 * cover what is written back to the file, over-long and null text, the usage question and the
 * search for another running instance.
 */
#include "GameClient/Core/CGeneral.h"

#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Processes.h"
#include "tests/System/GeneralFixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace Testing
{
namespace
{
class CommandLineTest : public GeneralTest
{
protected:
    CommandLineTest() { WriteIni("[Network Info]\nIP=10.0.0.1\nPORT=25001\n[Locale Info]\nLanguage=French\n"); }
};

struct CommandLineCase
{
    const char* name;
    const char* generalLines; // added to the network section of "General.ini"
    const char* commandLine;
    // Runs after the parse and sees the configuration as const, so it can only inspect the result.
    std::function<void(const CGeneral&)> check;
};

// Tokens are applied from left to right, and a stop keeps what was applied before it. Later
// switches win over earlier ones, and switch values are compared without regard to case, though
// option names are not. Numbers are narrowed rather than refused: port 70000 becomes 70000 - 65536
// = 4464, and "abc" becomes 0. Addresses are cut to 42 characters, whether they come from the
// option or the switch.
const CommandLineCase kCases[] = {
    {"address and port override the file", "", "qm.exe --ip 1.2.3.4 --port 1234",
     [](const CGeneral& g)
     {
         EXPECT_STREQ(g.m_szServerIP, "1.2.3.4");
         EXPECT_EQ(g.m_usServerPort, 1234);
     }},
    {"the configured address stays with USE_GENERAL_IP", "USE_GENERAL_IP=1\n",
     "qm.exe --ip 1.2.3.4 --port 1234 --authCode abc",
     [](const CGeneral& g)
     {
         // With USE_GENERAL_IP the values of "--ip" and "--port" are still consumed, though not
         // applied; otherwise the parse would not get as far as "--authCode".
         EXPECT_STREQ(g.m_szServerIP, "10.0.0.1");
         EXPECT_EQ(g.m_usServerPort, 25001);
         EXPECT_EQ(g.GetAuthCode(), "abc");
     }},
    {"the address switch wins over USE_GENERAL_IP", "USE_GENERAL_IP=1\n", "qm.exe IP:5.6.7.8 PORT:4000",
     [](const CGeneral& g)
     {
         // USE_GENERAL_IP holds back only the "--" options; the switch form replaces address and
         // port all the same.
         EXPECT_STREQ(g.m_szServerIP, "5.6.7.8");
         EXPECT_EQ(g.m_usServerPort, 4000);
     }},
    {"a trailing port without value stops the parse", "", "qm.exe --ip 1.2.3.4 --port",
     [](const CGeneral& g)
     {
         // The address came before the incomplete option and stays applied; the port is still the
         // one from the file.
         EXPECT_STREQ(g.m_szServerIP, "1.2.3.4");
         EXPECT_EQ(g.m_usServerPort, 25001);
     }},
    {"an unknown token stops the parse", "", "qm.exe --bogus --ip 1.2.3.4",
     [](const CGeneral& g) { EXPECT_STREQ(g.m_szServerIP, "10.0.0.1"); }},
    {"a port that is not a number is 0", "", "qm.exe --port abc",
     [](const CGeneral& g) { EXPECT_EQ(g.m_usServerPort, 0); }},
    {"a port above 16 bits keeps its low bits", "", "qm.exe --port 70000",
     [](const CGeneral& g) { EXPECT_EQ(g.m_usServerPort, 70000 & 0xFFFF); }},
    {"empty switch values change nothing", "", "qm.exe IP: PORT: GfxFlashLoad: MultiExecuteClient:",
     [](const CGeneral& g)
     {
         // A switch with nothing after its colon is accepted and the parse goes on, so all four
         // values remain as the configuration had them after reading the file.
         EXPECT_STREQ(g.m_szServerIP, "10.0.0.1");
         EXPECT_EQ(g.m_usServerPort, 25001);
         EXPECT_EQ(g.m_byGfxFlashLoad, 1);
         EXPECT_EQ(g.m_byMultiExecuteClient, 0);
     }},
    {"yes in capitals loads movies as gfx", "", "qm.exe GfxFlashLoad:no GfxFlashLoad:YES",
     [](const CGeneral& g) { EXPECT_EQ(g.m_byGfxFlashLoad, 1); }},
    {"any other movie value loads swf", "", "qm.exe GfxFlashLoad:swf",
     [](const CGeneral& g) { EXPECT_EQ(g.m_byGfxFlashLoad, 0); }},
    {"several clients may be allowed", "", "qm.exe MultiExecuteClient:Yes",
     [](const CGeneral& g) { EXPECT_EQ(g.m_byMultiExecuteClient, 1); }},
    {"in-game UI loading: all", "", "qm.exe InGameUILoad:ALL",
     [](const CGeneral& g) { EXPECT_EQ(g.m_iInGameUILoad, 0); }},
    {"in-game UI loading: an unknown mode changes nothing", "", "qm.exe InGameUILoad:all InGameUILoad:some",
     [](const CGeneral& g) { EXPECT_EQ(g.m_iInGameUILoad, 0); }},
    {"in-game UI loading: by type", "", "qm.exe InGameUILoad:all InGameUILoad:usetype",
     [](const CGeneral& g) { EXPECT_EQ(g.m_iInGameUILoad, 1); }},
    {"a switch name inside a token is no switch", "", "qm.exe xIP:1.2.3.4 --port 1234",
     [](const CGeneral& g)
     {
         // "xIP:" matches neither a switch nor an option, so it ends the parse and "--port" after
         // it is not reached. A token of one letter, in contrast, is passed over.
         EXPECT_STREQ(g.m_szServerIP, "10.0.0.1");
         EXPECT_EQ(g.m_usServerPort, 25001);
     }},
    {"the launcher's token is accepted and ignored", "", "qm.exe TallowmereAuthInfo:xyz --port 1234",
     [](const CGeneral& g) { EXPECT_EQ(g.m_usServerPort, 1234); }},
    {"one-letter tokens are skipped", "", "qm.exe x --port 1234",
     [](const CGeneral& g) { EXPECT_EQ(g.m_usServerPort, 1234); }},
    {"option names are case-sensitive", "", "qm.exe --IP 1.2.3.4",
     [](const CGeneral& g) { EXPECT_STREQ(g.m_szServerIP, "10.0.0.1"); }},
    {"an over-long address is cut", "",
     "qm.exe --ip 1234567890123456789012345678901234567890123456789012345678901234567890",
     [](const CGeneral& g) { EXPECT_EQ(std::string(g.m_szServerIP), "123456789012345678901234567890123456789012"); }},
    {"an over-long switch value is cut", "", "qm.exe IP:123456789012345678901234567890123456789012345678901234567890",
     [](const CGeneral& g) { EXPECT_EQ(std::strlen(g.m_szServerIP), 42u); }},
    {"the program alone changes nothing", "", "qm.exe",
     [](const CGeneral& g)
     {
         // A language in the file does not settle the language question by itself: French is
         // configured here and the selection is still needed.
         EXPECT_STREQ(g.m_szServerIP, "10.0.0.1");
         EXPECT_TRUE(g.NeedsLanguageSelection());
     }},
    {"steam mode clears the language question", "", "qm.exe --steam",
     [](const CGeneral& g)
     {
         // Steam mode answers the language question without choosing a language, so the configured
         // French remains.
         EXPECT_EQ(g.GetSignInMode(), 1);
         EXPECT_FALSE(g.NeedsLanguageSelection());
         EXPECT_STREQ(g.m_szLanguage, "French");
     }},
    {"steam and a language both apply", "", "qm.exe --steam --language German",
     [](const CGeneral& g)
     {
         // The options do not exclude each other; a language given after "--steam" still replaces
         // the configured one, name and index together.
         EXPECT_EQ(g.GetSignInMode(), 1);
         EXPECT_STREQ(g.m_szLanguage, "German");
         EXPECT_EQ(g.m_iLanguageIndex, 4);
     }},
    {"an unknown language selects English", "", "qm.exe --language Klingon",
     [](const CGeneral& g)
     {
         // The fallback counts as a choice: name and index both move to English and the question
         // is settled, although the word was not recognised.
         EXPECT_FALSE(g.NeedsLanguageSelection());
         EXPECT_STREQ(g.m_szLanguage, "English");
         EXPECT_EQ(g.m_iLanguageIndex, 5);
     }},
    {"a language without value stops the parse and keeps the question", "", "qm.exe --language",
     [](const CGeneral& g)
     {
         EXPECT_TRUE(g.NeedsLanguageSelection());
         EXPECT_STREQ(g.m_szLanguage, "French");
     }},
};

TEST_F(CommandLineTest, AppliesEachOptionAndSwitchByItsRules)
{
    for (const CommandLineCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The extra lines go before the "[Locale Info]" heading, since an ini line belongs to the
        // section above it. The file is written before Build so that each case starts from its own
        // file values and not from those the previous case parsed.
        WriteIni(std::string("[Network Info]\nIP=10.0.0.1\nPORT=25001\n") + c.generalLines +
                 "[Locale Info]\nLanguage=French\n");
        CGeneral& g = Build();
        g.ParseCommandLineText(c.commandLine);
        c.check(g);
    }
}

TEST_F(CommandLineTest, LanguageFromTheCommandLineIsWrittenToTheFile)
{
    CGeneral& g = Build();
    g.ParseCommandLineText("qm.exe --language nonsense");
    // What reaches the file is the language that was chosen, not the word typed, so "nonsense" is
    // stored as English.
    EXPECT_EQ(Value("Locale Info", "Language"), "English");
    // Reading the common option file is the last recorded call, which pins its place after any
    // others the parse makes.
    EXPECT_EQ(link.calls.back(), "ReadCommonOptionFile");
}

TEST_F(CommandLineTest, AddressAndPortAreNotWrittenBack)
{
    CGeneral& g = Build();
    g.ParseCommandLineText("qm.exe --ip 1.2.3.4 --port 1234");
    // The overrides live only in the configuration object; the next start without them gets the
    // file's address and port again.
    EXPECT_EQ(Value("Network Info", "IP"), "10.0.0.1");
    EXPECT_EQ(Value("Network Info", "PORT"), "25001");
}

TEST_F(CommandLineTest, ReadsTheProcessCommandLine)
{
    const char* argv[] = {"qm.exe", "--port", "1234", "GfxFlashLoad:no"};
    // This command line is shared by the whole process, so the test clears it at the end to keep
    // these arguments from later tests.
    OS::SetCommandLine(4, argv);
    CGeneral& g = Build();
    g.ParseCommandLine();
    EXPECT_EQ(g.m_usServerPort, 1234);
    EXPECT_EQ(g.m_byGfxFlashLoad, 0);
    OS::SetCommandLine(0, nullptr);
}

TEST_F(CommandLineTest, AnOverLongCommandLineIsCutWithoutOverflow)
{
    // The port stands at the front, so it survives the cut that removes part of the long tail.
    const std::string text = "qm.exe --port 1234 " + std::string(20000, 'a');
    CGeneral& g = Build();
    g.ParseCommandLineText(text);
    EXPECT_EQ(g.m_usServerPort, 1234);

    // The filling contains no zero byte, so the length measured below can only come from the
    // terminator the copy writes. One byte of the buffer is reserved for it.
    std::vector<char> buffer(CGeneral::kCommandLineBufferSize, '#');
    CopyCommandLineText(buffer.data(), text.c_str());
    EXPECT_EQ(std::strlen(buffer.data()), CGeneral::kCommandLineBufferSize - 1);
    // Null text must clear the buffer, which still holds the long text of the copy before.
    CopyCommandLineText(buffer.data(), nullptr);
    EXPECT_STREQ(buffer.data(), "");
}

TEST_F(CommandLineTest, SwitchTokensNeedTwoCharacters)
{
    CGeneral& g = Build();
    // The result tells whether the token was taken as a switch, not whether anything changed:
    // "IP:" without a value is accepted, while "--ip" is an option and is turned down here.
    EXPECT_FALSE(g.ParseSwitchToken(nullptr));
    EXPECT_FALSE(g.ParseSwitchToken("I"));
    EXPECT_FALSE(g.ParseSwitchToken("--ip"));
    EXPECT_TRUE(g.ParseSwitchToken("IP:"));
}

TEST(CommandLineUsageTest, AHelpTokenAfterTheProgramAsksForTheUsage)
{
    // The help token may stand anywhere after the first token and must match exactly, in case as
    // well as in dashes.
    const std::pair<const char*, bool> kCommandLines[] = {
        {"qm.exe --help", true},
        {"qm.exe -h", true},
        {"qm.exe --language English MultiExecuteClient:yes --help", true},
        {"qm.exe", false},
        {"", false},
        {"qm.exe --language English", false},
        {"--help", false}, // the program's own name
        {"qm.exe -help", false},
        {"qm.exe --HELP", false},
    };
    for (const auto& [commandLine, asks] : kCommandLines)
    {
        SCOPED_TRACE(commandLine);
        EXPECT_EQ(CGeneral::AsksForUsage(commandLine), asks);
    }
}

TEST(OtherInstanceTest, FindsAnotherProcessByItsExecutableName)
{
    const uint32_t self = OS::GetCurrentProcessId();
    const std::vector<uint32_t> running = OS::FindProcessesByName("CoreTests");
    ASSERT_FALSE(running.empty());
    // Excluding id 0 leaves this test program itself to be found, which works only while it runs
    // under the name "CoreTests".
    EXPECT_NE(CGeneral::IsOtherInstanceRunning("CoreTests", 0), 0u);
    // Another copy of the tests may or may not be running, so the only firm expectation is that
    // the excluded id is not returned.
    const uint32_t other = CGeneral::IsOtherInstanceRunning("CoreTests", self);
    EXPECT_NE(other, self);
    // An empty or null name matches no process, and 0 is the answer for "none found".
    EXPECT_EQ(CGeneral::IsOtherInstanceRunning("", 0), 0u);
    EXPECT_EQ(CGeneral::IsOtherInstanceRunning(nullptr, 0), 0u);
    EXPECT_EQ(CGeneral::IsOtherInstanceRunning("NoSuchProgramAnywhere", 0), 0u);
}
} // namespace
} // namespace Testing

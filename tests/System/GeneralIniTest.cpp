/*
 * Checks how CGeneral reads "General.ini" while it is constructed, what it writes back, and a few
 * of its smaller queries and state changes. A test writes the file, calls Build, then compares the
 * fields, the option link's log and the text on disk. Two sets of fallback values must be kept
 * apart: a missing or older file leaves the constructor's values, such as port 15001 and AUTO 0,
 * while a current file that lacks a key gives the read default, port 25001 and AUTO 1. The
 * quitting test also uses the process's socket and quitting flag, and gives both back at its end.
 */
#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/TextBuffer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/Quitting.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SocketPump.h"
#include "tests/System/GeneralFixture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

namespace Testing
{
namespace
{
using GeneralIniTest = GeneralTest;

// With no "General.ini" the constructor's values stand and are written out at once, so the fields
// and the new file must agree. The version text and the revision come from two other files, which
// therefore have to be in place before Build.
TEST_F(GeneralIniTest, MissingFileStartsInGermanAndIsWrittenWithTheCurrentVersion)
{
    root.Write("Ver.ini", "[Client]\nver=1.0.7\n");
    root.Write("revision.ini", "[Client]\nSVN=11\nRevision=4567\n");
    CGeneral& g = Build();

    EXPECT_STREQ(g.m_szLanguage, "German");
    EXPECT_EQ(g.m_iLanguageIndex, 4);
    EXPECT_EQ(g.m_uiCodePage, 850u);
    EXPECT_EQ(g.m_iFileArchive, 1);
    EXPECT_EQ(g.m_iNetworkMode, 1);
    EXPECT_EQ(g.m_iAuto, 0);
    EXPECT_EQ(g.m_usServerPort, 15001);
    EXPECT_STREQ(g.m_szVersion, "Ver 1.0.7");
    EXPECT_EQ(g.m_iRevision, 4567);
    // German is only the starting value here: the language still counts as not yet selected.
    EXPECT_TRUE(g.NeedsLanguageSelection());

    EXPECT_EQ(Value("System Info", "File Version"), "24");
    EXPECT_EQ(Value("System Info", "File Archive"), "1");
    EXPECT_EQ(Value("Network Info", "PORT"), "15001");
    EXPECT_EQ(Value("Network Info", "AUTO"), "0");
    EXPECT_EQ(Value("Network Info", "MODE"), "1");
    // Compared with the field and not with a literal, so the test does not fix which address is
    // the built-in one.
    EXPECT_EQ(Value("Network Info", "IP"), g.m_szServerIP);
    EXPECT_EQ(Value("Screen", "CHANGEINFO"), "0");
    EXPECT_EQ(Value("Locale Info", "Language"), "German");
    EXPECT_EQ(Value("Network Info", "AccountID"), "<none>");
    // The first letter is left out so that the search finds the word with a capital or a small p.
    EXPECT_EQ(root.Read("General.ini").find("assword"), std::string::npos);
    // The order matters as well as the set. FindResolutionIndex is not in the list, since there
    // was no current file to take a resolution from.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"BuildKeyActions", "ReadCommonOptionFile"}));
}

TEST_F(GeneralIniTest, MissingVersionFilesGiveVersionZero)
{
    WriteIni("");
    CGeneral& g = Build();
    EXPECT_STREQ(g.m_szVersion, "Ver 0");
    EXPECT_EQ(g.m_iRevision, 0);
}

// Version 23 is below the current 24, so the port, address, AUTO and language in the file are
// dropped and the file is rewritten. File Archive is the exception and keeps its 2. The language
// becomes Korean with index 0, not the German that a missing file gives.
TEST_F(GeneralIniTest, OlderFileIsRewrittenWithTheConstructorValues)
{
    root.Write("General.ini", "[System Info]\nFile Version=23\nFile Archive=2\n"
                              "[Network Info]\nPORT=1234\nIP=10.9.8.7\nAUTO=1\n[Locale Info]\nLanguage=English\n");
    CGeneral& g = Build();

    EXPECT_EQ(g.m_usServerPort, 15001);
    EXPECT_EQ(g.m_iAuto, 0);
    EXPECT_EQ(g.m_iFileArchive, 2);
    EXPECT_STREQ(g.m_szLanguage, "Korean");
    EXPECT_EQ(g.m_iLanguageIndex, 0);
    EXPECT_EQ(Value("System Info", "File Version"), "24");
    EXPECT_EQ(Value("Network Info", "PORT"), "15001");
    EXPECT_NE(Value("Network Info", "IP"), "10.9.8.7");
}

// Gives keys from many sections values that mostly differ from their defaults, so a key that is
// not read shows up as a wrong field. CHANGEINFO is left out, because a set one would be cleared
// in the file and break the comparison at the end.
TEST_F(GeneralIniTest, CurrentFileIsReadWithoutBeingRewritten)
{
    WriteIni("[Network Info]\nMODE=0\nAUTO=3\nCHARACTER=2\nIP=10.1.2.3\nPORT=25010\nAccountID=ria\nLatency=5\n"
             "SelectServer=4\nSaveAuth=1\nUSE_GENERAL_IP=1\n"
             "[Sound Info]\nFMODDesigner=1\n[Locale Info]\nLanguage=French\n"
             "[Lobby Info]\nCameraTargetZ=95.5\nCameraPosX=1\nCameraPosY=-300\nCameraPosZ=120\n"
             "[GameOption]\nSSAO=0\n[ETC]\nTime Of Day=3\n"
             "[Test Info]\nTestSceneType=2\nTestScene=20002\nTestClass=4\nTestDeath=1\nMinimumEffect=1\n"
             "TestScenePosX=5\nPRIORLOAD=1\nMakeNotExistFileList=1\n[Class_3]\nItemID_5=123456\n");
    // Taken before Build, so that a write during construction would show as a difference in the
    // text.
    const std::string before = root.Read("General.ini");
    CGeneral& g = Build();

    EXPECT_EQ(g.m_iNetworkMode, 0);
    EXPECT_EQ(g.m_iAuto, 3);
    EXPECT_EQ(g.m_usCharacter, 2);
    EXPECT_STREQ(g.m_szServerIP, "10.1.2.3");
    EXPECT_EQ(g.m_usServerPort, 25010);
    EXPECT_STREQ(g.m_szAccountID, "ria");
    EXPECT_EQ(g.m_uiLatency, 5u);
    EXPECT_EQ(g.m_uiSelectServer, 4u);
    EXPECT_EQ(g.m_bySaveAuth, 1);
    EXPECT_EQ(g.m_byUseGeneralIP, 1);
    EXPECT_EQ(g.m_byFMODDesigner, 1);
    EXPECT_STREQ(g.m_szLanguage, "French");
    EXPECT_EQ(g.m_iLanguageIndex, 6);
    float position[3];
    float target[3];
    g.GetLobbyCamera(position, target);
    // The position takes its three coordinates from the file, while the target has only its height
    // there: x and y are 0 and z is 95.5.
    EXPECT_EQ((std::vector<float>{position[0], position[1], position[2], target[0], target[1], target[2]}),
              (std::vector<float>{1, -300, 120, 0, 0, 95.5f}));
    EXPECT_EQ(g.m_iSSAO, 0);
    EXPECT_EQ(g.m_iTimeOfDay, 3);
    EXPECT_EQ(g.m_iTestSceneType, 2);
    EXPECT_EQ(g.m_iTestScene, 20002);
    EXPECT_EQ(g.m_iTestClass, 4);
    EXPECT_EQ(g.m_iTestDeath, 1);
    EXPECT_EQ(g.m_iMinimumEffect, 1);
    EXPECT_EQ(g.m_fTestScenePosX, 5.0f);
    // The file sets TestScenePosX alone, so Y falls back to its own read default and is not
    // affected by its neighbour.
    EXPECT_EQ(g.m_fTestScenePosY, -310.0f);
    EXPECT_EQ(g.m_byPriorLoad, 1);
    EXPECT_EQ(g.m_byMakeNotExistFileList, 1);
    // The arguments are slot first, then class: slot 5 of class 3 is the key ItemID_5 in the
    // section [Class_3].
    EXPECT_EQ(g.GetTestItemId(5, 3), 123456);
    EXPECT_EQ(root.Read("General.ini"), before);
}

// Each case: the lines of a current "General.ini" and what the configuration holds after reading it.
struct ReadCase
{
    const char* name;
    const char* lines;
    // Receives the finished configuration and makes the expectations itself, so a case can check
    // as many fields as its rule touches.
    std::function<void(const CGeneral&)> check;
};

// The lines follow the [System Info] header that WriteIni puts first, which is why the
// ScriptInstructionLimit and ExternalChatCommands cases need no header. The cases cover missing
// keys, text that is no number, values out of range, narrowing to 16 bits, cut texts, languages
// and the frame-rate cap.
const ReadCase kReadCases[] = {
    {"missing keys give the read defaults", "",
     [](const CGeneral& g)
     {
         // A missing key in a current file gives 1 here, whereas a missing file leaves 0; the port
         // differs in the same way, 25001 against 15001.
         EXPECT_EQ(g.m_iAuto, 1);
         EXPECT_EQ(g.m_usServerPort, 25001);
         EXPECT_EQ(g.m_uiLatency, 1u);
         EXPECT_EQ(g.m_uiSelectServer, 65535u);
         EXPECT_EQ(g.m_iScreenWidth, 1280);
         EXPECT_EQ(g.m_iScreenHeight, 720);
         EXPECT_EQ(g.m_iTestScene, 10001);
         EXPECT_EQ(g.m_fTestScenePosZ, 110.0f);
         EXPECT_EQ(g.m_fCameraTargetZ, 90.0f);
         EXPECT_STREQ(g.m_szLanguage, "");
         EXPECT_EQ(g.m_iLanguageIndex, 0);
     }},
    {"non-numbers read as 0", "[Network Info]\nMODE=abc\nPORT=port\n[Test Info]\nTestScene=x1\nTestScenePosX=far\n",
     [](const CGeneral& g)
     {
         // Text that does not start as a number becomes 0 and not the key's default: PORT=port
         // gives 0, although a missing PORT gives 25001.
         EXPECT_EQ(g.m_iNetworkMode, 0);
         EXPECT_EQ(g.m_usServerPort, 0);
         EXPECT_EQ(g.m_iTestScene, 0);
         EXPECT_EQ(g.m_fTestScenePosX, 0.0f);
     }},
    {"a width beyond the desktop is cut to it", "[Screen]\nWIDTH=4000\nHEIGHT=3000\nSCREENMODE=2\n",
     [](const CGeneral& g)
     {
         // Width and height are each limited to the desktop, here 1920 by 1080, so 4000 by 3000
         // becomes exactly that size. The valid mode 2 is kept.
         EXPECT_EQ(g.m_iScreenWidth, 1920);
         EXPECT_EQ(g.m_iScreenHeight, 1080);
         EXPECT_EQ(g.m_iScreenMode, 2);
     }},
    {"absurd sizes and modes give the defaults", "[Screen]\nWIDTH=-5\nHEIGHT=0\nSCREENMODE=7\n",
     [](const CGeneral& g)
     {
         // Sizes of zero or less are not clamped to a smallest size but replaced by 1280 by 720,
         // and the unknown mode 7 by 0.
         EXPECT_EQ(g.m_iScreenWidth, 1280);
         EXPECT_EQ(g.m_iScreenHeight, 720);
         EXPECT_EQ(g.m_iScreenMode, 0);
     }},
    {"numbers beyond what their conversion holds give the read defaults",
     "[Test Info]\nTestScene=99999999999999\nTestDeath=-99999999999\nTestScenePosY=1e39\n"
     "[Network Info]\nPORT=4294967297\n",
     [](const CGeneral& g)
     {
         // Here the default applies, not 0 and not the low bits. 4294967297 is 2^32 + 1, so plain
         // truncation would give port 1 where 25001 is expected; 1e39 is beyond the largest float,
         // about 3.4e38.
         EXPECT_EQ(g.m_iTestScene, 10001);
         EXPECT_EQ(g.m_iTestDeath, 0);
         EXPECT_EQ(g.m_fTestScenePosY, -310.0f);
         EXPECT_EQ(g.m_usServerPort, 25001);
     }},
    {"the 32-bit limits themselves are read", "[Test Info]\nTestScene=2147483647\nTestDeath=-2147483648\n",
     [](const CGeneral& g)
     {
         // The range check must include both ends: one step further and the defaults of the case
         // above would apply.
         EXPECT_EQ(g.m_iTestScene, INT32_MAX);
         EXPECT_EQ(g.m_iTestDeath, INT32_MIN);
     }},
    {"16-bit values keep their low bits", "[Network Info]\nPORT=70000\nSelectServer=-1\nCHARACTER=65537\n",
     [](const CGeneral& g)
     {
         // These numbers fit in 32 bits, so no default applies and narrowing keeps the remainder:
         // 70000 - 65536 = 4464 for the port, -1 becomes 65535, and 65537 becomes 1.
         EXPECT_EQ(g.m_usServerPort, 70000 & 0xFFFF);
         EXPECT_EQ(g.m_uiSelectServer, 65535u);
         EXPECT_EQ(g.m_usCharacter, 1);
     }},
    {"over-long texts are cut to their buffers",
     "[Network Info]\nIP=123456789012345678901234567890123456789012345\n"
     "AccountID=abcdefghijabcdefghijabcdefghijabcdefghijXYZ\n",
     [](const CGeneral& g)
     {
         // The 45 digits are cut to 42 characters and the 43 letters to 40, which drops the XYZ;
         // both texts still end with their terminator.
         EXPECT_EQ(std::strlen(g.m_szServerIP), 42u);
         EXPECT_EQ(std::string(g.m_szAccountID), "abcdefghijabcdefghijabcdefghijabcdefghij");
     }},
    {"a language in lower case is accepted", "[Locale Info]\nLanguage=english\n",
     [](const CGeneral& g)
     {
         // The name is matched without regard to case but stored as the file spells it, so code
         // that compares the text must ignore case too.
         EXPECT_STREQ(g.m_szLanguage, "english");
         EXPECT_EQ(g.m_iLanguageIndex, 5);
         EXPECT_TRUE(g.NeedsLanguageSelection());
     }},
    {"Korean is not selectable", "[Locale Info]\nLanguage=Korean\n",
     [](const CGeneral& g)
     {
         // The text is emptied as for an unknown name, and index 0 is also what an unknown name
         // gives, so the index alone does not tell the two apart.
         EXPECT_STREQ(g.m_szLanguage, "");
         EXPECT_EQ(g.m_iLanguageIndex, 0);
         EXPECT_EQ(g.m_uiCodePage, 949u);
     }},
    {"an unknown language gives index 0", "[Locale Info]\nLanguage=Klingon\n",
     [](const CGeneral& g)
     {
         EXPECT_STREQ(g.m_szLanguage, "");
         EXPECT_EQ(g.m_iLanguageIndex, 0);
     }},
    {"FPS has no effect outside test-client mode 1", "[Test Info]\nFPS=30\nTestClient=0\n",
     [](const CGeneral& g) { EXPECT_FLOAT_EQ(g.GetMinimumFrameTime(), 1.0f / 120.1f); }},
    {"FPS caps the frame rate in test-client mode 1", "[Test Info]\nFPS=30\nTestClient=1\n",
     [](const CGeneral& g) { EXPECT_FLOAT_EQ(g.GetMinimumFrameTime(), 1.0f / 30.0f); }},
    {"FPS has no effect in test-client mode 2", "[Test Info]\nFPS=30\nTestClient=2\n",
     [](const CGeneral& g) { EXPECT_FLOAT_EQ(g.GetMinimumFrameTime(), 1.0f / 120.1f); }},
    {"a negative FPS is no cap", "[Test Info]\nFPS=-30\nTestClient=1\n",
     [](const CGeneral& g) { EXPECT_FLOAT_EQ(g.GetMinimumFrameTime(), 1.0f / 120.1f); }},
    {"the script instruction limit is read", "ScriptInstructionLimit=5000\n",
     [](const CGeneral& g) { EXPECT_EQ(g.m_uiScriptInstructionLimit, 5000u); }},
    {"no script instruction limit gives the default", "",
     [](const CGeneral& g) { EXPECT_EQ(g.m_uiScriptInstructionLimit, VScriptCallLimit::kDefaultInstructionLimit); }},
    {"a script instruction limit of 0 keeps the default", "ScriptInstructionLimit=0\n",
     [](const CGeneral& g) { EXPECT_EQ(g.m_uiScriptInstructionLimit, VScriptCallLimit::kDefaultInstructionLimit); }},
    {"a negative script instruction limit keeps the default", "ScriptInstructionLimit=-5\n",
     [](const CGeneral& g) { EXPECT_EQ(g.m_uiScriptInstructionLimit, VScriptCallLimit::kDefaultInstructionLimit); }},
    {"a script instruction limit that is no number keeps the default", "ScriptInstructionLimit=none\n",
     [](const CGeneral& g) { EXPECT_EQ(g.m_uiScriptInstructionLimit, VScriptCallLimit::kDefaultInstructionLimit); }},
    {"other programs' chat commands are refused unless the developer switch is set", "",
     [](const CGeneral& g) { EXPECT_EQ(g.m_iExternalChatCommands, 0); }},
    {"the developer switch for other programs' chat commands is read", "ExternalChatCommands=1\n",
     [](const CGeneral& g) { EXPECT_EQ(g.m_iExternalChatCommands, 1); }},
};

// Runs the table in one test, with a new file and a new configuration for each row. The fixture's
// link is shared by the rows, so what an earlier row recorded in it is still there.
TEST_F(GeneralIniTest, ReadsEachKeyByItsRules)
{
    for (const ReadCase& c : kReadCases)
    {
        SCOPED_TRACE(c.name);
        WriteIni(c.lines);
        c.check(Build());
    }
}

// CHANGEINFO=1 makes the quality and anti-aliasing keys count for one start. The file's switch
// goes back to 0 during construction, while the field stays 1 so the running program can still see
// that an override took place.
TEST_F(GeneralIniTest, ScreenOverrideIsAppliedOnceAndClearedInTheFile)
{
    WriteIni("[Screen]\nCHANGEINFO=1\nQUALITY=2\nANTIALIASING=0\n");
    CGeneral& g = Build();
    EXPECT_EQ(g.m_byChangeInfo, 1);
    EXPECT_EQ(g.m_iQuality, 2);
    EXPECT_EQ(g.m_byAntiAliasing, 0);
    EXPECT_EQ(Value("Screen", "CHANGEINFO"), "0");
    EXPECT_EQ(Value("Screen", "QUALITY"), "2");
}

// The same keys with the switch at 0 are ignored: quality and anti-aliasing stay at the 1 the
// object starts with, although the file says 2 and 0.
TEST_F(GeneralIniTest, ScreenWithoutOverrideKeepsTheObjectsPreset)
{
    WriteIni("[Screen]\nCHANGEINFO=0\nQUALITY=2\nANTIALIASING=0\n");
    CGeneral& g = Build();
    EXPECT_EQ(g.m_iQuality, 1);
    EXPECT_EQ(g.m_byAntiAliasing, 1);
}

// What is read must also be handed on to the option model. The screen mode shows up in the link's
// graphics alone, because its setter adds no entry to the log.
TEST_F(GeneralIniTest, ResolutionAndTestValuesReachTheOptionModel)
{
    WriteIni("[Screen]\nWIDTH=1600\nHEIGHT=900\nSCREENMODE=1\n"
             "[Test Info]\nTestClient=1\nAttackToCameraDir=0\nUseEvadeByDoubleClick=1\n");
    Build();
    EXPECT_EQ(link.graphics.width, 1600);
    EXPECT_EQ(link.graphics.height, 900);
    EXPECT_EQ(link.graphics.screenMode, 1);
    // The two flags differ on purpose: equal values would hide arguments passed in the wrong
    // order.
    EXPECT_EQ(link.controlTestValues, std::make_pair(false, true));
    EXPECT_EQ(link.calls, (std::vector<std::string>{"BuildKeyActions", "FindResolutionIndex", "ReadCommonOptionFile",
                                                    "SetControlTestValues"}));
}

// The value is narrowed when it is read, so the next write puts 65535 in the file and not the -1
// that stood there.
TEST_F(GeneralIniTest, SelectedServerIsWrittenBackAsItsSixteenBitValue)
{
    WriteIni("[Network Info]\nSelectServer=-1\n");
    CGeneral& g = Build();
    g.WriteGeneralIni();
    EXPECT_EQ(Value("Network Info", "SelectServer"), "65535");
    g.m_uiSelectServer = 3;
    g.WriteGeneralIni();
    EXPECT_EQ(Value("Network Info", "SelectServer"), "3");
}

TEST_F(GeneralIniTest, AccountNameIsKeptOnlyWhileSaveAccountIsOn)
{
    WriteIni("[Network Info]\nSaveAuth=1\nAccountID=ria\n");
    CGeneral& g = Build();
    CopyTextBuffer(g.m_szAccountID, "ria2");
    g.WriteGeneralIni();
    EXPECT_EQ(Value("Network Info", "AccountID"), "ria2");
    EXPECT_EQ(Value("Network Info", "SaveAuth"), "1");

    g.m_bySaveAuth = 0;
    g.WriteGeneralIni();
    // With the switch off the key is removed and not merely emptied; an empty value would read
    // back as an empty text, not as the marker.
    EXPECT_EQ(Value("Network Info", "AccountID"), "<none>");
    EXPECT_EQ(Value("Network Info", "SaveAuth"), "0");
}

TEST_F(GeneralIniTest, AnAccountNameCannotWriteFurtherKeys)
{
    WriteIni("[Network Info]\nSaveAuth=1\nIP=10.0.0.1\n");
    CGeneral& g = Build();
    // The text is 29 characters long and fits in the 40 the buffer holds, so all of it reaches the
    // writer and it is the writing that has to stop at the line break.
    CopyTextBuffer(g.m_szAccountID, "ria\n[Network Info]\nIP=6.6.6.6");
    g.WriteGeneralIni();
    EXPECT_EQ(Value("Network Info", "AccountID"), "ria");
    EXPECT_EQ(Value("Network Info", "IP"), "10.0.0.1");
    // Searches the raw text, since Value would not show a second IP key further down or one in a
    // repeated section.
    EXPECT_EQ(root.Read("General.ini").find("6.6.6.6"), std::string::npos);
}

// The option model is the source for the five screen keys on a write. It is changed after Build,
// so these numbers can have come from neither the file nor the constructor. Keys that the write
// does not own, even in a section unknown to the configuration, must survive it.
TEST_F(GeneralIniTest, WriteTakesTheScreenFromTheOptionModelAndKeepsOtherKeys)
{
    WriteIni("[Test Info]\nTestScene=777\n[Custom]\nMine=1\n");
    CGeneral& g = Build();
    link.graphics = {1440, 900, 2, 0, 1};
    g.WriteGeneralIni();
    EXPECT_EQ(Value("Screen", "WIDTH"), "1440");
    EXPECT_EQ(Value("Screen", "HEIGHT"), "900");
    EXPECT_EQ(Value("Screen", "SCREENMODE"), "2");
    EXPECT_EQ(Value("Screen", "QUALITY"), "0");
    EXPECT_EQ(Value("Screen", "ANTIALIASING"), "1");
    EXPECT_EQ(Value("Test Info", "TestScene"), "777");
    EXPECT_EQ(Value("Custom", "Mine"), "1");
}

// A number that does not fit is reported and replaced in memory, but the user's text stays in the
// file. The key's read default is 0, which differs from the 1 a missing file leaves.
TEST_F(GeneralIniTest, AValueOutOfRangeIsNamedOnceTakesItsDefaultAndStaysInTheFileAsWritten)
{
    WriteIni("File Archive=4294967297\n[Network Info]\nMODE=0\n");
    LogCapture log;
    CGeneral& g = Build();
    // Setting the language writes the file, which gives a second chance to report the value again
    // or to overwrite it; the checks below rule out both.
    g.SetLanguage("English");

    EXPECT_EQ(g.m_iFileArchive, 0);
    EXPECT_EQ(g.m_iNetworkMode, 0);
    const std::string line =
        "ReadNumberText>> Value out of range in " + Ini() + ": [System Info] File Archive=4294967297, 0 used instead";
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1);
    EXPECT_EQ(Value("System Info", "File Archive"), "4294967297");
    EXPECT_EQ(Value("Locale Info", "Language"), "English") << "the rest of the file is written";
    EXPECT_EQ(Value("Network Info", "MODE"), "0");
}

// The line names the default that applies, not a 0 that would switch the limit off.
TEST_F(GeneralIniTest, AScriptInstructionLimitOutOfRangeIsNamedWithTheDefaultThatApplies)
{
    // The limit has its own default, so the message has to print that constant where the File
    // Archive message prints 0.
    WriteIni("ScriptInstructionLimit=99999999999\n[Network Info]\nMODE=0\n");
    LogCapture log;
    CGeneral& g = Build();
    EXPECT_EQ(g.m_uiScriptInstructionLimit, VScriptCallLimit::kDefaultInstructionLimit);
    EXPECT_TRUE(log.Contains("ReadNumberText>> Value out of range in " + Ini() +
                             ": [System Info] ScriptInstructionLimit=99999999999, " +
                             std::to_string(VScriptCallLimit::kDefaultInstructionLimit) + " used instead"));
}

TEST_F(GeneralIniTest, AFileThatIsNoIniFileIsNamedReadAsDefaultsAndLeftAsItIs)
{
    // A program's first bytes, with a section header in them by chance.
    const char bytes[] = "\x7f"
                         "ELF\x02\x01\x01\0\0\0\n[System Info]\nFile Archive=3\n[Network Info]\nMODE=0\n";
    // The length is passed because the bytes contain zeros, at which a plain C string would end;
    // the subtracted 1 is the literal's own terminator. The literal is split after \x7f since a
    // hex escape would otherwise take in the E that follows.
    const std::string notIni(bytes, sizeof bytes - 1);
    root.Write("General.ini", notIni);
    LogCapture log;
    CGeneral& g = Build();
    g.SetLanguage("English");
    // Both ways of writing are tried, the one inside SetLanguage and the direct one, and neither
    // may touch the file.
    g.WriteGeneralIni();

    // The bytes contain File Archive=3 and MODE=0 under proper headers, so 0 and 1 show that
    // nothing was picked out of them.
    EXPECT_EQ(g.m_iFileArchive, 0);
    EXPECT_EQ(g.m_iNetworkMode, 1);
    EXPECT_STREQ(g.m_szLanguage, "English");
    EXPECT_TRUE(log.Contains("ReadGeneralIni>> Not an INI file(" + Ini() +
                             "): every setting takes its default, and the file is left as it is"));
    EXPECT_EQ(root.Read("General.ini"), notIni);
}

TEST_F(GeneralIniTest, UnwritableFileKeepsTheSettingsInMemory)
{
    // Writing a file below that path turns "General.ini" itself into a directory, which can be
    // neither read nor replaced as a file. The constructor's values then stay in use, as with a
    // missing file.
    root.Write("General.ini/blocked", "");
    CGeneral& g = Build();
    EXPECT_EQ(g.m_usServerPort, 15001);
    EXPECT_EQ(g.m_iAuto, 0);
    EXPECT_TRUE(std::filesystem::is_directory(Ini()));
}

TEST_F(GeneralIniTest, TestMonsterHitPointsAreReadOnEveryCall)
{
    WriteIni("");
    CGeneral& g = Build();
    EXPECT_EQ(g.GetTestMonsterHP(), 10000);
    // Changes the file behind the object's back: a value cached at construction would still give
    // 10000 on the next call.
    OS::WritePrivateProfileString("Test Info", "TestMonsterHP", "250", Ini());
    EXPECT_EQ(g.GetTestMonsterHP(), 250);
}

// Slots run from 0 to 11 and classes from 1 to 7. The first two rows read the corners of that
// range, and the others step just outside it on one side at a time.
TEST_F(GeneralIniTest, TestItemIdsOutsideTheirRangeAreZero)
{
    WriteIni("[Class_1]\nItemID_0=11\n[Class_7]\nItemID_11=77\n");
    const CGeneral& g = Build();
    const struct
    {
        int32_t slot, characterClass, id;
    } cases[] = {{0, 1, 11}, {11, 7, 77}, {0, 0, 0}, {0, 8, 0}, {12, 1, 0}, {-1, 1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.slot << "/" << c.characterClass);
        EXPECT_EQ(g.GetTestItemId(c.slot, c.characterClass), c.id);
    }
}

// Indexes 3, 4 and 5 are on and no key in the file is involved. The extreme values check that the
// range test comes before any lookup.
TEST_F(GeneralIniTest, FeatureSwitchesAreFixedAndOutsideIndexesAreOff)
{
    WriteIni("");
    const CGeneral& g = Build();
    const struct
    {
        int32_t index;
        bool on;
    } cases[] = {{0, false}, {1, false}, {2, false},  {3, true},    {4, true},          {5, true},
                 {6, false}, {7, false}, {-1, false}, {100, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(g.GetFeatureSwitch(c.index), c.on);
    }
}

TEST_F(GeneralIniTest, ShutDownMessageIsPendingUntilCleared)
{
    WriteIni("");
    CGeneral& g = Build();
    EXPECT_FALSE(g.HasShutDownMessage());
    // Code 0 is a valid message, so whether one is pending cannot be judged from the code.
    g.SetShutDownMessage(0, u"maintenance");
    EXPECT_TRUE(g.HasShutDownMessage());
    // A second message replaces the first, and a null text counts as an empty one.
    g.SetShutDownMessage(5, nullptr);
    int32_t code = 0;
    // Starts with some text, to prove that the call overwrites it even when the message is empty.
    std::u16string text = u"x";
    g.GetShutDownMessage(code, text);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(text, u"");
    // Reading the message leaves it pending; clearing it is a separate step.
    EXPECT_TRUE(g.HasShutDownMessage());
    g.ClearShutDownMessage();
    EXPECT_FALSE(g.HasShutDownMessage());
}

// The leave request is sent when four conditions hold together: network mode 1, test client 0, a
// client that is ready, and an account key other than 0. The first row meets them all, and the
// other rows break one each.
TEST_F(GeneralIniTest, QuittingTellsTheServerOnlyAfterALoginOnAServer)
{
    WriteIni("");
    CGeneral& g = Build();
    Testing::ProtocolPeer server;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // The socket is the process's: a test before may have shut it down with the program it ran.
    ASSERT_TRUE(socket.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
    ASSERT_TRUE(socket.ConnectLogin("127.0.0.1", server.Port()));
    ASSERT_TRUE(Testing::PumpSocket(socket, [&] { return socket.IsConnected(); }));
    const struct
    {
        const char* name;
        int32_t networkMode, testClient;
        uint8_t ready;
        int32_t accountKey;
        size_t requests;
    } cases[] = {
        {"logged in on a server", 1, 0, 1, 42, 1},
        {"no server", 0, 0, 1, 42, 0},
        {"test client", 1, 1, 1, 42, 0},
        {"not in a world", 1, 0, 0, 42, 0},
        {"no login", 1, 0, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The connection is shared by the rows, so the messages of the row before must not be
        // counted again.
        server.ClearReceived();
        g.m_iNetworkMode = c.networkMode;
        g.m_iTestClient = c.testClient;
        g.m_byClientReady = c.ready;
        g.m_iAccountKey = c.accountKey;
        PrepareQuit(g);
        EXPECT_TRUE(IsQuitting());
        // Waits just where a message is due; in the other rows the wait could end in nothing but a
        // timeout.
        if (c.requests > 0) { EXPECT_TRUE(server.WaitFor(4, 25)) << "the world leave request (4,25)"; }
        // Gives an unwanted or doubled message time to arrive before the counts are taken.
        Testing::PumpSocketFor(socket, std::chrono::milliseconds(50));
        EXPECT_EQ(server.ReceivedOf(4, 25).size(), c.requests);
        // The total must match as well, so no other kind of message may go out while quitting.
        EXPECT_EQ(server.Received().size(), c.requests);
    }
    Testing::GiveBackSocket(socket);
    ClearQuitting(); // the quitting flag is the process's: later tests run a live client
}

// Within 0 to 2 the scale is 2 minus the quality, so the lowest quality shrinks textures the most.
// Outside that range it is 0, the same as for the best quality.
TEST_F(GeneralIniTest, TextureQualityGivesTheDownScale)
{
    WriteIni("");
    CGeneral& g = Build();
    const std::pair<int32_t, int32_t> cases[] = {{0, 2}, {1, 1}, {2, 0}, {-1, 0}, {9, 0}};
    for (const auto& [quality, downScale] : cases)
    {
        g.ApplyTextureQuality(quality);
        EXPECT_EQ(g.GetTextureDownScale(), downScale) << quality;
    }
}
} // namespace
} // namespace Testing

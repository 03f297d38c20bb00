#include "Platform/Engine/PlayerScriptParser.h"

#include "Platform/Engine/VisInput.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Kind = PlayerCommand::Kind;

PlayerCommand Command(Kind kind, int32_t line = 1)
{
    PlayerCommand command;
    command.kind = kind;
    command.line = line;
    return command;
}

PlayerCommand Key(Kind kind, int32_t key, bool mouseButton = false)
{
    PlayerCommand command = Command(kind);
    command.key = key;
    command.mouseButton = mouseButton;
    return command;
}

PlayerCommand Named(Kind kind, std::string movie, std::string name, double seconds = 0.0)
{
    PlayerCommand command = Command(kind);
    command.movie = std::move(movie);
    command.name = std::move(name);
    command.seconds = seconds;
    return command;
}

PlayerCommand AskedEveryFrame(std::string text, double seconds, std::string consoleLine)
{
    PlayerCommand command = Named(Kind::WaitConsole, "", std::move(text), seconds);
    command.consoleLine = std::move(consoleLine);
    return command;
}

PlayerCommand Click(std::string movie, std::string method, std::vector<ScaleformScriptArg> args)
{
    PlayerCommand command = Named(Kind::Click, std::move(movie), std::move(method));
    command.args = std::move(args);
    return command;
}

PlayerCommand Frames(uint64_t frames)
{
    PlayerCommand command = Command(Kind::WaitFrames);
    command.frames = frames;
    return command;
}

PlayerCommand Move(double x, double y)
{
    PlayerCommand command = Command(Kind::MoveMouse);
    command.moveX = x;
    command.moveY = y;
    return command;
}

PlayerCommand Point(int32_t x, int32_t y)
{
    PlayerCommand command = Command(Kind::PointMouse);
    command.pointX = x;
    command.pointY = y;
    return command;
}

PlayerCommand Wheel(int32_t notches)
{
    PlayerCommand command = Command(Kind::TurnWheel);
    command.notches = notches;
    return command;
}

PlayerCommand PadControl(uint32_t control, double value)
{
    PlayerCommand command = Command(Kind::PadControl);
    command.padControl = control;
    command.padValue = value;
    return command;
}

struct GoodLine
{
    const char* name;
    const char* text;
    PlayerCommand expected;
};

TEST(PlayerScriptParserTest, EachCommandReadsItsArguments)
{
    const GoodLine kLines[] = {
        {"a letter in any case", "press a", Key(Kind::Press, 'A')},
        {"a digit", "release 7", Key(Kind::Release, '7')},
        {"a named key", "tap Escape", Key(Kind::Tap, VGLK::kEscape)},
        {"an arrow", "press left", Key(Kind::Press, VGLK::kLeft)},
        {"a modifier", "press CTRL", Key(Kind::Press, VGLK::kLeftCtrl)},
        {"the last function key", "tap F12", Key(Kind::Tap, VGLK::kF1 + 11)},
        {"a mouse button", "press mouse_right", Key(Kind::Press, VMouseButton::kRight, true)},
        {"a click with every kind of argument", "click loginScene onClickLogin \"my name\" 42 -1 0.5 true FALSE",
         Click("loginScene", "onClickLogin", {"my name", 42, -1, 0.5, true, false})},
        {"a click without arguments", "click serverSelect onClickOk", Click("serverSelect", "onClickOk", {})},
        {"a quoted number stays text", "click m f \"42\"", Click("m", "f", {"42"})},
        {"a click with an array of objects",
         "click chatting ChattingMessageSend \"look [Gem]\" [{start: 5, size: 5, type: 1, id: \"9001\"}] 1",
         Click("chatting", "ChattingMessageSend",
               {"look [Gem]",
                ArrayArg({ObjectArg({{"start", 5}, {"size", 5}, {"type", 1}, {"id", "9001"}})}), 1})},
        {"brackets without blanks, nested and empty", "click m f [[],{},[true,\"a b\",-0.5]] {list: [1]}",
         Click("m", "f",
               {ArrayArg({ArrayArg({}), ObjectArg({}), ArrayArg({true, "a b", -0.5})}),
                ObjectArg({{"list", ArrayArg({1})}})})},
        {"a bracket inside a text is a character", "click m f \"[x\"", Click("m", "f", {"[x"})},
        {"the console line as it stands", "console  echo \"a  b", Named(Kind::Console, "", "echo \"a  b")},
        {"frames", "wait frames 5", Frames(5)},
        {"no frames", "wait frames 0", Frames(0)},
        {"seconds", "wait seconds 0.5", Named(Kind::WaitSeconds, "", "", 0.5)},
        {"a log line with the default limit", "wait log \"Wrong district ID\"",
         Named(Kind::WaitLog, "", "Wrong district ID", PlayerScriptParser::kDefaultWaitLimit)},
        {"a log line with a limit", "wait log LoadLobbyWorld 2", Named(Kind::WaitLog, "", "LoadLobbyWorld", 2.0)},
        {"a call with a limit", "WAIT CALL loginScene SetText 2.5",
         Named(Kind::WaitCall, "loginScene", "SetText", 2.5)},
        {"a call with the default limit", "wait call loginScene SetText",
         Named(Kind::WaitCall, "loginScene", "SetText", PlayerScriptParser::kDefaultWaitLimit)},
        {"a scene with the default limit", "wait scene PlayScene",
         Named(Kind::WaitScene, "", "PlayScene", PlayerScriptParser::kDefaultWaitLimit)},
        {"a scene with a limit", "Wait Scene LoginScene 90", Named(Kind::WaitScene, "", "LoginScene", 90.0)},
        {"a console line asked every frame, its words joined by single blanks",
         "wait console \"state(1 Wait) target(-1)\" 20 MonsterAiState   7",
         AskedEveryFrame("state(1 Wait) target(-1)", 20.0, "MonsterAiState 7")},
        {"print scene", "print scene", Command(Kind::PrintScene)},
        {"print player", "PRINT PLAYER", Command(Kind::PrintPlayer)},
        {"print ui", "  print   ui  ", Command(Kind::PrintUi)},
        {"print screen", "print screen", Command(Kind::PrintScreen)},
        {"print sounds", "print sounds", Command(Kind::PrintSounds)},
        {"every call of a function", "print calls party AddParty", Named(Kind::PrintCalls, "party", "AddParty")},
        {"every call with its arrays' elements", "print contents party AddParty",
         Named(Kind::PrintContents, "party", "AddParty")},
        {"a member of a movie", "print member ranking RankingListDialog.RaidPage.RankingList.dataProvider",
         Named(Kind::PrintMember, "ranking", "RankingListDialog.RaidPage.RankingList.dataProvider")},
        {"quit with a Windows line end", "quit\r", Command(Kind::Quit)},
        {"a mouse movement", "move 0.25 -1", Move(0.25, -1.0)},
        {"the cursor at a pixel", "point 960 540", Point(960, 540)},
        {"the wheel down", "wheel -3", Wheel(-3)},
        {"the wheel up", "WHEEL 2", Wheel(2)},
        {"a pad plugged in", "pad connect \"Wireless Controller\"",
         Named(Kind::PadConnect, "", "Wireless Controller")},
        {"the pad pulled out", "Pad Disconnect", Command(Kind::PadDisconnect)},
        {"a pad stick pushed", "pad control 18 1", PadControl(18, 1.0)},
        {"a pad stick pushed back", "pad control 17 -0.5", PadControl(17, -0.5)},
    };
    for (const GoodLine& c : kLines)
    {
        SCOPED_TRACE(c.name);
        PlayerScriptParser parser;
        ASSERT_TRUE(parser.ParseText(c.text)) << parser.GetError();
        EXPECT_EQ(parser.GetCommands(), std::vector<PlayerCommand>{c.expected});
    }
}

TEST(PlayerScriptParserTest, BlankAndCommentLinesAreSkippedAndCommandsKeepTheirLineNumbers)
{
    PlayerScriptParser parser;
    ASSERT_TRUE(parser.ParseText("\xEF\xBB\xBF# the login road\r\n\r\n   \n  # indented comment\npress A\n\nquit"));
    PlayerCommand press = Key(Kind::Press, 'A');
    press.line = 5;
    EXPECT_EQ(parser.GetCommands(), (std::vector<PlayerCommand>{press, Command(Kind::Quit, 7)}));
}

struct BadLine
{
    const char* name;
    const char* text;
    int32_t line;
    const char* reason;
};

TEST(PlayerScriptParserTest, ABadLineGivesItsNumberAndReasonAndNoCommands)
{
    const BadLine kLines[] = {
        {"unknown word", "jump A", 1, "unknown command \"jump\""},
        {"unknown wait", "wait hours 2", 1, "unknown command \"wait hours\""},
        {"a wait alone", "wait", 1, "unknown command \"wait\""},
        {"the line number counts skipped lines", "# start\n\npress A\nfly", 4, "unknown command \"fly\""},
        {"a key missing", "press", 1, "wrong arguments, expected: press KEY"},
        {"two keys", "tap A B", 1, "wrong arguments, expected: tap KEY"},
        {"a movement along one axis", "move 0.5", 1, "wrong arguments, expected: move DX DY"},
        {"a movement in words", "move left 1", 1, "bad number \"left\""},
        {"the cursor off the screen's top left", "point -1 5", 1, "bad pixel \"-1\""},
        {"the cursor between pixels", "point 10 5.5", 1, "bad pixel \"5.5\""},
        {"no notches", "wheel 0", 1, "bad number of notches \"0\""},
        {"part of a notch", "wheel 1.5", 1, "bad number of notches \"1.5\""},
        {"a pad without a name", "pad connect", 1, "wrong arguments, expected: pad connect NAME"},
        {"a pad control the pad lacks", "pad control 30 1", 1, "bad pad control \"30\" (0 to 29)"},
        {"part of a pad control", "pad control 1.5 1", 1, "bad pad control \"1.5\" (0 to 29)"},
        {"a pad control value in words", "pad control 3 up", 1, "bad number \"up\""},
        {"a click without method", "click loginScene", 1, "wrong arguments, expected: click MOVIE METHOD [ARG...]"},
        {"an empty console line", "console   ", 1, "wrong arguments, expected: console LINE..."},
        {"frames missing", "wait frames", 1, "wrong arguments, expected: wait frames N"},
        {"a log wait with two limits", "wait log \"a\" 1 2", 1, "wrong arguments, expected: wait log \"TEXT\" [S]"},
        {"a call wait without function", "wait call loginScene", 1,
         "wrong arguments, expected: wait call MOVIE FUNCTION [S]"},
        {"print ui with more", "print ui now", 1, "wrong arguments, expected: print ui"},
        {"a scene wait without a scene", "wait scene", 1, "wrong arguments, expected: wait scene NAME [S]"},
        {"a console wait without its console line", "wait console \"x\" 5", 1,
         "wrong arguments, expected: wait console \"TEXT\" S LINE..."},
        {"a console wait with a limit in words", "wait console x long MonsterAiState", 1, "bad number \"long\""},
        {"a scene wait with a limit in words", "wait scene PlayScene long", 1, "bad number \"long\""},
        {"print player of someone", "print player Wren", 1, "wrong arguments, expected: print player"},
        {"quit with more", "quit now", 1, "wrong arguments, expected: quit"},
        {"frames in words", "wait frames five", 1, "bad number \"five\""},
        {"negative frames", "wait frames -1", 1, "bad number \"-1\""},
        {"part of a frame", "wait frames 1.5", 1, "bad number \"1.5\""},
        {"frames beyond counting", "wait frames 99999999999999999999", 1, "bad number \"99999999999999999999\""},
        {"negative seconds", "wait seconds -2", 1, "bad number \"-2\""},
        {"a point without digits", "wait seconds 1.", 1, "bad number \"1.\""},
        {"a limit in words", "wait call loginScene SetText soon", 1, "bad number \"soon\""},
        {"an unknown key", "press FOO", 1, "unknown key \"FOO\""},
        {"a function key past twelve", "tap F13", 1, "unknown key \"F13\""},
        {"a function key with a leading zero", "tap F01", 1, "unknown key \"F01\""},
        {"a click argument that is no value", "click loginScene onClick yes", 1,
         "bad argument \"yes\" (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})"},
        {"a malformed number", "click loginScene onClick 4x2", 1,
         "bad argument \"4x2\" (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})"},
        {"an array left open", "click m f [1, 2", 1, "unterminated bracket"},
        {"an object member without a name", "click m f {: 1}", 1,
         "bad argument \"{: 1}\" (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})"},
        {"a word in an array", "click m f [1, two]", 1,
         "bad argument \"[1, two]\" (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})"},
        {"something after the brackets", "click m f [1]x", 1,
         "bad argument \"[1]x\" (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})"},
        {"an unterminated quote", "press A\nclick loginScene onClick \"my text", 2, "unterminated quote"},
    };
    for (const BadLine& c : kLines)
    {
        SCOPED_TRACE(c.name);
        PlayerScriptParser parser;
        EXPECT_FALSE(parser.ParseText(c.text));
        EXPECT_EQ(parser.GetErrorLine(), c.line);
        EXPECT_EQ(parser.GetError(), c.reason);
        EXPECT_TRUE(parser.GetCommands().empty());
    }
}

TEST(PlayerScriptParserTest, AFileThatCannotBeReadIsAnErrorOfLineZero)
{
    const Testing::TempDir dir;
    dir.Write("folder/inside.txt", "quit\n");
    for (const std::string& path : {dir.File("missing.txt"), dir.File("folder")})
    {
        SCOPED_TRACE(path);
        PlayerScriptParser parser;
        EXPECT_FALSE(parser.ParseFile(path));
        EXPECT_EQ(parser.GetErrorLine(), 0);
        EXPECT_EQ(parser.GetError(), "cannot read the file");
    }
}

TEST(PlayerScriptParserTest, AFileIsReadWhole)
{
    const Testing::TempDir dir;
    PlayerScriptParser parser;
    ASSERT_TRUE(parser.ParseFile(dir.Write("empty.txt", "")));
    EXPECT_TRUE(parser.GetCommands().empty());
    ASSERT_TRUE(parser.ParseFile(dir.Write("road.txt", "wait frames 5\nquit\n")));
    EXPECT_EQ(parser.GetCommands(), (std::vector<PlayerCommand>{Frames(5), Command(Kind::Quit, 2)}));
}
} // namespace

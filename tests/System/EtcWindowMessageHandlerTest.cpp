/*
 * Exercises the handler of copy-data messages that another window sends to the game's main window.
 * The fixture registers a handler, creates a peer window and sends bytes in its name; the messages
 * wait until the window messages are processed, and then the tests look at the replies the peer
 * got or at the commands that reached the runner. A list request is answered from the loaded game
 * tables, while a chat command must pass a setting and several checks of its text. Because
 * delivery waits, a test can close the peer between sending and handling.
 */
#include "GameClient/System/EtcWindowMessageHandler.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Lays the text out as raw bytes of two-byte units, with a zero unit at the end unless told
// otherwise. "/who" gives 10 bytes with its terminator and 8 without, the count the unterminated
// case expects in the log. The vector starts zeroed, so the terminator needs no write of its own.
std::vector<uint8_t> Utf16Bytes(const std::u16string& text, bool terminated = true)
{
    std::vector<uint8_t> bytes((text.size() + (terminated ? 1 : 0)) * sizeof(char16_t), 0);
    std::memcpy(bytes.data(), text.data(), text.size() * sizeof(char16_t));
    return bytes;
}

// Keeps the terminator as a last zero unit of the text, so a reply without one would compare
// unequal. The division drops an odd last byte.
std::u16string ReplyText(const OS::Testing::ReceivedCopyData& reply)
{
    std::u16string text(reply.bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), reply.bytes.data(), text.size() * sizeof(char16_t));
    return text;
}

tb_UI_String UiText(uint16_t id, const std::u16string& text)
{
    tb_UI_String row;
    row.id = id;
    row.text.assign(text);
    return row;
}

// The sub-name goes into textId28; the list shows that text in brackets behind the maze's name.
tb_Maze_Info Maze(uint16_t id, uint16_t nameTextId, uint16_t subNameTextId, uint8_t difficulty)
{
    tb_Maze_Info maze;
    maze.id = id;
    maze.nameTextId = nameTextId;
    maze.textId28 = subNameTextId;
    maze.difficulty = difficulty;
    return maze;
}

tb_district District(int16_t id, uint16_t nameTextId)
{
    tb_district district;
    district.id = id;
    district.nameTextId = nameTextId;
    return district;
}

bool HasLineWith(const Testing::LogCapture& log, const std::string& part)
{
    for (const std::string& line : log.Lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class EtcWindowMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        OS::Testing::ResetWindow();
        // Has to come before a test writes its own tables, since those replace some of the files
        // written here.
        Testing::WriteEmptyTables(m_root);
        m_handler.Register();
        // Collects the commands instead of running them, so a test can compare exactly what was
        // let through.
        m_handler.SetChatCommandRunner([this](const std::u16string& text) { m_commands.push_back(text); });
        m_peer = OS::Testing::CreatePeerWindow();
    }
    void TearDown() override
    {
        // Also runs after tests that closed the peer themselves, so destroying it twice has to be
        // harmless.
        OS::Testing::DestroyPeerWindow(m_peer);
        OS::Testing::TakeShownMessages();
    }

    // Reads the tables from the files, so it must follow the WriteTable calls. A failed ASSERT
    // leaves this helper but not the test that called it.
    void LoadTables() { ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(m_root))); }

    // Queues one message and handles it at once, so the result can be checked as soon as this
    // returns. Tests that need to act between the two steps call SendCopyData themselves.
    void Send(uint32_t kind, std::vector<uint8_t> bytes)
    {
        ASSERT_TRUE(OS::SendCopyData(OS::kMainWindow, m_peer, kind, std::move(bytes)));
        Vision::ProcessWindowMessages();
    }

    Testing::TempDir m_root;
    EtcWindowMessageHandler m_handler;
    std::vector<std::u16string> m_commands;
    OS::WindowHandle m_peer = OS::kNoWindow;
};

TEST_F(EtcWindowMessageHandlerTest, ListReplyCarriesDistrictsAndMazesInKeyOrder)
{
    Testing::WriteTable(m_root, "tb_UI_String",
                        std::vector<tb_UI_String>{UiText(10, u"Town"), UiText(11, u"Field"), UiText(20, u"Tower"),
                                                  UiText(21, u"Floor 1"), UiText(22, u"Cave"), UiText(23, u"B1")});
    Testing::WriteTable(m_root, "tb_district",
                        std::vector<tb_district>{District(3, 10), District(-1, 11), District(5, 99)});
    Testing::WriteTable(m_root, "tb_Maze_Info",
                        std::vector<tb_Maze_Info>{Maze(1002, 22, 23, 7), Maze(1001, 20, 21, 1), Maze(1003, 20, 98, 0)});
    LoadTables();

    Send(EtcWindowMessageHandler::kKindListRequest, {});
    const auto replies = OS::Testing::TakeReceivedCopyData(m_peer);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].sender, OS::kMainWindow);
    EXPECT_EQ(replies[0].kind, EtcWindowMessageHandler::kKindListReply);
    // Districts come first and then mazes, each by ascending id, with a comma after every entry.
    // The id -1 sorts before 3, so ids compare as signed. District 5 and maze 1003 are left out
    // because their texts 99 and 98 do not exist. Difficulty 1 reads Hard, and 7 reads Unknown.
    const std::u16string expected = u"-1,Field,3,Town,1001,Tower[Floor 1][Hard],1002,Cave[B1][Unknown],";
    EXPECT_EQ(replies[0].bytes, Utf16Bytes(expected));
    EXPECT_EQ(ReplyText(replies[0]), expected + u'\0');
}

TEST_F(EtcWindowMessageHandlerTest, EmptyTablesGiveAnEmptyTextAndAClosedWindowGetsNothing)
{
    LoadTables();
    Send(EtcWindowMessageHandler::kKindListRequest, {});
    const auto replies = OS::Testing::TakeReceivedCopyData(m_peer);
    ASSERT_EQ(replies.size(), 1u);
    // An empty list is still answered; the reply is then just the terminator, one unit of two zero
    // bytes.
    EXPECT_EQ(replies[0].bytes, (std::vector<uint8_t>{0, 0}));

    // The window still exists when the request is queued but is gone when it is handled.
    ASSERT_TRUE(OS::SendCopyData(OS::kMainWindow, m_peer, EtcWindowMessageHandler::kKindListRequest, {}));
    OS::Testing::DestroyPeerWindow(m_peer);
    Vision::ProcessWindowMessages();
    EXPECT_TRUE(OS::Testing::TakeReceivedCopyData(m_peer).empty());
}

TEST_F(EtcWindowMessageHandlerTest, ChatCommandsRunOnlyWhenAllowedAndWhenTheirTextIsSound)
{
    // A slash and kMaxCommandUnits - 1 letters make the longest text that is accepted; the last
    // case adds one letter to it and is refused.
    const std::u16string longest = u"/" + std::u16string(EtcWindowMessageHandler::kMaxCommandUnits - 1, u'x');
    struct Case
    {
        const char* name;
        bool allowed;
        std::vector<uint8_t> bytes;
        std::vector<std::u16string> run;
        // Null where a case expects no particular log line; the log is then not searched.
        const char* log;
    };
    std::vector<uint8_t> oddCount = Utf16Bytes(u"/who");
    // Makes 11 bytes: five whole units, terminator included, and one byte left over.
    oddCount.push_back(0x41);
    const Case cases[] = {
        {"a slash command runs", true, Utf16Bytes(u"/sector open"), {u"/sector open"}, nullptr},
        {"text after the terminator is not read", true, Utf16Bytes(u"/a\0/b"), {u"/a"}, nullptr},
        {"an odd byte count reads whole units only", true, oddCount, {u"/who"}, nullptr},
        {"without the leading slash nothing runs", true, Utf16Bytes(u"sector open"), {}, nullptr},
        {"refused while the developer setting is off", false, Utf16Bytes(u"/who"), {}, "refused"},
        {"an unterminated text is refused", true, Utf16Bytes(u"/who", false), {}, "Unterminated text(8 bytes)"},
        {"no bytes at all", true, {}, {}, "Unterminated text(0 bytes)"},
        {"the longest text runs", true, Utf16Bytes(longest), {longest}, nullptr},
        {"a longer one is refused", true, Utf16Bytes(longest + u"x"), {}, "Text too long(513 units)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_commands.clear();
        m_handler.SetExternalChatCommandsAllowed(c.allowed);
        // Made anew for each case, so that a line logged by an earlier one cannot satisfy this
        // one.
        Testing::LogCapture log;
        Send(EtcWindowMessageHandler::kKindChatCommand, c.bytes);
        EXPECT_EQ(m_commands, c.run);
        EXPECT_TRUE(!c.log || HasLineWith(log, c.log));
        // A chat command gets no reply, whether it was run or refused.
        EXPECT_TRUE(OS::Testing::TakeReceivedCopyData(m_peer).empty());
    }

    m_commands.clear();
    m_handler.SetExternalChatCommandsAllowed(true);
    // The setting is on and the text would pass, so the closed sender is what stops this command.
    ASSERT_TRUE(
        OS::SendCopyData(OS::kMainWindow, m_peer, EtcWindowMessageHandler::kKindChatCommand, Utf16Bytes(u"/who")));
    OS::Testing::DestroyPeerWindow(m_peer);
    Vision::ProcessWindowMessages();
    EXPECT_TRUE(m_commands.empty()) << "a sender that is no window is not trusted";
}

// With commands allowed and a valid slash text, the kind alone decides that nothing runs and
// nothing is answered.
TEST_F(EtcWindowMessageHandlerTest, OtherKindsAreIgnored)
{
    m_handler.SetExternalChatCommandsAllowed(true);
    Send(3, Utf16Bytes(u"/who"));
    Send(0, Utf16Bytes(u"/who"));
    EXPECT_TRUE(m_commands.empty());
    EXPECT_TRUE(OS::Testing::TakeReceivedCopyData(m_peer).empty());
}
} // namespace

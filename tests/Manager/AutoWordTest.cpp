// The chat auto words: the per-user option file gives the nine texts and the two switches; a text goes out as a
// normal chat line only while the player has company (another party member from a party message, or a force),
// "UseAutoWord" is 0 and the text is not empty, shown to everyone with "AutoWordShow" 1, else to the company.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr uint32_t kMate = 301;

struct SentLine
{
    uint8_t kind = 0;
    std::u16string text;
    bool operator==(const SentLine&) const = default;
};

// The option manager, party, force manager and packet socket are singletons that outlive a test,
// so the fixture fills them in SetUp and clears them in TearDown. A sent word travels over the
// real socket to a local peer, and the tests judge what that peer received.
class AutoWordTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The per-user file belongs to the account of the login result.
        general.m_iAccountKey = 1234;
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        // A party or force left behind would count as company in the next test. Loading a chat
        // section without keys then replaces the options this test loaded, and the socket is given
        // back last.
        CParty::GetInstance().DeleteParty();
        CForceMgr::GetInstance().Clear();
        WriteChatOptions("");
        Testing::GiveBackSocket(socket);
    }
    // Options go through the real file and loader instead of being set directly. A key left out of
    // a new file falls back to its default: the table test below gets 0 for "AutoWordShow" right
    // after a case that set it to 1.
    void WriteChatOptions(const std::string& keys, const char* version = "212")
    {
        root.Write("UserData/" + general.GetUserOptionFileName(general.m_iAccountKey),
                   std::string("[Option Info]\nOPTFile Version=") + version + "\n[Chat Option]\n" + keys);
        // The file holds chat options only: the keys it would unbind stay as they were.
        const CKeyOption keptKeys = COptionManager::GetInstance().GetKeyOption();
        options.ReadUserOptionFile(general);
        COptionManager::GetInstance().GetKeyOption() = keptKeys;
    }
    // The entry value decides whether the member counts as company: the cases below send a word
    // with entry 1 and none with entry 2.
    static void AddMate(int32_t entry)
    {
        SPartyInfo mate;
        mate.entry = entry;
        mate.memberId = kMate;
        CParty::GetInstance().AddMember(mate);
    }
    std::vector<SentLine> Sent()
    {
        // The peer receives asynchronously, so the wait gives a message time to arrive. It also
        // gives an unwanted message time to show up, without which the cases that expect nothing
        // would prove little.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<SentLine> lines;
        // This returns everything received since the connection was made, not just the newest
        // line, so a test that sends repeatedly must cut off the earlier ones itself.
        for (const auto& message : peer.ReceivedOf(7, 1))
        {
            Testing::PeerReader reader = message.Reader();
            SentLine line;
            line.kind = reader.U8();
            line.text = reader.WStr();
            EXPECT_EQ(reader.U8(), 0) << "no item links";
            lines.push_back(line);
        }
        return lines;
    }

    Testing::TempDir root;
    // Built from the path of root, so root has to stay declared before it.
    CGeneral general{root.Path()};
    COptionManager& options = COptionManager::GetInstance();
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
};

TEST_F(AutoWordTest, TheWordsAndSwitchesComeFromTheChatOptionsOfARecentFile)
{
    WriteChatOptions("UseAutoWord=1\nAutoWordShow=1\nAutoWordMSG_0=Hello\nAutoWordMSG_8=Bye\n");
    const CChattingOption& chat = options.GetChatOption();
    EXPECT_EQ(chat.GetAutoWordFlag(0), 1);
    EXPECT_EQ(chat.GetAutoWordFlag(1), 1);
    EXPECT_EQ(chat.GetAutoWordFlag(2), 0);
    EXPECT_EQ(chat.GetAutoWord(0), u"Hello");
    EXPECT_EQ(chat.GetAutoWord(8), u"Bye");
    EXPECT_EQ(chat.GetAutoWord(9), u"") << "beyond the nine words";
    WriteChatOptions("AutoWordMSG_0=Old\n", "202");
    EXPECT_EQ(options.GetChatOption().GetAutoWord(0), u"Hello") << "a file too old loads nothing";
}

TEST_F(AutoWordTest, AWordGoesOutOnlyWithCompanyAndTheWordsSwitchedOn)
{
    struct Case
    {
        const char* name;
        const char* keys;
        int32_t mateEntry; // 0: no party
        bool force;
        int32_t index;
        std::vector<SentLine> sent;
    };
    // The kind byte is 1 for a line to everyone and 3 for one to the company. Each case differs
    // from a sending one in a single condition, so an empty result points at that condition.
    const Case cases[] = {
        {"a mate, shown to all", "AutoWordShow=1\nAutoWordMSG_2=Going in\n", 1, false, 2, {{1, u"Going in"}}},
        {"a mate, shown to the company", "AutoWordMSG_2=Going in\n", 1, false, 2, {{3, u"Going in"}}},
        {"the words switched off", "UseAutoWord=1\nAutoWordMSG_2=Going in\n", 1, false, 2, {}},
        {"an empty word", "AutoWordMSG_2=Going in\n", 1, false, 3, {}},
        {"an index beyond the words", "AutoWordMSG_2=Going in\n", 1, false, 9, {}},
        {"only a supporter in the party", "AutoWordMSG_2=Going in\n", 2, false, 2, {}},
        {"no party, no force", "AutoWordMSG_2=Going in\n", 0, false, 2, {}},
        {"a force without a party", "AutoWordMSG_2=Going in\n", 0, true, 2, {{3, u"Going in"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteChatOptions(c.keys);
        if (c.mateEntry != 0) AddMate(c.mateEntry);
        if (c.force) CForceMgr::GetInstance().SetForce(77, {kMate});
        // Sent() is cumulative, so the count taken before the send marks where this case's own
        // lines begin.
        const size_t before = peer.ReceivedOf(7, 1).size();
        options.SendAutoWordMessage(c.index);
        std::vector<SentLine> sent = Sent();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(sent, c.sent);
        // Without this the mate of one case would still be company in the later case that has no
        // party.
        CParty::GetInstance().DeleteParty();
        CForceMgr::GetInstance().Clear();
    }
}

TEST_F(AutoWordTest, ALongWordIsCutTo255CharactersAndLoggedWithItsIndex)
{
    // The option file gives at most 259 characters of a value.
    WriteChatOptions("AutoWordMSG_4=" + std::string(300, 'a') + "\n");
    AddMate(1);
    // The capture has to exist before the send, or the log line would be missed.
    Testing::LogCapture log;
    options.SendAutoWordMessage(4);
    const std::vector<SentLine> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, std::u16string(255, u'a'));
    EXPECT_TRUE(log.Contains("Send Auto Word Message[4] : " + std::string(259, 'a') + "\\n"));
}
} // namespace

// The check of every server a message names as the next peer: only a well-formed host of the configured set
// with a port is accepted, and each answer is logged with the caller's name.
#include "GameClient/Network/ServerPeerCheck.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ServerPeerCheckTest : public testing::Test
{
protected:
    // The check is one shared instance, so hosts left by one test would still be configured in the
    // next. Clearing before and after each test gives each an empty set and leaves none behind.
    void SetUp() override { check.ClearConfiguredHosts(); }
    void TearDown() override { check.ClearConfiguredHosts(); }
    ServerPeerCheck& check = ServerPeerCheck::GetInstance();
};

TEST_F(ServerPeerCheckTest, OnlyAWellFormedConfiguredHostWithAPortIsAccepted)
{
    ASSERT_TRUE(check.AddConfiguredHost("127.0.0.1"));
    ASSERT_TRUE(check.AddConfiguredHost("zone.example.net"));
    struct Case
    {
        const char* name;
        std::string host;
        uint16_t port;
        bool accepted;
    };
    const Case cases[] = {
        {"a configured address", "127.0.0.1", 25001, true},
        {"a configured name, in other case", "Zone.Example.NET", 7000, true},
        {"port 0", "127.0.0.1", 0, false},
        {"a host outside the set", "10.0.0.9", 25001, false},
        {"an empty host", "", 25001, false},
        {"a host with a space", "127.0.0.1 ", 25001, false},
        {"a host with a control character", "127.0.0.1\n", 25001, false},
        {"a host with a port in it", "127.0.0.1:80", 25001, false},
        {"a leading dot", ".127.0.0.1", 25001, false},
        {"a trailing dash", "zone.example.net-", 25001, false},
        {"a host too long", std::string(254, 'a'), 25001, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check.Accepts(c.host, c.port, "Caller"), c.accepted);
    }
}

TEST_F(ServerPeerCheckTest, WithoutAConfiguredServerNothingIsAccepted)
{
    // SetUp has just emptied the set, so a well-formed address with a good port is still refused:
    // an empty set means nobody, not everybody.
    EXPECT_FALSE(check.Accepts("127.0.0.1", 25001, "Caller"));
}

TEST_F(ServerPeerCheckTest, AMalformedHostIsNotConfiguredAndAHostGivenTwiceIsKeptOnce)
{
    EXPECT_FALSE(check.AddConfiguredHost("bad host"));
    EXPECT_TRUE(check.AddConfiguredHost("127.0.0.1"));
    // Adding a host again still returns true; the size below shows that the set did not grow.
    EXPECT_TRUE(check.AddConfiguredHost("127.0.0.1"));
    EXPECT_EQ(check.GetConfiguredHosts().size(), 1u);
}

TEST_F(ServerPeerCheckTest, EveryAnswerIsLoggedWithTheCaller)
{
    check.AddConfiguredHost("127.0.0.1");
    // The capture has to exist before the two calls whose lines it is asked for.
    Testing::LogCapture log;
    check.Accepts("10.0.0.9", 25001, "HandOver");
    check.Accepts("127.0.0.1", 25001, "HandOver");
    // The third argument of Accepts becomes the prefix of the line, and a refusal also gives its
    // reason.
    EXPECT_TRUE(log.Contains("HandOver>> refused peer(10.0.0.9:25001): host not configured"));
    EXPECT_TRUE(log.Contains("HandOver>> hand-over to peer(127.0.0.1:25001)"));
}
} // namespace

/*
 * Installs made-up adapter lists to check filtering and the choice of local address, then reads
 * the machine's real list. The installed list is shared state, so the fixture puts the system's
 * own back after each test.
 */
#include "Platform/OS/NetworkAdapters.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
class NetworkAdaptersTest : public ::testing::Test
{
protected:
    void TearDown() override { OS::Testing::UseSystemNetworkAdapters(); }
};

TEST_F(NetworkAdaptersTest, AdaptersLeaveLoopbackOutAndTheLocalAddressPrefersOthers)
{
    OS::NetworkAdapter loopback{"lo", {}, {"127.0.0.1"}, true, true};
    OS::NetworkAdapter down{"eth1", {2, 0, 0, 0, 0, 1}, {"10.0.0.9"}, false, false};
    OS::NetworkAdapter wired{"eth0", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, {"192.0.2.10"}, false, true};
    OS::Testing::SetNetworkAdapters(std::vector<OS::NetworkAdapter>{loopback, down, wired});
    std::vector<OS::NetworkAdapter> adapters;
    ASSERT_TRUE(OS::GetNetworkAdapters(adapters));
    // Only loopback is dropped; the adapter that is down stays listed.
    EXPECT_EQ(adapters, (std::vector<OS::NetworkAdapter>{down, wired}));
    // The address of eth1 comes earlier but is passed over because that adapter is down.
    EXPECT_EQ(OS::GetLocalIpv4Address(), "192.0.2.10");

    OS::Testing::SetNetworkAdapters(std::vector<OS::NetworkAdapter>{loopback});
    EXPECT_EQ(OS::GetLocalIpv4Address(), "127.0.0.1");
    // Nullopt stands for a failed query: the call returns false and also clears the two entries
    // left in the vector.
    OS::Testing::SetNetworkAdapters(std::nullopt);
    EXPECT_FALSE(OS::GetNetworkAdapters(adapters));
    EXPECT_TRUE(adapters.empty());
    EXPECT_EQ(OS::GetLocalIpv4Address(), "");
}

TEST_F(NetworkAdaptersTest, TheSystemListIsReadable)
{
    std::vector<OS::NetworkAdapter> adapters;
    EXPECT_TRUE(OS::GetNetworkAdapters(adapters));
    for (const OS::NetworkAdapter& adapter : adapters)
        EXPECT_FALSE(adapter.loopback) << adapter.name;
}
} // namespace

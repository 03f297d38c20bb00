// Secrets do not outlive their request: what the transport gives back to the heap holds no copy of a password.
#include "tests/Network/HeapWatch.h"
#include "tests/Network/NetworkFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr const char kPassword[] = "Pw7Qz-x9Lm";

class SecretWipeTest : public Testing::NetworkTest
{
protected:
    // The password as it stands in a request, and as it stands scrambled on the wire at any of the key's three
    // phases.
    std::vector<std::string> PasswordCopies() const
    {
        std::vector<std::string> copies{kPassword};
        for (size_t phase = 0; phase < 3; ++phase)
        {
            std::string scrambled = std::string(phase, '\0') + kPassword;
            peer.Scramble(2, reinterpret_cast<uint8_t*>(scrambled.data()), scrambled.size());
            copies.push_back(scrambled.substr(phase));
        }
        return copies;
    }

    static bool WaitUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 5000; ++i)
        {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

// Whether the password request went out at once or was held under the packet lock, sent or dropped with the
// socket, neither its pooled send buffer nor the held copy of it goes back to the heap holding the password.
TEST_F(SecretWipeTest, APasswordLeavesNoCopyInTheMemoryTheTransportGivesBack)
{
    struct Case
    {
        const char* name;
        bool held;
        bool sent;
    };
    const Case kCases[] = {
        {"sent at once", false, true},
        {"held under the packet lock, then sent", true, true},
        {"held under the packet lock and dropped with the socket", true, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        peer.ClearReceived();
        auto client = std::make_unique<CQMSocket>();
        ASSERT_TRUE(client->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
        ASSERT_TRUE(client->Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(Testing::PumpSocket(*client, [&] { return client->IsConnected(); }));
        std::vector<std::string> copies = PasswordCopies();
        size_t found = 0;
        {
            Testing::HeapWatch::Lookout lookout(std::move(copies));
            char request[] = "\x01"
                             "Pw7Qz-x9Lm";
            client->SetPacketLock(c.held ? 1 : 0);
            client->send_eSUB_CMD_SECOND_PASSWORD(request);
            if (c.sent)
            {
                client->SetPacketLock(0);
                ASSERT_TRUE(peer.WaitForMessages(1));
                // Only the posted receive is still out once the send has completed.
                ASSERT_TRUE(WaitUntil([&] { return client->GetIoBuffersInUse() == 1; }));
            }
            client.reset();
            found = lookout.Found();
        }
        EXPECT_EQ(found, 0u);
        EXPECT_EQ(peer.Received().size(), c.sent ? 1u : 0u);
    }
}
} // namespace

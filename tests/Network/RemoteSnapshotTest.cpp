#include "GameClient/Network/RemoteSnapshot.h"

#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes what it was offered into a shared journal, so the order across observers shows.
class JournalScene : public RemoteSnapshotObserver
{
public:
    JournalScene(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void OnPacketError(IRemoteSnapshot& snapshot, uint16_t code) override
    {
        XPacket* packet = snapshot.GetPacket();
        m_journal.push_back(m_name + (packet ? " error " + std::to_string(packet->ReadInt16()) : " error none"));
        snapshot.TakePacket();
    }
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override
    {
        if (during)
            during();
        XPacket* packet = snapshot.GetPacket();
        const int first = packet->ReadByte();
        const int again = snapshot.GetPacket()->ReadByte();
        m_journal.push_back(m_name + " " + std::to_string(main) + "/" + std::to_string(command.sub) + " " +
                            std::to_string(first) + " " + std::to_string(again));
        return true;
    }

    // What the observer does first when it is offered a message.
    std::function<void()> during;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

struct Message
{
    explicit Message(std::vector<uint8_t> payloadBytes) : bytes(std::move(payloadBytes))
    {
        packet->InitFromReceived(nullptr, bytes.data(), bytes.size());
        packet->SetPosition(2);
    }
    std::vector<uint8_t> bytes;
    std::unique_ptr<XPacket> packet = std::make_unique<XPacket>();
};

class RemoteSnapshotTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        hub.Detach(&login);
        hub.Detach(&play);
    }
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    std::vector<std::string> journal;
    JournalScene login{"login", journal};
    JournalScene play{"play", journal};
};

TEST_F(RemoteSnapshotTest, EveryObserverIsOfferedTheMessageInRegistrationOrder)
{
    hub.Attach(&login);
    hub.Attach(&play);
    hub.Attach(&login);
    Message message({4, 9, 77});
    hub.SetCurrentPacket(message.packet.get());
    hub.Notify(4, 9);
    EXPECT_EQ(journal, (std::vector<std::string>{"login 4/9 77 77", "play 4/9 77 77"}))
        << "each GetPacket starts from the first field again";
}

TEST_F(RemoteSnapshotTest, DetachRemovesTheOneEntryAndKeepsTheOrder)
{
    hub.Attach(&login);
    hub.Attach(&play);
    hub.Detach(&login);
    hub.Detach(&login);
    EXPECT_EQ(hub.GetObservers(), (std::vector<RemoteSnapshotObserver*>{&play}));
}

TEST_F(RemoteSnapshotTest, AnErrorReplyIsTakenByTheFirstObserver)
{
    hub.Attach(&login);
    hub.Attach(&play);
    Message message({9, 0x80 | 33, 0x34, 0x12});
    hub.SetCurrentPacket(message.packet.get());
    hub.NotifyError(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"login error 4660", "play error none"}));
}

TEST_F(RemoteSnapshotTest, AMessageWithNoObserverIsReportedAndDropped)
{
    Message message({4, 9});
    hub.SetCurrentPacket(message.packet.get());
    testing::internal::CaptureStdout();
    hub.Notify(4, 9);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "NOTIFY ERROR EmptyScenes \n");
    hub.SetCurrentPacket(nullptr);
    EXPECT_EQ(hub.GetPacket(), nullptr);
}

// An observer attached during a notification is offered the messages after it; one detached during it by an
// earlier observer is not offered that message.
TEST_F(RemoteSnapshotTest, ObserversAttachedOrDetachedDuringANotificationCountFromThen)
{
    struct Case
    {
        const char* name;
        bool playAtFirst;
        std::function<void()> duringLogin;
        std::vector<std::string> journal;
    };
    const Case kCases[] = {
        {"attached", false, [&] { hub.Attach(&play); }, {"login 4/9 77 77", "login 4/9 77 77", "play 4/9 77 77"}},
        {"detached", true, [&] { hub.Detach(&play); }, {"login 4/9 77 77", "login 4/9 77 77"}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        hub.Attach(&login);
        if (c.playAtFirst)
            hub.Attach(&play);
        login.during = c.duringLogin;
        for (int n = 0; n < 2; ++n)
        {
            Message message({4, 9, 77});
            hub.SetCurrentPacket(message.packet.get());
            hub.Notify(4, 9);
            hub.SetCurrentPacket(nullptr);
        }
        login.during = nullptr;
        EXPECT_EQ(journal, c.journal);
        hub.Detach(&login);
        hub.Detach(&play);
    }
}
} // namespace

/*
 * Runs the client's socket transport against a protocol peer on the loopback address and checks
 * framing, order, faults, reconnects and shutdown. Workers receive bytes and queue whole messages;
 * the main thread's step, which the pump helpers run, takes them from the queue and hands them to
 * the recording scene, where the tests read them. A test therefore has to pump before it looks at
 * the scene, and goes on pumping for a short while when it wants to show that nothing more
 * happens. Closes show up as disconnect notices and log lines. Tests that need a special moment,
 * such as an action during the connect, use their own socket subclass instead of the fixture's
 * socket.
 */
#include "tests/Network/NetworkFixture.h"

#include "GameClient/Network/XIOCPSkeleton.h"
#include "GameClient/Network/XOverLab.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

using Testing::PeerFields;
using Testing::RecordingScene;
using Seen = RecordingScene::Seen;
using Bytes = std::vector<uint8_t>;

namespace
{
// Joins the frames in the order given, so that one write can carry several messages or a message
// and part of another.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// While it lives, the process's standard output (the transport's console lines) goes to a file in a temporary
// folder.
class StandardOutputToFile
{
public:
    explicit StandardOutputToFile(const Testing::TempDir& folder) : m_folder(folder)
    {
        // Text still in the stdio buffer was written before the redirect; without this flush it
        // would end up in the file.
        std::fflush(stdout);
        // Keeps a second descriptor for the real output, which Restore needs to put it back.
        m_saved = ::dup(STDOUT_FILENO);
        const int file = ::open(m_folder.File(kName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
    }
    // Covers a test that leaves early on a failed assertion and never calls Take.
    ~StandardOutputToFile() { Restore(); }
    // Two copies would share one saved descriptor, and both would restore and close it.
    StandardOutputToFile(const StandardOutputToFile&) = delete;
    StandardOutputToFile& operator=(const StandardOutputToFile&) = delete;

    // Gives the standard output back and returns what was written meanwhile.
    std::string Take()
    {
        // Restoring first also flushes, so the file holds the last lines before it is read.
        Restore();
        return m_folder.Read(kName);
    }

private:
    static constexpr const char* kName = "stdout.txt";

    void Restore()
    {
        // Nothing is left to restore after the first call, so the destructor may follow Take.
        if (m_saved < 0)
            return;
        // The flush must come while descriptor 1 still points at the file; later, the buffered
        // lines would go to the real output and be missing from the result.
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        // A negative value marks the output as given back, so a second call cannot close a
        // descriptor number that has since been reused.
        m_saved = -1;
    }

    // Held by reference, so the folder must outlive this object; a test declares it first.
    const Testing::TempDir& m_folder;
    int m_saved = -1;
};

// Counts without overlap, as the search resumes behind each hit: "aa" is found twice in "aaaa".
// The part must not be empty, since an empty one would be found at the same place for ever.
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
} // namespace

// A socket that runs an action on the worker that completes the connect, after the socket is set up and
// before the connection counts as up: the main thread acting at that very moment.
class SocketActingOnConnect : public CQMSocket
{
public:
    bool SetSocket() override
    {
        // The base class goes first, so the action meets a socket that is already set up, while
        // the caller has yet to see the result.
        const bool ready = CQMSocket::SetSocket();
        // The action is taken out before it runs, so it runs once: if a reconnect sets up a socket
        // again on this object, it finds no action.
        if (const std::function<void()> action = std::exchange(duringConnect, nullptr))
            action();
        return ready;
    }
    // Must be set before Connect, because a worker reads and clears it.
    std::function<void()> duringConnect;
};

// A socket on which a worker completes a receive of a socket that is no longer its own: one the main thread has
// closed or replaced while the completion was on its way.
class SocketWithALateReceive : public CQMSocket
{
public:
    bool CompleteReceiveOfAnotherSocket(const Bytes& bytes)
    {
        // The current socket's number plus 1000 differs from the number of the connection now up,
        // which makes the buffer look like one from another socket.
        XOverLab* buffer = AllocXIO(XOverLab::kKindRecv, m_socket.socket.load() + 1000);
        if (!buffer)
            return false;
        // The bytes must fit the buffer's data; the caller passes one short frame.
        std::memcpy(buffer->data, bytes.data(), bytes.size());
        // The completion is given the live socket's own context, so just the number in the buffer
        // tells that the receive belongs elsewhere.
        return OnRecv(&m_socket, buffer, static_cast<uint32_t>(bytes.size()));
    }
};

class TransportTest : public Testing::NetworkTest
{
protected:
    // A case of a table starts on a new connection, with nothing seen, logged or noticed before it.
    void ConnectAfresh()
    {
        // The clearing comes before the connect, so whatever the new connection itself brings
        // still counts for the case.
        scene.seen.clear();
        log.Clear();
        ForgetDisconnectNotices();
        ConnectNow();
    }
};

TEST_F(TransportTest, ConnectsAndSendsScrambledRequestsThatThePeerReads)
{
    ConnectNow();
    XPacket request(7, 1);
    request.WriteWString(u"hi");
    request.WriteInt(42);
    EXPECT_TRUE(socket->Send(request));
    const auto got = peer.WaitFor(7, 1);
    ASSERT_TRUE(got);
    // The third and fourth bytes are the length, low byte first. It counts the whole message: 5
    // header bytes, 2 for the numbers 7 and 1, 7 for the string (2 of length, 4 of text, 1 closing
    // zero) and 4 for the integer make 18.
    EXPECT_EQ(got->header, (std::array<uint8_t, 5>{2, 0, 18, 0, 1}));
    Testing::PeerReader reader = got->Reader();
    EXPECT_EQ(reader.WStr(), u"hi");
    EXPECT_EQ(reader.U32(), 42u);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.Remaining(), 0u);
    char address[16] = {};
    socket->GetLocalAddress(address);
    EXPECT_STREQ(address, "127.0.0.1");
}

TEST_F(TransportTest, SendBeforeTheConnectionIsUpSendsNothing)
{
    XPacket request(7, 1);
    EXPECT_FALSE(socket->Send(request));
    // A refused send must not keep a buffer, or each early request would cost one.
    EXPECT_EQ(socket->GetIoBuffersInUse(), 0u);
}

TEST_F(TransportTest, MessagesInOneReadAndAcrossReadsAreDispatchedInOrder)
{
    ConnectNow();
    // Three messages (with three different key indices) in one write, then one split across two writes.
    const Bytes first = peer.Frame(4, 1, PeerFields().U8(1).Data(), 0);
    const Bytes second = peer.Frame(4, 2, PeerFields().U32(0x01020304).U16(7).Data(), 2);
    const Bytes third = peer.Frame(4, 3, PeerFields().WStr(u"Ria").Data(), 7);
    const Bytes fourth = peer.Frame(4, 4, PeerFields().U64(99).Data(), 5);
    // Three bytes of the fourth message are less than its header: they end between the two bytes
    // of its length, so the receiver cannot yet know how long it is.
    ASSERT_TRUE(peer.SendRaw(Concat({first, second, third, Bytes(fourth.begin(), fourth.begin() + 3)})));
    ASSERT_TRUE(PumpUntilSeen(3));
    // Three messages are already there; the extra steps give a fourth, wrongly dispatched one time
    // to show up.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(scene.seen.size(), 3u) << "the split message waits for its rest";
    ASSERT_TRUE(peer.SendRaw(Bytes(fourth.begin() + 3, fourth.end())));
    ASSERT_TRUE(PumpUntilSeen(4));
    // Each entry holds the two numbers given to Frame and then the unscrambled fields. Integers
    // come low byte first, so 0x01020304 reads 4, 3, 2, 1. The string's length of 7 covers six
    // bytes of text and the closing zero byte.
    const std::vector<Seen> expected = {
        {4, 1, {1}},
        {4, 2, {4, 3, 2, 1, 7, 0}},
        {4, 3, {7, 0, 'R', 0, 'i', 0, 'a', 0, 0}},
        {4, 4, {99, 0, 0, 0, 0, 0, 0, 0}},
    };
    EXPECT_EQ(scene.seen, expected);
    EXPECT_EQ(DisconnectNotices(), 0);
}

TEST_F(TransportTest, AMessageCutAnywhereAcrossReadsIsDispatchedWhole)
{
    // The second message of the stream arrives in pieces, each its own read: cut inside its header, right after
    // it, inside its fields, and in three pieces, whose middle one still leaves the message short.
    struct Case
    {
        const char* name;
        // Offsets from the start of the second message; each ends one write, and the last write
        // carries the rest of the stream.
        std::vector<size_t> cutsIntoSecond;
    };
    const Case kCases[] = {
        {"after its first byte", {1}},
        {"inside its length", {3}},
        {"before the header's last byte", {4}},
        {"right after its header", {5}},
        {"inside its fields", {9}},
        {"before its last byte", {13}},
        {"in three pieces", {2, 8}},
    };
    const Bytes first = peer.Frame(4, 1, PeerFields().U8(1).Data(), 0);
    const Bytes second = peer.Frame(4, 2, PeerFields().U32(0x01020304).U16(7).U8(9).Data(), 3);
    const Bytes third = peer.Frame(4, 3, PeerFields().U8(5).Data(), 6);
    const Bytes stream = Concat({first, second, third});
    const std::vector<Seen> expected = {{4, 1, {1}}, {4, 2, {4, 3, 2, 1, 7, 0, 9}}, {4, 3, {5}}};
    // The cuts rest on this size: 5 header bytes, 2 for the numbers and 7 of fields. Cut 5 thus
    // falls right behind the header and cut 13 before the last byte.
    ASSERT_EQ(second.size(), 14u);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ConnectAfresh();
        size_t from = 0;
        for (const size_t cut : c.cutsIntoSecond)
        {
            // The first message is 8 bytes long, so the cuts 2 and 8 split the 30-byte stream into
            // bytes 0 to 9, 10 to 15 and 16 to 29.
            const size_t to = first.size() + cut;
            ASSERT_TRUE(peer.SendRaw(Bytes(stream.begin() + from, stream.begin() + to)));
            // The pause lets the piece be read before the next is written; TCP keeps no write
            // boundaries and could otherwise deliver both in one read.
            PumpFor(std::chrono::milliseconds(10));
            EXPECT_EQ(scene.seen.size(), 1u) << "the cut message waits for its rest";
            from = to;
        }
        // The rest of the second message arrives together with the whole third, so the receiver
        // must also find where the joined message ends.
        ASSERT_TRUE(peer.SendRaw(Bytes(stream.begin() + from, stream.end())));
        ASSERT_TRUE(PumpUntilSeen(3));
        EXPECT_EQ(scene.seen, expected);
        EXPECT_EQ(DisconnectNotices(), 0);
        socket->Disconnect();
        EXPECT_TRUE(peer.WaitForDisconnect());
    }
}

TEST_F(TransportTest, AFaultInAMessageCutAcrossReadsClosesTheConnectionAfterTheMessagesBefore)
{
    struct Case
    {
        const char* name;
        Bytes faulty;
        size_t cut;
        int reason;
    };
    // Both faults are split. After three bytes of the first, just the low byte of the length is
    // known, and 4 could still become 0x0104; the second byte makes it 4, less than the header
    // itself. The second message is 11 bytes long, and cut 8 leaves one byte of its fields in the
    // first write.
    const Case kCases[] = {
        {"a length of 4, cut inside the length", Bytes{2, 0, 4, 0, 1, 0xAA, 0xBB}, 3, 2},
        {"a key index outside the table, cut inside the fields", peer.Frame(4, 1, PeerFields().U32(1).Data(), 200), 8,
         XIOCPSkeleton::kBlockUnknownKey},
    };
    const Bytes first = peer.Frame(4, 1, PeerFields().U8(1).Data(), 0);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ConnectAfresh();
        // The good message travels with the start of the bad one and must still reach the scene.
        ASSERT_TRUE(peer.SendRaw(Concat({first, Bytes(c.faulty.begin(), c.faulty.begin() + c.cut)})));
        ASSERT_TRUE(PumpUntilSeen(1));
        PumpFor(std::chrono::milliseconds(10));
        ASSERT_TRUE(peer.SendRaw(Bytes(c.faulty.begin() + c.cut, c.faulty.end())));
        ASSERT_TRUE(Pump([&] { return DisconnectNotices() > 0; }));
        EXPECT_EQ(scene.seen.size(), 1u);
        // The reason is checked through the log; the rest of the line is left open by matching the
        // prefix alone.
        const std::string prefix = "<SOCKET> BlockSocket ( " + std::to_string(c.reason) + " / ";
        EXPECT_THAT(log.Lines(), testing::Contains(testing::StartsWith(prefix)));
        EXPECT_TRUE(peer.WaitForDisconnect());
    }
}

TEST_F(TransportTest, ManyMessagesAcrossNodesKeepTheirOrder)
{
    ConnectNow();
    // 4000-byte messages: sixteen fill one queue node, so this crosses several nodes.
    Bytes burst;
    // With the 4-byte index the fields are 3994 bytes, and with header and numbers the message is
    // 4001. At sixteen to a node, a hundred of them need seven nodes.
    const Bytes filler(3990, 0xAB);
    for (uint32_t i = 0; i < 100; ++i)
    {
        // The key index runs through 0 to 7, so neighbouring messages are scrambled differently.
        const Bytes frame = peer.Frame(9, 9, PeerFields().U32(i).Raw(filler).Data(), static_cast<uint8_t>(i % 8));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(peer.SendRaw(burst));
    ASSERT_TRUE(PumpUntilSeen(100));
    for (uint32_t i = 0; i < 100; ++i)
    {
        ASSERT_EQ(scene.seen[i].fields.size(), 3994u);
        // Two bytes of the index are enough, as it stays below 100.
        EXPECT_EQ(scene.seen[i].fields[0] | (scene.seen[i].fields[1] << 8), static_cast<int>(i));
        EXPECT_EQ(scene.seen[i].fields.back(), 0xAB);
    }
}

TEST_F(TransportTest, MessagesFillingAQueueNodeToItsLastByteOrPastItKeepTheirOrder)
{
    // A queue node holds 65535 bytes of messages, headers included: a message that does not fit the rest of a node
    // opens the next, and one of the greatest length the length field allows takes a node of its own. The steps
    // run while the workers queue, so the main thread reads each node as it fills.
    struct Case
    {
        const char* name;
        std::vector<size_t> lengths;
    };
    // Gives count copies of one length, followed by the lengths in after: times(15, 4369, {20})
    // makes sixteen entries.
    const auto times = [](size_t count, size_t length, std::vector<size_t> after = {})
    {
        std::vector<size_t> lengths(count, length);
        lengths.insert(lengths.end(), after.begin(), after.end());
        return lengths;
    };
    // Fifteen times 4369 is exactly 65535, so the short message has to open a new node. Fourteen
    // times 4370 is 61180, which leaves 4355 bytes, too few for the fifteenth. 65535 is also the
    // largest value of the two-byte length.
    const Case kCases[] = {
        {"fifteen that fill a node to its last byte, then a short one", times(15, 4369, {20})},
        {"fifteen of which the last is one byte too long for the node", times(15, 4370)},
        {"the greatest length between short ones", {20, 65535, 20}},
        {"the greatest length twice", {65535, 65535}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ConnectAfresh();
        Bytes stream;
        for (size_t i = 0; i < c.lengths.size(); ++i)
        {
            // What is left of the length after the header, the 2 bytes of numbers and the 4-byte
            // index: 9 bytes for a length of 20. The filler value changes with each message, so
            // bytes from a neighbour would be noticed.
            const Bytes filler(c.lengths[i] - XPacket::kHeaderSize - 2 - 4, static_cast<uint8_t>(0x40 + i));
            const Bytes frame = peer.Frame(9, 9, PeerFields().U32(static_cast<uint32_t>(i)).Raw(filler).Data(),
                                           static_cast<uint8_t>(i % 8));
            // The cases hit the end of a node only if each frame has exactly the length listed.
            ASSERT_EQ(frame.size(), c.lengths[i]);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        ASSERT_TRUE(peer.SendRaw(stream));
        ASSERT_TRUE(PumpUntilSeen(c.lengths.size()));
        ASSERT_EQ(scene.seen.size(), c.lengths.size());
        for (size_t i = 0; i < c.lengths.size(); ++i)
        {
            const std::vector<uint8_t>& fields = scene.seen[i].fields;
            ASSERT_EQ(fields.size(), c.lengths[i] - XPacket::kHeaderSize - 2) << "message " << i;
            EXPECT_EQ(fields[0] | (fields[1] << 8), static_cast<int>(i));
            // Counting the filler checks the whole message behind the index, so a single wrong
            // byte, even at the far end, fails the case.
            EXPECT_EQ(std::count(fields.begin() + 4, fields.end(), static_cast<uint8_t>(0x40 + i)),
                      static_cast<std::ptrdiff_t>(fields.size() - 4))
                << "message " << i << " arrives unscrambled";
        }
        EXPECT_EQ(DisconnectNotices(), 0);
        socket->Disconnect();
        EXPECT_TRUE(peer.WaitForDisconnect());
    }
}

TEST_F(TransportTest, BadStreamsEndInOneClosedConnection)
{
    struct Case
    {
        const char* name;
        // A function, because Frame is a member of the peer, which the table entry receives only
        // when the case runs.
        std::function<Bytes(Testing::ProtocolPeer&)> stream;
        size_t dispatchedFirst;
        int reason;
    };
    // The length sits in the third and fourth byte, so the garbage 0xFF, 0xFF, 0x01, 0x00 claims a
    // length of 1. Like 0 and 4, that is shorter than the 5-byte header. The valid message in
    // front of it is still dispatched.
    const Case kCases[] = {
        {"a length of 4", [](auto&) { return Bytes{2, 0, 4, 0, 1, 0xAA, 0xBB}; }, 0, 2},
        {"a length of 0", [](auto&) { return Bytes{2, 0, 0, 0, 1}; }, 0, 2},
        {"garbage after a valid message",
         [](auto& p) { return Concat({p.Frame(4, 1, {}), Bytes{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}}); }, 1, 2},
        {"a key index outside the table", [](auto& p) { return p.Frame(4, 1, {}, 200); }, 0,
         XIOCPSkeleton::kBlockUnknownKey},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ConnectAfresh();
        ASSERT_TRUE(peer.SendRaw(c.stream(peer)));
        ASSERT_TRUE(Pump([&] { return DisconnectNotices() > 0; }));
        // Pumping on after the first notice gives a second one the chance to appear before the
        // count is checked.
        PumpFor(std::chrono::milliseconds(30));
        EXPECT_EQ(DisconnectNotices(), 1);
        EXPECT_EQ(scene.seen.size(), c.dispatchedFirst);
        EXPECT_FALSE(socket->IsConnected());
        const std::string prefix = "<SOCKET> BlockSocket ( " + std::to_string(c.reason) + " / ";
        EXPECT_THAT(log.Lines(), testing::Contains(testing::StartsWith(prefix)));
        XPacket late(7, 1);
        // Once the stream is blocked, sending is refused too, not just receiving.
        EXPECT_FALSE(socket->Send(late));
        EXPECT_TRUE(peer.WaitForDisconnect());
    }
}

TEST_F(TransportTest, ThePeerClosingMidMessageClosesTheConnectionOnce)
{
    struct Case
    {
        const char* name;
        Bytes partial;
    };
    // Neither is a fault by itself: three bytes do not complete a header, and 0xFFFF is a length a
    // message may have. Both keep the receiver waiting until the peer closes.
    const Case kCases[] = {
        {"a header cut short", Bytes{2, 0, 9}},
        {"a huge length with few bytes", Bytes{2, 0, 0xFF, 0xFF, 1, 1, 2, 3}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ForgetDisconnectNotices();
        ConnectNow();
        ASSERT_TRUE(peer.SendRaw(c.partial));
        PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(DisconnectNotices(), 0) << "an incomplete message only waits";
        peer.DropConnection();
        ASSERT_TRUE(Pump([&] { return DisconnectNotices() > 0; }));
        PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(DisconnectNotices(), 1);
        EXPECT_TRUE(scene.seen.empty());
        EXPECT_EQ(socket->GetState(), XIOCPClient::kStateDisconnected);
    }
}

TEST_F(TransportTest, AConnectToAClosedPortFailsWithoutRetrying)
{
    // A peer is created only to learn its port and is gone before the connect, so nothing listens
    // there.
    uint16_t closedPort = 0;
    {
        Testing::ProtocolPeer gone;
        closedPort = gone.Port();
    }
    // Connect returns true although nobody answers: the attempt is finished elsewhere, and its
    // failure shows up only in the log.
    ASSERT_TRUE(socket->Connect("127.0.0.1", closedPort));
    ASSERT_TRUE(Pump([&] { return log.Contains("XIOCPClient::ConnectThread :: connect Error [addr : 127.0.0.1][port : " +
                                               std::to_string(closedPort) + "] "); }));
    PumpFor(std::chrono::milliseconds(30));
    // A failed attempt leaves the state at connecting, so that state alone does not tell that an
    // attempt is still running.
    EXPECT_EQ(socket->GetState(), XIOCPClient::kStateConnecting);
    EXPECT_EQ(socket->GetIoBuffersInUse(), 0u);
    EXPECT_FALSE(socket->Connect("no-such-host.invalid", 1)) << "a failed look-up refuses";
}

TEST_F(TransportTest, AReconnectDropsTheQueueAndConnectsToTheNewAddress)
{
    ConnectNow();
    Testing::ProtocolPeer other;
    ASSERT_TRUE(peer.Send(4, 1));
    // Wait, without running the step, until a worker has queued the message.
    int32_t inUse = 0, free = 0, created = 0;
    // Gives up after 5000 tries of at least a millisecond each. Pumping here would dispatch the
    // message, and none would be left in the queue for the reconnect to drop.
    for (int i = 0; i < 5000 && inUse == 0; ++i)
    {
        socket->GetIoContextStats(inUse, free, created);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(inUse, 0);
    log.Clear();
    socket->ConnectGame("127.0.0.1", other.Port(), 3, CQMSocket::kPurposeServerList, false);
    ASSERT_TRUE(Pump([&] { return !other.Received().empty(); }));
    // The test sends nothing to the new peer: the client itself sends message 2, 3 once this
    // connection is up.
    ASSERT_TRUE(other.WaitFor(2, 3));
    EXPECT_TRUE(log.Contains("ConnectGame>> 127.0.0.1 " + std::to_string(other.Port())));
    EXPECT_EQ(socket->GetChannel(), 3);
    EXPECT_TRUE(scene.seen.empty()) << "the message queued before the reconnect is dropped";
    // Still the one connection from the start, so the reconnect did not go back to the old
    // address.
    EXPECT_EQ(peer.ConnectionCount(), 1);
}

TEST_F(TransportTest, AReconnectWhoseTransportCannotBeRebuiltEndsInTheDisconnectNotice)
{
    ConnectNow();
    Testing::ProtocolPeer other;
    log.Clear();
    ForgetDisconnectNotices();
    // Set before the pump, because the step rebuilds the transport and needs a completion port for
    // it; ConnectGame comes first but the failure shows up in Process.
    OS::Testing::FailCompletionPortCreations(1);
    socket->ConnectGame("127.0.0.1", other.Port(), 3, CQMSocket::kPurposeServerList, false);
    ASSERT_TRUE(Pump([&] { return DisconnectNotices() > 0; }));
    PumpFor(std::chrono::milliseconds(20));
    // Back to zero, so a failure not used up cannot reach a later test.
    OS::Testing::FailCompletionPortCreations(0);
    EXPECT_EQ(DisconnectNotices(), 1);
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_FALSE(socket->IsInitialised());
    EXPECT_TRUE(log.Contains("XIOCPClient::Process :: Init failed, no reconnect to 127.0.0.1:" +
                             std::to_string(other.Port())));
    EXPECT_TRUE(peer.WaitForDisconnect());
    // The reconnect is given up before it reaches the new address, while the old connection is
    // closed all the same.
    EXPECT_EQ(other.ConnectionCount(), 0);
}

// The main thread's reconnect or shutdown, asked for while a worker completes the connect, is not undone by the
// connection coming up.
TEST_F(TransportTest, AReconnectOrShutdownAskedForDuringTheConnectStands)
{
    struct Case
    {
        const char* name;
        bool shutdown;
    };
    const Case kCases[] = {{"reconnect", false}, {"shutdown", true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Testing::ProtocolPeer other;
        auto acting = std::make_unique<SocketActingOnConnect>();
        ASSERT_TRUE(acting->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
        std::thread shutdown;
        std::atomic<bool> shutdownStarted{false};
        acting->duringConnect = [&]
        {
            if (!c.shutdown)
            {
                // This runs on the worker, so the request arrives before the connect it replaces
                // has been reported as finished.
                acting->RequestReconnect("127.0.0.1", other.Port());
                return;
            }
            // Shutdown gets a thread of its own, and the worker waits only for the state to
            // change. It then goes on to complete the connect while the shutdown is under way,
            // which is the overlap under test.
            shutdown = std::thread([&] { acting->Shutdown(0); });
            while (acting->GetState() != XIOCPClient::kStateShutDown)
                std::this_thread::yield();
            // Set last, after the thread object has been assigned, so the main thread cannot join
            // it too early.
            shutdownStarted = true;
        };
        ASSERT_TRUE(acting->Connect("127.0.0.1", peer.Port()));
        if (c.shutdown)
        {
            // No step runs meanwhile: the shutdown owns the socket from here.
            for (int i = 0; i < 5000 && !shutdownStarted.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(shutdownStarted.load());
            shutdown.join();
            // Checked after the join, when both sides are done: a connect that finished late must
            // not have replaced the shut-down state.
            EXPECT_EQ(acting->GetState(), XIOCPClient::kStateShutDown);
            EXPECT_FALSE(acting->IsConnected());
        }
        else
        {
            EXPECT_TRUE(Testing::PumpSocket(*acting, [&] { return other.ConnectionCount() > 0; }))
                << "the reconnect asked for during the connect was lost";
            EXPECT_TRUE(Testing::PumpSocket(*acting, [&] { return acting->IsConnected(); }));
        }
        // In the shutdown case this is a second call, on a socket already shut down.
        acting->Shutdown(0);
    }
}

// The bytes of a receive that completes for a socket closed or replaced meanwhile are no message of the
// connection now up, and its failed next receive leaves that connection up.
TEST_F(TransportTest, AReceiveOfASocketNoLongerTheConnectionsIsDroppedAndLeavesItUp)
{
    auto late = std::make_unique<SocketWithALateReceive>();
    ASSERT_TRUE(late->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
    ASSERT_TRUE(late->Connect("127.0.0.1", peer.Port()));
    ASSERT_TRUE(Testing::PumpSocket(*late, [&] { return late->IsConnected(); }));
    // The frame is a valid message, so if it were taken for the connection's own it would be
    // dispatched like any other. The false result is the failed next receive.
    EXPECT_FALSE(late->CompleteReceiveOfAnotherSocket(peer.Frame(4, 1, PeerFields().U8(1).Data(), 0)));
    Testing::PumpSocketFor(*late, std::chrono::milliseconds(50));
    EXPECT_TRUE(late->IsConnected()) << "the late receive took the connection down";
    EXPECT_EQ(peer.ConnectionCount(), 1);
    // A count of 2 would mean that the late receive had kept its buffer.
    EXPECT_EQ(late->GetIoBuffersInUse(), 1u) << "only the connection's own receive holds a buffer";
    late->Shutdown(0);
}

// The console reports a closed socket only for a socket there was: not before the first connect, and not at
// the shutdown of a client that never connected.
TEST_F(TransportTest, TheConsoleReportsACloseOnlyForASocketThatWasOpen)
{
    struct Case
    {
        const char* name;
        bool connects;
        size_t closes;
    };
    const Case kCases[] = {
        {"connected, then shut down", true, 1},
        {"never connected, then shut down", false, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Testing::TempDir folder;
        CQMSocket client;
        // Starts before Init, so a close reported before the first connect would be counted too.
        // Declared after the folder, it is destroyed first and gives the output back while the
        // folder still exists.
        StandardOutputToFile console(folder);
        ASSERT_TRUE(client.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
        if (c.connects)
        {
            ASSERT_TRUE(client.Connect("127.0.0.1", peer.Port()));
            ASSERT_TRUE(Testing::PumpSocket(client, [&] { return client.IsConnected(); }));
        }
        client.Shutdown(0);
        // The output is given back before the checks, so their failure messages reach the real
        // console and not the file.
        const std::string output = console.Take();
        EXPECT_EQ(CountOf(output, "IOCP_CLOSE"), c.closes) << output;
        // The same count with the peer's port in the text shows that each close line names the
        // port that was connected.
        EXPECT_EQ(CountOf(output, "IOCP_CLOSE [" + std::to_string(peer.Port()) + "]"), c.closes) << output;
    }
}

TEST_F(TransportTest, ShutdownWithAConnectionUpReturnsEveryBuffer)
{
    ConnectNow();
    for (int i = 0; i < 20; ++i)
    {
        XPacket request(5, 3);
        request.WriteInt(i);
        socket->Send(request);
    }
    // Waiting for all twenty first keeps the shutdown from cutting off requests still on their
    // way.
    ASSERT_TRUE(peer.WaitForMessages(20));
    socket->Shutdown(0);
    EXPECT_EQ(socket->GetState(), XIOCPClient::kStateShutDown);
    EXPECT_FALSE(socket->IsInitialised());
    socket->Process(); // does nothing once shut down
    EXPECT_TRUE(peer.WaitForDisconnect());
}

#pragma once
// The owner of the network side of the client: the socket, the delayed-packet buffer and the world and
// per-login values that many parts of the game read. Update is the network step of the frame loop.
// Main thread only.
#include "GameClient/Network/CMyPacketBuffer.h"
#include "GameClient/Network/CQMSocket.h"

#include <cstdint>
#include <memory>

struct STCharInfoEx;
struct STMyCharInfoEx;

class CPacketParser
{
public:
    static constexpr uint8_t kMazeKindOpenWorld = 6; // a maze record of this kind plays like a district

    // Initialises the socket on the placeholder address; the real one comes with Connect.
    CPacketParser();
    virtual ~CPacketParser();

    static CPacketParser& GetInstance();
    // The client's one socket, the instance's.
    static CQMSocket& ClientSocket() { return GetInstance().GetSocket(); }

    // The network step: once the configured latency has gathered, the socket's dispatch (while dispatch is
    // enabled) and the delayed-packet buffer.
    void Update(float seconds);
    void Clear();
    bool IsInMaze() const;

    CQMSocket& GetSocket() { return m_socket; }
    CMyPacketBuffer& GetPacketBuffer() { return m_packetBuffer; }
    bool IsSocketReady() const { return m_socketReady; }
    // The transport's workers start with the parser; shutdown stops them, so that none is left to write to the log
    // or the queues while the program's statics end, and a later start-up starts them again.
    bool StartNetwork();
    void StopNetwork();

    // The "Latency" setting of the network section, in milliseconds.
    void SetLatencyMilliseconds(uint32_t milliseconds) { m_latencyMs = milliseconds; }
    uint32_t GetLatencyMilliseconds() const { return m_latencyMs; }

    int32_t GetOptionBits() const { return m_optionBits; }
    void SetOptionBits(int32_t bits) { m_optionBits = bits; }
    bool GetApplicationFlag() const { return m_applicationFlag; }
    void SetApplicationFlag(bool flag) { m_applicationFlag = flag; }
    int32_t GetLastSkillSent() const { return m_lastSkillSent; }
    void SetLastSkillSent(int32_t skill) { m_lastSkillSent = skill; }
    int32_t GetCurrentWorld() const { return m_currentWorld; }
    void SetCurrentWorld(int32_t world) { m_currentWorld = world; }
    // The district whose loading completed last; it stays while a maze is played after it (0 before any).
    int32_t CurrentDistrictId() const { return m_currentDistrictId; }
    void SetCurrentDistrictId(int32_t districtId) { m_currentDistrictId = districtId; }
    int32_t GetTestScene() const { return m_testScene; }
    void SetTestScene(int32_t value) { m_testScene = value; }
    int32_t GetInMaze() const { return m_inMaze; }
    // Stores the new value and keeps the former one as "was in maze".
    void SetInMaze(int32_t inMaze);
    int32_t GetWasInMaze() const { return m_wasInMaze; }
    // The kind byte of the loaded maze's record; 0 while no maze is loaded.
    void SetCurrentMazeKind(uint8_t kind) { m_currentMazeKind = kind; }
    uint8_t GetCurrentMazeKind() const { return m_currentMazeKind; }
    bool IsNetworkDispatchEnabled() const { return m_dispatchEnabled; }
    void SetNetworkDispatchEnabled(bool enabled) { m_dispatchEnabled = enabled; }
    int32_t GetMazeKind5() const { return m_mazeKind5; }
    void SetMazeKind5(int32_t value) { m_mazeKind5 = value; }
    int32_t GetMazeValue() const { return m_mazeValue; }
    void SetMazeValue(int32_t value) { m_mazeValue = value; }
    int32_t GetWorldFlag() const { return m_worldFlag; }
    void SetWorldFlag(int32_t flag) { m_worldFlag = flag; }
    // The world flag for a world the player is about to enter: set unless its table row says otherwise.
    void UpdateWorldFlag(int32_t worldId);

    // The own character as the server (or the test-client step) last described it.
    STMyCharInfoEx& GetMyCharInfo() { return *m_myCharInfo; }
    const STMyCharInfoEx& GetMyCharInfo() const { return *m_myCharInfo; }
    // Creates the player of the record at once (immediate), or queues it with the object manager, which creates it
    // within its visibility limit; nothing when the object manager already has a player of its id. The record of
    // the own character makes the local player. False when nothing was created or queued.
    bool SpawnOtherPlayer(const STCharInfoEx& record, bool immediate = true);

private:
    int32_t m_optionBits = 1;
    bool m_applicationFlag = false;
    CQMSocket m_socket;
    CMyPacketBuffer m_packetBuffer;
    std::unique_ptr<STMyCharInfoEx> m_myCharInfo;
    int32_t m_lastSkillSent = 0;
    int32_t m_currentWorld = 1;
    int32_t m_testScene = 0;
    int32_t m_inMaze = 0;
    int32_t m_currentDistrictId = 0;
    int32_t m_wasInMaze = 0;
    uint8_t m_currentMazeKind = 0;
    bool m_dispatchEnabled = true;
    int32_t m_mazeKind5 = 0;
    int32_t m_mazeValue = 0;
    int32_t m_loginCounter = 0;
    float m_latencyAccumulator = 0.0f;
    uint32_t m_latencyMs = 1;
    int32_t m_worldFlag = 0;
    bool m_socketReady = false;
};

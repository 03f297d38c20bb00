#pragma once
// The settings that the server side of the protocol fixes, in one place: the payload key table and the
// keep-alive pattern with the slots that the digits of the keep-alive number go into. They are read from
// "Protocol.ini" in the data root; every key that is missing keeps its default, which the test server and
// the sample data root use:
//
//   [Protocol]
//   ScrambleKeys=5AC31700,2E916B00,A73CE500,48D20F00,9B64B100,13FA7E00,C6258900,71BE5400
//   KeepAlivePattern=QmKeepAlive-Pattern
//   KeepAliveSlots=1,3,5,7,9,11,13,15,17
//
// ScrambleKeys lists the 4-byte entries in key-index order as 8 hex digits each (the first 3 bytes are
// the key); the pattern has 19 characters; the 9 slots are distinct positions in the pattern.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CScrambleKeyTable;

class CProtocolSettings
{
public:
    static constexpr size_t kPatternLength = 19;
    static constexpr size_t kSlotCount = 9;
    static constexpr const char* kFileName = "Protocol.ini";
    static constexpr const char* kSection = "Protocol";

    CProtocolSettings();
    ~CProtocolSettings();
    CProtocolSettings(const CProtocolSettings& other);
    CProtocolSettings& operator=(const CProtocolSettings& other);

    // The process's settings, read by the connection when it connects.
    static CProtocolSettings& GetInstance();

    // Reads the file; a malformed value is logged and leaves that setting at what it was (false).
    bool Load(const std::string& path);
    void ResetToDefaults();

    const CScrambleKeyTable& GetKeys() const { return *m_keys; }
    const std::string& GetKeepAlivePattern() const { return m_pattern; }
    const std::array<uint8_t, kSlotCount>& GetKeepAliveSlots() const { return m_slots; }

    // The text whose digest answers the keep-alive number: the pattern with the first 9 bytes of the number's
    // decimal digits (zero-padded) written into the slots, cut at its first zero byte.
    std::string BuildKeepAliveText(int32_t number) const;

    static std::string DefaultPattern();
    static std::array<uint8_t, kSlotCount> DefaultSlots();

private:
    bool ParseKeys(const std::string& text);
    bool ParseSlots(const std::string& text);

    std::unique_ptr<CScrambleKeyTable> m_keys;
    std::string m_pattern;
    std::array<uint8_t, kSlotCount> m_slots{};
};

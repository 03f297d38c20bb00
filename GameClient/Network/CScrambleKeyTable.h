#pragma once
// The table of payload keys shared with the server: entry i holds the 3-byte key of key index i (the fourth
// byte of an entry travels in the settings but is not part of the key). The same table scrambles what the
// client sends and unscrambles what it receives; XOR makes both the same operation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CScrambleKeyTable
{
public:
    using Entry = std::array<uint8_t, 4>;

    // The agreed default table (see CProtocolSettings).
    CScrambleKeyTable();
    explicit CScrambleKeyTable(std::vector<Entry> entries);

    bool HasKey(uint8_t keyIndex) const { return keyIndex < m_entries.size(); }
    size_t GetSize() const { return m_entries.size(); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // XORs data[i] with key[i mod 3] of the index; false (data untouched) when the table has no such key.
    bool Apply(uint8_t keyIndex, uint8_t* data, size_t size) const;
    // The same, writing from[i] ^ key[i mod 3] to to[i] in one pass (from == to is allowed; any other overlap is
    // not): the receive path copies and unscrambles a message at once.
    bool ApplyCopy(uint8_t keyIndex, const uint8_t* from, uint8_t* to, size_t size) const;

    static const std::vector<Entry>& DefaultEntries();

private:
    // A key repeated over 24 bytes, the first length that both the 3-byte key and 8-byte words divide, so the
    // bulk of a message is XORed a word at a time; and a word further, so that a word of the key can be read at
    // any of its 24 phases (the last word of a copy, which ends where the message ends).
    static constexpr size_t kSpreadBytes = 24;
    using Spread = std::array<uint8_t, kSpreadBytes + sizeof(uint64_t)>;
    void SpreadKeys();

    std::vector<Entry> m_entries;
    std::vector<Spread> m_spread;
};

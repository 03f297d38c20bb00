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

    static const std::vector<Entry>& DefaultEntries();

private:
    std::vector<Entry> m_entries;
};

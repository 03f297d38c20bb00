#include "GameClient/Network/CScrambleKeyTable.h"

#include <cstring>
#include <utility>

CScrambleKeyTable::CScrambleKeyTable() : m_entries(DefaultEntries())
{
    SpreadKeys();
}

CScrambleKeyTable::CScrambleKeyTable(std::vector<Entry> entries) : m_entries(std::move(entries))
{
    SpreadKeys();
}

void CScrambleKeyTable::SpreadKeys()
{
    m_spread.resize(m_entries.size());
    for (size_t index = 0; index < m_entries.size(); ++index)
        for (size_t i = 0; i < kSpreadBytes; ++i)
            m_spread[index][i] = m_entries[index][i % 3];
}

bool CScrambleKeyTable::Apply(uint8_t keyIndex, uint8_t* data, size_t size) const
{
    return ApplyCopy(keyIndex, data, data, size);
}

bool CScrambleKeyTable::ApplyCopy(uint8_t keyIndex, const uint8_t* from, uint8_t* to, size_t size) const
{
    if (!HasKey(keyIndex))
        return false;
    const Spread& spread = m_spread[keyIndex];
    // Held in locals: the stores go through byte pointers, which could otherwise alias the key.
    uint64_t key[3];
    std::memcpy(key, spread.data(), sizeof(key));
    size_t i = 0;
    for (; i + kSpreadBytes <= size; i += kSpreadBytes)
    {
        uint64_t words[3];
        std::memcpy(words, from + i, sizeof(words));
        words[0] ^= key[0];
        words[1] ^= key[1];
        words[2] ^= key[2];
        std::memcpy(to + i, words, sizeof(words));
    }
    // The rest is shorter than a spread and starts at its beginning: its whole words take the key's words in order.
    size_t word = 0;
    for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t), ++word)
    {
        uint64_t value;
        std::memcpy(&value, from + i, sizeof(value));
        value ^= key[word];
        std::memcpy(to + i, &value, sizeof(value));
    }
    for (size_t k = word * sizeof(uint64_t); i < size; ++i, ++k)
        to[i] = static_cast<uint8_t>(from[i] ^ spread[k]);
    return true;
}

const std::vector<CScrambleKeyTable::Entry>& CScrambleKeyTable::DefaultEntries()
{
    // The table the test server and the sample data root use; a live server's table comes from the
    // protocol settings file.
    static const std::vector<Entry> kDefault = {
        Entry{0x5A, 0xC3, 0x17, 0x00}, Entry{0x2E, 0x91, 0x6B, 0x00}, Entry{0xA7, 0x3C, 0xE5, 0x00},
        Entry{0x48, 0xD2, 0x0F, 0x00}, Entry{0x9B, 0x64, 0xB1, 0x00}, Entry{0x13, 0xFA, 0x7E, 0x00},
        Entry{0xC6, 0x25, 0x89, 0x00}, Entry{0x71, 0xBE, 0x54, 0x00},
    };
    return kDefault;
}

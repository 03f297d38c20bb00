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
        for (size_t i = 0; i < m_spread[index].size(); ++i)
            m_spread[index][i] = m_entries[index][i % 3];
}

bool CScrambleKeyTable::Apply(uint8_t keyIndex, uint8_t* data, size_t size) const
{
    return ApplyCopy(keyIndex, data, data, size);
}

namespace
{
uint64_t LoadWord(const uint8_t* from)
{
    uint64_t word;
    std::memcpy(&word, from, sizeof(word));
    return word;
}

void XorWord(const uint8_t* from, uint8_t* to, uint64_t key)
{
    const uint64_t word = LoadWord(from) ^ key;
    std::memcpy(to, &word, sizeof(word));
}
} // namespace

bool CScrambleKeyTable::ApplyCopy(uint8_t keyIndex, const uint8_t* from, uint8_t* to, size_t size) const
{
    if (!HasKey(keyIndex))
        return false;
    const Spread& spread = m_spread[keyIndex];
    // Held in locals (registers): the stores go through byte pointers, which could otherwise alias the key.
    const uint64_t key0 = LoadWord(spread.data());
    const uint64_t key1 = LoadWord(spread.data() + 8);
    const uint64_t key2 = LoadWord(spread.data() + 16);
    size_t i = 0;
    for (; i + kSpreadBytes <= size; i += kSpreadBytes)
    {
        XorWord(from + i, to + i, key0);
        XorWord(from + i + 8, to + i + 8, key1);
        XorWord(from + i + 16, to + i + 16, key2);
    }
    // The rest is shorter than a spread and starts at its beginning: its whole words take the key's words in order.
    size_t word = 0;
    if (i + sizeof(uint64_t) <= size)
    {
        XorWord(from + i, to + i, key0);
        i += sizeof(uint64_t);
        word = 1;
        if (i + sizeof(uint64_t) <= size)
        {
            XorWord(from + i, to + i, key1);
            i += sizeof(uint64_t);
            word = 2;
        }
    }
    if (i == size)
        return true;
    // A copy of at least a word ends with the word that ends where it ends: the bytes it takes again are read
    // from the source, so they come out the same (in place they would be XORed twice, so bytes are taken there).
    if (from != to && size >= sizeof(uint64_t))
    {
        const size_t at = size - sizeof(uint64_t);
        XorWord(from + at, to + at, LoadWord(spread.data() + at % kSpreadBytes));
        return true;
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

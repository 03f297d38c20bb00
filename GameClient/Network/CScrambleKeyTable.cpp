#include "GameClient/Network/CScrambleKeyTable.h"

#include <utility>

CScrambleKeyTable::CScrambleKeyTable() : m_entries(DefaultEntries())
{
}

CScrambleKeyTable::CScrambleKeyTable(std::vector<Entry> entries) : m_entries(std::move(entries))
{
}

bool CScrambleKeyTable::Apply(uint8_t keyIndex, uint8_t* data, size_t size) const
{
    if (!HasKey(keyIndex))
        return false;
    const Entry& key = m_entries[keyIndex];
    size_t i = 0;
    // Whole rounds of three first, so the loop body carries no modulo.
    for (; i + 3 <= size; i += 3)
    {
        data[i] ^= key[0];
        data[i + 1] ^= key[1];
        data[i + 2] ^= key[2];
    }
    for (size_t k = 0; i < size; ++i, ++k)
        data[i] ^= key[k];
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

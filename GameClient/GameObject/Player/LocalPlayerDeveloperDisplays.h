#pragma once
// The developer displays of the local player's think, switched by the developer hot keys: while set the think
// prints the revision and table-version lines, respectively the memory lines.
#include <cstdint>

class LocalPlayerDeveloperDisplays
{
public:
    void ToggleRevision() { m_revisionDisplay = m_revisionDisplay ? 0 : 1; }
    void SetRevision(uint8_t on) { m_revisionDisplay = on; }
    uint8_t GetRevision() const { return m_revisionDisplay; }
    void SetMemory(uint8_t on) { m_memoryDisplay = on; }
    uint8_t GetMemory() const { return m_memoryDisplay; }

private:
    uint8_t m_revisionDisplay = 0;
    uint8_t m_memoryDisplay = 0;
};

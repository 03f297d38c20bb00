#pragma once
// A character's queue of delayed actions: a ring of 100 entries, oldest first from the head. The game plug-in's
// character owns one and appends to it; the program counts the delays down, takes the due entries and removes
// the ones it no longer wants.
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <array>
#include <cstdint>
#include <memory>

class ActionBufferQueue
{
public:
    static constexpr uint8_t kCapacity = 100;

    // Copies the entry behind the newest one; false (and one log line) when the ring is full, so that no queued
    // entry is overwritten.
    bool Append(const tagACTION_BUFFER& entry);

    // The oldest entry with its delay set to 0 and its read position to the start, or null when the queue is
    // empty. It stays valid until a later append reuses its place.
    tagACTION_BUFFER* Pop();
    // Counts the delay of every queued entry down by dt seconds.
    void ElapseTime(float dt);
    // Removes the queued entry at that ring position, moving every later one a place towards the head; false for
    // a position outside the queued range.
    bool RemoveAt(uint8_t position);
    // Removes every queued entry of that kind, keeping the order of the others.
    void RemoveKind(uint8_t kind);
    // The oldest queued entry of that kind and its ring position (0..99), or null when there is none.
    tagACTION_BUFFER* FindKind(uint8_t kind, uint8_t& outPosition);
    // Zeroes all entries and empties the queue.
    void Clear();

    uint8_t GetHead() const { return m_nHead; }
    uint8_t GetCount() const { return m_nCount; }
    // The entry at a ring position, queued or not.
    const tagACTION_BUFFER& GetEntry(uint8_t position) const;
    // The ring position of the i-th oldest queued entry.
    uint8_t GetPosition(uint8_t queueIndex) const { return static_cast<uint8_t>((m_nHead + queueIndex) % kCapacity); }

private:
    using Ring = std::array<tagACTION_BUFFER, kCapacity>;
    // The ring holds 100 entries of half a kilobyte: a character gets it with its first delayed action, so that a
    // crowd arriving does not zero 50 KB for each of its members.
    Ring& Entries();

    std::unique_ptr<Ring> m_aEntries;
    uint8_t m_nHead = 0;
    uint8_t m_nCount = 0;
};

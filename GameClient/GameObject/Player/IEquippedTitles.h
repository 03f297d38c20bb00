#pragma once
// The two display titles the local character has equipped, which its own name plate shows. The title list, which
// sits above the characters, is installed at start-up; until then the local player's plate shows no titles.
#include <cstdint>

class IEquippedTitles
{
public:
    virtual ~IEquippedTitles() = default;
    // Display title 0 or 1; 0 for none.
    virtual int32_t GetDisplayTitle(int32_t index) const = 0;

    static void Install(const IEquippedTitles* titles) { Installed() = titles; }
    static const IEquippedTitles* Get() { return Installed(); }

private:
    static const IEquippedTitles*& Installed()
    {
        static const IEquippedTitles* titles = nullptr;
        return titles;
    }
};

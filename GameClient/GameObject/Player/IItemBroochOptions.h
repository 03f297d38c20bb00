#pragma once
// What the brooches of one of the player's items give, by stat kind, which the local player's ability totals add.
// The brooch manager, which sits above the characters, is installed at start-up; until then items give nothing
// through brooches.
#include <cstdint>
#include <map>
#include <vector>

class IItemBroochOptions
{
public:
    // Stat kind to the sum of its flat values, and to the list of its other values.
    using StatSums = std::map<int32_t, float>;
    using StatLists = std::map<int32_t, std::vector<float>>;

    virtual ~IItemBroochOptions() = default;
    // Clears both maps and fills them from the item's brooches; false when the item has none.
    virtual bool ComputeBroachStats(int64_t serverId, StatSums& sums, StatLists& lists) const = 0;

    static void Install(const IItemBroochOptions* brooches) { Installed() = brooches; }
    static const IItemBroochOptions* Get() { return Installed(); }

private:
    static const IItemBroochOptions*& Installed()
    {
        static const IItemBroochOptions* brooches = nullptr;
        return brooches;
    }
};

#pragma once
// One participant of an arena match on the battle loading screen.
#include <cstdint>
#include <string>

struct LoadingUserEntry
{
    int32_t first = 0;
    int32_t second = 0;
    std::u16string userName;

    // The character number the movie shows.
    int32_t CharacterNumber() const { return first + 6 * second; }
};

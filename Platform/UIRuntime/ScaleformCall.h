#pragma once
// One entry of a movie's call record: a function the program called on a clip, a member it wrote, or an
// object it created, in the order they happened.
#include <string>
#include <vector>

#include "Platform/UIRuntime/VScaleformValue.h"

struct ScaleformCall
{
    enum class Kind : uint8_t
    {
        Invoke,    // name: the function
        SetMember, // name: the member path, args: the value
        Create     // name: the class ("Object", "Array" or the named class), args: the constructor's
    };

    Kind kind = Kind::Invoke;
    std::string target; // path of the clip or object ("" for the root or a created object)
    std::string name;
    std::vector<VScaleformValue> args;
    bool succeeded = false;

    bool operator==(const ScaleformCall&) const = default;
};

// The short form tests compare against: a function and its arguments.
struct ScaleformInvocation
{
    std::string function;
    std::vector<VScaleformValue> args;

    bool operator==(const ScaleformInvocation&) const = default;
};
void PrintTo(const ScaleformInvocation& call, std::ostream* out);

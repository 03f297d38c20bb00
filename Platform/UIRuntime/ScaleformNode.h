#pragma once
// Runtime object behind a referenced value: members in the order they were created, array elements, and the
// movie it belongs to. Only the runtime stand-in uses this header.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UIRuntime/VScaleformValue.h"

// Shared by a movie and every object in it; the movie clears it when it unloads, which makes every remaining
// reference answer as missing.
struct ScaleformMovieLife
{
    VScaleformMovieInstance* movie = nullptr;
};

struct ScaleformNode
{
    VScaleformValue::Kind kind = VScaleformValue::Kind::Object;
    std::string name; // the clip's instance name below its parent
    std::weak_ptr<ScaleformNode> parent;
    std::string symbol;    // the library symbol a clip was attached from
    std::string className; // for objects created as instances of a named class
    std::vector<VScaleformValue> constructorArgs;
    std::vector<std::pair<std::string, VScaleformValue>> members;
    std::vector<VScaleformValue> elements;
    std::shared_ptr<ScaleformMovieLife> life;

    VScaleformMovieInstance* Movie() const { return life ? life->movie : nullptr; }
    const VScaleformValue* FindMember(std::string_view name) const;
    void SetMember(std::string_view name, const VScaleformValue& value);
    bool RemoveMember(std::string_view name);
    std::string Path() const;
};

// Cuts a removed clip and everything below it off its movie.
void DetachTree(ScaleformNode& node);
// Splits "a.b.c" into its parts; an empty path gives no parts.
std::vector<std::string_view> SplitPath(std::string_view path);

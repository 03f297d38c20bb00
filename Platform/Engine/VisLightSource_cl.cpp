/*
 * Keeps the lights in a function-local table that the static methods share. Create appends,
 * DisposeObject empties an entry in place, and so an index keeps meaning the same light.
 */
#include "Platform/Engine/VisLightSource_cl.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
std::vector<VSmartPtr<VisLightSource_cl>>& LightTable()
{
    static std::vector<VSmartPtr<VisLightSource_cl>> table;
    return table;
}
} // namespace

VisLightSource_cl* VisLightSource_cl::Create()
{
    auto* light = new VisLightSource_cl();
    LightTable().emplace_back(light);
    return light;
}

void VisLightSource_cl::DisposeObject()
{
    auto& table = LightTable();
    const auto found = std::find(table.begin(), table.end(), this);
    // The table's reference is dropped last: it may be the one that keeps the light.
    if (found == table.end()) return;
    // The entry is emptied before `released` drops the reference at scope end; the light may be
    // destroyed then, so no member may be used afterwards.
    const VSmartPtr<VisLightSource_cl> released = std::exchange(*found, {});
}

size_t VisLightSource_cl::ElementManagerGetSize()
{
    return LightTable().size();
}

VisLightSource_cl* VisLightSource_cl::ElementManagerGet(size_t index)
{
    const auto& table = LightTable();
    return index < table.size() ? table[index].GetPtr() : nullptr;
}

void VisLightSource_cl::ElementManagerCompact()
{
    // Only the tail shrinks: [A, empty, B, empty] becomes [A, empty, B].
    auto& table = LightTable();
    while (!table.empty() && !table.back()) table.pop_back();
    table.shrink_to_fit();
}

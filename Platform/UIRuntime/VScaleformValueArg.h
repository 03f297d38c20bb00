#pragma once
// An argument list of fixed length: every place is set by index before the call; unset places are undefined.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Platform/UIRuntime/VScaleformValue.h"

class VScaleformValueArg
{
public:
    explicit VScaleformValueArg(uint32_t count = 0) : m_values(count) {}
    VScaleformValueArg(std::initializer_list<VScaleformValue> values) : m_values(values) {}
    // A list built place by place, of the length it has.
    explicit VScaleformValueArg(std::vector<VScaleformValue> values) : m_values(std::move(values)) {}

    // False (and nothing set) when the index lies outside the list.
    bool Set(uint32_t index, const VScaleformValue& value);
    uint32_t GetCount() const { return static_cast<uint32_t>(m_values.size()); }
    const std::vector<VScaleformValue>& GetValues() const { return m_values; }

private:
    std::vector<VScaleformValue> m_values;
};

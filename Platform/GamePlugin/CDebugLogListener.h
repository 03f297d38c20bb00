#pragma once
// What CDebugLog::AddListener takes: a call with the level and the text of each kept line.
#include <cstdint>
#include <functional>
#include <string>

class CDebugLogListener : public std::function<void(int32_t level, const std::string& line)>
{
public:
    using function::function;
};

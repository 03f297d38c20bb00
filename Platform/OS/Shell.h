#pragma once
// Shell execution (opening a file in its program, a URL in the browser, starting a helper). On this platform
// nothing is started: each request is recorded, which is what the client's callers and tests look at.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OS
{
constexpr int32_t kSwShowNormal = 1;

struct ShellRequest
{
    std::string operation;
    std::string file;
    std::string parameters;
    int32_t show = kSwShowNormal;
    bool operator==(const ShellRequest&) const = default;
};

// Reports success unless a test made the request fail.
bool ShellExecute(std::string_view operation, std::string_view file, std::string_view parameters, int32_t show);
} // namespace OS

#pragma once
// Profile-string INI access with the rules of the Windows functions the program was written for:
// - a missing file, section or key gives the default and leaves "file not found" as the last error;
// - a value is cut to the buffer's size minus one (the program's buffers hold 260 bytes);
// - section and key names match without regard to case; values lose surrounding blanks and quotes;
// - a write creates the file, replaces a value in place and keeps every other line as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OS
{
constexpr uint32_t kErrorSuccess = 0;
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kProfileValueBufferSize = 260;

uint32_t GetLastError();
void SetLastError(uint32_t error);

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view file, uint32_t bufferSize = kProfileValueBufferSize);
// A value that is not a number reads as 0; a missing one as the default. Decimal, with an optional sign,
// or hexadecimal after "0x".
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view file);
// Whether the file is there but is no INI file: it holds a zero byte, or lines other than blank ones and
// comments without a single section header. Every read of such a file gives the default.
bool IsNotIniFile(std::string_view file);
// A value of nullopt removes the key. Returns false when the file cannot be written. The file is written
// whole to a side file that then takes its place, so that a stop part-way leaves the old file or the new one.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                               std::string_view file);

// While one lives on a thread, that thread's profile calls read each file once and gather its writes; the
// outermost one writes each changed file once when it ends. Reads on the thread see the gathered values.
// A write inside one returns true; its end (one log line) or Flush tells of a file that cannot be written.
// A file removed or written by other means while it lives is not seen, so keep it around one save or one load.
class ProfileBatch
{
public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Writes the changed files now; false when one of them could not be written.
    bool Flush();
};
} // namespace OS

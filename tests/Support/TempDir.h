#pragma once
// A fresh directory under the test's temporary folder, removed with everything in it when the object dies.
#include <string>
#include <string_view>

namespace Testing
{
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Path of a file inside, with slashes.
    std::string File(std::string_view relative) const;
    // Writes a file inside, creating its folders; returns its path.
    std::string Write(std::string_view relative, std::string_view contents) const;
    std::string Read(std::string_view relative) const;

private:
    std::string m_path;
};
} // namespace Testing

/*
 * Makes a uniquely named directory, resolves relative paths against it and deletes the whole tree
 * when the object dies.
 */
#include "tests/Support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Testing
{
TempDir::TempDir()
{
    const char* base = std::getenv("QM_TEST_TMPDIR");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(root);
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which
    // afterwards holds the real path.
    std::string pattern = (root / "qmtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed under " + root.string());
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::File(std::string_view relative) const
{
    return (std::filesystem::path(m_path) / relative).string();
}

std::string TempDir::Write(std::string_view relative, std::string_view contents) const
{
    const std::filesystem::path path = File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

std::string TempDir::Read(std::string_view relative) const
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(File(relative), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
} // namespace Testing

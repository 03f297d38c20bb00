// The report uploader the crash tests hand their record to: it keeps what it received on its standard input,
// its argument and the number of descriptors it inherited beyond the standard three in files named after its
// process id, in its current directory (the data root).
#include <cstdio>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace
{
void WriteAtomically(const std::string& name, const std::string& bytes)
{
    const std::string partial = name + ".partial";
    if (FILE* file = std::fopen(partial.c_str(), "wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        std::rename(partial.c_str(), name.c_str());
    }
}

int InheritedDescriptors()
{
    int count = 0;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return -1;
    while (const dirent* entry = ::readdir(folder))
        if (entry->d_name[0] != '.' && std::stoi(entry->d_name) > 2 && std::stoi(entry->d_name) != ::dirfd(folder))
            ++count;
    ::closedir(folder);
    return count;
}
} // namespace

int main(int argc, char** argv)
{
    std::string record;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), stdin)) > 0;)
        record.append(buffer, got);
    const std::string base = "uploaded-" + std::to_string(::getpid());
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += std::string(i > 1 ? " " : "") + argv[i];
    WriteAtomically(base + ".args", arguments);
    WriteAtomically(base + ".fds", std::to_string(InheritedDescriptors()));
    WriteAtomically(base + ".bin", record);
    return 0;
}

// Runs a fuzz target over its corpus without libFuzzer: every file of the folders (and every file) named on the
// command line, in name order, each in a heap block of exactly its size as libFuzzer hands it, so that a read
// past the end shows under a sanitizer build too. A fault ends the run; without one the exit code is 0.
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
std::vector<std::filesystem::path> InputsNamed(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i)
    {
        // Absolute, since a target may make its own folder the current one.
        const std::filesystem::path named = std::filesystem::absolute(argv[i]);
        if (!std::filesystem::is_directory(named))
        {
            inputs.push_back(named);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(named))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool RunInput(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto block = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    LLVMFuzzerTestOneInput(block.get(), bytes.size());
    return true;
}

// A fault of the run itself, not of the target: reported with exit code 2 at once, since a target may end the
// process at exit on its own terms (SceneDispatchFuzz.cpp).
[[noreturn]] void Refuse(const char* program, const char* reason, const char* input)
{
    std::fprintf(stderr, "%s: %s%s\n", program, reason, input);
    std::fflush(nullptr);
    std::_Exit(2);
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::filesystem::path> inputs = InputsNamed(argc, argv);
    if (inputs.empty())
        Refuse(argv[0], "no inputs (name corpus folders or files)", "");
    for (const std::filesystem::path& input : inputs)
    {
        if (!RunInput(input))
            Refuse(argv[0], "cannot read ", input.c_str());
    }
    std::printf("%s: %zu inputs ran\n", argv[0], inputs.size());
    return 0;
}

#include "fuzz/FuzzHome.h"

#include "GameClient/System/ProgramParts.h"
#include "Platform/OS/Testing.h"

#include <filesystem>

namespace Fuzz
{
const Testing::TempDir& Home()
{
    static const Testing::TempDir home = []
    {
        OS::Testing::SetMessageBoxEcho(false); // a box per input would drown the fuzzer's own output
        ConnectProgramParts();
        return Testing::TempDir();
    }();
    static const bool entered = (std::filesystem::current_path(home.Path()), true);
    (void)entered;
    return home;
}
} // namespace Fuzz

// Builds the action-data files of a data root from readable sources: MakeActionData <source folder> <output folder>.
#include "tools/ActionData/ActionDataSource.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: MakeActionData <source folder> <output folder>\n");
        return 2;
    }
    std::string error;
    if (!BuildActionDataFolder(argv[1], argv[2], error))
    {
        std::fprintf(stderr, "MakeActionData: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

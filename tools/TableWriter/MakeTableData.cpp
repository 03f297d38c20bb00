// Builds the table files of a data root from readable sources: MakeTableData <source folder> <output folder>.
#include "tools/TableWriter/TableSource.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: MakeTableData <source folder> <output folder>\n");
        return 2;
    }
    std::string error;
    if (!BuildTableDataRoot(argv[1], argv[2], error))
    {
        std::fprintf(stderr, "MakeTableData: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

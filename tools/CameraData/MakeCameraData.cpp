// Builds the ".CAM" files of a folder from their readable sources: every "<name>.src" of the source folder
// becomes "<name>" in the output folder.
#include "tools/CameraData/CameraFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// Returns 2 for a wrong argument count, 1 at the first source that cannot be parsed or saved, and
// 0 otherwise; files made before a fault stay in place.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: MakeCameraData <source folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path output(argv[2]);
    std::filesystem::create_directories(output);
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    {
        if (entry.path().extension() != ".src") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A fresh FileSource for each entry keeps settings of one source out of the next. An empty
        // source parses too and gives a file of the default version with no cameras.
        CameraData::FileSource source;
        std::string error;
        if (!CameraData::ParseCameraSource(text.str(), source, error))
        {
            std::fprintf(stderr, "%s: %s\n", entry.path().string().c_str(), error.c_str());
            return 1;
        }
        // stem() drops just the last extension, so "intro.CAM.src" becomes "intro.CAM".
        const std::filesystem::path target = output / entry.path().stem();
        if (!CameraData::SaveCameraFile(source, target.string()))
        {
            std::fprintf(stderr, "%s: cannot be written\n", target.string().c_str());
            return 1;
        }
    }
    return 0;
}

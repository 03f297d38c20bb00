#include "tests/Support/SampleMovies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace Testing
{
ScaleformMovieScript SampleMovie(const std::string& name)
{
    const std::string path = std::string(QM_SAMPLE_MOVIE_FOLDER) + "/" + name + ".gfx";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    ScaleformMovieScript script;
    std::string error;
    if (!file || !ReadMovieScriptXml(text.str(), script, error))
        ADD_FAILURE() << "no movie description in " << path << ": " << (file ? error : "unreadable");
    return script;
}

void RegisterSampleMovie(const std::string& path, const std::string& name)
{
    VScaleformManager::GlobalManager().RegisterMovieScript(path, SampleMovie(name));
}

VScaleformValue LoadSampleClip(const std::string& name, const std::string& clip)
{
    const std::string path = name + ".gfx";
    RegisterSampleMovie(path, name);
    VScaleformValue value;
    if (VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie(path))
        movie->GetVariable(clip, value);
    return value;
}

void ExpectNoMissingMovieNames()
{
    std::vector<std::string> reported;
    for (const std::string& missing : UIRuntime::Testing::MissingDescribedNames())
    {
        if (std::find(reported.begin(), reported.end(), missing) != reported.end()) continue;
        reported.push_back(missing);
        ADD_FAILURE() << "the movie description lacks what the test used: " << missing;
    }
}
} // namespace Testing

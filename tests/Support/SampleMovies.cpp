/*
 * Turns the movie descriptions of the sample folder into scripts for the UI runtime, and checks
 * that tests stayed within what those descriptions hold. Loading goes from SampleMovieRead, which
 * parses the text, through RegisterSampleMovie to LoadSampleClip. The checks read the runtime's
 * records of registered scripts and missing names, so they belong after the code under test has
 * run. Problems are reported as non-fatal failures, so the test carries on past them.
 */
#include "tests/Support/SampleMovies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// The file names of the sample root's movie descriptions, as the folder spells them.
const std::vector<std::string>& ShippedMovieFiles()
{
    // The folder is listed once, at the first call, and the list is kept for the rest of the
    // process.
    static const std::vector<std::string> files = []
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(QM_SAMPLE_MOVIE_FOLDER))
            if (entry.is_regular_file() && entry.path().extension() == ".gfx")
                names.push_back(entry.path().filename().string());
        return names;
    }();
    return files;
}

// The shipped movie file a registered path stands for (its file name in any case); empty for a test's own movie.
std::string ShippedFileOf(const std::string& path)
{
    // Both kinds of slash count as separators. Without one, find_last_of gives npos, and npos + 1
    // is 0, so the whole path is taken as the name.
    const std::string name = OS::LowerCase(path.substr(path.find_last_of("/\\") + 1));
    for (const std::string& file : ShippedMovieFiles())
        if (OS::LowerCase(file) == name) return file;
    return {};
}

// The description of "<name>.gfx", its text changed first by `edit`.
template <class Edit> ScaleformMovieScript SampleMovieRead(const std::string& name, Edit edit)
{
    const std::string path = std::string(QM_SAMPLE_MOVIE_FOLDER) + "/" + name + ".gfx";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    // The edit works on the raw text before parsing, and also runs, on an empty text, when the
    // file could not be read.
    edit(text);
    ScaleformMovieScript script;
    std::string error;
    // The failure does not stop the test: the caller still gets a script, which may be empty or
    // incomplete.
    if (!file || !ReadMovieScriptXml(text, script, error))
        ADD_FAILURE() << "no movie description in " << path << ": " << (file ? error : "unreadable");
    return script;
}
} // namespace

namespace Testing
{
ScaleformMovieScript SampleMovie(const std::string& name)
{
    return SampleMovieRead(name, [](std::string&) {});
}

ScaleformMovieScript SampleMovieWithoutLoadCalls(const std::string& name)
{
    return SampleMovieRead(name,
                           [](std::string& text)
                           {
                               // The first form matches a self-closing tag, and [^>]* keeps it
                               // inside that tag. The second runs to the nearest closing tag, with
                               // [\s\S] because a dot would stop at a line break.
                               static const std::regex kLoadCall(R"(<onLoad\b[^>]*/>|<onLoad\b[\s\S]*?</onLoad>)");
                               text = std::regex_replace(text, kLoadCall, "");
                           });
}

void RegisterSampleMovie(const std::string& path, const std::string& name)
{
    VScaleformManager::GlobalManager().RegisterMovieScript(path, SampleMovie(name));
}

// Registration must come first, so that LoadMovie finds the sample under this path. If the movie
// does not load, the value returned is a default one and no failure is added here.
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
        // A name may be reported missing many times; each distinct one fails the test once, in the
        // order first seen.
        if (std::find(reported.begin(), reported.end(), missing) != reported.end()) continue;
        reported.push_back(missing);
        ADD_FAILURE() << "the movie description lacks what the test used: " << missing;
    }
}

std::vector<std::string> HandBuiltShippedMovies()
{
    std::vector<std::string> files;
    for (const UIRuntime::Testing::RegisteredScript& script : UIRuntime::Testing::RegisteredScripts())
    {
        // Described scripts are left to FunctionsAddedToShippedMovies, so a script shows up in at
        // most one of the two lists.
        if (script.described) continue;
        std::string file = ShippedFileOf(script.path);
        // An empty name means the path matches no sample file: a movie of the test's own, which
        // may be built by hand.
        if (!file.empty()) files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::string> FunctionsAddedToShippedMovies()
{
    std::vector<std::string> added;
    for (const UIRuntime::Testing::RegisteredScript& script : UIRuntime::Testing::RegisteredScripts())
    {
        const std::string file = script.described ? ShippedFileOf(script.path) : std::string();
        if (file.empty()) continue;
        for (const std::string& function : script.addedFunctions) added.push_back(file + ": " + function);
    }
    return added;
}

void ExpectShippedMoviesDescribed()
{
    for (const std::string& added : FunctionsAddedToShippedMovies())
        ADD_FAILURE() << "the test gave a shipped movie a function its description lacks (" << added
                      << "), so the program may call what the movie does not have; describe it in the movie's "
                      << "file under tools/SampleData/Assets/GUI, or define it on a clip of the test's own";
    for (const std::string& file : HandBuiltShippedMovies())
    {
        // The names come from ShippedMovieFiles, which keeps only those ending in \".gfx\", so the
        // cut always fits; what is left is the name SampleMovie takes.
        const std::string name = file.substr(0, file.size() - std::string_view(".gfx").size());
        ADD_FAILURE() << "the test built the shipped movie " << file << " itself, so it tests a movie the program "
                      << "does not ship; start from Testing::SampleMovie(\"" << name
                      << "\") and change only what the test needs";
    }
}
} // namespace Testing

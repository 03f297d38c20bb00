#pragma once
// The movies the program ships, as the sample data root describes them (tools/SampleData/Assets/GUI): a test
// drives the dialog over the description the program loads, so a function or a call the dialog uses that the
// movie lacks shows in the test instead of only on a road.
#include <string>
#include <vector>

#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace Testing
{
// The description of "<name>.gfx"; an empty movie, and a failure of the running test, when it is missing or
// damaged.
ScaleformMovieScript SampleMovie(const std::string& name);
// The same description without its load calls: a movie that loads but never hands over its clips.
ScaleformMovieScript SampleMovieWithoutLoadCalls(const std::string& name);
// Registers the description of "<name>.gfx" under the path the program loads the movie from.
void RegisterSampleMovie(const std::string& path, const std::string& name);
// A clip of "<name>.gfx" loaded as a movie of its own: the root clip a HUD widget takes in a test that has no
// in-game container to load the widget into. Undefined when the movie or the clip is missing.
VScaleformValue LoadSampleClip(const std::string& name, const std::string& clip);
// Fails the running test once for each call since the last reset of the movie runtime that a movie description
// lacks: a function the program invoked that a described clip does not have, or a call to the program that a
// described movie never makes.
void ExpectNoMissingMovieNames();
// The shipped movie files (as the sample root spells them) for which, since the last reset of the movie runtime,
// a script was registered that was built by hand rather than read from the description: one for each path.
std::vector<std::string> HandBuiltShippedMovies();
// "file: clip.function" for each function a test defined on a shipped description, since the last reset, on the
// root or a clip the description declares (a test's own clips may have what they like).
std::vector<std::string> FunctionsAddedToShippedMovies();
// Fails the running test once for each hand-built shipped movie and each function added to a shipped description,
// naming the movie and the remedy, so that a test's movie cannot drift from the one the program ships.
void ExpectShippedMoviesDescribed();
} // namespace Testing

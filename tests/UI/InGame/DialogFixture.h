#pragma once
// One in-game dialog over the movies the program ships: the in-game panel on the shipped game container
// (InGamePanelFixture, which also gives the UI text rows, the log check of the movie descriptions, the
// process-wide UI state and managers put back after each test, and from the common root the log capture and the
// protocol peer the shared socket connects to) with the dialog's own movies as the sample root
// describes them, found by the names its class states (T::kSlot). SetUp makes the panel current; Open opens the
// dialog the way its key does and waits for an on-demand movie to arrive.
#include <string>

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace Testing
{
template <class T> class DialogFixture : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char16_t* movie : T::kSlot.movieNames)
            if (movie)
            {
                const std::string name = OS::Utf16ToUtf8(movie);
                movies.RegisterMovieScript(name + ".gfx", SampleMovie(name));
            }
        RegisterMoreMovies();
        Activate();
        PumpAndUpdate();
    }

    T* Open()
    {
        panel->Toggle(T::kDialogType, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
        return Dialog();
    }
    T* Dialog() const { return panel->Find<T>(); }
    // The movies of the other panel objects a dialog's tests need, registered before the panel starts.
    virtual void RegisterMoreMovies() {}
    // The movie the dialog lives in: the container, which merged the dialog's movie as its child.
    VScaleformMovieInstance* DialogMovie() const { return Container(); }
};
} // namespace Testing

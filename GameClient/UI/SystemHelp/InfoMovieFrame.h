#pragma once
// The game container's information-movie frame: a small video (400 x 300) inside the in-game panel's movie that
// the world modes play with their notices. The movie player is made over the panel's movie on first use; the end
// of any video marks the movie stopped and hides the frame, and the panel's next frame lets the player go. One
// lives in the panel, which finds it for the world modes (InGamePanel_cl::InfoMovie).
#include <memory>

class InGamePanel_cl;
class VUserInterfaceMovie;

class InfoMovieFrame
{
public:
    explicit InfoMovieFrame(InGamePanel_cl& panel);
    ~InfoMovieFrame();
    InfoMovieFrame(const InfoMovieFrame&) = delete;
    InfoMovieFrame& operator=(const InfoMovieFrame&) = delete;

    // Plays the video in the frame and shows the frame ("SetVisibleInfoMov"); nothing for no name or the name "0",
    // nor while the panel has no movie.
    void Play(const char16_t* fileName);
    // A video ended: while the in-game panel is current its movie is marked stopped.
    void OnVideoEnded();
    bool IsShown() const { return m_shown; }
    // The movie player, null before the first movie and after it was let go.
    const VUserInterfaceMovie* GetPlayer() const { return m_player.get(); }

    // Stops and lets go of the player.
    void Release();
    // The panel's frame: a player whose movie was stopped goes.
    void ReleaseEnded();
    // The panel leaves the screen: a player there is let go and the frame hidden.
    void Close();

private:
    // Marks the movie stopped and hides the frame; the player stays until Release.
    void Stop();

    InGamePanel_cl& m_panel;
    std::unique_ptr<VUserInterfaceMovie> m_player;
    bool m_shown = false;
};

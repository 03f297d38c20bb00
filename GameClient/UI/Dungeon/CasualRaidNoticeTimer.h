#pragma once
// The casual-raid notice's time on the game container: the notice shows for the seconds it was given
// (InGameNotices::SetCasualraidNotics) and the in-game panel's frame counts them down, removing the notice in the
// frame they run out. One lives in the panel, which finds it for the tutorial, the world-mode windows and the play
// scene (InGamePanel_cl::CasualRaidNotice).
class InGamePanel_cl;

class CasualRaidNoticeTimer
{
public:
    explicit CasualRaidNoticeTimer(const InGamePanel_cl& panel) : m_panel(panel) {}
    CasualRaidNoticeTimer(const CasualRaidNoticeTimer&) = delete;
    CasualRaidNoticeTimer& operator=(const CasualRaidNoticeTimer&) = delete;

    // The seconds the shown notice has left; 0 while none is shown.
    float GetTime() const { return m_seconds; }
    void SetTime(float seconds) { m_seconds = seconds; }
    // The notice leaves the container ("DeleteCasualraidNotics") and its time becomes 0.
    void DeleteCasualraidNotics();
    // A frame of the panel: the time left shrinks by the frame's time, and the notice goes once none is left.
    void CountDown(float frameSeconds);

private:
    const InGamePanel_cl& m_panel;
    float m_seconds = 0.0f;
};

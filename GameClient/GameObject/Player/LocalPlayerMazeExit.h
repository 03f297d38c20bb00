#pragma once
// The prompt that asks to leave a finished maze: the request the maze's end raises, kept until the play
// scene's next update takes it, and whether the prompt is open, from its opening to its answer. The prompt
// disables the player's input, focuses the screen on it, opens the pop-up and sends the leave request.
#include <cstdint>

class CMyPlayer;

class LocalPlayerMazeExit
{
public:
    explicit LocalPlayerMazeExit(CMyPlayer& owner) : m_owner(owner) {}

    // Raised when the maze asks to be left; the play scene's next update takes it and opens the prompt. A request
    // already waiting stays as it is.
    void Request() { m_requested = 1; }
    bool IsRequested() const { return m_requested != 0; }
    // True when a request waited; it is taken.
    bool TakeRequest();
    // The prompt opens only when it is not open already; true when it opened.
    bool Open();
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    void OpenMazeExitPrompt();
    void AnswerMazeExitPrompt();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint8_t m_requested = 0;
    bool m_open = false;
};

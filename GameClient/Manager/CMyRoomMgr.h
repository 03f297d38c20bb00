#pragma once
// The client's picture of the personal room. So far it keeps the throttle of room-entry requests: after a
// request the next one waits a minute for its answer, and once a room has been entered only a few seconds.
// Its room state, menus and cultivation records grow with the my-room subsystem.

class CMyRoomMgr
{
public:
    static constexpr float kEnterAnswerWaitSeconds = 60.0f;
    static constexpr float kEnterAgainSeconds = 3.0f;

    virtual ~CMyRoomMgr() = default;

    static CMyRoomMgr& GetInstance();

    void Reset();

    // True while the engine time is before the enter deadline.
    bool IsEnterRequestBlocked() const;
    // The deadline is now + 60 s after a request was sent, now + 3 s otherwise (a room was entered, or the
    // request failed).
    void SetEnterRequestDelay(bool afterSend);

private:
    float m_enterDeadline = 0.0f; // engine seconds; 0: none
};

#pragma once
// The my-room notice board: posts, favourites and rankings.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CMyRoomNoticeManager
{
public:
    virtual ~CMyRoomNoticeManager() = default;

    static CMyRoomNoticeManager& GetInstance();

    void Init();
    void Release();
};

#pragma once
// A video's start or end, raised on GameCallbacks::OnVideoEvent: the clip's name, its screen rectangle and
// whether it covers the screen (more than 0.9 of the width and of the height).
#include <cstdint>
#include <string>

#include "GameClient/System/GameCallbacks.h"
#include "Platform/OS/Cursor.h"

class VGameVideoDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    static constexpr int32_t kStarted = 1;
    static constexpr int32_t kEnded = 2;

    VGameVideoDataObject_cl(int32_t kind, const std::string& name, const OS::Rect& rect, bool fullScreen)
        : IVisCallbackDataObject_cl(&GameCallbacks::OnVideoEvent), m_iKind(kind), m_sName(name), m_rect(rect),
          m_bFullScreen(fullScreen)
    {
    }

    int32_t m_iKind;
    std::string m_sName;
    OS::Rect m_rect;
    bool m_bFullScreen;
};

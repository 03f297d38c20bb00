#pragma once
// The program's own engine callbacks, on which subsystems raise events with data objects of their own. So far
// the video events: every clip's start and end (VGameVideoDataObject_cl), and the sector events
// (VSectorEventDataObject_cl) that the background music follows.
#include "Platform/Engine/VisCallback.h"

struct GameCallbacks
{
    static VisCallback_cl OnVideoEvent;
    static VisCallback_cl OnSectorEvent;
};

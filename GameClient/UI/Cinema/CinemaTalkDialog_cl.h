#pragma once
// Dialog type 11 of the in-game panel (movie "cinamatalk"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CinemaTalkDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CinemaTalkDialog_cl"; }
    // Hands a value to the group talk (the director's 10000 while the local player lies dead); the talk
    // objects take it when they load, so the last value is kept.
    void NotifyGroupTalk(int32_t value) { m_iGroupTalkValue = value; }
    int32_t GetGroupTalkValue() const { return m_iGroupTalkValue; }

private:
    int32_t m_iGroupTalkValue = 0;
};

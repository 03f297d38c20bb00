#pragma once
// Posting TCP sends and receives on the completion port; a send's completion returns its buffer.
#include "GameClient/Network/XIOCPSkeleton.h"

class XTCPSkeleton : public XIOCPSkeleton
{
public:
    bool OnSend(XSocket* key, XOverLab* buffer) override;

protected:
    // Receives into the buffer's free room after its count bytes. On failure the buffer is back in the pool.
    // With takenAtOnce, bytes that are there already are the caller's at once (see CompletionPort::Receive).
    bool XRecv(XOverLab* buffer, uint32_t* takenAtOnce = nullptr);
    // Sends the buffer's count bytes. On failure the buffer is back in the pool.
    bool XSend(XOverLab* buffer);
};

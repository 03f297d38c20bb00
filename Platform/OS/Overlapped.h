#pragma once
// The record an I/O operation is posted with on the completion port (Platform/OS/CompletionPort.h). Callers
// embed it as the first member of their own buffer object and find the buffer again from the completion.

namespace OS
{
struct Overlapped
{
};
} // namespace OS

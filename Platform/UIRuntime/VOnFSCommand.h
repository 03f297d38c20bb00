#pragma once
// Data of a movie command (fscommand): a command and its argument text.
#include <string>

#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/Fwd.h"

class VOnFSCommand : public IVisCallbackDataObject_cl
{
public:
    VOnFSCommand(VisCallback_cl* sender, VScaleformMovieInstance* movie, std::string command, std::string args)
        : IVisCallbackDataObject_cl(sender), m_pMovieInstance(movie), m_sCommand(std::move(command)),
          m_sArgs(std::move(args))
    {
    }

    VScaleformMovieInstance* m_pMovieInstance;
    std::string m_sCommand;
    std::string m_sArgs;
};

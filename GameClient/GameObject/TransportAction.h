#pragma once
// The developer console command "Transport", standing in for the server's transport take and off messages
// (main 5, subs 22 and 23), whose handlers are not built yet: "Transport take <line> [seconds under way]" puts
// the local player on a public transport line, "Transport off" lets it off at the line's end, and "Transport"
// alone prints the ride: "Transport>> on(%d) wait(%.1f) pos(%.0f, %.0f, %.0f) hidden(%d) collision(%d)".
#include <memory>

#include "Platform/Engine/VAction.h"

class TransportAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<TransportAction>(); }
    bool Do(const VArgList& args) override;
};

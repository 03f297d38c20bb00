#pragma once
// The developer console command "DisplayState": logs the in-world video displays and what their clips do, as
// "DisplayState>> displays(<n>) music(<override volume>)" and, per display in the order they came,
// "DisplayState>> [<key>] movie(<clip>) status(<decoder status>) volume(<0..256>) texture(<w>x<h>)
// surfaces(<surfaces of the display's mesh showing the clip>) distance(<to the local player>)", distance -1
// without a local player.
#include <memory>

#include "Platform/Engine/VAction.h"

class DisplayStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<DisplayStateAction>(); }
    bool Do(const VArgList& args) override;
};

#pragma once
// The developer console command "SpeechBubble KEY": logs the speech bubble of that key as it stands now, whether
// it shows, where its quad stands and where its speaker stands, "SpeechBubble>> key(77) shown(1) at(x, y, z)
// speaker(x, y, z)", or "SpeechBubble>> key(77) none" without one.
#include <memory>

#include "Platform/Engine/VAction.h"

class SpeechBubbleAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SpeechBubbleAction>(); }
    bool Do(const VArgList& args) override;
};

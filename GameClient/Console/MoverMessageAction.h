#pragma once
// The developer console command "MoverMessage <id> [text | radius height | flag]": sends one character message to
// the local player's character through the engine, as the plug-in, scripts and cut-scenes send them: 8 a sound
// event (the text) at the character's position, 16 its collision mesh, 17 a fixed body of the radius and height,
// 22 the background music (the text), 25 the music muted (flag 1) or not, 27 a performance's screen shown (flag 1)
// or taken over (flag 0). Logs "MoverMessage>> id(N) sent(0|1)".
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverMessageAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverMessageAction>(); }
    bool Do(const VArgList& args) override;
};

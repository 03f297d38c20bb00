#pragma once
// The developer console command "PreloadState": logs what the last world's preloading made of each summon it
// preloaded (the monsters the classes' and record cards' action data call), one line each:
// "PreloadState>> summon(171) model(<first part's model>) job(<the background loader's job id, -1 none>)
// effects(<effect files of its particle definitions loaded>/<named>)", or "PreloadState>> no summons".
#include <memory>

#include "Platform/Engine/VAction.h"

class PreloadStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<PreloadStateAction>(); }
    bool Do(const VArgList&) override;
};

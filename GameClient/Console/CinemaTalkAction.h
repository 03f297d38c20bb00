#pragma once
// The developer console command "CinemaTalk", which also drives the plug-in's talk stand-in, as the plug-in would
// run a talk:
//   CinemaTalk                         logs the scripted talk as "CinemaTalk>> file(<file>) loaded(<0|1>)
//                                      started(<0|1>) class(<class>) plays(<id>[r] ...) episode(<n>)" (an "r"
//                                      after each random play) and, in a maze, the common talk as "CinemaTalk>>
//                                      common file(<file>) started(<0|1>) class(<class>) episode(<n>)", or
//                                      "CinemaTalk>> none" while no scripted talk is loaded;
//   CinemaTalk load FILE               loads and starts the scripted talk, as a script's LoadCinemaTalk;
//   CinemaTalk play ID OPERATION       plays its talk ID, which belongs to the server operation (-1: none);
//   CinemaTalk line STRING KIND SPEAKER SUBTITLE SECONDS   speaks a line of the talk now playing;
//   CinemaTalk end GROUP LAST          ends the talk now playing (LAST 1: the last talk of its group).
#include <memory>

#include "Platform/Engine/VAction.h"

class CinemaTalkAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<CinemaTalkAction>(); }
    bool Do(const VArgList& args) override;
};

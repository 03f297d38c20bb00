#pragma once
// The program's own engine module: its engine types and console actions ("changemap" and the like are added
// by the features that own them). Start-up registers it with the engine's action manager.
class VModule;

VModule& GetQuillmarshModule();

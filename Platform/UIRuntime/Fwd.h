#pragma once
class VScaleformValue;
class VScaleformValueArg;
class VScaleformMovieInstance;
class VScaleformManager;
class VOnExternalInterfaceCall;
class VOnFSCommand;
class VScaleformMovieEventData;
class VScaleformInvokeData;
class ScaleformMovieScript;
struct ScaleformNode;
struct ScaleformMovieLife;
struct ScaleformCall;
// The values a movie hands to the program are read through the same handle; the name says they are read-only.
using VScaleformValueConst = VScaleformValue;

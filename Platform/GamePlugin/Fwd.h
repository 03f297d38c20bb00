#pragma once
// Forward declarations of the plug-in's game objects, for headers that only pass them around.
class CItem;
class FlareHole_cl;
class VEventObject;

#pragma once
// Helpers of the engine's application layer.
#include <string>

namespace VisionAppHelpers
{
// Makes the folder of the running program the working directory; false when it cannot be found or entered.
bool MakeEXEDirCurrent();
// The folder of the running program.
std::string GetApplicationDir();
// Compares the shader model the set-up needs with what the adapter offers; here every adapter qualifies.
bool CheckShaderCompatibility(int requiredVertexModel, int requiredPixelModel);
} // namespace VisionAppHelpers

#include "GameClient/System/PackingInfo.h"

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/WinFormat.h"

#include <cstdlib>

namespace
{
const char* AttributeOrEmpty(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}
} // namespace

bool LoadPackingInfo(const std::string& dataRoot, int32_t archiveMode)
{
    TiXmlDocument document;
    const std::string path = OS::Format("%s\\GameEtc\\%s", dataRoot.c_str(), "packinginfo.dat");
    if (!document.LoadFile(path.c_str()) || archiveMode == 0 || !document.RootElement())
    {
        Vision::File.SetUsePackingMetaData(false);
        return false;
    }
    Vision::File.SetUsePackingMetaData(true);
    for (TiXmlElement* output = document.RootElement()->FirstChildElement(); output;
         output = output->NextSiblingElement())
    {
        const std::string outPath = AttributeOrEmpty(*output, "outpath");
        for (TiXmlElement* entry = output->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        {
            const bool subfolder = std::strtol(AttributeOrEmpty(*entry, "subfolder"), nullptr, 10) == 1;
            Vision::File.AddPackingFileMetaData(std::string("Asset\\") + AttributeOrEmpty(*entry, "path"), subfolder,
                                                outPath);
        }
    }
    Vision::File.SetPackingMetaDataSearchStartNode("Asset");
    return true;
}

#pragma once
// The furniture preview of the common scene: one piece of furniture placed at the local player's position for a
// picture of it, and the shot that waits for it (a stamp, the picture's file name and the item shown). The scene
// makes the holder when it starts and frees it when it ends; the target screenshot command fills it.
#include <cstdint>
#include <memory>
#include <string>

class CBatchObject;

class PreviewObjectHolder
{
public:
    struct PendingShot
    {
        uint32_t stamp = 0;
        std::string fileName;
        int32_t itemId = 0;
    };

    PreviewObjectHolder();
    ~PreviewObjectHolder();
    PreviewObjectHolder(const PreviewObjectHolder&) = delete;
    PreviewObjectHolder& operator=(const PreviewObjectHolder&) = delete;

    // Releases the previous preview, places the model (kind 0 a model, 2 a prefab, as the furniture row names it)
    // at the local player's position and shows it; false, with nothing shown, without a local player or when the
    // model makes no visual.
    bool PlaceFurniture(int32_t modelNumber, const std::u16string& fileName);
    // Hides the preview object; it stays until the next placement or the holder's end.
    void HidePreview();
    void ArmShot(uint32_t stamp, std::string fileName, int32_t itemId);
    const PendingShot& GetPendingShot() const { return m_shot; }
    // The placed preview; null before the first placement.
    CBatchObject* GetPreviewObject() const { return m_object.get(); }

private:
    std::unique_ptr<CBatchObject> m_object;
    PendingShot m_shot;
};

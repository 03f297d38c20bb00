#pragma once
// Dialog type 72 of the in-game panel (movie "gacharesult"): what a gacha item gave. For each prize of the
// reply, in its order, a short 3D effect of the prize's grade (silver, gold, bronze) plays in the movie's effect
// scene, then the prize itself is shown (a normal item, a record card or a brooch); after the last one, or when
// the player skips, a summary of the whole batch. From the result the player may open the same gacha again, once
// or several times, without going back to the inventory. The reply handler fills it and opens it; the use pop-up
// tells it the used item and its presentation kind before it sends. The effect objects belong to the object
// manager: the window keeps the current one's id, never the object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

class CGachaEffectObject;
class MoverPreviewComponent;

class GachaResultDialog_cl : public UIObjectOf<GachaResultDialog_cl, QuillmarshDialogBase_cl>,
                             public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kClassName = "GachaResultDialog_cl";
    static constexpr int32_t kDialogType = 72;
    static constexpr DialogSlot kSlot{
        {u"gacharesult"}, {}, DialogSlot::kDialogModalFlags | DialogSlot::kHoldCursor, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "GachaResultDialog";
    static constexpr const char* kLoadCallback = "onLoadGachaResult";
    static const MovieCallbackRows<GachaResultDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeSlotOver = 0x01;
    static constexpr uint32_t kRuntimeLabelsSent = 0x02;
    // The movie's slot index of the ticket itself.
    static constexpr int32_t kTicketSlot = 10;
    // The effect scene's render target.
    static constexpr const char* kPreviewTexture = "gacharesult_preview";
    static constexpr int32_t kPreviewWidth = 860;
    static constexpr int32_t kPreviewHeight = 484;
    // The effect objects' ids: the grade added to the first.
    static constexpr uint32_t kEffectObjectBaseId = 99990;
    static constexpr int32_t kEffectGrades = 3;

    // One prize: the won item and the grade of its effect (0 silver, 1 gold, 2 bronze).
    struct Result
    {
        int32_t itemId = 0;
        int32_t grade = 0;
        bool operator==(const Result&) const = default;
    };

    GachaResultDialog_cl();
    ~GachaResultDialog_cl() override;
    GachaResultDialog_cl(const GachaResultDialog_cl&) = delete;
    GachaResultDialog_cl& operator=(const GachaResultDialog_cl&) = delete;

    void Deinitialize() override;
    void Update(float timeDelta) override;
    bool OnEscapeEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    // Either engine callback closes an open window.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // ---- what the reply handler and the use pop-up call ----
    // A new batch: no effect, the first prize, no prizes; the movie is cleared.
    void ResetResults();
    void AddResult(int32_t itemId, int32_t grade) { m_results.push_back({itemId, grade}); }
    void ClearResults() { m_results.clear(); }
    const std::vector<Result>& GetResults() const { return m_results; }
    // Starts the effect of the prize presented now; nothing without prizes.
    void PlayCurrentResult();
    void SetUsedGacha(int32_t itemId, int32_t kind);
    // Gives the player its input back and closes an open window.
    void ForceClose();

    // ---- the presentation ----
    // One prize, after its effect.
    void ShowResult(int32_t index);
    // The summary of the batch.
    void SetPluralResult(int32_t kind);

    // ---- the effect scene (GachaEffectScene.cpp) ----
    void RegisterPreviewBitmap() const;
    void CreatePreviewScene();
    void DestroyPreviewScene();
    void PlayAct(int32_t grade);
    CGachaEffectObject* CreateEffectObject(int32_t grade) const;
    void SetVisibleEffectScene(bool show) const;

    bool IsEffectPlaying() const { return m_effectPlaying; }
    int32_t GetCurrentResult() const { return m_currentResult; }
    int32_t GetUsedItemId() const { return m_usedItemId; }
    int32_t GetGachaKind() const { return m_gachaKind; }
    int32_t GetPluralCount() const { return m_pluralCount; }
    bool IsLastResultShown() const { return m_lastResultShown; }
    const std::string& GetActSound() const { return m_actSound; }
    uint32_t GetEffectObjectId() const { return m_effectObjectId; }
    bool HasPreview() const { return m_preview != nullptr; }

private:
    void OnNextResult(const VOnExternalInterfaceCall& call);
    void OnClickSkip(const VOnExternalInterfaceCall& call);
    void OnClickUsePlural(const VOnExternalInterfaceCall& call);
    void OnClickUse(const VOnExternalInterfaceCall& call);
    void OnClickCloseResult(const VOnExternalInterfaceCall& call);
    void OnSlotOver(const VOnExternalInterfaceCall& call);
    void OnSlotOut(const VOnExternalInterfaceCall& call);

    void SetTexts();
    void SetTicket();
    void UseAgain(int32_t count);
    void StopActSound();
    // The effect step of Update.
    void StepEffect(float timeDelta);
    // The current effect object, looked up by its id; null when there is none.
    CGachaEffectObject* EffectObject() const;
    void CloseThroughPanel();
    void ListenForTransientClose();

    VisCallback_cl* m_transientCallback = nullptr;
    uint32_t m_effectObjectId = 0;
    std::unique_ptr<MoverPreviewComponent> m_preview;
    std::vector<Result> m_results;
    bool m_effectPlaying = false;
    int32_t m_currentResult = 0;
    int32_t m_usedItemId = 0;
    int32_t m_gachaKind = 0;
    int32_t m_pluralCount = 0;
    bool m_lastResultShown = false;
    std::string m_actSound;
};

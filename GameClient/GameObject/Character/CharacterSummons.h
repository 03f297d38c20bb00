#pragma once
// What a character keeps of summoning, as state: the monsters it summoned through its action data (by summon key,
// each by object id), and as a summon its summoner and whether it turns with it; the record card it holds for a
// while, the card object it called up, and as such a card object the character that holds it. Every other
// character is named by object id and found through the object manager to be moved, turned, shown or destroyed.
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <map>

class CMover;
class CMoverEx;
struct tb_Akashic_Records;

class CharacterSummons
{
public:
    explicit CharacterSummons(CMoverEx& owner) : m_owner(owner) {}

    // Summon key to the summoned character's object id, walked in key order.
    using SummonMap = std::map<uint32_t, uint32_t>;
    // The flags of a summon by trigger: the summon turns with its owner, drops to the ground, remembers its owner.
    static constexpr int32_t kSummonTurnWithOwner = 1;
    static constexpr int32_t kSummonDropToGround = 2;
    static constexpr int32_t kSummonRememberOwner = 4;
    // Summons come and go through the body fade of the invisibility kind.
    static constexpr int32_t kSummonFadeKind = 4;

    // ---- what the character summoned ----
    const SummonMap& GetSummons() const { return m_summons; }
    bool HasSummons() const { return !m_summons.empty(); }
    // The summon of the key; kNoObjectID when the key has none.
    uint32_t FindSummon(uint32_t key) const;
    // The key names this summon from now on, in place of any it named before.
    void AddSummon(uint32_t key, uint32_t objectId) { m_summons[key] = objectId; }
    void ClearSummons() { m_summons.clear(); }
    // The summons that follow their owner, and those that turn with it, take its place and facing.
    void UpdateSummonFollow(const hkvVec3& ownerPosition, float ownerYaw) const;
    void TurnSummonsWithOwner(float ownerYaw) const;
    void SetSummonsVisibleWhileSummoning(CMover& owner, bool visible) const;
    // Every summon goes out of the world, and none is named any more.
    void DestroySummons();
    void FadeOutSummons(bool all);

    // ---- the character as a summon ----
    // The summoner it follows and answers to; kNoObjectID when it forgot it or was never summoned.
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerID(uint32_t id) { m_ownerId = id; }
    bool IsTurningWithOwner() const { return m_turnWithOwner; }
    void SetTurnWithOwner(bool on) { m_turnWithOwner = on; }

    // ---- record cards ----
    // The card the character holds, for the seconds given (0: until it is forgotten); null for none.
    const tb_Akashic_Records* GetRecordCard() const { return m_recordCard; }
    float GetRecordCardTime() const { return m_recordCardTime; }
    void HoldRecordCard(const tb_Akashic_Records* card, float seconds);
    // Counts the card's time down by dt; true when it has run out now, and the card is then forgotten.
    bool RunDownRecordCard(float dt);
    void ClearAkashicData();
    // The card object is forgotten, and the card with it.
    void ClearAkashicLink();
    // The card object the character called up; kNoObjectID for none.
    uint32_t GetRecordCardObjectID() const { return m_recordCardObjectId; }
    void SetRecordCardObjectID(uint32_t id) { m_recordCardObjectId = id; }
    // As a card object: the character whose card it is; kNoObjectID for none.
    uint32_t GetRecordCardHolderID() const { return m_recordCardHolderId; }
    void SetRecordCardHolderID(uint32_t id) { m_recordCardHolderId = id; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    SummonMap m_summons;
    uint32_t m_ownerId = kNoObjectID;
    bool m_turnWithOwner = false;
    const tb_Akashic_Records* m_recordCard = nullptr;
    float m_recordCardTime = 0.0f;
    uint32_t m_recordCardObjectId = kNoObjectID;
    uint32_t m_recordCardHolderId = kNoObjectID;
};

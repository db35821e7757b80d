#pragma once

#include "data/battle/BattleResultStruct.h"
#include "platform/backend/DatabaseObject.h"

namespace Skarn {

/// The player's counters in one kind of battle.
class RankSectionObject {
public:
    int XP = 0;
    int Wins = 0;
    int Loss = 0;

    virtual ~RankSectionObject() = default;

    /// Binds the section to its database sub-object and reads it. Throws `CodecError`.
    void Update(const DatabaseObject& dbo);
    void Update(const RankSectionObject& other) { ReadJson(other.ToJSON(), *this); }
    virtual void Update(const BattleRankStruct& data) = 0;

    virtual void Win() { ++Wins; }
    void Lose() { ++Loss; }
    void AddXP(int xp);

    /// Reads the bound object again, where a missing key keeps its value; an unbound section starts over.
    void Reset();
    /// Writes the counters into the bound object, if there is one.
    void Save();

    Json ToJSON() const { return ToJson(*this); }
    virtual void MapJson(JsonMapper& json);

protected:
    virtual void ResetValues();

private:
    std::optional<DatabaseObject> m_dbo;
};

/// The solo counters, with the progress level that every win raises.
class SoloRankSectionObject final : public RankSectionObject {
public:
    int Level = 1;

    using RankSectionObject::Update;
    void Update(const BattleRankStruct& data) override;
    void Win() override;
    void BattleWin() { ++Level; }
    void MapJson(JsonMapper& json) override;

private:
    void ResetValues() override;
};

/// The duel counters.
class DuelRankSectionObject final : public RankSectionObject {
public:
    using RankSectionObject::Update;
    void Update(const BattleRankStruct& data) override;
};

} // namespace Skarn

#pragma once

#include "client/match/checkpoints/respawn_points_provider.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/graphics/label.h"
#include "simulation/model/events.h"

namespace romp {

/// Counts the checkpoints that the local player has reached, in whatever order, and has each give up its coin.
class RespawnPointsVisitsCounter final : public Component {
public:
    /// Raised with the new count, and once with the count that it starts from.
    ObserverList<int> OnVisitRespawnPoint;

    /// With the last checkpoint that was saved, or -1 for a new run.
    void Initialize(int initialRespawnPointIndex);
    int CurrentVisitsValue() const { return currentVisitsValue; }
    /// A checkpoint counts once, however often it is reported.
    void AddVisit(const EventOnVisitNewRespawnPoint& event);

    ROMP_FIELDS(respawnPointsProvider)

private:
    void TryVisitRespawnPoint(const FixedVector3& respawnPoint) const;

    Ref<RespawnPointsProvider> respawnPointsProvider;
    std::vector<FixedVector3> counted;
    int currentVisitsValue = 0;
};

/// Shows how many of the course's checkpoints have been reached.
class RespawnPointsVisitsView final : public Component {
public:
    void UpdateView(int currentVisitsValue);
    int RespawnPointsCount() const { return respawnPointsProvider->Count(); }

    ROMP_FIELDS(valueViewText, percentageViewText, viewSlider)

private:
    void OnEnable() override;

    Ref<Label> valueViewText;
    Ref<Label> percentageViewText;
    Ref<Slider> viewSlider;
    Ref<RespawnPointsProvider> respawnPointsProvider;
};

}  // namespace romp

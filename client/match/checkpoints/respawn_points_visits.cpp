/*
 * Counts the checkpoints reached and shows the count. The counter starts from the saved index,
 * then takes each confirmed visit, has the platform react and raises the new total. The view
 * follows that total while it is enabled.
 */
#include "client/match/checkpoints/respawn_points_visits.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/match/checkpoints/percentage.h"
#include "client/match/checkpoints/respawn_platform.h"
#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/sim_events.h"

namespace romp {

void RespawnPointsVisitsCounter::Initialize(int initialRespawnPointIndex) {
    // The index counts from 0: a saved index of 2 means 3 visits. For -1 the value stays as it is.
    if (initialRespawnPointIndex >= 0) currentVisitsValue = initialRespawnPointIndex + 1;
    OnVisitRespawnPoint.Raise(currentVisitsValue);
    // A visit is paid for and saved, which a rollback could not take back.
    ListenToEvent(*this, &RespawnPointsVisitsCounter::AddVisit, EventStage::Confirmed);
}

void RespawnPointsVisitsCounter::AddVisit(const EventOnVisitNewRespawnPoint& event) {
    // A point counts once, however often its event arrives.
    if (std::ranges::count(counted, event.visitedPoint) > 0) return;
    counted.push_back(event.visitedPoint);
    // A position without a platform is logged, but the visit still counts.
    TryVisitRespawnPoint(event.visitedPoint);
    OnVisitRespawnPoint.Raise(++currentVisitsValue);
}

void RespawnPointsVisitsCounter::TryVisitRespawnPoint(const FixedVector3& respawnPoint) const {
    RespawnPlatform* platform = respawnPointsProvider->PlatformAt(respawnPoint);
    if (!platform) return Log::Error("Cant find respawn point in position {}", DescribePosition(respawnPoint));
    platform->VisitPoint();
}

void RespawnPointsVisitsView::OnEnable() {
    respawnPointsProvider = Scenes().Find<RespawnPointsProvider>();
    const Ref<RespawnPointsVisitsCounter> counter = Scenes().Find<RespawnPointsVisitsCounter>();
    ListenWhileEnabled(counter->OnVisitRespawnPoint, &RespawnPointsVisitsView::UpdateView);
    // Catches up with changes raised while the view was disabled.
    UpdateView(counter->CurrentVisitsValue());
}

void RespawnPointsVisitsView::UpdateView(int currentVisitsValue) {
    const int count = RespawnPointsCount();
    // A course without checkpoints shows 0 and avoids dividing by zero. For 3 of 9 the texts are
    // "3/9" and "(33%)", and the slider stands at a third.
    const float share = count > 0 ? static_cast<float>(currentVisitsValue) / static_cast<float>(count) : 0;
    valueViewText->SetText(fmt::format("{}/{}", currentVisitsValue, count));
    percentageViewText->SetText(fmt::format("({})", WholePercentage(share)));
    viewSlider->SetValue(share);
}

}  // namespace romp

#pragma once

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/level_object_configs.h"

namespace romp {

/// Keeps a level stocked with one kind of pickup: some at the start, then one per interval up to the maximum.
/// `Spawner` is the level's singleton for that kind; without it the system switches itself off.
template <class Spawner>
class PickupSpawnSystem : public SimSystem {
public:
    void OnInit(SimFrame& frame) final {
        Spawner* spawner = frame.TrySingleton<Spawner>();
        if (!spawner || !IsActiveGameMode(GetGameInitData(frame).GameMode)) return frame.DisableSystem(*this);

        const auto& config = frame.Assets().Get(spawner->Config);
        for (int count = 0; count < config.InitialNumber; ++count) Spawn(frame, *spawner);
        spawner->MaxNumber = config.MaxNumber;
    }

    void Update(SimFrame& frame) final {
        Spawner* spawner = frame.TrySingleton<Spawner>();
        if (!spawner || spawner->CurrentNumber >= spawner->MaxNumber) return;

        spawner->SpawnTimer += frame.DeltaTime();
        if (spawner->SpawnTimer < frame.Assets().Get(spawner->Config).SpawnInterval) return;
        spawner->SpawnTimer = 0;
        Spawn(frame, *spawner);
    }

protected:
    virtual bool IsActiveGameMode(GameMode mode) const = 0;
    virtual const PickupSpawnAreas& Areas(const GameInitData& level) const = 0;
    virtual bool CanBeCreated(const SimFrame& frame, const FixedVector3& position) const = 0;
    /// Gives a new pickup its value.
    virtual void Fill(SimFrame& frame, EntityHandle pickup, const Spawner& spawner) const = 0;
    virtual void WarnAttemptsExceeded() const = 0;

    static void Consume(SimFrame& frame, EntityHandle pickup) {
        if (Spawner* spawner = frame.TrySingleton<Spawner>(); spawner && spawner->CurrentNumber > 0) {
            --spawner->CurrentNumber;
        }
        frame.Destroy(pickup);
    }

private:
    FixedVector3 GetRandomPosition(SimFrame& frame) const {
        const std::vector<SpawnArea>& areas = Areas(GetGameInitData(frame)).SpawnAreas;
        return areas.at(frame.Random().Next(0, static_cast<int32_t>(areas.size()))).GetRandomPosition(frame);
    }

    void Spawn(SimFrame& frame, Spawner& spawner) const {
        const auto& config = frame.Assets().Get(spawner.Config);
        for (int attempt = 0; attempt < config.MaxSpawnAttempts; ++attempt) {
            const FixedVector3 position = GetRandomPosition(frame);
            if (!CanBeCreated(frame, position)) continue;

            if (const EntityHandle pickup = frame.Create(config.EntityPrototype)) {
                frame.Get<SimTransform>(pickup).Position = position;
                ++spawner.CurrentNumber;
                Fill(frame, pickup, spawner);
            }
            return;
        }
        // There is less room than the level thought, so the spawner settles for one fewer.
        WarnAttemptsExceeded();
        if (spawner.MaxNumber > 0) --spawner.MaxNumber;
    }
};

}  // namespace romp

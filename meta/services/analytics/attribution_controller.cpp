/*
 * Opens the attribution service on first use, whether that is connecting, sending an event or
 * tracking impressions, and hands the attribution data it receives to analytics.
 */
#include "meta/services/analytics/attribution_controller.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/object_template.h"

namespace romp {

void AttributionController::OnPause(bool paused) {
    if (!paused) Connect();
}

void AttributionController::Connect() {
    Opened().Connect();
    Opened().RequestAttribution([](const AttributionData& data) {
        Engine::Current().Service<AnalyticsService>().ReportExternalAttribution(data);
    });
}

AttributionService& AttributionController::Opened() {
    // The cached pointer also marks the service as opened, so the key and the opt-ins are given
    // once per controller.
    if (service) return *service;
    service = &Engine::Current().Service<AttributionService>();
    service->Open(sdkKeyAndroid);
    for (const char* parameter :
         {"platform", "platform", "os_version", "locale", "device_model", "build_id", "advertising_id"})
        service->OptIn(parameter);
    return *service;
}

void AttributionInitializer::Initialize() {
    const auto controller = Assets().LoadIfPresent<ObjectTemplate>("meta/Attribution");
    if (!controller) return Log::Error("AttributionController not found in the resources");
    // Nothing more is needed here: the new component's OnCreate registers it as the instance,
    // which runs Initialize and so connects.
    controller->Instantiate();
}

}  // namespace romp

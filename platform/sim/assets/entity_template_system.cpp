#include "platform/sim/assets/entity_template_system.h"

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/frame/sim_frame.h"

namespace romp {

void EntityTemplateSystem::OnInit(SimFrame& frame) {
    const SimMap& map = frame.Map();

    // All of them exist before any gets its components, which may refer to later ones.
    std::vector<EntityHandle> created(map.Entities.size());
    for (EntityHandle& entity : created) entity = frame.Create();

    for (size_t place = 0; place < created.size(); ++place) {
        const MapEntity& entity = map.Entities[place];
        const MapObject& object = map.Objects[entity.Object];
        frame.Add(created[place], object.Pose);
        if (object.Source.Find("View")) frame.Add(created[place], SimView{.MapObject = entity.Object});
        entity.Description.AddComponents(frame, created[place], created);
    }
}

}  // namespace romp

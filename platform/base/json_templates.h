#pragma once

#include <map>
#include <string>

#include "platform/base/asset_source.h"
#include "platform/base/json.h"

namespace romp {

/// Expands the reusable pieces of scenes, screens and levels. Any object may stand for a file of assets/templates/:
///
///     {"Template": "ui/Button", "With": {"Label": "Play"}, "Name": "PlayButton"}
///
/// The file declares `"Parameters": {"Label": "default"}`, and each text "$Label" in it is replaced by the argument,
/// which may be any value. A member that is replaced by null is left out, and an item that is replaced by an array
/// through "$...Name" gives all of that array's items. The object's other members are then laid over the file's:
/// objects merge, null removes a member, "Children" merge by "Name" or else are appended, and the rest replace.
class JsonTemplates {
public:
    explicit JsonTemplates(const AssetSource& assets) : assets(assets) {}

    /// The value with every template in it expanded. Throws `JsonError`.
    Json Expand(Json value);

    /// The template of that name with its default arguments.
    Json Instantiate(std::string_view name);

private:
    void ExpandInPlace(Json& value, int depth);
    Json Instantiate(const Json& name, const Json* arguments, int depth);
    const Json& Load(const Json& name);

    const AssetSource& assets;
    std::map<std::string, Json, std::less<>> files;
};

}  // namespace romp

#pragma once

#include <string>
#include <vector>

#include "meta/customisation/part_type.h"
#include "platform/base/enums.h"
#include "platform/engine/render/color.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/ui/draw/sprite.h"

namespace romp {

/// All twelve, in the order of their numbers.
std::vector<PartType> DefaultPartsOrder();

enum class PartStatus { Small, Big };
ROMP_ENUM(PartStatus, Small, Big)

/// Common skins cost coins and Elite skins crystals.
enum class VariantType { Common, Elite };
ROMP_ENUM(VariantType, Common, Elite)

/// Crystals are the gems of CurrencyManager.
struct Price {
    int Coins = 0;
    int Crystals = 0;

    bool operator==(const Price&) const = default;

    ROMP_FIELDS(Coins, Crystals)
};

/// A mesh of assets/models/skins/, or none. Its name is the skin's id everywhere, and is how an asset writes it.
struct SkinMesh {
    std::string Name;

    /// Built when it is first asked for: building them all would hold up the launch.
    Asset<Mesh> Shape() const;
    explicit operator bool() const { return !Name.empty(); }
};

void FromJson(const Json& json, SkinMesh& skin);

/// The catalogue of skins: assets/settings/parts.json.
struct PartDatabase {
    /// One slot.
    struct PartData {
        /// One skin.
        struct VariantData {
            SkinMesh mesh;
            VariantType type = VariantType::Common;
            Price price;  ///< With 0 in the currency of its type it costs the slot's default.
            Sprite icon;
            bool CanBePurchased = true;
            bool isAdUnlockable = true;
            bool isRewardForCheckpoints = true;

            ROMP_FIELDS(mesh, type, price, icon, CanBePurchased, isAdUnlockable, isRewardForCheckpoints)
        };

        std::string name;
        PartType partType = PartType::Hair;
        PartStatus partStatus = PartStatus::Small;
        Price DefaultCommonPrice{300, 25};
        Price DefaultElitePrice{1000, 50};
        Color CommonSkinBackgroundColor{254, 0, 210, 1};
        Color EliteSkinBackgroundColor{254, 0, 0, 1};
        std::vector<VariantData> variants;
        Sprite icon;

        ROMP_FIELDS(name, partType, partStatus, DefaultCommonPrice, DefaultElitePrice, CommonSkinBackgroundColor,
                    EliteSkinBackgroundColor, variants, icon)
    };

    std::vector<PartData> parts;

    ROMP_FIELDS(parts)

    /// Null when there is no such skin.
    const PartData::VariantData* VariantDataByName(std::string_view skinName) const;
    /// The slot that holds this very record; null when none does.
    const PartData* PartDataByVariantData(const PartData::VariantData* variant) const;

    /// Refuses a skin without a mesh, and a mesh that is listed twice.
    void Validate(const Json& json) const;
};

using PartData = PartDatabase::PartData;
using VariantData = PartData::VariantData;

}  // namespace romp

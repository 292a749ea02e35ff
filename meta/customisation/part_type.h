#pragma once

#include "platform/base/enums.h"

namespace romp {

/// The slots of a character's look. The numbers are stored and sent; the names are those of a model's pieces.
enum class PartType { Hair, Glasses, Outerwear, Hat, Body, Pants, Mustache, Glove, Shoe, Eyebrow, Backpack, FullBody };
ROMP_ENUM(PartType, Hair, Glasses, Outerwear, Hat, Body, Pants, Mustache, Glove, Shoe, Eyebrow, Backpack, FullBody)

}  // namespace romp

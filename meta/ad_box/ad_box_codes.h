#pragma once

#include "platform/net/master/master_messages.h"

namespace romp {

/// What the ad box adds to the master server's tables.
struct AdBoxCodes {
    /// No body. Answered with the StringDictionary {"delta", "count", "boxmin"}.
    static constexpr NameCode GetAdsBox = CodeOfName(u"GetAdsBox");
    /// No body. Answered with {"count"}.
    static constexpr NameCode OpenAdsBox = CodeOfName(u"OpenAdsBox");
    /// The profile property with the Unix time from which boxes are counted, as decimal text.
    static constexpr NameCode adsBoxTime = CodeOfName(u"adsBoxTime");
};

}  // namespace romp

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bit_stream.h"

namespace romp {

/// Names an operation or a profile property on the wire and in the database.
using NameCode = uint16_t;

/// FNV-1a over the UTF-16 units, with its two constants in each other's roles. Stored profiles depend on it.
constexpr NameCode CodeOfName(std::u16string_view name) {
    uint32_t hash = 16777619;
    for (const char16_t unit : name) hash = (hash ^ unit) * 2166136261U;
    return static_cast<NameCode>(hash);
}

/// Has no body. The account is that of the user id which the connection has proved.
inline constexpr NameCode LogInAsGuestOperation = CodeOfName(u"LogInAsGuest");

enum class ResponseStatus : uint8_t {
    Success,
    Unauthorized,
    UnknownOperation,
    NoAnswer,  ///< Made up by the client, when the connection ends or the server stays silent.
};
ROMP_ENUM(ResponseStatus, Success, Unauthorized, UnknownOperation, NoAnswer)

/// A message body of named texts, in order.
struct StringDictionary {
    struct Entry {
        std::string Key;
        std::string Value;

        bool operator==(const Entry&) const = default;

        ROMP_FIELDS(Key, Value)
    };

    /// Null when the key is missing.
    const std::string* Find(std::string_view key) const {
        for (const Entry& entry : Entries) {
            if (entry.Key == key) return &entry.Value;
        }
        return nullptr;
    }

    std::vector<Entry> Entries;

    ROMP_FIELDS(Entries)
};

struct MasterRequest {
    uint32_t Id = 0;
    NameCode Operation = 0;
    Bytes Body;

    ROMP_FIELDS(Id, Operation, Body)
};

struct MasterResponse {
    uint32_t RequestId = 0;
    ResponseStatus Status = ResponseStatus::NoAnswer;
    Bytes Body;  ///< Read it with Decode, as a StringDictionary or a std::string.

    ROMP_FIELDS(RequestId, Status, Body)
};

}  // namespace romp

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace romp {

using PublicKey = std::array<uint8_t, 32>;
using Challenge = std::array<uint8_t, 32>;
using Signature = std::array<uint8_t, 64>;

/// The secret by which an installation proves its user id. It is never sent or logged.
class UserKey {
public:
    static UserKey Generate();
    /// Reads the key file, first making it, readable by its owner alone, when there is none. When the file is damaged
    /// or cannot be written, it is left as it is and a key for this run only is returned, with a warning.
    static UserKey LoadOrCreate(const std::string& path);

    const PublicKey& Public() const { return publicKey; }
    /// Proves the key to the server that was dialled at `server`, for this challenge only.
    Signature Sign(std::string_view server, const Challenge& challenge) const;

private:
    using Seed = std::array<uint8_t, 32>;
    explicit UserKey(const Seed& seed);

    PublicKey publicKey{};
    std::array<uint8_t, 64> secretKey{};
};

/// A user id is a digest of the public key, so a server needs no record of who owns which.
std::string UserIdOf(const PublicKey& key);
Challenge NewChallenge();
bool IsSignedBy(const PublicKey& key, std::string_view server, const Challenge& challenge, const Signature& signature);

/// A random GUID in its standard text form.
std::string NewGuid();

}  // namespace romp

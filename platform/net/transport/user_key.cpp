/*
 * Makes the key that identifies an installation and the signatures that prove it. Only the 32-byte
 * seed goes to disk, and the key pair is derived from it again on each load. A login takes a
 * challenge from NewChallenge, which Sign signs together with the server's name, and IsSignedBy
 * rebuilds the same bytes to check the result. UserIdOf turns the public key into the id, in the
 * text form that NewGuid also uses.
 */
#include "platform/net/transport/user_key.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <span>
#include <stdexcept>

#include "platform/base/log.h"

namespace romp {
namespace {

using GuidBytes = std::array<uint8_t, 16>;

// Repeated calls are harmless: sodium_init returns 1 when the library is already set up, and only
// a negative result is a failure.
void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

template <class Array>
Array RandomBytes() {
    StartSodium();
    Array bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string GuidText(const GuidBytes& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10, which groups the 32 hex digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

/// The prefix keeps a server from having the key sign anything but a login, and the server's name keeps one server from
/// passing its visitor's login on to another.
std::basic_string<unsigned char> Statement(std::string_view server, const Challenge& challenge) {
    const std::string text = fmt::format("romp login to {}\n", server);
    std::basic_string<unsigned char> statement{text.begin(), text.end()};
    return statement.append(challenge.begin(), challenge.end());
}

/// Writes beside the file and renames, so that a kill leaves the key whole or absent.
bool WritePrivateFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A short write counts as a failure. The fsync comes before the rename, so that the final name
    // never points at content that has not reached the disk.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    // Close comes first in the condition, so the descriptor is released even when the write
    // failed.
    return close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

UserKey::UserKey(const Seed& seed) { crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data()); }

UserKey UserKey::Generate() { return UserKey{RandomBytes<Seed>()}; }

UserKey UserKey::LoadOrCreate(const std::string& path) {
    // Drawing the seed first also starts libsodium before the constructor derives a key. When a
    // file exists, the read below overwrites these bytes.
    auto seed = RandomBytes<Seed>();
    if (access(path.c_str(), F_OK) != 0) {
        if (!WritePrivateFile(path, seed))
            Log::Warning("{} cannot be written; playing online under a temporary id", path);
        return UserKey{seed};
    }
    // A file of fewer than 32 bytes, or one that cannot be opened, fails this test.
    if (std::ifstream{path, std::ios::binary}.read(reinterpret_cast<char*>(seed.data()), seed.size()))
        return UserKey{seed};
    Log::Warning("{} is damaged; playing online under a temporary id. Delete the file to get a new one", path);
    return Generate();
}

Signature UserKey::Sign(std::string_view server, const Challenge& challenge) const {
    const auto statement = Statement(server, challenge);
    Signature signature;
    crypto_sign_detached(signature.data(), nullptr, statement.data(), statement.size(), secretKey.data());
    return signature;
}

std::string UserIdOf(const PublicKey& key) {
    GuidBytes digest;
    // An unkeyed BLAKE2b hash cut to 16 bytes: the same key gives the same id on every machine.
    crypto_generichash(digest.data(), digest.size(), key.data(), key.size(), nullptr, 0);
    return GuidText(digest);
}

Challenge NewChallenge() { return RandomBytes<Challenge>(); }

bool IsSignedBy(const PublicKey& key, std::string_view server, const Challenge& challenge, const Signature& signature) {
    const auto statement = Statement(server, challenge);
    return crypto_sign_verify_detached(signature.data(), statement.data(), statement.size(), key.data()) == 0;
}

std::string NewGuid() {
    auto bytes = RandomBytes<GuidBytes>();
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4: random.
    // Sets the top two bits to 10, the standard variant: 0xFF becomes 0xBF.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return GuidText(bytes);
}

}  // namespace romp

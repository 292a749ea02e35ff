/*
 * Collects entries as lines of JSON in memory and appends them to a file in batches. Append
 * flushes early when the batch would outgrow the limit, and Flush moves a file that would grow too
 * big out of the way before writing.
 */
#include "platform/services/reporting/journal.h"

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/engine/scene/calendar.h"

namespace romp {

Journal::Journal(std::string path, const Calendar& calendar, std::uintmax_t limit)
    : path(std::move(path)), calendar(calendar), limit(limit) {}

void Journal::Append(std::string_view type, const Json& details) {
    Json entry = Json::Object();
    entry.Set("time", Json::String(FormatLocalTime(calendar.LocalNow()))).Set("type", Json::String(std::string{type}));
    for (const JsonMember& member : details.Members()) entry.Set(member.Key, member.Value);

    const std::string line = entry.Dump() + '\n';
    if (line.size() > limit) return;
    // Keeps a batch within the limit: with a limit of 100, 70 bytes pending and a line of 40, the
    // 70 are written first.
    if (pending.size() + line.size() > limit) Flush();
    pending += line;
}

void Journal::Flush() {
    if (pending.empty()) return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet sets `error`, and then there is nothing to rename.
    if (!error && size + pending.size() > limit) std::filesystem::rename(path, path + ".old", error);

    std::ofstream file{path, std::ios::app};
    file << std::exchange(pending, {}) << std::flush;
    if (!file && !std::exchange(warned, true)) Log::Warning("Cannot write to {}", path);
}

}  // namespace romp

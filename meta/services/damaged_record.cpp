/*
 * Recovers strings from JSON that may no longer parse as a whole. SalvageStrings looks for each
 * quoted field name in the text set aside, and a Reader placed behind the name takes the colon, an
 * optional bracket and then strings until something else turns up. Damage elsewhere in the text
 * does not stop it.
 */
#include "meta/services/damaged_record.h"

#include <optional>
#include <set>

#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

/// Reads the tokens of a JSON text one by one from `at` on, past the spaces before each.
class Reader {
public:
    explicit Reader(std::string_view text, size_t at) : text(text), at(at) {}

    // On a mismatch only spaces are consumed, so the caller can try another token at the same
    // place.
    bool Take(char wanted) {
        SkipSpaces();
        if (at >= text.size() || text[at] != wanted) return false;
        ++at;
        return true;
    }

    /// None when no string starts here, or it does not end.
    std::optional<std::string> String() {
        SkipSpaces();
        if (at >= text.size() || text[at] != '"') return std::nullopt;
        // A backslash skips the character after it, so the escaped quote in "a\"b" does not end
        // the string.
        size_t end = at + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        // A backslash as the very last character takes end one past the size, hence the >= here.
        if (end >= text.size()) return std::nullopt;
        const std::string_view literal = text.substr(at, end + 1 - at);
        at = end + 1;
        try {
            return Json::Parse(literal, "a damaged record").AsString();
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

private:
    void SkipSpaces() {
        while (at < text.size() && std::string_view{" \t\r\n"}.find(text[at]) != std::string_view::npos) ++at;
    }

    std::string_view text;
    size_t at;
};

}  // namespace

std::vector<std::string> SalvageStrings(std::string_view key, std::string_view field,
                                        const std::function<bool(const std::string&)>& isListed) {
    const std::string text = Preferences().GetString(SetAsideKey(key));
    const std::string name = '"' + std::string{field} + '"';
    std::vector<std::string> found;
    std::set<std::string> seen;  // A long copy may repeat a name many times.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
        Reader value{text, at + name.size()};
        // With no colon behind it, the match was a value that happens to equal the field name.
        if (!value.Take(':')) continue;
        const bool isList = value.Take('[');
        do {
            std::optional<std::string> string = value.String();
            if (!string) break;
            // Here continue jumps to the loop condition, so a skipped string still moves on past
            // its comma. From ["a","b","a","c with the end cut off, a and b are kept.
            if (string->empty() || !seen.insert(*string).second || isListed(*string)) continue;
            found.push_back(std::move(*string));
        } while (isList && value.Take(','));
    }
    if (!found.empty()) Log::Warning("{} entries of \"{}\" are restored from its unreadable copy", found.size(), key);
    return found;
}

}  // namespace romp

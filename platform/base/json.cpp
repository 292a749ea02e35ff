/*
 * Parses JSON text into a tree, gives checked access to its values and writes it back as text. The
 * parser's events reach Builder, which hangs each value on the innermost open container and gives
 * it an Origin linked to its parent's. When an accessor meets the wrong kind or range, those links
 * name the place in the exception. Numbers are kept as text until they are asked for, so no digits
 * are lost between reading and writing.
 */
#include "platform/base/json.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace romp {
namespace {

// The names are indexed by the kind's number, so their order must follow that of Kind.
std::string_view Describe(Json::Kind kind) {
    constexpr std::string_view names[] = {"null", "true or false", "a number", "a text", "an array", "an object"};
    return names[static_cast<size_t>(kind)];
}

std::string Quote(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character instead of making dump throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// One step of the way to a value. The step without a parent is the document's name.
struct Json::Origin {
    // Children share their parent's step, and holding it keeps the chain alive when the values
    // above are gone.
    std::shared_ptr<const Origin> Parent;
    std::string Step;

    std::string Path() const {
        if (!Parent) return Step;
        // The steps a.json, sounds, [2] and clip give "a.json: sounds[2].clip".
        const char* separator = !Parent->Parent ? ": " : Step.starts_with('[') ? "" : ".";
        return Parent->Path() + separator + Step;
    }
};

/// Turns the parser's events into a tree.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(std::string source) : file(std::make_shared<Origin>(Origin{nullptr, std::move(source)})) {}

    Json TakeRoot() { return std::move(root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Bool(value)); }
    bool number_integer(number_integer_t value) override { return Add(Integer(value)); }
    // A value above the int64_t range is kept here, and refused only when AsInteger reads it.
    bool number_unsigned(number_unsigned_t value) override { return Add(Number(std::to_string(value))); }
    bool number_float(number_float_t, const string_t& written) override { return Add(Number(written)); }
    bool string(string_t& value) override { return Add(String(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Reported at the earlier member, whose path the message names.
        if (const Json* earlier = open.back()->Find(name)) earlier->Fail("is given twice");
        // Place uses this up before a nested object can bring keys of its own.
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", file->Step, message.substr(message.find("] ") + 2)));
    }

private:
    Json& Place(Json value) {
        if (open.empty()) {
            value.origin = file;
            return root = std::move(value);
        }
        Json& parent = *open.back();
        // The size before adding is the new item's index, so the first is [0]. The key is copied,
        // as it is moved into the member below.
        std::string step = parent.IsArray() ? fmt::format("[{}]", parent.items.size()) : nextKey;
        value.origin = std::make_shared<Origin>(Origin{parent.origin, std::move(step)});
        if (parent.IsArray()) return parent.items.emplace_back(std::move(value));
        return parent.members.emplace_back(JsonMember{std::move(nextKey), std::move(value)}).Value;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // The limit also bounds the recursion of Path and AppendTo over a parsed tree.
        if (open.size() == MaxDepth) root.Fail("is nested too deeply");
        // The pointer stays valid while the container is open: its parent takes nothing more until
        // it is closed, so the parent's vector does not reallocate.
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::shared_ptr<const Origin> file;
    Json root;
    std::vector<Json*> open;
    std::string nextKey;
};

Json Json::Parse(std::string_view text, std::string source) {
    Builder builder{std::move(source)};
    // Malformed text leaves by the exception from parse_error, so the result needs no check.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

Json::Json(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}

Json Json::Bool(bool value) { return {Kind::Bool, value ? "true" : "false"}; }
Json Json::Integer(int64_t value) { return Number(std::to_string(value)); }
Json Json::Number(std::string text) { return {Kind::Number, std::move(text)}; }
Json Json::String(std::string text) { return {Kind::String, std::move(text)}; }
Json Json::Array() { return {Kind::Array, {}}; }
Json Json::Object() { return {Kind::Object, {}}; }

void Json::Expect(Kind expected) const {
    if (kind != expected) Fail(fmt::format("expected {}, found {}", Describe(expected), Describe(kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return text == "true";
}

int64_t Json::AsInteger(int64_t min, int64_t max) const {
    Expect(Kind::Number);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For 1.5 the conversion stops at the point, and for 1e3 at the e; both fall short of the end
    // and fail, though 1e3 is whole. A number too large for int64_t sets the error.
    if (error != std::errc{} || stop != end || value < min || value > max) {
        Fail(fmt::format("expected a whole number from {} to {}, found {}", min, max, text));
    }
    return value;
}

double Json::AsReal() const {
    Expect(Kind::Number);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) Fail("is out of range");
    return value;
}

const std::string& Json::NumberText() const {
    Expect(Kind::Number);
    return text;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return items;
}

const std::vector<Json>& Json::Items(size_t count) const {
    if (Items().size() != count) Fail(fmt::format("expected {} items, found {}", count, items.size()));
    return items;
}

const std::vector<JsonMember>& Json::Members() const {
    Expect(Kind::Object);
    return members;
}

std::vector<JsonMember>& Json::Members() {
    Expect(Kind::Object);
    return members;
}

const Json* Json::Find(std::string_view key) const {
    // Members throws for a value that is no object, so null means only that the key is absent.
    for (const JsonMember& member : Members()) {
        if (member.Key == key) return &member.Value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    // Fail throws, so the dereference below is reached only with a value.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

Json& Json::Set(std::string_view key, Json value) {
    // A replaced member keeps its place in the order, and a new one goes last. Find has already
    // made sure that this is an object.
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        members.push_back({std::string{key}, std::move(value)});
    }
    return *this;
}

void Json::Erase(std::string_view key) {
    std::erase_if(Members(), [key](const JsonMember& member) { return member.Key == key; });
}

std::string Json::Dump() const {
    std::string out;
    AppendTo(out);
    return out;
}

void Json::AppendTo(std::string& out) const {
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool:
        case Kind::Number: out += text; break;
        case Kind::String: out += Quote(text); break;
        case Kind::Array:
            out += '[';
            for (const Json& item : items) {
                // Comparing addresses finds the first item, which takes no comma.
                if (&item != &items.front()) out += ',';
                item.AppendTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const JsonMember& member : members) {
                if (&member != &members.front()) out += ',';
                out += Quote(member.Key) + ':';
                member.Value.AppendTo(out);
            }
            out += '}';
            break;
    }
}

void Json::Fail(std::string_view problem) const {
    // A value without an origin, such as one built in code, is reported without a path.
    throw JsonError(origin ? fmt::format("{}: {}", origin->Path(), problem) : std::string{problem});
}

}  // namespace romp

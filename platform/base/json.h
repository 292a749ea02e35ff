#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

/// A problem with a document, worded as "file: path.to[3].value: what is wrong".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Members keep their order and numbers keep their text, so that decimals can become fixed point
/// exactly. A parsed value remembers its file and path, also when it is copied into another document; every accessor
/// throws a `JsonError` naming them when the value is not what was asked for.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

    /// Deeper documents are refused, so that walking one cannot overflow the stack.
    static constexpr size_t MaxDepth = 96;

    /// `source` names the document in errors.
    static Json Parse(std::string_view text, std::string source);

    Json() = default;
    static Json Bool(bool value);
    static Json Integer(int64_t value);
    /// `text` must be a JSON number.
    static Json Number(std::string text);
    static Json String(std::string text);
    static Json Array();
    static Json Object();

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsReal() const;
    const std::string& NumberText() const;
    const std::string& AsString() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    /// The items of an array that must have exactly `count`.
    const std::vector<Json>& Items(size_t count) const;
    const std::vector<JsonMember>& Members() const;
    std::vector<JsonMember>& Members();

    /// Null when the object has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// A member that must be there.
    const Json& At(std::string_view key) const;

    /// Replaces the member or adds it at the end; returns this object.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

    /// The value as text with no white space. Invalid UTF-8 is replaced.
    std::string Dump() const;

    /// Throws a `JsonError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Origin;
    class Builder;

    Json(Kind kind, std::string text);
    void Expect(Kind expected) const;
    void AppendTo(std::string& out) const;

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Json> items;
    std::vector<JsonMember> members;
    std::shared_ptr<const Origin> origin;
};

struct JsonMember {
    std::string Key;
    Json Value;
};

}  // namespace romp

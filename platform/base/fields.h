#pragma once

#include <string_view>
#include <type_traits>

/// Names a type's fields, once and in storage order. Serialising, hashing, printing and loading all walk this list.
#define ROMP_FIELDS(...) ROMP_FIELD_LIST(VisitFields, , __VA_ARGS__)

/// As ROMP_FIELDS, for a type whose fields follow those of its base.
#define ROMP_DERIVED_FIELDS(Base, ...) ROMP_FIELD_LIST(VisitFields, Base::VisitFields(visit);, __VA_ARGS__)

/// Declares `function(visit)`, which runs `prologue` and then calls `visit(name, field)` for each listed field.
#define ROMP_FIELD_LIST(function, prologue, ...)                      \
    template <class Visitor>                                          \
    constexpr void function([[maybe_unused]] Visitor&& visit) {       \
        prologue ROMP_FOR_EACH(ROMP_VISIT_FIELD, __VA_ARGS__)         \
    }                                                                 \
    template <class Visitor>                                          \
    constexpr void function([[maybe_unused]] Visitor&& visit) const { \
        prologue ROMP_FOR_EACH(ROMP_VISIT_FIELD, __VA_ARGS__)         \
    }
#define ROMP_VISIT_FIELD(field) visit(std::string_view{#field}, this->field);

/// Applies a macro to each of up to 80 arguments.
#define ROMP_FOR_EACH(macro, ...) __VA_OPT__(ROMP_RESCAN(ROMP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ROMP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ROMP_FOR_EACH_AGAIN ROMP_PARENTHESES(macro, __VA_ARGS__))
#define ROMP_FOR_EACH_AGAIN() ROMP_FOR_EACH_STEP
#define ROMP_PARENTHESES ()
#define ROMP_RESCAN(...) ROMP_RESCAN_2(ROMP_RESCAN_2(ROMP_RESCAN_2(ROMP_RESCAN_2(__VA_ARGS__))))
#define ROMP_RESCAN_2(...) ROMP_RESCAN_1(ROMP_RESCAN_1(ROMP_RESCAN_1(ROMP_RESCAN_1(__VA_ARGS__))))
#define ROMP_RESCAN_1(...) ROMP_RESCAN_0(ROMP_RESCAN_0(ROMP_RESCAN_0(ROMP_RESCAN_0(__VA_ARGS__))))
#define ROMP_RESCAN_0(...) __VA_ARGS__

namespace romp {

/// A field visitor that does nothing; concepts use it to ask whether a field list exists.
struct IgnoreFields {
    constexpr void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept HasFields = requires(T& value) { value.VisitFields(IgnoreFields{}); };

/// Calls `visit(name, field)` for each field, in order.
template <HasFields T, class Visitor>
constexpr void ForEachField(T& value, Visitor&& visit) {
    value.VisitFields(visit);
}

/// The unqualified name of a class, as assets and error messages spell it.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]<"));
    return name.substr(name.rfind(':') + 1);
}

/// A list of types, for the places that do one thing for each of them.
template <class... Types>
struct TypeList {
    static constexpr int Count = sizeof...(Types);

    /// Calls `visit.template operator()<T>()` for each type, in order.
    template <class Visitor>
    static constexpr void ForEach(Visitor&& visit) {
        (visit.template operator()<Types>(), ...);
    }
};

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

}  // namespace romp

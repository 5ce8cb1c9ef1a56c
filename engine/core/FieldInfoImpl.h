/*
 * Turns typed member pointers into type-erased field entries, and reads or copies whole records by
 * walking a list of them. A builder appends the entries while static initialization runs, so a
 * record has no usable fields before that. Each entry forwards to the codec of the member's own
 * type, so a record nested in a record recurses through the same code.
 */
#pragma once
// Implementation details of FieldCodec.h: building a FieldInfo from a member pointer, and record codecs.

#include "engine/core/FieldCodec.h"

namespace engine {

// Only the member pointer is captured, so one entry serves every Owner. The `void*` passed in must
// be the address of an Owner, because the cast back checks nothing.
template <class Owner, class F>
FieldInfo MakeField(std::string_view name, F Owner::*member) {
    FieldInfo info;
    info.name = std::string(name);
    info.read = [member](void* owner, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        return Codec<F>::Read(static_cast<Owner*>(owner)->*member, v, ctx, err);
    };
    info.copy = [member](const void* src, void* dst, CopyContext& ctx) {
        Codec<F>::Copy(static_cast<const Owner*>(src)->*member, static_cast<Owner*>(dst)->*member, ctx);
    };
    return info;
}

// Members whose keys are absent keep their values, and members read before a failing key keep
// their new ones.
template <class R>
bool Codec<R, std::enable_if_t<IsRecord<R>::value>>::Read(R& f, const nlohmann::json& v, ReadContext& ctx,
                                                           std::string& err) {
    if (!v.is_object()) { err = "expected a record object, got " + detail::JsonText(v); return false; }
    const std::string where = ctx.where;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* field = nullptr;
        for (const auto& fi : RecordFields<R>::List())
            if (fi.name == it.key()) field = &fi;
        if (!field) { err = "unknown record field \"" + it.key() + "\""; return false; }
        // Built from the saved prefix, so siblings replace each other: under `a`, keys x and y
        // give `a.x` then `a.y`, not `a.x.y`.
        ctx.where = where + "." + it.key();
        if (!field->read(&f, it.value(), ctx, err)) return false;
    }
    ctx.where = where;
    return true;
}

template <class R>
void Codec<R, std::enable_if_t<IsRecord<R>::value>>::Copy(const R& s, R& d, CopyContext& ctx) {
    // Assignment carries over members that have no entry; the field copies then redo the listed
    // ones with ctx.
    d = s;
    for (const auto& fi : RecordFields<R>::List()) fi.copy(&s, &d, ctx);
}

/// Describes a registered record's fields: `SCOPESHOT_RECORD(R) { fields.push_back(MakeField("x", &R::x)); }`.
template <class R>
struct RecordBuilder {
    template <class F>
    RecordBuilder& Field(std::string_view name, F R::*member) {
        RecordFields<R>::List().push_back(MakeField<R>(name, member));
        return *this;
    }
};

} // namespace engine

/// In the record's header, at global scope: marks R as a record kind for fields.
#define SCOPESHOT_RECORD_TYPE(R)            \
    template <>                             \
    struct engine::IsRecord<R> : std::true_type {};

// Id is separate from R because it is pasted into identifiers, which a qualified name such as
// `ui::Box` cannot be.
#define SCOPESHOT_RECORD_NAMED(R, Id)                                                              \
    static void scopeshot_describe_record_##Id(::engine::RecordBuilder<R>& type);                 \
    [[maybe_unused]] static const bool scopeshot_record_##Id = [] {                              \
        ::engine::RecordBuilder<R> b;                                                             \
        scopeshot_describe_record_##Id(b);                                                        \
        return true;                                                                              \
    }();                                                                                          \
    static void scopeshot_describe_record_##Id([[maybe_unused]] ::engine::RecordBuilder<R>& type)

/// In the record's .cpp: registers its fields; the body that follows describes them.
#define SCOPESHOT_RECORD(R) SCOPESHOT_RECORD_NAMED(R, R)

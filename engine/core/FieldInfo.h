#pragma once
/// One serialized field of a component or registered record.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct ReadContext;
struct CopyContext;

/// `owner` points at the component (or registered record) that holds the field.
struct FieldInfo {
    std::string name;
    std::function<bool(void* owner, const nlohmann::json& value, ReadContext& ctx, std::string& error)> read;
    std::function<void(const void* source, void* target, CopyContext& ctx)> copy;
};

} // namespace engine

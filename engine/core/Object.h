#pragma once
/// Base of every engine object: scene objects, components and assets.
/// Objects are owned through shared pointers by their scene, their object or the asset store; everything else holds
/// them through `Ref<T>` (a weak handle that tests false once the object is destroyed) or, for callbacks and routines
/// that may outlive their target, `Pin<T>` (keeps the memory, not the scene place).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    virtual void SetName(std::string_view name) { m_name = name; }
    /// A creation counter from 1; unique for the run.
    std::int64_t InstanceId() const { return m_instanceId; }
    /// Short type name of the most-derived registered type ("GameObject", "Camera", "CMessageQueue").
    virtual std::string TypeName() const;
    /// Name + " (" + type name + ")".
    std::string ToString() const;

    /// True from the end of the destruction pass that removed the object: engine lookups treat it as missing.
    bool IsGone() const { return m_gone; }

    // --- engine use only ---
    void MarkGone() { m_gone = true; }

private:
    std::string m_name;
    std::int64_t m_instanceId;
    bool m_gone = false;
};

/// Destroys a scene object (with its subtree) or a component at the end of the frame, or frees a runtime asset.
/// None, missing or already marked: nothing. A transform: refused with a log line.
void Destroy(Object* object);
/// Frees a runtime asset (texture, material, mesh made in code) when `Destroy` is called on it; set by the renderer.
extern void (*g_destroyAssetHook)(Object&);

template <class T>
class Ref;
template <class T>
void Destroy(const Ref<T>& ref) { Destroy(static_cast<Object*>(ref.Get())); }

} // namespace engine

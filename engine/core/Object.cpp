/*
 * Numbers objects as they are created and routes Destroy by the object's dynamic type. Scene
 * objects and components are handed to the World for marking, transforms and templates are refused
 * with a warning, and anything else goes to the asset hook or is marked gone.
 */
#include "engine/core/Object.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::int64_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

std::string Object::TypeName() const { return "Object"; }

std::string Object::ToString() const { return m_name + " (" + TypeName() + ")"; }

// Writes straight to standard error rather than through Log, so quiet mode cannot hide the
// message, then ends the process.
void FatalMissingReference(const char* typeName) {
    std::fprintf(stderr, "error: dereferenced a missing %s reference\n", typeName);
    std::abort();
}

void (*g_destroyAssetHook)(Object&) = nullptr;

void Destroy(Object* object) {
    if (!object || object->IsGone()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Warning("Destroying the transform component is not allowed: destroy its object instead (" +
                     t->ToString() + ")");
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (g->IsTemplate()) {
            Log::Warning("Destroying a template is not allowed (" + g->Name() + ")");
            return;
        }
        World::Get().MarkForDestroy(*g);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        World::Get().MarkForDestroy(*c);
        return;
    }
    // With no hook set, the object counts as gone at once.
    if (g_destroyAssetHook) g_destroyAssetHook(*object);
    else object->MarkGone();
}

} // namespace engine

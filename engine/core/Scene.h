#pragma once
/// A scene handle: a small value with identity. Invalid = none. A handle exists from the moment a load starts
/// (listed, valid, not loaded, findable by index and name) and equals the handle of the loaded scene.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int id) : m_id(id) {}

    /// -1 outside the build list (the persistent scene).
    int BuildIndex() const;
    std::string Name() const;
    bool IsLoaded() const;
    bool IsValid() const;
    std::vector<GameObject*> RootObjects() const;
    int Id() const { return m_id; }

    friend bool operator==(const Scene& a, const Scene& b) { return a.m_id == b.m_id; }
    friend bool operator!=(const Scene& a, const Scene& b) { return a.m_id != b.m_id; }

private:
    int m_id = 0;  // 0 = none
};

} // namespace engine

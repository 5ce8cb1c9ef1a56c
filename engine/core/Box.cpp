/*
 * Turns boxed values into text and implements the box that holds an engine object. The header's
 * Box::Of passes object pointers and Refs to OfObject, which yields a null BoxPtr or an ObjectBox,
 * whose overrides serve the header's type tests and reads.
 */
#include "engine/core/Box.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

namespace engine {

namespace detail {

std::string BoxText(bool value) { return TextForm::ToText(value); }
std::string BoxText(std::int32_t value) { return TextForm::ToText(value); }
std::string BoxText(float value) { return TextForm::ToText(value); }
std::string BoxText(std::int64_t enumValue) { return TextForm::ToText(enumValue); }
std::string BoxUnnamedText() { return "(value)"; }

} // namespace detail

namespace {

class ObjectBox final : public Box {
public:
    // Needs a non-null object: typeid of the dereferenced pointer records the dynamic type, so a
    // Component* that points at a Loader gives kind Loader.
    ObjectBox(Object* object, void (*throwStatic)())
        : Box(typeid(*object), true), m_ref(object), m_throwStatic(throwStatic) {}

private:
    std::string Text() const override {
        const Object* object = m_ref.Get();
        return object ? object->ToString() : "null";
    }
    Object* Target() const override { return m_ref.Get(); }
    // Raw() is used only while the weak reference has not expired, so a dynamic_cast never touches
    // freed memory.
    Object* Memory() const override { return m_ref.Weak().expired() ? nullptr : m_ref.Raw(); }
    void ThrowStaticPointer() const override { m_throwStatic(); }

    Ref<Object> m_ref;
    void (*m_throwStatic)();
};

} // namespace

BoxPtr Box::OfObject(Object* object, void (*throwStatic)()) {
    if (!object || object->IsGone()) return nullptr;
    if (object->weak_from_this().expired()) {
        // A Ref needs shared ownership; an object under construction or outside the engine's ownership has none.
        Log::Warning("cannot box " + object->ToString() + ": it is not owned by the engine");
        return nullptr;
    }
    return std::make_shared<const ObjectBox>(object, throwStatic);
}

} // namespace engine

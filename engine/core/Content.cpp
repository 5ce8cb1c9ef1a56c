// [SECTION] file reading and error places
// [SECTION] objects, components and fields
// [SECTION] template instances and overrides
// [SECTION] references
// [SECTION] public entry points

#include "engine/core/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/JsonText.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"

namespace engine {

using nlohmann::json;

// =================================================================================================================
// [SECTION] file reading and error places

namespace {

// Process-wide state shared by nested template loads. Template adds a path to loading before it
// builds the file and removes it afterwards, and only a finished tree enters templates. A path is
// therefore either being built or ready to copy.
struct TemplateCache {
    // Keys are template paths as content files write them, without folder or extension. The
    // transparent comparator lets Template search with a string_view without making a string
    // first.
    std::map<std::string, std::shared_ptr<GameObject>, std::less<>> templates;
    // Its size is also the number of template loads now waiting on one another, which Template
    // holds below kMaxTemplateNesting.
    std::set<std::string, std::less<>> loading;  // cycle guard
    // Levels above the tree now being built: the sum, over the templates loading, of the level less one at which
    // each is placed. A template is built while those placing it wait, so the limit holds for the levels stacked
    // up, not for each tree alone.
    int placedAbove = 0;
};
// A function-local static is created on first use, so it does not depend on the initialisation
// order of other globals.
TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// Binary mode keeps the bytes as stored. False means the file could not be opened, and out is then
// left as it was. An empty file counts as read and gives an empty text, which is left to the JSON
// parser to judge.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Deepest object tree a scene or template may build, template copies included. Creation, activation, copying and
// destruction walk object trees recursively; this keeps them far from the end of the stack.
constexpr int kMaxObjectDepth = 128;
// Templates whose loading may wait on one another (a template placing a template placing ...).
constexpr std::size_t kMaxTemplateNesting = 64;

// Levels of the tree under `root`, itself included; walked without recursion.
int TreeHeight(const GameObject& root) {
    // The root counts as level 1, so a root with one child that has one child of its own gives 3.
    // BuildInstance relies on this count when it adds the height to the level of the placed copy.
    int height = 0;
    std::vector<std::pair<const GameObject*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        // The pair is copied out before pop_back, because a reference into the vector would dangle
        // once the entry is removed and new ones are pushed.
        const auto [object, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        for (const auto& child : object->Children()) pending.emplace_back(child.get(), level + 1);
    }
    return height;
}

// Works on one document. A template met on the way gets a Builder of its own through
// Content::Template, so its error text and deferred references never mix with those of the file
// placing it. After a failure the methods return false or nullptr, and callers hand that straight
// up.
struct Builder {
    std::string file;
    // True when the document is a template. Every object made here is then marked as template, and
    // CloneTree receives the same flag for nested copies.
    bool asTemplate = false;
    // Passed to each field reader. Its where is set before each read so that a problem can name
    // its place, and its deferred list is worked off by ResolveReferences once all objects exist.
    ReadContext ctx;
    std::string error;

    // Keeps the first message only, so a later failure on the way out cannot hide the cause. It
    // returns false so that callers can report and leave in one statement.
    bool Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = file + ": " + where + ": " + message;
        return false;
    }

    // The node must already be known to be an object, since only object iterators have a key.
    // Refusing unlisted keys turns a misspelt "childern" into an error instead of a silently
    // missing subtree.
    bool CheckKeys(const json& node, const std::string& where, std::initializer_list<const char*> allowed) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed) ok = ok || it.key() == a;
            if (!ok) return Fail(where, "unknown key \"" + it.key() + "\"");
        }
        return true;
    }

    // =============================================================================================================
    // [SECTION] objects, components and fields

    bool ReadFields(void* owner, const ComponentType& type, const json& fields, const std::string& where) {
        if (!fields.is_object()) return Fail(where, "\"fields\" must be an object");
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* field = type.FindField(it.key());
            if (!field) return Fail(where, "unknown field \"" + it.key() + "\" of " + type.Name());
            // Set before the read, because the reader sees the place only through the context, and
            // a reference resolved much later still reports it.
            ctx.where = where + "." + it.key();
            std::string err;
            if (!field->read(owner, it.value(), ctx, err)) return Fail(ctx.where, err);
        }
        return true;
    }

    // Shared by "transform" and "rect". With rect true, keys other than the three pose keys are
    // looked up as fields of the transform's own type; with rect false they are errors. The json
    // object iterates in sorted key order, so values are applied by key name and not in the order
    // the file lists them.
    bool ReadPose(GameObject& object, const json& pose, bool rect, const std::string& where) {
        if (!pose.is_object()) return Fail(where, "a transform must be an object");
        Transform* t = object.Transform();
        for (auto it = pose.begin(); it != pose.end(); ++it) {
            const std::string& key = it.key();
            std::string err;
            ctx.where = where + "." + key;
            if (key == "position") {
                Vector3 v;
                if (!Codec<Vector3>::Read(v, it.value(), ctx, err)) return Fail(ctx.where, err);
                t->SetLocalPosition(v);
            } else if (key == "rotation") {
                Quaternion q;
                if (!Codec<Quaternion>::Read(q, it.value(), ctx, err)) return Fail(ctx.where, err);
                t->SetLocalRotation(q);
            } else if (key == "scale") {
                Vector3 v;
                if (!Codec<Vector3>::Read(v, it.value(), ctx, err)) return Fail(ctx.where, err);
                t->SetLocalScale(v);
            } else if (rect) {
                // The lookup goes through the transform's actual type, so any field that type
                // registers can be set here without being named in this code.
                const FieldInfo* field = t->Type().FindField(key);
                if (!field) return Fail(ctx.where, "unknown rectangle key \"" + key + "\"");
                if (!field->read(t, it.value(), ctx, err)) return Fail(ctx.where, err);
            } else {
                return Fail(ctx.where, "unknown transform key \"" + key + "\"");
            }
        }
        return true;
    }

    // Used for plain objects and for instances. A missing key leaves the object's present value
    // alone, so an instance keeps the tag, layer and active state of its template unless the node
    // states them.
    bool ReadObjectHeader(GameObject& object, const json& node, const std::string& where) {
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) return Fail(where + ".tag", "expected a text");
            object.SetTag(node["tag"].get<std::string>());
        }
        if (node.contains("layer")) {
            const json& l = node["layer"];
            // Stays -1 when the value is neither an integer nor a text, so a wrong kind falls into
            // the same range check as an unknown name. Layers run from 0 to 31: 31 is accepted and
            // 32 refused.
            int layer = -1;
            if (l.is_number_integer()) layer = l.get<int>();
            else if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer > 31) return Fail(where + ".layer", "unknown layer " + l.dump());
            object.SetLayer(layer);
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) return Fail(where + ".active", "expected true or false");
            object.SetActiveSelfRaw(node["active"].get<bool>());
        }
        return true;
    }

    // `depth` is the object's level in the tree being built, 1 for a root.
    std::shared_ptr<GameObject> BuildObject(const json& node, const std::string& where, int depth) {
        if (!node.is_object()) {
            Fail(where, "an object must be a JSON object");
            return nullptr;
        }
        // Checked before anything is created and before the branch to BuildInstance. For example,
        // a template placed at level 3 of a scene is built with placedAbove 2, so its root counts
        // as 2 + 1 = 3 and its own level 126 reaches exactly 128; level 127 is refused.
        if (Cache().placedAbove + depth > kMaxObjectDepth) {
            Fail(where, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        // An instance allows a different set of keys, so it must branch off before CheckKeys,
        // which would refuse "instance".
        if (node.contains("instance")) return BuildInstance(node, where, depth);
        if (!CheckKeys(node, where, {"name", "tag", "layer", "active", "transform", "rect", "components", "children"}))
            return nullptr;
        std::string name = "GameObject";
        if (node.contains("name")) {
            if (!node["name"].is_string()) {
                Fail(where + ".name", "expected a text");
                return nullptr;
            }
            name = node["name"].get<std::string>();
        }
        // Names add up along the tree into places such as objects[0] "Player"/children[1] "Gun",
        // so an error can be found by index as well as by name.
        const std::string here = where + " \"" + name + "\"";
        // Resolve component types first: an interface component makes the transform a rectangle.
        std::vector<const ComponentType*> types;
        // The kind of transform is fixed when the object is made, so it has to be decided from the
        // "rect" key and all component types before MakeDetached runs.
        bool rect = node.contains("rect");
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) {
                Fail(here, "\"components\" must be a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < comps.size(); ++i) {
                const std::string cw = here + ".components[" + std::to_string(i) + "]";
                // The second pass over the list relies on this check: it indexes each entry as an
                // object without testing again.
                if (!comps[i].is_object() || !comps[i].contains("type") || !comps[i]["type"].is_string()) {
                    Fail(cw, "a component needs a \"type\" text");
                    return nullptr;
                }
                const std::string typeName = comps[i]["type"].get<std::string>();
                const ComponentType* type = ComponentType::Find(typeName);
                if (!type) {
                    Fail(cw, "unknown component type \"" + typeName + "\"");
                    return nullptr;
                }
                if (type->IsAbstract()) {
                    Fail(cw, "component type \"" + typeName + "\" cannot be placed (abstract)");
                    return nullptr;
                }
                if (type->InheritedSingle() == SingleRule::Transform) {
                    Fail(cw, "the transform is not listed among components: use \"transform\" or \"rect\"");
                    return nullptr;
                }
                rect = rect || type->InheritedRequiresRect();
                // One entry is pushed per component and every other way out of the loop body
                // returns, so types[i] belongs to comps[i] in the second pass.
                types.push_back(type);
            }
        }
        // Looked up by name, so a program that has not registered rectangles gets an error here
        // instead of an object that needs one.
        if (rect && !ComponentType::Find("RectTransform")) {
            Fail(here, "interface rectangles are not available");
            return nullptr;
        }
        auto object = GameObject::MakeDetached(name, rect);
        object->SetTemplateRaw(asTemplate);
        if (!ReadObjectHeader(*object, node, here)) return nullptr;
        if (node.contains("transform") && !ReadPose(*object, node["transform"], false, here + ".transform"))
            return nullptr;
        if (node.contains("rect") && !ReadPose(*object, node["rect"], true, here + ".rect")) return nullptr;
        if (node.contains("components")) {
            const json& comps = node["components"];
            for (std::size_t i = 0; i < comps.size(); ++i) {
                const json& c = comps[i];
                const std::string cw = here + ".components[" + std::to_string(i) + "] (" + types[i]->Name() + ")";
                if (!CheckKeys(c, cw, {"type", "enabled", "fields"})) return nullptr;
                // The rule is compared in its inherited form, so two different types that derive
                // from the same restricted base also exclude each other. Components without a rule
                // may repeat freely.
                const SingleRule single = types[i]->InheritedSingle();
                if (single != SingleRule::None)
                    for (const auto& existing : object->Components())
                        if (existing->Type().InheritedSingle() == single) {
                            Fail(cw, "a second " + types[i]->Name() + " on one object is not allowed");
                            return nullptr;
                        }
                std::shared_ptr<Component> component = types[i]->Create();
                // The component gets its owner and type and joins the object's list before its
                // fields are read, so readers work on an attached component. If a later step
                // fails, the object goes away and its list with it.
                component->AttachTo(object.get());
                component->SetCachedType(types[i]);
                object->MutableComponents().push_back(component);
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean()) {
                        Fail(cw + ".enabled", "expected true or false");
                        return nullptr;
                    }
                    component->SetEnabledRaw(c["enabled"].get<bool>());
                }
                if (c.contains("fields") && !ReadFields(component.get(), *types[i], c["fields"], cw)) return nullptr;
            }
        }
        // Children come last, when the object itself is complete. References from components to
        // children still work, because they are resolved only after the whole document is built.
        if (!BuildChildren(*object, node, here, depth)) return nullptr;
        return object;
    }

    // Appends to the children already present. For an instance these are the ones copied from the
    // template, so the children of the node follow them.
    bool BuildChildren(GameObject& object, const json& node, const std::string& here, int depth) {
        if (!node.contains("children")) return true;
        const json& children = node["children"];
        if (!children.is_array()) return Fail(here, "\"children\" must be a list");
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto child = BuildObject(children[i], here + "/children[" + std::to_string(i) + "]", depth + 1);
            if (!child) return false;
            // The link is made in both directions: the parent's list owns the child, while the
            // child only points back. The parent's address stays valid because the caller holds it
            // in a shared_ptr.
            child->SetParentRaw(&object);
            object.MutableChildren().push_back(std::move(child));
        }
        return true;
    }

    // =============================================================================================================
    // [SECTION] template instances and overrides

    std::shared_ptr<GameObject> BuildInstance(const json& node, const std::string& where, int depth) {
        // "components" is not allowed here: an instance takes its components from the template and
        // changes them through "overrides".
        if (!CheckKeys(node, where, {"instance", "name", "transform", "rect", "active", "tag", "layer", "overrides",
                                     "children"}))
            return nullptr;
        if (!node["instance"].is_string()) {
            Fail(where + ".instance", "expected a template path");
            return nullptr;
        }
        const std::string path = node["instance"].get<std::string>();
        std::string err;
        GameObject* original = nullptr;
        {
            // Whatever the copy would exceed here is refused while the template is being built, before the chain
            // of templates placing templates can run deeper.
            struct Placed {
                // A guard object, so the levels are taken back on every way out of the block, an
                // exception included. A leftover amount would make later, unrelated trees look
                // deeper than they are.
                int& above;
                int levels;
                ~Placed() { above -= levels; }
            } placed{Cache().placedAbove, depth - 1};
            // Adds the levels above the placed root: an instance at level 1 adds 0 and one at
            // level 4 adds 3. Nested loads sum up, so 2 from a scene and 3 from a template inside
            // it put the innermost root at level 6.
            placed.above += placed.levels;
            // May recurse into another BuildText when the template is not cached yet. The cache
            // owns the returned tree, which must be copied and never changed here, since later
            // instances are made from it too.
            original = Content::Template(path, &err);
        }
        if (!original) {
            // A message from the template already names its own file and place. It is put behind
            // the place of the instance, so the final line shows the chain from the outer file to
            // the cause.
            Fail(where + ".instance", err.empty() ? "no template \"" + path + "\"" : err);
            return nullptr;
        }
        // Templates placed inside templates stack their trees: the copy must stay within the limit too, and is
        // measured before copying, which walks it recursively.
        if (depth - 1 + TreeHeight(*original) > kMaxObjectDepth) {
            Fail(where + ".instance", "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                                          " levels with the template \"" + path + "\"");
            return nullptr;
        }
        CopyContext copyCtx;
        auto object = CloneTree(*original, copyCtx, asTemplate);
        if (node.contains("name")) {
            if (!node["name"].is_string()) {
                Fail(where + ".name", "expected a text");
                return nullptr;
            }
            object->SetName(node["name"].get<std::string>());
        }
        const std::string here = where + " \"" + object->Name() + "\" (instance of " + path + ")";
        if (!ReadObjectHeader(*object, node, here)) return nullptr;
        // An instance of a rectangle template may give its rectangle keys under "transform" as
        // well, since the copy's transform already has that type.
        const bool rect = object->Transform()->Type().InheritedRequiresRect();
        if (node.contains("transform") && !ReadPose(*object, node["transform"], rect, here + ".transform"))
            return nullptr;
        if (node.contains("rect") && !ReadPose(*object, node["rect"], true, here + ".rect")) return nullptr;
        // Overrides run before the node's own children are added, so their paths find only objects
        // that came from the template. They are applied in list order, so of two that set the same
        // field the later one wins.
        if (node.contains("overrides")) {
            const json& overrides = node["overrides"];
            if (!overrides.is_array()) {
                Fail(here, "\"overrides\" must be a list");
                return nullptr;
            }
            for (std::size_t i = 0; i < overrides.size(); ++i) {
                const json& o = overrides[i];
                const std::string ow = here + ".overrides[" + std::to_string(i) + "]";
                if (!o.is_object() || !CheckKeys(o, ow, {"path", "type", "fields", "active"})) return nullptr;
                // Without a path the override applies to the root of the copy.
                GameObject* target = object.get();
                if (o.contains("path") && o["path"].is_string() && !o["path"].get<std::string>().empty()) {
                    Transform* t = object->Transform()->Find(o["path"].get<std::string>());
                    if (!t) {
                        Fail(ow + ".path", "no object \"" + o["path"].get<std::string>() + "\" in the template");
                        return nullptr;
                    }
                    target = t->GameObject();
                }
                if (o.contains("active")) {
                    if (!o["active"].is_boolean()) {
                        Fail(ow + ".active", "expected true or false");
                        return nullptr;
                    }
                    target->SetActiveSelfRaw(o["active"].get<bool>());
                }
                // An override may switch an object on or off without touching a component, so a
                // missing type ends this entry and not the loop.
                if (!o.contains("type")) continue;
                if (!o["type"].is_string()) {
                    Fail(ow + ".type", "expected a component type name");
                    return nullptr;
                }
                const std::string typeName = o["type"].get<std::string>();
                const ComponentType* type = ComponentType::Find(typeName);
                if (!type) {
                    Fail(ow + ".type", "unknown component type \"" + typeName + "\"");
                    return nullptr;
                }
                Component* component = nullptr;
                // Takes the first match in component order. Naming a base type can thus reach a
                // derived component, but not a second one of the same kind on that object.
                for (const auto& c : target->Components())
                    if (c->Type().IsSubclassOf(*type)) {
                        component = c.get();
                        break;
                    }
                if (!component) {
                    Fail(ow, "no " + typeName + " on \"" + target->Name() + "\"");
                    return nullptr;
                }
                // Fields are looked up on the component's actual type, so fields added by a
                // derived type can be set even when the override names its base.
                if (o.contains("fields") && !ReadFields(component, component->Type(), o["fields"], ow)) return nullptr;
            }
        }
        if (!BuildChildren(*object, node, here, depth)) return nullptr;
        return object;
    }

    // =============================================================================================================
    // [SECTION] references

    Object* FindTarget(const std::vector<std::shared_ptr<GameObject>>& roots, const ReadContext::Deferred& d,
                       std::string& message) {
        // Walks the path one name at a time, starting among the roots. "UI/Panel/Button" looks for
        // UI in roots, Panel in its children, then Button in those of Panel. In a template the
        // only root is the template object, so a path starts with its name.
        std::string_view path = d.path;
        const std::vector<std::shared_ptr<GameObject>>* level = &roots;
        GameObject* current = nullptr;
        while (true) {
            const auto slash = path.find('/');
            // With no slash left, find returns npos and substr takes the whole rest, which makes
            // this the last part.
            const std::string_view part = path.substr(0, slash);
            GameObject* match = nullptr;
            for (const auto& o : *level)
                if (o->Name() == part) {
                    // The scan goes on after a match to notice a twin. Siblings may share a name
                    // as long as no reference passes through it; one that does is refused, as
                    // either object could be meant.
                    if (match) {
                        message = "the path \"" + d.path + "\" matches two siblings named \"" + std::string(part) + "\"";
                        return nullptr;
                    }
                    match = o.get();
                }
            if (!match) {
                message = "no object at \"" + d.path + "\" in this file";
                return nullptr;
            }
            current = match;
            if (slash == std::string_view::npos) break;
            path.remove_prefix(slash + 1);
            level = &current->Children();
        }
        // assign both tests and stores: it returns false when the field cannot take the object.
        // With no kind, the object itself is tried first and then its components in order; with
        // "GameObject" only the object is tried.
        if (d.kind.empty() || d.kind == "GameObject") {
            if (d.assign(current)) return current;
            // No kind given: the first component the field can take.
            if (d.kind.empty())
                for (const auto& c : current->Components())
                    if (d.assign(c.get())) return c.get();
            message = "\"" + d.path + "\" has nothing this field can refer to";
            return nullptr;
        }
        if (d.kind == "Transform") {
            if (d.assign(current->Transform())) return current->Transform();
            message = "this field cannot refer to a transform";
            return nullptr;
        }
        const ComponentType* type = ComponentType::Find(d.kind);
        if (!type) {
            message = "unknown reference type \"" + d.kind + "\"";
            return nullptr;
        }
        // With a named kind the first component of that kind decides. If it does not fit the
        // field, the search ends with an error and does not try the next one.
        for (const auto& c : current->Components())
            if (c->Type().IsSubclassOf(*type)) {
                if (d.assign(c.get())) return c.get();
                message = "a " + d.kind + " does not fit this field";
                return nullptr;
            }
        message = "no " + d.kind + " on \"" + d.path + "\"";
        return nullptr;
    }

    // Runs after all roots are built, so a field may refer to an object that stands later in the
    // file. References inside a template were settled when that template was built; those set by
    // an instance's overrides are searched in the file that places it.
    bool ResolveReferences(const std::vector<std::shared_ptr<GameObject>>& roots) {
        for (const auto& d : ctx.deferred) {
            std::string message;
            if (!FindTarget(roots, d, message)) return Fail(d.where, message);
        }
        ctx.deferred.clear();
        return true;
    }
};

// Turns the arguments round to fit the context's loadAsset hook, so field readers reach Resources
// only through the context.
std::shared_ptr<Object> LoadAssetForField(std::string_view path, const std::type_info& kind) {
    return Resources::LoadKind(kind, path);
}

bool BuildDocument(std::string_view displayName, const json& doc, bool asTemplate,
                   std::vector<std::shared_ptr<GameObject>>& roots, std::string& error) {
    // A fresh Builder for each call is what makes nested template loads independent of the
    // document waiting for them.
    Builder b;
    b.file = std::string(displayName);
    b.asTemplate = asTemplate;
    b.ctx.file = b.file;
    b.ctx.loadAsset = &LoadAssetForField;
    // Old contents are dropped first. After a failure the list may hold roots built before it, so
    // callers must go by the return value.
    roots.clear();
    if (asTemplate) {
        // A template file is the root object itself, with no "objects" list around it, so it
        // yields exactly one root. Content::Template relies on that when it takes roots.front().
        auto root = b.BuildObject(doc, "root", 1);
        if (!root) {
            error = b.error;
            return false;
        }
        roots.push_back(std::move(root));
    } else {
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            error = b.file + ": a scene file needs an \"objects\" list";
            return false;
        }
        if (!b.CheckKeys(doc, "top level", {"objects"})) {
            error = b.error;
            return false;
        }
        const json& objects = doc["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            auto root = b.BuildObject(objects[i], "objects[" + std::to_string(i) + "]", 1);
            if (!root) {
                error = b.error;
                return false;
            }
            roots.push_back(std::move(root));
        }
    }
    // Must come after the last root is in the list, as the search starts there and would miss
    // roots not yet added.
    if (!b.ResolveReferences(roots)) {
        error = b.error;
        return false;
    }
    return true;
}

} // namespace

// =================================================================================================================
// [SECTION] public entry points

bool Content::BuildText(std::string_view displayName, std::string_view text, bool asTemplate,
                        std::vector<std::shared_ptr<GameObject>>& roots, std::string& error) {
    json doc;
    if (!ParseJsonText(displayName, text, doc, error)) return false;
    try {
        return BuildDocument(displayName, doc, asTemplate, roots, error);
    } catch (const json::exception& e) {
        // Every value is checked for its kind before it is read; a miss there still refuses the file, not the run.
        roots.clear();
        error = std::string(displayName) + ": unreadable value: " + JsonReason(e);
        return false;
    }
}

bool Content::BuildScene(std::string_view sceneName, std::vector<std::shared_ptr<GameObject>>& roots,
                         std::string& error) {
    // The name for messages is relative to the content folder, so errors read the same wherever
    // that folder lies on the machine.
    const std::string display = "content/scenes/" + std::string(sceneName) + ".json";
    const std::string path = Resources::ContentFolder() + "/scenes/" + std::string(sceneName) + ".json";
    std::string text;
    if (!ReadFile(path, text)) {
        error = display + ": cannot be read";
        return false;
    }
    return BuildText(display, text, false, roots, error);
}

GameObject* Content::Template(std::string_view path, std::string* error) {
    TemplateCache& cache = Cache();
    // Comes first, so a cached path costs no file access. A template still being built is not in
    // this map and goes on to the cycle check below.
    if (auto it = cache.templates.find(path); it != cache.templates.end()) return it->second.get();
    std::string err;
    const std::string display = "content/templates/" + std::string(path) + ".json";
    if (!Resources::IsSafePath(path)) {
        if (error) *error = "unsafe template path \"" + std::string(path) + "\"";
        return nullptr;
    }
    // If a places b and b places a, loading holds both when a is asked for again, and the load
    // stops here instead of recursing without end.
    if (cache.loading.count(path)) {
        if (error) *error = display + ": the template contains itself";
        return nullptr;
    }
    // The load asking now is not in the set yet, so 64 may wait on one another and the 65th is
    // refused.
    if (cache.loading.size() >= kMaxTemplateNesting) {
        if (error) *error = display + ": templates placed inside one another more than " +
                            std::to_string(kMaxTemplateNesting) + " deep";
        return nullptr;
    }
    std::string text;
    if (!ReadFile(Resources::ContentFolder() + "/templates/" + std::string(path) + ".json", text)) {
        if (error) *error = "no template \"" + std::string(path) + "\"";
        return nullptr;
    }
    cache.loading.insert(std::string(path));
    std::vector<std::shared_ptr<GameObject>> roots;
    const bool ok = BuildText(display, text, true, roots, err);
    // Removed whether or not the build succeeded; otherwise a failed template would be reported as
    // containing itself on the next try. A failure is not cached, so that next try reads the file
    // again.
    cache.loading.erase(cache.loading.find(path));
    if (!ok) {
        if (error) *error = err;
        else Log::Error(err);
        return nullptr;
    }
    GameObject* root = roots.front().get();
    // Lay rectangles out against their parents now, so a template's fields read like the copies made from it.
    root->Transform()->OnParentChanged();
    // The map shares ownership, so the tree outlives the local roots list and the returned pointer
    // stays valid until Reset.
    cache.templates.emplace(std::string(path), roots.front());
    return root;
}

// Builds everything just to see whether it can be built, and stops at the first error. Scene trees
// are dropped after each round, while templates, including those the scenes place, stay cached for
// later use.
bool Content::CheckAll(std::string& error) {
    for (int i = 0; i < Scenes::BuildCount(); ++i) {
        std::vector<std::shared_ptr<GameObject>> roots;
        if (!BuildScene(Scenes::BuildName(i), roots, error)) return false;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Resources::ContentFolder()) / "templates";
    std::error_code ec;
    // A content folder without templates is valid, and the scenes have passed by this point.
    if (!fs::is_directory(folder, ec)) return true;
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Gives the path in the form Template expects: templates/ui/button.json becomes ui/button,
        // with forward slashes on every platform. It is thus the same cache key that an "instance"
        // entry uses.
        std::string rel = fs::relative(it->path(), folder).replace_extension().generic_string();
        paths.push_back(rel);
    }
    // Directory order is unspecified, so sorting makes the first reported error the same on each
    // run.
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        std::string err;
        if (!Template(p, &err)) {
            error = err;
            return false;
        }
    }
    return true;
}

// Releases the cache's hold on its trees, so pointers handed out by Template must not be used
// afterwards. Do not call it while a template is being built, as Template still expects its own
// entry in loading.
void Content::Reset() {
    Cache().templates.clear();
    Cache().loading.clear();
}

} // namespace engine

#pragma once

#include <string_view>

#include "Game.h"
#include "platform/scene/Component.h"

namespace LauncherManager::Helpers {

/// Finds classes by their exact full name, such as "GameWorld.UI.Panel.DMainPanel". See `REGISTER_CLASS`.
class ReflectHelper {
public:
    /// How to make one. A component can only be added to a node, so it has the second way alone.
    struct TypeData {
        Ref<Shared> (*makeObject)() = nullptr;
        ComponentMaker makeComponent = nullptr;
    };

    /// Null when no class has that name.
    static const TypeData* GetType(std::string_view className);
    /// A new object of that class; empty when there is no such class, or when it is a component.
    static Ref<Shared> Instance(std::string_view className);

    /// Answers true, so that it can initialise a static.
    template <class T>
    static bool registerClass() {
        if constexpr (std::derived_from<T, platform::Component>) {
            add(typeName<T>(), {.makeComponent = &platform::makeComponent<T>});
        } else {
            add(typeName<T>(), {.makeObject = []() -> Ref<Shared> { return makeRef<T>(); }});
        }
        return true;
    }

private:
    static void add(const std::string& qualifiedName, TypeData type);
};

}  // namespace LauncherManager::Helpers

/// Stands in the source file of a `Shared` or a component that is made by name, inside its namespace.
#define REGISTER_CLASS(Class)                                   \
    [[maybe_unused]] static const bool registeredClass##Class = \
        ::LauncherManager::Helpers::ReflectHelper::registerClass<Class>()

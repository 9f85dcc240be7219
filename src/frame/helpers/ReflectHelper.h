#pragma once

#include <functional>
#include <string_view>

#include "Game.h"
#include "platform/core/Value.h"
#include "platform/scene/Component.h"

namespace LauncherManager::Helpers {

/// Finds classes by their exact full name, such as "GameWorld.UI.Panel.DMainPanel". They enter through
/// `REGISTER_CLASS` and `REGISTER_PANEL`.
class ReflectHelper {
public:
    /// How to make one. A component can only be added to a node, so it has the second way alone.
    struct TypeData {
        std::function<Value()> makeObject = nullptr;
        ComponentMaker makeComponent = nullptr;
    };

    /// Null when no class has that name.
    static const TypeData* GetType(std::string_view className);
    /// A new object of that class; none when there is no such class, or when it is a component.
    static Value Instance(std::string_view className);

    /// The name may be spelt with dots or with "::". The first class of a name stays.
    static void add(const std::string& fullName, TypeData type);

    /// Answers true, so that it can initialise a static.
    template <class T>
    static bool registerClass() {
        if constexpr (std::derived_from<T, platform::Component>) {
            add(typeName<T>(), {.makeComponent = &platform::makeComponent<T>});
        } else {
            add(typeName<T>(), {.makeObject = [] { return makeRef<T>(); }});
        }
        return true;
    }
};

}  // namespace LauncherManager::Helpers

/// Stands in the source file of a `Shared` or a component that is made by name, inside its namespace.
#define REGISTER_CLASS(Class)                                   \
    [[maybe_unused]] static const bool registeredClass##Class = \
        ::LauncherManager::Helpers::ReflectHelper::registerClass<Class>()

#pragma once

#include "platform/ui/Package.h"

namespace platform::ui {

/// Makes objects from an expanded design.
class Builder {
public:
    /// The object has no parent yet. Nothing is left behind when it throws.
    static Object& build(const Element& design);

    /// Builds an item and tries all its pages and transitions, so that every mistake in it throws now.
    /// All packages must have been added.
    static void check(const Item& item);

private:
    enum class Look { Inside, OutsideFirst };

    static void fill(Object& object, const Element& design);
    static void fillComponent(Component& component, const Element& design);
    static void addControllers(Component& component, const Element& design);
    static void addPageRules(Object& object, const Element& design);
    static void addVariants(Object& object, const Element& design, const Element::Attribute& attribute);
    static Controller& controllerFor(Object& object, const Element& design, std::string_view name, Look look);
    static void exercise(Component& component);
};

}  // namespace platform::ui

/*
 * Builds a tree of objects from an expanded design and, for `check`, drives the result through its
 * pages and transitions. `build` makes the root and `fill` completes it; for a component,
 * `fillComponent` makes, attaches and fills the children one after another. A child must be
 * attached before it is filled, because `controllerFor` climbs the parent chain to find the
 * controllers that its rules name. Mistakes in a design end in `reject` on the element concerned.
 */
#include "platform/ui/Builder.h"

#include "platform/core/Lasting.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Design.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Vocabulary.h"

namespace platform::ui {
namespace {

// Holds the replaceable factory for "text" elements; until `setTextMaker` is called it makes a
// plain `Text`.
struct TextMaker {
    std::function<Text&()> make = []() -> Text& { return ui::make<Text>(); };
};

Object& makeObject(const Element& design) {
    const std::string& tag = design.tag;
    if (!isObjectTag(tag)) design.reject("is not an object");
    if (tag == "text") return lasting<TextMaker>().make();
    if (tag == "input") return make<TextInput>();
    if (tag == "image") return make<Image>();
    if (tag == "graph") return make<Graph>();
    if (tag == "list") return make<List>();
    if (tag == "button") return make<Button>();
    if (tag == "bar") return make<ProgressBar>();
    if (tag == "slider") return make<Slider>();
    // Tags that are not objects were rejected above, so what arrives here is a container such as
    // "row" or "column", or another object tag without a class of its own in this list.
    return make<Component>();
}

bool isPlainContainer(const Element& design) {
    return design.tag == "component" || design.tag == "row" || design.tag == "column";
}

// A component's text and icon go to its children, so they have to wait for them.
bool waitsForChildren(const Element::Attribute& attribute) {
    return attribute.name == "text" || attribute.name == "icon";
}

// Called once with false and once with true, it splits the attributes into two parts that together
// hold each of them once, in their order. The parts keep the origin of the design, so errors still
// point to it.
Element attributesOf(const Element& design, bool thoseThatWait) {
    Element part = blankLike(design);
    for (const Element::Attribute& attribute : design.attributes) {
        if (waitsForChildren(attribute) == thoseThatWait) part.attributes.push_back(attribute);
    }
    return part;
}

/// "c1:0,2".
struct PageList {
    std::string controller;
    std::vector<int> pages;
};

PageList parsePageList(const Element& design, std::string_view text) {
    const std::vector<std::string> halves = split(text, ':');
    if (halves.size() != 2) design.reject(fmt::format("\"{}\" is not a controller with pages, like \"c1:0,2\"", text));
    PageList list{halves[0]};
    // A page that is no number becomes -1, which `requirePage` then rejects like any other page
    // out of range.
    for (const std::string& page : split(halves[1], ',')) list.pages.push_back(parseInt(page).value_or(-1));
    return list;
}

void requirePage(const Element& design, const Controller& controller, int page) {
    if (page >= 0 && page < controller.pageCount()) return;
    design.reject(
        fmt::format("names a page that is not among the {} of \"{}\"", controller.pageCount(), controller.name()));
}

void checkFetchedPictures(const Element& design) {
    for (const auto& [name, value] : design.attributes) {
        if (referenceKind(design, name) != Item::Kind::Picture) continue;
        // The value may list one picture per page. An empty entry is no mistake here:
        // `addVariants` gives that page the plain attribute's value.
        for (const std::string& url : split(value, '|')) {
            const Item* item = findItem(url);
            if (url.empty() || (item && item->kind() == Item::Kind::Picture)) continue;
            design.reject(fmt::format("there is no picture \"{}\"", url));
        }
    }
    for (const Element& child : design.children) checkFetchedPictures(child);
}

}  // namespace

// Affects texts made from now on; those already built stay as they are.
void setTextMaker(std::function<Text&()> maker) {
    lasting<TextMaker>().make = std::move(maker);
}

Object& Builder::build(const Element& design) {
    Object& object = makeObject(design);
    try {
        fill(object, design);
    } catch (...) {
        // Children are attached before they are filled, so disposing of the root also takes along
        // a child whose filling failed halfway.
        object.dispose();
        throw;
    }
    return object;
}

void Builder::fill(Object& object, const Element& design) {
    // The name has to be set before `fillComponent` runs, which decides by it whether lookups see
    // through the component.
    object.name_ = design.text("name", "");
    object.pivot_ = {0.5f, 0.5f};
    if (const std::string* url = design.find(kItemAttribute)) object.item_ = findItem(*url);

    if (auto* component = dynamic_cast<Component*>(&object)) {
        fillComponent(*component, design);
        return;
    }
    if (auto* text = dynamic_cast<Text*>(&object)) text->style_.shrink = true;
    object.configure(design);
    addPageRules(object, design);
}

// The order matters throughout. Controllers come first, since the rules of the children look them
// up. The component's own attributes follow, because the children start at its padding. Text and
// icon wait until the children that receive them exist, and transitions are made last, on the
// finished tree.
void Builder::fillComponent(Component& component, const Element& design) {
    // A root has no parent yet and so is not seen through, even when it is an unnamed row.
    component.isSeeThrough_ = component.parent_ && component.name().empty() && isPlainContainer(design);
    addControllers(component, design);
    {
        // Adding and configuring children would each ask for a new arrangement; the batch holds
        // them back until this block closes, before `afterBuild`.
        const Component::LayoutBatch batch(component);
        component.configure(attributesOf(design, false));
        for (const Element& inner : design.children) {
            if (!isObjectTag(inner.tag)) continue;
            Object& child = makeObject(inner);
            component.addChild(child);
            child.setPosition(component.flow_.paddingBefore);
            fill(child, inner);
        }
        component.configure(attributesOf(design, true));
        addPageRules(component, design);
    }
    component.afterBuild();
    for (const Element& inner : design.children) {
        if (inner.tag == "transition") component.transitions_.push_back(std::make_unique<Transition>(component, inner));
    }
}

void Builder::addControllers(Component& component, const Element& design) {
    for (const Element& inner : design.children) {
        if (inner.tag != "controller") continue;
        // This also catches controllers that the object's constructor added, such as the selection
        // controller of a button.
        if (component.findController(inner.text("name")))
            inner.reject(fmt::format("\"{}\" is there twice", inner.text("name")));
        Controller& controller = component.addController(inner.text("name"), inner.integer("pages"));
        requirePage(inner, controller, inner.integer("page", 0));
        controller.setPageSilently(inner.integer("page", 0));
    }
}

// Three sources of rules: "show" lists conditions parted by spaces, each becoming a visibility
// rule of its own; "page" ties a button to a page; and attribute names that carry a controller's
// name give a value per page.
void Builder::addPageRules(Object& object, const Element& design) {
    for (const std::string& condition : split(design.text("show", ""), ' ')) {
        if (condition.empty()) continue;
        PageList list = parsePageList(design, condition);
        Controller& controller = controllerFor(object, design, list.controller, Look::OutsideFirst);
        for (const int page : list.pages) requirePage(design, controller, page);
        controller.add(Controller::Visibility{object, std::move(list.pages)});
    }
    if (const std::string* tie = design.find("page")) {
        const PageList list = parsePageList(design, *tie);
        Controller& controller = controllerFor(object, design, list.controller, Look::OutsideFirst);
        requirePage(design, controller, list.pages.front());
        object.as<Button>().tieTo(controller, list.pages.front());
    }
    for (const Element::Attribute& attribute : design.attributes) {
        if (plainName(attribute.name) != attribute.name) addVariants(object, design, attribute);
    }
}

// Turns one attribute with a value per page into an element per page. For a controller with three
// pages, "10||30" gives 10 to page 0 and 30 to page 2, while page 1 takes the value of the plain
// attribute, or goes without when there is none.
void Builder::addVariants(Object& object, const Element& design, const Element::Attribute& attribute) {
    const std::string_view name = plainName(attribute.name);
    // The extra 1 skips the character between the plain name and the controller's name.
    std::string_view controllerName = std::string_view(attribute.name).substr(name.size() + 1);
    const bool isOuter = controllerName.starts_with(kOuterMark);
    if (isOuter) controllerName.remove_prefix(1);
    Controller& controller = controllerFor(object, design, controllerName, isOuter ? Look::OutsideFirst : Look::Inside);

    std::vector<std::string> values = split(attribute.value, '|');
    // The index of the last value must be a page: three values for two pages ask for page 2 and
    // are rejected. This has to come before `resize`, which would silently drop the surplus.
    requirePage(design, controller, countOf(values) - 1);
    values.resize(controller.pageCount());
    Controller::Variants variants{object};
    for (const std::string& value : values) {
        Element& page = variants.pages.emplace_back(blankLike(design));
        const std::string chosen = value.empty() ? design.text(name, "") : value;
        if (!chosen.empty()) page.set(name, chosen);
    }
    controller.add(std::move(variants));
}

// Searches the ancestors from the nearest outwards, and the first controller of that name wins.
// The object's own controllers come before them all with `Inside` and after them all with
// `OutsideFirst`. If a component and its parent both have a "c1", the component's "show" therefore
// follows the parent's, while its plain variants follow its own.
Controller& Builder::controllerFor(Object& object, const Element& design, std::string_view name, Look look) {
    std::vector<const Component*> candidates;
    for (const Component* ancestor = object.parent_; ancestor; ancestor = ancestor->parent_)
        candidates.push_back(ancestor);
    if (const auto* own = dynamic_cast<Component*>(&object)) {
        candidates.insert(look == Look::Inside ? candidates.begin() : candidates.end(), own);
    }
    for (const Component* candidate : candidates) {
        for (const auto& controller : candidate->controllers_) {
            if (controller->name() == name) return *controller;
        }
    }
    design.reject(fmt::format("finds no controller \"{}\"", name));
}

// Pictures are only loaded through `picture()`, and styles are left alone. Designs are checked for
// their vocabulary and pictures before a trial object is built, exercised and disposed of.
void Builder::check(const Item& item) {
    if (item.kind() == Item::Kind::Picture) item.picture();
    if (item.kind() != Item::Kind::Design || item.source().tag == "style") return;

    const Element design = expandDesign(item);
    checkVocabulary(design);
    checkFetchedPictures(design);
    // A preset's targets exist only where it is used.
    if (design.tag == "transition") return;
    Object& object = build(design);
    if (auto* component = dynamic_cast<Component*>(&object)) exercise(*component);
    object.dispose();
}

// Visits each page and starts each transition, then does the same in the child components. It
// leaves every controller on its last page, so it suits only an object that is about to be
// disposed of.
void Builder::exercise(Component& component) {
    for (const auto& controller : component.controllers_) {
        for (int page = 0; page < controller->pageCount(); ++page) controller->setPageSilently(page);
    }
    for (const auto& transition : component.transitions_) {
        transition->play();
        transition->stop();
    }
    for (Object* child : component.children_) {
        if (auto* inner = dynamic_cast<Component*>(child)) exercise(*inner);
    }
}

}  // namespace platform::ui

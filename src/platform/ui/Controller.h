#pragma once

#include <string>
#include <vector>

#include "platform/core/Element.h"
#include "platform/core/Event.h"
#include "platform/ui/Forward.h"

namespace platform::ui {

/// A numbered state of a component. Its package says what each page shows, and how.
class Controller : public Tracked {
public:
    /// The controller that every button has: page 1 while it is selected.
    static constexpr std::string_view kSelection = "selected";

    Controller(std::string name, int pageCount);

    /// Raised inside `setPage` with the new page, when that differs from the old.
    Event<int> onChanged;

    const std::string& name() const { return name_; }
    int pageCount() const { return pageCount_; }
    int page() const { return page_; }
    /// Throws when there is no such page. -1 is no page at all.
    void setPage(int page);
    /// The same without `onChanged`.
    void setPageSilently(int page);

private:
    friend class Builder;
    friend class Button;
    friend class Component;

    struct Visibility {
        Handle<Object> object;
        std::vector<int> pages;
        bool isHiding = false;
    };
    /// The attributes that an object takes on each page.
    struct Variants {
        Handle<Object> object;
        std::vector<Element> pages;
    };

    void add(Visibility rule);
    void add(Variants rule);
    void apply(Visibility& rule) const;
    void apply(const Variants& rule) const;

    std::string name_;
    int pageCount_;
    int page_ = 0;
    std::vector<Visibility> visibilities_;
    std::vector<Variants> variants_;
    /// For the buttons that are tied to a page; raised by silent changes too.
    Event<int> pageApplied_;
};

}  // namespace platform::ui

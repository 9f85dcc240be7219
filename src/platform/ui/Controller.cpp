/*
 * Moves a component between its numbered pages and applies what each page asks for: first the
 * visibility rules, then the variants, then the pageApplied_ listeners and last, from setPage
 * alone, onChanged. A rule also takes effect as soon as it is added.
 */
#include "platform/ui/Controller.h"

#include "platform/core/Numbers.h"
#include "platform/ui/Object.h"

namespace platform::ui {

Controller::Controller(std::string name, int pageCount) : name_(std::move(name)), pageCount_(pageCount) {}

void Controller::setPage(int page) {
    if (page == page_) return;
    setPageSilently(page);
    onChanged.raise(page);
}

void Controller::setPageSilently(int page) {
    if (page < -1 || page >= pageCount_) fail("The controller \"{}\" has no page {} of {}", name_, page, pageCount_);
    if (std::exchange(page_, page) == page) return;
    for (Visibility& rule : visibilities_) apply(rule);
    for (const Variants& rule : variants_) apply(rule);
    pageApplied_.raise(page);
}

void Controller::add(Visibility rule) {
    apply(visibilities_.emplace_back(std::move(rule)));
}

void Controller::add(Variants rule) {
    apply(variants_.emplace_back(std::move(rule)));
}

void Controller::apply(Visibility& rule) const {
    const bool hides = std::ranges::find(rule.pages, page_) == rule.pages.end();
    // hidingControllers_ is a count, since several rules may hide one object. isHiding makes each
    // rule add its 1 once and take it back once.
    if (!rule.object || std::exchange(rule.isHiding, hides) == hides) return;
    rule.object->hidingControllers_ += hides ? 1 : -1;
    rule.object->tellParent();
}

void Controller::apply(const Variants& rule) const {
    if (rule.object && page_ >= 0 && page_ < countOf(rule.pages)) rule.object->configure(rule.pages[page_]);
}

}  // namespace platform::ui

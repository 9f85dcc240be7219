/*
 * Lets a scene node carry a UI component, drawn either where the node is seen or across the
 * screen. `content` loads the package, creates the component and puts it under a `Stage` that
 * stands in for a parent. Enabling enters that stage in a list shared by all panels, which the
 * drawing functions and `stagesDrawn` walk, and disabling takes it out. The content may be asked
 * for before or after the node starts to run; both ways lead to one entry.
 */
#include "platform/ui/ScenePanel.h"

#include "platform/core/Lasting.h"
#include "platform/scene/Node.h"
#include "platform/ui/Package.h"
#include "platform/ui/Root.h"
#include "platform/ui/World.h"

namespace platform::ui {

/// The parent of a panel's content. Its transform leads straight to root units, so that conversions work as anywhere.
class ScenePanel::Stage : public ui::Component {
public:
    // Kept in the order of enabling, which is also the drawing order of panels on the screen.
    struct Running {
        std::vector<Handle<Stage>> stages;
    };

    explicit Stage(const ScenePanel& panel) : panel_(panel) {}

    bool isOnScreen() const { return panel_.isOnScreen_; }

    float distance() const { return world::sight(panel_.node()).distance; }

protected:
    Affine transformInParent() const override {
        if (isOnScreen()) return {};
        const world::Sighting seen = world::sight(panel_.node());
        // Its own position shifts it on the screen from where its node is seen.
        const Vec2 origin = root().pointFromScreen(seen.pixel) + position();
        // Root units for one UI unit: 100 pixels per metre, 1 pixel per root unit, a `unit_` of
        // 0.01 and a node scale of 2 give 2. The scale along y serves both axes, so the content is
        // not stretched.
        const Vec2 zoom(seen.pixelsPerMetre / root().pixelsPerUnit() * panel_.unit_ * panel_.node().scale().y);
        // Applied from right to left: the pivot goes to zero, then the zoom, then the move, so the
        // pivot stays on the node at any zoom.
        return Affine::translation(origin) * Affine::scaling(zoom) * Affine::translation(-pivot() * size());
    }

private:
    const ScenePanel& panel_;
};

REGISTER_COMPONENT(ScenePanel);

void ScenePanel::configure(const Element& element) {
    url_ = element.text("item");
    unit_ = element.number("unit", unit_);
    isOnScreen_ = element.choice("space", {"world", "screen"}) == 1;
}

ui::Component& ScenePanel::content() {
    if (content_) return *content_;
    loadPackage(packageNameIn(url_));
    content_ = create(url_);
    if (!stage_) stage_ = make<Stage>(*this);
    stage_->setSize(isOnScreen_ ? root().size() : content_->size());
    stage_->addChild(*content_);
    // A stage in the world has its content's size and pivot, so the content's own pivot is what
    // lands on the node.
    stage_->setPivot(content_->pivot());
    // If the node was enabled before there was a stage, `onEnabled` did nothing then, so it is
    // made up for here.
    if (isRunning()) onEnabled();
    return *content_;
}

void ScenePanel::onStarted() {
    content();
}

void ScenePanel::onEnabled() {
    // Sets the flag and tests its old value in one step, so a repeated call adds no second entry.
    if (!stage_ || std::exchange(stage_->isStage_, true)) return;
    lasting<Stage::Running>().stages.push_back(stage_);
    static_cast<Object&>(*stage_).syncStage();
}

void ScenePanel::onDisabled() {
    if (!stage_) return;
    std::erase(lasting<Stage::Running>().stages, stage_);
    stage_->isStage_ = false;
    static_cast<Object&>(*stage_).syncStage();
}

void ScenePanel::onDestroyed() {
    // The stage must leave the list before it is disposed of, since drawing uses the entries
    // without testing them. After an earlier disabling, the erase finds nothing.
    onDisabled();
    if (stage_) stage_->dispose();
}

// The farthest first, so that the nearer lie on top.
std::vector<ScenePanel::Stage*> ScenePanel::inWorldByDistance() {
    std::vector<std::pair<float, Stage*>> seen;
    for (const Handle<Stage>& stage : lasting<Stage::Running>().stages) {
        const float distance = stage->isOnScreen() ? 0 : stage->distance();
        // Leaves out the panels on the screen, which are given 0 above, and those whose node has
        // no positive distance.
        if (distance > 0) seen.emplace_back(distance, stage.get());
    }
    // Stable, so panels at equal distance keep their order and do not swap between frames.
    std::ranges::stable_sort(seen, std::greater(), &std::pair<float, Stage*>::first);
    std::vector<Stage*> stages;
    for (const auto& entry : seen) stages.push_back(entry.second);
    return stages;
}

void ScenePanel::drawThoseInWorld(Canvas& canvas) {
    for (Stage* stage : inWorldByDistance()) stage->draw(canvas);
}

void ScenePanel::drawThoseOnScreen(Canvas& canvas) {
    for (const Handle<Stage>& stage : lasting<Stage::Running>().stages) {
        if (!stage->isOnScreen()) continue;
        // Set at each drawing, so the stage follows the root when the screen changes.
        stage->setSize(root().size());
        stage->draw(canvas);
    }
}

std::vector<Handle<ui::Component>> ScenePanel::stagesDrawn(bool overTheRoot) {
    std::vector<Handle<ui::Component>> stages;
    const bool isRootBehind = root().depth() < 0;
    if (!overTheRoot) {
        for (Stage* stage : inWorldByDistance()) stages.emplace_back(stage);
    }
    // With a depth of 0 the panels on the screen belong to the list under the root, after those in
    // the world; with -1 they make up the list over it.
    if (overTheRoot == isRootBehind) {
        for (const Handle<Stage>& stage : lasting<Stage::Running>().stages) {
            if (stage->isOnScreen()) stages.emplace_back(stage.get());
        }
    }
    return stages;
}

}  // namespace platform::ui

/*
 * Puts a working zombie into a holder, creating the caller's render on first use and reusing it
 * afterwards.
 */
#include "screens/progression/PlotModel.h"

#include <fmt/format.h>

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kModel = "Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_1.prefab";
constexpr int kWorkingAct = 3;
constexpr float kScaleFactor = 2;
constexpr int kModelId = 1, kModelScale = 2, kModelYaw = 3;

}  // namespace

void showZombieAtWork(Ref<Component::ModelRender>& model, ui::Graph& holder, const IntList& res, Vec3 position) {
    if (!model) model = makeRef<Component::ModelRender>();
    holder.setVisible(true);
    // The yaw is element 3, so at least four elements are needed before any is read.
    if (res.size() <= kModelYaw) return;
    // A row scale of 150 gives 300 on all three axes.
    const float scale = kScaleFactor * static_cast<float>(res[kModelScale]);
    model->change(fmt::format(kModel, res[kModelId]), holder, position, Vec3(scale),
                  {0, static_cast<float>(res[kModelYaw]), 0}, false);
    model->playAct(kWorkingAct);
}

}  // namespace GameWorld::UI::Panel

#pragma once

#include <vector>

#include "Game.h"
#include "data/config/GuideCfg.h"
#include "fight/actors/LifeLink.h"
#include "platform/ui/Forward.h"

namespace GameWorld::GameScripts::GameObjects {
class EffectObject;
class FightObject;
}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

/// The tutorial (docs/guides.md). One guide runs at a time: it polls for the furthest step whose condition holds, has
/// an overlay point at that step's target, and moves on when the target is tapped.
/// An overlay is opened with `Params{Rect or none, whether the step is new or none, lifted object or none}`.
class NewGuideManager {
public:
    /// The numbers index the guide table, and are saved.
    enum EGuideType : int {
        Type_Null,
        Type_Ani_1,
        Type_EnterChapter_1_1,
        Type_Aim_Tree,
        Type_Inten,  ///< levelling equipment
        Type_Inten_2,
        Type_UseBurn,
        Type_Buy_Light = 9,
        Type_Equip,
        Type_Change_Gun,
        Type_Plant,
        Type_Talent,
        Type_Millk_Tea2,
        Type_StarBox,
        Type_Equip_Hat,
        Type_Airc,  ///< the aircraft to the next chapter
        Type_Talent_2,
        Type_Gun_Type,
        Type_Change_Gun2_2,
        Type_Online_Place,
        Type_Buy_Spring,
        Type_Back_Checkpoint,
        Type_Compose,
        Type_EnterChapter_1_2,
        Type_EnterChapter_1_3,
        Type_UseBurn_2,
    };

    using Step = CfgByClass::GuideCfg::C_g_cfg;

    // Starting and stopping. Nothing starts while a guide runs.

    static void StartGuide(EGuideType eGuideType);
    /// The same, even while guides are switched off.
    static void StartGuide(int type);
    /// Starts the guide if `IsTriggrtGuide` holds, and answers whether that held.
    static bool FastGuide(EGuideType eGuideType, bool istrigg = true);
    /// Starts the first guide of the trigger table that is due.
    static void OnTriggerGuide();
    /// Abandons the running guide without recording it. The fight stays paused if it was.
    static void StopGuide();

    /// The current step is done.
    static void NextGuide();
    static void DelayNext();
    /// Takes a marker that has finished loading.
    static void LoadGuideEffect(EffectObject& eff);

    static bool isRunning() { return CurGuideType != Type_Null; }
    /// Whether the running guide is past its last step.
    static bool IsComplete() { return CurGuideIndex >= TotalStep; }
    /// Null when there is no such step.
    static const Step* GetStepCfg(EGuideType eGuideType, int index);

    // What is due, and what is done.

    /// Whether the guide should start now. One that the player has outgrown is recorded as complete on the way.
    static bool IsTriggrtGuide(int guideid, bool istrigg);
    /// True for every guide while they are switched off.
    static bool IsCompleteGudieID(int id);
    /// Records a guide as complete without running it.
    static void ConstSaveGuide(EGuideType eGuideType);

    static bool isFirstPlotPlanted();
    /// Whether a piece of the first or the second gun collection waits to be shown.
    static bool canCollGun();
    static bool canColl1Gun();
    /// Whether this throw, or this flying monster, is the one that the player is taught to shoot down.
    static bool canGuideBry(const FightObject& fightObject, int skillId);
    static bool canGuideFly(const FightObject& flier);

    /// The developer console can switch guides off.
    static inline bool IsOpen = true;
    static inline EGuideType CurGuideType = Type_Null;
    /// The step that is shown, or the next one once it is done.
    static inline int CurGuideIndex = 0;
    /// The size of the running guide's list, with its placeholder.
    static inline int TotalStep = 0;
    /// The step last found current, or null.
    static inline const Step* CurStepCfg = nullptr;
    /// Set by a screen whose guided animation is over.
    static inline bool GuideAni = false;
    /// A target that a screen names in place of the step's `btn`.
    static inline Handle<ui::Object> AssignObj;
    /// The marker that stands in the level.
    static inline LifeLink<EffectObject> GuideEffect;
    /// A marker is on its way, and no other is asked for meanwhile.
    static inline bool LoadingEff = false;
    /// The lessons of `canGuideBry` and `canGuideFly` have begun.
    static inline bool blueGuideOver = false;
    static inline bool flyGuideOver = false;
    /// Whether the back key may close panels.
    static inline bool esc_close = true;

private:
    static void DelayCheckGuide();
    static void OnCheckGuide();
    static void finishGuide();

    static bool IsCondition(int index);
    static bool wasClicked(const std::string& panelAndPath);
    static void onWatchedClick(ui::TouchEvent& touch);

    /// Answers whether the scan goes on with the steps before it.
    static bool showStep(int index);
    static void pointAtWidget(const Step& step, int index);
    static void pointAtStage(const Step& step, int index);
    static void hideFingerOffItsScreen();
    static void hideFinger(const Step& step);
    static void showTransition(const Step& step, int index);
    /// Answers whether a load began.
    static bool loadMarker(int effectId);
    static bool isMarkerShown();
    static void removeMarker();
    static void putBackLifted();
    static void onTargetClick(ui::TouchEvent& touch);
    static void releaseTargets();

    static inline const CfgList<Step>* GuideCfg = nullptr;
    /// Components that a condition waits on, those of them that were clicked, and targets that end a step.
    static inline std::vector<Handle<ui::Object>> OnClicks, IsBtnClicks, ExecuteClicks;
    /// The target that is lifted above the overlay, and where it belongs.
    static inline Handle<ui::Object> sortObj;
    static inline Handle<ui::Component> SortParent;
    static constexpr int sortIndex = 0;
    static inline Handle<ui::Component> redDotCarrier_;
};

using EGuideType = NewGuideManager::EGuideType;

}  // namespace GameWorld::GameScripts::Manager

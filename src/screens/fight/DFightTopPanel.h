#pragma once

#include <map>
#include <string>
#include <vector>

#include "meta/ChapterManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The strip across the top of a fight: hit points, the level progress with its max-wave label and shop or air-drop
/// markers, tips, the boss banner and bar, the fight's gold and second currency, and the pause button. Flying coins
/// and item icons end on it.
class DFightTopPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightTopPanel";

    DFightTopPanel();

    /// While false the money counters are not refreshed: the gold of monster 310 is still on its way.
    static bool isRefMoney() { return _isRefMoney; }
    static void isRefMoney(bool value) { _isRefMoney = value; }
    static inline bool _isRefMoney = true;
    /// Makes the next show and progress refresh set the bar at once; that refresh clears it.
    static inline bool direct = false;

    /// One marker on the level bar.
    class Person {
    public:
        explicit Person(ui::Component& root);

        void visible(bool shown) const;
        void Dispose();

        Handle<ui::Component> root;
        /// The kind: 0 an air drop, 1 a shop.
        Handle<ui::Controller> c1;
        /// 1 resting, 0 bubbling.
        Handle<ui::Controller> c2;
        int maxave = 0;
    };

    int lastmaxwave = 0;
    std::vector<ChapterManager::PersonPro> PersonPros;
    std::vector<Person> persons;
    /// The boss banner has played for the current boss max wave.
    bool played = false;
    /// The last fly-target computation.
    Vec2 pos;
    Ray ray;
    std::map<int, bool> _hasIcon;
    /// The ids that the icon list shows; nothing in a fight adds any.
    std::vector<int> _icon;

    /// The world point `dis` along the camera's ray through the gold icon, lowered by 0.18.
    Vec3 moneyicopos(float dis);
    /// The same through the second currency's icon.
    Vec3 moneyicopos2(float dis);

    // Fly targets for other panels.
    Handle<ui::Image> moneyico;
    Handle<ui::Graph> killgrap;
    Handle<ui::Image> head;

    void UpdateHp(int gain);
    void UpdateMaxHp();
    void updateWave(bool roll);
    void UpdateLevelPro();
    void onPlayNext();
    void onPlayComplete();
    void onPlayBossTrans();
    void hideBossTrans();
    void ShowPersonPro();
    void bubbles(bool b);
    void flyMoney(int itemId, bool kill, int killMoney);
    void updateBossHp(int v);
    void updateBossMaxHp(int max);
    void hideBossHp();
    void flyText(const Value& texts);
    void showNextWave(const std::string& text);
    void onPause();
    void RenderListItem(int index, ui::Component& item);
    void onClickItem(ui::Component& item);
    /// Ends what a left fight must not hand to the next: bubble mode and a held money counter.
    static void fightLeft();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    Vec3 flyTarget(const ui::Object& icon, float dis);
    std::string pickTip() const;
    void setBubbleMode(bool b);

    Handle<ui::ProgressBar> hp_pro;
    Handle<ui::Text> m_addhp;
    Handle<ui::Transition> m_addhpT0, m_addhpT1;
    Handle<ui::Button> m_stop;
    Handle<ui::List> iconlist;
    Handle<ui::ProgressBar> shield;
    Handle<ui::Transition> shield_get, shield_lose;
    Handle<ui::Text> m_money;
    Handle<ui::Image> moneyicobg;
    Handle<ui::Transition> moneyani;
    Handle<ui::Image> moneyico2, money2bg;
    Handle<ui::Text> m_money2;
    Handle<ui::Transition> moneyani2;
    Handle<ui::ProgressBar> m_rage;
    Handle<ui::Text> wave, wave2;
    Handle<ui::Image> Ficker;
    Handle<ui::Transition> FickerTrans, rolltrans;
    Handle<ui::Component> person;
    Handle<ui::Text> TipName, TipTxt;
    Handle<ui::Transition> texttrans, nexttrans;
    Handle<ui::Text> nexttex;
    Handle<ui::Component> m_bosshpcom;
    Handle<ui::ProgressBar> m_bosshpPro, m_bosshpPro_f;
    Handle<ui::Component> m_bossTrans;
    Handle<ui::Transition> m_prot3, m_bossHpTrans;
    Handle<ui::Transition> killTrans;
    Handle<ui::Text> killtex;
    Handle<ui::Controller> starctr;
    Handle<ui::Object> n54;
    Handle<Tween> moneyTween;
    bool bubbleMode = false;
};

}  // namespace GameWorld::UI::Panel

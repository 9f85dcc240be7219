#pragma once

#include <vector>

#include "data/config/FightCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class SkeletonRender;
}

namespace GameWorld::UI::Panel {

/// What the two talent shops share: a hand of offers drawn from the stage's talent library, cells that roll before
/// they can be tapped, the player's hit points and purse, and the shopkeeper who talks while it is open.
/// The parameter is the continue action that starts the rest of the fight.
class FightShopScreen : public BasePanel {
public:
    /// Offers 26 to 28 start a deployment.
    static constexpr int kFirstDeployOffer = 26;
    static constexpr int kLastDeployOffer = 28;
    static constexpr int kShopkeeperRole = 205;
    static bool isDeployOffer(int id) { return id >= kFirstDeployOffer && id <= kLastDeployOffer; }
    /// The price after the discount talent, and whether it applies.
    static int priceOf(int base, bool& discounted);

    void HandleNotification(int notify_id, const Value& arg) override;

protected:
    /// Guns 200 to 299 are the rifles, which the gun guides do not teach.
    static constexpr int kFirstRifle = 200;
    static constexpr int kLastRifle = 299;

    explicit FightShopScreen(std::string name) : BasePanel(std::move(name), {ID_UpdateTempMoney2, ID_AddHp}) {}

    void CreateComponents() override;

    /// The showing steps that both shops share, from the purse to the shopkeeper.
    void showShop();
    /// With nothing to offer, the shop closes and the fight goes on.
    void closeIfEmpty();
    /// The gun guides that wait for a shop to close.
    static void closeForTheGuns();
    /// Draws a new hand for this visit.
    virtual void refresh();
    /// The hand holds something to take.
    bool hasOffers() const;
    /// Fills one offer cell; `roll` plays its roll, after which it can be bought.
    void RenderListItem(int index, ui::Component& cell);
    /// A cell has finished its roll, or was filled without one.
    void onCellShown(int index, ui::Component& cell);
    /// Whether the cell is played with its roll. The pick-several shop stops rolling after six.
    virtual bool rollsCell() { return true; }
    void updateHp();
    void updateMoney();
    void showTalk();
    /// Starts the buy guides once the hand can be bought.
    void OnPlayBack();
    void showShopkeeper();
    void removeShopkeeper();
    /// The stage's row of the talent library; null without one.
    static const FightCfg::C_f_talent_lib* libraryRow();

    /// Hands the continue action to a deployment that the pick started, or runs it; never twice in one showing.
    void continueFight(int id, bool deploymentStarted);
    /// Offers that were bought or picked in this showing; their cells show as sold.
    std::vector<int> picked;

    std::vector<int> m_talent;
    bool _canBuy = false;
    int _maxMoney = 0;
    Ref<SkeletonRender> _skeleton;
    /// The continue action has been run or handed on in this showing.
    bool continued = false;

    Handle<ui::List> m_list;
    Handle<ui::Controller> c1;
    Handle<ui::ProgressBar> m_hp;
    Handle<ui::Text> m_addhp;
    Handle<ui::Transition> m_addhpT0;
    Handle<ui::ProgressBar> m_money;
    Handle<ui::Text> m_talk;
    Handle<ui::Graph> pos0;
    Handle<ui::Transition> t1;

private:
    void showRollIcons(int id, ui::Component& cell);
};

}  // namespace GameWorld::UI::Panel

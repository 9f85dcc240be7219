#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "data/player/AwardRows.h"
#include "platform/core/Ease.h"
#include "platform/core/Event.h"
#include "platform/ui/Forward.h"

namespace platform {
class Node;
}

namespace GameWorld::GameScripts::Manager {

/// Utilities that the whole game shares.
class GlobalFunction {
public:
    // The clock. Every stored moment is in seconds since 1970 on the local calendar.

    static int nowTime();
    /// Calendar days from that moment's date to today.
    static int getDiffDaysFromTime(int time);
    /// Calendar weeks, which begin on Monday, from that moment's week to this one.
    static int getDiffWeekFromTime(int time);
    /// Seconds until 23:59:59.
    static int getToNightTime();
    /// Today's weekday, from Monday 1 to Sunday 7.
    static int week();

    // Texts for a number of seconds. A negative number reads as 0.

    /// "01:02:05"
    static std::string TimeStr(int t);
    /// "62:05"
    static std::string TimeStr2(int t);
    /// The two largest units: "1h 2m".
    static std::string TimeStr3(int t);
    /// The same in longer words.
    static std::string TimeStr4(int t);
    /// Every unit that is not 0.
    static std::string TimeStr5(int t);

    // Numbers, items and attributes. An id without an item gives "", false, -1 or no change.

    /// From 100000 on, three digits and a suffix, never rounded up: "1.23M".
    static std::string numToStr(int num);

    static void showItemIcon(int16_t id, ui::Image& icon);
    static std::string getItemIconPth(int16_t id);
    static bool isEquip(int16_t id);
    /// Whether it is a pack that can be opened.
    static bool isGift(int16_t id);
    /// Whether it is a fragment of some recipe.
    static bool isPice(int16_t id);
    /// The first body slot of a piece.
    static int getEquipSiteByItemid(int item_id);
    /// The name, with `color` in that of its quality. A `num` above 0 is a count needed, shown in red when the player
    /// has less: as "owned/num" for type 0, and "x num" for type 1.
    static std::string getItemName(int16_t id, bool color = false, int num = 0, int type = 0);
    /// The colour of a quality as six hex digits, for a colour tag.
    static std::string qualityColorHex(int quality);
    /// "hav/total", in red when it is too little. With `max` it never shows more than the total.
    static std::string itemNumString(int hav, int total, bool max = false);
    static std::string itemNumStringById(int16_t id, int total, bool max = false);

    /// The name of an attribute, by its id or its key.
    static std::string attName(int index);
    /// The name and a signed value. With `b` only the bare value, to which `b2` adds "%" for a rate.
    static std::string attName(int index, int value, bool b = false, bool b2 = true);
    static bool isRateAtt(int index);
    static bool isNoShowAtt(int index);

    /// Merges `awd1` and `result` into one row [id, count] for each id. `start` is both the first row and the id's
    /// column.
    static void addAwd(const AwardRows& awd1, int start, AwardRows& result);
    /// Adds each value of `att2` to that of `att1`.
    static void addAtt(OrderedMap<int, int>& att1, const OrderedMap<int, int>& att2);
    /// Sets bit `index`, counted from 1, to `val`. Anything but a bit of `data`, or 0 or 1, changes nothing.
    static int SetBit(int data, int index, int val);

    // Flying icons. Points are in root units. A type is gold, gems or stamina (see `ItemId`), or `kFightMoney`; when
    // the last icon lands, that counter is told to refresh. Icons start scattered over `offX` by `offY`.

    static constexpr int kFightMoney = 4;

    /// Where an icon that flies from or to the object is centred, in root units.
    static Vec2 centreInRoot(const ui::Object& object);

    /// From the centre of the screen to the counter of the top bar.
    static void flyMoney(int type, int offX, int offY);
    /// From a point to the counter of the top bar.
    static void flyMoney(int type, Vec2 start, int offX, int offY, int itemNum);
    static void flyMoney(int type, Handle<ui::Object> orig, Handle<ui::Object> target, int offX, int offY, int itemNum,
                         float scale, float delay, bool scat);
    /// With `scat` the icons burst out of `start`; without, they appear around it and hop.
    static void flyMoney(int type, Vec2 start, Vec2 end, int offX, int offY, int itemNum, float scale, float delay,
                         bool scat);
    /// Flies an item's icon, within `panel` when one is given. `complete` gets the icon, whose `_key` is the item id,
    /// just before it is disposed.
    static Handle<ui::Image> FlyItemIcon(int item_id, Vec2 start, Vec2 end, float dur,
                                         Callback<const Value&> complete = {}, Handle<ui::Window> panel = {},
                                         Ease easeType = Ease::QuadOut);

    // The named children of shared button designs. A child that the design lacks is left empty.

    struct CommonBtn {
        Event<ui::TouchEvent&>& onClick() const;
        /// Shows the icon of an item.
        void setItem(int id) const;

        Handle<ui::Text> title;
        Handle<ui::Text> title2;
        Handle<ui::Image> item;
        Handle<ui::Button> btn;
        Handle<ui::Controller> typectr;
    };

    struct TacticalButton {
        void setIcon(int id) const;
        bool visible() const;
        void setVisible(bool visible) const;

        Handle<ui::Button> root;
        Handle<ui::Image> Icon;
        Handle<ui::Text> Tex;
        Handle<ui::Text> Tex2;
        Handle<ui::Controller> typectr;
        Handle<ui::Transition> ficker;  ///< its flicker
        Handle<ui::Controller> aniController;
    };

    struct TacticalButton2 {
        void setIcon(int id) const;
        bool visible() const;
        void setVisible(bool visible) const;

        Handle<ui::Component> root;
        Handle<ui::Image> Icon;
        Handle<ui::Text> Tex;
        Handle<ui::Text> Tex2;
        Handle<ui::Controller> typectr;
        Handle<ui::Button> btnclose;
        Handle<ui::Button> btntips;
    };

    /// `com` must be a button.
    static CommonBtn GetCommonbtn(ui::Object& com);
    static TacticalButton GetTacticalBtn(ui::Button& btn, Callback<ui::TouchEvent&> click = {});
    static TacticalButton2 GetTacticalBtn2(ui::Component& com);

    /// Follows names joined by "/", passing over those that are missing. Empty when one names no component.
    static Handle<ui::Component> GetChildDepth(Handle<ui::Component> orig, std::string_view name);
    /// With `b` false, the animators and particles in and below `res` run on while game time stands still.
    static void changeObjTimeScale(Handle<Node> res, bool b);
    /// Disposes of the UI objects that wait in pools.
    static void poolClear();
    /// Tells the player that `value` of a currency is missing. Missing gold is offered for gems, and `ok_fun` is then
    /// called with `obj`.
    static void noMoney(int type, int value, Callback<const std::vector<Value>&> ok_fun = {},
                        std::vector<Value> obj = {});

    // Diagnostics, the device and versions.

    /// Logs a diagnostic line, stamped with the seconds since the start and since the line before.
    static void print(std::string_view str);
    /// 1 for a device with less than 4 GB of memory, otherwise 2.
    static int GetPhoneType();
    /// Sets the frame rate, and the resolution where the quality class asks for it.
    static void updateSceneFrame(bool init);
    static std::string getVersion();
    /// An interrupted fight is resumed only under the version that it began with.
    static std::string getFightVersion();

    /// The play handle of the looping helicopter sound; 0 for none.
    static inline int Helicopter_Fly5 = 0;

private:
    static inline float _lastTime = 0;
};

}  // namespace GameWorld::GameScripts::Manager

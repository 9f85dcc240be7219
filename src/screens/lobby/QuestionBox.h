#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// What the message boxes with two answers share.
class QuestionBox : public BasePanel {
public:
    BoxCallback ok_fun;
    /// "Cancel".
    BoxCallback calcel_fun;
    Params call_params;
    /// Closing the box counts as cancelling.
    bool closeCallCancel = false;

    /// An empty button text takes the box's own.
    void showMsg(const std::string& /*content*/, const std::string& /*ok_str*/, const std::string& /*cancel_str*/) {
        NOT_BUILT();
    }

protected:
    using BasePanel::BasePanel;
};

}  // namespace GameWorld::UI::Panel

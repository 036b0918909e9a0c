// SPDX-License-Identifier: MIT
#include "scrolling_menu.h"

#include <QMenu>
#include <QProxyStyle>

namespace vornask {

namespace {

// The system's own style, but for scrolling.
class ScrollingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void makeScrolling(QMenu& menu) {
    auto* style = new ScrollingStyle;
    // setStyle() does not take ownership, so the menu is made the style's parent and deletes it
    // with itself. The style applies to this menu alone: a submenu needs its own call.
    style->setParent(&menu);
    menu.setStyle(style);
}

} // namespace vornask

// Template 100, the about box.
#include "template_list.h"

const DialogTemplate& AboutTemplate() {
    static const DialogTemplate tmpl{
        100, "About Quorlin", "Arial", 11, 235, 55, kDlgSysMenu,
        {
            {-1, ControlKind::Icon, "", 11, 17, 20, 20, kNone, 128},
            {-1, ControlKind::Static, "Quorlin Version 1.0", 40, 10, 119, 8, kNoPrefix, 0},
            {1, ControlKind::PushButton, "OK", 178, 7, 50, 14, kDefault, 0},
        }};
    return tmpl;
}

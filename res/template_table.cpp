// Template 129, the table window. (Being laid out; this holds the frame until then.)
#include "template_list.h"

const DialogTemplate& TableTemplate() {
    static const DialogTemplate tmpl{129, "Marl", "Arial", 14, 456, 253, kDlgSysMenu, {}};
    return tmpl;
}

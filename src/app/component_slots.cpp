#include "app/component_slots.h"

#include "app/control_bar.h"
#include "app/fomenu.h"

namespace tv {

namespace {

// The widget that holds the controls of `form`: the main window's control bar, or the
// window itself, found by the name the component table gives it.
QWidget* formWidget(Tform_fomenu& main_window, FormId form) {
    if (form == FormId::Fomenu) {
        return main_window.findChild<QWidget*>(QStringLiteral("ControlBar1"));
    }
    const std::string name = std::string("form_") + (formClassName(form) + 6);
    return main_window.findChild<QWidget*>(QString::fromStdString(name));
}

}  // namespace

ComponentSlots collectComponentSlots(Tform_fomenu& main_window) {
    ComponentSlots table{};
    for (int slot = 0; slot < kFilledSlotCount; ++slot) {
        const ComponentSlot& entry = componentSlot(slot);
        QWidget* form = formWidget(main_window, entry.form);
        const QString name = QString::fromUtf8(entry.name);
        table[static_cast<size_t>(slot)] =
            form->objectName() == name ? form : form->findChild<QWidget*>(name);
    }
    return table;
}

}  // namespace tv

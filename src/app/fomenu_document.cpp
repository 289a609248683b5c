// The main window's commands on the document as a whole: New, Exit and the close of
// the window with the question about unsaved changes, the reset of the 3D settings, the
// background and object colours, the About box; and the 3D view's switches.
#include <QCloseEvent>
#include <QComboBox>
#include <QToolButton>

#include "app/fomenu.h"
#include "app/segments_box.h"
#include "toolwin/color_button.h"
#include "toolwin/nevjegy.h"
#include "toolwin/tool_window.h"
#include "view3d/view3d_widget.h"

namespace tv {

bool Tform_fomenu::mayDiscardChanges() {
    if (!IsModified()) {
        return true;
    }
    const MsgResult answer = dialogs().message(uiText(kTextSaveChanges), uiText(kTextConfirm),
                                               MsgIcon::Question, MsgButtons::YesNoCancel);
    switch (answer) {
        case MsgResult::No:
            return true;
        // Changes are never lost: when the save does not happen (its dialog was
        // cancelled or the write failed), the command stops as if Cancel was pressed.
        case MsgResult::Yes:
            return g_mentClick(g_ment);
        default:
            return false;
    }
}

void Tform_fomenu::g_ujClick() {
    if (!mayDiscardChanges()) {
        return;
    }
    session_.newDocument();
}

void Tform_fomenu::closeEvent(QCloseEvent* event) {
    // A signal ends the editor without a question; the recovery copy keeps the work.
    bool can_close = true;
    if (!ending_by_signal_) {
        FormCloseQuery(can_close);
    }
    if (!can_close) {
        event->ignore();
        return;
    }
    event->accept();
    if (!ending_by_signal_) {
        discardRecoveryCopy();
    }
}

void Tform_fomenu::FormCloseQuery(bool& can_close) {
    can_close = mayDiscardChanges();
}

void Tform_fomenu::g_alapClick() {
    if (dialogs().message(uiText(kTextResetQuestion), uiText(kTextConfirm), MsgIcon::Question,
                          MsgButtons::YesNo) != MsgResult::Yes) {
        return;
    }
    session_.reset3dSettings();
}

void Tform_fomenu::g_hatterClick(ColorButton* sender) {
    chooseSessionColor(dialogs(), session_, sender == g_hatter ? kColorBackground : kColorObject);
}

void Tform_fomenu::g_nevjegyClick() {
    const RenderingPause pause(gl_view);
    form_nevjegy->exec();
}

void Tform_fomenu::list_tipChange() {
    session_.setDisplayMode(list_tip->currentIndex());
}

void Tform_fomenu::g_tengelyClick(QToolButton* sender) {
    if (sender == g_tengely) {
        session_.setShowAxes(g_tengely->isChecked());
    } else {
        session_.setShowNormals(g_norm->isChecked());
    }
}

void Tform_fomenu::toggleToolWindow(QToolButton* button) {
    for (const ToolWindowEntry& entry : tool_windows_) {
        if (entry.toggle == button) {
            if (button->isChecked()) {
                placeToolWindows();
            }
            entry.window->setVisible(button->isChecked());
        }
    }
}

}  // namespace tv

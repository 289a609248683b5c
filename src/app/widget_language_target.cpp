/*
 * Routes language-file texts, addressed by slot number, to the widget that the ComponentSlots
 * table holds for that slot. Combo boxes take items; windows, dock widgets, labels and buttons
 * take captions; any widget takes a hint through setWidgetHint. Slots that hold null, or a widget
 * type a method does not handle, are skipped. The table is held by reference, so it must outlive
 * this target.
 */
#include "app/widget_language_target.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>

#include "lang/hint_text.h"
#include "lang/language_names.h"
#include "toolwin/speed_button.h"

namespace tv {

namespace {

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void setWidgetHint(QWidget* widget, const std::string& hint) {
    const HintParts parts = splitHint(hint);
    QString tool_tip = fromUtf8(parts.tool_tip);
    // An absent property gives an empty QKeySequence. With the tool tip "Open" and the key Ctrl+O
    // the tip reads "Open (Ctrl+O)"; with no tool tip it reads just "Ctrl+O".
    const auto key = widget->property(kShortcutProperty).value<QKeySequence>();
    if (!key.isEmpty()) {
        const QString key_text = key.toString(QKeySequence::NativeText);
        tool_tip =
            tool_tip.isEmpty() ? key_text : QStringLiteral("%1 (%2)").arg(tool_tip, key_text);
    }
    widget->setToolTip(tool_tip);
    widget->setStatusTip(fromUtf8(parts.status));
}

void WidgetLanguageTarget::clearItems(int slot) {
    if (auto* list = qobject_cast<QComboBox*>(slots_[slot])) {
        list->clear();
    }
}

void WidgetLanguageTarget::appendItem(int slot, const std::string& item) {
    appendItems(slot, {item});
}

void WidgetLanguageTarget::appendItems(int slot, const std::vector<std::string>& added) {
    auto* list = qobject_cast<QComboBox*>(slots_[slot]);
    if (list == nullptr) {
        return;
    }
    QStringList shown;
    if (slot != kSlotLanguageList) {
        for (const std::string& item : added) {
            shown.push_back(fromUtf8(item));
        }
        list->addItems(shown);
        return;
    }
    // The language list keeps its items in alphabetical order: merged in one step, as
    // inserting them one at a time would copy the list at every item.
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) {
        items.push_back(list->itemText(i).toStdString());
    }
    for (const std::string& item : mergeLanguageNames(std::move(items), added)) {
        shown.push_back(fromUtf8(item));
    }
    // The selection is remembered by its text, because clear() drops it and the merge can move the
    // item to another index.
    const QString current = list->currentText();
    const int current_index = list->currentIndex();
    list->clear();
    list->addItems(shown);
    // A list that had no selection keeps none; if the current text is no longer in the list,
    // findText returns -1 and nothing is selected.
    list->setCurrentIndex(current_index < 0 ? -1 : list->findText(current));
}

void WidgetLanguageTarget::setCaption(int slot, const std::string& caption) {
    QWidget* widget = slots_[slot];
    if (widget == nullptr) {
        return;
    }
    if (widget->isWindow() || widget->inherits("QDockWidget")) {
        widget->setWindowTitle(fromUtf8(caption));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(fromUtf8(caption));
    } else if (auto* speed_button = qobject_cast<SpeedButton*>(widget)) {
        speed_button->setCaption(fromUtf8(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(fromUtf8(caption));
    }
}

void WidgetLanguageTarget::setHint(int slot, const std::string& hint) {
    if (QWidget* widget = slots_[slot]) {
        setWidgetHint(widget, hint);
    }
}

}  // namespace tv

/*
 * A spin box that lets any integer stand while it is typed, reports every change of the shown
 * integer through typedValueChanged, and clamps into minimum()..maximum() only when stepped or
 * when Qt calls fixup. validate keeps out-of-range integers as Intermediate so the text stays, and
 * fixup later replaces it with the clamped value.
 */
#include "app/segments_box.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace tv {

namespace {

constexpr int kNotAnInteger = 3;

// An optional minus and decimal digits, as far as the box's three characters allow.
bool parseTyped(const QString& text, int& value) {
    // Anchored at both ends, so "+3", " 3" or "1a" fail.
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    if (!integer.match(text).hasMatch()) {
        return false;
    }
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

}  // namespace

SegmentsBox::SegmentsBox(QWidget* parent) : QSpinBox(parent) {
    const auto tell = [this] { emit typedValueChanged(typedValue()); };
    connect(lineEdit(), &QLineEdit::textChanged, this, tell);
    connect(this, &QSpinBox::editingFinished, this, tell);
}

int SegmentsBox::typedValue() const {
    int value = 0;
    return parseTyped(cleanText(), value) ? value : kNotAnInteger;
}

int SegmentsBox::limited(int value) const {
    // With a range of 3..12, a typed 1 becomes 3 and a typed 40 becomes 12.
    return std::clamp(value, minimum(), maximum());
}

void SegmentsBox::stepBy(int steps) {
    // Steps from the typed text, not from value(): a typed 1 with an up step gives limited(2).
    setValue(limited(typedValue() + steps));
    selectAll();
    emit typedValueChanged(typedValue());
}

QValidator::State SegmentsBox::validate(QString& input, int& /*pos*/) const {
    if (input.isEmpty() || input == QLatin1String("-")) {
        return QValidator::Intermediate;
    }
    int value = 0;
    if (!parseTyped(input, value)) {
        return QValidator::Invalid;
    }
    // Out-of-range integers are Intermediate, not Invalid, so they stay in the box and reach the
    // view until fixup clamps them.
    return value == limited(value) ? QValidator::Acceptable : QValidator::Intermediate;
}

void SegmentsBox::fixup(QString& input) const {
    int value = kNotAnInteger;
    parseTyped(input, value);
    input = QString::number(limited(value));
}

QAbstractSpinBox::StepEnabled SegmentsBox::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    // A step is offered wherever it changes what the box shows: from a typed 1 both
    // arrows lead into the range.
    const int typed = typedValue();
    StepEnabled enabled = StepNone;
    if (limited(typed + 1) != typed) {
        enabled |= StepUpEnabled;
    }
    if (limited(typed - 1) != typed) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

}  // namespace tv

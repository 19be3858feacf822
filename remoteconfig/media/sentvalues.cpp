/*
 * Remembers, per control, the text the device sent and the state the control showed for it, and
 * chooses between them at save time. Call keep() after filling the control, since it snapshots the
 * current state. A slider of 0 to 100 given 150 shows 100, yet text() returns 150 until the user
 * acts on it.
 */
#include "sentvalues.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

void SentValues::keep(QWidget *control, const QString &sent)
{
    if (!control)
        return;
    // clear() leaves m_watched alone, so a control kept again after a refresh is not connected
    // twice.
    if (!m_watched.contains(control)) {
        m_watched.insert(control);
        // Programmatic changes do not emit these: only the user's do.
        if (auto *slider = qobject_cast<QAbstractSlider *>(control))
            QObject::connect(slider, &QAbstractSlider::actionTriggered, slider,
                             [this, slider] { m_kept.remove(slider); });
        else if (auto *box = qobject_cast<QComboBox *>(control))
            QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [this, box] { m_kept.remove(box); });
    }
    m_kept.insert(control, {state(control), sent});
}

QString SentValues::text(const QWidget *control, const QString &shown) const
{
    // Controls without a connection, such as time edits, rely on this comparison alone: changed
    // and then set back, they yield the device's text again.
    const auto it = m_kept.constFind(control);
    return it != m_kept.constEnd() && it->shown == state(control) ? it->sent : shown;
}

QString SentValues::value(const QAbstractSlider *slider) const
{
    return text(slider, slider->value());
}

QString SentValues::index(const QComboBox *box) const
{
    return text(box, box->currentIndex());
}

QVariant SentValues::state(const QWidget *control)
{
    if (auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->value();
    // The item text counts too, so a refilled list with the same index is seen as changed.
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return QVariantList{box->currentIndex(), box->currentText()};
    if (auto *edit = qobject_cast<const QDateTimeEdit *>(control))
        return edit->dateTime();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    return {};
}

// What a page's controls were filled with, as the device sent it. A save
// sends a control's own value only once the user has changed it, so a value
// the control cannot show (out of the slider's range, not in the list, not a
// valid time) goes back to the device as it came.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

class QAbstractSlider;
class QComboBox;
class QWidget;

class SentValues
{
public:
    // Remembers the device's text for the control and what the control shows
    // for it now. A user action on the control (slider, list) forgets it.
    void keep(QWidget *control, const QString &sent);
    void keep(QWidget *control, int sent) { keep(control, QString::number(sent)); }
    // The device's text while the control still shows what it showed then;
    // otherwise shown.
    QString text(const QWidget *control, const QString &shown) const;
    QString text(const QWidget *control, int shown) const { return text(control, QString::number(shown)); }
    // text() of a slider's value and of a list's index.
    QString value(const QAbstractSlider *slider) const;
    QString index(const QComboBox *box) const;
    void clear() { m_kept.clear(); }

private:
    static QVariant state(const QWidget *control);
    struct Kept
    {
        QVariant shown;
        QString sent;
    };
    QHash<const QWidget *, Kept> m_kept;
    QSet<const QWidget *> m_watched;
};

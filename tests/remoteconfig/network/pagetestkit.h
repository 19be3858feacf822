// What the tests of the network and system pages share: the configuration
// dialog against the simulated cameras (dialogharness.h), a page chosen and
// shown with the device's answer, and the texts the device received.
#pragma once

#include "../dialogharness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace pagetest {

const QString kNetwork = QStringLiteral("cfg-network");   // every optional row, half-hour zones, DST
const QString kMedia = QStringLiteral("cfg-media");       // none of them
const QString kIot = QStringLiteral("cfg-iot");

template <class T>
T *child(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

inline QLineEdit *edit(QWidget *page, const char *name) { return child<QLineEdit>(page, name); }
inline QComboBox *combo(QWidget *page, const char *name) { return child<QComboBox>(page, name); }

// Types into a line edit as the operator does (replacing its text).
inline void type(QWidget *page, const char *name, const QString &text)
{
    QLineEdit *e = edit(page, name);
    e->clear();
    QTest::keyClicks(e, text);
}

// Logs in, opens the dialog and shows the page with the device's answer.
template <class Page>
Page *openPage(harness::Harness *h, const QString &device, int pageId, int64_t *handle = nullptr, int channel = -1)
{
    const int64_t login = h->login(device);
    if (login <= 0)
        return nullptr;
    if (handle)
        *handle = login;
    RemoteConfigSetting *d = h->open(login, channel);
    if (!h->waitShown(100) || !h->select(pageId) || !h->waitShown(pageId))
        return nullptr;
    return qobject_cast<Page *>(d->page(pageId));
}

// The texts of one code the device received since the last clear.
inline QList<QByteArray> texts(harness::Harness *h, const QString &device, int code)
{
    QList<QByteArray> out;
    for (const devsim::ReceivedText &r : h->received(device, code))
        out << r.text;
    return out;
}

inline void click(QWidget *page, const char *button = "m_btnSave")
{
    child<QPushButton>(page, button)->click();
}

} // namespace pagetest

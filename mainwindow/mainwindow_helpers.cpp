// Small members of the main window that no page calls yet, and the text
// readers of the platform's XML notices.

#include "mainwindow.h"

#include "cdevicemanagement.h"
#include "csystemconfig.h"
#include "loginsession.h"
#include "mainview.h"
#include "playbackpages.h"
#include "toolpage.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include <tinyxml.h>

// Tears down the pages, brings the start-with-system action in line with the stored setting,
// measures the primary screen and reads text from XML elements. The two readers turn a missing
// element or text into an empty string.
void MainWindow::destroyPages()
{
    m_pagesWanted = false; // page() builds nothing until the builders run again
    for (ToolPage *&tab : m_tabs) {
        delete tab;
        tab = nullptr;
    }
    for (QWidget *&page : m_pageSlots) {
        delete page;
        page = nullptr;
    }
    // Cleared, not deleted: other handlers test these for null before use, and a stale pointer
    // would pass.
    m_mainView = nullptr;
    m_deviceManagement = nullptr;
    m_localPlayback = nullptr;
    m_remotePlayback = nullptr;
    m_recordSchedule = nullptr;
    m_systemConfig = nullptr;
}

void MainWindow::syncBootAutomaticAction()
{
    bootAutomaticFlag = m_autoLogin.startWithOs != 0;
    if (QAction *boot = m_actions[0])
        boot->setChecked(bootAutomaticFlag);
}

void MainWindow::refreshScreenGeometry()
{
    // With no primary screen the previous sizes stay; onBtnMaxClicked refuses to act on a width
    // below 1280.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        m_availableWidth = available.width();
        m_availableHeight = available.height();
    }
}

QString elementText(const TiXmlElement *element)
{
    if (!element)
        return QString();
    // Takes the first child of whatever kind: for <a><b/></a> the result is the tag name "b",
    // where GetText in childElementText would give null.
    const TiXmlNode *child = element->FirstChild();
    const char *text = child ? child->Value() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

QString childElementText(const TiXmlElement *element, const char *name)
{
    if (!element || !name)
        return QString();
    const TiXmlElement *child = element->FirstChildElement(name);
    const char *text = child ? child->GetText() : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

/*
 * Shows one line of text naming the page, and relies on the base class's empty virtuals for
 * everything else.
 */
#include "nvrpendingpage.h"

#include <QLabel>

NvrPendingPage::NvrPendingPage(int pageId, CNVRConfig *window, const QString &title)
    : NvrConfigPage(pageId, window)
{
    m_lblTextInfo = new QLabel(tr("%1: not available in this version").arg(title), this);
    m_lblTextInfo->setObjectName(QStringLiteral("m_lblTextInfo"));
}

void NvrPendingPage::layoutUi()
{
    m_lblTextInfo->setGeometry(50, 50, 600, 22);
}
